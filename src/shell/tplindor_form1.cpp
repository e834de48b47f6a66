/*
 * The program's main window. It edits the configuration files of the folder stored as XVM_dir in
 * config.ini, one main tab page per group of sections. The constructor builds the menu, the page
 * tree and the exit button, then points the global binding services and SectionFile's wording at
 * itself, and calls FormCreate to read config.ini, choose the folder and the language. The first
 * showEvent runs loadSequence under a splash: it finds the active configuration, starts the update
 * check, reads the main file, then finds and loads each section. Main pages are built only when
 * first opened, and buildPage then brings them level with the rest. m_state holds the loaded
 * configuration, shared with the header editor. m_startAborted == -1 marks a start the player gave
 * up. FormDestroy clears every global callback set here.
 */
#include "tplindor_form1.h"

#include "balloonhint.h"
#include "catalogsectionactions.h"
#include "colorpickbridge.h"
#include "dialogprompts.h"
#include "lang_interface.h"
#include "pagebuttons.h"
#include "pagehandlers.h"
#include "pagetree.h"
#include "plindorapplication.h"
#include "savemessages.h"
#include "sectionactions.h"
#include "shellprompts.h"
#include "sidetabbar.h"
#include "tabout.h"
#include "tedit_xvm.h"
#include "toolkittranslation.h"
#include "tpreloadform.h"
#include "tupdateform.h"
#include "wheelguard.h"

#include "config/configlocation.h"
#include "config/sectionfile.h"
#include "config/updaterules.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/fontcontrols.h"
#include "sections/helpimage.h"
#include "sections/listeditorhooks.h"

#include "plindorversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <iterator>
#include <optional>

namespace {

// Section and key names of config.ini that several methods share.
const QString kMain = QStringLiteral("Main");
const QString kXvmDir = QStringLiteral("XVM_dir");
const QString kUpdate = QStringLiteral("Update");

// The colour buttons of the pages: each opens the colour picker on its edit
// and swatch. Rows whose controls are not built yet are skipped.
struct ColorButtonRow
{
    // Object names, looked up with findChild on each main page as it is built, not pointers to
    // widgets.
    const char *button = nullptr;
    const char *edit = nullptr;
    const char *swatch = nullptr;
};

// clang-format off
const ColorButtonRow kColorButtons[] = {
    {"sBitBtn1", "sEdit8", "Shape15"},   {"sBitBtn2", "sEdit9", "Shape16"},
    {"sBitBtn3", "sEdit10", "Shape17"},  {"sBitBtn4", "sEdit11", "Shape18"},
    {"sBitBtn5", "sEdit12", "Shape19"},  {"btcolor1", "Edit5", "Shape1"},
    {"btcolor2", "Edit6", "Shape2"},     {"btcolor3", "Edit7", "Shape3"},
    {"btcolor4", "Edit8", "Shape4"},     {"btcolor5", "Edit9", "Shape5"},
    {"btcolor6", "Edit52", "Shape6"},    {"btcolor7", "Edit62", "Shape9"},
    {"btcolor8", "Edit53", "Shape7"},    {"btcolor9", "Edit54", "Shape8"},
    {"btcolor10", "Edit63", "Shape10"},  {"btcolor11", "Edit64", "Shape11"},
    {"btcolor12", "Edit65", "Shape12"},  {"btcolor13", "Edit66", "Shape13"},
    {"btcolor14", "Edit67", "Shape14"},
};

// The font-name combos and the edit that each fills.
struct FontComboRow
{
    // The combo's textActivated writes the chosen name into the edit. fillFontLists also fills
    // these combos with the font families.
    const char *combo = nullptr;
    const char *edit = nullptr;
};

// Both connectPageHandlers and fillFontLists walk this table, so a new font combo needs only a row
// here.
const FontComboRow kFontCombos[] = {
    {"sComboBox4", "sEdit7"},
    {"ComboBox1",  "Edit4"},
};

// The capture bar's "null" switches and the colour each stands for.
struct NullSwitchRow
{
    // Toggling the box calls PageHandlers::nullSwitchChanged with this edit, this swatch and a
    // colour picker for them.
    const char *checkBox = nullptr;
    const char *edit = nullptr;
    const char *swatch = nullptr;
};

// These edit/swatch pairs also appear in kColorButtons (btcolor10 and btcolor11), so the same
// controls are reached from a colour button and from a switch.
const NullSwitchRow kNullSwitches[] = {
    {"CheckBox7", "Edit63", "Shape10"},
    {"CheckBox8", "Edit64", "Shape11"},
};
// clang-format on

// The [Message] key of the words for each reason a save refused a value,
// and whether the language gives other words for several values that share
// a line (the key and "Many"), where one value's words do not agree with them.
struct RefusalWordsRow
{
    RefusedValue::Reason reason;
    const char *key = nullptr;
    // Example: Changed with several values reads [Message] ValueChangedMany first, and
    // ValueChanged only when that text is empty. NotAColor has many false, so it always reads
    // NotAColor.
    bool many = false;
};

using Reason = RefusedValue::Reason;
// clang-format off
const RefusalWordsRow kRefusalWords[] = {
    {Reason::KeyGone,             "KeysGone",           true},
    {Reason::Changed,             "ValueChanged",       true},
    {Reason::UndefinedName,       "NameUndefined",      false},
    {Reason::NotAColor,           "NotAColor",          false},
    {Reason::ReferenceLoop,       "ReferenceLoop",      true},
    {Reason::NotANumber,          "NotANumber",         false},
    {Reason::Empty,               "ValueEmpty",         true},
    {Reason::NotOneValue,         "NotOneValue",        false},
    {Reason::OffItsLine,          "ValueOffItsLine",    true},
    {Reason::NotInFile,           "KeyNotInFile",       true},
    {Reason::NotEncodable,        "NotEncodable",       false},
    {Reason::ColorGroup,          "NameIsColorGroup",   false},
    {Reason::AlphaGroup,          "NameIsAlphaGroup",   false},
    {Reason::NotOffered,          "NameNotOffered",     false},
    {Reason::StyleNameAsColor,    "StyleNameAsColor",   false},
    {Reason::DistanceNameAsColor, "DistanceNameAsColor", false},
    {Reason::ReferenceAsDistance, "ReferenceAsDistance", false},
    {Reason::ThresholdEmpty,      "ThresholdEmpty",     true},
    {Reason::FieldEmpty,          "FieldEmpty",         true},
};
// clang-format on
static_assert(std::size(kRefusalWords) == size_t(kLastRefusalReason) + 1);

// A linear search over the table. The static_assert only ties the row count to the number of
// reasons, so an unmatched reason still needs the fallback below.
const RefusalWordsRow &refusalWordsRow(Reason reason)
{
    for (const RefusalWordsRow &row : kRefusalWords) {
        if (row.reason == reason)
            return row;
    }
    // Unreached when every reason has its own row; otherwise the KeysGone words are used.
    return kRefusalWords[0];
}

} // namespace

