// The minimap lines page in the main window, on the sample configuration: the
// start-up load fills every style and row, the minimap buttons act on it when
// it is the inner page showing, a save writes the changed value into its own
// line, and a refresh shows what the file holds without building anew.

#include "samplewindow.h"

#include "config/inifile.h"
#include "sections/decimalspinedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LinesWindow final : public SampleWindow
{
public:
    // Control `role` of group MapLine<n> on a scroll box.
    template <typename W> W *inGroup(const char *box, int n, const char *role) const
    {
        auto *group
            = control<QWidget>(box)->findChild<QGroupBox *>(QStringLiteral("MapLine%1").arg(n));
        return group ? group->findChild<W *>(QLatin1String(role) + group->objectName()) : nullptr;
    }
    void showLinesPage() const
    {
        control<QTabWidget>("PageControl9")->setCurrentWidget(control<QWidget>("TabSheet9_3"));
    }
    // The file's lines, whatever their line ends.
    QList<QByteArray> lines() const
    {
        QList<QByteArray> result
            = TestSupport::readBytes(configDir() + QStringLiteral("lines.xc")).split('\n');
        for (QByteArray &line : result) {
            if (line.endsWith('\r'))
                line.chop(1);
        }
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }
    void replaceInFile(const QByteArray &from, const QByteArray &to) const
    {
        const QString path = configDir() + QStringLiteral("lines.xc");
        TestSupport::writeBytes(path, TestSupport::readBytes(path).replace(from, to));
    }
};

} // namespace

TEST(LinesPage, TheStartUpLoadFillsEveryStyleAndRow)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    EXPECT_TRUE(w.control<QCheckBox>("En_MapEnLine")->isChecked());
    // The styles in the fixed order, whatever the sample's order.
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 0, "Subst_Edt")->text(),
        QStringLiteral("def.vehicle"));
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 3, "Subst_Edt")->text(),
        QStringLiteral("def.traverseAngle"));
    EXPECT_EQ(w.inGroup<QLineEdit>("sScrollBox10", 3, "Clr_Edt")->text(),
        QStringLiteral("${\"colors.xc\":\"def.traverse\"}"));
    EXPECT_NE(w.inGroup<QWidget>("sScrollBox11", 2, "Pth_Edt"), nullptr);
    EXPECT_EQ(w.inGroup<QWidget>("sScrollBox11", 3, "Pth_Edt"), nullptr);
    // The commented-out camera row is no row.
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox12", 1, "From_SpnEdt")->value(), 271);
    EXPECT_NE(w.inGroup<QWidget>("sScrollBox13", 0, "Pth_Edt"), nullptr);
}

TEST(LinesPage, SaveWritesTheChangedValueIntoItsOwnLineAndRefreshShowsTheFile)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    const QList<QByteArray> before = w.lines();
    w.showLinesPage();
    DecimalSpinEdit *thickness = w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Thck_SpnEdt");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->formattedValue(), QStringLiteral("0,50"));
    thickness->setValue(0.8);
    w.press("BtSave15");

    QList<QByteArray> expected = before;
    const int line = int(before.indexOf(R"(        "to": 2000, "thickness": 0.50, "alpha": 45 })"));
    ASSERT_GE(line, 0);
    expected[line] = R"(        "to": 2000, "thickness": 0.8, "alpha": 45 })";
    EXPECT_EQ(w.lines(), expected);

    // Another program changes the file; the refresh shows it in the same groups.
    w.replaceInFile(R"("thickness": 0.8, "alpha": 45)", R"("thickness": 0.8, "alpha": 50)");
    w.press("BtRefresh15");
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Thck_SpnEdt"), thickness);
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox11", 2, "Alp_SpnEdt")->value(), 50);
}

TEST(LinesPage, TheMinimapButtonsLeaveTheLinesAloneOnAnotherInnerPage)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    const QList<QByteArray> before = w.lines();
    w.control<QTabWidget>("PageControl9")->setCurrentWidget(w.control<QWidget>("TabSheet9_1"));
    w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt")->setValue(1);
    w.press("BtSave15");
    EXPECT_EQ(w.lines(), before);
    w.showLinesPage();
    w.press("BtRefresh15");
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt")->value(), 65);
}

namespace {

const QByteArray kDotStyle
    = R"(    "dot":           { "enabled": false, "inmeters": true,  "color": "0xFF0000" },)"
      "\n";
const QByteArray kFirstVehicleRow = R"({ "$ref": { "path": "def.vehicle" }, "from": 50,)";
const QByteArray kFirstCameraRow
    = R"("path": "def.camera" }, "from": 50, "to": 269, "thickness": 0.75, "alpha": 65 })";

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 1; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

void pickStyle(QComboBox *combo, const char *style)
{
    const int item = combo->findText(QLatin1String(style));
    ASSERT_GT(item, 0) << style;
    combo->setCurrentIndex(item);
    emit combo->activated(item);
}

} // namespace

