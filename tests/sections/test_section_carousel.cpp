#include "sectiontestwindow.h"
#include "shownvalue.h"

#include "config/configlocation.h"
#include "config/configsection.h"
#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QGroupBox>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("carousel.xc");

struct Carousel : SectionTestWindow
{
    explicit Carousel(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        LoadSectionCarousel(window.get(), state);
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QString shown(const char *name) const { return shownValue(control<QWidget>(name)); }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    const QVector<int> &keyLines() const { return state.section(SectionId::Carousel).KeyLines; }
};

// Records which pages the load sequence hides.
class HiddenPages final : public LocationObserver
{
public:
    void showWarning(const QString &, const QString &) override { }
    void fileLoading(const QString &) override { }
    void hideTab(const QString &tabSheetName) override { hidden << tabSheetName; }
    void showTab(const QString &tabSheetName) override { hidden.removeAll(tabSheetName); }
    QStringList hidden;
};

} // namespace

// Filters and fields standing on one line each, or spread over several, are
// read alike; slots 10 and 11 end on the last list and object searched.
TEST(SectionCarousel, LoadShowsEveryKeyOfTheSample)
{
    Carousel w;
    struct Case
    {
        const char *control;
        const char *value;
    };
    const Case cases[] = {
        { "sCheckBox7", "true" },
        { "sSpinEdit1", "1" },
        { "sTrackBar2", "100" },
        { "sSpinEdit2", "2" },
        { "sSpinEdit3", "10" },
        { "sSpinEdit4", "2" },
        { "sCheckBox8", "false" },
        { "sCheckBox9", "false" },
        { "sCheckBox10", "true" },
        { "sCheckBox11", "true" },
        { "sCheckBox12", "true" },
        { "sCheckBox13", "true" },
        { "sCheckBox14", "false" },
        { "sCheckBox15", "true" },
        { "sCheckBox16", "true" },
        { "sDecimalSpinEdit4", "100" },
        { "sDecimalSpinEdit5", "1" },
        { "sCheckBox17", "true" },
        { "sCheckBox18", "true" },
        { "sDecimalSpinEdit12", "100" },
        { "sCheckBox19", "false" },
        { "sCheckBox20", "true" },
        { "sDecimalSpinEdit21", "1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(w.shown(c.control), QString::fromUtf8(c.value));
        EXPECT_TRUE(w.enabled(c.control));
    }
    EXPECT_EQ(w.control<DecimalSpinEdit>("sSpinEdit1")->decimalPlaces(), 2);
    // -2 lies below the range (0 to 100): no number is shown for it.
    EXPECT_FALSE(w.enabled("sDecimalSpinEdit7"));
    EXPECT_EQ(w.control<DecimalSpinEdit>("sDecimalSpinEdit7")->text(), QString());
    // A reference where a number stands cannot be shown in a spin edit.
    EXPECT_FALSE(w.enabled("sDecimalSpinEdit20"));
    EXPECT_EQ(w.keyLines(),
        (QVector<int> { 5, 7, 9, 11, 13, 14, 15, 18, 20, 21, 35, 46, 24, 25, 26, 28, 30, 36, 36, 36,
            36, 36, 37, 37, 37, 37, 37, 39, 40, 41, 42, 43, 45, 45, 45, 45, 45, 47, 48, 48, 49,
            50 }));
}

// The sample holds "1.0", a value below its range, a reference where a
// number stands, LF line ends and no final line end: none of it is touched.
TEST(SectionCarousel, UntouchedSaveLeavesTheFileAsItWas)
{
    Carousel w;
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
}

// Modern files hold "rows": 0 ("use client settings"), below the range of
// its spin edit (1 to 10): the spin edit and its bar show no number, and a
// save of another value leaves the line as the file writes it.
TEST(SectionCarousel, RowsOfTheClientSettingsAreNotShownAsAnotherNumber)
{
    Carousel w("sections/carousel_rows_client.xc");
    auto *rows = w.control<DecimalSpinEdit>("sSpinEdit2");
    auto *bar = w.control<TrackBar>("sTrackBar3");
    EXPECT_FALSE(w.enabled("sSpinEdit2"));
    EXPECT_FALSE(w.enabled("sTrackBar3"));
    EXPECT_EQ(rows->text(), QString());
    EXPECT_EQ(bar->position(), bar->minimum());
    EXPECT_EQ(w.keyLines().value(3), 12);

    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
    w.control<QCheckBox>("sCheckBox8")->setChecked(true);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile),
        QByteArray(before).replace("\"alwaysShowFilters\": false", "\"alwaysShowFilters\": true"));
    EXPECT_EQ(w.line(12), QByteArray("    \"rows\": 0,\r"));
    LoadSectionCarousel(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("sSpinEdit2"));
    EXPECT_EQ(rows->text(), QString());
}

