#include "sections/sectiontestwindow.h"

#include "lists/listeditors.h"
#include "lists/listgroups.h"
#include "lists/mapcircleseditor.h"

#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/sectionengine.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("circles.xc");

struct Circles : SectionTestWindow
{
    explicit Circles(const char *fixture = nullptr)
    {
        installListEditors();
        useSample();
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        load();
    }
    void load() { LoadSectionCircles(window.get(), state); }
    bool save()
    {
        QString error;
        const bool saved = SaveSectionCircles(window.get(), state, &error);
        EXPECT_TRUE(saved) << qPrintable(error);
        return saved;
    }
    template <typename W> W *in(int n, const char *role) const
    {
        return window->findChild<W *>(QLatin1String(role) + QStringLiteral("MapCircle%1").arg(n));
    }
    QList<QGroupBox *> groups() const
    {
        QList<QGroupBox *> groups;
        for (QWidget *entry : ListGroups::entries(control<QScrollArea>("ScrollBox25")))
            groups << qobject_cast<QGroupBox *>(entry);
        return groups;
    }
    // The file as a save writes it, with `before` replaced by `after` once
    // (every line keeps its line end, the last one its lack of one).
    QByteArray expected(const QByteArray &original, const char *before, const char *after) const
    {
        QByteArray bytes = original;
        const qsizetype at = bytes.indexOf(before);
        EXPECT_GE(at, 0) << before;
        return at < 0 ? bytes : bytes.replace(at, qstrlen(before), after);
    }
};

} // namespace

TEST(MapCirclesEditor, EveryCircleShowsAsAGroupWithItsValues)
{
    Circles w;
    ASSERT_EQ(w.groups().size(), 6);
    EXPECT_EQ(MapCircles::loadedCount(w.control<QWidget>("ScrollBox25")), 6);

    EXPECT_TRUE(w.in<QCheckBox>(0, "En_")->isChecked());
    EXPECT_EQ(w.in<QLineEdit>(0, "Dst_Edt")->text(), QStringLiteral("blindarea"));
    EXPECT_EQ(w.in<QComboBox>(0, "Dst_CB")->currentText(), QStringLiteral("blindarea"));
    EXPECT_EQ(w.in<DecimalSpinEdit>(0, "Thck_SpnEdt")->value(), 0.75);
    EXPECT_EQ(w.in<TrackBar>(0, "Thck_TrckBr")->position(), 75);
    EXPECT_EQ(w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->value(), 80);
    EXPECT_EQ(w.in<QLineEdit>(0, "Clr_Edt")->text(), QStringLiteral("#3EB5F1"));
    EXPECT_EQ(w.in<ColorSwatch>(0, "Clr_Prv")->brushColor(), TColor(0xF1B53E));

    // A distance in metres shows the number and the combo's first item.
    EXPECT_EQ(w.in<QLineEdit>(1, "Dst_Edt")->text(), QStringLiteral("445"));
    EXPECT_EQ(w.in<QComboBox>(1, "Dst_CB")->currentIndex(), 0);

    // Scale 1.5 is no whole number, and a thickness of 12 lies beyond the
    // pair's 10: each pair is off and shows what the file holds.
    EXPECT_FALSE(w.in<DecimalSpinEdit>(4, "Scl_SpnEdt")->isEnabled());
    EXPECT_FALSE(w.in<TrackBar>(4, "Scl_TrckBr")->isEnabled());
    EXPECT_EQ(w.in<DecimalSpinEdit>(4, "Scl_SpnEdt")->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(w.in<DecimalSpinEdit>(4, "Alp_SpnEdt")->isEnabled());
    EXPECT_FALSE(w.in<DecimalSpinEdit>(4, "Thck_SpnEdt")->isEnabled());
    EXPECT_FALSE(w.in<TrackBar>(4, "Thck_TrckBr")->isEnabled());
    EXPECT_EQ(w.in<DecimalSpinEdit>(4, "Thck_SpnEdt")->text(), QStringLiteral("12"));

    // A reference where a colour is expected is shown as written.
    EXPECT_EQ(
        w.in<QLineEdit>(5, "Clr_Edt")->text(), QStringLiteral("${\"colors.xc\":\"def.standing\"}"));
}

TEST(MapCirclesEditor, AnUnchangedSaveLeavesEveryFileAsItWas)
{
    Circles w;
    const QByteArray circles = w.bytes(kFile);
    const QByteArray minimap = w.bytes(QStringLiteral("minimap.xc"));
    ASSERT_TRUE(w.save());
    // A save writes nothing: the file keeps its LF line ends and its missing last line end.
    EXPECT_EQ(w.bytes(kFile), circles);
    EXPECT_EQ(w.bytes(QStringLiteral("minimap.xc")), minimap);
}

TEST(MapCirclesEditor, IdenticalCirclesEachSaveIntoTheirOwnLine)
{
    Circles w;
    const QByteArray before = w.bytes(kFile);
    w.in<DecimalSpinEdit>(3, "Alp_SpnEdt")->setValue(35);
    ASSERT_TRUE(w.save());
    QByteArray expected = before;
    const QByteArray line = "\"distance\": 50, \"scale\": 1, \"thickness\": 1.5, \"alpha\": 60";
    const qsizetype second = expected.indexOf(line, expected.indexOf(line) + 1);
    ASSERT_GT(second, 0);
    expected.replace(
        second, line.size(), "\"distance\": 50, \"scale\": 1, \"thickness\": 1.5, \"alpha\": 35");
    EXPECT_EQ(w.bytes(kFile), expected);
    // The refresh after it shows the saved value in the same group.
    w.load();
    EXPECT_EQ(w.in<DecimalSpinEdit>(3, "Alp_SpnEdt")->value(), 35);
    EXPECT_EQ(w.in<DecimalSpinEdit>(2, "Alp_SpnEdt")->value(), 60);
}

TEST(MapCirclesEditor, ChangedValuesAreWrittenInTheirFileForms)
{
    Circles w;
    const QByteArray before = w.bytes(kFile);
    TestSupport::retypeText(w.in<QLineEdit>(1, "Dst_Edt"), QStringLiteral("MOTION"));
    EXPECT_EQ(w.in<QComboBox>(1, "Dst_CB")->currentText(), QStringLiteral("motion"));
    w.in<DecimalSpinEdit>(1, "Thck_SpnEdt")->setValue(1);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile),
        w.expected(before, "\"distance\": 445, \"scale\": 1, \"thickness\": 1.1,",
            "\"distance\": \"MOTION\", \"scale\": 1, \"thickness\": 1.0,"));
}

