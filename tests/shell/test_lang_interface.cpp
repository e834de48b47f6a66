/*
 * Tests the routines that put the texts of a language file onto widgets, and the routines that
 * build help balloon texts from a hint file. Each test builds a small widget tree whose captions
 * start as "design", runs one routine against the fixture files, and checks which texts changed,
 * which were emptied and which were kept. ApplyLangToControls is tested first for a single page,
 * then ApplyLangToPageControl for nested page controls, then menus, the main window, the about box
 * and the header editor. The language menu tests share one fixture that holds a scratch settings
 * file and a recorder that collects messages instead of showing them.
 */
#include "shell/lang_interface.h"

#include "config/inifile.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"
#include "shell/balloonhint.h"
#include "testsupport.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace LangInterface;

namespace {

// Opens the fixture language file; each call gives a fresh IniFile on the same path.
IniFile textsFile()
{
    return IniFile(TestSupport::fixturePath(QStringLiteral("shell/lang/texts.lng")));
}

// Opens the fixture hint file that the help text tests read their base and own texts from.
IniFile hintsFile()
{
    return IniFile(TestSupport::fixturePath(QStringLiteral("shell/lang/hints.hlp")));
}

// The folder the language menu scans for language files; the tests expect four items from it.
QString localeDir()
{
    return TestSupport::fixturePath(QStringLiteral("shell/lang/locale"));
}

// Creates a named child of `parent`; the default caption "design" lets a test tell a text left
// untouched apart from one that was set or emptied.
template <typename T>
T *make(QWidget *parent, const char *name, const QString &text = QStringLiteral("design"))
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    // Checked at compile time, because the other widget types have no setText and the branch would
    // not compile for them.
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_base_of_v<QLabel, T>)
        widget->setText(text);
    return widget;
}

// Creates an unnamed label before its control, so the label comes first in child order, and binds
// it to the control; the tests read the label's text through the control.
template <typename T> T *makeBound(QWidget *parent, const char *name)
{
    auto *label = make<QLabel>(parent, "", QStringLiteral("design label"));
    auto *control = make<T>(parent, name);
    ControlProps::setBoundLabel(control, label);
    return control;
}

// A message that the routines would have shown.
struct Shown
{
    MessageKind kind;
    QString title;
    QString text;
};

// The lambda captures `shown` by reference, so the vector must outlive every action that can call
// it; the LanguageMenu fixture keeps both as members for that reason.
InformFunction recorder(QVector<Shown> &shown)
{
    return [&shown](QWidget *, MessageKind kind, const QString &title, const QString &text) {
        shown.append({ kind, title, text });
    };
}

} // namespace

// --- ApplyLangToControls: which class gets which text -----------------------

TEST(LangInterface, EachClassGetsItsOwnKindOfText)
{
    const IniFile lang = textsFile();
    QWidget page;
    page.setObjectName(QStringLiteral("TabSheet2"));
    auto *checkBox = make<QCheckBox>(&page, "CheckBox18");
    auto *label = make<QLabel>(&page, "Label5");
    auto *button = make<QPushButton>(&page, "Button1");
    auto *radio = make<QRadioButton>(&page, "RadioButton61");
    // A bound combo box takes a label text but no hint, while the spin edit and the line edit
    // below take both.
    auto *combo = makeBound<QComboBox>(&page, "ComboBox6");
    auto *spin = makeBound<DecimalSpinEdit>(&page, "SpinEdit1");
    auto *edit = makeBound<QLineEdit>(&page, "Edit1");
    // A help image keeps its own caption and takes only a hint.
    auto *image = make<HelpImage>(&page, "Image3");
    // A color button has no caption and only an icon; after the walk it still has neither a text
    // nor a hint.
    auto *colorButton = make<QPushButton>(&page, "btcolor1", QString());
    QPixmap glyph(8, 8);
    glyph.fill(Qt::red);
    colorButton->setIcon(QIcon(glyph));

    // The same widget is passed as both arguments, so the page's own name, TabSheet2, is the one
    // that selects the texts.
    ApplyLangToControls(lang, &page, &page);

    EXPECT_EQ(checkBox->text(), QStringLiteral("Mirrored icons"));
    EXPECT_EQ(label->text(), QStringLiteral("A caption"));
    EXPECT_EQ(button->text(), QStringLiteral("Find"));
    EXPECT_EQ(radio->text(), QStringLiteral("On"));
    EXPECT_EQ(ControlProps::boundLabel(combo)->text(), QStringLiteral("Combo label"));
    EXPECT_EQ(ControlProps::hint(combo), QString());
    EXPECT_EQ(ControlProps::boundLabel(spin)->text(), QStringLiteral("Spin label"));
    EXPECT_EQ(ControlProps::hint(spin), QStringLiteral("Spin hint"));
    EXPECT_EQ(ControlProps::boundLabel(edit)->text(), QStringLiteral("Edit label"));
    EXPECT_EQ(ControlProps::hint(edit), QStringLiteral("Edit hint"));
    EXPECT_EQ(image->text(), QStringLiteral("design"));
    EXPECT_EQ(ControlProps::hint(image), QStringLiteral("Image hint"));
    EXPECT_EQ(colorButton->text(), QString());
    EXPECT_EQ(ControlProps::hint(colorButton), QString());
}