// What finding and loading the configuration reports, shown on the splash
// and the main window.
class LoadObserver final : public LocationObserver
{
public:
    // Holds references only. It is a local of loadSequence, so the window and the splash both
    // outlive it.
    LoadObserver(TPlindor_Form1 &window, TPreLoadForm &splash)
        : m_window(window)
        , m_splash(splash)
    { }

    void showWarning(const QString &messageKey, const QString &detail) override
    {
        // The key is read from the language file's [Message] section by showLocationWarning.
        m_window.showLocationWarning(messageKey, detail);
    }
    void fileLoading(const QString &fileName) override
    {
        // Each file read advances the splash by one step. The text is the [info] preprogress
        // words, a space and the file name.
        m_splash.setText(m_window.langText("info", "preprogress") + QLatin1Char(' ') + fileName);
        m_splash.step();
    }
    void hideTab(const QString &tabSheetName) override
    {
        // Goes through setTabSheetShown, which remembers the choice so that pages built later hide
        // or show the same sheet.
        m_window.setTabSheetShown(tabSheetName, false);
    }
    void showTab(const QString &tabSheetName) override
    {
        m_window.setTabSheetShown(tabSheetName, true);
    }
    // Sections that share a file meet one that cannot be read each in turn:
    // it is listed once.
    void fileUnreadable(const QString &message) override
    {
        if (!unreadable.contains(message))
            unreadable.append(message);
    }

    QStringList unreadable; // shown together once the load is done

private:
    TPlindor_Form1 &m_window;
    TPreLoadForm &m_splash;
};

// The setup of the real program: dialog prompts, the section catalog, and the update server and
// discussion page addresses taken from build macros.
ShellSetup ShellSetup::forProgram()
{
    ShellSetup setup;
    setup.programDir = QCoreApplication::applicationDirPath();
    setup.prompts = std::make_unique<DialogPrompts>();
    setup.sections = std::make_unique<CatalogSectionActions>();
    setup.updateServer = QUrl(QStringLiteral(PLINDOR_UPDATE_SERVER));
    setup.discussionPage = QUrl(QStringLiteral(PLINDOR_DISCUSSION_PAGE));
    return setup;
}

TPlindor_Form1::TPlindor_Form1(ShellSetup setup, QWidget *parent)
    : QMainWindow(parent)
    , m_setup(std::move(setup))
{
    Q_INIT_RESOURCE(plindor);
    // A setup that leaves prompts or sections null gets the program's defaults, so the rest of the
    // class dereferences both without checks.
    if (!m_setup.prompts)
        m_setup.prompts = std::make_unique<DialogPrompts>();
    if (!m_setup.sections)
        m_setup.sections = std::make_unique<CatalogSectionActions>();

    // Created before anything is wired, since the binding services, applyHints and loadSequence
    // dereference it.
    m_sAlphaHints1 = new BalloonHint(this);
    m_sAlphaHints1->setObjectName(QStringLiteral("sAlphaHints1"));
    createMenu();
    createPanel();
    connectSignals();
    wireBindingServices();
    // Only the page shown first is built here; openPage builds each of the others the first time
    // it becomes current.
    buildPage(m_pageControl0->currentWidget());

    setWindowTitle(QStringLiteral("Plindor"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/plindor.png")));
    setMinimumSize(950, 570);
    resize(950, 570);

    // FormCreate must run before createDialogs: the update window takes m_cfgIni and
    // m_selfVersion, and it takes the language only when the start was not aborted.
    FormCreate();
    createDialogs();
    // Before the window shows: the page column then lays itself out once for
    // all its captions, not once for each.
    if (m_startAborted != -1)
        applyLanguage();
}

// The texts of the language file on the window, once per run.
void TPlindor_Form1::applyLanguage()
{
    // Called from the constructor and again by the first loadSequence; every call after the first
    // returns here.
    if (m_langApplied)
        return;
    // Without any language file the window keeps its built-in texts.
    if (m_langIni.exists())
        LangInterface::ApplyLangToMainForm(this, m_langIni, m_selfVersion,
            m_setup.programDir + QStringLiteral("/Locale"), m_cfgIni);
    // Set even when no file was applied. buildPage therefore also checks that the file exists
    // before translating a newly built page.
    m_langApplied = true;
}

TPlindor_Form1::~TPlindor_Form1()
{
    // Clears the global callbacks that capture this window, before its members go.
    FormDestroy();
}

QString TPlindor_Form1::GetSelfVersion()
{
    // The version string comes from a build macro; it is also passed to the update window and the
    // about box.
    return QStringLiteral(PLINDOR_VERSION);
}

BalloonHint *TPlindor_Form1::sAlphaHints1() const
{
    return m_sAlphaHints1;
}

TUpdateForm *TPlindor_Form1::updateForm() const
{
    return m_update;
}

QString TPlindor_Form1::langText(const char *section, const char *key) const
{
    // Section and key are given as C strings and read as Latin-1.
    return m_langIni.readString(QLatin1String(section), QLatin1String(key));
}

// ---------------------------------------------------------------- building

void TPlindor_Form1::createMenu()
{
    // Captions start as the built-in Russian texts, which the window keeps when there is no
    // language file at all.
    QMenuBar *mainMenu1 = menuBar();
    mainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *menuItem8 = mainMenu1->addMenu(QStringLiteral("Настройки"));
    menuItem8->setObjectName(QStringLiteral("MenuItem8"));
    m_menuItem9 = menuItem8->addAction(QStringLiteral("Подсказки"));
    m_menuItem9->setObjectName(QStringLiteral("MenuItem9"));
    m_menuItem9->setCheckable(true);
    // Hints start on; loadSequence later sets this item from config.ini's ShowHints.
    m_menuItem9->setChecked(true);
    QAction *menuItem7 = menuItem8->addAction(
        QIcon(QStringLiteral(":/icons/folder.png")), QStringLiteral("Путь к конфигам"));
    menuItem7->setObjectName(QStringLiteral("MenuItem7"));
    QMenu *menuItem4 = menuItem8->addMenu(QStringLiteral("Язык"));
    menuItem4->setObjectName(QStringLiteral("MenuItem4"));

    QMenu *menuItem2 = mainMenu1->addMenu(QStringLiteral("Разное"));
    menuItem2->setObjectName(QStringLiteral("MenuItem2"));
    QAction *menuItem3 = menuItem2->addAction(QStringLiteral("Список изменений"));
    menuItem3->setObjectName(QStringLiteral("MenuItem3"));
    QAction *menuItem5 = menuItem2->addAction(QStringLiteral("Обновления"));
    menuItem5->setObjectName(QStringLiteral("MenuItem5"));
    QAction *menuItem6 = menuItem2->addAction(
        QIcon(QStringLiteral(":/icons/plindor.png")), QStringLiteral("О программе..."));
    menuItem6->setObjectName(QStringLiteral("MenuItem6"));

    // triggered carries the new checked state to applyHints, which also stores it in config.ini.
    connect(m_menuItem9, &QAction::triggered, this, &TPlindor_Form1::applyHints);
    connect(menuItem7, &QAction::triggered, this, &TPlindor_Form1::MenuItem7Click);
    connect(menuItem3, &QAction::triggered, this, &TPlindor_Form1::MenuItem3Click);
    connect(menuItem5, &QAction::triggered, this, &TPlindor_Form1::MenuItem5Click);
    connect(menuItem6, &QAction::triggered, this, &TPlindor_Form1::MenuItem6Click);
}

void TPlindor_Form1::createPanel()
{
    auto *panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    // PageTree builds the main tab widget with its pages. Their contents wait for buildPage.
    m_pageControl0 = PageTree::build(panel2);
    m_btExit = new QPushButton(
        QIcon(QStringLiteral(":/icons/exit.png")), QStringLiteral("Выход"), panel2);
    m_btExit->setObjectName(QStringLiteral("BtExit"));

    auto *layout = new QVBoxLayout(panel2);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_pageControl0, 1);
    setCentralWidget(panel2);

    // The exit button sits at the foot of the page tabs' column, apart from
    // the page buttons; it follows the column's size (FormResize).
    m_btExit->raise();
    // Both objects are watched, so that eventFilter calls FormResize whenever the page control or
    // its tab bar is resized or moved.
    m_pageControl0->installEventFilter(this);
    m_pageControl0->tabBar()->installEventFilter(this);
}

void TPlindor_Form1::FormResize()
{
    QTabBar *tabs = m_pageControl0->tabBar();
    // The column is at least as wide as the button needs, and the button
    // exactly as wide as the column, whatever the language.
    if (auto *sideTabs = qobject_cast<SideTabBar *>(tabs))
        sideTabs->setMinimumTabWidth(m_btExit->sizeHint().width());
    // The fallback is the bar's full width at its origin, used when no tab is visible. Otherwise
    // the first visible tab gives the column's x and width.
    QRect column(0, 0, tabs->width(), 0);
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->isTabVisible(i)) {
            column = tabs->tabRect(i);
            break;
        }
    }
    // Positions are mapped into the central widget, which is the button's parent.
    const QPoint origin = m_pageControl0->mapTo(centralWidget(), tabs->pos());
    const int height = m_btExit->sizeHint().height();
    // The button's bottom edge meets the page control's bottom. Example: a page control mapped to
    // y 6 with height 500 and a button hint height of 30 puts the button at y 476.
    m_btExit->setGeometry(origin.x() + column.x(),
        m_pageControl0->mapTo(centralWidget(), QPoint(0, 0)).y() + m_pageControl0->height()
            - height,
        column.width(), height);
}

