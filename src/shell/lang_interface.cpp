/*
 * Puts the texts of a language file on the program's Qt widgets, looking each one up by a section
 * and the widget's objectName. Page controls read their section from the tab sheet's name. Their
 * controls are found by walking children through plain QWidgets. Menus, the main window title, the
 * about box and the header editor have fixed sections and names. The file also builds the language
 * menu, whose items store the chosen code in the config. It also picks the language file to load
 * and composes the memo hint text from its placeholders.
 */
#include "lang_interface.h"

#include "balloonhint.h"
#include "config/inifile.h"
#include "config/pathcase.h"
#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace LangInterface {

// Fixed sections: menu captions keyed by the item's name, page-button captions and hints, and the
// hints of edits and images keyed by the control's name.
static const QString kMenuSection = QStringLiteral("pl_d_mainmenu");
static const QString kButtonSection = QStringLiteral("BtRef_or_Save");
static const QString kHintSection = QStringLiteral("hints_general_form");

// The page buttons take fixed texts by a part of their name.
struct PageButtonRule
{
    // A substring of the button's objectName, so "BtSave1" and "HdrBtSave" both match "BtSave".
    const char *namePart;
    // Keys in kButtonSection for the caption and for the hint.
    const char *captionKey;
    const char *hintKey;
};

// clang-format off
static const PageButtonRule kPageButtonRules[] = {
    {"BtRefresh", "BtRef",    "hintRef"},
    {"BtSave",    "BtSave",   "hintSave"},
    {"BtCancel",  "BtCancel", "hintCancel"},
};
// clang-format on

static QString langText(const IniFile &lang, const QString &section, const QString &key)
{
    return lang.readString(section, key);
}

// The caller's function, when set, shows the message; otherwise a modal QMessageBox does. Its
// title is the application display name, Warning maps to the warning icon and any other kind to
// the information icon.
static void inform(
    const InformFunction &function, QWidget *owner, MessageKind kind, const QString &text)
{
    const QString title = QGuiApplication::applicationDisplayName();
    if (function) {
        function(owner, kind, title, text);
        return;
    }
    const QMessageBox::Icon icon
        = kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

// A plain QWidget only arranges its children in a layout; it stands for
// nothing of its own, so its children count as the controls of the container
// around it. Every other class (frames, panels, page controls) ends the walk.
static bool isLayoutOnly(const QWidget *widget)
{
    // Only an instance of QWidget itself matches; any subclass, even one adding nothing, has its
    // own metaObject and counts as a control.
    return widget->metaObject() == &QWidget::staticMetaObject;
}

static void collectControls(const QWidget *container, QList<QWidget *> &controls)
{
    // Child order is creation order, which fixes the order captions are applied in. Top-level
    // windows parented here, such as dialogs, are not part of the form and are skipped.
    for (QObject *child : container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow())
            continue;
        if (isLayoutOnly(widget))
            collectControls(widget, controls);
        else
            controls.append(widget);
    }
}

// The controls a container holds, in child order. A scroll area's controls
// are those of the widget it scrolls.
static QList<QWidget *> controlsOf(QWidget *container)
{
    QList<QWidget *> controls;
    // Only the scrolled widget is walked, not the area's own children such as its scroll bars.
    if (auto *scrollArea = qobject_cast<QScrollArea *>(container)) {
        if (scrollArea->widget())
            collectControls(scrollArea->widget(), controls);
        return controls;
    }
    collectControls(container, controls);
    return controls;
}

// Labels bound to any descendant of the sheet, however deep. They take their text through their
// control (combo box, edit), so the label pass must leave them alone or they would get the text
// keyed by their own name.
static QSet<const QLabel *> boundLabelsIn(const QWidget *tabSheet)
{
    QSet<const QLabel *> labels;
    const QList<QWidget *> widgets = tabSheet->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (const QLabel *label = ControlProps::boundLabel(widget))
            labels.insert(label);
    }
    return labels;
}

