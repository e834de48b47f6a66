/*
 * Tests the hit log section against hitLog.xc, whose keys come from the log itself, from hpLeft
 * and from a shadow object. The local shown() turns each control kind into one comparable text,
 * and expectShown compares a list of such pairs. The tests check four things: load shows the
 * sample, saves rewrite only value tokens, the shadow is found even above the log keys or written
 * on one line, and values load cannot show are disabled and kept byte for byte.
 */
#include "sectiontestwindow.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("hitLog.xc");

struct HitLog : SectionTestWindow
{
    explicit HitLog(const char *fixture = nullptr)
    {
        useSample();
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        LoadSectionHitLog(window.get(), state);
    }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    bool save() { return SaveSectionHitLog(window.get(), state); }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    // This returns the key line of the given slot, or 0 past the end of KeyLines, since
    // QVector::value returns a default int there; -1 marks a key not found.
    int slot(int row) const { return state.section(SectionId::HitLog).KeyLines.value(row); }
};

// What a control shows, in one text for every kind.
QString shown(const SectionTestWindow &w, const char *name)
{
    QWidget *control = w.control<QWidget>(name);
    // Each known kind is tried in turn with qobject_cast. An unknown kind yields "?", which no
    // expected value equals, so the case fails visibly.
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *spin = qobject_cast<DecimalSpinEdit *>(control))
        return QString::number(spin->value());
    if (auto *bar = qobject_cast<TrackBar *>(control))
        return QString::number(bar->position());
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *swatch = qobject_cast<ColorSwatch *>(control))
        return QString::number(swatch->brushColor(), 16);
    return QStringLiteral("?");
}

struct Shown
{
    const char *control;
    const char *value;
};

void expectShown(const HitLog &w, std::initializer_list<Shown> cases)
{
    for (const Shown &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(shown(w, c.control), QString::fromUtf8(c.value));
    }
}

} // namespace

TEST(SectionHitLog, LoadShowsEveryKeyOfTheSample)
{
    HitLog w;
    expectShown(w,
        {
            { "CheckBox65", "true" },
            { "CheckBox66", "true" },
            { "Edit55", "<font color='#FFFFFF'>Hits:</font>" },
            { "SpinEdit59", "270" },
            { "TrackBar53", "270" },
            { "SpinEdit60", "5" },
            { "SpinEdit61", "500" },
            { "SpinEdit62", "1000" },
            { "SpinEdit63", "15" },
            { "ComboBox8", "down" },
            { "CheckBox6", "true" },
            { "ComboBox9", "end" },
            { "Edit57", "<font face='xvm'>&#x2B;</font>" },
            { "Edit58", "${\"hitLog.xc\":\"hitLog.deadMarker\"}" },
            { "Edit59", "<font color='#FFFFFF'>Hits: 0</font>" },
            { "Edit62", "#000000" },
            { "Shape9", "0" },
            { "SpinEdit64", "75" },
            { "SpinEdit65", "45" },
            { "SpinEdit66", "0" },
            { "SpinEdit67", "0.5" },
            { "TrackBar61", "5" },
            { "SpinEdit68", "150" },
        });
    for (const char *name : { "GroupBox99", "GroupBox101", "GroupBox102", "Edit61", "SpinEdit68" })
        EXPECT_TRUE(w.enabled(name)) << name;
    // The value 0.5 appears as 0,5 in the text, so the spin edit formats its decimals with a
    // comma.
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit67")->text(), QStringLiteral("0,5"));
}

TEST(SectionHitLog, EditedValuesAreWrittenIntoTheirOwnLines)
{
    HitLog w;
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit59")->setValue(-400);
    w.control<QComboBox>("ComboBox8")->setCurrentIndex(0);
    w.control<DecimalSpinEdit>("SpinEdit67")->setValue(7.5);
    w.type("Edit62", QStringLiteral("#ff8000"));
    ASSERT_TRUE(w.save());
    // Four edits touch four lines: a negative x, the first combo item, a fractional size and a
    // colour written with a quoted 0x prefix. The sample's lines end with no carriage return.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 18, 25, 41, 45 }));
    EXPECT_EQ(w.line(18), QByteArray("    \"x\": -400,"));
    EXPECT_EQ(w.line(25), QByteArray("    \"direction\": \"up\","));
    EXPECT_EQ(w.line(41), QByteArray("      \"color\": \"0xff8000\","));
    EXPECT_EQ(w.line(45), QByteArray("      \"size\": 7.5,"));
}

