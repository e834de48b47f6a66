// The colours page: its run-time built lists, the substitution combos, the
// pages hidden for missing lists, and the bytes a save writes.

#include "config/configstate.h"
#include "keyinput.h"
#include "lists/colorseditor.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The one section file name: the constructor gives it to the colours section, and write and bytes
// reach the same file through dir.filePath, so the page loads and saves exactly the bytes a test
// writes.
const QString kFile = QStringLiteral("colors.xc");

// PageControl10 with its inner pages and scroll boxes, as the page tree builds it.
struct Page
{
    Page()
    {
        auto *pageControl10 = new QTabWidget(window.get());
        pageControl10->setObjectName(QStringLiteral("PageControl10"));
        // Index i of each array names the scroll area on inner page i+1, so order decides
        // placement: ScrollBox42 lands on TabSheet10_3_7, and the three sScrollBox names fill
        // pages 17 to 19.
        const char *const boxes1[] = { "ScrollBox1", "ScrollBox2", "ScrollBox3" };
        const char *const boxes2[] = { "ScrollBox4", "ScrollBox5", "ScrollBox6", "ScrollBox7" };
        const char *const boxes3[] = { "ScrollBox8", "ScrollBox9", "ScrollBox10", "ScrollBox11",
            "ScrollBox12", "ScrollBox13", "ScrollBox42", "ScrollBox14", "ScrollBox15",
            "ScrollBox16", "ScrollBox17", "ScrollBox18", "ScrollBox19", "ScrollBox20",
            "ScrollBox21", "ScrollBox22", "sScrollBox8", "sScrollBox14", "sScrollBox15" };
        // Each count must equal its array's length (3, 4 and 19), because addPages reads boxes[i]
        // for every i below count.
        addPages(pageControl10, "TabSheet10_1", "10_1", boxes1, 3);
        addPages(pageControl10, "TabSheet10_2", "10_2", boxes2, 4);
        addPages(pageControl10, "TabSheet10_3", "10_3", boxes3, 19);

        // The trailing slash is kept on ConfigDir, so ConfigDir followed by kFile is the same path
        // as dir.filePath(kFile).
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::Colors).FileName = kFile;
        // Resetting the global services first drops any callback an earlier test left behind; the
        // destructor does the same on the way out.
        bindingServices() = BindingServices();
        // The lambda captures this and reads state.ColorSubstList each time it is called, so
        // whatever the latest load put in the list is what the combos are offered.
        bindingServices().colorSubstitutions = [this] { return state.ColorSubstList.entries(); };
        // Only section "alpha" with key "Select" gives text, "Select"; every other lookup returns
        // an empty QString.
        bindingServices().languageText = [](const QString &section, const QString &key) {
            return section == QLatin1String("alpha") && key == QLatin1String("Select")
                ? QStringLiteral("Select")
                : QString();
        };
    }
    // Clearing the services here removes the lambda that captures this before the Page and its
    // state are destroyed.
    ~Page() { bindingServices() = BindingServices(); }

    // Adds one outer tab named sheetName holding an inner QTabWidget "PageControl<number>" with
    // count pages, each holding a resizable scroll area; for example number "10_2" and i 0 give
    // page TabSheet10_2_1 holding ScrollBox4.
    void addPages(QTabWidget *owner, const char *sheetName, const char *number,
        const char *const *boxes, int count)
    {
        // Created without a parent; addTab reparents it into owner, so the window ends up owning
        // and deleting it.
        auto *sheet = new QWidget;
        sheet->setObjectName(QLatin1String(sheetName));
        owner->addTab(sheet, QLatin1String(sheetName));
        auto *inner = new QTabWidget(sheet);
        inner->setObjectName(QLatin1String("PageControl") + QLatin1String(number));
        for (int i = 0; i < count; ++i) {
            auto *page = new QWidget;
            page->setObjectName(QLatin1String("TabSheet") + QLatin1String(number) + QLatin1Char('_')
                + QString::number(i + 1));
            inner->addTab(page, page->objectName());
            auto *box = new QScrollArea(page);
            box->setObjectName(QLatin1String(boxes[i]));
            box->setWidgetResizable(true);
            // The empty content widget is a child of the scroll area, which takes ownership of it
            // through setWidget.
            box->setWidget(new QWidget(box));
        }
    }

    // Replaces the whole file with raw bytes behind the page's back, as another program editing
    // the file would.
    void write(const QByteArray &bytes) const
    {
        TestSupport::writeBytes(dir.filePath(kFile), bytes);
    }
    // The file exactly as on disk, so comparisons cover every byte, line ends and spacing
    // included.
    QByteArray bytes() const { return TestSupport::readBytes(dir.filePath(kFile)); }
    void writeFixture()
    {
        write(TestSupport::readBytes(
            TestSupport::fixturePath(QStringLiteral("lists/colors_messy.xc"))));
    }
    // May be called again after write to refresh the page from the changed file.
    void load() { LoadSectionColors(window.get(), state); }
    // Opens every inner page the page shows, as the player would, then goes
    // back to the pages shown before: a list is built when first shown.
    void openInnerPages()
    {
        window->show();
        auto *outer = control<QTabWidget>(QStringLiteral("PageControl10"));
        // The outer index is remembered so the last line can restore it; each inner index is
        // restored the same way after its pages are visited.
        const int outerShown = outer->currentIndex();
        for (int i = 0; i < outer->count(); ++i) {
            // Tabs a load hid are skipped, so their lists stay unbuilt.
            if (!outer->isTabVisible(i))
                continue;
            outer->setCurrentIndex(i);
            // Takes the first inner QTabWidget under the sheet; addPages puts exactly one on each
            // sheet.
            auto *inner = outer->widget(i)->findChild<QTabWidget *>();
            const int innerShown = inner->currentIndex();
            for (int j = 0; j < inner->count(); ++j) {
                if (inner->isTabVisible(j))
                    inner->setCurrentIndex(j);
            }
            inner->setCurrentIndex(innerShown);
        }
        outer->setCurrentIndex(outerShown);
    }
    // With a pointer, the save's notes are put in error; the tests treat a true result as success
    // and expect no notes.
    bool save(QString *error = nullptr) { return SaveSectionColors(window.get(), state, error); }

    // Searches the whole window by object name; a null result means no widget of that name and
    // type exists, which the tests use to show a control was never built.
    template <class T> T *control(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    // A sheet added by addTab sits inside the tab widget's own page stack, so the loop climbs past
    // that stack to the first QTabWidget and asks whether the sheet's tab is visible; with no such
    // ancestor it answers false.
    bool tabShown(const char *name) const
    {
        auto *sheet = control<QWidget>(QLatin1String(name));
        for (QWidget *up = sheet->parentWidget(); up; up = up->parentWidget()) {
            if (auto *tabs = qobject_cast<QTabWidget *>(up))
                return tabs->isTabVisible(tabs->indexOf(sheet));
        }
        return false;
    }

    // Declared first, so it is destroyed last: window and state go before the temporary directory
    // and its file are removed.
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ConfigState state;
};

