// Pages built when the player first opens them, on the sample configuration:
// what a page that is not open yet gives the others is there from the start,
// and a page first opened after a folder change shows the folder chosen last;
// the same for the colours page's lists, built when their inner pages are
// first opened.

#include "samplewindow.h"

#include "config/textprimitives.h"
#include "sections/colorswatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

TEST(PageOpening, ColourNamesAreKnownBeforeTheColoursPageIsOpened)
{
    SampleWindow w(false);
    ASSERT_TRUE(w.copied);
    ASSERT_FALSE(w.window->endRequested());
    ASSERT_EQ(w.control<QWidget>("ScrollBox1"), nullptr); // the colours page is not built
    const QStringList before = w.window->state().ColorSubstList.entries();
    EXPECT_GT(before.size(), 10);
    EXPECT_TRUE(before.filter(QRegularExpression(QStringLiteral("^def\\.[^=]+=\\S"))).size()
        == before.size())
        << before.join(' ').toStdString();

    w.control<QTabWidget>("PageControl0")->setCurrentWidget(w.control<QWidget>("TabSheet11"));
    ASSERT_NE(w.control<QWidget>("ScrollBox1"), nullptr);
    EXPECT_EQ(w.window->state().ColorSubstList.entries(), before);
}

TEST(PageOpening, APageFirstOpenedAfterFolderChangesShowsTheLastFolder)
{
    SampleWindow w(false);
    ASSERT_TRUE(w.copied);
    ASSERT_EQ(w.control<QWidget>("CheckBox30"), nullptr); // the other page is not built
    // One folder without the icon set, then one with it but without the
    // texts, whose hotkeys switch on the players panel's alternative mode.
    QTemporaryDir scratch;
    const QString noIconset = scratch.filePath(QStringLiteral("noIconset"));
    const QString noTexts = scratch.filePath(QStringLiteral("noTexts"));
    ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), noIconset));
    ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), noTexts));
    ASSERT_TRUE(QFile::remove(noIconset + QStringLiteral("/default/iconset.xc")));
    ASSERT_TRUE(QFile::remove(noTexts + QStringLiteral("/default/texts.xc")));
    const QString hotkeys = noTexts + QStringLiteral("/default/hotkeys.xc");
    const QByteArray before = TestSupport::readBytes(hotkeys);
    const QByteArray after
        = replaced(before, "\"playersPanelAltMode\": {\n      \"enabled\": false",
            "\"playersPanelAltMode\": {\n      \"enabled\": true");
    ASSERT_FALSE(after.isEmpty());
    ASSERT_TRUE(TestSupport::writeBytes(hotkeys, after));

    for (const QString &folder : { noIconset, noTexts }) {
        w.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { folder, "En" });
        w.window->MenuItem7Click();
        ASSERT_EQ(w.window->state().XvmDir, folder + QLatin1Char('/'));
    }
    w.control<QTabWidget>("PageControl0")->setCurrentWidget(w.control<QWidget>("TabSheet5"));

    auto *checkBox = w.control<QCheckBox>("CheckBox30");
    ASSERT_NE(checkBox, nullptr);
    EXPECT_TRUE(checkBox->isEnabled());
    EXPECT_TRUE(checkBox->isChecked());
    auto *inner = w.control<QTabWidget>("PageControl4");
    ASSERT_NE(inner, nullptr);
    const auto shown = [&](const char *sheet) {
        return inner->isTabVisible(inner->indexOf(w.control<QWidget>(sheet)));
    };
    EXPECT_TRUE(shown("TabSheet4_1")); // icon set
    EXPECT_TRUE(shown("TabSheet4_2")); // hotkeys
    EXPECT_FALSE(shown("TabSheet4_3")); // texts
}