TEST(SectionHitLog, ShadowAboveTheLogIsTheOneTheShadowKeysUse)
{
    HitLog w("sections/hitlog_shadow_above.xc");
    EXPECT_EQ(w.slot(19), 2);
    EXPECT_EQ(w.slot(20), 3);
    expectShown(w,
        {
            { "Edit62", "#112233" },
            { "SpinEdit64", "40" },
            { "SpinEdit65", "90" },
            { "SpinEdit66", "2" },
            { "SpinEdit67", "1.5" },
            { "TrackBar61", "15" },
            { "SpinEdit68", "300" },
            { "SpinEdit59", "-5" },
            { "ComboBox8", "up" },
            { "ComboBox9", "begin" },
        });
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit64")->setValue(55);
    ASSERT_TRUE(w.save());
    // Changing one shadow value writes only its line near the top of the file.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 4 });
    EXPECT_EQ(w.line(4), QByteArray("    \"alpha\": 55,"));
}

TEST(SectionHitLog, WithoutHpLeftTheLogKeysStillLoadFromTheLogsLine)
{
    HitLog w;
    w.replaceFile(kFile, QStringLiteral("sections/hitlog_no_hpleft.xc"));
    LoadSectionHitLog(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox101"));
    // Slots 2 to 5 belong to the missing object and are -1.
    for (int row : { 2, 3, 4, 5 })
        EXPECT_EQ(w.slot(row), -1) << row;
    expectShown(w,
        {
            { "SpinEdit59", "12" },
            { "SpinEdit62", "78" },
            { "SpinEdit63", "9" },
            { "Edit61", "{{dmg}}" },
            { "SpinEdit64", "75" },
        });
    // The one-line shadow takes an edit into its own token only.
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit65")->setValue(90);
    w.control<QCheckBox>("CheckBox66")->setChecked(false); // still showing the sample's key
    ASSERT_TRUE(w.save());
    // Only the one-line shadow changes: angle becomes 90 and its other tokens and spacing stay as
    // before. The check box change writes nothing, since its key has no line in this file.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 17 });
    EXPECT_EQ(w.line(17),
        QByteArray("    \"shadow\": { \"color\": \"0x000000\", \"alpha\": 75, \"angle\": 90, "
                   "\"distance\": 0, \"size\": 0.5, \"strength\": 150 }\r"));
}

// Numbers that are not numbers, a value out of range, an item no combo
// holds, a value on the next line, LF line ends and no line end at the end.
TEST(SectionHitLog, ValuesItCannotShowAreDisabledAndKeptByteForByte)
{
    HitLog w("sections/hitlog_messy.xc");
    // Each of these controls meets a value it cannot show and is disabled, together with its
    // paired track bar.
    for (const char *name : { "SpinEdit59", "TrackBar53", "SpinEdit60", "TrackBar54", "SpinEdit61",
             "TrackBar55", "Edit61", "SpinEdit62", "TrackBar56" })
        EXPECT_FALSE(w.enabled(name)) << name;
    // 1200 lies beyond the range (0 to 1000): no number is shown for it.
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit62")->text(), QString());
    // A value no combo item holds leaves the combo with no selection.
    EXPECT_EQ(w.control<QComboBox>("ComboBox8")->currentIndex(), -1);
    EXPECT_EQ(shown(w, "Edit62"), QStringLiteral("#00ff00"));

    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(w.save());
    LoadSectionHitLog(w.window.get(), w.state);
    ASSERT_TRUE(w.save());
    // Saving, reloading and saving again must keep every byte, including the LF ends and the
    // missing final line end.
    EXPECT_EQ(w.bytes(kFile), before);

    w.control<DecimalSpinEdit>("SpinEdit63")->setValue(20);
    ASSERT_TRUE(w.save());
    QByteArray expected = before;
    // Changing one count rewrites only its token, turning 15.0 into 20, and the rest of the file
    // stays equal to before.
    expected.replace("\"lines\": 15.0,", "\"lines\": 20,");
    EXPECT_EQ(w.bytes(kFile), expected);
}

TEST(SectionHitLog, MissingSectionKeyDisablesThePageAndSavesNothing)
{
    HitLog w;
    ASSERT_TRUE(w.editFile(kFile, "\"hitLog\": {", "\"hitLogOld\": {"));
    LoadSectionHitLog(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox99"));
    EXPECT_EQ(w.slot(19), -1);
    const QByteArray before = w.bytes(kFile);
    w.control<DecimalSpinEdit>("SpinEdit64")->setValue(10);
    ASSERT_TRUE(w.save());
    // Renaming the section key leaves every slot unfound, so the changed value is not written.
    EXPECT_EQ(w.bytes(kFile), before);
}
