/*
 * Tests the handlers that pair spin edits with track bars sharing a tag, filter keys in colour
 * edits, uncheck a box when a capture colour edit gets a key, and correct colour text together
 * with its swatch and hint. A pair is linked only through equal tags among siblings of one parent,
 * once attachSpinEditHandlers and attachTrackBarHandler are attached. The global SpinTyping mark
 * and bindingServices().colorSubstitutions are shared state, so the fixture clears both around
 * every test. Bar positions come from pairFactor and barPositionFor: value times 1, 10 or 100 for
 * zero to two decimals, truncated toward zero.
 */
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/handlers.h"
#include "sections/trackbar.h"

#include "keyinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using TestSupport::typeKey;

namespace {

// A spin edit and its bar in one parent, sharing a pairing number.
struct Pair
{
    // The spin edit's range of 0..1000 is wider than the bar's, so a test can push the spin edit
    // beyond the bar.
    explicit Pair(QWidget *parent, int tag, int decimals, int barMax = 100)
        : spin(new DecimalSpinEdit(parent))
        , bar(new TrackBar(parent))
    {
        spin->setMinValue(0);
        spin->setMaxValue(1000);
        spin->setDecimalPlaces(decimals);
        bar->setRange(0, barMax);
        // The equal tag is the only thing that links the two handlers to each other.
        ControlProps::setTag(spin, tag);
        ControlProps::setTag(bar, tag);
        attachSpinEditHandlers(spin);
        attachTrackBarHandler(bar);
    }
    // Both widgets are children of the given parent, which deletes them.
    DecimalSpinEdit *spin;
    TrackBar *bar;
};

class HandlersTest : public ::testing::Test
{
protected:
    // SpinTyping is global, so a mark left by an earlier test would change how the next bar move
    // is handled.
    void SetUp() override { SpinTyping = false; }
    void TearDown() override
    {
        SpinTyping = false;
        // The substitution list is cleared so one test's names never colour another test's
        // swatches.
        bindingServices().colorSubstitutions = nullptr;
    }
    QWidget parent;
};

// One row: a spin value, its decimal places and the bar position expected.
struct ScaleCase
{
    const char *name;
    double value;
    int decimals;
    int position;
};

// clang-format off
const ScaleCase kScaleCases[] = {
    {"WholeStepsForNoDecimals",      12.9,  0, 12},
    {"TenthsForOneDecimal",          0.25,  1, 2},
    {"HundredthsForTwoDecimals",     0.29,  2, 29},
    {"BinaryNoiseIsNotAStepDown",    0.57,  2, 57},
    {"TruncatedTowardZero",          -0.29, 2, -29},
    {"TruncatedNotRounded",          0.999, 2, 99},
};
// clang-format on

TEST_F(HandlersTest, BarPositionIsValueTimesScaleTruncated)
{
    // 0.57 × 100 in doubles can land just below 57, yet the row wants 57. -0.29 gives -29,
    // truncated toward zero, and 0.999 gives 99 rather than 100.
    for (const ScaleCase &c : kScaleCases) {
        SCOPED_TRACE(c.name);
        const auto factor = pairFactor(c.decimals);
        ASSERT_TRUE(factor.has_value());
        EXPECT_EQ(barPositionFor(c.value, *factor), c.position);
    }
    // Three decimals have no factor, which is why such pairs are never synchronised.
    EXPECT_FALSE(pairFactor(3).has_value());
}

TEST_F(HandlersTest, MovingTheBarSetsTheSpinEditAndThePairSettles)
{
    Pair pair(&parent, 7, 2);
    // Bar 29 with two decimals sets 0.29 and "0,29". The bar keeps 29 and its selection end
    // follows, so the spin edit's echo does not move it again.
    pair.bar->setPosition(29);
    EXPECT_EQ(pair.spin->value(), 0.29);
    EXPECT_EQ(pair.spin->text(), QStringLiteral("0,29"));
    EXPECT_EQ(pair.bar->position(), 29);
    EXPECT_EQ(pair.bar->selEnd(), 29);
}

TEST_F(HandlersTest, SettingTheSpinEditMovesTheBar)
{
    Pair pair(&parent, 7, 1);
    // 4.5 with one decimal gives 4.5 × 10 = 45 on the bar.
    pair.spin->setValue(4.5);
    EXPECT_EQ(pair.bar->position(), 45);
    EXPECT_EQ(pair.bar->selEnd(), 45);
}

TEST_F(HandlersTest, BarFollowingItsSpinEditNeverRoundsTheValue)
{
    // Off the bar's grid and beyond its range: the spin edit keeps its value.
    Pair pair(&parent, 7, 2, 50);
    // 0.255 puts the bar at 25 by truncation, and the spin edit is not rewritten to 0.25.
    pair.spin->setValue(0.255);
    EXPECT_EQ(pair.bar->position(), 25);
    EXPECT_EQ(pair.spin->value(), 0.255);
    // 0.8 maps to 80, past the bar's max of 50, so the bar stops at 50 while the spin edit keeps
    // 0.8.
    pair.spin->setValue(0.8);
    EXPECT_EQ(pair.bar->position(), 50);
    EXPECT_EQ(pair.spin->value(), 0.8);
}

TEST_F(HandlersTest, PartnerIsFoundByTagAmongSiblings)
{
    // Two pairs in one parent, tags 1 and 2: each handler must pick the sibling with its own tag.
    Pair first(&parent, 1, 0);
    Pair second(&parent, 2, 0);
    second.bar->setPosition(9);
    EXPECT_EQ(second.spin->value(), 9.0);
    EXPECT_EQ(first.spin->value(), 0.0);
    first.spin->setValue(3);
    EXPECT_EQ(first.bar->position(), 3);
    EXPECT_EQ(second.bar->position(), 9);
}

TEST_F(HandlersTest, OtherDecimalPlacesAreNeverSynchronised)
{
    // With three decimals neither side follows the other, yet the bar still moves its own
    // selection end to 40.
    Pair pair(&parent, 7, 3);
    pair.spin->setValue(0.5);
    EXPECT_EQ(pair.bar->position(), 0);
    pair.bar->setPosition(40);
    EXPECT_EQ(pair.spin->value(), 0.5);
    EXPECT_EQ(pair.bar->selEnd(), 40);
}

TEST_F(HandlersTest, TypingIntoAFullySelectedSpinEditReplacesTextAndMovesBar)
{
    // A bar max of 1000 keeps the typed value 5 and the start value 100 both on the bar.
    Pair pair(&parent, 7, 0, 1000);
    pair.spin->setValue(100);
    EXPECT_EQ(pair.spin->text(), QStringLiteral("100"));
    pair.spin->selectAll();
    // The 5 replaces the selected "100" and moves the bar to 5, and that bar move clears the
    // SpinTyping mark.
    typeKey(pair.spin, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(pair.spin->text(), QStringLiteral("5"));
    EXPECT_EQ(pair.spin->value(), 5.0);
    EXPECT_EQ(pair.bar->position(), 5);
    EXPECT_FALSE(SpinTyping); // the bar moved and cleared the mark
    typeKey(pair.spin, Qt::Key_Comma, QStringLiteral(","));
    EXPECT_EQ(pair.spin->text(), QStringLiteral("5,")); // not rewritten to "5"
}

// Typing 5 over a held 5 changes no value, so the bar stays and the mark stays set. The next bar
// move, to 8, is then ignored by the spin edit and clears the mark, and the move after it, to 9,
// applies.
TEST_F(HandlersTest, TypedChangeThatLeavesTheBarKeepsTheMarkForOneMove)
{
    Pair pair(&parent, 7, 0);
    pair.spin->setValue(5);
    pair.spin->selectAll();
    typeKey(pair.spin, Qt::Key_5, QStringLiteral("5"));
    EXPECT_TRUE(SpinTyping);
    pair.bar->setPosition(8);
    EXPECT_EQ(pair.spin->value(), 5.0);
    EXPECT_FALSE(SpinTyping);
    pair.bar->setPosition(9);
    EXPECT_EQ(pair.spin->value(), 9.0);
}

TEST_F(HandlersTest, BackspaceDoesNotClearASelectedSpinEdit)
{
    Pair pair(&parent, 7, 0);
    pair.spin->setValue(42);
    pair.spin->selectAll();
    // The handler is called directly: a backspace on a full selection leaves "42" but still sets
    // the mark.
    SpinEditKeyPress(pair.spin, QLatin1Char('\b'));
    EXPECT_EQ(pair.spin->text(), QStringLiteral("42"));
    EXPECT_TRUE(SpinTyping);
    // A digit on a full selection empties the text in the handler itself; the '1' does not appear,
    // since no key event reaches the edit.
    SpinEditKeyPress(pair.spin, QLatin1Char('1'));
    EXPECT_EQ(pair.spin->text(), QString());
}

// One row: the colour edit's text, a key and whether ColorKeyPress lets it through.
struct KeyCase
{
    const char *name;
    const char *text;
    QChar key;
    bool passes;
};

// clang-format off
const KeyCase kKeyCases[] = {
    {"EmptyTakesHash",           "",     QLatin1Char('#'), true},
    {"EmptyRefusesDigit",        "",     QLatin1Char('1'), false},
    {"EmptyRefusesBackspace",    "",     QChar(8),         false},
    {"EmptyRefusesPaste",        "",     QChar(22),        false},
    {"SecondHashRefused",        "#",    QLatin1Char('#'), false},
    {"HexDigitUpper",            "#",    QLatin1Char('F'), true},
    {"HexDigitLower",            "#a",   QLatin1Char('b'), true},
    {"Digit",                    "#a",   QLatin1Char('9'), true},
    {"PointForSubstitutionName", "#a",   QLatin1Char('.'), true},
    {"NonHexLetterRefused",      "#a",   QLatin1Char('g'), false},
    {"BlankRefused",             "#a",   QLatin1Char(' '), false},
    {"CopyPasses",               "#a",   QChar(3),         true},
    {"PastePasses",              "#a",   QChar(22),        true},
    {"BackspacePasses",          "#a",   QChar(8),         true},
    {"EnterPasses",              "#a",   QChar(13),        true},
    {"CutRefused",               "#a",   QChar(24),        false},
};
// clang-format on

TEST_F(HandlersTest, ColorKeyPressFiltersKeys)
{
    // One edit serves every row, its text reset first. Empty text takes only '#'. After it, hex
    // digits of either case, digits and '.' pass, other letters and blanks are refused, and
    // control codes 3, 22, 8 and 13 pass while 24 is refused.
    QLineEdit edit;
    for (const KeyCase &c : kKeyCases) {
        SCOPED_TRACE(c.name);
        edit.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(ColorKeyPress(&edit, c.key), c.passes);
    }
}

TEST_F(HandlersTest, ColorEditDropsRefusedKeys)
{
    QLineEdit edit;
    attachColorKeyPress(&edit);
    attachColorKeyPress(&edit); // attached once
    // 'a' on an empty edit is dropped: only '#' may start the text.
    typeKey(&edit, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(edit.text(), QString());
    typeKey(&edit, Qt::Key_NumberSign, QStringLiteral("#"));
    typeKey(&edit, Qt::Key_NumberSign, QStringLiteral("#"));
    typeKey(&edit, Qt::Key_G, QStringLiteral("g"));
    typeKey(&edit, Qt::Key_3, QStringLiteral("3"));
    typeKey(&edit, Qt::Key_F, QStringLiteral("f"));
    // The second '#' and the 'g' were dropped, leaving only the accepted keys.
    EXPECT_EQ(edit.text(), QStringLiteral("#3f"));
    typeKey(&edit, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(edit.text(), QStringLiteral("#3"));
}

// Ctrl+A types nothing, so the colour filter leaves it to the edit; Ctrl+X
// would cut the text and stays refused.
TEST_F(HandlersTest, ColorEditSelectsAllButRefusesCut)
{
    // The edit starts with a full colour, so a cut would visibly empty it.
    QLineEdit edit(QStringLiteral("#12AB34"));
    attachColorKeyPress(&edit);
    edit.deselect();
    typeKey(&edit, Qt::Key_A, QString(), Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("#12AB34"));
    typeKey(&edit, Qt::Key_X, QString(), Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("#12AB34"));
}

// attach wires one named capture edit to the check box of the row.
struct CaptureCase
{
    const char *name;
    const char *edit;
    const char *box;
    void (*attach)(QLineEdit *);
};

const CaptureCase kCaptureCases[] = {
    { "Edit63UnchecksCheckBox7", "Edit63", "CheckBox7", attachEdit63KeyPress },
    { "Edit64UnchecksCheckBox8", "Edit64", "CheckBox8", attachEdit64KeyPress },
};

TEST_F(HandlersTest, CaptureColorEditKeyUnchecksItsNullBoxEvenWhenDropped)
{
    // Each row gets a fresh window holding the named edit and a checked box. A 'z', refused by the
    // colour filter, still unchecks the box once. A following '#' is typed but toggles nothing,
    // since the box is already unchecked.
    for (const CaptureCase &c : kCaptureCases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *edit = new QLineEdit(&window);
        edit->setObjectName(QLatin1String(c.edit));
        auto *box = new QCheckBox(&window);
        box->setObjectName(QLatin1String(c.box));
        box->setChecked(true);
        int toggles = 0;
        QObject::connect(box, &QCheckBox::toggled, box, [&toggles](bool) { ++toggles; });
        // The colour filter is attached first, as on a page, so the capture handler must act even
        // on keys the filter drops.
        attachColorKeyPress(edit); // as every colour edit of a page has
        c.attach(edit);
        typeKey(edit, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(toggles, 1);
        EXPECT_EQ(edit->text(), QString());
        typeKey(edit, Qt::Key_NumberSign, QStringLiteral("#"));
        EXPECT_EQ(edit->text(), QStringLiteral("#"));
        EXPECT_EQ(toggles, 1);
    }
}

// One row: edit text, swatch hint, then the text, swatch colour and hint expected after
// correction.
struct CorrectCase
{
    const char *name;
    const char *text;
    const char *hint;
    const char *shownAfter;
    TColor color;
    const char *hintAfter;
};

// clang-format off
const CorrectCase kCorrectCases[] = {
    {"HashAddedAndSwatchPainted",   "FF8000",  "",         "#FF8000",  0x0080FF, "#FF8000"},
    {"HashKeptLowerCaseKept",       "#00ff00", "",         "#00ff00",  0x00FF00, "#00ff00"},
    {"NullPaintsWhiteKeepsHint",    "null",    "#123456",  "null",     0xFFFFFF, "#123456"},
    {"EmptiedEditRestored",         "",        "#0000FF",  "#0000FF",  0xFF0000, "#0000FF"},
    {"EmptiedEditWithoutHint",      "",        "",         "",         0xFFFFFF, ""},
    {"SubstitutionNamePainted",     "my.red",  "",         "my.red",   0x0000FF, "my.red"},
    {"EmptiedEditRestoresName",     "",        "my.red",   "my.red",   0x0000FF, "my.red"},
    {"UnknownNameWhite",            "no.such", "",         "no.such",  0xFFFFFF, "no.such"},
    {"NameInsideOtherEntryNotTaken","my.red",  "",         "my.red",   0x0000FF, "my.red"},
    {"LongerNameTakenWhole",        "my.redder", "",       "my.redder", 0x00FF00, "my.redder"},
    {"PrefixOfANameWhite",          "my.re",   "",         "my.re",    0xFFFFFF, "my.re"},
    {"NameOfANameTakesItsColour",   "alias.x", "",         "alias.x",  0x0000FF, "alias.x"},
    {"NamesInACircleWhite",         "loop.a",  "",         "loop.a",   0xFFFFFF, "loop.a"},
    {"TooFewDigitsWhite",           "#12",     "",         "#12",      0xFFFFFF, "#12"},
    {"PastedJunkWhite",             "#zz!x00", "",         "#zz!x00",  0xFFFFFF, "#zz!x00"},
    {"ReferenceKeptWhite",          "${\"mine\"}", "",      "${\"mine\"}", 0xFFFFFF, "${\"mine\"}"},
};
// clang-format on

TEST_F(HandlersTest, CorrectEditColorTextFixesTextSwatchAndHint)
{
    // Entries are name=value. alias.x leads through my.red to #FF0000, and loop.a and loop.b name
    // each other, so they never reach a colour. Swatch colours hold the text's bytes reversed:
    // "FF8000" paints 0x0080FF.
    bindingServices().colorSubstitutions = [] {
        return QStringList { QStringLiteral("alias.x=my.red"), QStringLiteral("loop.a=loop.b"),
            QStringLiteral("loop.b=loop.a"), QStringLiteral("my.red=#FF0000"),
            QStringLiteral("my.redder=#00FF00") };
    };
    for (const CorrectCase &c : kCorrectCases) {
        SCOPED_TRACE(c.name);
        QWidget group;
        auto *edit = new QLineEdit(&group);
        auto *otherSwatch = new ColorSwatch(&group);
        auto *swatch = new ColorSwatch(&group);
        // Edit and swatch pair through tag 12, while the swatch tagged 3 must keep its white
        // default.
        ControlProps::setTag(edit, 12);
        ControlProps::setTag(otherSwatch, 3);
        ControlProps::setTag(swatch, 12);
        // The swatch starts at 0x123456, so every row shows that correction repainted it.
        swatch->setBrushColor(0x123456);
        ControlProps::setHint(swatch, QString::fromLatin1(c.hint));
        // Rows: "null" paints white and keeps the hint. An emptied edit takes its text back from
        // the hint. A name is matched whole, so "my.re" stays white.
        edit->setText(QString::fromLatin1(c.text));
        Correct_EditColorText(edit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shownAfter));
        EXPECT_EQ(swatch->brushColor(), c.color);
        EXPECT_EQ(ControlProps::hint(swatch), QString::fromLatin1(c.hintAfter));
        EXPECT_EQ(otherSwatch->brushColor(), 0xFFFFFFu);
    }
}

// With no swatch of the edit's tag the correction stops early: no '#' is added and nothing is
// painted.
TEST_F(HandlersTest, CorrectEditColorTextWithoutSwatchChangesNothing)
{
    QWidget group;
    auto *edit = new QLineEdit(&group);
    auto *swatch = new ColorSwatch(&group);
    ControlProps::setTag(edit, 1);
    ControlProps::setTag(swatch, 2);
    edit->setText(QStringLiteral("FF0000"));
    Correct_EditColorText(edit);
    EXPECT_EQ(edit->text(), QStringLiteral("FF0000"));
    EXPECT_EQ(swatch->brushColor(), 0xFFFFFFu);
}

// Neither widget has a tag set, so they pair on the default tag. Focus lost to another window
// leaves "00FF00" alone, while leaving by Tab corrects it and paints the swatch.
TEST_F(HandlersTest, LeavingAColorEditCorrectsIt)
{
    QWidget group;
    auto *edit = new QLineEdit(&group);
    auto *swatch = new ColorSwatch(&group);
    attachCorrectEditColorText(edit);
    TestSupport::typeText(edit, QStringLiteral("00FF00"));
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(edit, &deactivated);
    EXPECT_EQ(edit->text(), QStringLiteral("00FF00"));
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &left);
    EXPECT_EQ(edit->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(swatch->brushColor(), 0x00FF00u);
}

} // namespace
