// The list pages on files shaped like players' own, driven through the page
// buttons of the main window: thresholds with decimals, values another
// program changed since the load, lists the file gives twice in one object
// and lists the file does not have.

#include "samplewindow.h"

#include "keyinput.h"

#include <QLineEdit>
#include <QScrollArea>

#include <gtest/gtest.h>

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
