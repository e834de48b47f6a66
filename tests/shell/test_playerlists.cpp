// The list pages on files shaped like players' own, driven through the page
// buttons of the main window: thresholds with decimals, values another
// program changed since the load, lists the file gives twice in one object
// and lists the file does not have.

#include "samplewindow.h"

#include "keyinput.h"

#include "sections/colorswatch.h"
#include "sections/decimalspinedit.h"

#include "config/textprimitives.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QByteArray fixture(const char *name)
{
    return TestSupport::readBytes(TestSupport::fixturePath(QLatin1String(name)));
}

QLineEdit *editOn(const SampleWindow &w, const char *box, const char *name)
{
    auto *scroll = w.control<QWidget>(box);
    return scroll ? scroll->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
}

// One threshold of a scale, typed over with a decimal comma.
struct ThresholdCase
{
    const char *name;
    const char *file; // the file put in place of the sample's; none: the sample's
    const char *section; // "alpha.xc" or "colors.xc"
    std::initializer_list<const char *> open; // the sheets that show the list
    const char *box;
    const char *edit;
    const char *shown; // what the file holds
    const char *typed;
    const char *typedShown;
    QByteArray before; // the row's text in the file
    QByteArray after;
    const char *save;
    const char *refresh;
};

// clang-format off
const ThresholdCase kThresholds[] = {
    {"TransparencyX", "lists/alpha_decimals.xc", "alpha.xc", {}, "ScrollBox28",
     "Alpha_EditScrollBox280", "16.4", "16,5", "16.5",
     "{ \"value\": 16.4, \"alpha\"", "{ \"value\": 16.5, \"alpha\"", "BtSave20", "BtRefresh20"},
    {"TransparencyHpRatio", "lists/alpha_decimals.xc", "alpha.xc", {}, "ScrollBox27",
     "Alpha_EditScrollBox271", "33.3", "33,75", "33.75",
     "{ \"value\": 33.3, \"alpha\": 50 }", "{ \"value\": 33.75, \"alpha\": 50 }", "BtSave20",
     "BtRefresh20"},
    {"TransparencyKbWholeNumberWithPoint", "lists/alpha_decimals.xc", "alpha.xc", {},
     "ScrollBox35", "Alpha_EditScrollBox351", "10.0", "12", "12",
     "{ \"value\": 10.0,\n", "{ \"value\": 12,\n", "BtSave20", "BtRefresh20"},
    {"ColourX", nullptr, "colors.xc", {"TabSheet11", "TabSheet10_3", "TabSheet10_3_3"},
     "ScrollBox10", "Color_EditScrollBox104", "92.5", "92,75", "92.75",
     "{ \"value\": 92.5,  \"color\"", "{ \"value\": 92.75,  \"color\"", "BtSave19",
     "BtRefresh19"},
};
// clang-format on

} // namespace

// A threshold of a colour or transparency scale shows the number the file
// holds, decimals and all; a number typed with a decimal comma is shown and
// written with the file's point, and shown so again after Save and Refresh.
TEST(PlayerLists, AThresholdShowsAndWritesItsDecimals)
{
    for (const ThresholdCase &c : kThresholds) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        if (c.file) {
            w.write(c.section, fixture(c.file));
            w.press(c.refresh);
        }
        for (const char *sheet : c.open)
            w.open({ sheet });
        QLineEdit *edit = editOn(w, c.box, c.edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QLatin1String(c.shown));
        const QByteArray before = w.bytes(c.section);

        TestSupport::retypeText(edit, QLatin1String(c.typed));
        EXPECT_EQ(edit->text(), QLatin1String(c.typedShown));
        w.press(c.save);
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(w.bytes(c.section), replaced(before, c.before, c.after));
        EXPECT_EQ(edit->text(), QLatin1String(c.typedShown));
        w.press(c.refresh);
        EXPECT_EQ(edit->text(), QLatin1String(c.typedShown));
    }
}

namespace {

// A value another program changes after the page was loaded, and the
// player's edit of the same value.
struct OutsideChangeCase
{
    const char *name;
    const char *file;
    QByteArray loaded; // the value's text as the page loaded it
    QByteArray outside; // what the other program put there
    std::function<void(const SampleWindow &)> edit;
    std::function<QString(const SampleWindow &)> shown;
    const char *shownAfterSave; // what the page shows then: the file's value
    const char *save;
    const char *named; // what the save's message names
};

QAbstractItemModel *vehicleGrid(const SampleWindow &w)
{
    auto *grid = w.control<QTableView>("AdvStringGrid1");
    return grid ? grid->model() : nullptr;
}

QModelIndex vehicleCell(const SampleWindow &w, const QString &identifier, int column)
{
    QAbstractItemModel *model = vehicleGrid(w);
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == identifier)
            return model->index(row, column);
    }
    return {};
}

