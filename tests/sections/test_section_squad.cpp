/*
 * Tests that the squad page loads squad.xc into its controls, records the file line of each key,
 * and writes back only what a control changed. Each test builds a Squad fixture, which loads the
 * sample folder's files and then the page. Tests that change the file load the page again before
 * checking. Once the section key is renamed, the group is disabled and a save leaves the file byte
 * for byte as it was.
 */
#include "sectiontestwindow.h"
#include "shownvalue.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("squad.xc");

struct Squad : SectionTestWindow
{
    Squad()
    {
        useSample();
        LoadSectionSquad(window.get(), state);
    }
    // The tests compare check boxes against "true" or "false" and edits against their text.
    QString shown(const char *name) const { return shownValue(control<QWidget>(name)); }
};

} // namespace

TEST(SectionSquad, LoadShowsEveryKeyOfTheSample)
{
    Squad w;
    EXPECT_EQ(w.shown("CheckBox35"), QStringLiteral("true"));
    EXPECT_EQ(w.shown("CheckBox36"), QStringLiteral("false"));
    EXPECT_EQ(w.shown("Edit11"), QStringLiteral("{{rlevel}} {{vehicle}}"));
    EXPECT_EQ(w.state.section(SectionId::Squad).KeyLines, (QVector<int> { 4, 6, 8, 11 }));
}

TEST(SectionSquad, WithoutTheSectionKeyTheGroupIsDisabledAndNothingIsWritten)
{
    Squad w;
    // With "squad" renamed, the reload finds no section key, so every slot becomes -1 and the
    // group is disabled.
    ASSERT_TRUE(w.editFile(kFile, "\"squad\": {", "\"platoon\": {"));
    LoadSectionSquad(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox43")));
    EXPECT_EQ(w.state.section(SectionId::Squad).KeyLines, QVector<int>(4, -1));
    // The box is changed after the failed load, so the save has a change it could write; the
    // unchanged bytes show that it writes none.
    w.control<QCheckBox>("CheckBox35")->setChecked(false);
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionSquad(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
}

// The macro list and the clearing image sit in the squad's group and are
// bound to no key: whatever they show, only the format edit is written.
TEST(SectionSquad, MacroControlsAreInTheGroupAndWriteNothing)
{
    Squad w;
    auto *group = w.control<QGroupBox>("GroupBox43");
    auto *macros = w.control<QComboBox>("ComboBox4");
    ASSERT_TRUE(macros);
    EXPECT_EQ(macros->parentWidget(), group);
    // The macro list starts with nothing selected.
    EXPECT_EQ(macros->currentIndex(), -1);
    EXPECT_EQ(ControlProps::boundLabel(macros)->parentWidget(), group);
    ASSERT_TRUE(w.control<QLabel>("Image2"));
    EXPECT_EQ(w.control<QLabel>("Image2")->parentWidget(), group);

    const QByteArray before = w.bytes(kFile);
    macros->addItem(QStringLiteral("{{nick}} - name"));
    macros->setCurrentIndex(0);
    ASSERT_TRUE(SaveSectionSquad(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);

    // The quotes are refused as they are typed; the rest is written.
    w.type("Edit11", QStringLiteral("{{vehicle}} \"{{nick}}\""));
    ASSERT_TRUE(SaveSectionSquad(w.window.get(), w.state));
    // Only the formatInfoField line changes, and the quotes typed around {{nick}} are not in the
    // written value.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 11 });
    EXPECT_EQ(w.lines(kFile).value(11),
        QByteArray("    \"formatInfoField\": \"{{vehicle}} {{nick}}\",\r"));
}
