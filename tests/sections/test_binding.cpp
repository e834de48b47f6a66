/*
 * Tests the functions that bind page controls to one key's line in a section file held as a list
 * of lines: check boxes, radio pairs, line edits with colour swatches, spin edits with track bars,
 * combo boxes and header labels. Each test makes controls on the fixture's page, calls a Load
 * function that searches for the key from a start line, records the found line index in a slot
 * variable and fills the control, then calls the matching Save with that slot and checks the line
 * written back. Table-driven tests loop over case arrays under SCOPED_TRACE, so a failure names
 * its case. The last test runs a whole small page against a fixture file on disk, through
 * SectionFile load and save, and compares the bytes.
 */
#include "sections/binding.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/handlers.h"
#include "sections/helpimage.h"
#include "sections/trackbar.h"

#include "config/sectionfile.h"
#include "keyinput.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every load is given this name, and the tests expect a readable load to store it back as the hint
// of the control or of its help target.
const QString kFile = QStringLiteral("hitlog.xc");
// Keys are searched for with their quotes, so the key text carries them too.
const QString kKey = QStringLiteral("\"value\"");
// Index of the real key line in the list that linesWith builds. A successful load must put this
// index in the slot and, where a tag is checked, in the tag.
const int kKeyLine = 2;

// The key on line 2, after a commented-out copy of it that the search skips.
QStringList linesWith(const QString &token)
{
    return { QStringLiteral("{"), QStringLiteral("  // \"value\": 0,"),
        QStringLiteral("  \"value\": ") + token + QStringLiteral(", // note"),
        QStringLiteral("}") };
}

// The complete expected key line for a token. A save check compares the whole line, so it also
// covers the indentation, the comma and the trailing comment that must survive the write.
QString savedLine(const QString &token)
{
    return linesWith(token).at(kKeyLine);
}

// The case tables hold char literals. This turns them into QString by UTF-8, and every token here
// is ASCII, so each comes through unchanged.
QString latin(const char *text)
{
    return QString::fromUtf8(text);
}

// Shared fixture for every test below. It gives each test a parent page and restores the global
// hooks afterwards.
class BindingTest : public ::testing::Test
{
protected:
    // Some tests install showMemoHint or languageText hooks and set SpinTyping. Resetting both
    // here keeps a hook or flag from one test out of the next.
    void TearDown() override
    {
        // Assigns a default-constructed BindingServices, which drops any hook lambda that captured
        // a local of the finished test.
        bindingServices() = BindingServices();
        SpinTyping = false;
    }
    // Parent of every control a test creates with new, so they are deleted with the fixture.
    // Controls made inside case loops pile up here until the test ends.
    QWidget page;
};

// One row of the boolean table, run against both the check box and the radio pair.
struct BooleanCase
{
    const char *name;
    const char *token;
    // Whether the token counts as a boolean. An unreadable token leaves the control disabled, and
    // its save leaves the line as the file wrote it.
    bool readable;
    // The state a readable token must produce. Each control starts in the opposite state, so the
    // check can only pass if the load set it.
    bool checked;
    const char *saved; // token written back; the line is untouched when unreadable
};

// clang-format off
const BooleanCase kBooleanCases[] = {
    {"LowerTrue",          "true",     true,  true,  "true"},
    {"UpperTrueLowered",   "TRUE",     true,  true,  "true"},
    {"MixedFalse",         "False",    true,  false, "false"},
    {"OneIsTrue",          "1",        true,  true,  "true"},
    {"ZeroIsFalse",        "0",        true,  false, "false"},
    {"NegativeIsTrue",     "-2",       true,  true,  "true"},
    {"NullUnreadable",     "null",     false, false, nullptr},
    {"QuotedUnreadable",   "\"true\"", false, false, nullptr},
    {"PointNumberUnread",  "0.5",      false, false, nullptr},
};
// clang-format on

TEST_F(BindingTest, CheckBoxReadsBooleansAndWritesLowerCase)
{
    // Each case builds a new box, so no state from one token carries into the next.
    for (const BooleanCase &c : kBooleanCases) {
        SCOPED_TRACE(c.name);
        auto *box = new QCheckBox(&page);
        // Starts in the opposite state; for "TRUE", for example, the box begins unchecked and only
        // the load can check it.
        box->setChecked(!c.checked);
        QStringList lines = linesWith(latin(c.token));
        // The slot starts at -5, a value no load writes (a missing key gives -1), so the next
        // check shows the load itself stored the index.
        int slot = -5;
        LoadCheckBox(box, lines, QString(), kKey, 0, slot, kFile);
        EXPECT_EQ(slot, kKeyLine);
        // Readable tokens cover any case of true or false and whole numbers, with -2 counting as
        // true. "null", a quoted "true" and "0.5" leave the box disabled.
        EXPECT_EQ(ControlProps::ownEnabled(box), c.readable);
        if (c.readable) {
            EXPECT_EQ(box->isChecked(), c.checked);
            EXPECT_EQ(ControlProps::hint(box), kFile);
            EXPECT_EQ(ControlProps::tag(box), kKeyLine);
        }
        // Readable rows expect the lower-case form ("TRUE" is saved as "true", "1" as "true").
        // Disabled rows expect the token untouched, so "null" stays "null".
        SaveCheckBox(box, lines, QString(), kKey, slot);
        EXPECT_EQ(
            lines.at(kKeyLine), c.saved ? savedLine(latin(c.saved)) : savedLine(latin(c.token)));
    }
}

