// The list pages on files shaped like players' own, driven through the page
// buttons of the main window: thresholds with decimals, values another
// program changed since the load, lists the file gives twice in one object
// and lists the file does not have.

#include "samplewindow.h"

#include "keyinput.h"

#include "sections/decimalspinedit.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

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