TEST(LangInterface, PageButtonsTakeFixedTextsByPartOfTheirName)
{
    struct Case
    {
        const char *name;
        const char *caption;
        const char *hint;
    };
    // Only the start of the name is matched, so a trailing number such as 2 or 20 still finds the
    // fixed text; the lowercase name matches nothing, so it keeps "design" and gets an empty hint.
    const Case cases[] = {
        { "BtRefresh2", "Refresh", "Read again" }, { "BtSave20", "Save", "Write" },
        { "BtCancel", "Cancel", "Close" },
        { "btrefresh2", "design", "" }, // the name test heeds letter case
    };
    const IniFile lang = textsFile();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        page.setObjectName(QStringLiteral("TabSheet2"));
        auto *button = make<QPushButton>(&page, c.name);
        QPixmap glyph(8, 8);
        glyph.fill(Qt::blue);
        // Every case gives the button an icon, as a page button has, so that only the name decides
        // the result.
        button->setIcon(QIcon(glyph));

        ApplyLangToControls(lang, &page, &page);

        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(ControlProps::hint(button), QString::fromUtf8(c.hint));
        // The hint is also set as the tooltip, so the player sees it on hover.
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
    }
}

// Unlike menu items, a named page control whose key is missing is emptied rather than left with
// its design caption.
TEST(LangInterface, MissingKeyAppliesTheEmptyText)
{
    const IniFile lang = textsFile();
    QWidget page;
    page.setObjectName(QStringLiteral("TabSheet2"));
    auto *checkBox = make<QCheckBox>(&page, "CheckBoxWithoutText");
    auto *edit = makeBound<QLineEdit>(&page, "EditWithoutText");

    ApplyLangToControls(lang, &page, &page);

    EXPECT_EQ(checkBox->text(), QString());
    EXPECT_EQ(ControlProps::boundLabel(edit)->text(), QString());
}

// Here the label has a name of its own and follows its control, yet it ends with the control's
// label text.
TEST(LangInterface, BoundLabelKeepsTheTextOfItsControl)
{
    const IniFile lang = textsFile();
    QWidget page;
    page.setObjectName(QStringLiteral("TabSheet2"));
    auto *edit = make<QLineEdit>(&page, "Edit1");
    // The label comes after its edit in child order, so a caption rule for
    // labels would blank it again.
    auto *label = make<QLabel>(&page, "BoundLabelOfEdit1");
    ControlProps::setBoundLabel(edit, label);

    ApplyLangToControls(lang, &page, &page);

    EXPECT_EQ(label->text(), QStringLiteral("Edit label"));
}

// The unnamed label "px" and the unnamed group box keep their captions, but the walk still enters
// the group, so the named check box inside it gets its text.
TEST(LangInterface, ControlWithoutNameKeepsItsTextAndItsChildrenAreVisited)
{
    const IniFile lang = textsFile();
    QWidget page;
    page.setObjectName(QStringLiteral("TabSheet2"));
    auto *unit = make<QLabel>(&page, "", QStringLiteral("px"));
    auto *group = make<QGroupBox>(&page, "");
    group->setTitle(QStringLiteral("own title"));
    auto *inGroup = make<QCheckBox>(group, "CheckBox18");

    ApplyLangToControls(lang, &page, &page);

    EXPECT_EQ(unit->text(), QStringLiteral("px"));
    EXPECT_EQ(group->title(), QStringLiteral("own title"));
    EXPECT_EQ(inGroup->text(), QStringLiteral("Mirrored icons"));
}

