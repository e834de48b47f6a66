#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

// One number of the colour picker: a short edit that lets through only the
// characters its number can hold, steps with the Up and Down arrows within
// its limits, filters pasted text the same way, and reports applied() when a
// key is released after the text changed (with the text corrected to its
// limits), or at once after an arrow step or a paste, or when an Enter or a
// change of focus comes before that release.
//
// A hexadecimal edit holds up to six digits RRGGBB in upper case; its arrows
// step the colour value, whose lowest byte is red.
class ColorValueEdit final : public QLineEdit
{
    Q_OBJECT

public:
    enum class Filter { Digits, DigitsAndMinus, Hex };

    ColorValueEdit(Filter filter, int minimum, int maximum, QWidget *parent = nullptr);

    Filter filter() const { return m_filter; }
    // The text as a whole number; none while it is not one (a lone "-", a ".").
    std::optional<int> value() const;

    // What a paste of `clipboardText` inserts: the allowed characters among
    // the first maxLength() ones, or "0" when none (or only minus signs) stay.
    QString filteredPaste(const QString &clipboardText) const;
    // Replaces the selection with the filtered clipboard text and applies it.
    void pasteFiltered();

    // Where a middle click takes the text it pastes: the platform's mouse
    // selection, where it keeps one (none: the click pastes nothing). Tests
    // hand in their own; an empty function gives back the platform's.
    using SelectionSource = std::function<std::optional<QString>()>;
    static void setSelectionSource(SelectionSource source);

signals:
    void applied();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // pasteFiltered() with the text of the mouse selection (a middle click
    // on X11), inserted at the cursor.
    void pasteSelectionFiltered(const QString &selection);
    bool allows(QChar c) const;
    // The characters of typed text that may be typed here; hexadecimal
    // digits in upper case.
    QString typable(const QString &typed) const;
    void step(int delta);
    void stepHex(int delta);
    void apply();

    Filter m_filter;
    int m_minimum;
    int m_maximum;
};
