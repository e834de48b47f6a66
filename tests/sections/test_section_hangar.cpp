/*
 * Tests the hangar section's load and save against hangar.xc. The fixture copies the sample,
 * optionally swaps in another file, fills the font list and loads once in its constructor. Load is
 * expected to show each key in its control, enable the controls whose keys it finds and record one
 * line index per key slot in KeyLines. Save is expected to rewrite only the value tokens of
 * changed controls. A missing object disables only the groups that depend on it, and its slots
 * hold -1.
 */
#include "sectiontestwindow.h"
#include "shownvalue.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("hangar.xc");

struct Hangar : SectionTestWindow
{
    explicit Hangar(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        // The list is filled before the load because load selects an item equal to the font name,
        // and an empty list would leave nothing to select. These four names are the items that the
        // case-insensitive lookup test indexes as 0 to 3.
        control<QComboBox>("ComboBox1")
            ->addItems({ QStringLiteral("$FieldFont"), QStringLiteral("$TextFont"),
                QStringLiteral("Arial"), QStringLiteral("Verdana") });
        LoadSectionHangar(window.get(), state);
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QString shown(const char *name) const { return shownValue(control<QWidget>(name)); }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    // KeyLines holds one entry per key slot: the file line of that key, or -1 when it was not
    // found. The reference stays valid only while the fixture lives.
    const QVector<int> &keyLines() const { return state.section(SectionId::Hangar).KeyLines; }
};

} // namespace

TEST(SectionHangar, LoadShowsEveryKeyOfTheSample)
{
    Hangar w;
    struct Case
    {
        const char *control;
        const char *value;
    };
    // Each control is paired with the text it should show after loading the unchanged sample, and
    // every one of them must also have its own enabled flag on. Pairs such as SpinEdit5 and
    // TrackBar1 show the same value because they stand for one key.
    const Case cases[] = {
        { "sCheckBox1", "true" },
        { "sCheckBox2", "false" },
        { "sCheckBox3", "true" },
        { "sCheckBox4", "false" },
        { "CheckBox45", "true" },
        { "SpinEdit5", "10000" },
        { "TrackBar1", "10000" },
        { "SpinEdit6", "5" },
        { "SpinEdit7", "52" },
        { "SpinEdit8", "75" },
        { "Edit3", ": " },
        { "SpinEdit9", "2" },
        { "SpinEdit10", "-3" },
        { "TrackBar4", "-3" },
        { "sDecimalSpinEdit1", "0" },
        { "sCheckBox6", "true" },
        { "Edit4", "$TextFont" },
        { "ComboBox1", "$TextFont" },
        { "SpinEdit14", "12" },
        { "CheckBox1", "true" },
        { "CheckBox2", "false" },
        { "Edit5", "#FFCC66" },
        { "Shape1", "66ccff" },
        { "Edit6", "#E5E4E1" },
        { "Edit7", "#96948F" },
        { "SpinEdit11", "35" },
        { "SpinEdit12", "60" },
        { "SpinEdit13", "100" },
        { "CheckBox46", "true" },
        { "Edit9", "#000000" },
        { "SpinEdit15", "0" },
        { "SpinEdit16", "0" },
        { "SpinEdit17", "70" },
        { "SpinEdit18", "4" },
        { "SpinEdit19", "2" },
        { "TrackBar13", "2" },
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE attaches the control name to any failure inside the loop, so a failing case
        // names its control.
        SCOPED_TRACE(c.control);
        EXPECT_EQ(w.shown(c.control), QString::fromUtf8(c.value));
        EXPECT_TRUE(w.enabled(c.control));
    }
    // A reference where a colour stands is kept as written.
    EXPECT_TRUE(w.control<QLineEdit>("Edit8")->text().startsWith(QLatin1String("${")));
    EXPECT_EQ(w.keyLines(),
        (QVector<int> { 8, 11, 14, 16, 18, 24, 25, 27, 29, 29, 31, 33, 35, 37, 38, 40, 41, 42, 43,
            44, 45, 47, 48, 49, 50, 51, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67 }));
    // A control's hint is the file its key comes from, and its tag is the key's line index. Here
    // the tag is 33 for the delimiter edit, matching its entry in KeyLines.
    EXPECT_EQ(ControlProps::hint(w.control<QLineEdit>("Edit3")), kFile);
    EXPECT_EQ(ControlProps::tag(w.control<QLineEdit>("Edit3")), 33);
}

// Typing admits both ends of a range: the column gap's "-10" needs three
// characters; the other ranges fit their lengths as designed.
TEST(SectionHangar, SpinEditsAdmitBothEndsOfTheirRangesTyped)
{
    Hangar w;
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit10")->maxLength(), 3);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit5")->maxLength(), 5);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit19")->maxLength(), 4);
}

