// The names the list pages write, on files shaped like players' own: a save
// writes a reference only to a name the page offers (every list inside
// "def" among them), a number where a number is asked for, and refuses and
// names anything else; a colour edit left unchanged writes nothing.

#include "samplewindow.h"

#include "keyinput.h"

#include "config/textprimitives.h"
#include "sections/colorswatch.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

QByteArray fixture(const char *name)
{
    return TestSupport::readBytes(TestSupport::fixturePath(QLatin1String("lists/") + name));
}

// One list page of the window, and the file it edits.
struct ListPage
{
    const char *file;
    std::initializer_list<const char *> open; // the sheets that show the list, in turn
    const char *refresh;
    const char *save;
};

const ListPage kColours { "colors.xc", { "TabSheet11" }, "BtRefresh19", "BtSave19" };
const ListPage kColourValues { "colors.xc", { "TabSheet11", "TabSheet10_2" }, "BtRefresh19",
    "BtSave19" };
const ListPage kColourScales { "colors.xc", { "TabSheet11", "TabSheet10_3" }, "BtRefresh19",
    "BtSave19" };
const ListPage kColourScaleWn8 { "colors.xc", { "TabSheet11", "TabSheet10_3", "TabSheet10_3_6" },
    "BtRefresh19", "BtSave19" };
const ListPage kTransparency { "alpha.xc", { "TabSheet12" }, "BtRefresh20", "BtSave20" };
const ListPage kCircles { "circles.xc", { "TabSheet9", "TabSheet9_2" }, "BtRefresh15", "BtSave15" };
const ListPage kLines { "lines.xc", { "TabSheet9", "TabSheet9_3" }, "BtRefresh15", "BtSave15" };

// The sample window with `bytes` as the page's file, the page refreshed and
// its list shown.
struct PageWindow final : SampleWindow
{
    PageWindow(const ListPage &page, const QByteArray &bytes)
        : SampleWindow(true, true)
        , m_page(page)
    {
        if (!bytes.isEmpty())
            write(page.file, bytes);
        open(page.open);
        press(page.refresh);
    }

    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    QByteArray file() const { return bytes(m_page.file); }
    void save() const { press(m_page.save); }
    void refresh() const { press(m_page.refresh); }
    QString messages() const { return prompts->messages.join(QLatin1Char('\n')); }

private:
    const ListPage &m_page;
};

void focusInAndOut(QWidget *widget)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &in);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(widget, &out);
}

// Everything in the edit selected by keys (End, Shift+Home: the colour
// edits' key filter lets no Ctrl+A through).
void selectAll(QLineEdit *edit)
{
    TestSupport::typeKey(edit, Qt::Key_End);
    TestSupport::typeKey(edit, Qt::Key_Home, QString(), Qt::ShiftModifier);
}

// Everything in the edit selected and `text` typed over it, key by key.
void typeOver(QLineEdit *edit, const QString &text)
{
    selectAll(edit);
    TestSupport::typeText(edit, text);
}

// Everything in the edit selected and `text` pasted over it (Ctrl+V).
void pasteOver(QLineEdit *edit, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    selectAll(edit);
    TestSupport::typeKey(edit, Qt::Key_V, QString(), Qt::ControlModifier);
}

struct TypedCase
{
    const char *name;
    const ListPage *page;
    const char *fixture; // the page's file; nullptr: the sample's
    const char *edit;
    const char *typed; // typed over the edit's text, key by key
    bool pasted; // pasted instead of typed
    const char *from; // the token written over; nullptr: the file stays as it was
    const char *to;
    const char *named; // what the save's message names; nullptr: no message
    const char *shown; // the edit after Save, and after Refresh
};