// Images carry no caption; they only get a hint from the hint section.
static bool isImage(const QWidget *control)
{
    if (qobject_cast<const HelpImage *>(control))
        return true;
    const auto *label = qobject_cast<const QLabel *>(control);
    return label && !label->pixmap().isNull();
}

static bool isPageButtonName(const QString &name)
{
    for (const PageButtonRule &rule : kPageButtonRules) {
        if (name.contains(QLatin1String(rule.namePart)))
            return true;
    }
    return false;
}

// Push and tool buttons; check boxes and radio buttons have rules of their own.
static QAbstractButton *asButton(QWidget *control)
{
    // Both classes derive from QAbstractButton, so the static cast holds.
    if (qobject_cast<QPushButton *>(control) || qobject_cast<QToolButton *>(control))
        return static_cast<QAbstractButton *>(control);
    return nullptr;
}

// A button with a glyph (the page buttons, the colour buttons) is not a
// captioned button: it keeps its caption unless a page-button rule gives one.
static bool isCaptionButton(const QAbstractButton *button)
{
    // Null yields false, so asButton's result can be passed in unchecked.
    return button && button->icon().isNull() && !isPageButtonName(button->objectName());
}

static void setBoundLabelText(const QWidget *control, const QString &text)
{
    if (QLabel *label = ControlProps::boundLabel(control))
        label->setText(text);
}

static void applyPageButtonRules(const IniFile &lang, QAbstractButton *button)
{
    if (!button)
        return;
    // Every matching rule is applied in table order, so a name holding two parts gets both, and
    // the later texts stay.
    for (const PageButtonRule &rule : kPageButtonRules) {
        if (!button->objectName().contains(QLatin1String(rule.namePart)))
            continue;
        button->setText(langText(lang, kButtonSection, QLatin1String(rule.captionKey)));
        const QString hint = langText(lang, kButtonSection, QLatin1String(rule.hintKey));
        ControlProps::setHint(button, hint);
        // The hint is kept twice: as the control property the program reads, and as the Qt
        // tooltip.
        button->setToolTip(hint);
    }
}

// The cast checks are separate ifs rather than else branches, so a control gets every rule its
// class matches. Group boxes and scroll areas recurse with the same section, so nested controls
// read their keys from the tab sheet's section.
static void applyToControls(const IniFile &lang, const QString &section, QWidget *container,
    const QSet<const QLabel *> &boundLabels)
{
    const QList<QWidget *> controls = controlsOf(container);
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        if (name.isEmpty()) {
            // Not part of the language interface (a layout's helper widget):
            // it keeps its own text, and its children are still visited.
            if (qobject_cast<QGroupBox *>(control) || qobject_cast<QScrollArea *>(control))
                applyToControls(lang, section, control, boundLabels);
            continue;
        }
        // Lazy, so the lookup runs only for the kinds of control that show a caption.
        const auto caption = [&] { return langText(lang, section, name); };

        if (auto *checkBox = qobject_cast<QCheckBox *>(control))
            checkBox->setText(caption());
        if (auto *groupBox = qobject_cast<QGroupBox *>(control)) {
            groupBox->setTitle(caption());
            applyToControls(lang, section, groupBox, boundLabels);
        }
        if (auto *scrollArea = qobject_cast<QScrollArea *>(control)) {
            // Applying a language scrolls the area back to its top.
            scrollArea->verticalScrollBar()->setValue(0);
            applyToControls(lang, section, scrollArea, boundLabels);
        }
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (!isImage(label) && !boundLabels.contains(label))
                label->setText(caption());
        }
        QAbstractButton *button = asButton(control);
        if (isCaptionButton(button))
            button->setText(caption());
        if (auto *radioButton = qobject_cast<QRadioButton *>(control))
            radioButton->setText(caption());
        // The combo box keeps its items; only its bound label gets the caption.
        if (qobject_cast<QComboBox *>(control))
            setBoundLabelText(control, caption());
        // An edit shows its caption through its bound label, and gets a hint keyed by the same
        // name in the hint section.
        if (qobject_cast<DecimalSpinEdit *>(control) || qobject_cast<QLineEdit *>(control)) {
            setBoundLabelText(control, caption());
            ControlProps::setHint(control, langText(lang, kHintSection, name));
        }
        if (isImage(control))
            ControlProps::setHint(control, langText(lang, kHintSection, name));
        // Runs last, so a page button's rule texts win over anything set above. Glyph buttons also
        // get their texts here, since the rule test ignores the icon.
        applyPageButtonRules(lang, button);
    }
}