TEST(SectionHangar, UntouchedSaveLeavesTheFileAsItWas)
{
    Hangar w;
    const QByteArray before = w.bytes(kFile);
    // With no control touched, the save must produce identical bytes, so load followed by save
    // keeps formatting and line ends.
    ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
}

// One control of every kind, changed on the sample: each writes its own value
// token, also where two keys share a line, and nothing else moves.
TEST(SectionHangar, OneEditPerKindIsWrittenIntoItsOwnLine)
{
    Hangar w;
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox4")->setChecked(true);
    w.control<DecimalSpinEdit>("SpinEdit7")->setValue(60);
    w.control<TrackBar>("TrackBar4")->setValue(12);
    w.type("Edit3", QStringLiteral(" - "));
    w.type("Edit9", QStringLiteral("#102030"));
    ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
    const QByteArray after = w.bytes(kFile);
    // The file's leading bytes and its first comment line stay ahead of the JSON after a save.
    EXPECT_TRUE(after.startsWith("\xEF\xBB\xBF/**\r\n"));
    EXPECT_EQ(changedLines(before, after), (QList<int> { 18, 29, 33, 37, 62 }));
    // Lines are compared with their trailing carriage return, since the file keeps CR LF ends.
    EXPECT_EQ(w.line(18), QByteArray("    \"widgetsEnabled\": true,\r"));
    EXPECT_EQ(w.line(29), QByteArray("      \"x\": 5, \"y\": 60,\r"));
    EXPECT_EQ(w.line(33), QByteArray("      \"delimiter\": \" - \",\r"));
    EXPECT_EQ(w.line(37), QByteArray("      \"columnGap\": 12,\r"));
    EXPECT_EQ(w.line(62), QByteArray("        \"color\": \"0x102030\",\r"));
}

TEST(SectionHangar, FontListSelectsTheEqualFontIgnoringCaseAndNeverChangesTheName)
{
    struct Case
    {
        const char *name;
        int item;
    };
    // Each case rewrites the font name and reloads. The list must select the item equal to the
    // name ignoring case, or -1 when none is equal: a prefix such as Aria and a longer name such
    // as Arial Black do not match. The edit and a following save must keep the name exactly as
    // written.
    const Case cases[] = {
        { "$FieldFont", 0 },
        { "$fieldfont", 0 },
        { "VERDANA", 3 },
        { "Arial Black", -1 },
        { "Aria", -1 },
        { "", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Hangar w;
        ASSERT_TRUE(w.editFile(kFile, "\"name\": \"$TextFont\"",
            QByteArray("\"name\": \"") + c.name + QByteArray("\"")));
        LoadSectionHangar(w.window.get(), w.state);
        EXPECT_EQ(w.control<QComboBox>("ComboBox1")->currentIndex(), c.item);
        EXPECT_EQ(w.shown("Edit4"), QString::fromUtf8(c.name));
        const QByteArray before = w.bytes(kFile);
        ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
        EXPECT_EQ(w.bytes(kFile), before);
    }
}

// A "fontStyle" without "name": the edit is emptied and disabled, and the
// list, which could only choose a font that no save would write, selects
// nothing and is disabled with the edit.
TEST(SectionHangar, WithoutANameTheFontListIsDisabledWithTheEdit)
{
    Hangar w;
    w.type("Edit4", QStringLiteral("arial"));
    // Renaming name to face removes the name key from fontStyle without changing the number of
    // lines.
    ASSERT_TRUE(w.editFile(kFile, "\"name\": \"$TextFont\",", "\"face\": \"$TextFont\","));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("Edit4"));
    // The file holds no name: the edit no longer shows the one typed before.
    EXPECT_EQ(w.shown("Edit4"), QString());
    EXPECT_EQ(w.control<QComboBox>("ComboBox1")->currentIndex(), -1);
    EXPECT_FALSE(w.enabled("ComboBox1"));
}

TEST(SectionHangar, StyleBoxesShowOnlyTheirOwnStyle)
{
    Hangar w;
    auto *bold = w.control<QCheckBox>("CheckBox1");
    auto *italic = w.control<QCheckBox>("CheckBox2");
    EXPECT_TRUE(bold->font().bold());
    EXPECT_FALSE(bold->font().italic());
    EXPECT_FALSE(italic->font().italic());
    EXPECT_FALSE(italic->font().bold());

    ASSERT_TRUE(w.editFile(kFile, "\"bold\": true", "\"bold\": false"));
    ASSERT_TRUE(w.editFile(kFile, "\"italic\": false", "\"italic\": true"));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_FALSE(bold->font().bold());
    EXPECT_TRUE(italic->font().italic());
    EXPECT_FALSE(italic->font().bold());

    // The player's clicks are previewed at once, before any save.
    bold->click();
    italic->click();
    EXPECT_TRUE(bold->font().bold());
    EXPECT_FALSE(bold->font().italic());
    EXPECT_FALSE(italic->font().italic());
}

