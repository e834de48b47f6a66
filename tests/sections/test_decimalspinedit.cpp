/*
 * Checks DecimalSpinEdit mostly through tables of cases run in loops. The tests cover how a set
 * value is held against min, max and the negative switch, and how a held value is shown with
 * decimal places and a comma. They also cover when valueChanged fires, and how typed text is read
 * without being rewritten until focus leaves or the program sets a value. Stepping and max length
 * are checked too. Each row builds a fresh edit, so no state passes between rows, and SCOPED_TRACE
 * names the failing row. The last test checks that a written text shown in place of a value keeps
 * its cursor at the start.
 */
#include "sections/decimalspinedit.h"

#include "keyinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

using TestSupport::typeKey;
using TestSupport::typeText;

namespace {

// One row: the limits given to the edit, the value the program sets and the value the edit must
// hold after it.
struct LimitCase
{
    const char *name;
    double min;
    double max;
    bool allowNegative;
    double set;
    // Equal to set wherever the limits leave the value alone, which is how the loop predicts the
    // result of holds().
    double held;
};

// clang-format off
const LimitCase kLimitCases[] = {
    {"InRangeKept",                        0,   100, true,  12.5,  12.5},
    {"AboveMaxHeldAtMax",                  0,   100, true,  150,   100},
    {"BelowMinHeldAtMin",                  10,  100, true,  5,     10},
    {"ZeroBoundIsARealBound",              -50, 0,   true,  3,     0},
    {"NoRangeWhenMinEqualsMax",            0,   0,   true,  -7.5,  -7.5},
    {"NoRangeWhenMinAboveMax",             5,   1,   true,  1e6,   1e6},
    {"NegativeBecomesZeroWithoutNegatives", 0,  0,   false, -3,    0},
    {"NegativeBecomesLargerMin",           2,   0,   false, -3,    2},
    {"NegativeBecomesZeroInsideRange",     -10, 10,  false, -3,    0},
    {"MoreDecimalsThanShownKept",          0,   1,   true,  0.255, 0.255},
};
// clang-format on

TEST(DecimalSpinEdit, LimitsValuesTheProgramSets)
{
    // A range only applies when min is below max. With min 5 and max 1, 1e6 is kept as set.
    // Without negatives, -3 still becomes 0 with min 0 and max 0, becomes 2 with min 2, and
    // becomes 0 inside -10..10.
    for (const LimitCase &c : kLimitCases) {
        SCOPED_TRACE(c.name);
        DecimalSpinEdit spin;
        // Limits are set before the value, so setValue is judged against all three of them.
        spin.setMinValue(c.min);
        spin.setMaxValue(c.max);
        spin.setAllowNegative(c.allowNegative);
        // It holds a value as it is only where its limits leave it alone.
        EXPECT_EQ(spin.holds(c.set), c.set == c.held);
        spin.setValue(c.set);
        // An exact compare is fine here, since every held value is either the literal set or one
        // of the literal bounds.
        EXPECT_EQ(spin.value(), c.held);
    }
}

// A decimals of -1 leaves the edit's default, which the DefaultTwoPlaces row shows to be two
// places.
struct ShowCase
{
    const char *name;
    double value;
    int decimals;
    const char *text;
};

// clang-format off
const ShowCase kShowCases[] = {
    {"WholeNumberWithoutDecimals", 12,      0, "12"},
    {"PaddedToDecimalPlaces",      0.5,     2, "0,50"},
    {"EveryDecimalHeldIsShown",    10.26,   1, "10,26"},
    {"BinaryNoiseIsNoDecimal",     0.1 + 0.2, 0, "0,3"},
    {"NegativeNumber",             -3,      2, "-3,00"},
    {"NoNegativeZero",             -1e-9,   2, "0,00"},
    {"DefaultTwoPlaces",           7,       -1, "7,00"},
};
// clang-format on

TEST(DecimalSpinEdit, ShowsValueWithDecimalPlacesAndComma)
{
    // Decimal places pad but never cut: 10.26 with one place shows "10,26". 0.1 + 0.2 with none
    // shows "0,3", so binary noise is not shown, and -1e-9 shows "0,00" rather than a negative
    // zero.
    for (const ShowCase &c : kShowCases) {
        SCOPED_TRACE(c.name);
        DecimalSpinEdit spin;
        // A range of -100..100 keeps every row's value untouched by the limits.
        spin.setMinValue(-100);
        spin.setMaxValue(100);
        if (c.decimals >= 0)
            spin.setDecimalPlaces(c.decimals);
        spin.setValue(c.value);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.text));
        // Formatting never changes the held value; it stays exactly what was set.
        EXPECT_EQ(spin.value(), c.value);
    }
}