// clang-format off
const TypedCase kTypedCases[] = {
    {"ColourEmptiedThenPoint", &kColours, "colors_modern.xc", "Color_ValueScrollBox10",
     ".", false, nullptr, nullptr, "def.al", "#95FF00"},
    {"ColourNameCutShortByTheKeyFilter", &kColourValues, "colors_modern.xc", "Color_ValueScrollBox40",
     "def.al", false, nullptr, nullptr, "system.ally_alive", "def.al"},
    {"ScaleColourDecimal", &kColourScales, "colors_modern.xc", "Color_ValueScrollBox81",
     "1.5", false, nullptr, nullptr, "hp #2", "#FFCC22"},
    {"ScaleColourNameOfAListInsideDef", &kColourScales, "colors_modern.xc", "Color_ValueScrollBox81",
     "def.colorRatingNew.unique", true, "{ \"value\": 1001, \"color\": \"0xFFCC22\" }",
     "{ \"value\": 1001, \"color\": ${\"def.colorRatingNew.unique\"} }", nullptr,
     "def.colorRatingNew.unique"},
    {"ScaleColourNameTheFileLacks", &kColourScales, "colors_modern.xc", "Color_ValueScrollBox81",
     "def.colorRatingNew.nosuch", true, nullptr, nullptr, "hp #2", "#FFCC22"},
    {"CircleColourNameCutShort", &kCircles, nullptr, "Clr_EdtMapCircle0",
     "def.al", false, nullptr, nullptr, "view 1", "#3EB5F1"},
    {"LineColourNameCutShort", &kLines, nullptr, "Clr_EdtMapLine0",
     "def.al", false, nullptr, nullptr, "def.vehicle", "#3EB5F1"},
    {"TransparencyDecimal", &kTransparency, "alpha_modern.xc", "Alpha_ValueScrollBox261",
     "50.5", false, "{ \"value\": 1000, \"alpha\": 40 }", "{ \"value\": 1000, \"alpha\": 50.5 }",
     nullptr, "50.5"},
    {"TransparencyPoint", &kTransparency, "alpha_modern.xc", "Alpha_ValueScrollBox261",
     ".", false, nullptr, nullptr, "hp #2", "40"},
    {"TransparencyNameTheFileLacks", &kTransparency, "alpha_modern.xc", "Alpha_ValueScrollBox260",
     "def.alphaHP.nosuch", false, nullptr, nullptr, "hp #1", "def.alphaHP.low"},
    {"TransparencyNameOfAListInsideDef", &kTransparency, "alpha_modern.xc", "Alpha_ValueScrollBox261",
     "def.alphaRatingNew.unique", false, "{ \"value\": 1000, \"alpha\": 40 }",
     "{ \"value\": 1000, \"alpha\": ${\"def.alphaRatingNew.unique\"} }", nullptr,
     "def.alphaRatingNew.unique"},
    // A decimal comma is the file's point, as in the threshold beside it.
    {"TransparencyDecimalComma", &kTransparency, "alpha_modern.xc", "Alpha_ValueScrollBox261",
     "50,5", false, "{ \"value\": 1000, \"alpha\": 40 }", "{ \"value\": 1000, \"alpha\": 50.5 }",
     nullptr, "50.5"},
    // A list "def" gives twice: XVM reads the later one, and knows none of
    // the earlier one's names.
    {"ColourNameOfAListGivenAgainInDef", &kColourValues, "colors_player.xc", "Color_ValueScrollBox41",
     "def.colorRatingNew.old_good", true, nullptr, nullptr, "system.enemy_alive", "#F50800"},
    {"TransparencyNameOfAListGivenAgainInDef", &kTransparency, "alpha_player.xc",
     "Alpha_ValueScrollBox261", "def.alphaRating.old", false, nullptr, nullptr, "hp #2", "40"},
    // A named colour that refers to itself, or round a loop back to itself,
    // is no colour XVM can resolve.
    {"NamedColourReferringToItself", &kColours, "colors_player.xc", "Color_ValueScrollBox11",
     "def.en", true, nullptr, nullptr, "def.en", "#F50800"},
    {"NamedColourReferringRoundALoop", &kColours, "colors_player.xc", "Color_ValueScrollBox10",
     "def.lit", true, nullptr, nullptr, "def.al", "#96FF00"},
    {"NamedColourReferringToAName", &kColours, "colors_player.xc", "Color_ValueScrollBox11",
     "${\"def.lit\"}", true, "\"en\": \"0xF50800\"", "\"en\": ${\"def.lit\"}", nullptr, "def.lit"},
    // A threshold is written bare, so only as a number JSON reads: a
    // leading zero would leave the file unreadable to XVM.
    {"TransparencyThresholdLeadingZero", &kTransparency, "alpha_modern.xc", "Alpha_EditScrollBox261",
     "0500", false, nullptr, nullptr, "hp #2", "1000"},
    {"ScaleThresholdLeadingZero", &kColourScales, "colors_modern.xc", "Color_EditScrollBox81",
     "01001", false, nullptr, nullptr, "hp #2", "1001"},
    {"ScaleThresholdNegativeDecimal", &kColourScales, "colors_modern.xc", "Color_EditScrollBox81",
     "-0.5", false, "{ \"value\": 1001, \"color\"", "{ \"value\": -0.5, \"color\"", nullptr,
     "-0.5"},
    // No colour, pasted: written and shown as such.
    {"ColourNull", &kColours, "colors_player.xc", "Color_ValueScrollBox11",
     "null", true, "\"en\": \"0xF50800\"", "\"en\": null", nullptr, "null"},
};
// clang-format on

} // namespace