// Typing admits both ends of a range: "10,00" needs five characters.
TEST(SectionCarousel, ZoomAdmitsItsLargestValueTyped)
{
    Carousel w;
    EXPECT_EQ(w.control<DecimalSpinEdit>("sSpinEdit1")->maxLength(), 5);
    EXPECT_EQ(w.control<DecimalSpinEdit>("sDecimalSpinEdit2")->maxLength(), 3);
}

TEST(SectionCarousel, OneEditPerKindIsWrittenIntoItsOwnLine)
{
    Carousel w;
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox14")->setChecked(true);
    w.control<DecimalSpinEdit>("sSpinEdit1")->setValue(1.25);
    w.control<DecimalSpinEdit>("sDecimalSpinEdit14")->setValue(7);
    w.control<TrackBar>("sTrackBar25")->setValue(2);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    const QByteArray after = w.bytes(kFile);
    // The sample has LF line ends and none after its last line; both stay.
    EXPECT_EQ(changedLines(before, after), (QList<int> { 9, 28, 45, 50 }));
    EXPECT_TRUE(after.endsWith("}\n}"));
    EXPECT_EQ(w.line(9), QByteArray("    \"zoom\": 1.25,"));
    EXPECT_EQ(w.line(28), QByteArray("      \"favorite\": { \"enabled\": true },"));
    EXPECT_EQ(w.line(45),
        QByteArray(
            "      \"xp\":       { \"visible\": false, \"dx\": 7, \"dy\": 0, \"alpha\": 100, "
            "\"scale\": 1 },"));
    EXPECT_EQ(w.line(50), QByteArray("        \"scale\": 2,"));
}

// Each "level" is searched from its own list, so the filter's and the
// field's are told apart.
TEST(SectionCarousel, TheTwoLevelsAreSearchedFromTheirOwnLists)
{
    Carousel w;
    w.control<QCheckBox>("sCheckBox13")->setChecked(false);
    w.control<DecimalSpinEdit>("sDecimalSpinEdit6")->setValue(4);
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.line(26), QByteArray("      \"level\":    { \"enabled\": false },"));
    EXPECT_TRUE(w.line(37).contains("\"dx\": 4,"));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)).mid(0, 2), (QList<int> { 26, 37 }));
}

// Without a filter "level", the search from the "filters" line finds the
// fields' "level", which is not the filter's: the filter's box is disabled
// and the load goes on with the other filters and the fields.
TEST(SectionCarousel, MissingFilterLevelDisablesItsBoxAndTheLoadGoesOn)
{
    Carousel w("sections/carousel_filter_level_missing.xc");
    const QVector<int> &lines = w.keyLines();
    EXPECT_TRUE(w.line(lines.value(11)).contains("\"tankName\""));
    EXPECT_EQ(lines.value(14), -1);
    EXPECT_FALSE(w.enabled("sCheckBox13"));
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox13")->setChecked(true);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile), before);
    EXPECT_TRUE(w.enabled("sCheckBox14"));
    EXPECT_TRUE(w.enabled("sCheckBox15"));
    EXPECT_EQ(lines.value(15), 27);
    EXPECT_EQ(lines.value(22), 36);
    EXPECT_EQ(lines.value(41), 49);
    EXPECT_TRUE(w.enabled("sGroupBox13"));
}

// A newer carousel offers other filters and names "nation", "type" and
// "level" only in its sorting list ("level" also among the fields, after
// the filters): none of them is a filter, so their boxes are greyed and show
// no choice, and a save of another change writes that change alone.
TEST(SectionCarousel, NamesOnlyInTheSortingListOrAnotherObjectAreNoFilters)
{
    Carousel w("sections/carousel_sorting_criteria.xc");
    for (const char *box : { "sCheckBox11", "sCheckBox12", "sCheckBox13", "sCheckBox15" }) {
        EXPECT_FALSE(w.control<QWidget>(box)->isEnabled()) << box;
        EXPECT_FALSE(w.control<QCheckBox>(box)->isChecked()) << box;
    }
    for (const int slot : { 12, 13, 14, 16 })
        EXPECT_EQ(w.keyLines().value(slot), -1) << slot;
    EXPECT_TRUE(w.enabled("sCheckBox14"));
    EXPECT_EQ(w.line(w.keyLines().value(22)),
        QByteArray("      \"level\":    { \"visible\": true,  \"dx\": 0, \"dy\": -2, \"alpha\": "
                   "100, \"scale\": 1 },"));

    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("sCheckBox14")->setChecked(false);
    ASSERT_TRUE(SaveSectionCarousel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(kFile),
        QByteArray(before).replace(
            "\"favorite\": { \"enabled\": true }", "\"favorite\": { \"enabled\": false }"));
}