TEST(MapCirclesEditor, ChoosingANameOrTypingANumber)
{
    Circles w;
    const QByteArray before = w.bytes(kFile);
    auto *combo = w.in<QComboBox>(2, "Dst_CB");
    combo->setCurrentIndex(2);
    emit combo->activated(2); // the player picks "motion"
    EXPECT_EQ(w.in<QLineEdit>(2, "Dst_Edt")->text(), QStringLiteral("motion"));
    combo->setCurrentIndex(0);
    emit combo->activated(0); // "Select" changes nothing
    EXPECT_EQ(w.in<QLineEdit>(2, "Dst_Edt")->text(), QStringLiteral("motion"));
    TestSupport::retypeText(w.in<QLineEdit>(0, "Dst_Edt"), QStringLiteral("75"));
    EXPECT_EQ(w.in<QComboBox>(0, "Dst_CB")->currentIndex(), 0);
    w.in<DecimalSpinEdit>(0, "Thck_SpnEdt")->setValue(10);
    TestSupport::retypeText(w.in<QLineEdit>(0, "Clr_Edt"), QStringLiteral("#123456"));
    ASSERT_TRUE(w.save());
    QByteArray expected = w.expected(before,
        "{ \"enabled\": true,  \"distance\": \"blindarea\", \"scale\": 1, \"thickness\": 0.75, "
        "\"alpha\": 80, \"color\": \"0x3EB5F1\" }",
        "{ \"enabled\": true,  \"distance\": 75, \"scale\": 1, \"thickness\": 10, "
        "\"alpha\": 80, \"color\": \"0x123456\" }");
    const QByteArray third = "\"enabled\": false, \"distance\": 50,";
    expected.replace(
        expected.indexOf(third), third.size(), "\"enabled\": false, \"distance\": \"motion\",");
    EXPECT_EQ(w.bytes(kFile), expected);
}