const OutsideChangeCase kOutsideChanges[] = {
    { "TransparencyNamedValue", "alpha.xc", "\"very_bad\":  \"100\"", "\"very_bad\":  \"90\"",
        [](const SampleWindow &w) {
            TestSupport::retypeText(w.control<QWidget>("sAlphaValueScrollBox230"), "50");
        },
        [](const SampleWindow &w) {
            return w.control<DecimalSpinEdit>("sAlphaValueScrollBox230")->text();
        },
        "90", "BtSave20", "alphaRating.very_bad" },
    { "VehicleGridCell", "vehicleNames.xc",
        R"("germany-Hetzer":                  { "name": null, "short": null })",
        R"("germany-Hetzer":                  { "name": null, "short": "Hetz" })",
        [](const SampleWindow &w) {
            vehicleGrid(w)->setData(vehicleCell(w, "germany-Hetzer", 2), QStringLiteral("Хетцер"));
        },
        [](const SampleWindow &w) { return vehicleCell(w, "germany-Hetzer", 2).data().toString(); },
        "Hetz", "BtSave18", "germany-Hetzer" },
};

} // namespace

// Another program changes a value after the page was loaded, and the player
// edits the same value: the save does not write over the other program's
// value, names the entry, and the page then shows what the file holds.
TEST(PlayerLists, AValueChangedOutsideSinceTheLoadIsNotWrittenOver)
{
    for (const OutsideChangeCase &c : kOutsideChanges) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        const QByteArray outside = replaced(w.bytes(c.file), c.loaded, c.outside);
        ASSERT_FALSE(outside.isEmpty());
        w.write(c.file, outside);
        c.edit(w);
        w.press(c.save);
        EXPECT_EQ(w.bytes(c.file), outside);
        ASSERT_EQ(w.prompts->messages.size(), 1);
        EXPECT_TRUE(w.prompts->messages.first().contains(QLatin1String(c.named)))
            << qPrintable(w.prompts->messages.first());
        EXPECT_EQ(c.shown(w), QLatin1String(c.shownAfterSave));
    }
}

namespace {

// One page's list whose key its object gives again further on.
struct ReplacedListCase
{
    const char *name;
    const char *file;
    const char *fixture; // put in place of the file; none: `from` replaced by `to` in the sample's
    QByteArray from;
    QByteArray to;
    std::vector<const char *> open; // the sheets that show the list
    const char *box;
    const char *group; // the list's first entry
    const char *save;
    const char *refresh;
    const char *note; // what the line above the list says
};

// clang-format off
const ReplacedListCase kReplacedLists[] = {
    {"ColoursNamedValues", "colors.xc", "lists/colors_twice.xc", {}, {},
     {"TabSheet11", "TabSheet10_2", "TabSheet10_2_4"}, "ScrollBox7", "Color_GroupBoxScrollBox70",
     "BtSave19", "BtRefresh19",
     "XVM does not use this list: the key \"damage\" is given again further on in the same "
     "object (line 23 of colors.xc), and the later one counts."},
    {"ColourScale", "colors.xc", "lists/colors_twice.xc", {}, {},
     {"TabSheet11", "TabSheet10_3", "TabSheet10_3_1"}, "ScrollBox8", "Color_GroupBoxScrollBox80",
     "BtSave19", "BtRefresh19", "the key \"hp\" is given again further on in the same object "
     "(line 25 of colors.xc)"},
    {"TransparencyNamedValuesInAnObjectGivenAgain", "alpha.xc", "lists/alpha_twice.xc", {}, {},
     {"TabSheet12", "TabSheet11_1", "TabSheet11_1_2"}, "ScrollBox24", "sGroupBoxScrollBox240",
     "BtSave20", "BtRefresh20", "the key \"def\" is given again further on in the same object "
     "(line 17 of alpha.xc)"},
    {"TransparencyScale", "alpha.xc", "lists/alpha_twice.xc", {}, {},
     {"TabSheet12", "TabSheet11_2", "TabSheet11_2_3"}, "ScrollBox28", "Alpha_GroupBoxScrollBox280",
     "BtSave20", "BtRefresh20", "the key \"x\" is given again further on in the same object "
     "(line 14 of alpha.xc)"},
    {"Circles", "circles.xc", "lists/circles_twice.xc", {}, {},
     {"TabSheet10", "TabSheet9_2"}, "ScrollBox25", "MapCircle0", "BtSave15", "BtRefresh15",
     "the key \"view\" is given again further on in the same object (line 11 of circles.xc)"},
    {"Lines", "lines.xc", nullptr, "    \"traverseAngle\": [",
     "    \"camera\": ${\"linesMore.xc\":\"camera\"},\n    \"traverseAngle\": [",
     {"TabSheet10", "TabSheet9_3"}, "sScrollBox12", "MapLine0", "BtSave15", "BtRefresh15",
     "the key \"camera\" is given again further on in the same object (line 32 of lines.xc)"},
};
// clang-format on

QWidget *entryOn(const SampleWindow &w, const char *box, const char *name)
{
    auto *scroll = w.control<QWidget>(box);
    return scroll ? scroll->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

QLabel *noteOn(const SampleWindow &w, const char *box)
{
    return qobject_cast<QLabel *>(entryOn(w, box, qPrintable(QStringLiteral("ListNote") + box)));
}

void expectNote(const SampleWindow &w, const char *box, const char *text)
{
    QLabel *note = noteOn(w, box);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisibleTo(w.control<QWidget>(box)));
    EXPECT_TRUE(note->text().contains(QLatin1String(text))) << qPrintable(note->text());
}

} // namespace