// Works on a copy, leaving the caller's array as it was, and replaces every occurrence of from, so
// each from string must occur once for an expectation to change a single token.
QByteArray replaced(QByteArray bytes, const char *from, const char *to)
{
    return bytes.replace(from, to);
}

} // namespace

TEST(ColorsPage, BuildsOneControlPerEntryAndFillsTheNames)
{
    Page page;
    page.writeFixture();
    page.load();
    page.openInnerPages();

    // Control names join the kind, the scroll box name and the entry index: ScrollBox1 with index
    // 0 gives Color_ValueScrollBox10.
    auto *al = page.control<QLineEdit>("Color_ValueScrollBox10");
    ASSERT_NE(al, nullptr);
    // The file writes colours as "0x..." strings; the edit shows them with '#', as the save tests
    // confirm when "#010203" is written back as "0x010203".
    EXPECT_EQ(al->text(), QStringLiteral("#96FF00"));
    EXPECT_EQ(page.control<ColorSwatch>("Color_ValuePreviewScrollBox10")->brushColor(),
        HexToTColor(QStringLiteral("#96FF00")).value());
    EXPECT_EQ(
        page.control<QLineEdit>("Color_SubstEditScrollBox10")->text(), QStringLiteral("def.al"));
    // "//" right before the quote takes no index; "// " with a blank is shown, not editable.
    EXPECT_EQ(
        page.control<QLineEdit>("Color_SubstEditScrollBox12")->text(), QStringLiteral("def.blind"));
    EXPECT_FALSE(page.control<QGroupBox>("Color_GroupBoxScrollBox12")->isEnabled());
    // Entries are "name=value" strings, and a reference keeps the name it points to, as
    // def.lit=def.al.
    EXPECT_EQ(page.state.ColorSubstList.entries(),
        (QStringList { "def.al=#96FF00", "def.colorHP.low=#DD4444", "def.colorRating.bad=#FE7903",
            "def.colorRating.good=#60FF00", "def.en=#F50800", "def.lit=def.al" }));

    // A reference in "system" selects its name and paints its colour.
    auto *combo = page.control<QComboBox>("Color_SubStrValueScrollBox40");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("def.al"));
    EXPECT_EQ(page.control<ColorSwatch>("Color_ValuePreviewScrollBox40")->brushColor(),
        HexToTColor(QStringLiteral("#96FF00")).value());

    // Five colours, then the boolean.
    auto *check = page.control<QCheckBox>("Color_BoolScrollBox65");
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isChecked());
    // The boolean at index 5 of ScrollBox6 is built without a group box, so that lookup finds
    // nothing.
    EXPECT_EQ(page.control<QGroupBox>("Color_GroupBoxScrollBox65"), nullptr);

    // Index 1 of ScrollBox8's table: its edit shows the row's "value" number, the 1001 row the
    // hidden-row test removes.
    EXPECT_EQ(page.control<QLineEdit>("Color_EditScrollBox81")->text(), QStringLiteral("1001"));
}

