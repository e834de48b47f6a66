#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("playersPanel.xc");

// Sample lines (0-based) of the keys the tests look at.
enum SampleLine {
    StartModeLine = 22,
    AltModeLine = 25,
    MediumLine = 73,
    Medium2Line = 83,
    LargeLine = 91,
};

// Replacements made in the sample before the load: text before, text after.
using Changes = QList<std::pair<QByteArray, QByteArray>>;

struct Panel : SectionTestWindow
{
    explicit Panel(const Changes &changes = {})
    {
        useSample();
        for (const auto &[before, after] : changes)
            editFile(kFile, before, after);
        LoadSectionPlayersPanel(window.get(), state);
    }
    int slot(int index) const
    {
        return state.section(SectionId::PlayersPanel).KeyLines.value(index);
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    QByteArray save()
    {
        EXPECT_TRUE(SavePlayersPanel());
        return bytes(kFile);
    }
    bool SavePlayersPanel() { return SaveSectionPlayersPanel(window.get(), state); }
};

} // namespace

// The start mode names "medium" and stands before the "medium" object: the
// mode search passes over its line and binds the object's own keys.
TEST(SectionPlayersPanel, ModeNamedBeforeItsObjectBindsTheObject)
{
    Panel w;
    EXPECT_EQ(w.slot(5), int(StartModeLine));
    EXPECT_EQ(w.combo("ComboBox7")->currentText(), QStringLiteral("medium"));
    EXPECT_EQ(w.slot(30), int(MediumLine));
    EXPECT_EQ(w.slot(31), MediumLine + 1);
    EXPECT_EQ(w.slot(35), int(Medium2Line));
    EXPECT_EQ(w.slot(40), int(LargeLine));
    EXPECT_TRUE(w.control<QCheckBox>("mediumSwitch")->isChecked());
    EXPECT_FALSE(w.control<QCheckBox>("medium2Switch")->isChecked());
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit31")->value(), 46.0);
    for (const char *group : { "GroupBox69", "GroupBox70", "GroupBox71" })
        EXPECT_TRUE(w.enabled(group)) << group;
}

