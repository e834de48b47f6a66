// The "Other" page in the main window, on the sample configuration: its page
// buttons act on the inner page that is showing, a save writes the changed
// value into its own line and nothing else, and a refresh shows what the
// file holds.

#include "samplewindow.h"

#include "config/inifile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OtherPage final : public SampleWindow
{
public:
    void showInnerPage(const char *sheet) const
    {
        SampleWindow::showInnerPage("PageControl4", sheet);
    }
};

} // namespace

TEST(OtherPage, EachInnerPageSavesItsOwnFileAndOnlyTheChangedToken)
{
    OtherPage p;
    ASSERT_TRUE(p.copied);
    ASSERT_FALSE(p.window->endRequested());
    const QByteArray iconset = p.bytes("iconset.xc");
    const QByteArray hotkeys = p.bytes("hotkeys.xc");
    const QByteArray texts = p.bytes("texts.xc");

    // A control of each inner page is changed; the page showing alone is saved.
    p.type("Edit15", QStringLiteral("contour/enemy/"));
    p.pick("sComboBox3", "KEY_TAB = 15");
    p.control<QRadioButton>("RadioButton31")->setChecked(true);
    p.type("sEdit5", QStringLiteral("***"));

    p.showInnerPage("TabSheet4_2");
    p.press("BtSave7");
    // The hotkeys file has LF line ends, and keeps them.
    EXPECT_EQ(p.bytes("hotkeys.xc"),
        replaced(replaced(hotkeys, "\"onHold\": false", "\"onHold\": true"), "\"keyCode\": 42",
            "\"keyCode\": 15"));
    EXPECT_EQ(p.bytes("iconset.xc"), iconset);
    EXPECT_EQ(p.bytes("texts.xc"), texts);

    p.showInnerPage("TabSheet4_1");
    p.press("BtSave7");
    EXPECT_EQ(p.bytes("iconset.xc"),
        replaced(iconset,
            "\"statisticFormEnemy\": "
            "\"../../../../res_mods/mods/shared_resources/xvm/res/contour/default/\"",
            "\"statisticFormEnemy\": \"contour/enemy/\""));

    p.showInnerPage("TabSheet4_3");
    p.press("BtSave7");
    EXPECT_EQ(p.bytes("texts.xc"), replaced(texts, "\"_3\": \"★★★\"", "\"_3\": \"***\""));
    EXPECT_TRUE(p.prompts->messages.isEmpty()) << qPrintable(p.prompts->messages.join('\n'));
}

TEST(OtherPage, RefreshShowsWhatTheFileHoldsOnTheActiveInnerPage)
{
    OtherPage p;
    ASSERT_TRUE(p.copied);
    p.write("hotkeys.xc", replaced(p.bytes("hotkeys.xc"), "\"keyCode\": 29", "\"keyCode\": 102"));
    p.write("texts.xc", replaced(p.bytes("texts.xc"), "\"LT\":  \"ЛТ\"", "\"LT\":  \"Лёгкий\""));
    p.type("Edit12", QStringLiteral("unsaved"));

    p.showInnerPage("TabSheet4_2");
    p.press("BtRefresh7");
    EXPECT_EQ(p.control<QComboBox>("sComboBox1")->currentText(), QStringLiteral("KEY_F15 = 102"));
    EXPECT_EQ(p.control<QLineEdit>("Edit20")->text(), QStringLiteral("ЛТ"));
    EXPECT_EQ(p.control<QLineEdit>("Edit12")->text(), QStringLiteral("unsaved"));

    p.showInnerPage("TabSheet4_3");
    p.press("BtRefresh7");
    EXPECT_EQ(p.control<QLineEdit>("Edit20")->text(), QStringLiteral("Лёгкий"));
}