TEST(ColorsPage, AnUntouchedSaveLeavesTheFileAndOneEditChangesItsToken)
{
    Page page;
    page.writeFixture();
    // Taken before any load, so the comparison also catches a rewrite a load or save might make.
    const QByteArray original = page.bytes();
    page.load();
    page.openInnerPages();
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), original);

    // A second load and save of the unchanged page changes nothing either.
    page.load();
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), original);

    TestSupport::retypeText(
        page.control<QLineEdit>("Color_ValueScrollBox11"), QStringLiteral("#010203"));
    TestSupport::retypeText(
        page.control<QLineEdit>("Color_EditScrollBox80"), QStringLiteral("250"));
    page.control<QCheckBox>("Color_BoolScrollBox65")->setChecked(true);
    QString notes;
    ASSERT_TRUE(page.save(&notes));
    // An empty notes string means the save reported nothing for these three edits.
    EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
    // Each edit replaces one token in the original: the typed colour as a 0x string, the threshold
    // number in place, and the checkbox as the literal true.
    QByteArray expected = replaced(original, "\"en\": \"0xF50800\"", "\"en\": \"0x010203\"");
    expected = replaced(expected, "\"value\": 201,", "\"value\": 250,");
    expected = replaced(expected, "\"usingInHangar\": false", "\"usingInHangar\": true");
    EXPECT_EQ(page.bytes(), expected);
}