// The same table drives a pair of radio buttons in a group, one standing for true and one for
// false.
TEST_F(BindingTest, RadioPairReadsBooleansAndWritesLowerCase)
{
    for (const BooleanCase &c : kBooleanCases) {
        SCOPED_TRACE(c.name);
        auto *group = new QGroupBox(&page);
        auto *onTrue = new QRadioButton(group);
        auto *onFalse = new QRadioButton(group);
        (c.checked ? onFalse : onTrue)->setChecked(true);
        QStringList lines = linesWith(latin(c.token));
        int slot = -5;
        LoadRadioPair(onTrue, onFalse, lines, QString(), kKey, 0, slot, kFile);
        EXPECT_EQ(slot, kKeyLine);
        EXPECT_EQ(ControlProps::ownEnabled(onTrue), c.readable);
        EXPECT_EQ(ControlProps::ownEnabled(onFalse), c.readable);
        if (c.readable) {
            EXPECT_EQ(onTrue->isChecked(), c.checked);
            EXPECT_EQ(onFalse->isChecked(), !c.checked);
            // For a radio pair the help tag lands on the buttons' parent group rather than on
            // either button.
            EXPECT_EQ(ControlProps::tag(group), kKeyLine); // help target: the group
        }
        // Only the true button is passed to save; whether it is checked decides the written value.
        SaveRadioPair(onTrue, lines, QString(), kKey, slot);
        EXPECT_EQ(
            lines.at(kKeyLine), c.saved ? savedLine(latin(c.saved)) : savedLine(latin(c.token)));
    }
}

// One row of the line-edit table, for plain edits and for colour edits with a swatch.
struct EditCase
{
    const char *name;
    bool color;
    const char *token;
    const char *shown;
    // Expected swatch brush value. The table has file colour 0xFF8000 giving 0x0080FF, the red and
    // blue bytes swapped. Null or unreadable colours give 0xFFFFFF, and a reference gives 0xFFFFFF
    // too.
    TColor swatch;
    const char *typed; // new text, or nullptr for an untouched edit
    // Token expected on the key line after the save.
    const char *saved;
};

// clang-format off
const EditCase kEditCases[] = {
    // Plain edits show a string's contents and keep "#" texts as texts.
    {"PlainStringUntouched",     false, "\"abc def\"",    "abc def",   0, nullptr,    "\"abc def\""},
    {"PlainStringEdited",        false, "\"abc\"",        "abc",       0, "xyz",      "\"xyz\""},
    {"PlainHashTextUntouched",   false, "\"#{{n}} hit\"", "#{{n}} hit",0, nullptr,    "\"#{{n}} hit\""},
    {"PlainHashTextEdited",      false, "\"#a\"",         "#a",        0, "#{{n}}",   "\"#{{n}}\""},
    {"PlainZeroXTextKept",       false, "\"0x12 ok\"",    "0x12 ok",   0, nullptr,    "\"0x12 ok\""},
    {"PlainEmptied",             false, "\"abc\"",        "abc",       0, "",         "\"\""},
    {"PlainReferenceUntouched",  false, "${\"a.xc\":\"b\"}", "${\"a.xc\":\"b\"}", 0, nullptr, "${\"a.xc\":\"b\"}"},
    {"PlainReferenceEdited",     false, "${\"a.xc\":\"b\"}", "${\"a.xc\":\"b\"}", 0, "new", "\"new\""},
    {"PlainBareNumberUntouched", false, "12",             "12",        0, nullptr,    "12"},
    {"PlainNullUntouched",       false, "null",           "null",      0, nullptr,    "null"},
    {"PlainNullEdited",          false, "null",           "null",      0, "on",       "\"on\""},
    {"PlainNullTypedStaysBare",  false, "\"x\"",          "x",         0, "null",     "null"},
    // Colour edits show "#RRGGBB" or null and paint their swatch.
    {"ColorUntouched",           true,  "\"0xFF8000\"",   "#FF8000",   0x0080FF, nullptr,   "\"0xFF8000\""},
    {"ColorLowerCaseKept",       true,  "\"0xff8000\"",   "#ff8000",   0x0080FF, nullptr,   "\"0xff8000\""},
    {"ColorEdited",              true,  "\"0xFF8000\"",   "#FF8000",   0x0080FF, "#00ff00", "\"0x00ff00\""},
    {"ColorNull",                true,  "null",           "null",      0xFFFFFF, nullptr,   "null"},
    {"ColorNullChosen",          true,  "\"0x000000\"",   "#000000",   0x000000, "null",    "null"},
    {"ColorUnreadableWhite",     true,  "\"0xZZ0000\"",   "#ZZ0000",   0xFFFFFF, nullptr,   "\"0xZZ0000\""},
    {"ColorBareTokenKept",       true,  "0xFF0000",       "#FF0000",   0x0000FF, nullptr,   "0xFF0000"},
    {"ColorBareTokenReplaced",   true,  "0xFF0000",       "#FF0000",   0x0000FF, "#00FF00", "\"0x00FF00\""},
    {"ColorReferenceUntouched",  true,  "${\"c.xc\":\"def.red\"}", "${\"c.xc\":\"def.red\"}", 0xFFFFFF, nullptr, "${\"c.xc\":\"def.red\"}"},
    {"ColorReferenceReplaced",   true,  "${\"c.xc\":\"def.red\"}", "${\"c.xc\":\"def.red\"}", 0xFFFFFF, "#0000FF", "\"0x0000FF\""},
};
// clang-format on

TEST_F(BindingTest, EditShowsValueAndWritesItBack)
{
    // Each case builds its own group, edit, optional swatch and help image.
    for (const EditCase &c : kEditCases) {
        SCOPED_TRACE(c.name);
        auto *group = new QWidget(&page);
        auto *edit = new QLineEdit(group);
        // Plain rows pass nullptr, and the load must then treat the edit as text only.
        auto *swatch = c.color ? new ColorSwatch(group) : nullptr;
        // The load is expected to leave this help image hidden, while tag and hint go on the edit
        // itself.
        auto *image = new HelpImage(group);
        QStringList lines = linesWith(latin(c.token));
        int slot = -5;
        LoadEdit(edit, swatch, lines, QString(), kKey, 0, slot, image, kFile);
        EXPECT_EQ(slot, kKeyLine);
        EXPECT_EQ(edit->text(), latin(c.shown));
        EXPECT_TRUE(image->isHidden());
        EXPECT_EQ(ControlProps::hint(edit), kFile);
        EXPECT_EQ(ControlProps::tag(edit), kKeyLine);
        if (swatch) {
            EXPECT_EQ(swatch->brushColor(), c.swatch);
            EXPECT_EQ(ControlProps::tag(swatch), kKeyLine);
        }
        // Retyping sends one key per character, so the edit's validator and key filters act as
        // they would for a player.
        if (c.typed)
            TestSupport::retypeText(edit, latin(c.typed));
        // An untouched edit writes back the token as read, even where it differs from the shown
        // text: a bare 0xFF0000 stays bare, a ${...} reference stays. Typed text is written
        // quoted, except "null", which stays bare. A typed colour "#00ff00" is written as
        // "0x00ff00".
        SaveEdit(edit, lines, QString(), kKey, slot);
        EXPECT_EQ(lines.at(kKeyLine), savedLine(latin(c.saved)));
    }
}

