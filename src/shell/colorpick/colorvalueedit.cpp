#include "colorvalueedit.h"

#include "config/colorconvert.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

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
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Control characters (Backspace, Enter, the clipboard keys) pass; of the
    // printable ones only those the number can hold.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && typed.at(0).unicode() != 127) {
        const QChar c = typed.at(0);
        const bool pointForTyping = c == QLatin1Char('.') && m_filter != Filter::Hex;
        if (!allows(c) && !pointForTyping) {
            event->accept();
            return;
        }
        if (m_filter == Filter::Hex && c.isLower()) {
            insert(c.toUpper());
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

void ColorValueEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &ColorValueEdit::pasteFiltered);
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