TEST(ColorsPage, AComboChoiceWritesAReferenceAndSelectChangesNothing)
{
    Page page;
    page.writeFixture();
    const QByteArray original = page.bytes();
    page.load();
    page.openInnerPages();

    auto *combo = page.control<QComboBox>("Color_SubStrValueScrollBox41");
    auto *edit = page.control<QLineEdit>("Color_ValueScrollBox41");
    // Index 0 is the Select item; clicking with it keeps the value the file gave, #F50800.
    combo->setCurrentIndex(0);
    ClickColorSelectComboBox(combo);
    EXPECT_EQ(edit->text(), QStringLiteral("#F50800"));

    // Choosing a substitution name and clicking puts the name itself into the edit as a reference.
    combo->setCurrentIndex(combo->findText(QStringLiteral("def.lit")));
    ClickColorSelectComboBox(combo);
    EXPECT_EQ(edit->text(), QStringLiteral("def.lit"));
    // def.lit refers to def.al: its colour.
    EXPECT_EQ(page.control<ColorSwatch>("Color_ValuePreviewScrollBox41")->brushColor(),
        HexToTColor(QStringLiteral("#96FF00")).value());
    ASSERT_TRUE(page.save());
    // The key of ScrollBox41 is enemy_alive, and the choice is written as a ${"def.lit"} reference
    // instead of a quoted colour.
    EXPECT_EQ(page.bytes(),
        replaced(original, "\"enemy_alive\": \"0xF50800\"", "\"enemy_alive\": ${\"def.lit\"}"));
}

TEST(ColorsPage, AKeyInsertedOutsideTheProgramThenRefreshAndSaveCorruptsNothing)
{
    Page page;
    page.writeFixture();
    page.load();
    page.openInnerPages();
    // The new key goes just before "en" with the fixture's CRLF and four-space indent, so every
    // entry after it moves up one index.
    const QByteArray inserted = replaced(page.bytes(), "\"en\": \"0xF50800\",",
        "\"new\": \"0x000000\",\r\n    \"en\": \"0xF50800\",");
    page.write(inserted);
    // The refresh maps the controls built earlier onto the shifted entries: index 1 now shows
    // "new" and index 2 shows "en".
    page.load();
    // Index 1 now shows "new"; a save writes it under its own key.
    EXPECT_EQ(
        page.control<QLineEdit>("Color_SubstEditScrollBox11")->text(), QStringLiteral("def.new"));
    // ScrollBox12 now belongs to "en", so this edit must be written over en's token and nowhere
    // else.
    TestSupport::retypeText(
        page.control<QLineEdit>("Color_ValueScrollBox12"), QStringLiteral("#0000FF"));
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), replaced(inserted, "\"en\": \"0xF50800\",", "\"en\": \"0x0000FF\","));
}

TEST(ColorsPage, ARowGoneFromTheFileIsHiddenAndNeverWritten)
{
    Page page;
    page.writeFixture();
    page.load();
    page.openInnerPages();
    // Removes the 1001 row of ScrollBox8's table, line end included, leaving that table one row
    // shorter.
    const QByteArray shorter
        = replaced(page.bytes(), "      { \"value\": 1001, \"color\": \"0xFFCC22\" }\r\n", "");
    page.write(shorter);
    page.load();
    // The control built for the removed row stays but is hidden, and the text typed into it below
    // must not reach the file.
    auto *leftover = page.control<QGroupBox>("Color_GroupBoxScrollBox81");
    ASSERT_NE(leftover, nullptr);
    EXPECT_TRUE(leftover->isHidden());
    page.control<QLineEdit>("Color_EditScrollBox81")->setText(QStringLiteral("7"));
    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), shorter);
}