TEST(LangInterface, GroupAndScrollBoxesAreEnteredButPanelsAreNot)
{
    const IniFile lang = textsFile();
    QWidget page;
    page.setObjectName(QStringLiteral("TabSheet2"));
    auto *scrollArea = make<QScrollArea>(&page, "sScrollBox2");
    // The content widget is created without a parent; setWidget reparents it, so the scroll area
    // owns and deletes it.
    auto *content = new QWidget;
    // The content is 2000 pixels tall in a 100-pixel-high view, so the scroll bar can really stand
    // at 50 before the walk; afterwards it is expected back at 0.
    content->setMinimumHeight(2000);
    auto *layout = new QVBoxLayout(content);
    auto *group = make<QGroupBox>(content, "GroupBox8");
    layout->addWidget(group);
    auto *inGroup = make<QCheckBox>(group, "CheckBox18");
    scrollArea->setWidget(content);
    scrollArea->resize(200, 100);
    scrollArea->verticalScrollBar()->setValue(50);
    // A panel is a QFrame that the walk does not enter, so CheckBox99 inside it keeps "design".
    auto *panel = make<QFrame>(&page, "Panel1");
    auto *inPanel = make<QCheckBox>(panel, "CheckBox99");

    ApplyLangToControls(lang, &page, &page);

    EXPECT_EQ(group->title(), QStringLiteral("Battle group"));
    EXPECT_EQ(inGroup->text(), QStringLiteral("Mirrored icons"));
    EXPECT_EQ(scrollArea->verticalScrollBar()->value(), 0);
    EXPECT_EQ(inPanel->text(), QStringLiteral("design"));
}

// --- ApplyLangToPageControl: sections by page control and tab sheet ---------

TEST(LangInterface, ControlTakesItsTextFromTheInnermostTabSheet)
{
    const IniFile lang = textsFile();
    QTabWidget outer;
    outer.setObjectName(QStringLiteral("PageControl0"));
    // The sheets are created without a parent; addTab reparents them into the page control.
    auto *battle = make<QWidget>(nullptr, "TabSheet2");
    auto *login = make<QWidget>(nullptr, "TabSheet3");
    outer.addTab(battle, QStringLiteral("design"));
    outer.addTab(login, QStringLiteral("design"));
    auto *inner = make<QTabWidget>(login, "PageControl2");
    auto *options = make<QWidget>(nullptr, "TabSheet2_1");
    auto *ping = make<QWidget>(nullptr, "TabSheet2_2");
    inner->addTab(options, QStringLiteral("design"));
    inner->addTab(ping, QStringLiteral("design"));
    // The inner page control is left on its second page; after the call it is expected back on its
    // first page.
    inner->setCurrentIndex(1);
    auto *skipIntro = make<QCheckBox>(options, "CheckBox24");
    // The ping controls sit inside a scroll box and a group on TabSheet2_2, yet they take that
    // sheet's texts, not the texts of TabSheet3 that holds the inner page control.
    auto *scrollArea = make<QScrollArea>(ping, "sScrollBox17");
    auto *content = new QWidget;
    auto *group = make<QGroupBox>(content, "sGroupBox14");
    auto *showPing = make<QCheckBox>(group, "sCheckBox26");
    auto *interval = makeBound<DecimalSpinEdit>(group, "sDecimalSpinEdit22");
    scrollArea->setWidget(content);

    ApplyLangToPageControl(lang, &outer);

    EXPECT_EQ(outer.tabText(0), QStringLiteral("Battle"));
    EXPECT_EQ(outer.tabText(1), QStringLiteral("Login"));
    EXPECT_EQ(inner->tabText(0), QStringLiteral("Options"));
    EXPECT_EQ(inner->tabText(1), QStringLiteral("Ping"));
    EXPECT_EQ(inner->currentIndex(), 0);
    EXPECT_EQ(skipIntro->text(), QStringLiteral("Skip intro"));
    EXPECT_EQ(group->title(), QStringLiteral("Ping group"));
    EXPECT_EQ(showPing->text(), QStringLiteral("Show ping"));
    EXPECT_EQ(ControlProps::boundLabel(interval)->text(), QStringLiteral("Interval"));
    EXPECT_EQ(ControlProps::hint(interval), QStringLiteral("Interval hint"));
}

