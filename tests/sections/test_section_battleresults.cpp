/*
 * Tests the battle results page against the sample "battleResults.xc". A load fills the start-page
 * combo box and the check boxes and records each key's line, and a save writes back only the lines
 * whose values changed. The Results fixture loads the sample, optionally after putting other raw
 * text into the "startPage" line, so each test starts from a loaded page. A start page that no
 * combo item names leaves the combo without a selection and its line as written until a page is
 * picked.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("battleResults.xc");
// Index of the "startPage" line as lines() counts it; it is also the second entry of the section's
// key lines.
const int kStartPageLine = 8;

struct Results : SectionTestWindow
{
    explicit Results(const QByteArray &startPage = {})
    {
        useSample();
        // The sample's "startPage": 2 is replaced with the given raw text, so a test can feed an
        // unlisted number such as 4 or a quoted "2".
        if (!startPage.isEmpty())
            editFile(kFile, "\"startPage\": 2,", "\"startPage\": " + startPage + ",");
        LoadSectionBattleResults(window.get(), state);
    }
    QComboBox *startPage() const { return control<QComboBox>("ComboBox6"); }
    // The expected lines end in "\r", so each line keeps the CR of its CRLF line end.
    QByteArray startPageLine() const { return lines(kFile).value(kStartPageLine); }
};

} // namespace

TEST(SectionBattleResults, LoadShowsEveryKeyOfTheSample)
{
    Results w;
    EXPECT_EQ(w.startPage()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(ControlProps::tag(w.control<QWidget>("Image52")), kStartPageLine);
    const std::pair<const char *, bool> boxes[]
        = { { "CheckBox37", true }, { "CheckBox38", true }, { "CheckBox39", true },
              { "CheckBox40", true }, { "CheckBox41", false }, { "CheckBox43", true } };
    for (const auto &[name, checked] : boxes)
        EXPECT_EQ(w.control<QCheckBox>(name)->isChecked(), checked) << name;
    EXPECT_EQ(w.state.section(SectionId::BattleResults).KeyLines,
        (QVector<int> { 5, 8, 12, 15, 18, 21, 24, 27 }));
}

// The start page is a whole number and is written bare.
TEST(SectionBattleResults, PickedStartPageIsWrittenBareIntoItsLine)
{
    Results w;
    const QByteArray before = w.bytes(kFile);
    // Index 1 shows "2", so index 2 is the item "3", which is written without quotes.
    w.startPage()->setCurrentIndex(2);
    ASSERT_TRUE(SaveSectionBattleResults(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { kStartPageLine });
    EXPECT_EQ(w.startPageLine(), QByteArray("    \"startPage\": 3,\r"));
}

// A page no item names shows no selection; the value stays as the file has
// it until the player picks a page.
TEST(SectionBattleResults, UnlistedStartPageIsLeftAsItIs)
{
    for (const QByteArray &value : { QByteArray("4"), QByteArray("\"2\"") }) {
        SCOPED_TRACE(value.constData());
        Results w(value);
        // "4" matches no item, so nothing is selected; the quoted "2" still selects item 1. A
        // check box change then forces a save that must leave this line alone.
        EXPECT_EQ(w.startPage()->currentIndex(), value == "4" ? -1 : 1);
        w.control<QCheckBox>("CheckBox41")->setChecked(true);
        ASSERT_TRUE(SaveSectionBattleResults(w.window.get(), w.state));
        EXPECT_EQ(w.startPageLine(), "    \"startPage\": " + value + ",\r");
        LoadSectionBattleResults(w.window.get(), w.state);
        // After a reload, picking item 0 replaces either the unlisted or the quoted value with a
        // bare 1.
        w.startPage()->setCurrentIndex(0);
        ASSERT_TRUE(SaveSectionBattleResults(w.window.get(), w.state));
        EXPECT_EQ(w.startPageLine(), QByteArray("    \"startPage\": 1,\r"));
    }
}