// A text typed into a colour or transparency edit is written as a colour, a
// number (a transparency) or a reference to a name the page offers; any
// other text is refused, the file keeps its token, and the save names the
// entry by its list; the page then shows what the file holds.
TEST(ListNames, ATypedTextIsWrittenOnlyAsAValueXvmCanResolve)
{
    for (const TypedCase &c : kTypedCases) {
        SCOPED_TRACE(c.name);
        PageWindow w(*c.page, c.fixture ? fixture(c.fixture) : QByteArray());
        ASSERT_TRUE(w.copied);
        QLineEdit *edit = w.edit(c.edit);
        ASSERT_NE(edit, nullptr);
        const QByteArray before = w.file();
        if (c.pasted)
            pasteOver(edit, QString::fromUtf8(c.typed));
        else
            typeOver(edit, QString::fromUtf8(c.typed));
        focusInAndOut(edit);
        w.save();
        EXPECT_EQ(w.file(), c.from ? replaced(before, c.from, c.to) : before);
        if (c.named) {
            EXPECT_TRUE(w.messages().contains(QLatin1String(c.named))) << qPrintable(w.messages());
            EXPECT_FALSE(w.messages().contains(QLatin1String("ScrollBox")))
                << qPrintable(w.messages());
        } else {
            EXPECT_TRUE(w.messages().isEmpty()) << qPrintable(w.messages());
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        w.refresh();
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    }
}

namespace {

struct ShownName
{
    const char *combo;
    const char *name; // the combo's choice, and what the edit shows
    const char *swatch; // the colour it paints; nullptr: no swatch
};

struct DefListCase
{
    const char *name;
    const ListPage *page;
    const char *fixture;
    std::initializer_list<ShownName> shown;
    const char *pickIn; // the combo a name of a list inside "def" is picked in
    const char *picked;
    const char *from; // the token it is written over
    const char *to;
};

// clang-format off
const DefListCase kDefListCases[] = {
    {"Colours", &kColourScaleWn8, "colors_modern.xc",
     {{"Color_SubStrValueScrollBox130", "def.colorRatingNew.very_bad", "#FE0E00"},
      {"Color_SubStrValueScrollBox131", "def.colorRatingNew.good", "#60FF00"}},
     "Color_SubStrValueScrollBox132", "def.colorRatingNew.unique",
     "{ \"value\": 99999, \"color\": ${\"def.colorRating.good\"} }",
     "{ \"value\": 99999, \"color\": ${\"def.colorRatingNew.unique\"} }"},
    {"ColourGroups", &kColourValues, "colors_modern.xc",
     {{"Color_SubStrValueScrollBox42", "def.colorRatingNew.good", "#60FF00"},
      // Written without "def.", named as the file's own list names it.
      {"Color_SubStrValueScrollBox43", "def.colorFlag.red", "#FF0000"}},
     "Color_SubStrValueScrollBox40", "def.colorFlag.blue",
     "\"ally_alive\":  ${\"def.al\"}", "\"ally_alive\":  ${\"def.colorFlag.blue\"}"},
    {"Transparency", &kTransparency, "alpha_modern.xc",
     {{"Alpha_SubStrValueScrollBox280", "def.alphaRatingNew.bad", nullptr},
      {"Alpha_SubStrValueScrollBox281", "def.alphaRatingNew.unique", nullptr}},
     "Alpha_SubStrValueScrollBox260", "def.alphaRatingNew.unique",
     "{ \"value\": 200,  \"alpha\": ${\"def.alphaHP.low\"} }",
     "{ \"value\": 200,  \"alpha\": ${\"def.alphaRatingNew.unique\"} }"},
};
// clang-format on

QLineEdit *valueEditOf(const SampleWindow &w, const QComboBox *combo)
{
    const QString name
        = combo->objectName().replace(QLatin1String("_SubStrValue"), QLatin1String("_Value"));
    return w.control<QLineEdit>(qPrintable(name));
}

void expectShown(const SampleWindow &w, const ShownName &s)
{
    SCOPED_TRACE(s.combo);
    auto *combo = w.control<QComboBox>(s.combo);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentText(), QLatin1String(s.name));
    QLineEdit *edit = valueEditOf(w, combo);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QLatin1String(s.name));
    if (s.swatch) {
        const QString swatchName
            = edit->objectName().replace(QLatin1String("_Value"), QLatin1String("_ValuePreview"));
        auto *swatch = w.control<ColorSwatch>(qPrintable(swatchName));
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->brushColor(), HexToTColor(QLatin1String(s.swatch)).value());
    }
}

} // namespace