// The update window checks at the start; the about box and the header
// editor are built when first opened.
void TPlindor_Form1::createDialogs()
{
    // A null pointer means the start was aborted, so FormCreate is not called with any language
    // file.
    const IniFile *lang = m_startAborted == -1 ? nullptr : &m_langIni;
    m_update = new TUpdateForm({ m_setup.programDir, m_selfVersion, m_setup.updateServer, &m_cfgIni,
                                   m_setup.prompts.get() },
        this);
    if (lang)
        m_update->FormCreate(*lang);
    // Reports during loading are deferred; see updateFound.
    connect(m_update, &TUpdateForm::updateFound, this, &TPlindor_Form1::updateFound);
}

TAbout *TPlindor_Form1::aboutBox()
{
    if (!m_about) {
        // As in createDialogs, an aborted start gives the about box no language file.
        m_about = new TAbout(m_startAborted == -1 ? nullptr : &m_langIni, m_selfVersion,
            m_setup.discussionPage, this);
        m_about->setObjectName(QStringLiteral("About"));
        // Links go through the prompts object, the same way as every other external open in this
        // window.
        m_about->setLinkOpener([this](const QUrl &url) { m_setup.prompts->openExternal(url); });
    }
    return m_about;
}

TEdit_XVM *TPlindor_Form1::headerEditor()
{
    if (!m_editXvm) {
        // Shares m_state, so fillFromHeader sees the header values of the last load.
        m_editXvm = new TEdit_XVM(m_state, this);
        if (m_startAborted != -1)
            m_editXvm->FormCreate(m_langIni);
    }
    return m_editXvm;
}

void TPlindor_Form1::connectSignals()
{
    connect(m_btExit, &QPushButton::clicked, this, &TPlindor_Form1::BtExitClick);
    // The three slots run in connection order: the page is built first, then its tab gets the
    // icon, then any balloon is hidden.
    connect(m_pageControl0, &QTabWidget::currentChanged, this, &TPlindor_Form1::openPage);
    connect(m_pageControl0, &QTabWidget::currentChanged, this,
        &TPlindor_Form1::PageControl0PageChanging);
    connect(m_pageControl0, &QTabWidget::currentChanged, this, &TPlindor_Form1::HideBaloonHint);
    // Value controls of the list editors are created later, so the guard
    // watches the whole application.
    qApp->installEventFilter(new WheelGuard(
        this,
        [this](QScrollArea *scrollBox, int delta) { return ScrollBoxMouseWheel(scrollBox, delta); },
        this));
}

// Connects what the main page `page` holds, once its contents are built.
void TPlindor_Form1::connectPageControls(QWidget *page)
{
    // Nested tab widgets named by PageTree also hide the balloon when their own page changes.
    const QVector<QString> hiding = PageTree::balloonHidingPageControls();
    for (const QString &name : hiding) {
        if (auto *pageControl = page->findChild<QTabWidget *>(name))
            connect(
                pageControl, &QTabWidget::currentChanged, this, &TPlindor_Form1::HideBaloonHint);
    }
    connectPageButtons(page);
    connectPageHandlers(page);
    connectColorButtons(page);
    connectScrollBoxes(page);
}

