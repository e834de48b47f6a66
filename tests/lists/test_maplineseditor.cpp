/*
 * Tests for the minimap lines editor, run against a LinesPage: a widget tree with a tab control
 * holding a minimap page and a lines page, four scroll boxes on the lines page, and a scratch copy
 * of a lines fixture in a temporary folder. Each test loads the page with LoadSectionMinimapLines,
 * finds controls by box, group and role name, and may change them or edit the file. It then saves
 * with SaveSectionMinimapLines and compares the bytes with the original, with only the expected
 * tokens replaced. Groups exist only after a load, so every lookup follows one; editing the file
 * between load and save stands for another program changing it.
 */
#include "lists/maplineseditor.h"

#include "config/configstate.h"
#include "config/inifile.h"
#include "sections/bindingservices.h"
#include "sections/decimalspinedit.h"
#include "sections/trackbar.h"

#include "keyinput.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The minimap page with its lines page and the four scroll boxes of the
// lines editor, and a scratch copy of the lines file.
class LinesPage
{
public:
    explicit LinesPage(const QString &fixture = QStringLiteral("config/lines/lines.xc"))
    {
        // The window and its pages are named and parented before anything is loaded, so the editor
        // and the helpers below can find them by object name.
        window->setObjectName(QStringLiteral("TPlindor_Form1"));
        pages = new QTabWidget(window.get());
        pages->setObjectName(QStringLiteral("PageControl9"));
        auto *minimap = new QWidget;
        minimap->setObjectName(QStringLiteral("TabSheet9_1"));
        pages->addTab(minimap, QStringLiteral("minimap"));
        // The lines page is the tab at index 1, which the test for a path without a dot expects to
        // be hidden.
        auto *lines = new QWidget;
        lines->setObjectName(QStringLiteral("TabSheet9_3"));
        pages->addTab(lines, QStringLiteral("lines"));
        // Boxes sScrollBox10 to sScrollBox13 start empty; box(n) finds them by this name, and a
        // load fills them with groups named MapLine0, MapLine1 and so on.
        for (int i = 10; i <= 13; ++i) {
            auto *box = new QScrollArea(lines);
            box->setObjectName(QStringLiteral("sScrollBox%1").arg(i));
        }
        // The folder gets a trailing separator and the section names lines.xc, the same file
        // path() builds, so the editor reads and writes the scratch copy.
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::Lines).FileName = QStringLiteral("lines.xc");
        state.section(SectionId::Lines).Loaded = true;
        // The fixture's bytes are copied unchanged, so its CRLF line ends, which the expected
        // strings below rely on, reach the editor as they are.
        setFile(TestSupport::readBytes(TestSupport::fixturePath(fixture)));
    }

    QString path() const { return dir.path() + QStringLiteral("/lines.xc"); }
    QByteArray bytes() const { return TestSupport::readBytes(path()); }
    void setFile(const QByteArray &bytes) { TestSupport::writeBytes(path(), bytes); }
    // The ASSERT here leaves only this helper, not the calling test; QByteArray::replace changes
    // every occurrence of `before`, not just the first.
    void replaceInFile(const QByteArray &before, const QByteArray &after)
    {
        QByteArray text = bytes();
        ASSERT_TRUE(text.contains(before));
        setFile(text.replace(before, after));
    }

    void load() { LoadSectionMinimapLines(window.get(), state); }
    // Passing no error pointer leaves the save without anywhere to put its message.
    bool save(QString *error = nullptr)
    {
        return SaveSectionMinimapLines(window.get(), state, error);
    }

    QWidget *box(int number) const
    {
        return window->findChild<QWidget *>(QStringLiteral("sScrollBox%1").arg(number));
    }
    // The search stays inside one box, so MapLine0 of box 10 and MapLine0 of box 12 are different
    // groups.
    QGroupBox *group(int boxNumber, int n) const
    {
        return box(boxNumber)->findChild<QGroupBox *>(QStringLiteral("MapLine%1").arg(n));
    }
    // A control's name is its role followed by its group's name, e.g. "Alp_SpnEdt" in group
    // "MapLine0" gives "Alp_SpnEdtMapLine0"; a missing group yields null rather than a crash.
    template <typename W> W *control(int boxNumber, int n, const char *role) const
    {
        QGroupBox *g = group(boxNumber, n);
        return g ? g->findChild<W *>(QLatin1String(role) + g->objectName()) : nullptr;
    }
    DecimalSpinEdit *spin(int boxNumber, int n, const char *role) const
    {
        return control<DecimalSpinEdit>(boxNumber, n, role);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTabWidget *pages = nullptr;
    QTemporaryDir dir;
    ConfigState state;
};