// The sheet gives the section name and the bound labels. The container is what gets walked; it may
// be the sheet or a part of it.
void ApplyLangToControls(const IniFile &lang, QWidget *tabSheet, QWidget *container)
{
    if (!tabSheet || !container)
        return;
    applyToControls(lang, tabSheet->objectName(), container, boundLabelsIn(tabSheet));
}

static void applyToPage(const IniFile &lang, QTabWidget *pageControl, int index)
{
    QWidget *page = pageControl->widget(index);
    // The tab's text sits in the section named after the tab widget, under the page's name.
    pageControl->setTabText(index, langText(lang, pageControl->objectName(), page->objectName()));
    ApplyLangToControls(lang, page, page);
    // Only tab widgets reached by controlsOf are handled here, not those inside a group box or
    // scroll area. Each one is reset to its first tab before its pages are filled.
    const QList<QWidget *> controls = controlsOf(page);
    for (QWidget *control : controls) {
        if (auto *inner = qobject_cast<QTabWidget *>(control)) {
            inner->setCurrentIndex(0);
            ApplyLangToPageControl(lang, inner);
        }
    }
}

void ApplyLangToPageControl(const IniFile &lang, QTabWidget *pageControl)
{
    if (!pageControl)
        return;
    for (int i = 0; i < pageControl->count(); ++i)
        applyToPage(lang, pageControl, i);
}

// A menu built with QMenu::addMenu() carries its name on the menu rather
// than on the action that opens it.
static QString menuItemName(const QAction *item)
{
    // The action's own name wins; the menu's name is the fallback for addMenu() items.
    if (!item->objectName().isEmpty())
        return item->objectName();
    const QMenu *menu = item->menu();
    return menu ? menu->objectName() : QString();
}

void ApplyLangToMenuItem(const IniFile &lang, QAction *item)
{
    if (!item || item->isSeparator())
        return;
    const QString name = menuItemName(item);
    // An item without a caption shrinks to nothing that can be clicked: one
    // the file has no text for keeps its built-in caption.
    const QString caption = name.isEmpty() ? QString() : langText(lang, kMenuSection, name);
    if (!caption.isEmpty())
        item->setText(caption);
    // Submenus are walked whether or not this item found a caption.
    if (const QMenu *menu = item->menu()) {
        const QList<QAction *> subItems = menu->actions();
        for (QAction *subItem : subItems)
            ApplyLangToMenuItem(lang, subItem);
    }
}

