#include "colorvalueedit.h"

#include "config/colorconvert.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

ColorValueEdit::ColorValueEdit(Filter filter, int minimum, int maximum, QWidget *parent)
    : QLineEdit(parent)
    , m_filter(filter)
    , m_minimum(minimum)
    , m_maximum(maximum)
{
    switch (filter) {
    case Filter::Digits:
        setMaxLength(3);
        break;
    case Filter::DigitsAndMinus:
        setMaxLength(4);
        break;
    case Filter::Hex:
        setMaxLength(6);
        break;
    }
    // Dropped text would bypass the filters.
    setAcceptDrops(false);
}

std::optional<int> ColorValueEdit::value() const
{
    bool ok = false;
    const int number = text().toInt(&ok, m_filter == Filter::Hex ? 16 : 10);
    return ok ? std::optional<int>(number) : std::nullopt;
}

bool ColorValueEdit::allows(QChar c) const
{
    if (c.isDigit() && c.unicode() < 128)
        return true;
    switch (m_filter) {
    case Filter::Digits:
        return false;
    case Filter::DigitsAndMinus:
        return c == QLatin1Char('-');
    case Filter::Hex: {
        const char16_t u = c.toUpper().unicode();
        return u >= 'A' && u <= 'F';
    }
    }
    return false;
}

QString ColorValueEdit::typable(const QString &typed) const
{
    QString kept;
    for (const QChar c : typed) {
        if (allows(c))
            kept.append(m_filter == Filter::Hex ? c.toUpper() : c);
        else if (c == QLatin1Char('.') && m_filter != Filter::Hex)
            kept.append(c); // typed keys let a point through, a paste does not
    }
    return kept;
}

QString ColorValueEdit::filteredPaste(const QString &clipboardText) const
{
    QString kept;
    for (const QChar c : clipboardText.left(maxLength())) {
        if (allows(c))
            kept.append(m_filter == Filter::Hex ? c.toUpper() : c);
    }
    if (kept.isEmpty() || kept.count(QLatin1Char('-')) == kept.size())
        return QStringLiteral("0");
    return kept;
}

void ColorValueEdit::pasteFiltered()
{
    insert(filteredPaste(QGuiApplication::clipboard()->text()));
    // Applied at once, so a paste from the menu is not left unapplied.
    apply();
}

static ColorValueEdit::SelectionSource &selectionSource()
{
    static ColorValueEdit::SelectionSource source;
    return source;
}

void ColorValueEdit::setSelectionSource(SelectionSource source)
{
    selectionSource() = std::move(source);
}

static std::optional<QString> mouseSelection()
{
    if (const ColorValueEdit::SelectionSource &source = selectionSource())
        return source();
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return std::nullopt;
    return clipboard->text(QClipboard::Selection);
}

void ColorValueEdit::pasteSelectionFiltered(const QString &selection)
{
    deselect();
    insert(filteredPaste(selection));
    apply();
}

void ColorValueEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const int delta = event->key() == Qt::Key_Up ? 1 : -1;
        if (m_filter == Filter::Hex)
            stepHex(delta);
        else
            step(delta);
        event->accept();
        return;
    }
    // A quick Enter can come before the release of the last digit; the dialog
    // closes on it, so the text is applied first.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isModified())
        apply();
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Control characters (Backspace, Enter, the clipboard keys) pass; of the
    // printable ones only those the number can hold.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127) {
        const QString kept = typable(typed);
        if (kept != typed) {
            if (!kept.isEmpty())
                insert(kept);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void ColorValueEdit::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    // Only a release that follows a change of the text applies it: the release
    // of the Tab that brought the focus here must not move the colour by the
    // rounding of this edit's scale.
    if (isModified())
        apply();
}

void ColorValueEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // The release of the last key then goes to another control.
    if (isModified())
        apply();
}

void ColorValueEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        if (const std::optional<QString> selection = mouseSelection()) {
            pasteSelectionFiltered(*selection);
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Committed text of an input method is filtered like typed keys and, as no
// key release may follow it, applied at once.
void ColorValueEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    const QString kept = typable(committed);
    if (kept == committed) {
        QLineEdit::inputMethodEvent(event);
    } else {
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&filtered);
        event->accept();
    }
    if (!committed.isEmpty() && isModified())
        apply();
}

// Only newer Qt versions name the menu's actions, so the paste action is
// also recognised by the text QLineEdit gives it.
static bool isPasteAction(const QAction *action)
{
    return action->objectName() == QLatin1String("edit-paste")
        || action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

void ColorValueEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (!isPasteAction(action))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &ColorValueEdit::pasteFiltered);
    }
    menu->popup(event->globalPos());
}

void ColorValueEdit::step(int delta)
{
    const int current = value().value_or(0);
    const int next = current + delta;
    if (next > m_maximum || next < m_minimum)
        return;
    setText(QString::number(next));
    end(false);
    apply();
}

void ColorValueEdit::stepHex(int delta)
{
    const qint64 current = colorFromHexDigits(text());
    const qint64 next = current + delta;
    if (next > 0xFFFFFF || next < 0)
        return;
    setText(hexDigits(TColor(next)));
    end(false);
    apply();
}

// Corrects the text to the edit's limits, then reports it. A text that is no
// whole number (a lone "-" or a ".") is left for the user to finish and the
// colour keeps its last good value.
void ColorValueEdit::apply()
{
    if (text().isEmpty())
        setText(QStringLiteral("0"));
    if (m_filter == Filter::Hex) {
        setModified(false);
        emit applied();
        return;
    }
    const std::optional<int> number = value();
    if (!number)
        return;
    if (*number > m_maximum)
        setText(QString::number(m_maximum));
    else if (*number < m_minimum)
        setText(QString::number(m_minimum));
    setModified(false);
    emit applied();
}
