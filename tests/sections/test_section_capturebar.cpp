/*
 * Tests the capture bar page on "captureBar.xc", where either colour may be null. A check box
 * beside each colour edit is on for null, and the fixture counts its toggled signals to show how
 * often the handler would run. The CaptureBar fixture loads the sample, and use() swaps in a
 * fixture file and reloads. Its helpers read controls by object name and key lines by slot. Tests
 * compare saved bytes through changedLines or whole-file equality to show that a save touches only
 * edited lines. They also show that missing "enemy" or "shadow" objects disable their group boxes
 * without moving the ally's keys.
 */
#include "sectiontestwindow.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("captureBar.xc");

// The capture bar page on the sample; each change of a "null" switch's state
// is counted (its handler would run).
struct CaptureBar : SectionTestWindow
{
    CaptureBar()
    {
        useSample();
        // The connections are made before the first load, so the load's own toggles are counted:
        // the sample's null ally colour turns CheckBox7 on once.
        for (const char *name : { "CheckBox7", "CheckBox8" }) {
            QCheckBox *box = control<QCheckBox>(name);
            QObject::connect(box, &QCheckBox::toggled, box, [this, box] { ++toggles[box]; });
        }
        load();
    }
    void load() { LoadSectionCaptureBar(window.get(), state); }
    bool save() { return SaveSectionCaptureBar(window.get(), state); }
    void use(const char *fixture)
    {
        // The toggle counts are not reset here, so they still include the constructor's load of
        // the sample.
        replaceFile(kFile, QLatin1String(fixture));
        load();
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    bool checked(const char *name) const { return control<QCheckBox>(name)->isChecked(); }
    QString text(const char *name) const { return control<QLineEdit>(name)->text(); }
    double value(const char *name) const { return control<DecimalSpinEdit>(name)->value(); }
    TColor swatch(const char *name) const { return control<ColorSwatch>(name)->brushColor(); }
    // QHash::value returns 0 for a box that never toggled.
    int switched(const char *name) const { return toggles.value(control<QCheckBox>(name)); }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    // The line recorded for a row of the key line list, or -1 when the load did not find that key;
    // a row past the list's end gives 0.
    int slot(int row) const { return state.section(SectionId::CaptureBar).KeyLines.value(row); }

    QHash<QCheckBox *, int> toggles;
};

} // namespace

TEST(SectionCaptureBar, NullColourShowsNullOnWhiteWithItsSwitchOn)
{
    CaptureBar w;
    EXPECT_EQ(w.text("Edit63"), QStringLiteral("null"));
    // A null colour is shown as the text "null" on a white swatch.
    EXPECT_EQ(w.swatch("Shape10"), TColor(0xFFFFFF));
    EXPECT_TRUE(w.checked("CheckBox7"));
    EXPECT_EQ(w.switched("CheckBox7"), 1);
    EXPECT_EQ(w.text("Edit64"), QStringLiteral("#F50800"));
    // The swatch holds the colour with its bytes reversed: "#F50800" is F5 08 00, stored as
    // 0x0008F5.
    EXPECT_EQ(w.swatch("Shape11"), TColor(0x0008F5));
    EXPECT_FALSE(w.checked("CheckBox8"));
    EXPECT_EQ(w.switched("CheckBox8"), 0);
    EXPECT_EQ(w.value("SpinEdit69"), 7.0);
    EXPECT_EQ(w.text("LabeledEdit8"), QStringLiteral("{{time}}"));
    EXPECT_EQ(w.text("Edit66"), QStringLiteral("#000000"));
    EXPECT_EQ(w.value("SpinEdit75"), 3.0);
    EXPECT_EQ(w.control<QCheckBox>("CheckBox7")->parentWidget()->objectName(),
        QStringLiteral("GroupBox107"));
}

TEST(SectionCaptureBar, SwitchedOnColourIsSavedAsBareNull)
{
    CaptureBar w;
    const QByteArray before = w.bytes(kFile);
    // An untouched save writes nothing, even where a colour is null.
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
    // What the switch's handler puts into the edit when the player turns it on.
    w.control<QLineEdit>("Edit64")->setText(QStringLiteral("null"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 11 });
    EXPECT_EQ(w.line(11), QByteArray("    \"enemyColor\": null,\r"));
    w.load();
    EXPECT_TRUE(w.checked("CheckBox8"));
}