// A list whose key its object (or an object around it) gives again further
// on is not the one XVM reads: the page shows it greyed out, says above it
// which key replaces it, and neither typing into it nor a save changes the
// file; so again after Refresh.
TEST(PlayerLists, AListGivenAgainFurtherOnIsShownGreyedOutAndNeverWritten)
{
    for (const ReplacedListCase &c : kReplacedLists) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        w.write(c.file, c.fixture ? fixture(c.fixture) : replaced(w.bytes(c.file), c.from, c.to));
        const QByteArray before = w.bytes(c.file);
        ASSERT_FALSE(before.isEmpty());
        for (const char *sheet : c.open)
            w.open({ sheet });
        w.press(c.refresh);
        for (const char *step : { "Loaded", "AfterRefresh" }) {
            SCOPED_TRACE(step);
            QWidget *group = entryOn(w, c.box, c.group);
            ASSERT_NE(group, nullptr);
            EXPECT_FALSE(group->isEnabled());
            expectNote(w, c.box, c.note);
            for (QLineEdit *edit : group->findChildren<QLineEdit *>())
                TestSupport::retypeText(edit, QStringLiteral("7"));
            w.press(c.save);
            EXPECT_EQ(w.bytes(c.file), before);
            EXPECT_TRUE(w.prompts->messages.isEmpty())
                << qPrintable(w.prompts->messages.join('\n'));
            w.press(c.refresh);
        }
    }
}

// A named value whose key its list gives again further on is greyed out and
// says why; the later one, which XVM reads, is the one the page edits and
// offers by its name.
TEST(PlayerLists, ANamedValueGivenAgainFurtherOnIsGreyedOutAndTheLaterOneEdited)
{
    SampleWindow w(true, true);
    ASSERT_TRUE(w.copied);
    w.write("colors.xc", fixture("lists/colors_twice.xc"));
    w.open({ "TabSheet11", "TabSheet10_1", "TabSheet10_1_1" });
    w.press("BtRefresh19");
    const QByteArray before = w.bytes("colors.xc");
    QWidget *dead = entryOn(w, "ScrollBox1", "Color_GroupBoxScrollBox10");
    QWidget *live = entryOn(w, "ScrollBox1", "Color_GroupBoxScrollBox12");
    ASSERT_NE(dead, nullptr);
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(dead->isEnabled());
    EXPECT_EQ(dead->toolTip(),
        QStringLiteral("XVM does not use this value: the key \"al\" is given again further on in "
                       "the same object (line 7 of colors.xc), and the later one counts."));
    EXPECT_TRUE(live->isEnabled());
    EXPECT_TRUE(live->toolTip().isEmpty());
    // A reference to the name shows the colour of the later one.
    w.open({ "TabSheet10_2", "TabSheet10_2_1" });
    EXPECT_EQ(editOn(w, "ScrollBox4", "Color_ValueScrollBox40")->text(), QStringLiteral("def.al"));
    EXPECT_EQ(w.control<ColorSwatch>("Color_ValuePreviewScrollBox40")->brushColor(),
        HexToTColor(QStringLiteral("#00FF00")).value());

    // Selected and deleted, then typed, as the colour edit's key filter wants it.
    QLineEdit *edit = editOn(w, "ScrollBox1", "Color_ValueScrollBox12");
    TestSupport::typeKey(edit, Qt::Key_End);
    TestSupport::typeKey(edit, Qt::Key_Home, QString(), Qt::ShiftModifier);
    TestSupport::typeKey(edit, Qt::Key_Backspace);
    TestSupport::typeText(edit, QStringLiteral("#ABCDEF"));
    w.press("BtSave19");
    EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
    EXPECT_EQ(
        w.bytes("colors.xc"), replaced(before, "\"al\": \"0x00FF00\"", "\"al\": \"0xABCDEF\""));
    EXPECT_FALSE(entryOn(w, "ScrollBox1", "Color_GroupBoxScrollBox10")->isEnabled());
}