void TPlindor_Form1::connectPageButtons(QWidget *page)
{
    // Buttons are named by number. For example, 3 looks for BtRefresh3 and BtSave3, and either one
    // may be absent from the page.
    const QVector<int> numbers = PageTree::pageButtonNumbers();
    for (int number : numbers) {
        if (auto *refresh
            = page->findChild<QPushButton *>(QStringLiteral("BtRefresh%1").arg(number)))
            connect(
                refresh, &QPushButton::clicked, this, [this, number] { BtRefreshClick(number); });
        if (auto *save = page->findChild<QPushButton *>(QStringLiteral("BtSave%1").arg(number)))
            connect(save, &QPushButton::clicked, this, [this, number] { BtSaveClick(number); });
    }
}

void TPlindor_Form1::connectPageHandlers(QWidget *page)
{
    for (const FontComboRow &row : kFontCombos) {
        auto *combo = page->findChild<QComboBox *>(QLatin1String(row.combo));
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(row.edit));
        if (combo && edit)
            connect(combo, &QComboBox::textActivated, edit, &QLineEdit::setText);
    }
    // activated fires even when the same item is picked again, so a macro can be appended to
    // Edit11 more than once.
    auto *squadMacros = page->findChild<QComboBox *>(QStringLiteral("ComboBox4"));
    auto *squadText = page->findChild<QLineEdit *>(QStringLiteral("Edit11"));
    if (squadMacros && squadText) {
        connect(squadMacros, &QComboBox::activated, squadText,
            [squadMacros, squadText] { PageHandlers::appendSquadMacro(squadMacros, squadText); });
    }
    // connectClick finds each widget by name. A missing one is simply not connected.
    connectClick(page, "Image1", &TPlindor_Form1::Image1Click);
    connectClick(page, "Image2", &TPlindor_Form1::Image2Click);
    connectClick(page, "sLabel20", &TPlindor_Form1::sLabel20Click);
    // Skips a switch unless all three of its controls exist on this page.
    for (auto [box, edit, swatch] : kNullSwitches) {
        auto *nullBox = page->findChild<QCheckBox *>(QLatin1String(box));
        auto *colorEdit = page->findChild<QLineEdit *>(QLatin1String(edit));
        auto *colorSwatch = page->findChild<ColorSwatch *>(QLatin1String(swatch));
        if (!nullBox || !colorEdit || !colorSwatch)
            continue;
        connect(nullBox, &QCheckBox::toggled, this, [this, nullBox, colorEdit, colorSwatch] {
            PageHandlers::nullSwitchChanged(
                nullBox, colorEdit, colorSwatch, [this](QLineEdit *e, ColorSwatch *s) {
                    // The picker is handed over as a callback, so nullSwitchChanged decides
                    // whether and when it opens.
                    return ColorPickDialogExecute(e, s, m_langCode);
                });
        });
    }
}

void TPlindor_Form1::connectClick(
    QWidget *page, const char *name, void (TPlindor_Form1::*handler)())
{
    // Tried in this order: a button's clicked, a HelpImage's clicked, and for any other widget,
    // this window's event filter.
    QWidget *widget = page->findChild<QWidget *>(QLatin1String(name));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, handler);
    else if (auto *image = qobject_cast<HelpImage *>(widget))
        connect(image, &HelpImage::clicked, this, handler);
    else if (widget)
        widget->installEventFilter(this); // labels have no click signal
}

void TPlindor_Form1::connectColorButtons(QWidget *page)
{
    for (const ColorButtonRow &row : kColorButtons) {
        auto *button = page->findChild<QAbstractButton *>(QLatin1String(row.button));
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(row.edit));
        auto *swatch = page->findChild<ColorSwatch *>(QLatin1String(row.swatch));
        if (!button || !edit || !swatch)
            continue;
        // The edit is the context object, so the connection ends when the edit is destroyed.
        connect(button, &QAbstractButton::clicked, edit, [edit, swatch] {
            // The service is read at click time, so once FormDestroy has emptied it, a click does
            // nothing.
            if (bindingServices().pickColor)
                bindingServices().pickColor(edit, swatch);
        });
    }
}

void TPlindor_Form1::connectScrollBoxes(QWidget *page)
{
    const QList<QScrollArea *> scrollBoxes = page->findChildren<QScrollArea *>();
    for (QScrollArea *scrollBox : scrollBoxes) {
        // Only scroll areas whose object name contains ScrollBox get the click focus and wheel
        // handling.
        if (!scrollBox->objectName().contains(QLatin1String("ScrollBox")))
            continue;
        // Click focus lets a press on the viewport give the box focus; see ScrollBoxClick.
        scrollBox->setFocusPolicy(Qt::ClickFocus);
        // Viewport events reach eventFilter: a wheel scrolls the box, and a press focuses it.
        scrollBox->viewport()->installEventFilter(this);
    }
}

void TPlindor_Form1::wireBindingServices()
{
    // Every service captures this window. FormDestroy replaces them with empty ones, so none of
    // them outlives the window.
    BindingServices &services = bindingServices();
    services.showMemoHint = [this](QWidget *target) {
        // ConfigSubDir is read at call time, so hints follow a folder change made later.
        LangInterface::ShowMemoHint(target, m_hintIni, m_state.ConfigSubDir, *m_sAlphaHints1);
    };
    services.languageText = [this](const QString &section, const QString &key) {
        return m_langIni.readString(section, key);
    };
    services.colorSubstitutions = [this] { return m_state.ColorSubstList.entries(); };
    services.pickColor = [this](QLineEdit *edit, ColorSwatch *swatch) {
        ColorPickDialogExecute(edit, swatch, m_langCode);
    };
    services.hintText = [this](const QString &section, const QString &key) {
        return m_hintIni.readString(section, key);
    };
    services.showBalloon = [this](QWidget *target, const QString &text) {
        // The balloon shows only while hints are switched on, and never before m_sAlphaHints1
        // exists.
        if (m_sAlphaHints1 && m_sAlphaHints1->isActive())
            m_sAlphaHints1->showBelow(target, text);
    };
    services.configSubDir = [this] { return m_state.ConfigSubDir; };
    // Each file problem maps to its [Message] key in the language file.
    SectionFile::setProblemWords([this](SectionFile::Problem problem) {
        switch (problem) {
        case SectionFile::Problem::Missing:
            return langText("Message", "FileMissing");
        case SectionFile::Problem::IsFolder:
            return langText("Message", "FileIsFolder");
        case SectionFile::Problem::NotReadable:
            return langText("Message", "FileNotReadable");
        case SectionFile::Problem::NotWritable:
            return langText("Message", "FileNotWritable");
        case SectionFile::Problem::DiskFull:
            return langText("Message", "DiskFull");
        case SectionFile::Problem::OverSizeLimit:
            return langText("Message", "FileSizeLimit");
        case SectionFile::Problem::NotRegularFile:
            return langText("Message", "FileNotRegular");
        case SectionFile::Problem::TooLarge:
            return langText("Message", "FileTooLarge");
        case SectionFile::Problem::NoRoomForFile:
            return langText("Message", "NoRoomForFile");
        case SectionFile::Problem::Changed:
            return langText("Message", "FileKeptChanging");
        case SectionFile::Problem::BeingWritten:
            return langText("Message", "FileBeingWritten");
        // NotWritten falls through to the FileNotWritten words after the switch.
        case SectionFile::Problem::NotWritten:
            break;
        }
        return langText("Message", "FileNotWritten");
    });
    // Example: Changed with several true reads ValueChangedMany, and falls back to ValueChanged
    // when that is empty. NotAColor with several true has many false, so it reads NotAColor.
    SectionFile::setRefusalWords([this](RefusedValue::Reason reason, bool several) {
        const RefusalWordsRow &row = refusalWordsRow(reason);
        const QString many = several && row.many
            ? langText("Message", (QByteArray(row.key) + "Many").constData())
            : QString();
        return many.isEmpty() ? langText("Message", row.key) : many;
    });
}