TEST(MapCirclesEditor, AScaleThatIsNoWholeNumberIsKeptWhenItsCircleSaves)
{
    Circles w;
    const QByteArray before = w.bytes(kFile);
    w.in<DecimalSpinEdit>(4, "Alp_SpnEdt")->setValue(50);
    ASSERT_TRUE(w.save());
    // Thickness 12 was shown as 10 but not changed: it stays 12.
    EXPECT_EQ(w.bytes(kFile),
        w.expected(before, "\"scale\": 1.5, \"thickness\": 12, \"alpha\": 100,",
            "\"scale\": 1.5, \"thickness\": 12, \"alpha\": 50,"));
}

TEST(MapCirclesEditor, ARefreshRebuildsNothingAndFewerCirclesKeepTheRestOutOfTheSave)
{
    Circles w;
    const QList<QGroupBox *> groups = w.groups();
    QList<QRect> places;
    for (QGroupBox *group : groups)
        places << group->geometry();
    auto *thickness = w.in<DecimalSpinEdit>(0, "Thck_SpnEdt");
    thickness->setValue(3);
    w.load(); // Refresh: the file's values come back into the same controls
    EXPECT_EQ(w.groups(), groups);
    EXPECT_EQ(w.in<DecimalSpinEdit>(0, "Thck_SpnEdt"), thickness);
    EXPECT_EQ(thickness->value(), 0.75);

    // The file now holds four circles: groups 4 and 5 stay with their last
    // values and a save never writes them.
    ASSERT_TRUE(w.editFile(kFile, "      { \"enabled\": true,  \"distance\": \"motion\"",
        "      // \"distance\": \"motion\""));
    ASSERT_TRUE(w.editFile(kFile, "      { \"enabled\": true,  \"distance\": \"standing\"",
        "      // \"distance\": \"standing\""));
    w.load();
    EXPECT_EQ(w.groups().size(), 6);
    EXPECT_EQ(MapCircles::loadedCount(w.control<QWidget>("ScrollBox25")), 4);
    EXPECT_EQ(w.in<DecimalSpinEdit>(5, "Alp_SpnEdt")->value(), 70);
    const QByteArray before = w.bytes(kFile);
    w.in<DecimalSpinEdit>(5, "Alp_SpnEdt")->setValue(1);
    w.in<QCheckBox>(4, "En_")->setChecked(false);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
}

TEST(MapCirclesEditor, AFileWithoutCirclesIsNeverWrittenByTheList)
{
    Circles w;
    w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->setValue(5);
    ASSERT_TRUE(w.editFile(kFile, "\"circles\": {", "\"rings\": {"));
    const QByteArray before = w.bytes(kFile);
    w.load();
    EXPECT_FALSE(w.control<QWidget>("ScrollBox25")->isEnabled());
    EXPECT_EQ(w.groups().size(), 6); // the groups stay, with what they showed
    EXPECT_EQ(w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->value(), 5);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(w.bytes(kFile), before);
}

TEST(MapCirclesEditor, AViewWithoutItsBlankFindsNoCircles)
{
    Circles w;
    ASSERT_TRUE(w.editFile(kFile, "\"view\": [", "\"view\":["));
    auto *box = w.control<QWidget>("ScrollBox25");
    w.load();
    EXPECT_EQ(MapCircles::loadedCount(box), 0);
    EXPECT_TRUE(box->isEnabled());
}

TEST(MapCirclesEditor, APageSaveWritesTheSwitchAndTheListInOneWrite)
{
    Circles w;
    const QByteArray before = w.bytes(kFile);
    w.control<QCheckBox>("CheckBox61")->setChecked(false);
    w.in<DecimalSpinEdit>(1, "Alp_SpnEdt")->setValue(46);
    {
        SectionEngine::PageSave pageSave;
        ASSERT_TRUE(w.save());
        // Nothing is written before the page save commits.
        EXPECT_EQ(w.bytes(kFile), before);
        QStringList failures;
        EXPECT_TRUE(pageSave.commit(&failures).isEmpty()) << qPrintable(failures.join('\n'));
    }
    QByteArray expected = w.expected(before, "\"alpha\": 45,", "\"alpha\": 46,");
    const QByteArray on = "\"circles\": {\n    \"enabled\": true,";
    ASSERT_GE(expected.indexOf(on), 0);
    expected.replace(on, "\"circles\": {\n    \"enabled\": false,");
    EXPECT_EQ(w.bytes(kFile), expected);
}