TEST(SectionPlayersPanel, AltModeNamingALaterModeIsPassedOverToo)
{
    struct Case
    {
        const char *name;
        const char *altMode;
        int item;
    };
    const Case cases[] = {
        { "Medium2", "\"medium2\"", 4 },
        { "Large", "\"large\"", 5 },
        { "Medium", "\"medium\"", 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Panel w(Changes { { "\"altMode\": null", QByteArray("\"altMode\": ") + c.altMode } });
        EXPECT_EQ(w.combo("AltModeComboBox")->currentIndex(), c.item);
        EXPECT_EQ(w.slot(30), int(MediumLine));
        EXPECT_EQ(w.slot(35), int(Medium2Line));
        EXPECT_EQ(w.slot(40), int(LargeLine));
    }
}

TEST(SectionPlayersPanel, NoAltModeAndNoLargeObjectDisablesTheLargeGroupAndEnds)
{
    Panel w(Changes {
        { "\"altMode\": null,", "// no alternative mode" }, { "\"large\": {", "\"huge\": {" } });
    EXPECT_EQ(w.slot(6), -1);
    EXPECT_FALSE(w.enabled("AltModeComboBox"));
    EXPECT_EQ(w.slot(40), -1);
    EXPECT_FALSE(w.enabled("GroupBox71"));
    for (int slot = 41; slot <= 46; ++slot)
        EXPECT_EQ(w.slot(slot), -1) << slot;
    EXPECT_TRUE(w.enabled("GroupBox69"));
    EXPECT_TRUE(w.enabled("GroupBox70"));
}

// A bare null selects "null" and is written back bare; the other items are
// written in quotes.
TEST(SectionPlayersPanel, ModeCombosWriteNullBareAndModesQuoted)
{
    {
        Panel w;
        EXPECT_EQ(w.combo("AltModeComboBox")->currentText(), QStringLiteral("null"));
        const QByteArray before = w.bytes(kFile);
        w.combo("AltModeComboBox")->setCurrentIndex(5);
        w.combo("ComboBox7")->setCurrentIndex(4);
        const QByteArray after = w.save();
        EXPECT_EQ(changedLines(before, after), (QList<int> { StartModeLine, AltModeLine }));
        EXPECT_EQ(
            w.lines(kFile).value(StartModeLine), QByteArray("    \"startMode\": \"large\",\r"));
        EXPECT_EQ(w.lines(kFile).value(AltModeLine), QByteArray("    \"altMode\": \"large\",\r"));
    }
    {
        Panel w(Changes { { "\"altMode\": null", "\"altMode\": \"short\"" } });
        const QByteArray before = w.bytes(kFile);
        w.combo("AltModeComboBox")->setCurrentIndex(0);
        EXPECT_EQ(changedLines(before, w.save()), QList<int> { AltModeLine });
        EXPECT_EQ(w.lines(kFile).value(AltModeLine), QByteArray("    \"altMode\": null,\r"));
    }
}

// "med" is no mode: nothing is selected, and an untouched save keeps it.
TEST(SectionPlayersPanel, ModeEqualToNoItemShowsNoSelectionAndStays)
{
    Panel w(Changes { { "\"startMode\": \"medium\"", "\"startMode\": \"med\"" } });
    EXPECT_EQ(w.combo("ComboBox7")->currentIndex(), -1);
    EXPECT_TRUE(w.enabled("ComboBox7"));
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("CheckBox47")->setChecked(true);
    const QByteArray after = w.save();
    EXPECT_EQ(changedLines(before, after), QList<int> { 16 });
    EXPECT_EQ(w.lines(kFile).value(StartModeLine), QByteArray("    \"startMode\": \"med\",\r"));
}

TEST(SectionPlayersPanel, ArtilleryIsFoundInsideOrAfterTheFormatObject)
{
    // Close "format" before "artillery", so that it follows as the marker's own key.
    Panel w(Changes { { "        \"dead\": \"\",\r\n", "        \"dead\": \"\"\r\n      },\r\n" },
        { "          \"dead\": \"\"\r\n        }\r\n      }\r\n",
            "          \"dead\": \"\"\r\n        }\r\n" } });
    EXPECT_TRUE(w.enabled("GroupBox67"));
    EXPECT_TRUE(w.enabled("GroupBox68"));
    EXPECT_GT(w.slot(25), w.slot(24));
    EXPECT_EQ(w.control<QLineEdit>("Edit32")->text(),
        QStringLiteral("<font face='xvm' size='24' color='#DDDDDD'>&#x71;</font>"));
    EXPECT_EQ(w.slot(30), int(MediumLine));
}

// A key the clan icon's object lacks, or all of them when its value is a
// reference, is not taken from an object after it (the none mode's panels,
// an object of the large mode's list): the control is greyed, shows no
// value, and a save of another change writes that change alone.
TEST(SectionPlayersPanel, AKeyItsObjectLacksIsNotTakenFromAnObjectAfterIt)
{
    struct Case
    {
        const char *name;
        Changes changes;
        std::vector<const char *> greyed;
        std::vector<const char *> shown;
    };
    const Case cases[] = {
        { "XMissing", { { "      \"x\": 0,\r\n", "" } }, { "SpinEdit22" },
            { "SpinEdit23", "SpinEdit24" } },
        { "ObjectIsAReference",
            { { "\"clanIcon\": {", "\"clanIcon\": ${\"def.clanIcon\"}, \"clanIconOld\": {" } },
            { "CheckBox49", "SpinEdit22", "SpinEdit23", "SpinEdit28" }, { "SpinEdit29" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Panel w(c.changes);
        for (const char *name : c.greyed) {
            EXPECT_FALSE(w.control<QWidget>(name)->isEnabled()) << name;
            if (auto *spin = qobject_cast<DecimalSpinEdit *>(w.control<QWidget>(name)))
                EXPECT_EQ(spin->text(), QString()) << name;
            else
                EXPECT_FALSE(w.control<QCheckBox>(name)->isChecked()) << name;
        }
        for (const char *name : c.shown)
            EXPECT_TRUE(w.control<QWidget>(name)->isEnabled()) << name;
        const QByteArray before = w.bytes(kFile);
        w.control<DecimalSpinEdit>("SpinEdit20")->setValue(75);
        EXPECT_EQ(w.save(), QByteArray(before).replace("\"alpha\": 80,", "\"alpha\": 75,"));
    }
}

TEST(SectionPlayersPanel, MissingMarkerOrFormatSkipsWhatLiesInside)
{
    {
        Panel w(Changes { { "\"enemySpottedMarker\"", "\"spottedMarker\"" } });
        EXPECT_FALSE(w.enabled("GroupBox66"));
        for (int slot = 17; slot <= 29; ++slot)
            EXPECT_EQ(w.slot(slot), -1) << slot;
        EXPECT_EQ(w.slot(30), int(MediumLine));
    }
    {
        Panel w(Changes { { "\"format\": {", "\"formats\": {" } });
        EXPECT_TRUE(w.enabled("GroupBox66"));
        EXPECT_FALSE(w.enabled("GroupBox67"));
        EXPECT_EQ(w.slot(25), -1);
        EXPECT_EQ(w.slot(26), -1);
        EXPECT_EQ(w.slot(30), int(MediumLine));
    }
}

// Without "enabled" of its own, the medium switch does not take the next
// one below, that of "medium2": it is disabled and a save writes nothing.
TEST(SectionPlayersPanel, KeyMissingFromAModeIsNotTakenFromTheNextMode)
{
    Panel w(Changes { { "    \"medium\": {\r\n      \"enabled\": true,",
        "    \"medium\": {\r\n      \"shown\": true," } });
    EXPECT_EQ(w.slot(31), -1);
    EXPECT_FALSE(w.enabled("mediumSwitch"));
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("mediumSwitch")->setChecked(true);
    EXPECT_EQ(changedLines(before, w.save()), QList<int>());
}

// Players' files: a reference where a number belongs, a value on the line
// after its key, a value outside its range. The controls that cannot show
// their value are disabled; an untouched save leaves every byte, and an edit
// elsewhere changes only its own token.
TEST(SectionPlayersPanel, MessyValuesStayAsWrittenAroundAnEdit)
{
    Panel w(Changes { { "\"iconAlpha\": 100,", "\"iconAlpha\": ${\"alpha.xc\":\"def.icon\"}," },
        { "\"formatLeft\": \"<font color='{{c:xr}}' alpha='{{alive?#FF|#80}}'>{{vehicle}}",
            "\"formatLeft\":\r\n        \"<font color='{{c:xr}}' "
            "alpha='{{alive?#FF|#80}}'>{{vehicle}}" },
        { "\"Yoffset\": 0,", "\"Yoffset\": 75," } });
    EXPECT_FALSE(w.enabled("SpinEdit21"));
    EXPECT_FALSE(w.enabled("Edit37"));
    EXPECT_FALSE(w.enabled("SpinEdit30"));
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit30")->text(), QString());
    const QByteArray before = w.bytes(kFile);
    ASSERT_EQ(w.save(), before);
    w.control<DecimalSpinEdit>("SpinEdit20")->setValue(60);
    const QByteArray after = w.save();
    EXPECT_EQ(changedLines(before, after), QList<int> { 10 });
    EXPECT_EQ(w.lines(kFile).value(10), QByteArray("    \"alpha\": 60,\r"));
}

namespace {

// The clan icon and the spotted marker of players' newer files: both stand
// only under "def" above the panel, which the modes take by reference, as
// `${"def.clanIcon"}`, as `${"clanIcon"}` before an object of a mode's list,
// or in a list of references of the panel's own.
const char *const kNoClanIcon[] = {
    "sections/playerspanel_no_clanicon.xc",
    "sections/playerspanel_clanicon_reference.xc",
    "sections/playerspanel_def_list.xc",
};

// The spin edits and bars of the clan icon and spotted-marker groups.
const std::pair<const char *, const char *> kGreyedPairs[] = {
    { "SpinEdit22", "TrackBar16" },
    { "SpinEdit23", "TrackBar17" },
    { "SpinEdit24", "TrackBar18" },
    { "SpinEdit25", "TrackBar19" },
    { "SpinEdit26", "TrackBar20" },
    { "SpinEdit27", "TrackBar21" },
    { "SpinEdit28", "TrackBar22" },
    { "SpinEdit29", "TrackBar23" },
    { "SpinEdit30", "TrackBar24" },
};
const char *const kGreyedBoxes[] = { "CheckBox49", "CheckBox50" };
const char *const kGreyedEdits[]
    = { "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34" };

// What the greyed groups show: nothing the file holds anywhere in them.
void expectGreyedGroupsShowNothing(const SectionTestWindow &w)
{
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox65")));
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox66")));
    for (const auto &[spinName, barName] : kGreyedPairs) {
        auto *spin = w.control<DecimalSpinEdit>(spinName);
        auto *bar = w.control<TrackBar>(barName);
        EXPECT_FALSE(spin->isEnabled()) << spinName;
        EXPECT_FALSE(bar->isEnabled()) << barName;
        EXPECT_EQ(spin->text(), QString()) << spinName;
        EXPECT_EQ(bar->position(), bar->minimum()) << barName;
        EXPECT_EQ(bar->selEnd(), bar->minimum()) << barName;
    }
    for (const char *name : kGreyedBoxes) {
        EXPECT_FALSE(w.control<QCheckBox>(name)->isEnabled()) << name;
        EXPECT_FALSE(w.control<QCheckBox>(name)->isChecked()) << name;
    }
    for (const char *name : kGreyedEdits) {
        EXPECT_FALSE(w.control<QLineEdit>(name)->isEnabled()) << name;
        EXPECT_EQ(w.control<QLineEdit>(name)->text(), QString()) << name;
    }
}

} // namespace

// A panel whose clan icon and spotted marker stand only under "def": their
// groups are greyed and show no value (no 0,00, no bar standing at a place
// the file does not give), on the first load and on a Refresh after the
// panel had them; a Save of another change writes that change alone.
TEST(SectionPlayersPanel, GroupsOfObjectsTheFileLacksShowNoValue)
{
    for (const char *fixture : kNoClanIcon) {
        for (const bool firstLoad : { true, false }) {
            SCOPED_TRACE(std::string(fixture) + (firstLoad ? " FirstLoad" : " Refresh"));
            SectionTestWindow w;
            ASSERT_TRUE(w.useSample());
            if (!firstLoad) {
                LoadSectionPlayersPanel(w.window.get(), w.state);
                ASSERT_EQ(w.control<DecimalSpinEdit>("SpinEdit23")->text(), QStringLiteral("6"));
            }
            ASSERT_TRUE(w.replaceFile(kFile, QLatin1String(fixture)));
            LoadSectionPlayersPanel(w.window.get(), w.state);
            expectGreyedGroupsShowNothing(w);

            const QByteArray before = w.bytes(kFile);
            w.control<DecimalSpinEdit>("SpinEdit20")->setValue(75);
            ASSERT_TRUE(SaveSectionPlayersPanel(w.window.get(), w.state));
            ASSERT_TRUE(before.contains("\"alpha\":80,"));
            EXPECT_EQ(w.bytes(kFile), QByteArray(before).replace("\"alpha\":80,", "\"alpha\":75,"));
            LoadSectionPlayersPanel(w.window.get(), w.state);
            expectGreyedGroupsShowNothing(w);
        }
    }
}