// --- Menus, main window, about box, header editor -------------------------

TEST(LangInterface, ItemsAndSubItemsTakeTheirCaptionsByName)
{
    const IniFile lang = textsFile();
    QMenuBar bar;
    QMenu *settings = bar.addMenu(QStringLiteral("design"));
    settings->setObjectName(QStringLiteral("MenuItem8"));
    QAction *hints = settings->addAction(QStringLiteral("design"));
    hints->setObjectName(QStringLiteral("MenuItem9"));
    // The separator lies between the two items, so the routine must step over an action that has
    // no name.
    settings->addSeparator();
    QAction *folder = settings->addAction(QStringLiteral("design"));
    folder->setObjectName(QStringLiteral("MenuItem7")); // no text in the file

    // Only the top-level action is passed; the sub-item MenuItem9 gets its text as well, so the
    // routine descends into submenus by itself.
    for (QAction *item : bar.actions())
        ApplyLangToMenuItem(lang, item);

    EXPECT_EQ(settings->title(), QStringLiteral("Settings"));
    EXPECT_EQ(hints->text(), QStringLiteral("Hints"));
    // An empty caption would leave nothing to click: the item keeps its own.
    EXPECT_EQ(folder->text(), QStringLiteral("design"));
}

TEST(LangInterface, AppliesCaptionMacrosGridHeaderExitButtonAndLanguageMenu)
{
    const IniFile lang = textsFile();
    QTemporaryDir dir;
    IniFile config(dir.filePath(QStringLiteral("config.ini")));
    // The stored code has to be on disk before the call; ASSERT stops the test if the scratch file
    // cannot be written.
    ASSERT_TRUE(
        config.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("Bb")));
    QMainWindow window;
    auto *bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    window.setMenuBar(bar);
    QMenu *settings = bar->addMenu(QStringLiteral("design"));
    settings->setObjectName(QStringLiteral("MenuItem8"));
    QMenu *language = settings->addMenu(QStringLiteral("design"));
    language->setObjectName(QStringLiteral("MenuItem4"));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *pages = make<QTabWidget>(central, "PageControl0");
    pages->addTab(make<QWidget>(nullptr, "TabSheet2"), QStringLiteral("design"));
    auto *macros = make<QComboBox>(central, "ComboBox4");
    auto *grid = make<QTableWidget>(central, "AdvStringGrid1");
    grid->setColumnCount(3);
    auto *exitButton = make<QPushButton>(central, "BtExit");

    // The version string is joined into the window title, and the locale folder provides the four
    // language items.
    ApplyLangToMainForm(&window, lang, QStringLiteral("1.2.3.4"), localeDir(), config);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plindor Версия - 1.2.3.4"));
    EXPECT_EQ(settings->title(), QStringLiteral("Settings"));
    EXPECT_EQ(language->title(), QStringLiteral("Language"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Battle"));
    // ComboBox4 is filled with the two list entries in file order, and no entry is left selected.
    ASSERT_EQ(macros->count(), 2);
    EXPECT_EQ(macros->itemText(0), QStringLiteral("{{nick}} name"));
    EXPECT_EQ(macros->itemText(1), QStringLiteral("{{clan}} clan"));
    EXPECT_EQ(macros->currentIndex(), -1);
    // The grid headers come from a list of three values; the column count stays 3.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Vehicle"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Short"));
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(exitButton->text(), QStringLiteral("Exit now"));
    EXPECT_EQ(language->actions().size(), 4);
}

TEST(LangInterface, MissingLanguageFileEmptiesThePageTextsButKeepsTheMenuUsable)
{
    // The fixture folder holds no file of this name, so every lookup reads as empty.
    const IniFile lang(TestSupport::fixturePath(QStringLiteral("shell/lang/none.lng")));
    QTemporaryDir dir;
    IniFile config(dir.filePath(QStringLiteral("config.ini")));
    QMainWindow window;
    auto *bar = new QMenuBar(&window);
    window.setMenuBar(bar);
    QMenu *language = bar->addMenu(QStringLiteral("design"));
    language->setObjectName(QStringLiteral("MenuItem4"));
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    auto *pages = make<QTabWidget>(central, "PageControl0");
    pages->addTab(make<QWidget>(nullptr, "TabSheet2"), QStringLiteral("design"));
    auto *grid = make<QTableWidget>(central, "AdvStringGrid1");
    grid->setColumnCount(3);
    grid->setHorizontalHeaderLabels(
        { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });

    ApplyLangToMainForm(&window, lang, QStringLiteral("1.0"), localeDir(), config);

    // With no text to read, the title is built without the version word, only the name and the
    // version.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plindor - 1.0"));
    // The language menu keeps its design title, as menu items with no text do, and still gets its
    // four items, because they come from the locale folder and not from this file.
    EXPECT_EQ(language->title(), QStringLiteral("design"));
    // A tab caption is emptied, while the grid headers a, b and c are kept, since an empty list
    // gives no headers to replace them with.
    EXPECT_EQ(pages->tabText(0), QString());
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("a"));
    EXPECT_EQ(language->actions().size(), 4);
}

