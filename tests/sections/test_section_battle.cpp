/*
 * Tests loading and saving the battle section against a copy of the sample configuration. The
 * tests check the shown values, the line recorded for each key, and that a save changes only the
 * lines of edited keys. If the section key is renamed, or a value sits on the line after its key,
 * the group or control is disabled and a save leaves the file byte for byte. Saving the three
 * sections that share battle.xc in turn must keep every section's change.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct Loaded : SectionTestWindow
{
    // The window is filled from the sample before any test body runs.
    Loaded()
    {
        useSample();
        LoadSectionBattle(window.get(), state);
    }
};

} // namespace

TEST(SectionBattle, LoadShowsEveryKeyOfTheSample)
{
    Loaded w;
    struct Case
    {
        const char *box;
        bool checked;
    };
    const Case boxes[] = {
        { "CheckBox18", true },
        { "CheckBox19", true },
        { "CheckBox20", true },
        { "CheckBox21", false },
        { "CheckBox22", false },
    };
    for (const Case &c : boxes) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(w.control<QCheckBox>(c.box)->isChecked(), c.checked);
    }
    EXPECT_EQ(w.control<QLineEdit>("Edit1")->text(), QStringLiteral("H:N"));
    EXPECT_EQ(w.control<QLineEdit>("Edit2")->text(), QStringLiteral("clanicons"));
    // Image3 is hidden after loading this sample.
    EXPECT_TRUE(w.control<HelpImage>("Image3")->isHidden());
    EXPECT_EQ(ControlProps::tag(w.control<QLineEdit>("Edit1")), 23);
    // The hint carries the name of the file the control's value comes from.
    EXPECT_EQ(ControlProps::hint(w.control<QLineEdit>("Edit1")), QStringLiteral("battle.xc"));
    // One line index per key of the section, eight in all, in the order the controls are read.
    EXPECT_EQ(w.state.section(SectionId::Battle).KeyLines,
        (QVector<int> { 5, 8, 11, 14, 17, 20, 23, 26 }));
}

TEST(SectionBattle, EditedValuesAreWrittenIntoTheirOwnLines)
{
    Loaded w;
    // The file is kept before the save so changedLines can list exactly which lines differ.
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));
    w.control<QCheckBox>("CheckBox21")->setChecked(true);
    w.type("Edit1", QStringLiteral("H:N:S"));
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state));
    const QList<QByteArray> lines = w.lines(QStringLiteral("battle.xc"));
    // Only the lines of the two edited keys change, and each keeps its "\r", as the file's CRLF
    // line ends are kept.
    EXPECT_EQ(changedLines(before, w.bytes(QStringLiteral("battle.xc"))), (QList<int> { 17, 23 }));
    EXPECT_EQ(lines.value(17), QByteArray("    \"allowHpInPanelsAndMinimap\": true,\r"));
    EXPECT_EQ(lines.value(23), QByteArray("    \"clockFormat\": \"H:N:S\",\r"));
}

// The battle page's save button saves the three sections of one file in turn.
TEST(SectionBattle, ChangesOfAllThreeSectionsInOneFileAreAllKept)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // All three sections load into one window and one state from the same battle.xc.
    LoadSectionBattle(w.window.get(), w.state);
    LoadSectionFragCorrelation(w.window.get(), w.state);
    LoadSectionExpertPanel(w.window.get(), w.state);
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));

    w.control<QCheckBox>("CheckBox18")->setChecked(false);
    w.control<QCheckBox>("CheckBox23")->setChecked(false);
    w.control<DecimalSpinEdit>("SpinEdit2")->setValue(200);
    // Each save must start from the file as the previous save left it, or a later save would undo
    // an earlier section's change.
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state));
    ASSERT_TRUE(SaveSectionFragCorrelation(w.window.get(), w.state));
    ASSERT_TRUE(SaveSectionExpertPanel(w.window.get(), w.state));

    const QList<QByteArray> lines = w.lines(QStringLiteral("battle.xc"));
    EXPECT_EQ(
        changedLines(before, w.bytes(QStringLiteral("battle.xc"))), (QList<int> { 8, 33, 43 }));
    EXPECT_EQ(lines.value(8), QByteArray("    \"mirroredVehicleIcons\": false,\r"));
    EXPECT_EQ(lines.value(33), QByteArray("    \"hideTeamTextFields\": false\r"));
    EXPECT_EQ(lines.value(43), QByteArray("    \"scale\": 200\r"));
}

TEST(SectionBattle, FileWithoutTheSectionKeyDisablesTheGroupAndSavesNoLine)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // Renaming the section key leaves the loader nothing to find.
    ASSERT_TRUE(w.editFile(QStringLiteral("battle.xc"), "\"battle\": {", "\"fight\": {"));
    LoadSectionBattle(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox8")));
    // Every one of the eight keys is recorded as -1, meaning no line.
    EXPECT_EQ(w.state.section(SectionId::Battle).KeyLines, QVector<int>(8, -1));
    w.control<QCheckBox>("CheckBox18")->setChecked(false);
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state));
    // The checkbox change is not saved anywhere: the file stays byte for byte.
    EXPECT_EQ(w.bytes(QStringLiteral("battle.xc")), before);
}

// A value on the line after its key cannot be shown or replaced there: the
// edit is disabled as for an unreadable value, and a save leaves the file.
TEST(SectionBattle, ValueOnTheLineAfterItsKeyDisablesItsControl)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // The value is moved onto the next line after its key, with the file's own CRLF between them.
    ASSERT_TRUE(w.editFile(QStringLiteral("battle.xc"), "\"clanIconsFolder\": \"clanicons\"",
        "\"clanIconsFolder\":\r\n      \"clanicons\""));
    LoadSectionBattle(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QLineEdit>("Edit2")));
    EXPECT_TRUE(ControlProps::ownEnabled(w.control<QLineEdit>("Edit1")));
    // The key's line is still recorded, 26, even though its control is disabled.
    EXPECT_EQ(w.state.section(SectionId::Battle).KeyLines.value(7), 26);
    w.type("Edit2", QStringLiteral("icons"));
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state));
    // Text typed into the disabled edit is not written, and no line changes.
    EXPECT_EQ(changedLines(before, w.bytes(QStringLiteral("battle.xc"))), QList<int>());
}