// A colour shows as "#RRGGBB" and paints its swatch however the file writes
// it: quoted, bare, or already with a "#".
TEST_F(BindingTest, ColorEditSwatchPaintsTheFileColour)
{
    // One file spelling of the colour 0xFF8000 and the text the edit must show for it.
    struct Case
    {
        const char *token;
        const char *shown;
    };
    const Case cases[] = {
        { "\"0xFF8000\"", "#FF8000" },
        { "0xFF8000", "#FF8000" },
        { "\"#FF8000\"", "#FF8000" },
        { "\"#ff8000\"", "#ff8000" },
    };
    // Each spelling gets new controls, so the swatch's paint can only come from this load.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        auto *edit = new QLineEdit(&page);
        auto *swatch = new ColorSwatch(&page);
        // A zero-size widget grabs an empty image; sizing it to its hint gives a centre pixel to
        // sample.
        swatch->resize(swatch->sizeHint());
        QStringList lines = linesWith(QLatin1String(c.token));
        int slot = -1;
        LoadEdit(edit, swatch, lines, QString(), kKey, 0, slot, new HelpImage(&page), kFile);
        EXPECT_EQ(edit->text(), QLatin1String(c.shown));
        const QImage image = swatch->grab().toImage();
        // All four spellings, whatever their letter case or quoting, must paint the same orange.
        EXPECT_EQ(image.pixelColor(image.rect().center()), QColor(255, 128, 0));
        // Shown, not touched: nothing is written.
        SaveEdit(edit, lines, QString(), kKey, slot);
        // The edit's shown "#" form differs from several tokens, but an untouched save must keep
        // the file's own spelling.
        EXPECT_EQ(lines, linesWith(QLatin1String(c.token)));
    }
}

// An emptied colour edit, once focus leaves it, refills with the text shown at load and repaints
// the swatch.
TEST_F(BindingTest, EmptiedColorEditGoesBackToItsLoadedText)
{
    auto *edit = new QLineEdit(&page);
    auto *swatch = new ColorSwatch(&page);
    QStringList lines = linesWith(QStringLiteral("\"0x00FF00\""));
    int slot = -1;
    LoadEdit(edit, swatch, lines, QString(), kKey, 0, slot, new HelpImage(&page), kFile);
    // Clearing alone proves nothing; the restore is expected only when the FocusOut event below
    // reaches the edit.
    edit->clear();
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &left);
    EXPECT_EQ(edit->text(), QStringLiteral("#00FF00"));
    EXPECT_EQ(swatch->brushColor(), 0x00FF00u);
    // After the restore the edit counts as untouched, so the save keeps the original quoted token.
    SaveEdit(edit, lines, QString(), kKey, slot);
    EXPECT_EQ(lines, linesWith(QStringLiteral("\"0x00FF00\"")));
}

// Two colours written on one line share a line index, and so a Tag: each edit
// still corrects, paints and restores only its own swatch.
TEST_F(BindingTest, ColorEditsOnOneLineKeepToTheirOwnSwatches)
{
    auto *great = new QLineEdit(&page);
    auto *greatSwatch = new ColorSwatch(&page);
    auto *good = new QLineEdit(&page);
    auto *goodSwatch = new ColorSwatch(&page);
    // Both keys on one line, so both loads return slot 0. This is the case where a shared line
    // index could make one edit touch the other's swatch.
    QStringList lines = { QStringLiteral("{ \"great\": \"0x00FF00\", \"good\": \"0x0000FF\" }") };
    const QStringList before = lines;
    int greatSlot = -1;
    int goodSlot = -1;
    LoadEdit(great, greatSwatch, lines, QString(), QStringLiteral("\"great\""), 0, greatSlot,
        new HelpImage(&page), kFile);
    LoadEdit(good, goodSwatch, lines, QString(), QStringLiteral("\"good\""), 0, goodSlot,
        new HelpImage(&page), kFile);
    // Equal slots are the precondition of this test; without them the later checks would not test
    // sharing.
    ASSERT_EQ(greatSlot, goodSlot);

    // Emptying and leaving "good" restores "#0000FF", painted as 0xFF0000 (bytes swapped). The
    // swatch of "great" keeps 0x00FF00.
    good->clear();
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(good, &left);
    EXPECT_EQ(good->text(), QStringLiteral("#0000FF"));
    EXPECT_EQ(goodSwatch->brushColor(), 0xFF0000u);
    EXPECT_EQ(greatSwatch->brushColor(), 0x00FF00u);

    // Typed without "#", "FF0000" still repaints only good's swatch, as 0x0000FF.
    TestSupport::retypeText(good, QStringLiteral("FF0000"));
    QApplication::sendEvent(good, &left);
    EXPECT_EQ(goodSwatch->brushColor(), 0x0000FFu);
    EXPECT_EQ(greatSwatch->brushColor(), 0x00FF00u);

    // Typing back the loaded colour and saving both keys leaves the line exactly as before, so
    // neither save disturbs the other's value.
    TestSupport::retypeText(good, QStringLiteral("#0000FF"));
    SaveEdit(great, lines, QString(), QStringLiteral("\"great\""), greatSlot);
    SaveEdit(good, lines, QString(), QStringLiteral("\"good\""), goodSlot);
    EXPECT_EQ(lines, before);
}

