/*
 * Checks the minimap, circles and alternative minimap sections, each with its own file, loaded one
 * after another into a single window. The tests cover what a load shows, that untouched saves
 * leave all three files byte for byte, and that one edit changes only its own token. A missing
 * object greys its group while the rest still loads. The alternative minimap's tests also cover
 * its values being read under "minimap" and a state with no reference to its file.
 */
#include "sectiontestwindow.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

struct Minimap : SectionTestWindow
{
    // All three loads run so that each test starts with every group filled; a test that edits a
    // file loads that section again.
    Minimap()
    {
        useSample();
        LoadSectionMinimap(window.get(), state);
        LoadSectionCircles(window.get(), state);
        LoadSectionMinimapAlt(window.get(), state);
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    // The value is compared as a double with EXPECT_EQ, so the spin edit must hold exactly the
    // literal a test gives, such as 1.2.
    double value(const char *name) const { return control<DecimalSpinEdit>(name)->value(); }
};

} // namespace

TEST(MinimapSections, LoadShowsTheSampleValues)
{
    Minimap w;
    EXPECT_TRUE(w.control<QCheckBox>("CheckBox60")->isChecked());
    EXPECT_EQ(w.value("SpinEdit51"), 1.2);
    EXPECT_EQ(w.control<TrackBar>("TrackBar45")->position(), 12);
    EXPECT_EQ(w.value("SpinEdit52"), 160);
    EXPECT_EQ(w.value("SpinEdit53"), 0.7);
    // A value on the line after its key cannot be edited; a reference shows as written.
    EXPECT_FALSE(w.enabled("SpinEdit48"));
    EXPECT_EQ(w.control<QLineEdit>("Edit52")->text(),
        QStringLiteral("${\"colors.xc\":\"def.squareColor\"}"));

    EXPECT_EQ(w.value("SpinEdit55"), 0.5);
    EXPECT_EQ(w.control<TrackBar>("TrackBar49")->position(), 50);
    EXPECT_EQ(w.control<QLineEdit>("Edit54")->text(), QStringLiteral("#FF0000"));

    EXPECT_TRUE(w.control<QCheckBox>("sCheckBox22")->isChecked());
    EXPECT_EQ(w.value("SpinEdit79"), 0.9);
    EXPECT_EQ(w.value("SpinEdit81"), 1.2);
}

TEST(MinimapSections, UnchangedSavesLeaveTheFilesByteIdentical)
{
    Minimap w;
    const QStringList files { "minimap.xc", "circles.xc", "minimapAlt.xc" };
    QList<QByteArray> before;
    for (const QString &file : files)
        before << w.bytes(file);
    EXPECT_TRUE(SaveSectionMinimap(w.window.get(), w.state));
    EXPECT_TRUE(SaveSectionCircles(w.window.get(), w.state));
    EXPECT_TRUE(SaveSectionMinimapAlt(w.window.get(), w.state));
    for (int i = 0; i < files.size(); ++i)
        EXPECT_EQ(w.bytes(files.at(i)), before.at(i)) << qPrintable(files.at(i));
}

TEST(MinimapSections, OneEditChangesExactlyItsOwnToken)
{
    Minimap w;
    const QByteArray minimap = w.bytes("minimap.xc");
    const QByteArray circles = w.bytes("circles.xc");
    w.control<DecimalSpinEdit>("SpinEdit51")->setValue(2.5);
    w.control<DecimalSpinEdit>("SpinEdit57")->setValue(0.05);
    EXPECT_TRUE(SaveSectionMinimap(w.window.get(), w.state));
    EXPECT_TRUE(SaveSectionCircles(w.window.get(), w.state));
    // The expected minimap file is the original passed through withCrLf with only the iconScale
    // token replaced.
    EXPECT_EQ(w.bytes("minimap.xc"),
        withCrLf(minimap).replace("\"iconScale\": 1.2,", "\"iconScale\": 2.5,"));
    QByteArray expected = circles;
    // The colour line in front ties the replacement to the one thickness this edit must change.
    const QByteArray shell = "\"color\": \"0xFF0000\",\n      \"thickness\": 0.5";
    expected.replace(shell, "\"color\": \"0xFF0000\",\n      \"thickness\": 0.05");
    // The circles file keeps its LF line ends and its missing last line end.
    EXPECT_EQ(w.bytes("circles.xc"), expected);
}

TEST(MinimapSections, MissingObjectsDisableTheirGroups)
{
    Minimap w;
    // Renaming zoom's key leaves slot 8 at -1 and greys its group, while the next group still
    // shows 0.7.
    ASSERT_TRUE(w.editFile("minimap.xc", "\"zoom\": {", "\"magnifier\": {"));
    LoadSectionMinimap(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox91"));
    EXPECT_EQ(w.state.section(SectionId::Minimap).KeyLines.value(8), -1);
    EXPECT_TRUE(w.enabled("GroupBox92"));
    EXPECT_EQ(w.value("SpinEdit53"), 0.7);

    ASSERT_TRUE(w.editFile("circles.xc", "\"artillery\": {", "\"arty\": {"));
    LoadSectionCircles(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox96"));
    EXPECT_TRUE(w.enabled("GroupBox97"));
}

TEST(MinimapSections, TheAlternativeMinimapKeepsItsValuesUnderMinimap)
{
    Minimap w;
    // Every "minimap", the ones the comment at its top mentions included.
    ASSERT_TRUE(w.editFile("minimapAlt.xc", "\"minimap\"", "\"minimapAlt\""));
    LoadSectionMinimapAlt(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox113"));

    // Without a reference in the main file its routines touch nothing.
    w.state.section(SectionId::MinimapAlt).FileName = QStringLiteral("-1");
    w.control<QCheckBox>("sCheckBox22")->setChecked(false);
    LoadSectionMinimapAlt(w.window.get(), w.state);
    EXPECT_FALSE(w.control<QCheckBox>("sCheckBox22")->isChecked());
    EXPECT_TRUE(SaveSectionMinimapAlt(w.window.get(), w.state));
}