TEST(LangInterface, TakesEveryTextFromOneInfoSectionWhateverItsCase)
{
    const IniFile lang = textsFile();
    QWidget about;
    auto *developers = make<QLabel>(&about, "Label1");
    auto *version = make<QLabel>(&about, "Label3");
    auto *site = make<QLabel>(&about, "Label4");
    auto *donate = make<QLabel>(&about, "Label8");
    auto *picker = make<QLabel>(&about, "Label9");

    // The version is joined into the Label3 text, and the address into the Label4 tooltip.
    ApplyLangToAbout(
        &about, lang, QStringLiteral("0.6.4.46"), QStringLiteral("https://forum.example/t/1"));

    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(developers->text(), QStringLiteral("Авторы"));
    EXPECT_EQ(version->text(), QStringLiteral("Версия - 0.6.4.46"));
    EXPECT_EQ(site->text(), QStringLiteral("Форум"));
    EXPECT_EQ(site->toolTip(), QStringLiteral("Адрес - https://forum.example/t/1"));
    EXPECT_EQ(donate->text(), QStringLiteral("Поддержка"));
    EXPECT_EQ(picker->text(), QStringLiteral("Палитра"));
}

// The header editor buttons take the same fixed texts and tooltips as page buttons do, even for
// BtSave with no number after it.
TEST(LangInterface, LabelsComeFromEditAndButtonsFromPageButtonTexts)
{
    const IniFile lang = textsFile();
    QWidget editor;
    auto *version = makeBound<QLineEdit>(&editor, "Edit1");
    auto *date = makeBound<QDateEdit>(&editor, "sDateEdit1");
    auto *save = make<QPushButton>(&editor, "BtSave");
    auto *cancel = make<QPushButton>(&editor, "BtCancel");

    ApplyLangToHeaderEditorLabels(&editor, lang);
    ApplyLangToHeaderEditorButtons(&editor, lang);

    EXPECT_EQ(ControlProps::boundLabel(version)->text(), QStringLiteral("Version"));
    EXPECT_EQ(ControlProps::boundLabel(date)->text(), QStringLiteral("Date"));
    EXPECT_EQ(save->text(), QStringLiteral("Save"));
    EXPECT_EQ(save->toolTip(), QStringLiteral("Write"));
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(cancel->toolTip(), QStringLiteral("Close"));
}

// --- Language menu ---------------------------------------------------------

namespace {

// The members are declared in an order that matters: `dir` comes before `config`, whose path lies
// inside it, and `owner` comes before `menu`, its child, which `owner` deletes.
struct LanguageMenu
{
    QTemporaryDir dir;
    IniFile config;
    QWidget owner;
    QMenu *menu = nullptr;
    QVector<Shown> shown;