// ---------------------------------------------------------------- life

void TPlindor_Form1::FormCreate()
{
    // config.ini sits beside the program. It holds the folder, the language, the hint switch and
    // the update state.
    m_cfgIni = IniFile(m_setup.programDir + QStringLiteral("/config.ini"));
    m_selfVersion = GetSelfVersion();

    // Stays true unless writing the chosen folder or language fails.
    bool stored = true;
    std::optional<QString> chosenLangCode;
    // The separator is appended so that paths built from XvmDir can add a file name directly. An
    // empty value stays empty.
    m_state.XvmDir = withTrailingSeparator(m_cfgIni.readString(kMain, kXvmDir));
    // An xvm.xc that is there but cannot be read is no reason to ask for the
    // folder unannounced: the load names it and says why, then asks.
    if (m_state.XvmDir.isEmpty() || bootFileMissing(m_state.XvmDir)) {
        const auto choice
            = m_setup.prompts->askFolder(this, m_cfgIni, m_setup.programDir, false, QString());
        if (!choice || choice->folder.isEmpty()) {
            // The constructor, createDialogs, aboutBox, headerEditor and PreShowForm all check -1.
            // The language file is never opened on this path.
            m_startAborted = -1;
            requestEnd();
            return;
        }
        m_state.XvmDir = withTrailingSeparator(choice->folder);
        // With &&, the language is not written once writing the folder has failed.
        stored = m_cfgIni.writeString(kMain, kXvmDir, m_state.XvmDir)
            && m_cfgIni.writeString(
                QStringLiteral("Lang"), QStringLiteral("Set"), choice->langCode);
        // The run goes on in the chosen language even when it was not stored.
        if (!stored)
            chosenLangCode = choice->langCode;
    }

    // Russian is the default when config.ini names no language.
    m_langCode = chosenLangCode
        ? *chosenLangCode
        : m_cfgIni.readString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("Ru"));
    // The windows speak a language whose files are there: with the stored
    // one missing, Russian, then English.
    const QString wanted = m_langCode;
    const QString locale = m_setup.programDir + QStringLiteral("/Locale");
    // An empty answer keeps the wanted code, and the warning below then reports it.
    const QString inUse = LangInterface::LanguageInUse(locale, wanted);
    if (!inUse.isEmpty())
        m_langCode = inUse;
    // 0 only for Ru; every other code gives 1.
    m_langFlag = m_langCode == QLatin1String("Ru") ? 0 : 1;
    m_langIni = IniFile(locale + QLatin1Char('/') + m_langCode + QStringLiteral(".lng"));
    m_hintIni = IniFile(locale + QStringLiteral("/Hint_") + m_langCode + QStringLiteral(".hlp"));
    // The toolkit's own texts (the Yes, No, OK and Cancel of the message
    // boxes) follow the program's language, and so does the box of an
    // unexpected error.
    ToolkitTranslation::use(m_langCode, m_setup.programDir, this);
    // The unexpected-error box reads its words from [Message] under the key it asks for.
    PlindorApplication::setTexts([this](const QString &key) {
        return m_langIni.readString(QStringLiteral("Message"), key);
    });
    // Told once the language file is open, so that the player can read it.
    if (!stored)
        warnNotStored();
    if (inUse != wanted)
        warnLanguageMissing(wanted);
}