// The path combos offer the styles the file defines at this load, not those
// of an earlier load: a file without "dot" offers no "def.dot", and a picked
// style is written and shown after Save and Refresh.
TEST(LinesPage, ThePathCombosOfferTheStylesOfTheFileAsLoaded)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    w.showLinesPage();
    QByteArray file = w.bytes("lines.xc");
    ASSERT_TRUE(file.contains(kDotStyle));
    file.replace(kDotStyle, "");
    w.write("lines.xc", file);
    w.press("BtRefresh15");

    auto *combo = w.inGroup<QComboBox>("sScrollBox11", 0, "Pth_CB");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(itemsOf(combo), QStringList({ "def.camera", "def.traverseAngle", "def.vehicle" }));
    pickStyle(combo, "def.camera");
    w.press("BtSave15");

    EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
    EXPECT_EQ(w.bytes("lines.xc"),
        replaced(file, kFirstVehicleRow, R"({ "$ref": { "path": "def.camera" }, "from": 50,)"));
    w.press("BtRefresh15");
    EXPECT_EQ(
        w.inGroup<QLineEdit>("sScrollBox11", 0, "Pth_Edt")->text(), QStringLiteral("def.camera"));
}

// Another program removes the picked style before the save: XVM would find
// nothing under that path, so the row is named and its path left as the
// file holds it; the other changes are saved and the page shows the file.
TEST(LinesPage, APathToAStyleGoneFromTheFileIsNamedAndNotWritten)
{
    LinesWindow w;
    ASSERT_TRUE(w.copied);
    w.showLinesPage();
    pickStyle(w.inGroup<QComboBox>("sScrollBox11", 0, "Pth_CB"), "def.dot");
    TestSupport::retypeText(w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt"), "70");
    QByteArray file = w.bytes("lines.xc");
    ASSERT_TRUE(file.contains(kDotStyle));
    file.replace(kDotStyle, "");
    w.write("lines.xc", file);
    w.press("BtSave15");

    EXPECT_EQ(w.bytes("lines.xc"),
        replaced(file, kFirstCameraRow,
            R"("path": "def.camera" }, "from": 50, "to": 269, "thickness": 0.75, "alpha": 70 })"));
    ASSERT_EQ(w.prompts->messages.size(), 1);
    EXPECT_TRUE(w.prompts->messages.first().contains(QLatin1String("lines.xc: vehicle 1")))
        << qPrintable(w.prompts->messages.first());
    EXPECT_EQ(
        w.inGroup<QLineEdit>("sScrollBox11", 0, "Pth_Edt")->text(), QStringLiteral("def.vehicle"));
    EXPECT_EQ(w.inGroup<DecimalSpinEdit>("sScrollBox12", 0, "Alp_SpnEdt")->value(), 70);
}

namespace {

struct ReplacedStyle
{
    const char *name;
    const char *from; // in the sample's lines file
    const char *to;
    int offGroup; // the definition group XVM does not read
    int laterLine; // the line (from 1) of the key XVM reads in its place
    int editedGroup; // a group whose check box the player clicks; -1: none
    const char *edited; // the file's text after the save
    const char *saved;
};

// clang-format off
const ReplacedStyle kReplacedStyles[] = {
    {"StyleGivenTwice",
     R"(    "dot":           { "enabled": false, "inmeters": true,  "color": "0xFF0000" },)",
     "    \"dot\":           { \"enabled\": false, \"inmeters\": true,  \"color\": \"0xFF0000\" },\n"
     "    \"dot\": { \"enabled\": true, \"inmeters\": false, \"color\": \"0x00FF00\" },",
     2, 11, 3,
     R"(    "dot": { "enabled": true, "inmeters": false, "color": "0x00FF00" },)",
     R"(    "dot": { "enabled": false, "inmeters": false, "color": "0x00FF00" },)"},
    {"StylesReplacedByAReference",
     "  \"lines\": {",
     "  \"def\": ${\"colors.xc\":\"lineStyles\"},\n  \"lines\": {",
     0, 15, -1, nullptr, nullptr},
};
// clang-format on

} // namespace

// A style whose key "def" gives again further on, or whose "def" is given
// again, is not the one XVM reads: its group is greyed out from the load on,
// says which line counts, and is never written; the later one is edited.
TEST(LinesPage, AStyleGivenAgainFurtherOnIsGreyedOutAndNeverWritten)
{
    for (const ReplacedStyle &c : kReplacedStyles) {
        SCOPED_TRACE(c.name);
        LinesWindow w;
        ASSERT_TRUE(w.copied);
        w.showLinesPage();
        w.replaceInFile(c.from, c.to);
        w.press("BtRefresh15");
        const QByteArray file = w.bytes("lines.xc");
        auto expectOff = [&] {
            auto *group = w.control<QWidget>("sScrollBox10")
                              ->findChild<QGroupBox *>(QStringLiteral("MapLine%1").arg(c.offGroup));
            ASSERT_NE(group, nullptr);
            EXPECT_FALSE(group->isEnabled());
            EXPECT_TRUE(group->toolTip().contains(QStringLiteral("line %1 ").arg(c.laterLine)))
                << qPrintable(group->toolTip());
        };
        expectOff();
        if (c.editedGroup < 0)
            continue;
        auto *enabled = w.inGroup<QCheckBox>("sScrollBox10", c.editedGroup, "En_");
        ASSERT_TRUE(enabled->isEnabled());
        enabled->click();
        w.press("BtSave15");
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes("lines.xc"), replaced(file, c.edited, c.saved));
        expectOff();
        w.press("BtRefresh15");
        expectOff();
        EXPECT_FALSE(w.inGroup<QCheckBox>("sScrollBox10", c.editedGroup, "En_")->isChecked());
    }
}