    // A null code writes nothing, so the file has no Lang section; an empty but non-null code
    // would still be written.
    explicit LanguageMenu(const QString &storedCode)
        : config(dir.filePath(QStringLiteral("config.ini")))
        , menu(new QMenu(&owner))
    {
        if (!storedCode.isNull())
            config.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), storedCode);
    }

    void build(const IniFile &lang)
    {
        CreateLangMenuItems(menu, localeDir(), lang, config, &owner, recorder(shown));
    }

    // Returns the first action whose text equals `caption`, or nullptr; an empty caption finds the
    // item of the language file that has no name.
    QAction *item(const QString &caption) const
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == caption)
                return action;
        }
        return nullptr;
    }

    // The captions of the checked items in menu order; the exclusive group keeps this to at most
    // one.
    QStringList checked() const
    {
        QStringList names;
        for (QAction *action : menu->actions()) {
            if (action->isChecked())
                names.append(action->text());
        }
        return names;
    }

    // Reads through a fresh IniFile on the same path, so the check sees what was written to disk.
    QString storedCode() const
    {
        return IniFile(config.path()).readString(QStringLiteral("Lang"), QStringLiteral("Set"));
    }
};

} // namespace

TEST(LangInterface, OneRadioItemPerLanguageFileWithItsNameAndCode)
{
    const IniFile lang = textsFile();
    LanguageMenu fixture(QStringLiteral("Gg"));
    fixture.build(lang);

    const QList<QAction *> items = fixture.menu->actions();
    // Four language files give four items; the fourth file has no name and no code, so its caption
    // and its hint are both empty.
    ASSERT_EQ(items.size(), 4);
    const QStringList captions
        = { QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Гамма"), QString() };
    const QStringList codes
        = { QStringLiteral("Aa"), QStringLiteral("Bb"), QStringLiteral("Gg"), QString() };
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->text(), captions[i]);
        EXPECT_EQ(ControlProps::hint(items[i]), codes[i]);
        EXPECT_TRUE(items[i]->isCheckable());
        ASSERT_NE(items[i]->actionGroup(), nullptr);
        EXPECT_TRUE(items[i]->actionGroup()->isExclusive());
    }
    // The stored code Gg matches the third item's hint, so only that item is checked.
    EXPECT_EQ(fixture.checked(), QStringList { QStringLiteral("Гамма") });
}

TEST(LangInterface, MarksNoItemWhenNoLanguageIsStoredOrTheCodeDiffersInCase)
{
    const IniFile lang = textsFile();
    // A null code leaves nothing stored, and "aa" differs from "Aa" only in letter case; in
    // neither case is any item checked, since the code must match exactly.
    for (const QString &stored : { QString(), QStringLiteral("aa") }) {
        SCOPED_TRACE(stored.toStdString());
        LanguageMenu fixture(stored);
        fixture.build(lang);
        EXPECT_TRUE(fixture.checked().isEmpty());
    }
}

TEST(LangInterface, ChoosingTheMarkedLanguageShowsAndWritesNothing)
{
    const IniFile lang = textsFile();
    LanguageMenu fixture(QStringLiteral("Aa"));
    fixture.build(lang);
    // The raw bytes are kept so that the later check can prove the file was not rewritten at all.
    const QByteArray before = TestSupport::readBytes(fixture.config.path());

    fixture.item(QStringLiteral("Alpha"))->trigger();

    EXPECT_TRUE(fixture.shown.isEmpty());
    EXPECT_EQ(TestSupport::readBytes(fixture.config.path()), before);
    EXPECT_EQ(fixture.checked(), QStringList { QStringLiteral("Alpha") });
}