namespace {

// A list of a page that the file does not have.
struct MissingListCase
{
    const char *name;
    const char *file;
    const char *fixture;
    std::vector<const char *> open; // the sheets that show the list
    const char *box;
    const char *refresh;
    const char *note; // the line the page shows
};

// clang-format off
const MissingListCase kMissingLists[] = {
    {"ColourScale", "colors.xc", "lists/colors_twice.xc",
     {"TabSheet11", "TabSheet10_3", "TabSheet10_3_3"}, "ScrollBox10", "BtRefresh19",
     "The file colors.xc holds no list \"x\"."},
    {"TransparencyScale", "alpha.xc", "lists/alpha_decimals.xc",
     {"TabSheet12", "TabSheet11_2", "TabSheet11_2_1"}, "ScrollBox26", "BtRefresh20",
     "The file alpha.xc holds no list \"hp\"."},
    {"CirclesUnderOtherKeys", "circles.xc", "lists/circles_elsewhere.xc",
     {"TabSheet10", "TabSheet9_2"}, "ScrollBox25", "BtRefresh15",
     "The file circles.xc holds no list of circles \"view\"."},
};
// clang-format on

} // namespace

// A list the file does not have leaves no blank page: one line says so, and
// goes once the file holds the list again.
TEST(PlayerLists, AListTheFileDoesNotHaveIsSaidSo)
{
    for (const MissingListCase &c : kMissingLists) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        const QByteArray sample = w.bytes(c.file);
        w.write(c.file, fixture(c.fixture));
        for (const char *sheet : c.open)
            w.open({ sheet });
        w.press(c.refresh);
        QLabel *note = noteOn(w, c.box);
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisibleTo(w.control<QWidget>(c.box)));
        EXPECT_EQ(note->text(), QLatin1String(c.note));

        w.write(c.file, sample);
        w.press(c.refresh);
        EXPECT_FALSE(note->isVisibleTo(w.control<QWidget>(c.box)));
    }
}

namespace {

// A named transparency the file holds beyond the spin edit's 0 to 100.
struct RangeCase
{
    const char *name;
    QByteArray from;
    QByteArray to;
    const char *spin;
    const char *shown; // as the file writes it
};

// clang-format off
const RangeCase kRangeCases[] = {
    {"Above", "\"very_bad\":  \"100\"", "\"very_bad\":  \"150\"", "sAlphaValueScrollBox230", "\"150\""},
    {"Below", "\"bad\":       \"100\"", "\"bad\":       \"-5\"", "sAlphaValueScrollBox231", "\"-5\""},
};
// clang-format on

} // namespace

// A transparency beyond what its spin edit holds is shown as the file writes
// it and greyed out, not as the nearest value the edit holds; Save leaves it
// as it is and writes the page's other edits, and Refresh shows it again.
TEST(PlayerLists, ANamedTransparencyBeyondItsRangeIsShownAsWrittenAndKept)
{
    for (const RangeCase &c : kRangeCases) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        const QByteArray bytes = replaced(w.bytes("alpha.xc"), c.from, c.to);
        ASSERT_FALSE(bytes.isEmpty());
        w.write("alpha.xc", bytes);
        w.press("BtRefresh20");
        auto *spin = w.control<DecimalSpinEdit>(c.spin);
        ASSERT_NE(spin, nullptr);
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->text(), QLatin1String(c.shown));

        TestSupport::retypeText(w.control<QWidget>("sAlphaValueScrollBox233"), "55");
        w.press("BtSave20");
        EXPECT_TRUE(w.prompts->messages.isEmpty()) << qPrintable(w.prompts->messages.join('\n'));
        EXPECT_EQ(
            w.bytes("alpha.xc"), replaced(bytes, "\"good\":      \"80\"", "\"good\":      \"55\""));
        w.press("BtRefresh20");
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->text(), QLatin1String(c.shown));
    }
}