// An edit shows a value cut to its maximum length, yet saving it untouched must not shorten the
// file's value.
TEST_F(BindingTest, EditCutShortByMaxLengthKeepsItsWholeValue)
{
    auto *edit = new QLineEdit(&page);
    edit->setMaxLength(4);
    QStringList lines = linesWith(QStringLiteral("\"abcdefgh\""));
    int slot = -1;
    LoadEdit(edit, nullptr, lines, QString(), kKey, 0, slot, new HelpImage(&page), kFile);
    // With setMaxLength(4), "abcdefgh" shows as "abcd".
    EXPECT_EQ(edit->text(), QStringLiteral("abcd"));
    SaveEdit(edit, lines, QString(), kKey, slot);
    EXPECT_EQ(lines.at(kKeyLine), savedLine(QStringLiteral("\"abcdefgh\"")));
}

// One row of the spin-edit table. The spin edit is paired with a track bar in a group.
struct SpinCase
{
    const char *name;
    const char *token;
    double step;
    double min;
    double max;
    bool readable;
    double value;
    // Expected decimal places after the load: 0 for step 1, 2 for step 0.01 or 0.5, and 2 when the
    // token is unreadable.
    int decimals;
    // Expected text, with a comma as the decimal separator. More places are shown when the value
    // needs them: 15.5 at step 1 shows "15,5", and 0.125 at step 0.01 shows "0,125".
    const char *shown;
    // Expected bar position. The table has 0.25 at step 0.1 as 2, every larger result as 10, and
    // negative or unreadable values as 0.
    int barPosition;
    const char *saved;
};

// clang-format off
const SpinCase kSpinCases[] = {
    {"StepOneWholeNumber",    "12.0",  1,    0,   100, true,  12,    0, "12",     10,  "12"},
    {"StepTenthBarInTenths",  "0.25",  0.1,  0,   1,   true,  0.25,  1, "0,25",   2,   "0.25"},
    {"StepOneDecimalShown",   "15.5",  1,    0,   100, true,  15.5,  0, "15,5",   10,  "15.5"},
    {"StepHundredthThreeShown","0.125",0.01, 0,   1,   true,  0.125, 2, "0,125",  10,  "0.125"},
    {"StepHundredth",         "0.5",   0.01, 0,   1,   true,  0.5,   2, "0,50",   10,  "0.5"},
    {"StepTenNoDecimals",     "60000", 10,   0,   0,   true,  60000, 0, "60000",  10,  "60000"},
    {"OddStepKeepsTwoPlaces", "1.5",   0.5,  0,   10,  true,  1.5,   2, "1,50",   10,  "1.5"},
    {"AboveRangeUnshown",     "150",   1,    0,   100, false, 7,     2, "7,00",   0,   nullptr},
    {"BelowRangeUnshown",     "-3",    1,    -2,  5,   false, 5,     2, "5,00",   0,   nullptr},
    {"NegativeWithoutRange",  "-10",   1,    0,   0,   true,  -10,   0, "-10",    0,   "-10"},
    {"ShortestFormWritten",   "10.250",0.01, 0,   100, true,  10.25, 2, "10,25",  10,  "10.25"},
    {"NullUnreadable",        "null",  1,    0,   100, false, 7,     2, "7,00",   0,   nullptr},
    {"QuotedUnreadable",      "\"5\"", 1,    0,   100, false, 7,     2, "7,00",   0,   nullptr},
    {"ReferenceUnreadable",   "${\"a\"}", 1, 0,   100, false, 7,     2, "7,00",   0,   nullptr},
};
// clang-format on

TEST_F(BindingTest, SpinEditReadsNumbersSetsPlacesAndWritesShortestForm)
{
    for (const SpinCase &c : kSpinCases) {
        SCOPED_TRACE(c.name);
        auto *group = new QGroupBox(&page);
        auto *spin = new DecimalSpinEdit(group);
        auto *bar = new TrackBar(group);
        spin->setIncrement(c.step);
        spin->setMinValue(c.min);
        spin->setMaxValue(c.max);
        // Seeds 7, so unreadable rows can show that the load kept the old value (they expect 7
        // shown as "7,00").
        spin->setValue(7);
        QStringList lines = linesWith(latin(c.token));
        int slot = -5;
        // No help control is given, so tag and hint are expected on the spin edit's parent group.
        LoadSpinEdit(spin, bar, lines, QString(), kKey, 0, slot, nullptr, kFile);
        EXPECT_EQ(slot, kKeyLine);
        // Values outside a set range are unreadable: 150 with max 100, or -3 with min -2. With min
        // and max both 0 no range applies, so -10 and 60000 load.
        EXPECT_EQ(ControlProps::ownEnabled(spin), c.readable);
        EXPECT_EQ(ControlProps::ownEnabled(bar), c.readable);
        EXPECT_EQ(spin->value(), c.value);
        EXPECT_EQ(spin->decimalPlaces(), c.decimals);
        EXPECT_EQ(spin->text(), latin(c.shown));
        EXPECT_EQ(bar->position(), c.barPosition);
        if (c.readable) {
            EXPECT_EQ(bar->selEnd(), c.barPosition);
            EXPECT_EQ(ControlProps::tag(group), kKeyLine); // no help control: the parent
            EXPECT_EQ(ControlProps::hint(group), kFile);
        }
        // Readable rows write the shortest number form: "10.250" becomes "10.25" and "12.0"
        // becomes "12". Unreadable rows leave the token.
        SaveSpinEdit(spin, lines, QString(), kKey, slot);
        EXPECT_EQ(
            lines.at(kKeyLine), c.saved ? savedLine(latin(c.saved)) : savedLine(latin(c.token)));
    }
}

// The decimals a load showed for one number are not kept for the next:
// after 15.5, a Refresh that reads 16 shows 16, as the layout gives it.
TEST_F(BindingTest, SpinEditShowsEachLoadsNumberWithItsOwnDecimals)
{
    // One spin edit reloaded four times, so any decimals kept from an earlier load would show in a
    // later text.
    auto *spin = new DecimalSpinEdit(&page);
    spin->setIncrement(1);
    spin->setMaxValue(100);
    const char *const tokens[] = { "15.5", "16", "2.75", "3" };
    const char *const shown[] = { "15,5", "16", "2,75", "3" };
    // For example, "15.5" shows "15,5", and the following "16" must show "16", not "16,0".
    for (int i = 0; i < 4; ++i) {
        QStringList lines = linesWith(latin(tokens[i]));
        int slot = -1;
        LoadSpinEdit(spin, nullptr, lines, QString(), kKey, 0, slot, nullptr, kFile);
        EXPECT_EQ(spin->text(), latin(shown[i])) << tokens[i];
    }
}