// Returns every item text in order; the tests drop item 0, the "Select" entry, with mid(1).
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

TEST(MapLinesEditor, DefinitionsInTheFixedOrderAndTheirNamesSorted)
{
    // The definitions show in the file's order, with def.vehicle twice, while LineSubstList holds
    // each name once, sorted.
    LinesPage page;
    page.load();
    QStringList titles;
    for (int n = 0; n < 5; ++n) {
        ASSERT_NE(page.group(10, n), nullptr) << n;
        titles.append(page.control<QLineEdit>(10, n, "Subst_Edt")->text());
    }
    EXPECT_EQ(titles,
        QStringList(
            { "def.vehicle", "def.vehicle", "def.camera", "def.dot", "def.traverseAngle" }));
    // No sixth group, so box 10 holds exactly five definitions.
    EXPECT_EQ(page.group(10, 5), nullptr);
    EXPECT_EQ(page.state.LineSubstList.names(),
        QStringList({ "def.camera", "def.dot", "def.traverseAngle", "def.vehicle" }));

    // InMF_ checked stands for "inmeters": false, as the save test below shows by checking it and
    // expecting true to become false.
    EXPECT_FALSE(page.control<QRadioButton>(10, 2, "InMT_")->isChecked());
    EXPECT_TRUE(page.control<QRadioButton>(10, 2, "InMF_")->isChecked());
    EXPECT_EQ(page.control<QLineEdit>(10, 2, "Clr_Edt")->text(), QStringLiteral("#FFFFFF"));
    // A reference and null are shown as written.
    EXPECT_EQ(page.control<QLineEdit>(10, 3, "Clr_Edt")->text(),
        QStringLiteral("${\"colors.xc\":\"def.dot\"}"));
    EXPECT_EQ(page.control<QLineEdit>(10, 4, "Clr_Edt")->text(), QStringLiteral("null"));
    // The switch for all lines sits directly in box 10, outside any group; the fixture holds it
    // off.
    auto *global = page.box(10)->findChild<QCheckBox *>(QStringLiteral("En_MapEnLine"));
    ASSERT_NE(global, nullptr);
    EXPECT_FALSE(global->isChecked());
}

TEST(MapLinesEditor, ARowShowsItsValuesOnTheScreen)
{
    const IniFile english(QStringLiteral(PLINDOR_LOCALE_DIR) + QStringLiteral("/En.lng"));
    // The language text comes from the English language file for this test only; the scope guard
    // puts back default services when the test ends, even after a failed assertion.
    bindingServices().languageText = [&english](const QString &section, const QString &key) {
        return english.readString(section, key);
    };
    const auto restore = qScopeGuard([] { bindingServices() = BindingServices(); });
    LinesPage page;
    page.load();
    // Each list starts its groups at MapLine0.
    ASSERT_NE(page.group(12, 0), nullptr);
    EXPECT_EQ(page.control<QLineEdit>(12, 0, "Pth_Edt")->text(), QStringLiteral("def.camera"));
    EXPECT_EQ(page.spin(12, 0, "From_SpnEdt")->formattedValue(), QStringLiteral("50"));
    EXPECT_EQ(page.spin(12, 0, "To_SpnEdt")->formattedValue(), QStringLiteral("269"));
    EXPECT_EQ(page.spin(12, 0, "Thck_SpnEdt")->formattedValue(), QStringLiteral("0,75"));
    EXPECT_EQ(page.spin(12, 0, "Alp_SpnEdt")->formattedValue(), QStringLiteral("65"));
    // Each bar holds its pair's value in the bar's own steps: thickness 0.75 sits at 75, while
    // from, to and alpha sit at their whole values.
    EXPECT_EQ(page.control<TrackBar>(12, 0, "From_TrckBr")->position(), 50);
    EXPECT_EQ(page.control<TrackBar>(12, 0, "To_TrckBr")->position(), 269);
    EXPECT_EQ(page.control<TrackBar>(12, 0, "Thck_TrckBr")->position(), 75);
    EXPECT_EQ(page.control<TrackBar>(12, 0, "Alp_TrckBr")->position(), 65);
    auto *combo = page.control<QComboBox>(12, 0, "Pth_CB");
    // mid(1) skips the leading "Select" item; the rest are the sorted definition names.
    EXPECT_EQ(comboItems(combo).mid(1),
        QStringList({ "def.camera", "def.dot", "def.traverseAngle", "def.vehicle" }));
    EXPECT_EQ(combo->currentText(), QStringLiteral("def.camera"));

    // The commented-out row is not a row; a reference where a number belongs
    // is shown as written on a switched-off pair (whose tooltip says why, in
    // the words of the language file).
    EXPECT_NE(page.group(11, 3), nullptr);
    // Group 3 exists but group 4 does not, because the row commented out in the file makes no
    // group.
    EXPECT_EQ(page.group(11, 4), nullptr);
    EXPECT_FALSE(page.spin(11, 3, "To_SpnEdt")->isEnabled());
    EXPECT_EQ(page.spin(11, 3, "To_SpnEdt")->text(), QStringLiteral("${\"sizes.xc\":\"far\"}"));
    const QString why = QStringLiteral(
        "Its value is a reference, ${\"sizes.xc\":\"far\"}, which this page cannot edit.");
    EXPECT_EQ(page.spin(11, 3, "To_SpnEdt")->toolTip(), why);
    EXPECT_FALSE(page.control<TrackBar>(11, 3, "To_TrckBr")->isEnabled());
    EXPECT_EQ(page.control<TrackBar>(11, 3, "To_TrckBr")->toolTip(), why);
}

