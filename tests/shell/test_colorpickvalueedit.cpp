/*
 * Tests ColorValueEdit, a line edit built with one of three filters (digits, digits with minus,
 * hex) and a minimum and maximum. Each input path is fed in: typed keys, arrow keys, Ctrl+V, the
 * context menu's Paste, the mouse selection paste and input-method commits. Each test then checks
 * the text left behind and how many times applied was emitted. The table-driven tests build a
 * fresh edit for each row and name the row with SCOPED_TRACE, so a failure says which case broke.
 */
#include "colorpicktesting.h"
#include "shell/colorpick/colorvalueedit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>

#include <gtest/gtest.h>

using ColorPickTesting::typeKey;
using ColorPickTesting::typeText;
using Filter = ColorValueEdit::Filter;

namespace {

// One typing row: the text typed key by key into a fresh edit with this filter and these limits,
// and the text expected afterwards.
struct TypingCase
{
    const char *name;
    Filter filter;
    int minimum;
    int maximum;
    const char *typed;
    const char *shown;
};

// What is left after typing, once the last key is released.
// clang-format off
const TypingCase kTypingCases[] = {
    { "DigitsDropLetters",       Filter::Digits,         0,    255,      "1a2",     "12" },
    { "DigitsDropMinus",         Filter::Digits,         0,    100,      "-5",      "5" },
    { "DigitsKeepMaxLength",     Filter::Digits,         0,    360,      "1234",    "123" },
    { "DigitsAboveLimit",        Filter::Digits,         0,    255,      "300",     "255" },
    { "DigitsAboveHue",          Filter::Digits,         0,    360,      "999",     "360" },
    { "PointIsKeptUnapplied",    Filter::Digits,         0,    100,      "5.",      "5." },
    { "MinusAllowed",            Filter::DigitsAndMinus, -128, 127,      "-20",     "-20" },
    { "MinusBelowLimit",         Filter::DigitsAndMinus, -128, 127,      "-200",    "-128" },
    { "MinusAboveLimit",         Filter::DigitsAndMinus, -128, 127,      "200",     "127" },
    { "LoneMinusWaits",          Filter::DigitsAndMinus, -128, 127,      "-",       "-" },
    { "HexUpperCase",            Filter::Hex,            0,    0xFFFFFF, "ff80a0",  "FF80A0" },
    { "HexDropsOthers",          Filter::Hex,            0,    0xFFFFFF, "#fg1x2",  "F12" },
};
// clang-format on

TEST(ColorValueEdit, FiltersTypedKeysAndCorrectsToLimits)
{
    // Worked rows: with a maximum of 360, "1234" stops at three digits. With a maximum of 255,
    // "300" is corrected to "255". A lone "-" or a trailing "." is left waiting rather than
    // corrected.
    for (const TypingCase &c : kTypingCases) {
        SCOPED_TRACE(c.name);
        ColorValueEdit edit(c.filter, c.minimum, c.maximum);
        typeText(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
    }
}

TEST(ColorValueEdit, EmptiedEditShowsZero)
{
    ColorValueEdit edit(Filter::Digits, 0, 100);
    // end(false) puts the cursor after the 7 so that the Backspace below deletes it.
    edit.setText(QStringLiteral("7"));
    edit.end(false);
    int applied = 0;
    QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
    typeKey(&edit, Qt::Key_Backspace, QStringLiteral("\b"));
    // The emptied edit shows 0 and applies once, because 7 to 0 is a change of value.
    EXPECT_EQ(edit.text(), QStringLiteral("0"));
    EXPECT_EQ(applied, 1);
}

TEST(ColorValueEdit, ReleaseWithoutChangeAppliesNothing)
{
    ColorValueEdit edit(Filter::Digits, 0, 100);
    edit.setText(QStringLiteral("7"));
    int applied = 0;
    QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
    // Tab and a letter the digit filter drops both leave "7" as it was, so nothing is applied.
    typeKey(&edit, Qt::Key_Tab, QStringLiteral("\t"));
    typeKey(&edit, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
}

// One arrow row: the starting text, the key pressed, the text expected, and whether applied is
// expected.
struct ArrowCase
{
    const char *name;
    Filter filter;
    int minimum;
    int maximum;
    const char *start;
    int key;
    const char *shown;
    bool applied;
};

// clang-format off
const ArrowCase kArrowCases[] = {
    { "UpAddsOne",            Filter::Digits,         0,    255,      "10",     Qt::Key_Up,   "11",     true },
    { "DownSubtractsOne",     Filter::Digits,         0,    255,      "10",     Qt::Key_Down, "9",      true },
    { "UpAtLimitDoesNothing", Filter::Digits,         0,    255,      "255",    Qt::Key_Up,   "255",    false },
    { "DownAtZeroDoesNothing",Filter::Digits,         0,    100,      "0",      Qt::Key_Down, "0",      false },
    { "UpFromNonNumber",      Filter::Digits,         0,    100,      "",       Qt::Key_Up,   "1",      true },
    { "HueUpToLimit",         Filter::Digits,         0,    360,      "359",    Qt::Key_Up,   "360",    true },
    { "LabUpAt127",           Filter::DigitsAndMinus, -128, 127,      "127",    Qt::Key_Up,   "127",    false },
    { "LabDownAtMinus128",    Filter::DigitsAndMinus, -128, 127,      "-128",   Qt::Key_Down, "-128",   false },
    { "LabDownBelowZero",     Filter::DigitsAndMinus, -128, 127,      "0",      Qt::Key_Down, "-1",     true },
    { "HexRedCountsFastest",  Filter::Hex,            0,    0xFFFFFF, "0000FF", Qt::Key_Up,   "0100FF", true },
    { "HexCarriesIntoGreen",  Filter::Hex,            0,    0xFFFFFF, "FF0000", Qt::Key_Up,   "000100", true },
    { "HexDownAtZero",        Filter::Hex,            0,    0xFFFFFF, "000000", Qt::Key_Down, "000000", false },
    { "HexUpAtWhite",         Filter::Hex,            0,    0xFFFFFF, "FFFFFF", Qt::Key_Up,   "FFFFFF", false },
};
// clang-format on

TEST(ColorValueEdit, ArrowsStepWithinLimits)
{
    // Hex steps count from the first pair of digits: "0000FF" goes up to "0100FF", and "FF0000"
    // carries into "000100". At 000000 or FFFFFF a step in that direction does nothing and applies
    // nothing.
    for (const ArrowCase &c : kArrowCases) {
        SCOPED_TRACE(c.name);
        ColorValueEdit edit(c.filter, c.minimum, c.maximum);
        edit.setText(QString::fromLatin1(c.start));
        // The cursor starts at 0 so that the check below shows a real step moving it to the end.
        edit.setCursorPosition(0);
        int applied = 0;
        QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
        // Only a press is sent, and the step and its applied signal both happen on that press.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&edit, &press);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(applied > 0, c.applied);
        // The cursor is checked only after a step that changed the value.
        if (c.applied)
            EXPECT_EQ(edit.cursorPosition(), edit.text().size());
    }
}

// One paste row: the clipboard text and what filteredPaste returns for it.
struct PasteCase
{
    const char *name;
    Filter filter;
    const char *clipboard;
    const char *inserted;
};

// clang-format off
const PasteCase kPasteCases[] = {
    { "MinusFilterKeepsDigitsAndMinus", Filter::DigitsAndMinus, "12a-3",   "12-" },
    { "TwoMinusSignsGiveZero",          Filter::DigitsAndMinus, "--",      "0" },
    { "ThreeMinusSignsGiveZero",        Filter::DigitsAndMinus, "---",     "0" },
    { "NoDigitsGiveZero",               Filter::Digits,         "abc",     "0" },
    { "DigitsFromFirstThree",           Filter::Digits,         "1x234",   "12" },
    { "HexFromFirstSix",                Filter::Hex,            "#ff8000", "FF800" },
    { "EmptyClipboardGivesZero",        Filter::Hex,            "",        "0" },
};
// clang-format on

TEST(ColorValueEdit, PasteKeepsAllowedCharactersOfTheFirstFew)
{
    for (const PasteCase &c : kPasteCases) {
        SCOPED_TRACE(c.name);
        // The limits -128 to 0xFFFFFF are wide enough that no range correction hides what the
        // filter kept. Only the first few characters are looked at: "1x234" gives "12", and
        // "#ff8000" gives "FF800". Empty text, text with no allowed characters, or only minus
        // signs give "0".
        ColorValueEdit edit(c.filter, -128, 0xFFFFFF);
        EXPECT_EQ(
            edit.filteredPaste(QString::fromLatin1(c.clipboard)), QString::fromLatin1(c.inserted));
    }
}

TEST(ColorValueEdit, CtrlVReplacesSelectionWithFilteredTextAndApplies)
{
    // The clipboard is filled before the key is sent. "\x16" is the control character that Ctrl+V
    // produces.
    QGuiApplication::clipboard()->setText(QStringLiteral("12a-3"));
    ColorValueEdit edit(Filter::DigitsAndMinus, -128, 127);
    edit.setText(QStringLiteral("55"));
    edit.selectAll();
    int applied = 0;
    QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
    typeKey(&edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    // "12-" is no whole number, so it waits for the user and applies nothing.
    EXPECT_EQ(edit.text(), QStringLiteral("12-"));
    EXPECT_EQ(applied, 0);

    // "x99" filters to "99", a whole number within -128 to 127, so it applies. The check asks for
    // at least one applied signal.
    QGuiApplication::clipboard()->setText(QStringLiteral("x99"));
    edit.selectAll();
    typeKey(&edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("99"));
    EXPECT_GE(applied, 1);
}

// Sends a mouse context-menu event and returns the first visible top-level QMenu, since the menu
// opens as a window of its own. Returns nullptr if no menu shows.
QMenu *openContextMenu(ColorValueEdit *edit)
{
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(2, 2), edit->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(edit, &event);
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *menu = qobject_cast<QMenu *>(top); menu && menu->isVisible())
            return menu;
    }
    return nullptr;
}

// Compares against QLineEdit's own translation of "&Paste", with anything after a tab cut off, so
// the action is found in whatever language Qt has loaded.
QAction *pasteAction(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
            return action;
    }
    return nullptr;
}

TEST(ColorValueEdit, ContextMenuPasteIsFilteredAndApplied)
{
    const PasteCase cases[] = {
        { "NoDigitsGiveZero", Filter::Digits, "abc", "0" },
        { "HexFromFirstSix", Filter::Hex, "#ff8000", "FF800" },
    };
    for (const PasteCase &c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        // The maximum follows the filter: hex needs 0xFFFFFF, digits take 255.
        ColorValueEdit edit(c.filter, 0, c.filter == Filter::Hex ? 0xFFFFFF : 255);
        edit.setText(QStringLiteral("12"));
        edit.selectAll();
        int applied = 0;
        QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
        QMenu *menu = openContextMenu(&edit);
        ASSERT_TRUE(menu);
        QAction *paste = pasteAction(menu);
        ASSERT_TRUE(paste);
        paste->trigger();
        // The menu is closed so that the next row's search cannot find this one still visible.
        menu->close();
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.inserted));
        EXPECT_EQ(applied, 1);
    }
}