// Setting 3 twice signals once, and stepBy(2) from 3 lands on 5, so the default increment is 1 and
// each real change is signalled once.
TEST(DecimalSpinEdit, SignalsEveryChangeOnce)
{
    DecimalSpinEdit spin;
    std::vector<double> seen;
    QObject::connect(
        &spin, &DecimalSpinEdit::valueChanged, &spin, [&seen](double v) { seen.push_back(v); });
    spin.setValue(3);
    spin.setValue(3);
    spin.stepBy(2);
    EXPECT_EQ(seen, (std::vector<double> { 3, 5 }));
}

// One row: the text typed over a fully selected edit holding 9, then the value and text expected.
struct TypingCase
{
    const char *name;
    const char *typed;
    double value;
    const char *text;
};

// clang-format off
const TypingCase kTypingCases[] = {
    {"CommaDecimal",           "1,5",  1.5, "1,5"},
    {"PointTypesComma",        "2.25", 2.25, "2,25"},
    {"UnfinishedKeepsValue",   "-",    9,   "-"},
    {"LettersAreNotTyped",     "4x2",  42,  "42"},
    {"TypedValueIsLimited",    "500",  100, "500"},
};
// clang-format on

TEST(DecimalSpinEdit, ReadsTypedTextWithoutRewritingIt)
{
    // A lone "-" is unfinished, so the value stays 9. A letter is dropped, so "4x2" gives 42. A
    // point is typed as a comma. "500" stays on screen while the value is held at the max of 100.
    for (const TypingCase &c : kTypingCases) {
        SCOPED_TRACE(c.name);
        DecimalSpinEdit spin;
        spin.setMaxValue(100);
        spin.setValue(9);
        // Selecting all first makes the typed text replace "9,00" instead of adding to it.
        spin.selectAll();
        typeText(&spin, QString::fromLatin1(c.typed));
        EXPECT_EQ(spin.value(), c.value);
        EXPECT_EQ(spin.text(), QString::fromLatin1(c.text));
    }
}

// Typing "500" holds 100, and leaving by Tab swaps the typed text for the held value in the
// default two places.
TEST(DecimalSpinEdit, LeavingShowsTheHeldValueFormatted)
{
    DecimalSpinEdit spin;
    spin.setMaxValue(100);
    spin.selectAll();
    typeText(&spin, QStringLiteral("500"));
    // The focus-out event is sent directly, since the test window never really gains or loses
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &out);
    EXPECT_EQ(spin.text(), QStringLiteral("100,00"));
}

// The program setting the value the player typed shows it in its own
// form, as do other decimal places.
TEST(DecimalSpinEdit, SettingTheTypedValueShowsItFormatted)
{
    DecimalSpinEdit spin;
    spin.setMaxValue(100);
    spin.setDecimalPlaces(2);
    spin.setValue(1.5);
    EXPECT_EQ(spin.text(), QStringLiteral("1,50"));
    spin.selectAll();
    typeText(&spin, QStringLiteral("1,5"));
    // Typed text is left as typed, even though "1,5" and "1,50" hold the same value.
    EXPECT_EQ(spin.text(), QStringLiteral("1,5"));
    // Setting the same value again still rewrites the text in the edit's own form.
    spin.setValue(1.5);
    EXPECT_EQ(spin.text(), QStringLiteral("1,50"));
    // A change of decimal places reformats the shown text at once.
    spin.setDecimalPlaces(1);
    EXPECT_EQ(spin.text(), QStringLiteral("1,5"));
    spin.setDecimalPlaces(2);
    EXPECT_EQ(spin.text(), QStringLiteral("1,50"));
}