// Tries the wanted code, then "Ru", then "En", each only if its .lng file exists. For example,
// wanted "De" with only Ru.lng and En.lng present gives "Ru". Failing all three, it takes the base
// name of the first *.lng by name, ignoring case, or an empty string when there is none.
QString LanguageInUse(const QString &localeDir, const QString &wanted)
{
    const auto hasFile = [&localeDir](const QString &code) {
        return !code.isEmpty()
            && PathCase::fileExists(localeDir + QLatin1Char('/') + code + QStringLiteral(".lng"));
    };
    for (const QString &code : { wanted, QStringLiteral("Ru"), QStringLiteral("En") }) {
        if (hasFile(code))
            return code;
    }
    const QStringList others = QDir(localeDir).entryList(
        { QStringLiteral("*.lng") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    return others.isEmpty() ? QString() : QFileInfo(others.first()).completeBaseName();
}

// A QMenu object of that name first, else the menu of an action of that name; null when neither
// exists.
static QMenu *findMenu(QWidget *root, const QString &name)
{
    if (auto *menu = root->findChild<QMenu *>(name))
        return menu;
    const QList<QAction *> actions = root->findChildren<QAction *>(name);
    for (QAction *action : actions) {
        if (QMenu *menu = action->menu())
            return menu;
    }
    return nullptr;
}

static void addSquadMacros(const IniFile &lang, QComboBox *combo)
{
    if (!combo)
        return;
    // Filling the list selects nothing: a macro is appended only when the
    // player picks one.
    const QSignalBlocker blocker(combo);
    // Adding to an empty combo box would make its first item current, so the earlier index, such
    // as -1, is put back while signals are still blocked.
    const int index = combo->currentIndex();
    const QString section = QStringLiteral("SquadMacro");
    const QStringList keys = lang.sectionKeys(section);
    for (const QString &key : keys)
        combo->addItem(langText(lang, section, key));
    combo->setCurrentIndex(index);
}

// The header row of the vehicle-names grid, one text per column in the order
// of the section's keys; texts beyond the grid's columns are not shown.
static void setVehicleGridHeader(const IniFile &lang, QAbstractItemView *grid)
{
    if (!grid || !grid->model())
        return;
    const QString section = QStringLiteral("VehicleGrid");
    const QStringList keys = lang.sectionKeys(section);
    // For example, five keys on a three-column grid set only the first three headers.
    const int columns = qMin<int>(keys.size(), grid->model()->columnCount());
    auto *table = qobject_cast<QTableWidget *>(grid);
    for (int column = 0; column < columns; ++column) {
        const QString text = langText(lang, section, keys[column]);
        // A QTableWidget shows header items, so it gets items of its own; any other view sets
        // header data on its model.
        if (table)
            table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        else
            grid->model()->setHeaderData(column, Qt::Horizontal, text);
    }
}

// One page only, then the macro combo and vehicle grid found inside that page rather than anywhere
// on the form.
void ApplyLangToPage(const IniFile &lang, QTabWidget *pageControl, int index)
{
    if (!pageControl || index < 0 || index >= pageControl->count())
        return;
    applyToPage(lang, pageControl, index);
    QWidget *page = pageControl->widget(index);
    addSquadMacros(lang, page->findChild<QComboBox *>(QStringLiteral("ComboBox4")));
    setVehicleGridHeader(
        lang, page->findChild<QAbstractItemView *>(QStringLiteral("AdvStringGrid1")));
}

void ApplyLangToMainForm(QWidget *mainForm, const IniFile &lang, const QString &selfVersion,
    const QString &localeDir, IniFile &config, const InformFunction &inform)
{
    if (!mainForm)
        return;
    // Falls back to the first menu bar of any name.
    QMenuBar *menuBar = mainForm->findChild<QMenuBar *>(QStringLiteral("MainMenu1"));
    if (!menuBar)
        menuBar = mainForm->findChild<QMenuBar *>();
    if (menuBar) {
        const QList<QAction *> items = menuBar->actions();
        for (QAction *item : items)
            ApplyLangToMenuItem(lang, item);
    }
    ApplyLangToPageControl(lang, mainForm->findChild<QTabWidget *>(QStringLiteral("PageControl0")));
    // "Plindor Version - 1.2.3.4"; without a word for the version, "Plindor - 1.2.3.4".
    const QString versionWord = langText(lang, QStringLiteral("info"), QStringLiteral("ver"));
    mainForm->setWindowTitle(QStringLiteral("Plindor ")
        + (versionWord.isEmpty() ? QString() : versionWord + QLatin1Char(' '))
        + QStringLiteral("- ") + selfVersion);
    addSquadMacros(lang, mainForm->findChild<QComboBox *>(QStringLiteral("ComboBox4")));
    setVehicleGridHeader(
        lang, mainForm->findChild<QAbstractItemView *>(QStringLiteral("AdvStringGrid1")));
    // The exit button's caption comes from the panel section, not from a page.
    if (auto *exitButton = mainForm->findChild<QAbstractButton *>(QStringLiteral("BtExit")))
        exitButton->setText(
            langText(lang, QStringLiteral("pl_d_panel1"), QStringLiteral("BtExit")));
    // The language menu is built after the other texts, and only when a menu or menu action named
    // "MenuItem4" is found.
    CreateLangMenuItems(
        findMenu(mainForm, QStringLiteral("MenuItem4")), localeDir, lang, config, mainForm, inform);
}

void ApplyLangToAbout(
    QWidget *about, const IniFile &lang, const QString &selfVersion, const QString &discussionUrl)
{
    if (!about)
        return;
    // Every about text is read from the "info" section.
    const QString section = QStringLiteral("info");
    const auto text = [&](const char *key) { return langText(lang, section, QLatin1String(key)); };
    const auto setLabel = [about](const char *name, const QString &value) {
        if (auto *label = about->findChild<QLabel *>(QLatin1String(name)))
            label->setText(value);
    };
    about->setWindowTitle(text("about"));
    setLabel("Label1", text("Developers"));
    setLabel("Label3", text("ver") + QStringLiteral(" - ") + selfVersion);
    setLabel("Label4", text("site"));
    // The site label also carries a hint joining the address word and the discussion URL, for
    // example "address - " plus the URL.
    if (auto *link = about->findChild<QLabel *>(QStringLiteral("Label4"))) {
        const QString hint = text("addres") + QStringLiteral(" - ") + discussionUrl;
        ControlProps::setHint(link, hint);
        link->setToolTip(hint);
    }
    setLabel("Label8", text("Donate"));
    setLabel("Label9", text("ColorPickDialog"));
}

void ApplyLangToHeaderEditorLabels(QWidget *editor, const IniFile &lang)
{
    if (!editor)
        return;
    const QList<QWidget *> controls = controlsOf(editor);
    for (QWidget *control : controls) {
        // Line and date-time edits show their caption through their bound label; the text is keyed
        // by the edit's name in the "Edit" section.
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QDateTimeEdit *>(control))
            setBoundLabelText(
                control, langText(lang, QStringLiteral("Edit"), control->objectName()));
    }
}

void ApplyLangToHeaderEditorButtons(QWidget *editor, const IniFile &lang)
{
    if (!editor)
        return;
    for (const char *name : { "BtSave", "BtCancel" }) {
        // A missing control or one of another class becomes null through asButton and is then
        // ignored.
        applyPageButtonRules(lang, asButton(editor->findChild<QWidget *>(QLatin1String(name))));
    }
}

// The language item that carries the mark of the stored language. A checkable
// item has already toggled its mark when it reports the click, so the marks
// are put back as they were before the choice is handled.
struct LangMenuState
{
    // Turns null by itself if the action is destroyed.
    QPointer<QAction> marked; // owned by the language menu
};

static void onLangItemTriggered(QAction *item, LangMenuState &state, const IniFile &lang,
    IniFile &config, QWidget *owner, const InformFunction &informFunction)
{
    // Trace with A marked and B clicked: the click has checked B, and the group has unchecked A. B
    // is set back to unchecked and A to checked, so SelectLang, which skips checked items, goes
    // on. On success SelectLang checks B and the group unchecks A. Clicking A itself only restores
    // its mark.
    const bool wasMarked = item == state.marked;
    item->setChecked(wasMarked);
    if (state.marked)
        state.marked->setChecked(true);
    if (wasMarked)
        return;
    SelectLang(item, lang, config, owner, informFunction);
    // Left unchanged when the choice could not be saved, so the old item stays marked.
    if (item->isChecked())
        state.marked = item;
}

void CreateLangMenuItems(QMenu *languageMenu, const QString &localeDir, const IniFile &lang,
    IniFile &config, QWidget *owner, const InformFunction &informFunction)
{
    if (!languageMenu)
        return;
    const QString stored = config.readString(QStringLiteral("Lang"), QStringLiteral("Set"));
    // The optional policy lets no item be checked, as when the stored code matches no file.
    auto *group = new QActionGroup(languageMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // Shared by every item's handler, so it lives as long as any of their connections.
    auto state = std::make_shared<LangMenuState>();

    const QDir dir(localeDir);
    // Hidden and system files count too, listed by name.
    const QStringList files = dir.entryList(
        { QStringLiteral("*.lng") }, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &fileName : files) {
        // The language in use is read already.
        const QString path = dir.filePath(fileName);
        // The files are compared, not the path strings, so the open language is not read a second
        // time.
        const bool inUse = QFileInfo(path) == QFileInfo(lang.path());
        const IniFile read = inUse ? IniFile() : IniFile(path);
        const IniFile &file = inUse ? lang : read;
        const QString code = file.readString(QStringLiteral("Main"), QStringLiteral("Short"));
        QAction *item = languageMenu->addAction(
            file.readString(QStringLiteral("Main"), QStringLiteral("Name")));
        item->setCheckable(true);
        item->setActionGroup(group);
        // The code travels on the item as its hint; SelectLang writes it to the config from there.
        ControlProps::setHint(item, code);
        // An empty code marks nothing: with [Lang] Set absent no item is marked.
        if (!code.isEmpty() && code == stored && !state->marked) {
            item->setChecked(true);
            state->marked = item;
        }
        QPointer<QWidget> guardedOwner(owner);
        // The connection ends with the menu. lang and config are captured by reference, so both
        // must outlive the menu.
        QObject::connect(item, &QAction::triggered, languageMenu,
            [item, state, &lang, &config, guardedOwner, informFunction] {
                onLangItemTriggered(
                    item, *state, lang, config, guardedOwner.data(), informFunction);
            });
    }
}

// Does nothing for a checked item. Otherwise it writes the item's code to [Lang] Set, and if the
// write fails it warns with LangNotSaved and leaves the item unchecked. On success it shows
// LangSelect, then checks the item.
void SelectLang(QAction *item, const IniFile &lang, IniFile &config, QWidget *owner,
    const InformFunction &informFunction)
{
    if (!item || item->isChecked())
        return;
    const QString message = QStringLiteral("Message");
    if (!config.writeString(
            QStringLiteral("Lang"), QStringLiteral("Set"), ControlProps::hint(item))) {
        inform(informFunction, owner, MessageKind::Warning,
            langText(lang, message, QStringLiteral("LangNotSaved")));
        return;
    }
    inform(informFunction, owner, MessageKind::Information,
        langText(lang, message, QStringLiteral("LangSelect")));
    item->setChecked(true);
}

QString MemoHintText(const QWidget *target, const IniFile &hints, const QString &configSubDir)
{
    const QString section = QStringLiteral("Hint");
    const int tag = ControlProps::tag(target);
    const QString fileName = ControlProps::hint(target);
    const QString own = hints.readString(section, helpTextName(target));
    // "-1" in the tag or the file name means the row has no known line.
    const bool lineKnown = tag != -1 && fileName != QLatin1String("-1");
    // A help mark beside a row whose key is not on a line of the file still
    // says what the key is (why the row is greyed, its control says).
    if (!lineKnown && !isHelpMark(target))
        return hints.readString(section, QStringLiteral("notfound"));

    // With a known line the common base text comes first. For example, tag 4 and file "a.cfg" give
    // base plus own text, with #LINE# as 5 and #FILE# as a.cfg for display.
    QString text = lineKnown ? hints.readString(section, QStringLiteral("base")) + own : own;
    // Placeholders match in any letter case; #NL# becomes CR LF.
    text.replace(QLatin1String("#NL#"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    if (lineKnown)
        text.replace(QLatin1String("#LINE#"), QString::number(tag + 1), Qt::CaseInsensitive);
    // The unknown-file value is shown as nothing rather than as "-1".
    const QString file = fileName == QLatin1String("-1") ? QString() : fileName;
    text.replace(QLatin1String("#FILE#"), PathCase::forDisplay(file), Qt::CaseInsensitive);
    text.replace(QLatin1String("#CFG#"), PathCase::forDisplay(configSubDir), Qt::CaseInsensitive);
    return text;
}

void ShowMemoHint(
    QWidget *target, const IniFile &hints, const QString &configSubDir, BalloonHint &balloon)
{
    // Nothing is shown for a null target or while the balloon is inactive.
    if (!target || !balloon.isActive())
        return;
    balloon.showBelow(target, MemoHintText(target, hints, configSubDir));
}

} // namespace LangInterface