// Circles commented out with "//" or inside "/* */" are no circles, and a
// macro with braces in a string ends none: every group stands for its own
// circle, a value that is no value of its control is shown off, and the
// other values are written into their own tokens, also in a circle over
// several lines.
TEST(MapCirclesEditor, CommentedOutCirclesAndMacrosLeaveEveryGroupOnItsOwnCircle)
{
    Circles w("lists/circles_real.xc");
    const QByteArray before = w.bytes(kFile);
    ASSERT_EQ(w.groups().size(), 4);
    EXPECT_EQ(MapCircles::loadedCount(w.control<QWidget>("ScrollBox25")), 4);

    // The macro where a switch's value belongs: shown off, as the file holds it.
    EXPECT_FALSE(w.in<QCheckBox>(0, "En_")->isEnabled());
    EXPECT_EQ(w.in<QLineEdit>(0, "Dst_Edt")->text(), QStringLiteral("blindarea"));
    EXPECT_TRUE(w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->isEnabled());
    EXPECT_EQ(w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->value(), 80);
    EXPECT_EQ(w.in<QLineEdit>(1, "Dst_Edt")->text(), QStringLiteral("{{my-vtype-key=SPG?0|564}}"));
    EXPECT_EQ(w.in<DecimalSpinEdit>(1, "Alp_SpnEdt")->value(), 45);
    EXPECT_EQ(w.in<QLineEdit>(2, "Dst_Edt")->text(), QStringLiteral("standing"));
    EXPECT_EQ(w.in<DecimalSpinEdit>(2, "Scl_SpnEdt")->value(), 2);
    EXPECT_FALSE(w.in<QCheckBox>(3, "En_")->isChecked());
    EXPECT_EQ(w.in<DecimalSpinEdit>(3, "Thck_SpnEdt")->value(), 1.5);

    w.in<DecimalSpinEdit>(0, "Alp_SpnEdt")->setValue(81);
    w.in<DecimalSpinEdit>(1, "Thck_SpnEdt")->setValue(1.2);
    w.in<DecimalSpinEdit>(2, "Alp_SpnEdt")->setValue(71);
    w.in<QCheckBox>(3, "En_")->setChecked(true);
    ASSERT_TRUE(w.save());
    QByteArray expected = w.expected(
        before, "\"thickness\": 0.75, \"alpha\": 80,", "\"thickness\": 0.75, \"alpha\": 81,");
    expected = w.expected(
        expected, "\"thickness\": 1.1, \"alpha\": 45,", "\"thickness\": 1.2, \"alpha\": 45,");
    expected = w.expected(
        expected, "\"thickness\": 1, \"alpha\": 70,", "\"thickness\": 1, \"alpha\": 71,");
    expected = w.expected(expected,
        "{ \"enabled\": false, \"distance\": 50, \"scale\": 1, \"thickness\": 1.5",
        "{ \"enabled\": true, \"distance\": 50, \"scale\": 1, \"thickness\": 1.5");
    EXPECT_EQ(w.bytes(kFile), expected);
}

// A change the save cannot write is named by the save's message (file and
// circle), and the file keeps its bytes: a circle another program changed
// since the load.
TEST(MapCirclesEditor, ACircleChangeThatCannotBeWrittenIsNamedBySave)
{
    struct Case
    {
        const char *name;
        int circle;
        const char *outside; // what another program changes first, or nothing
        const char *note;
    };
    const Case cases[] = {
        { "ChangedSinceTheLoad", 3, "\"thickness\": 1.5, \"alpha\": 60", "view 4" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Circles w("lists/circles_real.xc");
        w.in<DecimalSpinEdit>(c.circle, "Alp_SpnEdt")->setValue(33);
        if (c.outside)
            ASSERT_TRUE(w.editFile(kFile, c.outside, "\"thickness\": 1.6, \"alpha\": 60"));
        const QByteArray before = w.bytes(kFile);
        QString note;
        ASSERT_TRUE(SaveSectionCircles(w.window.get(), w.state, &note));
        EXPECT_TRUE(note.contains(QStringLiteral("circles.xc: ") + QLatin1String(c.note)))
            << note.toStdString();
        EXPECT_EQ(w.bytes(kFile), before);
    }
}