TEST(ColorsPage, MissingDefListsHideTheirPagesAndDisableEveryCombo)
{
    Page page;
    // A file with only colors.system holding one entry and an hp table holding one row, and no
    // "def" lists.
    page.write("{\r\n  \"colors\": {\r\n    \"system\": {\r\n      \"ally_alive\": "
               "\"0x96FF00\"\r\n    },\r\n"
               "    \"hp\": [\r\n      { \"value\": 1, \"color\": \"0xFFFFFF\" }\r\n    ]\r\n  "
               "}\r\n}\r\n");
    page.load();
    // The pages for the def lists are hidden, the whole outer TabSheet10_1 and TabSheet10_2_2
    // among them, while TabSheet10_2_1 stays shown.
    for (const char *sheet :
        { "TabSheet10_1_1", "TabSheet10_1_2", "TabSheet10_1_3", "TabSheet10_1", "TabSheet10_2_2" })
        EXPECT_FALSE(page.tabShown(sheet)) << sheet;
    EXPECT_TRUE(page.tabShown("TabSheet10_2_1"));
    // With TabSheet10_1 hidden, the outer control has moved on to TabSheet10_2.
    EXPECT_EQ(page.control<QTabWidget>("PageControl10")->currentWidget()->objectName(),
        QStringLiteral("TabSheet10_2"));
    // No def lists means no substitutions, so the combos below have nothing to offer and are
    // disabled.
    EXPECT_TRUE(page.state.ColorSubstList.isEmpty());
    page.openInnerPages();
    EXPECT_FALSE(page.control<QComboBox>("Color_SubStrValueScrollBox40")->isEnabled());
    EXPECT_FALSE(page.control<QComboBox>("Color_SubStrValueScrollBox80")->isEnabled());

    // Once the file has them again, a refresh shows the pages again.
    page.writeFixture();
    page.load();
    EXPECT_TRUE(page.tabShown("TabSheet10_1"));
    EXPECT_TRUE(page.tabShown("TabSheet10_1_1"));
    EXPECT_TRUE(page.control<QComboBox>("Color_SubStrValueScrollBox40")->isEnabled());
}

TEST(ColorsPage, PointingAtAValueShowsItsListsHelpWithTheKey)
{
    Page page;
    page.writeFixture();
    page.load();
    page.openInnerPages();
    QString shown;
    // Installed after the load, since the hint is asked for only at hover time; it is looked up by
    // section "Hint" and the scroll box name ScrollBox4.
    bindingServices().hintText = [](const QString &section, const QString &key) {
        return section == QLatin1String("Hint") && key == QLatin1String("ScrollBox4")
            ? QStringLiteral("Key \"#KEY#\" in #FILE#.#NL#More.")
            : QString();
    };
    bindingServices().showBalloon = [&shown](QWidget *, const QString &text) { shown = text; };
    // Sending Enter straight to the edit stands in for the mouse arriving over it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(page.control<QLineEdit>("Color_ValueScrollBox41"), &enter);
    // #KEY# became the entry's key, #FILE# the section file name and #NL# a CRLF pair.
    EXPECT_EQ(shown, QStringLiteral("Key \"enemy_alive\" in colors.xc.\r\nMore."));
}