TEST(SectionCarousel, MissingFilterObjectDisablesOnlyItsBox)
{
    Carousel w;
    ASSERT_TRUE(w.editFile(kFile, "\"favorite\": {", "\"starred\": {"));
    LoadSectionCarousel(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("sCheckBox14"));
    EXPECT_EQ(w.keyLines().value(15), -1);
    EXPECT_TRUE(w.enabled("sCheckBox15"));
    EXPECT_EQ(w.keyLines().value(16), 30);
    EXPECT_TRUE(w.enabled("sCheckBox13"));
}

TEST(SectionCarousel, WithoutFiltersTheFieldsStillLoad)
{
    Carousel w;
    ASSERT_TRUE(w.editFile(kFile, "\"filters\": {", "\"filterBar\": {"));
    LoadSectionCarousel(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("sGroupBox7"));
    for (int slot = 12; slot <= 16; ++slot)
        EXPECT_EQ(w.keyLines().value(slot), -1) << slot;
    EXPECT_TRUE(w.enabled("sGroupBox8"));
    EXPECT_EQ(w.keyLines().value(17), 36);
    EXPECT_EQ(w.keyLines().value(41), 50);
}

// The carousel's own "enabled" is missing: the first "enabled" after the
// section line is the "nation" filter's, not the carousel's, whose box is
// disabled while the filter's keeps its own.
TEST(SectionCarousel, WithoutItsOwnEnabledNoLaterOneIsTaken)
{
    Carousel w;
    ASSERT_TRUE(w.editFile(kFile, "    \"enabled\": true,\n    // Size", "    // Size"));
    LoadSectionCarousel(w.window.get(), w.state);
    EXPECT_EQ(w.keyLines().value(1), -1);
    EXPECT_GE(w.keyLines().value(12), 0);
    EXPECT_FALSE(w.enabled("sCheckBox7"));
    EXPECT_TRUE(w.enabled("sCheckBox11"));
}

// A hangar file without a carousel reference: the carousel gets "-1", only
// its page is hidden, and its load and save touch nothing.
TEST(SectionCarousel, MissingReferenceHidesOnlyItsPageAndReadsAndWritesNothing)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    ASSERT_TRUE(w.editFile(
        QStringLiteral("hangar.xc"), "    \"carousel\": ${\"carousel.xc\":\"carousel\"}\r\n", ""));
    ASSERT_TRUE(w.editFile(QStringLiteral("hangar.xc"), "    },\r\n    // Vehicle carousel",
        "    }\r\n    // Vehicle carousel"));
    ConfigState &state = w.state;
    HiddenPages pages;
    ASSERT_TRUE(loadMainConfig(state));
    for (const SectionLocation &location : sectionLocations()) {
        if (location.id == SectionId::Hangar || location.id == SectionId::Carousel)
            checkSection(state, location, pages);
    }
    EXPECT_EQ(pages.hidden, QStringList { QStringLiteral("TabSheet3_4") });
    EXPECT_TRUE(state.section(SectionId::Hangar).Loaded);
    EXPECT_EQ(state.section(SectionId::Carousel).FileName, QStringLiteral("-1"));

    w.control<QCheckBox>("sCheckBox7")->setChecked(false);
    w.control<QGroupBox>("sGroupBox3")->setEnabled(false);
    state.section(SectionId::Carousel).KeyLines = { 7 };
    LoadSectionCarousel(w.window.get(), state);
    EXPECT_FALSE(w.control<QCheckBox>("sCheckBox7")->isChecked());
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("sGroupBox3")));
    EXPECT_EQ(state.section(SectionId::Carousel).KeyLines, QVector<int> { 7 });
    const QByteArray before = w.bytes(kFile);
    EXPECT_TRUE(SaveSectionCarousel(w.window.get(), state));
    EXPECT_EQ(w.bytes(kFile), before);
}

// The hangar file names the carousel's file, relative to the configuration.
TEST(SectionCarousel, ItsFileIsResolvedThroughTheHangarFile)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    ASSERT_TRUE(
        w.editFile(QStringLiteral("hangar.xc"), "${\"carousel.xc\":", "${\"garage/cards.xc\":"));
    ASSERT_TRUE(QDir(w.dir.path()).mkdir(QStringLiteral("garage")));
    ASSERT_TRUE(QFile::rename(w.path(kFile), w.path(QStringLiteral("garage/cards.xc"))));
    HiddenPages pages;
    ASSERT_TRUE(loadMainConfig(w.state));
    for (const SectionLocation &location : sectionLocations()) {
        if (location.id == SectionId::Hangar || location.id == SectionId::Carousel)
            checkSection(w.state, location, pages);
    }
    EXPECT_TRUE(pages.hidden.isEmpty());
    EXPECT_EQ(w.state.section(SectionId::Carousel).FileName, QStringLiteral("garage/cards.xc"));
    LoadSectionCarousel(w.window.get(), w.state);
    EXPECT_EQ(w.state.section(SectionId::Carousel).KeyLines.value(0), 5);
}