TEST(LangInterface, ChoosingAnotherLanguageTellsOnceStoresItsCodeAndMovesTheMark)
{
    const IniFile lang = textsFile();
    LanguageMenu fixture(QStringLiteral("Aa"));
    fixture.build(lang);

    // Beta's code Bb differs from the stored Aa, so choosing it shows one Information message
    // titled with the application's display name and stores Bb.
    fixture.item(QStringLiteral("Beta"))->trigger();

    ASSERT_EQ(fixture.shown.size(), 1);
    EXPECT_EQ(fixture.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(fixture.shown[0].text, QStringLiteral("Restart to apply"));
    EXPECT_EQ(fixture.shown[0].title, QGuiApplication::applicationDisplayName());
    EXPECT_EQ(fixture.storedCode(), QStringLiteral("Bb"));
    EXPECT_EQ(fixture.checked(), QStringList { QStringLiteral("Beta") });

    // Beta's code is now the stored one, so triggering Beta again shows nothing more and the count
    // stays at 1.
    fixture.item(QStringLiteral("Beta"))->trigger();
    EXPECT_EQ(fixture.shown.size(), 1);
}

TEST(LangInterface, LanguageWithoutMainSectionStoresTheEmptyCode)
{
    const IniFile lang = textsFile();
    LanguageMenu fixture(QStringLiteral("Aa"));
    fixture.build(lang);

    fixture.item(QString())->trigger();

    EXPECT_EQ(fixture.shown.size(), 1);
    // An empty code is still written: the Lang section exists and its value reads back as empty.
    EXPECT_TRUE(IniFile(fixture.config.path()).hasSection(QStringLiteral("Lang")));
    EXPECT_EQ(fixture.storedCode(), QString());
    EXPECT_EQ(fixture.checked(), QStringList { QString() });
}

TEST(LangInterface, UnwritableSettingsFileWarnsAndKeepsTheMark)
{
    const IniFile lang = textsFile();
    QWidget owner;
    QMenu menu(&owner);
    // The folder does not exist, so writing the chosen code fails.
    IniFile config(QStringLiteral("/nonexistent-folder/for/plindor/config.ini"));
    QVector<Shown> shown;
    CreateLangMenuItems(&menu, localeDir(), lang, config, &owner, recorder(shown));

    // The second item is Beta; nothing was stored before, so no item was checked.
    menu.actions().at(1)->trigger();

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(shown[0].text, QStringLiteral("Not stored"));
    // Because the write failed, a Warning is shown and no item takes the mark, so the menu still
    // matches what is stored.
    for (QAction *item : menu.actions())
        EXPECT_FALSE(item->isChecked());
}

// --- Help texts --------------------------------------------------------------

TEST(LangInterface, FillsPlaceholdersInBaseAndOwnTextWhateverTheirCase)
{
    const IniFile hints = hintsFile();
    QCheckBox target;
    target.setObjectName(QStringLiteral("CheckBox18"));
    ControlProps::setHint(&target, QStringLiteral("sub/battle.xc"));
    ControlProps::setTag(&target, 0);

    // The folder and the file in the system's separators, whichever the
    // configuration joined them with.
    EXPECT_EQ(MemoHintText(&target, hints, QStringLiteral("configs\\default\\")),
        QDir::toNativeSeparators(QStringLiteral("configs/default/sub/battle.xc"))
            + QStringLiteral(", line 1:\r\nMirrors the icons.\r\ntrue or false"));
}

TEST(LangInterface, TargetNotFoundShowsNotFoundVerbatim)
{
    struct Case
    {
        const char *name;
        int tag;
        const char *fileName;
    };
    // A tag of -1 means the key was not found; a hint of "-1" means the file was not found. Both
    // give the notfound text exactly as it stands, with #NL# and #LINE# left unreplaced.
    const Case cases[] = {
        { "KeyNotFound", -1, "battle.xc" },
        { "FileNotFound", 12, "-1" },
    };
    const IniFile hints = hintsFile();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QCheckBox target;
        target.setObjectName(QStringLiteral("CheckBox18"));
        ControlProps::setTag(&target, c.tag);
        ControlProps::setHint(&target, QString::fromUtf8(c.fileName));
        EXPECT_EQ(MemoHintText(&target, hints, QStringLiteral("x\\")),
            QStringLiteral("Not found#NL#at #LINE#"));
    }
}

TEST(LangInterface, ShowsNothingWhileBalloonsAreOff)
{
    const IniFile hints = hintsFile();
    QWidget window;
    auto *target = make<QCheckBox>(&window, "CheckBox18");
    ControlProps::setHint(target, QStringLiteral("battle.xc"));
    ControlProps::setTag(target, 4);
    // The window is shown before the balloon is tested, so the balloon's visibility reflects only
    // its active state.
    window.show();
    BalloonHint balloon(&window);

    balloon.setActive(false);
    ShowMemoHint(target, hints, QString(), balloon);
    EXPECT_FALSE(balloon.isVisible());

    balloon.setActive(true);
    ShowMemoHint(target, hints, QString(), balloon);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_TRUE(balloon.text().startsWith(QStringLiteral("battle.xc, line 5:")));
}