// A player's file: references written with blanks end no list, a macro
// with braces in a string ends no entry, and a row holding an object of its
// own takes its threshold and colour from its own keys. Every entry is
// shown, and each edit is written over its own value token only.
TEST(ColorsPage, ListsAreReadWholeAndEachValueIsWrittenOverItsOwnToken)
{
    Page page;
    page.write(
        TestSupport::readBytes(TestSupport::fixturePath(QStringLiteral("lists/colors_real.xc"))));
    const QByteArray original = page.bytes();
    page.load();
    page.openInnerPages();

    auto edit = [&page](const char *name) { return page.control<QLineEdit>(QLatin1String(name)); };
    // The texts of the five system entries, ScrollBox40 to ScrollBox44: references show their
    // names, and a plain colour shows with '#'.
    const char *const system[] = { "def.ally", "def.ally", "def.enemy", "#990000", "def.lit" };
    for (int i = 0; i < 5; ++i) {
        auto *value = page.control<QLineEdit>(QStringLiteral("Color_ValueScrollBox4%1").arg(i));
        ASSERT_NE(value, nullptr) << i;
        EXPECT_EQ(value->text(), QLatin1String(system[i])) << i;
    }
    EXPECT_EQ(page.control<QComboBox>("Color_SubStrValueScrollBox40")->currentText(),
        QStringLiteral("def.ally"));
    EXPECT_EQ(edit("Color_ValueScrollBox71")->text(), QStringLiteral("def.enemy"));
    ASSERT_NE(edit("Color_ValueScrollBox73"), nullptr);
    EXPECT_EQ(edit("Color_ValueScrollBox73")->text(), QStringLiteral("#00EAFF"));
    // The row with an object of its own; the next row names a "def" colour
    // without "def.", shown as the file's list names it.
    EXPECT_EQ(edit("Color_EditScrollBox100")->text(), QStringLiteral("16"));
    EXPECT_EQ(edit("Color_ValueScrollBox100")->text(), QStringLiteral("def.colorRating.bad"));
    EXPECT_EQ(edit("Color_ValueScrollBox101")->text(), QStringLiteral("def.colorRating.good"));
    EXPECT_EQ(page.control<QComboBox>("Color_SubStrValueScrollBox101")->currentText(),
        QStringLiteral("def.colorRating.good"));

    ASSERT_TRUE(page.save());
    EXPECT_EQ(page.bytes(), original);

    // ScrollBox44 held the def.lit reference; typing a colour writes a quoted 0x string over the
    // reference and keeps the blanks after the colon.
    TestSupport::retypeText(edit("Color_ValueScrollBox44"), QStringLiteral("#123456"));
    TestSupport::retypeText(edit("Color_ValueScrollBox73"), QStringLiteral("#ABCDEF"));
    auto *row = page.control<QComboBox>("Color_SubStrValueScrollBox100");
    row->setCurrentIndex(row->findText(QStringLiteral("def.colorRating.good")));
    // Changes the colour of the row whose threshold sits in its own object; only that row's color
    // reference is rewritten.
    ClickColorSelectComboBox(row);
    QString notes;
    ASSERT_TRUE(page.save(&notes));
    EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
    QByteArray expected
        = replaced(original, "\"spotted\":     ${\"def.lit\"}", "\"spotted\":     \"0x123456\"");
    expected = replaced(expected, "\"friendly\": \"0x00EAFF\"", "\"friendly\": \"0xABCDEF\"");
    expected = replaced(expected, "\"size\": 15 }, \"color\": ${\"def.colorRating.bad\"}",
        "\"size\": 15 }, \"color\": ${\"def.colorRating.good\"}");
    EXPECT_EQ(page.bytes(), expected);
}

// Named lists that stand at the top of the file, not inside "def", are
// named as the file names them: without "def.", however a row writes it.
TEST(ColorsPage, NamedListsOutsideDefAreNamedWithoutDef)
{
    Page page;
    // LF line ends here, unlike the CRLF fixtures, and the save must keep them.
    page.write("{\n  \"def\": { \"ally\": \"0x96FF00\" },\n"
               "  \"colorRating\": { \"good\": \"0x60FF00\" },\n"
               "  \"colors\": {\n    \"system\": {\n"
               "      \"a\": ${\"colorRating.good\"},\n"
               "      \"b\": ${\"def.colorRating.good\"},\n"
               "      \"c\": \"0x000000\"\n    }\n  }\n}\n");
    const QByteArray original = page.bytes();
    page.load();
    page.openInnerPages();
    // The top-level list's entry is index 0 of ScrollBox2, named as the file names it.
    ASSERT_NE(page.control<QLineEdit>("Color_SubstEditScrollBox20"), nullptr);
    ASSERT_NE(page.control<QComboBox>("Color_SubStrValueScrollBox42"), nullptr);
    EXPECT_EQ(page.control<QLineEdit>("Color_SubstEditScrollBox20")->text(),
        QStringLiteral("colorRating.good"));
    EXPECT_EQ(page.state.ColorSubstList.entries(),
        (QStringList { "colorRating.good=#60FF00", "def.ally=#96FF00" }));
    // Entries a and b refer to the same colour with and without "def.", and both combos show the
    // list's own name.
    for (const char *combo : { "Color_SubStrValueScrollBox40", "Color_SubStrValueScrollBox41" })
        EXPECT_EQ(page.control<QComboBox>(QLatin1String(combo))->currentText(),
            QStringLiteral("colorRating.good"))
            << combo;

    auto *pick = page.control<QComboBox>("Color_SubStrValueScrollBox42");
    pick->setCurrentIndex(pick->findText(QStringLiteral("colorRating.good")));
    ClickColorSelectComboBox(pick);
    ASSERT_TRUE(page.save());
    // The choice is written without "def.", as the list is named at the top of the file.
    EXPECT_EQ(
        page.bytes(), replaced(original, "\"c\": \"0x000000\"", "\"c\": ${\"colorRating.good\"}"));
}