void TPlindor_Form1::warnLanguageMissing(const QString &wanted)
{
    // Names the file of the wanted language, not the one that was used instead.
    const QString file = QDir::toNativeSeparators(
        m_setup.programDir + QStringLiteral("/Locale/") + wanted + QStringLiteral(".lng"));
    if (!m_langIni.exists()) {
        // No language file at all: the window keeps its built-in texts, and
        // this is said in both languages of the folder prompt.
        m_setup.prompts->message(this,
            QStringLiteral("Не найдены файлы языка программы:\n%1\n\n"
                           "The program's language files were not found:\n%1")
                .arg(file),
            QStringLiteral("Plindor"), ShellPrompts::Icon::Warning);
        return;
    }
    // Reached when another language's file was used in place of the wanted one.
    m_setup.prompts->message(this,
        langText("Message", "LangMissing") + QStringLiteral("\n") + file + QStringLiteral("\n\n")
            + langText("Message", "LangMissing2"),
        langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
}

void TPlindor_Form1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the load. Later shows, such as after a restore, keep what is on
    // screen.
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TPlindor_Form1::FormShow()
{
    PreShowForm();
}

void TPlindor_Form1::PreShowForm()
{
    // Guards against reentry while the splash lets events run.
    if (m_loading)
        return;
    // The splash is sized from the number of main pages.
    TPreLoadForm splash(m_pageControl0->count());
    // An aborted start shows no splash and loads nothing.
    if (m_startAborted == -1)
        return;
    m_loading = true;
    splash.begin();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard runs on every exit from loadSequence, early returns included. It restores the
    // cursor, records the splash's position and range, and clears m_loading.
    const auto restore = qScopeGuard([this, &splash] {
        QApplication::restoreOverrideCursor();
        m_lastSplashPosition = splash.position();
        m_lastSplashMaximum = splash.maximum();
        m_loading = false;
        // An update found while the pages loaded is shown now.
        if (m_updatePending)
            QMetaObject::invokeMethod(this, &TPlindor_Form1::showFoundUpdate, Qt::QueuedConnection);
    });
    loadSequence(splash);
}

void TPlindor_Form1::loadSequence(TPreLoadForm &splash)
{
    // Collects unreadable files across the location and section checks, so they can be shown in
    // one message at the end.
    LoadObserver observer(*this, splash);
    splash.setText(langText("info", "presearch"));
    splash.step();
    // The player gave up choosing a folder, so the program ends.
    if (!locateConfiguration(observer)) {
        m_startAborted = -1;
        requestEnd();
        return;
    }
    // Gives the splash a chance to repaint before the slower steps.
    splash.letEventsRun();

    // The check goes on in the background; the load never waits for it.
    splash.setText(langText("info", "checkupdate"));
    splash.step();
    m_updatePending = false;
    // Cleared first, so only an update found from now on is shown. A find during the load waits
    // for the scope guard in PreShowForm.
    if (m_update)
        m_update->CheckVersion();

    QString mainError;
    // An empty mainError means the main file is missing; otherwise it holds the file's own reason.
    if (!loadMainConfig(m_state, &mainError)) {
        // A main file that is not there is said to be missing; anything else
        // in its place, or one that cannot be reached, is named, with why.
        const QString what = mainError.isEmpty()
            ? langText("Info", "NotFolder1") + QStringLiteral("\n") + mainConfigPath(m_state)
            : langText("Info", "MainNotRead") + QStringLiteral("\n") + mainError;
        const QString text = what + QStringLiteral("\n\n") + langText("Info", "NotFolder2");
        // A yes clears the stored folder, so the next start asks for one. The program ends either
        // way.
        if (m_setup.prompts->question(
                this, text, langText("Info", "Error2"), ShellPrompts::Icon::Error))
            m_cfgIni.writeString(kMain, kXvmDir, QString());
        requestEnd();
        return;
    }

    // Puts the window back at its starting size.
    resize(950, 570);
    fillFontLists(m_pageControl0);
    // All three substitution lists are emptied before any section loads.
    m_state.ColorSubstList.clear();
    m_state.AlphaSubstList.clear();
    m_state.LineSubstList.clear();

    // m_reloadFlag is set by a folder change. A reload keeps the current page and does not apply
    // the language again.
    if (!m_reloadFlag) {
        applyLanguage();
        FormResize(); // the exit button's caption may have changed
        m_pageControl0->setCurrentIndex(0);
        PageControl0PageChanging(0);
    }
    // Hints default to on when config.ini has no ShowHints value.
    const bool showHints = m_cfgIni.readBool(kMain, QStringLiteral("ShowHints"), true);
    m_menuItem9->setChecked(showHints);
    m_sAlphaHints1->setActive(showHints);
    m_reloadFlag = false;

    // Sections on pages not built yet are found and read now and load into
    // their controls when the player opens their page.
    SectionActions &sections = *m_setup.sections;
    // The header is loaded on its own, ahead of the located sections.
    if (sections.has(SectionId::Header) && pageOfSectionBuilt(SectionId::Header))
        sections.load(SectionId::Header, this, m_state);
    for (const SectionLocation &location : sectionLocations()) {
        // A section that fails its check, or that the catalog does not offer, is skipped.
        if (!checkSection(m_state, location, observer) || !sections.has(location.id))
            continue;
        if (pageOfSectionBuilt(location.id))
            sections.load(location.id, this, m_state);
        else
            sections.loadWithoutPage(location.id, m_state);
    }
    if (!observer.unreadable.isEmpty()) {
        m_setup.prompts->message(this,
            langText("Message", "FilesUnreadable") + QStringLiteral("\n\n")
                + observer.unreadable.join(QLatin1Char('\n')),
            langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
    }
}

bool TPlindor_Form1::locateConfiguration(LocationObserver &observer)
{
    // Without xvm.xc, or with one that refers to no configuration, the
    // warning is followed by the folder prompt, until the player picks a
    // folder that has a configuration or gives up.
    while (!activ_conf(m_state, observer)) {
        const auto choice
            = m_setup.prompts->askFolder(this, m_cfgIni, m_setup.programDir, true, m_state.XvmDir);
        if (!choice || choice->folder.isEmpty())
            return false;
        m_state.XvmDir = withTrailingSeparator(choice->folder);
        // A failed write is only reported. The loop still goes on with the new folder.
        if (!m_cfgIni.writeString(kMain, kXvmDir, m_state.XvmDir))
            warnNotStored();
    }
    return true;
}

void TPlindor_Form1::updateFound()
{
    // m_updateFlag remembers that an update exists. m_updatePending asks for it to be shown once.
    m_updateFlag = true;
    m_updatePending = true;
    // During a load, PreShowForm's scope guard shows it instead.
    if (!m_loading)
        QMetaObject::invokeMethod(this, &TPlindor_Form1::showFoundUpdate, Qt::QueuedConnection);
}

void TPlindor_Form1::showFoundUpdate()
{
    // Waits for the load to finish and the window to be visible, and drops the request once the
    // program is ending.
    if (!m_updatePending || m_loading || m_endRequested || !m_update || !isVisible())
        return;
    m_updatePending = false;
    if (m_update->isVisible()) // the player opened it from the menu meanwhile
        return;
    HideBaloonHint();
    // Leaving the window without starting the installer lets the program go
    // on; starting it ends the program.
    m_updateFlag = m_update->showFoundUpdate();
    if (m_updateFlag) {
        // The end is requested before close, so closing also quits the event loop.
        requestEnd();
        close();
    }
}

void TPlindor_Form1::showLocationWarning(const QString &messageKey, const QString &detail)
{
    // A non-empty detail is appended after a blank line.
    QString text = m_langIni.readString(QStringLiteral("Message"), messageKey);
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    m_setup.prompts->message(
        this, text, langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
}

void TPlindor_Form1::warnNotStored()
{
    // The run goes on with the chosen folder; only the next start forgets it.
    m_setup.prompts->message(this,
        langText("Message", "SettingsNotStored") + QStringLiteral("\n")
            + QDir::toNativeSeparators(m_cfgIni.path()) + QStringLiteral("\n\n")
            + langText("Message", "SettingsNotStored2"),
        langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
}

void TPlindor_Form1::requestEnd()
{
    m_endRequested = true;
    // Harmless before the event loop runs: the program's main block checks
    // endRequested() before starting it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TPlindor_Form1::fillFontLists(QWidget *root)
{
    QList<QComboBox *> combos;
    for (const FontComboRow &row : kFontCombos) {
        if (auto *combo = root->findChild<QComboBox *>(QLatin1String(row.combo)))
            combos.append(combo);
    }
    if (combos.isEmpty())
        return;
    // The family list is built once and reused for every page. Prepending $TextFont and then
    // $FieldFont leaves $FieldFont first and $TextFont second.
    if (m_fontFamilies.isEmpty()) {
        m_fontFamilies = FontControls::plainFamilyNames(QFontDatabase::families());
        m_fontFamilies.prepend(QStringLiteral("$TextFont"));
        m_fontFamilies.prepend(QStringLiteral("$FieldFont"));
    }
    for (QComboBox *combo : combos) {
        // Filling a list is no choice of the user: the font edits keep their text.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItems(m_fontFamilies);
        // No item is selected, so the edit's text is not replaced.
        combo->setCurrentIndex(-1);
    }
}

void TPlindor_Form1::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TPlindor_Form1::FormClose()
{
    HideBaloonHint();
    // Without HasUpdate set, closing asks nothing.
    if (!m_cfgIni.readBool(kUpdate, QStringLiteral("HasUpdate"), false))
        return;
    // Only a name the program itself gives an installer is looked for.
    const QString fileName = m_cfgIni.readString(kUpdate, QStringLiteral("FileName"));
    const QString folder = m_setup.programDir + QStringLiteral("/Updates");
    // Both the installer name and a regular file in Updates are required before the player is
    // asked.
    if (!UpdateRules::isInstallerName(fileName)
        || !QFileInfo(folder + QLatin1Char('/') + fileName).isFile())
        return;
    const bool install = m_setup.prompts->question(this, langText("Update", "Install"),
        langText("Update", "Upd"), ShellPrompts::Icon::Question);
    if (!install) {
        // HasUpdate stays set, so the next close asks again.
        m_cfgIni.writeString(kUpdate, QStringLiteral("HasUpdate"), QStringLiteral("1"));
        return;
    }
    // Checked against the checksum kept at its download before it starts.
    TUpdateForm::startInstaller(folder, fileName, m_cfgIni, *m_setup.prompts, &m_langIni, this);
}

void TPlindor_Form1::FormDestroy()
{
    // The binding layer must not reach a window that is gone.
    bindingServices() = BindingServices();
    SectionFile::setProblemWords({});
    SectionFile::setRefusalWords({});
    PlindorApplication::setTexts({});
    FreeStringLists(m_state);
}

// ---------------------------------------------------------------- pages

void TPlindor_Form1::setTabSheetShown(const QString &tabSheetName, bool shown)
{
    // Remembered so that buildPage applies it to pages built later. pageWidget may find no sheet,
    // which showTabSheet accepts as null.
    m_sheetShown.insert(tabSheetName, shown);
    showTabSheet(pageWidget<QWidget>(tabSheetName), shown);
}

void TPlindor_Form1::showTabSheet(QWidget *sheet, bool shown)
{
    // Walks up to the nearest tab widget and stops there, whether or not the sheet is one of its
    // pages.
    for (QWidget *owner = sheet ? sheet->parentWidget() : nullptr; owner;
         owner = owner->parentWidget()) {
        if (auto *pageControl = qobject_cast<QTabWidget *>(owner)) {
            const int index = pageControl->indexOf(sheet);
            if (index >= 0)
                pageControl->setTabVisible(index, shown);
            return;
        }
    }
}

void TPlindor_Form1::openPage(int index)
{
    buildPage(m_pageControl0->widget(index));
}

void TPlindor_Form1::buildAllPages()
{
    for (int i = 0; i < m_pageControl0->count(); ++i)
        buildPage(m_pageControl0->widget(i));
}

// Builds a main page when it is first opened and brings it where the pages
// built at the start are: connected, filled with the font names, in the
// program's language, its tab sheets hidden or shown as the last load found
// their files, and its sections loaded.
void TPlindor_Form1::buildPage(QWidget *page)
{
    if (!PageTree::buildContents(page))
        return;
    connectPageControls(page);
    fillFontLists(page);
    // Only after applyLanguage has run. A page built before that, such as the first one in the
    // constructor, is not translated here.
    if (m_langApplied && m_langIni.exists())
        LangInterface::ApplyLangToPage(m_langIni, m_pageControl0, m_pageControl0->indexOf(page));
    for (auto it = m_sheetShown.cbegin(); it != m_sheetShown.cend(); ++it) {
        if (auto *sheet = page->findChild<QWidget *>(it.key()))
            showTabSheet(sheet, it.value());
    }
    SectionActions &sections = *m_setup.sections;
    const QVector<SectionId> ids = PageTree::sectionsOn(page);
    for (SectionId id : ids) {
        // Only sections that the last load marked as loaded are put into the new page's controls.
        if (sections.has(id) && m_state.section(id).Loaded)
            sections.load(id, this, m_state);
    }
}

bool TPlindor_Form1::pageOfSectionBuilt(SectionId id) const
{
    for (int i = 0; i < m_pageControl0->count(); ++i) {
        QWidget *page = m_pageControl0->widget(i);
        // The first main page that lists the section decides the answer.
        if (PageTree::sectionsOn(page).contains(id))
            return PageTree::contentsBuilt(page);
    }
    return true; // a section without a page of its own loads with the others
}

void TPlindor_Form1::PageControl0PageChanging(int index)
{
    static const QIcon pageIcon(QStringLiteral(":/icons/page.png"));
    // The bounds check skips an index that no longer names a tab.
    if (m_iconTab >= 0 && m_iconTab < m_pageControl0->count())
        m_pageControl0->setTabIcon(m_iconTab, QIcon());
    // The index is -1 when the tab widget has no pages; then no tab gets the icon.
    if (index >= 0)
        m_pageControl0->setTabIcon(index, pageIcon);
    m_iconTab = index;
}

void TPlindor_Form1::BtRefreshClick(int page)
{
    // A list being built or saved is never refreshed or saved half-way.
    if (listEditorRunning())
        return;
    SectionActions &sections = *m_setup.sections;
    // The scope lives until the loop ends, covering every section's load.
    const auto scope = sections.pageScope();
    const QVector<SectionId> ids = PageButtons::sectionsFor(page, this);
    for (SectionId id : ids) {
        if (sections.has(id) && m_state.section(id).Loaded)
            sections.load(id, this, m_state);
    }
}

void TPlindor_Form1::BtSaveClick(int page)
{
    if (listEditorRunning())
        return;
    SectionActions &sections = *m_setup.sections;
    SectionActions::PageSaveResult result;
    {
        // The scope ends before any message box opens.
        const auto scope = sections.pageScope();
        result = sections.savePage(PageButtons::sectionsFor(page, this), this, m_state);
        // The page shows what its files now hold; a section that could not
        // be written keeps the player's changes on screen.
        for (SectionId id : result.saved)
            sections.load(id, this, m_state);
    }
    // The message words are read from the language file at each save.
    const SaveMessages messages(m_langIni);
    if (!result.failures.isEmpty()) {
        m_setup.prompts->message(this, messages.failed(result.failures), langText("Info", "Error2"),
            ShellPrompts::Icon::Error);
    }
    if (!result.notes.isEmpty()) {
        m_setup.prompts->message(this, messages.leftOut(result.notes, result.wroteFiles),
            langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
    }
}

void TPlindor_Form1::BtExitClick()
{
    HideBaloonHint();
    close();
}

void TPlindor_Form1::HideBaloonHint()
{
    if (m_sAlphaHints1)
        m_sAlphaHints1->HideBaloonHint();
}

void TPlindor_Form1::ScrollBoxClick(QWidget *scrollBox)
{
    scrollBox->setFocus(Qt::MouseFocusReason);
}

bool TPlindor_Form1::ScrollBoxMouseWheel(QWidget *scrollBox, int delta)
{
    // The cast gives null for a widget that is not a scroll area.
    PageHandlers::scrollByWheel(qobject_cast<QScrollArea *>(scrollBox), delta);
    // Always true, so the wheel event is consumed and never reaches the control under the pointer.
    return true;
}

void TPlindor_Form1::Image1Click()
{
    HideBaloonHint();
    TEdit_XVM *editor = headerEditor();
    // Refilled before each opening, so unsaved edits from an earlier opening are dropped.
    editor->fillFromHeader();
    editor->exec();
}

void TPlindor_Form1::Image2Click()
{
    if (auto *edit11 = pageWidget<QLineEdit>(QStringLiteral("Edit11")))
        edit11->clear();
}

void TPlindor_Form1::sLabel20Click()
{
    auto *label = pageWidget<QLabel>(QStringLiteral("sLabel20"));
    // Opens only when the label's text is a web address. Surrounding spaces are trimmed before it
    // is opened.
    if (label && PageHandlers::isWebAddress(label->text()))
        m_setup.prompts->openExternal(QUrl(label->text().trimmed()));
}

bool TPlindor_Form1::eventFilter(QObject *watched, QEvent *event)
{
    const bool layoutEvent = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    // Returns false so that the page control still handles its own resize.
    if (layoutEvent && m_pageControl0 && m_btExit
        && (watched == m_pageControl0 || watched == m_pageControl0->tabBar())) {
        FormResize();
        return false;
    }
    // Matches only when watched is the viewport of its parent scroll area.
    auto *scrollBox = qobject_cast<QScrollArea *>(watched->parent());
    if (scrollBox && scrollBox->viewport() == watched) {
        if (event->type() == QEvent::Wheel)
            return ScrollBoxMouseWheel(
                scrollBox, static_cast<QWheelEvent *>(event)->angleDelta().y());
        if (event->type() == QEvent::MouseButtonPress)
            ScrollBoxClick(scrollBox);
        return false;
    }
    // Labels connected by connectClick arrive here, matched by their object names.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        if (name == QLatin1String("Image2"))
            Image2Click();
        else if (name == QLatin1String("sLabel20"))
            sLabel20Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TPlindor_Form1::changeEvent(QEvent *event)
{
    // Hidden only when the window loses activation, not when it gains it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        HideBaloonHint();
    QMainWindow::changeEvent(event);
}

void TPlindor_Form1::leaveEvent(QEvent *event)
{
    HideBaloonHint();
    QMainWindow::leaveEvent(event);
}

// ---------------------------------------------------------------- menu

void TPlindor_Form1::MenuItem3Click()
{
    const QString path = m_setup.programDir + QStringLiteral("/ChangeLog.txt");
    // why stays null when the change log opens; otherwise it names the [Message] key to show.
    const char *why = nullptr;
    if (!QFileInfo(path).isFile())
        why = "ChangeLogMissing";
    else if (!m_setup.prompts->openExternal(QUrl::fromLocalFile(path)))
        why = "ChangeLogNotOpened";
    if (why)
        m_setup.prompts->message(this,
            langText("Message", why) + QStringLiteral("\n") + QDir::toNativeSeparators(path),
            langText("Info", "err_warning"), ShellPrompts::Icon::Warning);
}

void TPlindor_Form1::MenuItem5Click()
{
    // Like the folder change, nothing while a load sequence runs.
    if (m_loading || !m_update)
        return;
    HideBaloonHint();
    m_update->exec();
    // The installer has been started, so the window closes.
    if (m_update->installerStarted()) {
        m_updateFlag = true;
        close();
    }
}

void TPlindor_Form1::MenuItem6Click()
{
    HideBaloonHint();
    aboutBox()->exec();
}

void TPlindor_Form1::MenuItem7Click()
{
    // A folder change in the middle of a load would release records in use.
    if (m_loading || listEditorRunning())
        return;
    // Compared with the folder stored in config.ini, not with m_state.XvmDir.
    const QString stored = m_cfgIni.readString(kMain, kXvmDir);
    const auto choice
        = m_setup.prompts->askFolder(this, m_cfgIni, m_setup.programDir, true, stored);
    if (!choice || choice->folder.isEmpty())
        return;
    const QString folder = withTrailingSeparator(choice->folder);
    // Picking the same folder again changes nothing and reloads nothing.
    if (sameFolder(folder, stored))
        return;
    // The old configuration's lists are freed before the reload replaces them.
    FreeStringLists(m_state);
    m_reloadFlag = true;
    m_state.XvmDir = folder;
    if (!m_cfgIni.writeString(kMain, kXvmDir, folder))
        warnNotStored();
    // Runs the whole load again; m_reloadFlag keeps the current page.
    PreShowForm();
}

void TPlindor_Form1::MenuItem9Click()
{
    // trigger toggles the check and emits triggered, which reaches applyHints.
    m_menuItem9->trigger();
}

void TPlindor_Form1::applyHints(bool active)
{
    m_sAlphaHints1->setActive(active);
    if (!active)
        HideBaloonHint();
    // Stored as 1 or 0, which loadSequence reads back with readBool.
    m_cfgIni.writeString(
        kMain, QStringLiteral("ShowHints"), active ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---------------------------------------------------------------- folders

QString TPlindor_Form1::withTrailingSeparator(const QString &folder)
{
    // Examples: "C:/xvm/" and an empty string come back unchanged, while "C:/xvm" gets the native
    // separator appended.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QDir::separator();
}

bool TPlindor_Form1::sameFolder(const QString &a, const QString &b)
{
    // Example: "C:\\a" and "C:/a/" both become "C:/a/". The comparison is case-sensitive.
    auto normal = [](QString folder) {
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!folder.endsWith(QLatin1Char('/')))
            folder.append(QLatin1Char('/'));
        return folder;
    };
    return normal(a) == normal(b);
}