// With a help control given, the control gets tag and hint, the group's hint stays empty and the
// control is made visible.
TEST_F(BindingTest, SpinEditHelpGoesToTheHelpControlWhenGiven)
{
    auto *group = new QGroupBox(&page);
    auto *spin = new DecimalSpinEdit(group);
    auto *image = new HelpImage(&page);
    QStringList lines = linesWith(QStringLiteral("4"));
    int slot = -1;
    LoadSpinEdit(spin, nullptr, lines, QString(), kKey, 0, slot, image, kFile);
    EXPECT_EQ(ControlProps::tag(image), kKeyLine);
    EXPECT_EQ(ControlProps::hint(image), kFile);
    EXPECT_TRUE(ControlProps::hint(group).isEmpty());
    EXPECT_FALSE(image->isHidden());
}

// Each spin edit and bar pair in a group gets a shared pairing number as their tag. It must lie in
// 0..999, differ from every other pair's number and avoid any number already on another spin edit
// in the group.
TEST_F(BindingTest, PairsInOneGroupNeverShareAPairingNumber)
{
    auto *group = new QGroupBox(&page);
    auto *spinA = new DecimalSpinEdit(group);
    auto *barA = new TrackBar(group);
    auto *spinB = new DecimalSpinEdit(group);
    auto *barB = new TrackBar(group);
    auto *lone = new DecimalSpinEdit(group);
    const QStringList lines = { QStringLiteral("\"a\": 1, \"b\": 2, \"c\": 3") };
    // 200 rounds of reloading, with the lone edit's tag moving through 0..199, so a clash in any
    // round is caught.
    for (int round = 0; round < 200; ++round) {
        int slotA = -1, slotB = -1, slotC = -1;
        LoadSpinEdit(
            spinA, barA, lines, QString(), QStringLiteral("\"a\""), 0, slotA, nullptr, kFile);
        LoadSpinEdit(
            spinB, barB, lines, QString(), QStringLiteral("\"b\""), 0, slotB, nullptr, kFile);
        // Before its own load the lone spin edit carries the round's number, a tag the pairs must
        // then avoid.
        ControlProps::setTag(lone, round % 1000);
        LoadSpinEdit(
            lone, nullptr, lines, QString(), QStringLiteral("\"c\""), 0, slotC, nullptr, kFile);
        const int a = ControlProps::tag(spinA);
        const int b = ControlProps::tag(spinB);
        ASSERT_EQ(ControlProps::tag(barA), a);
        ASSERT_EQ(ControlProps::tag(barB), b);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 0 && a < 1000 && b >= 0 && b < 1000);
        // Puts pair A's number on the lone edit, so the reload of B must pick a different number.
        ControlProps::setTag(lone, a); // a lone spin edit with a taken number...
        LoadSpinEdit(
            spinB, barB, lines, QString(), QStringLiteral("\"b\""), 0, slotB, nullptr, kFile);
        ASSERT_NE(ControlProps::tag(spinB), a); // ...is avoided too
    }
    // Moving bar A must drive only spin A (to 5), while spin B keeps its loaded 2, so handlers
    // link through the pairing number.
    barA->setPosition(5);
    EXPECT_EQ(spinA->value(), 5.0);
    EXPECT_EQ(spinB->value(), 2.0);
}

// The first load sets the bar from the file before the pair handlers exist, so setting the bar's
// position does not run them. Later loads run them.
TEST_F(BindingTest, PairHandlersAreAttachedAfterTheFirstLoadSetsItsValues)
{
    auto *group = new QGroupBox(&page);
    auto *spin = new DecimalSpinEdit(group);
    auto *bar = new TrackBar(group);
    bar->setRange(0, 100);
    int slot = -1;
    // SpinTyping is a global flag; setting it true here makes a run of the bar handler visible as
    // a change to false.
    SpinTyping = true;
    LoadSpinEdit(
        spin, bar, linesWith(QStringLiteral("30")), QString(), kKey, 0, slot, nullptr, kFile);
    EXPECT_EQ(bar->position(), 30);
    EXPECT_TRUE(SpinTyping); // the bar's handler did not run
    LoadSpinEdit(
        spin, bar, linesWith(QStringLiteral("40")), QString(), kKey, 0, slot, nullptr, kFile);
    EXPECT_EQ(bar->position(), 40);
    EXPECT_FALSE(SpinTyping); // it does on a later load
    // With handlers attached, moving the bar updates the spin edit.
    bar->setPosition(45);
    EXPECT_EQ(spin->value(), 45.0);
}

// One row of the combo-box table.
struct ComboCase
{
    const char *name;
    const char *items; // separated by '|'; "text=code" gives an item a code
    const char *token;
    int index;
    int picked; // item the user picks before saving, or -1
    // Expected key-line token after the save.
    const char *saved;
};

// Items whose text contains " = " take the part after the last '=' as their code. "KEY_Y = 21=21"
// becomes text "KEY_Y = 21" with code "21". Codes repeat: 1 and 2 each occur twice.
const char kKeyCodes[] = "MODIFIER_SHIFT = 1=1|MODIFIER_CTRL = 2=2|MODIFIER_ALT = 4=4|"
                         "KEY_ESCAPE = 1=1|KEY_1 = 2=2|KEY_2 = 3=3|KEY_Y = 21=21";