TEST(ColorValueEdit, SelectionPasteIsFilteredAndApplied)
{
    // The mouse selection as X11 keeps it; the offscreen platform keeps none.
    ColorValueEdit::setSelectionSource([] { return std::optional(QStringLiteral("#ff8000")); });
    // The guard resets the selection source when the test ends, even on a failed assertion, so
    // later tests do not see the fixed text.
    const auto platformSelection = qScopeGuard([] { ColorValueEdit::setSelectionSource({}); });
    ColorValueEdit edit(Filter::Hex, 0, 0xFFFFFF);
    int applied = 0;
    QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
    const QPoint at(2, 2);
    // A middle-button release alone triggers the selection paste; no press is sent.
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit.mapToGlobal(at), Qt::MiddleButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &release);
    EXPECT_EQ(edit.text(), QStringLiteral("FF800"));
    EXPECT_EQ(applied, 1);
}

// One input-method row: the committed text and the text expected in the edit.
struct InputMethodCase
{
    const char *name;
    Filter filter;
    const char *committed;
    const char *shown;
};

// Text from an input method, or a key that carries more than one character,
// meets the same filter as a typed key; a commit is applied at once.
// clang-format off
const InputMethodCase kInputMethodCases[] = {
    { "DigitsDropLetters",    Filter::Digits,         "zz9",                "9" },
    { "DigitsDropWideDigits", Filter::Digits,         "\xEF\xBC\x91" "2", "2" },
    { "MinusKeepsMinus",      Filter::DigitsAndMinus, "-x5",                "-5" },
    { "HexUpperCase",         Filter::Hex,            "a#b",                "AB" },
};
// clang-format on

TEST(ColorValueEdit, InputMethodTextMeetsTheKeyFilter)
{
    for (const InputMethodCase &c : kInputMethodCases) {
        SCOPED_TRACE(c.name);
        ColorValueEdit edit(c.filter, -128, 0xFFFFFF);
        int applied = 0;
        QObject::connect(&edit, &ColorValueEdit::applied, &edit, [&applied] { ++applied; });
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf8(c.committed));
        QApplication::sendEvent(&edit, &commit);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(applied, 1);

        ColorValueEdit keyed(c.filter, -128, 0xFFFFFF);
        // The same text is sent as a single key of unknown code, and it must give the same result
        // as the commit.
        typeKey(&keyed, Qt::Key_unknown, QString::fromUtf8(c.committed));
        EXPECT_EQ(keyed.text(), QString::fromLatin1(c.shown));
    }
}

} // namespace