TEST(MapLinesEditor, AnUntouchedSaveLeavesTheFileAsItWas)
{
    LinesPage page;
    const QByteArray before = page.bytes();
    page.load();
    QString error;
    EXPECT_TRUE(page.save(&error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(page.bytes(), before);
}

TEST(MapLinesEditor, EachChangedValueGoesIntoItsOwnToken)
{
    LinesPage page;
    // `expected` starts from the file as loaded, and each replace below mirrors exactly one change
    // made to the controls.
    QByteArray expected = page.bytes();
    page.load();
    // The row after one comment line, the row spread over two lines, the
    // second of two identical definitions, and the switch of all lines.
    page.spin(11, 1, "Thck_SpnEdt")->setValue(0.6);
    page.spin(11, 2, "To_SpnEdt")->setValue(1999);
    page.control<QRadioButton>(10, 1, "InMF_")->setChecked(true);
    TestSupport::retypeText(page.control<QLineEdit>(10, 1, "Clr_Edt"), QStringLiteral("#00FF00"));
    page.box(10)->findChild<QCheckBox *>(QStringLiteral("En_MapEnLine"))->setChecked(true);
    QString error;
    ASSERT_TRUE(page.save(&error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();

    expected.replace("\"from\": 229, \"to\": 231,  \"thickness\": 0.50",
        "\"from\": 229, \"to\": 231,  \"thickness\": 0.6");
    expected.replace("\"to\": 2000, \"thickness\": 1.0, \"alpha\": 45 },",
        "\"to\": 1999, \"thickness\": 1.0, \"alpha\": 45 },");
    const QByteArray vehicle = "\"vehicle\":       { \"enabled\": true,  \"inmeters\": true,  "
                               "\"color\": \"0x3EB5F1\" },";
    // The search restarts one byte past the first match, so only the second of the two identical
    // vehicle definitions is changed.
    const qsizetype second = expected.indexOf(vehicle, expected.indexOf(vehicle) + 1);
    ASSERT_GT(second, 0);
    expected.replace(second, vehicle.size(),
        "\"vehicle\":       { \"enabled\": true,  \"inmeters\": false,  \"color\": \"0x00FF00\" "
        "},");
    // The expected line end here is CRLF, so the save keeps the file's own line ends around the
    // changed token.
    expected.replace(
        "\"enabled\": false,\r\n    \"vehicle\": [", "\"enabled\": true,\r\n    \"vehicle\": [");
    EXPECT_EQ(page.bytes(), expected);
}

TEST(MapLinesEditor, AChosenStyleIsWrittenAsTheRowsPath)
{
    LinesPage page;
    page.load();
    auto *combo = page.control<QComboBox>(13, 0, "Pth_CB");
    auto *path = page.control<QLineEdit>(13, 0, "Pth_Edt");
    // Index 0 is "Select", which leaves the path as it was.
    combo->setCurrentIndex(0);
    emit combo->activated(0); // "Select" changes nothing
    EXPECT_EQ(path->text(), QStringLiteral("def.traverseAngle"));
    const int dot = combo->findText(QStringLiteral("def.dot"));
    combo->setCurrentIndex(dot);
    emit combo->activated(dot);
    EXPECT_EQ(path->text(), QStringLiteral("def.dot"));
    const QByteArray before = page.bytes();
    ASSERT_TRUE(page.save());
    QByteArray expected = before;
    expected.replace("{ \"path\": \"def.traverseAngle\" }", "{ \"path\": \"def.dot\" }");
    EXPECT_EQ(page.bytes(), expected);
}

TEST(MapLinesEditor, RefreshShowsTheFileWithoutRebuildingTheGroups)
{
    LinesPage page;
    page.load();
    QGroupBox *group = page.group(12, 0);
    DecimalSpinEdit *alpha = page.spin(12, 0, "Alp_SpnEdt");
    // This value is dropped by the reload, which brings back the file's values into the same group
    // and spin objects.
    alpha->setValue(10); // dropped by the refresh
    page.replaceInFile("\"thickness\": 0.75, \"alpha\": 65", "\"thickness\": 0.75, \"alpha\": 70");
    page.load();
    EXPECT_EQ(page.group(12, 0), group);
    EXPECT_EQ(page.spin(12, 0, "Alp_SpnEdt"), alpha);
    EXPECT_EQ(alpha->value(), 70);
    // Still four names after the second load, so the list is refilled rather than added to.
    EXPECT_EQ(page.state.LineSubstList.size(), 4);
}

TEST(MapLinesEditor, AListThatShrankWritesNoLeftoverRow)
{
    LinesPage page;
    page.load();
    ASSERT_NE(page.group(12, 1), nullptr);
    // Another program removes the second camera row; the refresh keeps its group.
    page.replaceInFile("      { \"$ref\": { \"path\": \"def.camera\" }, \"from\": 269, \"to\": "
                       "2000, \"thickness\": 1, \"alpha\": 65 }\r\n",
        "");
    // Dropping the comma left after the removed row keeps the list closed properly.
    page.replaceInFile("\"alpha\": 65 },\r\n    ]", "\"alpha\": 65 }\r\n    ]");
    page.load();
    ASSERT_NE(page.group(12, 1), nullptr);
    page.spin(12, 1, "Alp_SpnEdt")->setValue(5);
    const QByteArray before = page.bytes();
    ASSERT_TRUE(page.save());
    // Group 12,1 stands for no row any more, so its change is not written and the file keeps every
    // byte.
    EXPECT_EQ(page.bytes(), before);
}

TEST(MapLinesEditor, ARowChangedInTheFileSinceTheLoadIsPassedOver)
{
    LinesPage page;
    page.load();
    page.spin(12, 0, "Alp_SpnEdt")->setValue(5);
    // The row changes in the file after the load; the save still succeeds, writes nothing and
    // names "camera 1" in its message.
    page.replaceInFile("\"from\": 50, \"to\": 269", "\"from\": 40, \"to\": 269");
    const QByteArray before = page.bytes();
    QString error;
    ASSERT_TRUE(page.save(&error));
    EXPECT_EQ(page.bytes(), before);
    EXPECT_TRUE(error.contains(QStringLiteral("camera 1"))) << error.toStdString();
}

TEST(MapLinesEditor, APathWithoutDotHidesThePageAndTheNextListStillLoads)
{
    LinesPage page;
    // An extra row whose path has no dot: its group is not built, the lines tab is hidden, yet box
    // 13 still loads.
    page.replaceInFile("\"alpha\": 65 }\r\n    ],",
        "\"alpha\": 65 },\r\n      { \"$ref\": { \"path\": \"camera\" }, \"from\": 1, \"to\": 2, "
        "\"thickness\": 1, \"alpha\": 3 }\r\n    ],");
    page.load();
    EXPECT_NE(page.group(12, 1), nullptr);
    EXPECT_EQ(page.group(12, 2), nullptr);
    EXPECT_FALSE(page.pages->isTabVisible(1));
    EXPECT_NE(page.group(13, 0), nullptr);
}

TEST(MapLinesEditor, WithoutStylesThePathCombosAreSwitchedOff)
{
    LinesPage page;
    // Renaming "def" leaves no styles: box 10 gets no groups, the list is empty, and the path
    // combo is off with no items; renaming it back and reloading enables the same combo.
    page.replaceInFile("\"def\": {", "\"styles\": {");
    page.load();
    EXPECT_EQ(page.group(10, 0), nullptr);
    EXPECT_TRUE(page.state.LineSubstList.isEmpty());
    auto *combo = page.control<QComboBox>(12, 0, "Pth_CB");
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_EQ(combo->count(), 0);
    // Once the file has styles again, a refresh offers them.
    page.replaceInFile("\"styles\": {", "\"def\": {");
    page.load();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), QStringLiteral("def.camera"));
}
