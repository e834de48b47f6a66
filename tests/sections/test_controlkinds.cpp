/*
 * Checks how many characters a spin edit lets the player type for a given design. The table pairs
 * each range, step and design length with the typed length expected, and the second test builds a
 * spin edit through its row's control kind and types into it. The cases show the length widening
 * to fit a sign or a decimal separator, a long enough design kept, and zero kept as no limit.
 */
#include "sections/controlkinds.h"
#include "sections/decimalspinedit.h"

#include "keyinput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

using TestSupport::typeText;

namespace {

// One table row: a name reported on failure, the spin design, and the typed length expected from
// it.
struct TypedLengthCase
{
    const char *name;
    SpinDesign design;
    int length;
};

// clang-format off
const TypedLengthCase kTypedLengthCases[] = {
    {"NegativeEndNeedsItsSign",         SpinDesign::range(-20, 20, 1, 2),     3},
    {"NegativeEndLongerThanPositive",   SpinDesign::range(-10, 30, 1, 2),     3},
    {"TenthsNeedTheirSeparator",        SpinDesign::range(0, 10, 0.1, 2),     4},
    {"HundredthsNeedTheirSeparator",    SpinDesign::range(0, 1, 0.01, 3),     4},
    {"NegativeTenths",                  SpinDesign::range(-1, 1, 0.1, 2),     4},
    {"WholeStepsOfTenHaveNoDecimals",   SpinDesign::range(0, 1000, 10, 4),    4},
    {"DesignThatAdmitsBothEndsKept",    SpinDesign::range(-400, 1000, 1, 4),  4},
    {"LongerDesignKept",                SpinDesign::range(0, 100, 1, 5),      5},
    {"NoLimitStaysNoLimit",             SpinDesign::range(-20, 20, 1, 0),     0},
    {"RefusingNegativeCountsFromZero",  SpinDesign::range(-50, 5, 1, 1).refusingNegative(), 1},
    {"OddStepKeepsTwoPlaces",           SpinDesign::range(0, 5, 0.5, 2),      4},
};
// clang-format on

} // namespace

TEST(ControlKinds, SpinTypedLengthAdmitsBothEndsOfItsRange)
{
    for (const TypedLengthCase &c : kTypedLengthCases) {
        // Names the failing case, since every case runs inside one test.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typedLength(c.design), c.length);
    }
}

// Every table inherits the rule: the spin edit a row builds takes its
// negative end whole although the row's design says two characters.
TEST(ControlKinds, BuiltSpinEditTakesItsNegativeEndTyped)
{
    const KeyRow row { 1, "offset", From::row(0), Kind::SpinEditBar, { "Spin", "Bar" },
        Help::parent(), {}, SpinDesign::range(-20, 20, 1, 2) };
    QWidget container;
    const RowWidgets widgets = controlKind(row.kind).create(row, &container);
    auto *spin = qobject_cast<DecimalSpinEdit *>(widgets.first);
    ASSERT_TRUE(spin);
    // The row's design says two characters, but "-20" needs three.
    EXPECT_EQ(spin->maxLength(), 3);
    spin->setDecimalPlaces(0);
    spin->selectAll();
    typeText(spin, QStringLiteral("-20"));
    EXPECT_EQ(spin->value(), -20.0);
    // The field already holds three characters, so a fourth is refused and the text stays "-20".
    typeText(spin, QStringLiteral("5"));
    EXPECT_EQ(spin->text(), QStringLiteral("-20"));
}
