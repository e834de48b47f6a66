#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

// The battle loading screen and the statistics window share their shape: a
// clan icon object, then four name formats in a frame that no load touches.
namespace {

struct ShapeCase
{
    const char *name;
    SectionId id;
    const char *file;
    void (*load)(QWidget *, ConfigState &);
    bool (*save)(QWidget *, ConfigState &, QString *);
    const char *clanGroup;
    const char *formatFrame;
    const char *formatEdits[4];
    int firstFormatSlot;
    const char *xSpin;
    int xLine;
    bool xInRange; // the sample's "x" lies within its spin edit's range
};

const ShapeCase kShapes[] = {
    { "BattleLoading", SectionId::BattleLoading, "battleLoading.xc", LoadSectionBattleLoading,
        SaveSectionBattleLoading, "GroupBox77", "GroupBox78",
        { "Edit44", "Edit45", "Edit46", "Edit47" }, 14, "SpinEdit34", 24, true },
    { "StatisticForm", SectionId::StatisticForm, "statisticForm.xc", LoadSectionStatisticForm,
        SaveSectionStatisticForm, "GroupBox85", "GroupBox86",
        { "Edit48", "Edit49", "Edit50", "Edit51" }, 12, "SpinEdit41", 18, false },
};

} // namespace

TEST(SectionBattleLoading, WithoutTheClanIconTheFormatsStillLoad)
{
    for (const ShapeCase &c : kShapes) {
        SCOPED_TRACE(c.name);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        const QString file = QLatin1String(c.file);
        ASSERT_TRUE(w.editFile(file, "\"clanIcon\": {", "\"clanBadge\": {"));
        c.load(w.window.get(), w.state);
        EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>(c.clanGroup)));
        EXPECT_TRUE(ControlProps::ownEnabled(w.control<QGroupBox>(c.formatFrame)));
        const QVector<int> keyLines = w.state.section(c.id).KeyLines;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(c.formatEdits[i]);
            EXPECT_GE(keyLines.value(c.firstFormatSlot + i), 0);
            auto *edit = w.control<QLineEdit>(c.formatEdits[i]);
            EXPECT_EQ(edit->parentWidget()->objectName(), QLatin1String(c.formatFrame));
            EXPECT_TRUE(ControlProps::ownEnabled(edit));
            EXPECT_FALSE(edit->text().isEmpty());
        }
        // Nothing inside the missing object is searched, so none of it is written.
        for (int slot = c.firstFormatSlot - 8; slot < c.firstFormatSlot; ++slot)
            EXPECT_EQ(keyLines.value(slot), -1) << slot;
        const QByteArray before = w.bytes(file);
        w.type(c.formatEdits[0], QStringLiteral("{{name}}"));
        ASSERT_TRUE(c.save(w.window.get(), w.state, nullptr));
        EXPECT_EQ(changedLines(before, w.bytes(file)), QList<int> { keyLines[c.firstFormatSlot] });
    }
}

// Players write several keys on one line; each edit replaces its own token.
TEST(SectionBattleLoading, KeysSharingALineAreEachWrittenInPlace)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    const QString file = QStringLiteral("battleLoading.xc");
    LoadSectionBattleLoading(w.window.get(), w.state);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit35")->value(), 6.0);
    const QByteArray before = w.bytes(file);
    w.control<DecimalSpinEdit>("SpinEdit34")->setValue(-12);
    w.control<DecimalSpinEdit>("SpinEdit37")->setValue(-3);
    ASSERT_TRUE(SaveSectionBattleLoading(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(file)), QList<int> { 24 });
    EXPECT_EQ(
        w.lines(file).value(24), QByteArray("      \"x\": -12, \"y\": 6, \"xr\": 0, \"yr\": -3,"));
}

// The clan icon's x runs from -400 to 200; a value outside (the statistics
// window's -450) is not shown as another number: its spin edit is greyed.
TEST(SectionBattleLoading, ClanIconValuesAreShownWithinTheirRanges)
{
    for (const ShapeCase &c : kShapes) {
        SCOPED_TRACE(c.name);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        c.load(w.window.get(), w.state);
        EXPECT_EQ(w.state.section(c.id).KeyLines.value(c.firstFormatSlot - 7), c.xLine);
        auto *x = w.control<DecimalSpinEdit>(c.xSpin);
        EXPECT_EQ(x->minValue(), -400.0);
        EXPECT_EQ(x->maxValue(), 200.0);
        EXPECT_EQ(ControlProps::ownEnabled(x), c.xInRange);
        EXPECT_EQ(x->text().isEmpty(), !c.xInRange);
    }
}

// A clan icon position beyond the range stays in the file as written, also
// when another value is saved; a file without a final line end is left as
// it is by an untouched save.
TEST(SectionBattleLoading, OutOfRangeValueAndMissingFinalLineEndSurviveAnUntouchedSave)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    const QString file = QStringLiteral("statisticForm.xc");
    QByteArray text = w.bytes(file);
    ASSERT_TRUE(text.endsWith("}\r\n"));
    text.chop(2);
    ASSERT_TRUE(TestSupport::writeBytes(w.path(file), text));
    LoadSectionStatisticForm(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<DecimalSpinEdit>("SpinEdit41")));
    ASSERT_TRUE(SaveSectionStatisticForm(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(file), text);
    w.control<DecimalSpinEdit>("SpinEdit43")->setValue(-40);
    ASSERT_TRUE(SaveSectionStatisticForm(w.window.get(), w.state));
    // Every line keeps its line end, and the last line still has none.
    EXPECT_EQ(w.bytes(file), QByteArray(text).replace("\"xr\": -45,", "\"xr\": -40,"));
}
