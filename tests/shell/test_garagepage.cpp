// The garage page in the main window, on the sample configuration: each inner
// page loads, its page buttons act on the inner page that is showing, a save
// writes the changed value into its own line and nothing else, and a refresh
// shows what the file holds.

#include "samplewindow.h"

#include "config/inifile.h"
#include "sections/decimalspinedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Garage final : public SampleWindow
{
public:
    void showInnerPage(const char *sheet) const
    {
        SampleWindow::showInnerPage("PageControl3", sheet);
    }
};

} // namespace

TEST(GaragePage, EachInnerPageSavesItsOwnFileAndOnlyTheChangedToken)
{
    Garage g;
    ASSERT_TRUE(g.copied);
    ASSERT_FALSE(g.window->endRequested());
    const QByteArray hangar = g.bytes("hangar.xc");
    const QByteArray userInfo = g.bytes("userInfo.xc");
    const QByteArray squad = g.bytes("squad.xc");
    const QByteArray carousel = g.bytes("carousel.xc");

    // Every control of the four pages is changed; the active page alone is saved.
    g.control<QCheckBox>("sCheckBox2")->setChecked(true);
    g.control<QComboBox>("ComboBox2")->setCurrentIndex(0);
    g.type("Edit11", QStringLiteral("{{nick}}"));
    g.control<DecimalSpinEdit>("sSpinEdit2")->setValue(3);

    g.showInnerPage("TabSheet3_2");
    g.press("BtSave4");
    EXPECT_EQ(g.bytes("userInfo.xc"), replaced(userInfo, "\"startPage\": 4", "\"startPage\": 1"));
    EXPECT_EQ(g.bytes("hangar.xc"), hangar);
    EXPECT_EQ(g.bytes("squad.xc"), squad);
    EXPECT_EQ(g.bytes("carousel.xc"), carousel);

    g.showInnerPage("TabSheet3_1");
    g.press("BtSave4");
    EXPECT_EQ(g.bytes("hangar.xc"),
        replaced(hangar, "\"hidePricesInTechTree\": false", "\"hidePricesInTechTree\": true"));

    g.showInnerPage("TabSheet3_3");
    g.press("BtSave4");
    EXPECT_EQ(g.bytes("squad.xc"), replaced(squad, "\"{{rlevel}} {{vehicle}}\"", "\"{{nick}}\""));

    g.showInnerPage("TabSheet3_4");
    g.press("BtSave4");
    EXPECT_EQ(g.bytes("carousel.xc"), replaced(carousel, "\"rows\": 2", "\"rows\": 3"));
    EXPECT_TRUE(g.prompts->messages.isEmpty()) << qPrintable(g.prompts->messages.join('\n'));
}

TEST(GaragePage, RefreshShowsWhatTheFileHoldsOnTheActiveInnerPage)
{
    Garage g;
    ASSERT_TRUE(g.copied);
    g.write("squad.xc", replaced(g.bytes("squad.xc"), "\"showClan\": false", "\"showClan\": true"));
    g.write("carousel.xc", replaced(g.bytes("carousel.xc"), "\"zoom\": 1.0", "\"zoom\": 0.75"));
    g.type("Edit11", QStringLiteral("unsaved"));

    g.showInnerPage("TabSheet3_3");
    g.press("BtRefresh4");
    EXPECT_TRUE(g.control<QCheckBox>("CheckBox36")->isChecked());
    EXPECT_EQ(g.control<QLineEdit>("Edit11")->text(), QStringLiteral("{{rlevel}} {{vehicle}}"));
    EXPECT_EQ(g.control<DecimalSpinEdit>("sSpinEdit1")->value(), 1.0);

    g.showInnerPage("TabSheet3_4");
    g.press("BtRefresh4");
    EXPECT_EQ(g.control<DecimalSpinEdit>("sSpinEdit1")->value(), 0.75);
}