// The colours page builds a list when the player first opens its inner page,
// from the colours file as the page last read it: a list first opened after
// a Refresh, a Save or a change of folder shows the file as it is then, and
// a Save writes nothing of a list not opened yet.
TEST(PageOpening, AColoursListFirstOpenedShowsTheFileAsThePageLastReadIt)
{
    enum class Action { Refresh, Save, FolderChange };
    const std::pair<const char *, Action> cases[] = { { "Refresh", Action::Refresh },
        { "Save", Action::Save }, { "FolderChange", Action::FolderChange } };
    for (const auto &[name, action] : cases) {
        SCOPED_TRACE(name);
        SampleWindow w(false, true);
        ASSERT_TRUE(w.copied);
        w.open({ "TabSheet11" });
        // The "def" list is shown; the colour groups and the tables are not.
        ASSERT_NE(w.control<QLineEdit>("Color_ValueScrollBox10"), nullptr);
        EXPECT_EQ(w.control<QWidget>("Color_GroupBoxScrollBox40"), nullptr);
        EXPECT_EQ(w.control<QWidget>("Color_GroupBoxScrollBox80"), nullptr);

        // Changed outside the program: a "system" colour and an "hp" threshold.
        const QByteArray changed
            = replaced(replaced(w.bytes("colors.xc"), "\"ally_alive\":          ${\"def.al\"}",
                           "\"ally_alive\":          \"0x123456\""),
                "{ \"value\": 201,  \"color\": ${\"def.colorHP.very_low\"} }",
                "{ \"value\": 202,  \"color\": ${\"def.colorHP.very_low\"} }");
        ASSERT_FALSE(changed.isEmpty());
        QByteArray expected = changed;
        QTemporaryDir other;
        if (action == Action::FolderChange) {
            ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), other.path()));
            const QString path = other.filePath(QStringLiteral("default/colors.xc"));
            ASSERT_TRUE(TestSupport::writeBytes(path, changed));
            w.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { other.path(), "En" });
            w.window->MenuItem7Click();
            ASSERT_EQ(w.window->state().XvmDir, other.path() + QLatin1Char('/'));
        } else {
            w.write("colors.xc", changed);
            if (action == Action::Refresh) {
                w.press("BtRefresh19");
            } else {
                w.type("Color_ValueScrollBox10", QStringLiteral("#010203"));
                w.press("BtSave19");
                expected = replaced(changed, "\"al\": \"0x96FF00\"", "\"al\": \"0x010203\"");
                EXPECT_EQ(w.bytes("colors.xc"), expected);
            }
        }

        w.open({ "TabSheet10_2" });
        auto *allyAlive = w.control<QLineEdit>("Color_ValueScrollBox40");
        ASSERT_NE(allyAlive, nullptr);
        EXPECT_EQ(allyAlive->text(), QStringLiteral("#123456"));
        w.open({ "TabSheet10_3" });
        auto *threshold = w.control<QLineEdit>("Color_EditScrollBox80");
        ASSERT_NE(threshold, nullptr);
        EXPECT_EQ(threshold->text(), QStringLiteral("202"));
        // Shown, the lists are saved untouched as they stand.
        w.press("BtSave19");
        if (action == Action::FolderChange)
            EXPECT_EQ(TestSupport::readBytes(other.filePath(QStringLiteral("default/colors.xc"))),
                expected);
        else
            EXPECT_EQ(w.bytes("colors.xc"), expected);
    }
}

// The names for references come from the "def" lists whether or not their
// pages were opened: a table opened first offers and shows the names of the
// "colorHP" list, which is not built.
TEST(PageOpening, AColoursTableOffersTheNamesOfDefListsNotOpened)
{
    SampleWindow w(false, true);
    ASSERT_TRUE(w.copied);
    const QStringList before = w.window->state().ColorSubstList.entries();
    ASSERT_TRUE(before.contains(QStringLiteral("def.colorHP.very_low=#FF0000")))
        << before.join(' ').toStdString();
    w.open({ "TabSheet11", "TabSheet10_3" });
    EXPECT_EQ(w.control<QWidget>("Color_GroupBoxScrollBox30"), nullptr); // "colorHP"
    EXPECT_EQ(w.window->state().ColorSubstList.entries(), before);

    auto *combo = w.control<QComboBox>("Color_SubStrValueScrollBox80");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), before.size() + 1); // "Select" and the names
    EXPECT_EQ(combo->currentText(), QStringLiteral("def.colorHP.very_low"));
    EXPECT_EQ(w.control<ColorSwatch>("Color_ValuePreviewScrollBox80")->brushColor(),
        HexToTColor(QStringLiteral("#FF0000")).value());
}