// keyTyped fires before the key changes the text: the slot still sees "12" although the typed 7
// replaces the whole selection.
TEST(DecimalSpinEdit, ReportsTypedKeysBeforeApplyingThem)
{
    DecimalSpinEdit spin;
    spin.setDecimalPlaces(0);
    spin.setValue(12);
    QString textWhenTyped;
    QChar keyTyped;
    QObject::connect(&spin, &DecimalSpinEdit::keyTyped, &spin, [&](QChar key) {
        keyTyped = key;
        textWhenTyped = spin.text();
    });
    spin.selectAll();
    // selectAll leaves a selection covering the whole text, which is what makes a typed key
    // replace it.
    EXPECT_TRUE(spin.selectionCoversText());
    typeKey(&spin, Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(keyTyped, QLatin1Char('7'));
    EXPECT_EQ(textWhenTyped, QStringLiteral("12"));
    // Backspace is reported too, as the character '\b'.
    typeKey(&spin, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(keyTyped, QLatin1Char('\b'));
}

// 0.9 plus one step of 0.1 reaches the max of 1.0, and three more steps stay there. Two steps down
// give 0.8 within 1e-12, as 1.0 - 0.2 is inexact in binary, while the text shows "0,8".
TEST(DecimalSpinEdit, StepsByIncrementWithinRange)
{
    DecimalSpinEdit spin;
    spin.setMinValue(0);
    spin.setMaxValue(1);
    spin.setIncrement(0.1);
    spin.setDecimalPlaces(1);
    spin.setValue(0.9);
    spin.stepBy(1);
    EXPECT_EQ(spin.value(), 1.0);
    spin.stepBy(3);
    EXPECT_EQ(spin.value(), 1.0);
    spin.stepBy(-2);
    EXPECT_NEAR(spin.value(), 0.8, 1e-12);
    EXPECT_EQ(spin.text(), QStringLiteral("0,8"));
}

// Max length stops typing after three characters, and the value follows the cut text, 123.
TEST(DecimalSpinEdit, MaxLengthLimitsTyping)
{
    DecimalSpinEdit spin;
    spin.setMaxLength(3);
    EXPECT_EQ(spin.maxLength(), 3);
    spin.setDecimalPlaces(0);
    spin.selectAll();
    typeText(&spin, QStringLiteral("12345"));
    EXPECT_EQ(spin.text(), QStringLiteral("123"));
    EXPECT_EQ(spin.value(), 123.0);
}

// Max length applies only to typing. A value the program sets, -10 with max length 2, is shown in
// full, and so is "-10,00" after the decimal places grow.
TEST(DecimalSpinEdit, MaxLengthNeverCutsAValueTheProgramSets)
{
    DecimalSpinEdit spin;
    spin.setMinValue(-10);
    spin.setMaxValue(30);
    spin.setMaxLength(2);
    spin.setDecimalPlaces(0);
    spin.setValue(-10);
    EXPECT_EQ(spin.text(), QStringLiteral("-10"));
    EXPECT_EQ(spin.value(), -10.0);
    spin.setDecimalPlaces(2);
    EXPECT_EQ(spin.text(), QStringLiteral("-10,00"));
}

} // namespace

// A value no edit holds is shown as the file writes it (a reference, say);
// longer than the edit, it reads from its start, as the other edits' texts do.
TEST(DecimalSpinEdit, AWrittenTextShownInPlaceOfAValueReadsFromItsStart)
{
    DecimalSpinEdit spin;
    // A width of 60 is far narrower than the text, so the cursor position decides which end is
    // visible.
    spin.setFixedWidth(60);
    spin.showText(QStringLiteral("${\"def.alphaRating.good\"}"));
    // The inner QLineEdit is found as a child, because the cursor is read from it.
    auto *edit = spin.findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(spin.text(), QStringLiteral("${\"def.alphaRating.good\"}"));
    EXPECT_EQ(edit->cursorPosition(), 0);
}
