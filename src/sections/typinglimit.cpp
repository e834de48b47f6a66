/*
 * Attaches a TypingLimit to the edit as a direct child event filter, which the edit owns. of()
 * finds that child to read the limit, and the filter turns away a printable key press that would
 * push the text past the limit.
 */
#include "typinglimit.h"

#include <QKeyEvent>
#include <QLineEdit>

TypingLimit::TypingLimit(QLineEdit *edit, int limit)
    : QObject(edit)
    , m_limit(limit)
{ }

void TypingLimit::attach(QLineEdit *edit, int limit)
{
    if (!edit)
        return;
    if (auto *existing = edit->findChild<TypingLimit *>(QString(), Qt::FindDirectChildrenOnly)) {
        existing->m_limit = limit;
        return;
    }
    edit->installEventFilter(new TypingLimit(edit, limit));
}

int TypingLimit::of(const QLineEdit *edit)
{
    const auto *limit
        = edit ? edit->findChild<TypingLimit *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return limit ? limit->m_limit : 0;
}

static bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

bool TypingLimit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_limit <= 0 || event->type() != QEvent::KeyPress)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!edit || !isTypedText(key))
        return false;
    // Selected text will be replaced, so it does not count: 8 characters with 3 selected under a
    // limit of 6 still let one more character in.
    const qsizetype kept = edit->text().size() - edit->selectedText().size();
    return kept + key->text().size() > m_limit;
}