// clang-format off
const ComboCase kComboCases[] = {
    // selection: the item equal to the value, letter case counting
    {"EqualItem",                 "none|medium|medium2",      "\"medium\"",   1, -1, "\"medium\""},
    {"QuotesRemovedFromToken",    "none|medium|medium2",      "\"medium2\"",  2, -1, "\"medium2\""},
    {"PrefixOfAnItemIsNoMatch",   "none|medium|medium2",      "\"med\"",      -1, -1, "\"med\""},
    {"ItemPrefixOfValueNoMatch",  "none|medium|medium2",      "\"medium22\"", -1, -1, "\"medium22\""},
    {"CaseMatters",               "Down|down",                "\"down\"",     1, -1, "\"down\""},
    {"OtherCaseIsNoMatch",        "Down|down",                "\"DOWN\"",     -1, -1, "\"DOWN\""},
    {"BareNullSelectsNull",       "null|none|short",          "null",          0, -1, "null"},
    {"DigitInsideItemNoMatch",    "10|2|3",                   "1",             -1, -1, "1"},
    {"EmptyTokenMatchesNothing",  "up|down",                  "\"\"",         -1, -1, "\"\""},
    {"ReferenceMatchesNothing",   "up|down",                  "${\"a.xc\":\"b\"}", -1, -1, "${\"a.xc\":\"b\"}"},
    // code lists: the first item whose code equals the value
    {"CodeEqualsValue",           kKeyCodes,                  "2",             1, -1, "2"},
    {"LaterCode",                 kKeyCodes,                  "21",            6, -1, "21"},
    {"CodeNotInList",             kKeyCodes,                  "5",             -1, -1, "5"},
    {"PickedCodeWrittenBare",     kKeyCodes,                  "2",             1,  6, "21"},
    // save forms of a picked item
    {"WholeNumberWrittenBare",    "1|2|3",                    "3",             2,  0, "1"},
    {"NegativeNumberBare",        "1|2|-1|-2",                "1",             0,  3, "-2"},
    {"NullItemWrittenBare",       "null|none|short",          "\"short\"",    2,  0, "null"},
    {"TextItemQuoted",            "null|none|short",          "null",          0,  2, "\"short\""},
    {"UnmatchedThenPicked",       "1|2|3",                    "9",             -1, 1, "2"},
    // untouched: the token stays as the file wrote it
    {"UnmatchedLeftUntouched",    "1|2|3",                    "4",             -1, -1, "4"},
    {"QuotedNumberStaysQuoted",   "1|2|3",                    "\"2\"",        1, -1, "\"2\""},
    {"QuotedNullStaysQuoted",     "null|none",                "\"null\"",     0, -1, "\"null\""},
};
// clang-format on

// Every combo starts with a design selection, which a value equal to no item clears.
TEST_F(BindingTest, ComboBoxSelectsTheItemEqualToTheValue)
{
    // Each case builds a new combo box from its item string.
    for (const ComboCase &c : kComboCases) {
        SCOPED_TRACE(c.name);
        auto *combo = new QComboBox(&page);
        for (const QString &item : latin(c.items).split(QLatin1Char('|'))) {
            // A code exists only when the last '=' follows a non-space. Plain items such as "1"
            // have no '=' (index -1) and are added without data.
            const int code = item.lastIndexOf(QLatin1Char('='));
            if (code > 0 && item.at(code - 1) != QLatin1Char(' '))
                combo->addItem(item.left(code), item.mid(code + 1));
            else
                combo->addItem(item);
        }
        // The design selection that an unmatched value must clear to -1.
        combo->setCurrentIndex(0);
        auto *image = new HelpImage(&page);
        QStringList lines = linesWith(latin(c.token));
        int slot = -5;
        LoadComboBox(combo, lines, QString(), kKey, 0, slot, image, kFile);
        EXPECT_EQ(slot, kKeyLine);
        // Matching is exact and case-sensitive. "med" and "medium22" match nothing, and "DOWN"
        // misses "down". With codes, the first equal code wins: "2" selects index 1 and not the
        // later KEY_1 at index 4.
        EXPECT_EQ(combo->currentIndex(), c.index);
        EXPECT_EQ(ControlProps::tag(image), kKeyLine);
        if (c.picked >= 0)
            combo->setCurrentIndex(c.picked);
        // A picked item is written bare when it is a number or null, and quoted otherwise. An
        // unpicked combo keeps the token as written, so a quoted "2" stays quoted though it
        // selected item "2".
        SaveComboBox(combo, lines, QString(), kKey, slot);
        EXPECT_EQ(lines.at(kKeyLine), savedLine(latin(c.saved)));
    }
}