TEST(SectionCaptureBar, ColourLoadedAfterNullTurnsTheSwitchOff)
{
    CaptureBar w;
    // "0x00ff00" in the file is shown as "#00ff00".
    ASSERT_TRUE(w.editFile(kFile, "\"allyColor\": null", "\"allyColor\": \"0x00ff00\""));
    w.load();
    EXPECT_EQ(w.text("Edit63"), QStringLiteral("#00ff00"));
    EXPECT_EQ(w.swatch("Shape10"), TColor(0x00FF00));
    EXPECT_FALSE(w.checked("CheckBox7"));
    // Two toggles: on during the constructor's load of null, then off during this load of a real
    // colour.
    EXPECT_EQ(w.switched("CheckBox7"), 2);
}

TEST(SectionCaptureBar, ColourThatIsNoColourLeavesItsSwitchOffAndItsValueAlone)
{
    CaptureBar w;
    w.use("sections/capturebar_reference.xc");
    // A reference string and the five-digit "#12345" are not colours. They are shown as written,
    // their switches stay off, and two save and reload rounds keep the file byte for byte.
    EXPECT_EQ(w.text("Edit63"), QStringLiteral("${\"colors.xc\":\"def.allyBar\"}"));
    EXPECT_FALSE(w.checked("CheckBox7"));
    EXPECT_EQ(w.switched("CheckBox7"), 1); // on for the sample's null; off without its handler
    EXPECT_EQ(w.text("Edit64"), QStringLiteral("#12345"));
    EXPECT_FALSE(w.checked("CheckBox8"));
    EXPECT_EQ(w.switched("CheckBox8"), 0);
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    w.load();
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
}

TEST(SectionCaptureBar, NegativeTitleOffsetIsShownAndWrittenBack)
{
    CaptureBar w;
    w.use("sections/capturebar_reference.xc");
    // The track bar follows the spin edit's value, -5, including its sign.
    EXPECT_EQ(w.value("SpinEdit69"), -5.0);
    EXPECT_EQ(w.control<TrackBar>("TrackBar63")->position(), -5);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit69")->maxLength(), 3); // "-20" can be typed
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit69")->setValue(-20);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 5 });
    EXPECT_EQ(w.line(5), QByteArray("    \"primaryTitleOffset\": -20,\r"));
}

TEST(SectionCaptureBar, WithoutEnemyTheAllyAndItsShadowLoad)
{
    CaptureBar w;
    w.use("sections/capturebar_no_enemy.xc");
    // Without "enemy", rows 6 to 15 stay -1 and the enemy's group box is disabled. The ally's box
    // still loads from its own lines.
    EXPECT_FALSE(w.enabled("GroupBox108"));
    for (int row = 6; row <= 15; ++row)
        EXPECT_EQ(w.slot(row), -1) << row;
    EXPECT_TRUE(w.enabled("GroupBox110"));
    EXPECT_EQ(w.text("LabeledEdit5"), QStringLiteral("A1"));
    EXPECT_EQ(w.text("Edit66"), QStringLiteral("#111111"));
    EXPECT_EQ(w.value("SpinEdit73"), 60.0);
    EXPECT_EQ(w.value("SpinEdit75"), 4.0);
}

TEST(SectionCaptureBar, EnemyWithoutShadowLeavesItsShadowDisabledAndTheAllysAlone)
{
    // The search from "enemy" finds the ally's "shadow": that is the ally's
    // object, not the enemy's, which the file lacks.
    CaptureBar w;
    w.use("sections/capturebar_enemy_no_shadow.xc");
    EXPECT_EQ(w.slot(11), -1);
    EXPECT_EQ(w.slot(21), 18);
    EXPECT_FALSE(w.enabled("GroupBox109"));
    for (const char *name : { "Edit65", "SpinEdit70", "SpinEdit71" })
        EXPECT_FALSE(w.control<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(w.value("SpinEdit73"), 60.0);
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
    // The ally's shadow takes its own edits alone.
    w.control<DecimalSpinEdit>("SpinEdit74")->setValue(9);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 18 });
    EXPECT_EQ(w.line(18),
        QByteArray("      \"shadow\": { \"color\": \"0x111111\", \"alpha\": 60, \"blur\": 9, "
                   "\"strength\": 4 }\r"));
}
