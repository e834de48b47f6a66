/*
 * Tests the hotkeys section of hotkeys.xc, in which each of three hotkeys has an enabled box, an
 * onHold radio pair and a key-code list. The fixture loads once and adds pick, which selects a
 * list item by its text and asserts that the item exists. Load selects the first item whose code
 * equals the file's value. Save writes the picked item's code bare into the keyCode token and
 * leaves untouched or unreadable values as they stand. A missing minimapZoom or hotkeys key
 * disables the groups or the page and blocks all writes.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("hotkeys.xc");

struct Hotkeys : SectionTestWindow
{
    explicit Hotkeys(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        LoadSectionHotkeys(window.get(), state);
    }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    bool save() { return SaveSectionHotkeys(window.get(), state); }
    // Picks the item of that text, as a player would.
    void pick(const char *name, const char *item) const
    {
        QComboBox *box = combo(name);
        box->setCurrentIndex(box->findText(QLatin1String(item)));
        // A failing ASSERT in a void helper returns from pick only, so the test goes on; the item
        // text is named in the message.
        ASSERT_GE(box->currentIndex(), 0) << item;
    }
};

} // namespace

TEST(SectionHotkeys, KeyCodeListHoldsEveryKeyInTheGamesOrder)
{
    Hotkeys w;
    QComboBox *box = w.combo("sComboBox1");
    // The first list has 247 items, checked at both ends and at one inner item, and the other two
    // lists must hold the same texts in the same order.
    ASSERT_EQ(box->count(), 247);
    EXPECT_EQ(box->itemText(0), QStringLiteral("MODIFIER_SHIFT = 1"));
    EXPECT_EQ(box->itemText(6), QStringLiteral("KEY_ESCAPE = 1"));
    EXPECT_EQ(box->itemText(246), QStringLiteral("AXIS_RY = 3"));
    for (const char *name : { "sComboBox2", "sComboBox3" }) {
        for (int i = 0; i < box->count(); ++i)
            ASSERT_EQ(w.combo(name)->itemText(i), box->itemText(i)) << name << " " << i;
    }
}

TEST(SectionHotkeys, LoadShowsTheSample)
{
    Hotkeys w;
    EXPECT_TRUE(w.enabled("TabSheet4_2"));
    EXPECT_EQ(w.state.section(SectionId::Hotkeys).KeyLines,
        (QVector<int> { 12, 12, 12, 12, 14, 15, 16, 18, 21, 22, 23, 24 }));
    EXPECT_TRUE(w.control<QCheckBox>("CheckBox28")->isChecked());
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton61")->isChecked());
    EXPECT_EQ(w.combo("sComboBox1")->currentText(), QStringLiteral("KEY_LCONTROL = 29"));
    EXPECT_TRUE(w.control<QCheckBox>("CheckBox29")->isChecked());
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton32")->isChecked());
    // The commented-out code above it is skipped.
    EXPECT_EQ(w.combo("sComboBox2")->currentText(), QStringLiteral("KEY_LALT = 56"));
    EXPECT_FALSE(w.control<QCheckBox>("CheckBox30")->isChecked());
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton33")->isChecked());
    EXPECT_EQ(w.combo("sComboBox3")->currentText(), QStringLiteral("KEY_LSHIFT = 42"));
    // Image184's tag is 18, the keyCode line that the second list writes in the save test below.
    EXPECT_EQ(ControlProps::tag(w.control<QWidget>("Image184")), 18);
    EXPECT_EQ(ControlProps::hint(w.control<QWidget>("GroupBox50")), kFile);
}

// A code shows the first item whose code equals it: 1 is the Shift modifier
// (not Escape), 102 is F15 (not KEY_OEM_102 = 86, whose text contains "102").
TEST(SectionHotkeys, CodeSelectsTheFirstItemWithThatCode)
{
    Hotkeys w("sections/hotkeys_codes.xc");
    EXPECT_EQ(w.combo("sComboBox1")->currentText(), QStringLiteral("MODIFIER_SHIFT = 1"));
    EXPECT_EQ(w.combo("sComboBox2")->currentText(), QStringLiteral("KEY_F15 = 102"));
    // A code on no item leaves the list without a selection, but the list stays enabled so a key
    // can still be picked.
    EXPECT_EQ(w.combo("sComboBox3")->currentIndex(), -1); // 999 is on no item
    EXPECT_TRUE(w.enabled("sComboBox3"));
}

// Nothing changed, so nothing is written: not even the LF line ends become CR LF.
TEST(SectionHotkeys, UntouchedCodesAreSavedAsTheyStand)
{
    Hotkeys w("sections/hotkeys_codes.xc");
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
}

TEST(SectionHotkeys, ACodeOnNoItemOrNoNumberIsLeftAsItStands)
{
    Hotkeys w("sections/hotkeys_odd_codes.xc");
    EXPECT_EQ(w.combo("sComboBox1")->currentIndex(), -1); // a reference
    EXPECT_EQ(w.combo("sComboBox2")->currentIndex(), -1); // a word
    EXPECT_EQ(w.combo("sComboBox3")->currentText(), QStringLiteral("KEY_TAB = 15"));
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
    // Picking a key writes its code in place of whatever stood there.
    w.pick("sComboBox1", "KEY_Z = 44");
    w.pick("sComboBox2", "KEY_X = 45");
    ASSERT_TRUE(w.save());
    // Picking replaces the reference and the word with bare numbers. The third code, written as
    // the string "15", still selects its item and stays quoted because it was not changed.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 5, 10 }));
    EXPECT_EQ(w.line(5), QByteArray("      \"keyCode\": 44\r"));
    EXPECT_EQ(w.line(10), QByteArray("      \"keyCode\": 45\r"));
    EXPECT_EQ(w.line(15), QByteArray("      \"keyCode\": \"15\"\r"));
}

TEST(SectionHotkeys, PickedKeyIsWrittenAsItsBareCode)
{
    Hotkeys w;
    const QByteArray before = w.bytes(kFile);
    w.pick("sComboBox2", "KEY_TAB = 15");
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 18 });
    // Only the number is replaced; the spacing and the trailing line comment after it are kept.
    EXPECT_EQ(w.line(18), QByteArray("      \"keyCode\": 15   // left Alt / левый Alt"));
}

// The three keys of the minimap zoom share one line; each writes its own value.
TEST(SectionHotkeys, KeysOfAOneLineObjectEachWriteTheirOwnValue)
{
    Hotkeys w("sections/hotkeys_codes.xc");
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("CheckBox28")->setChecked(false);
    w.control<QRadioButton>("RadioButton62")->setChecked(true);
    w.pick("sComboBox1", "KEY_ESCAPE = 1");
    w.pick("sComboBox3", "KEY_F15 = 102");
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 4, 14 }));
    EXPECT_EQ(w.line(4),
        QByteArray(
            "    \"minimapZoom\": { \"enabled\": false, \"onHold\": false, \"keyCode\": 1 },"));
    EXPECT_EQ(w.line(14), QByteArray("      \"keyCode\": 102"));
    // The unknown hotkey after them is not touched.
    EXPECT_EQ(w.line(16),
        QByteArray("    \"unknownMode\": { \"enabled\": true, \"onHold\": false, "
                   "\"keyCode\": 86 }"));
}

TEST(SectionHotkeys, OnHoldTrueChecksTheFirstRadioOfItsPair)
{
    Hotkeys w("sections/hotkeys_codes.xc");
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton61")->isChecked());
    EXPECT_FALSE(w.control<QRadioButton>("RadioButton62")->isChecked());
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton32")->isChecked());
    // RadioButton32 and RadioButton33 are both checked, so they belong to different pairs.
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton33")->isChecked());
    const QByteArray before = w.bytes(kFile);
    w.control<QRadioButton>("RadioButton31")->setChecked(true);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 7 });
    EXPECT_EQ(w.line(7), QByteArray("      \"onHold\": true,"));
}

// Without "minimapZoom" the other two are searched from nowhere: all three
// groups are disabled and a save does not even write the file (which, with
// LF line ends and no final line end, any write would change).
TEST(SectionHotkeys, WithoutMinimapZoomNothingIsWrittenNotEvenTheFile)
{
    Hotkeys w("sections/hotkeys_no_minimapzoom.xc");
    EXPECT_TRUE(w.enabled("TabSheet4_2"));
    for (const char *group : { "GroupBox48", "GroupBox121", "GroupBox119" })
        EXPECT_FALSE(w.enabled(group)) << group;
    // All twelve slots are -1, though the page stays enabled because the hotkeys key itself was
    // found.
    EXPECT_EQ(w.state.section(SectionId::Hotkeys).KeyLines, QVector<int>(12, -1));
    w.control<QCheckBox>("CheckBox29")->setChecked(false);
    w.pick("sComboBox2", "KEY_TAB = 15");
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
}

TEST(SectionHotkeys, PageFollowsTheSectionKeyOfTheLastLoad)
{
    Hotkeys w;
    EXPECT_TRUE(w.enabled("TabSheet4_2"));
    w.replaceFile(kFile, QStringLiteral("sections/hotkeys_no_hotkeys.xc"));
    LoadSectionHotkeys(w.window.get(), w.state);
    // Each reload follows the current file: the page is disabled without the hotkeys key and
    // enabled again, with its groups, once the key is back.
    EXPECT_FALSE(w.enabled("TabSheet4_2"));
    EXPECT_EQ(w.state.section(SectionId::Hotkeys).KeyLines, QVector<int>(12, -1));
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
    w.replaceFile(kFile, QStringLiteral("sections/hotkeys_codes.xc"));
    LoadSectionHotkeys(w.window.get(), w.state);
    EXPECT_TRUE(w.enabled("TabSheet4_2"));
    EXPECT_TRUE(w.enabled("GroupBox119"));
}

TEST(SectionHotkeys, OnHoldPairStandsBesideItsKeys)
{
    Hotkeys w;
    for (const char *group : { "GroupBox50", "GroupBox22", "GroupBox23" }) {
        auto *box = w.control<QGroupBox>(group);
        ASSERT_TRUE(box) << group;
        // Each of these groups sits two levels under the tab page, inside a container, while
        // GroupBox119 is a direct child of the page.
        EXPECT_EQ(box->parentWidget()->parentWidget()->objectName(), QStringLiteral("TabSheet4_2"));
    }
    EXPECT_EQ(w.control<QGroupBox>("GroupBox119")->parentWidget()->objectName(),
        QStringLiteral("TabSheet4_2"));
}
