/*
 * Tests the userInfo page's combo boxes, check boxes and filter edit against the keys of
 * userInfo.xc. The UserInfo fixture loads the sample and then the page. loadSortColumn rewrites
 * the sample's sortColumn line and loads again, which drives the matching cases. The tests check
 * how a value picks a combo item, that a value no item matches stays in the file untouched, that
 * an edit rewrites only its own line, and that a missing section key disables the group.
 */
#include "sectiontestwindow.h"
#include "shownvalue.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("userInfo.xc");

struct UserInfo : SectionTestWindow
{
    UserInfo()
    {
        useSample();
        LoadSectionUserInfo(window.get(), state);
    }
    // Loads the page again with `value` in place of the sample's sortColumn.
    void loadSortColumn(const QByteArray &value)
    {
        // The replace looks for the sample's exact text -3, so it takes effect only while that
        // line is still unchanged.
        editFile(kFile, "\"sortColumn\": -3", "\"sortColumn\": " + value);
        LoadSectionUserInfo(window.get(), state);
    }
    QString shown(const char *name) const { return shownValue(control<QWidget>(name)); }
    QByteArray line(int index) const { return lines(kFile).value(index); }
};

} // namespace

TEST(SectionUserInfo, LoadShowsEveryKeyOfTheSample)
{
    UserInfo w;
    EXPECT_EQ(w.shown("ComboBox2"), QStringLiteral("4"));
    EXPECT_EQ(w.shown("ComboBox3"), QStringLiteral("-3"));
    EXPECT_EQ(w.shown("CheckBox31"), QStringLiteral("true"));
    EXPECT_EQ(w.shown("CheckBox32"), QStringLiteral("false"));
    EXPECT_EQ(w.shown("CheckBox33"), QStringLiteral("true"));
    EXPECT_EQ(w.shown("CheckBox34"), QStringLiteral("true"));
    EXPECT_EQ(w.shown("Edit10"), QString());
    EXPECT_TRUE(ControlProps::ownEnabled(w.control<QLineEdit>("Edit10")));
    // The section key is at 5, then startPage at 8, sortColumn at 11, inHangarFilterEnabled at 15
    // and defaultFilterValue at 20, as the later saves confirm.
    EXPECT_EQ(w.state.section(SectionId::UserInfo).KeyLines,
        (QVector<int> { 5, 8, 11, 13, 15, 16, 17, 20 }));
    EXPECT_EQ(ControlProps::tag(w.control<QWidget>("Image32")), 11);
}

// Items are tried in list order: "3" is found before "-3", "1" before "-1".
TEST(SectionUserInfo, SortColumnSelectsItsOwnItem)
{
    struct Case
    {
        const char *value;
        const char *item;
    };
    // An empty item means nothing is selected. The quoted "-2" still selects the -2 item, while 9
    // and 0 match no item.
    const Case cases[] = {
        { "3", "3" },
        { "-3", "-3" },
        { "1", "1" },
        { "-8", "-8" },
        { "\"-2\"", "-2" },
        { "9", "" },
        { "0", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // Each case gets a fresh fixture, so no case's file edit carries into the next.
        UserInfo w;
        w.loadSortColumn(c.value);
        EXPECT_EQ(w.shown("ComboBox3"), QLatin1String(c.item));
    }
}

// A value no item matches shows no selection, even where the page was
// built with one, and an untouched save leaves its line as it was.
TEST(SectionUserInfo, UnlistedValuesAreShownUnselectedAndKeptOnSave)
{
    UserInfo w;
    // The sample's startPage 4 selects index 3 before the file is changed.
    ASSERT_EQ(w.control<QComboBox>("ComboBox2")->currentIndex(), 3);
    ASSERT_TRUE(w.editFile(kFile, "\"startPage\": 4", "\"startPage\": 7"));
    w.loadSortColumn("9");
    // An unmatched value leaves index -1 while the combo stays enabled, so the player can still
    // pick an item.
    EXPECT_EQ(w.control<QComboBox>("ComboBox2")->currentIndex(), -1);
    EXPECT_EQ(w.control<QComboBox>("ComboBox3")->currentIndex(), -1);
    EXPECT_TRUE(ControlProps::ownEnabled(w.control<QComboBox>("ComboBox2")));
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionUserInfo(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);

    // Picking an item writes it, bare, into its own line alone.
    w.control<QComboBox>("ComboBox3")->setCurrentIndex(9);
    w.control<QCheckBox>("CheckBox32")->setChecked(true);
    ASSERT_TRUE(SaveSectionUserInfo(w.window.get(), w.state));
    // startPage stays 7 because its combo was not touched; only the two changed keys' lines are
    // rewritten.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 11, 15 }));
    EXPECT_EQ(w.line(8), QByteArray("    \"startPage\": 7,"));
    EXPECT_EQ(w.line(11), QByteArray("    \"sortColumn\": -2,"));
    EXPECT_EQ(w.line(15), QByteArray("    \"inHangarFilterEnabled\": true,"));
}

TEST(SectionUserInfo, EditedFilterTextIsWrittenQuoted)
{
    UserInfo w;
    const QByteArray before = w.bytes(kFile);
    w.type("Edit10", QStringLiteral("ussr"));
    ASSERT_TRUE(SaveSectionUserInfo(w.window.get(), w.state));
    const QByteArray after = w.bytes(kFile);
    // The save keeps the file's leading UTF-8 byte order mark and its opening comment.
    EXPECT_TRUE(after.startsWith("\xEF\xBB\xBF/**\n"));
    EXPECT_EQ(changedLines(before, after), QList<int> { 20 });
    // The filter text is written inside quotes, unlike the bare sortColumn number.
    EXPECT_EQ(w.line(20), QByteArray("    \"defaultFilterValue\": \"ussr\","));
}

TEST(SectionUserInfo, WithoutTheSectionKeyTheGroupIsDisabledAndNothingIsWritten)
{
    UserInfo w;
    ASSERT_TRUE(w.editFile(kFile, "\"userInfo\": {", "\"profile\": {"));
    LoadSectionUserInfo(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox38")));
    // All eight slots are -1 without the section key.
    EXPECT_EQ(w.state.section(SectionId::UserInfo).KeyLines, QVector<int>(8, -1));
    // The combo is changed after the failed load, so the save has a change it could write; the
    // unchanged bytes show that it writes none.
    w.control<QComboBox>("ComboBox2")->setCurrentIndex(0);
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionUserInfo(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
}