// A key that is not found sets the slot to -1 and disables the control and its bound label. The
// tag, the hint and the hover help are left as they were.
TEST_F(BindingTest, MissingKeyDisablesAndLeavesTheHelpTargetAlone)
{
    int balloons = 0;
    bindingServices().showMemoHint = [&balloons](QWidget *) { ++balloons; };
    auto *box = new QCheckBox(&page);
    ControlProps::setTag(box, 77);
    ControlProps::setHint(box, QStringLiteral("other.xc"));
    auto *label = new QLabel(&page);
    ControlProps::setBoundLabel(box, label);
    QStringList lines = linesWith(QStringLiteral("true"));
    const QStringList before = lines;
    // Starts at 3, so the -1 below must come from the failed search.
    int slot = 3;
    LoadCheckBox(box, lines, QString(), QStringLiteral("\"missing\""), 0, slot, kFile);
    EXPECT_EQ(slot, -1);
    EXPECT_FALSE(ControlProps::ownEnabled(box));
    EXPECT_FALSE(ControlProps::ownEnabled(label));
    EXPECT_EQ(ControlProps::tag(box), 77);
    EXPECT_EQ(ControlProps::hint(box), QStringLiteral("other.xc"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
    // No balloon on entering shows the failed load attached no hover help to the box.
    EXPECT_EQ(balloons, 0);
    // Even with the box enabled by hand, the save with slot -1 must leave every line untouched.
    box->setEnabled(true);
    SaveCheckBox(box, lines, QString(), QStringLiteral("\"missing\""), slot);
    EXPECT_EQ(lines, before);
    LoadCheckBox(box, lines, QString(), kKey, 1, slot, kFile);
    EXPECT_EQ(slot, kKeyLine);
    LoadCheckBox(box, lines, QString(), kKey, kKeyLine + 1, slot, kFile); // searched from below
    EXPECT_EQ(slot, -1);
}

// Each load hooks the help target again; entering the box after three loads must still call
// showMemoHint once.
TEST_F(BindingTest, HelpTargetShowsItsBalloonOnceAfterRepeatedLoads)
{
    QList<QWidget *> shown;
    bindingServices().showMemoHint = [&shown](QWidget *target) { shown.append(target); };
    auto *box = new QCheckBox(&page);
    const QStringList lines = linesWith(QStringLiteral("false"));
    int slot = -1;
    for (int i = 0; i < 3; ++i)
        LoadCheckBox(box, lines, QString(), kKey, 0, slot, kFile);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first(), box);
}

// Save skips only controls whose own enabled flag is off. A control greyed out because its group
// is disabled is still saved.
TEST_F(BindingTest, SaveReadsTheControlsOwnEnabledFlag)
{
    auto *group = new QGroupBox(&page);
    auto *box = new QCheckBox(group);
    auto *spin = new DecimalSpinEdit(group);
    auto *edit = new QLineEdit(group);
    QStringList lines = { QStringLiteral("\"b\": false, \"n\": 1, \"s\": \"x\"") };
    int slotB = -1, slotN = -1, slotS = -1;
    LoadCheckBox(box, lines, QString(), QStringLiteral("\"b\""), 0, slotB, kFile);
    LoadSpinEdit(
        spin, nullptr, lines, QString(), QStringLiteral("\"n\""), 0, slotN, nullptr, kFile);
    LoadEdit(edit, nullptr, lines, QString(), QStringLiteral("\"s\""), 0, slotS,
        new HelpImage(group), kFile);
    // DisableControls on the group greys the children, yet their own flags stay on.
    DisableControls({ group });
    EXPECT_FALSE(box->isEnabled());
    box->setChecked(true);
    spin->setValue(2.5);
    edit->setText(QStringLiteral("y"));
    const auto saveAll = [&] {
        SaveCheckBox(box, lines, QString(), QStringLiteral("\"b\""), slotB);
        SaveSpinEdit(spin, lines, QString(), QStringLiteral("\"n\""), slotN);
        SaveEdit(edit, lines, QString(), QStringLiteral("\"s\""), slotS);
    };
    saveAll(); // inside a disabled group: still written
    // All three new values are written into the one shared line, with 2.5 in its shortest form.
    EXPECT_EQ(lines.first(), QStringLiteral("\"b\": true, \"n\": 2.5, \"s\": \"y\""));
    EnableControls({ group });
    // Now each control is disabled itself, so changes made afterwards must not reach the line.
    DisableControls({ box, spin, edit });
    box->setChecked(false);
    spin->setValue(9);
    edit->setText(QStringLiteral("z"));
    saveAll(); // disabled themselves: not written
    EXPECT_EQ(lines.first(), QStringLiteral("\"b\": true, \"n\": 2.5, \"s\": \"y\""));
}

// A header label shows its key's value as plain text, reports it through the out value and gets
// "Address - " plus the value as its hint.
TEST_F(BindingTest, HeaderLabelShowsValueWithAddressHint)
{
    // The hook returns text only for the ("info", "addres") pair the label asks for, and empty
    // text for anything else.
    bindingServices().languageText = [](const QString &section, const QString &key) {
        return section == QLatin1String("info") && key == QLatin1String("addres")
            ? QStringLiteral("Address")
            : QString();
    };
    auto *label = new QLabel(&page);
    auto *image = new HelpImage(&page);
    const QStringList mainLines
        = { QStringLiteral("{"), QStringLiteral("  \"url\": \"http://x/<b>\",") };
    QString value = QStringLiteral("before");
    int slot = -1;
    // The help image takes the main file name as hint and the key's line index as tag.
    LoadHeaderLabel(label, mainLines, QStringLiteral("@xvm.xc"), QStringLiteral("\"url\""),
        QString(), 0, slot, image, value);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(label->text(), QStringLiteral("http://x/<b>"));
    // Plain text format keeps "<b>" in the URL literal instead of rendering it as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(value, QStringLiteral("http://x/<b>"));
    EXPECT_EQ(ControlProps::hint(label), QStringLiteral("Address - http://x/<b>"));
    EXPECT_EQ(ControlProps::hint(image), QStringLiteral("@xvm.xc"));
    EXPECT_EQ(ControlProps::tag(image), 1);

    // A missing key disables the label but leaves the out value and the image's tag from the
    // earlier load.
    LoadHeaderLabel(label, mainLines, QStringLiteral("@xvm.xc"), QStringLiteral("\"date\""),
        QString(), 0, slot, image, value);
    EXPECT_EQ(slot, -1);
    EXPECT_FALSE(ControlProps::ownEnabled(label));
    EXPECT_EQ(value, QStringLiteral("http://x/<b>"));
    EXPECT_EQ(ControlProps::tag(image), 1);
}

// A small page bound to a real file: an untouched save keeps every byte, and
// one edit changes only its key's value.
class BoundPage
{
public:
    // Every control is a child of the group, which is a child of the given parent, so the page
    // owns them all.
    explicit BoundPage(QWidget *parent)
        : group(new QGroupBox(parent))
        , enabled(new QCheckBox(group))
        , format(new QLineEdit(group))
        , color(new QLineEdit(group))
        , swatch(new ColorSwatch(group))
        , shadowColor(new QLineEdit(group))
        , shadowSwatch(new ColorSwatch(group))
        , alpha(new DecimalSpinEdit(group))
        , alphaBar(new TrackBar(group))
        , blur(new DecimalSpinEdit(group))
        , direction(new QComboBox(group))
        , insertOrder(new QComboBox(group))
        , showMoreOn(new QRadioButton(group))
        , showMoreOff(new QRadioButton(group))
        , image(new HelpImage(group))
    {
        // Ranges and items are set before any load, since loads judge a value against them.
        alpha->setMaxValue(100);
        alphaBar->setRange(0, 100);
        blur->setMaxValue(10);
        direction->addItems({ QStringLiteral("up"), QStringLiteral("down") });
        insertOrder->addItems({ QStringLiteral("begin"), QStringLiteral("end") });
    }

    // Finds the "hitLog" object line first and searches every key from there, so a same-named key
    // earlier in the file is skipped.
    void load(const QStringList &lines)
    {
        const int object = Search_Line(0, QStringLiteral("\"hitLog\""), lines);
        // Each keyLines entry receives its key's line index; save reads the same entry by
        // position.
        LoadCheckBox(enabled, lines, {}, QStringLiteral("\"enabled\""), object, keyLines[0], kFile);
        LoadEdit(format, nullptr, lines, {}, QStringLiteral("\"format\""), object, keyLines[1],
            image, kFile);
        LoadEdit(color, swatch, lines, {}, QStringLiteral("\"color\""), object, keyLines[2], image,
            kFile);
        LoadEdit(shadowColor, shadowSwatch, lines, {}, QStringLiteral("\"shadowColor\""), object,
            keyLines[3], image, kFile);
        // Alpha is paired with its bar and has no help control, so its help goes to the group;
        // blur, unpaired, uses the help image.
        LoadSpinEdit(alpha, alphaBar, lines, {}, QStringLiteral("\"alpha\""), object, keyLines[4],
            nullptr, kFile);
        LoadSpinEdit(blur, nullptr, lines, {}, QStringLiteral("\"blur\""), object, keyLines[5],
            image, kFile);
        LoadComboBox(direction, lines, {}, QStringLiteral("\"direction\""), object, keyLines[6],
            image, kFile);
        LoadComboBox(insertOrder, lines, {}, QStringLiteral("\"insertOrder\""), object, keyLines[7],
            image, kFile);
        LoadRadioPair(showMoreOn, showMoreOff, lines, {}, QStringLiteral("\"showMore\""), object,
            keyLines[8], kFile);
    }

    // Must use the same index per key as load, or a value would be written at another key's line.
    void save(QStringList &lines) const
    {
        SaveCheckBox(enabled, lines, {}, QStringLiteral("\"enabled\""), keyLines[0]);
        SaveEdit(format, lines, {}, QStringLiteral("\"format\""), keyLines[1]);
        SaveEdit(color, lines, {}, QStringLiteral("\"color\""), keyLines[2]);
        SaveEdit(shadowColor, lines, {}, QStringLiteral("\"shadowColor\""), keyLines[3]);
        SaveSpinEdit(alpha, lines, {}, QStringLiteral("\"alpha\""), keyLines[4]);
        SaveSpinEdit(blur, lines, {}, QStringLiteral("\"blur\""), keyLines[5]);
        SaveComboBox(direction, lines, {}, QStringLiteral("\"direction\""), keyLines[6]);
        SaveComboBox(insertOrder, lines, {}, QStringLiteral("\"insertOrder\""), keyLines[7]);
        SaveRadioPair(showMoreOn, lines, {}, QStringLiteral("\"showMore\""), keyLines[8]);
    }

    QGroupBox *group;
    QCheckBox *enabled;
    QLineEdit *format;
    QLineEdit *color;
    ColorSwatch *swatch;
    QLineEdit *shadowColor;
    ColorSwatch *shadowSwatch;
    DecimalSpinEdit *alpha;
    TrackBar *alphaBar;
    DecimalSpinEdit *blur;
    QComboBox *direction;
    QComboBox *insertOrder;
    QRadioButton *showMoreOn;
    QRadioButton *showMoreOff;
    HelpImage *image;
    // Starts at -1 (not found) until load fills each entry.
    int keyLines[9] = { -1, -1, -1, -1, -1, -1, -1, -1, -1 };
};

// Round trip through a real file: load, type one value, save, and compare every byte against the
// original with only the expected changes.
TEST_F(BindingTest, BoundPageSavesOnlyItsValuesBackIntoTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hitlog.xc"));
    const QByteArray original = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("sections/binding/page.xc")));
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(TestSupport::writeBytes(path, original));

    // SectionFile::load gives the lines and the encoding, and the save passes that encoding back.
    const auto loaded = SectionFile::load(path);
    ASSERT_TRUE(loaded.has_value());
    QStringList lines = loaded->lines;
    BoundPage bound(&page);
    bound.load(lines);
    EXPECT_EQ(bound.format->text(), QStringLiteral("#{{dmg}} <b>{{n}}</b>"));
    EXPECT_EQ(bound.color->text(), QStringLiteral("#ff8000"));
    EXPECT_EQ(bound.alphaBar->position(), 75);
    // -1 means the file's insertOrder value equals neither "begin" nor "end"; the expected bytes
    // below keep it untouched.
    EXPECT_EQ(bound.insertOrder->currentIndex(), -1);

    // Typing "55" over the selection as key events, so the pair handler moves the bar.
    bound.alpha->selectAll();
    for (const QChar c : QStringLiteral("55")) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(bound.alpha, &press);
    }
    EXPECT_EQ(bound.alphaBar->position(), 55);
    bound.save(lines);
    ASSERT_TRUE(SectionFile::save(path, lines, loaded->encoding));

    // Only the edited value and the lines whose values a save writes in their
    // own forms (TRUE -> true, 1 -> true) differ.
    QByteArray expected = original;
    // TRUE and 1 are rewritten to "true" even though only alpha was edited, since boolean saves
    // always write their own form.
    expected.replace("\"enabled\": TRUE,", "\"enabled\": true,");
    // Alpha is saved in shortest form: "75.0" was replaced by the typed 55.
    expected.replace("\"alpha\": 75.0,", "\"alpha\": 55,");
    expected.replace("\"showMore\": 1", "\"showMore\": true");
    EXPECT_EQ(TestSupport::readBytes(path), expected);

    // Loading what was saved and saving it untouched changes no byte.
    const auto reloaded = SectionFile::load(path);
    ASSERT_TRUE(reloaded.has_value());
    lines = reloaded->lines;
    bound.load(lines);
    bound.save(lines);
    ASSERT_TRUE(SectionFile::save(path, lines, reloaded->encoding));
    EXPECT_EQ(TestSupport::readBytes(path), expected);
}

} // namespace
