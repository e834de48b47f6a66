// Pages built when the player first opens them, on the sample configuration:
// what a page that is not open yet gives the others is there from the start,
// and a page first opened after a folder change shows the folder chosen last.

#include "samplewindow.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