TEST(SectionHangar, WithoutPingServersOnlyTheGeneralBoxesLoadAndSave)
{
    Hangar w;
    // Renaming pingServers leaves the general keys found and the ping keys unfound: the first five
    // slots keep their lines and the other 33 are -1.
    ASSERT_TRUE(w.editFile(kFile, "\"pingServers\": {", "\"pings\": {"));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_TRUE(w.enabled("GroupBox21"));
    EXPECT_FALSE(w.enabled("GroupBox29"));
    EXPECT_EQ(w.keyLines().mid(0, 5), (QVector<int> { 8, 11, 14, 16, 18 }));
    EXPECT_EQ(w.keyLines().mid(5), QVector<int>(33, -1));

    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox1")->setChecked(false);
    w.control<QCheckBox>("CheckBox46")->setChecked(false);
    w.control<DecimalSpinEdit>("SpinEdit17")->setValue(10);
    ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 11 });
    EXPECT_EQ(w.line(11), QByteArray("    \"masteryMarkInTechTree\": false,\r"));
}

TEST(SectionHangar, WithoutTheSectionKeyNothingIsSearched)
{
    Hangar w;
    // Without the hangar key no slot is searched, so all 38 slots are -1, and the save leaves the
    // file unchanged even though a box was changed.
    ASSERT_TRUE(w.editFile(kFile, "\"hangar\": {", "\"garage\": {"));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox21"));
    EXPECT_EQ(w.keyLines(), QVector<int>(38, -1));
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox1")->setChecked(false);
    ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
}

// The colours are greyed with the font style's group: they keep their own
// state, but show no value, neither the file's earlier one nor one typed.
TEST(SectionHangar, WithoutFontStyleTheColoursShowNoValueAndTheRestLoads)
{
    Hangar w;
    w.type("Edit5", QStringLiteral("#111111"));
    ASSERT_TRUE(w.editFile(kFile, "\"fontStyle\": {", "\"font\": {"));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox35"));
    EXPECT_TRUE(w.enabled("GroupBox36"));
    // isEnabled is asserted here instead of the own flag, because the edit is greyed through its
    // group while keeping its own state.
    EXPECT_FALSE(w.control<QWidget>("Edit5")->isEnabled());
    EXPECT_EQ(w.shown("Edit5"), QString());
    // Slots 16 to 25 are all -1, while the groups loaded from other objects still show their
    // values.
    for (int slot = 16; slot <= 25; ++slot)
        EXPECT_EQ(w.keyLines().value(slot), -1) << slot;
    EXPECT_TRUE(w.enabled("GroupBox34"));
    EXPECT_TRUE(w.enabled("GroupBox37"));
    EXPECT_EQ(w.shown("SpinEdit13"), QStringLiteral("100"));
    EXPECT_EQ(w.shown("SpinEdit19"), QStringLiteral("2"));
}

// Without a colour object of its own, "fontStyle" does not take the
// shadow's "color" after it for one: its colour group is greyed, and the
// shadow's colour is the shadow's alone.
TEST(SectionHangar, FontStyleWithoutColoursDoesNotTakeTheShadowsColour)
{
    Hangar w("sections/hangar_fontstyle_without_color.xc");
    EXPECT_FALSE(w.enabled("GroupBox36"));
    for (int slot = 21; slot <= 25; ++slot)
        EXPECT_EQ(w.keyLines().value(slot), -1) << slot;
    // Slot 32 is the shadow's colour key. Its line holds the shadow's own colour, so the search
    // for fontStyle's colour did not run on into the shadow.
    const int shadowColor = w.keyLines().value(32);
    EXPECT_EQ(w.line(shadowColor), QByteArray("        \"color\": \"0x000000\",\r"));
    EXPECT_FALSE(w.control<QWidget>("Edit5")->isEnabled());
    EXPECT_EQ(w.shown("Edit5"), QString());
    EXPECT_TRUE(w.enabled("Edit9"));
    EXPECT_TRUE(w.enabled("SpinEdit11"));
}

TEST(SectionHangar, ValueOnTheLineAfterItsKeyDisablesOnlyItsControl)
{
    Hangar w;
    // The value of poor is moved onto a following line, which adds one line to the file. Only its
    // spin edit is disabled.
    ASSERT_TRUE(w.editFile(kFile, "\"poor\": 100", "\"poor\":\r\n          100"));
    LoadSectionHangar(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("SpinEdit13"));
    EXPECT_TRUE(w.enabled("SpinEdit12"));
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit12")->setValue(70);
    ASSERT_TRUE(SaveSectionHangar(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 57 });
    EXPECT_EQ(w.line(59), QByteArray("          100\r"));
}