// Modern files keep more lists inside "def" than the pages show: their
// values are offered by name, with their colours, so that an entry that
// refers to one shows it and another can pick it; Save writes the picked
// name and the page shows it after Save and Refresh.
TEST(ListNames, EveryListInsideDefIsOfferedWithItsColours)
{
    for (const DefListCase &c : kDefListCases) {
        SCOPED_TRACE(c.name);
        PageWindow w(*c.page, fixture(c.fixture));
        ASSERT_TRUE(w.copied);
        for (const ShownName &s : c.shown)
            expectShown(w, s);
        auto *combo = w.control<QComboBox>(c.pickIn);
        ASSERT_NE(combo, nullptr);
        const int item = combo->findText(QLatin1String(c.picked));
        ASSERT_GT(item, 0);
        combo->setCurrentIndex(item);
        emit combo->activated(item);
        const QByteArray before = w.file();
        w.save();
        EXPECT_EQ(w.file(), replaced(before, c.from, c.to));
        EXPECT_TRUE(w.messages().isEmpty()) << qPrintable(w.messages());
        w.refresh();
        for (const ShownName &s : c.shown)
            expectShown(w, s);
        EXPECT_EQ(valueEditOf(w, combo)->text(), QLatin1String(c.picked));
    }
}

namespace {

struct OfferedCase
{
    const char *name;
    const ListPage *page;
    const char *fixture;
    const char *combo;
    const char *offered; // the names after "Select", joined by ", "
    const char *selected;
    const char *swatch; // the colour it paints; nullptr: no swatch
};

// clang-format off
const OfferedCase kOfferedCases[] = {
    {"Colours", &kColourValues, "colors_player.xc", "Color_SubStrValueScrollBox40",
     "def.al, def.colorRating.bad, def.colorRating.good, def.colorRatingNew.good, "
     "def.colorRatingNew.very_bad, def.en, def.lit",
     "def.colorRatingNew.very_bad", "#AA0000"},
    {"Transparency", &kTransparency, "alpha_player.xc", "Alpha_SubStrValueScrollBox260",
     "def.alphaHP.average, def.alphaHP.low, def.alphaRating.bad, def.alphaRating.good",
     "def.alphaHP.low", nullptr},
};
// clang-format on

} // namespace