// A list is built when its page is first shown. A page a load shows (the
// colour groups, once the file has no "def" lists) gets the list of that
// load, whose names the combos offer: here none.
TEST(ColorsPage, AListALoadShowsIsBuiltFromThatLoad)
{
    Page page;
    page.writeFixture();
    // Showing the window before the load lets the pages the load shows build their lists during
    // that load.
    page.window->show();
    page.load();
    // Only the first list, on the page shown at start, is built; the system list and the table
    // wait for their pages.
    ASSERT_NE(page.control<QLineEdit>("Color_ValueScrollBox10"), nullptr);
    EXPECT_EQ(page.control<QLineEdit>("Color_ValueScrollBox40"), nullptr);
    EXPECT_EQ(page.control<QLineEdit>("Color_EditScrollBox80"), nullptr);

    page.write("{\r\n  \"colors\": {\r\n    \"system\": {\r\n      \"ally_alive\": "
               "\"0x123456\"\r\n    },\r\n"
               "    \"hp\": [\r\n      { \"value\": 7, \"color\": \"0xFFFFFF\" }\r\n    ]\r\n  "
               "}\r\n}\r\n");
    // With no def lists the load hides TabSheet10_1 and shows TabSheet10_2, whose system list is
    // built from this file.
    page.load();
    EXPECT_EQ(page.control<QTabWidget>("PageControl10")->currentWidget()->objectName(),
        QStringLiteral("TabSheet10_2"));
    auto *allyAlive = page.control<QLineEdit>("Color_ValueScrollBox40");
    ASSERT_NE(allyAlive, nullptr);
    EXPECT_EQ(allyAlive->text(), QStringLiteral("#123456"));
    // This load has no substitutions, so the newly built combo is disabled.
    EXPECT_FALSE(page.control<QComboBox>("Color_SubStrValueScrollBox40")->isEnabled());
    // The file has one system entry, so no control is built for index 1.
    EXPECT_EQ(page.control<QLineEdit>("Color_ValueScrollBox41"), nullptr);
    // The table, opened now, shows this load's row too.
    EXPECT_EQ(page.control<QLineEdit>("Color_EditScrollBox80"), nullptr);
    // Showing the table page builds the table from the latest load, which has one row.
    page.control<QTabWidget>("PageControl10")
        ->setCurrentWidget(page.control<QWidget>("TabSheet10_3"));
    ASSERT_NE(page.control<QLineEdit>("Color_EditScrollBox80"), nullptr);
    EXPECT_EQ(page.control<QLineEdit>("Color_EditScrollBox80")->text(), QStringLiteral("7"));
    EXPECT_EQ(page.control<QLineEdit>("Color_EditScrollBox81"), nullptr);

    // A save of the page writes only what was changed on the lists shown.
    const QByteArray before = page.bytes();
    TestSupport::retypeText(page.control<QLineEdit>("Color_EditScrollBox80"), QStringLiteral("8"));
    ASSERT_TRUE(page.save());
    // Only the retyped threshold changes; the controls built from the first load, such as
    // ScrollBox10's, add nothing to the save.
    EXPECT_EQ(page.bytes(), replaced(before, "\"value\": 7,", "\"value\": 8,"));
}