// The combos offer the names the file holds as XVM reads them, and no other:
// of a list that "def" gives twice the later one's, each once, with the later
// colours; not the names of the file the page showed before.
TEST(ListNames, TheCombosOfferOnlyTheNamesXvmReadsInTheFile)
{
    for (const OfferedCase &c : kOfferedCases) {
        SCOPED_TRACE(c.name);
        PageWindow w(*c.page, fixture(c.fixture));
        ASSERT_TRUE(w.copied);
        auto *combo = w.control<QComboBox>(c.combo);
        ASSERT_NE(combo, nullptr);
        QStringList offered;
        for (int i = 1; i < combo->count(); ++i)
            offered << combo->itemText(i);
        EXPECT_EQ(offered.join(QLatin1String(", ")), QLatin1String(c.offered));
        expectShown(w, { c.combo, c.selected, c.swatch });
    }
}

namespace {

struct LeftCase
{
    const char *name;
    const ListPage *page;
    const char *fixture; // nullptr: the sample's file with `from` put in place of `to`
    const char *from;
    const char *to;
    const char *edit;
    const char *shown; // what the edit shows, before and after
};

// clang-format off
const LeftCase kLeftCases[] = {
    {"ColourReferenceToAnotherFile", &kColourValues, "colors_modern.xc", nullptr, nullptr,
     "Color_ValueScrollBox41", "color"},
    {"ScaleColourReferenceToAnotherFile", &kColourScales, "colors_modern.xc", nullptr, nullptr,
     "Color_ValueScrollBox82", "color"},
    {"ColourNull", &kColourValues, "colors_player.xc", nullptr, nullptr,
     "Color_ValueScrollBox42", "null"},
    {"CircleColourWithAlpha", &kCircles, nullptr,
     "\"alpha\": 80, \"color\": \"0x3EB5F1\"", "\"alpha\": 80, \"color\": \"0xFF3EB5F1\"",
     "Clr_EdtMapCircle0", "\"0xFF3EB5F1\""},
    {"LineColourCutShort", &kLines, nullptr,
     "\"color\": \"0xFF0000\" },", "\"color\": \"0xFF00\" },", "Clr_EdtMapLine2", "\"0xFF00\""},
    {"PageColourReferenceToAnotherFile", &kCircles, nullptr,
     "\"artillery\": { \"enabled\": true, \"color\": \"0xFF0000\"",
     "\"artillery\": { \"enabled\": true, \"color\": ${\"../shared/OutlineColor.xc\":\"color\"}",
     "Edit53", "${\"../shared/OutlineColor.xc\":\"color\"}"},
};
// clang-format on

} // namespace

// A colour edit focused and left without typing keeps its text, also one
// that is no colour the page reads (the name a reference to another file
// gives, a colour with an alpha byte or cut short, as the file writes it);
// Save then leaves the file alone and says nothing.
TEST(ListNames, AColourEditLeftUnchangedChangesNothing)
{
    for (const LeftCase &c : kLeftCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes;
        if (c.fixture) {
            bytes = fixture(c.fixture);
        } else {
            const QString sample = TestSupport::sampleXvmDir() + QStringLiteral("/default/")
                + QLatin1String(c.page->file);
            bytes = replaced(TestSupport::readBytes(sample), c.from, c.to);
            ASSERT_FALSE(bytes.isEmpty());
        }
        PageWindow w(*c.page, bytes);
        ASSERT_TRUE(w.copied);
        QLineEdit *edit = w.edit(c.edit);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), QString::fromUtf8(c.shown));
        focusInAndOut(edit);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        w.save();
        EXPECT_EQ(w.file(), bytes);
        EXPECT_TRUE(w.messages().isEmpty()) << qPrintable(w.messages());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
    }
}
