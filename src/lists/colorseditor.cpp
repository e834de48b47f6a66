#include "colorseditor.h"

#include "listcontrols.h"
#include "listgroups.h"

#include "config/colorlists.h"
#include "config/configstate.h"
#include "config/pathcase.h"
#include "config/sectionfile.h"
#include "config/textplaces.h"
#include "sections/binding.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/sectionengine.h"
#include "sections/typinglimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <iterator>

namespace {

// One list of named values: its key, scroll box and inner page.
struct ValueListRow
{
    bool named = false; // references name its values (its prefix comes from the file)
    const char *name = nullptr;
    const char *box = nullptr;
    const char *tabSheet = nullptr;
    bool withCombo = false;
};

// One threshold table.
struct TableRow
{
    const char *name = nullptr;
    const char *box = nullptr;
};

// clang-format off
const ValueListRow kValueLists[] = {
    {true,  "def",         "ScrollBox1", "TabSheet10_1_1", false},
    {true,  "colorRating", "ScrollBox2", "TabSheet10_1_2", false},
    {true,  "colorHP",     "ScrollBox3", "TabSheet10_1_3", false},
    {false, "system",      "ScrollBox4", "TabSheet10_2_1", true},
    {false, "dmg_kind",    "ScrollBox5", "TabSheet10_2_2", true},
    {false, "vtype",       "ScrollBox6", "TabSheet10_2_3", true},
    {false, "damage",      "ScrollBox7", "TabSheet10_2_4", true},
};

const TableRow kTables[] = {
    {"hp",           "ScrollBox8"},
    {"hp_ratio",     "ScrollBox9"},
    {"x",            "ScrollBox10"},
    {"eff",          "ScrollBox11"},
    {"wn6",          "ScrollBox12"},
    {"wn8",          "ScrollBox13"},
    {"wgr",          "ScrollBox42"},
    {"e",            "ScrollBox14"},
    {"rating",       "ScrollBox15"},
    {"kb",           "ScrollBox16"},
    {"avglvl",       "ScrollBox17"},
    {"t_battles",    "ScrollBox18"},
    {"tdb",          "ScrollBox19"},
    {"tdv",          "ScrollBox20"},
    {"tfb",          "ScrollBox21"},
    {"tsb",          "ScrollBox22"},
    {"wn8effd",      "sScrollBox8"},
    {"damageRating", "sScrollBox14"},
    {"hitsRatio",    "sScrollBox15"},
};

const char *const kDefSheets[] = {"TabSheet10_1_1", "TabSheet10_1_2", "TabSheet10_1_3"};
// clang-format on

// What an entry's controls were last loaded from; an entry without it (one
// the file no longer has) is not saved.
const char kIndex[] = "plindorColorIndex";
const char kKey[] = "plindorColorKey";
const char kOccurrence[] = "plindorColorOccurrence";
const char kLoadedToken[] = "plindorColorLoadedToken";
const char kLoadedText[] = "plindorColorRowText";
const char kLoaded[] = "plindorColorLoaded";

// Colour edits of one width, wide enough for the longest usual name
// ("def.colorRating.very_good"), so that the groups line up.
constexpr int kColorEditWidth = 190;
// What the player may type: "#RRGGBB" into a named value's colour. A name
// picked in a combo, or a longer value of the file, is shown whole (a length
// limit of the edit would cut what a later load puts in).
constexpr int kTypedColorLength = 7;

// Set while the page loads or saves: a second request then does nothing.
bool g_busy = false;
// The colours file's name as the last load found it, for the help texts.
QString g_fileName;

QString text(const char *section, const char *key)
{
    return ListControls::languageText(QLatin1String(section), QLatin1String(key));
}

QWidget *findWidget(QWidget *window, const QString &name)
{
    if (!window)
        return nullptr;
    if (window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

QTabWidget *pageControlOf(QWidget *sheet)
{
    for (QWidget *up = sheet ? sheet->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto *pageControl = qobject_cast<QTabWidget *>(up))
            return pageControl;
    }
    return nullptr;
}

void showSheet(QWidget *window, const char *name, bool shown)
{
    QWidget *sheet = findWidget(window, QLatin1String(name));
    if (QTabWidget *pageControl = pageControlOf(sheet))
        pageControl->setTabVisible(pageControl->indexOf(sheet), shown);
}

bool sheetShown(QWidget *window, const char *name)
{
    QWidget *sheet = findWidget(window, QLatin1String(name));
    QTabWidget *pageControl = pageControlOf(sheet);
    return pageControl && pageControl->isTabVisible(pageControl->indexOf(sheet));
}

SubstitutionList substitutionsNow()
{
    SubstitutionList list;
    if (bindingServices().colorSubstitutions) {
        for (const QString &entry : bindingServices().colorSubstitutions())
            list.add(entry);
    }
    return list;
}

QString entryName(const char *role, const QString &box, int index)
{
    return QLatin1String(role) + box + QString::number(index);
}

// Places a new entry control among the list's entries by its index.
void placeEntry(QWidget *box, QWidget *entry, int index)
{
    entry->setProperty(kIndex, index);
    ListGroups::setEntrySpacing(box, 3);
    // Across the list's width, as the groups of the other pages.
    ListGroups::insertOrdered(box, entry, index, {});
}

// Shows the list's help text in the balloon when the mouse enters one of its
// value controls: the hint file's [Hint] text under the scroll box's name,
// with "#KEY#" the entry's key and "#FILE#" the colours file.
class ListHelpHover final : public QObject
{
public:
    ListHelpHover(QWidget *control, QWidget *entry, QString boxName)
        : QObject(control)
        , m_entry(entry)
        , m_boxName(std::move(boxName))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const BindingServices &services = bindingServices();
        if (event->type() != QEvent::Enter || !services.showBalloon || !services.hintText)
            return false;
        QString help = services.hintText(QStringLiteral("Hint"), m_boxName);
        if (help.isEmpty())
            return false;
        help.replace(QLatin1String("#NL#"), QLatin1String("\r\n"), Qt::CaseInsensitive);
        help.replace(
            QLatin1String("#KEY#"), m_entry->property(kKey).toString(), Qt::CaseInsensitive);
        help.replace(
            QLatin1String("#FILE#"), PathCase::forDisplay(g_fileName), Qt::CaseInsensitive);
        services.showBalloon(static_cast<QWidget *>(watched), help);
        return false;
    }

private:
    QWidget *m_entry; // the group or check box that owns the control
    QString m_boxName;
};

void attachHelp(QWidget *control, QWidget *entry, const QString &boxName)
{
    control->installEventFilter(new ListHelpHover(control, entry, boxName));
}

// --- substitution combo ----------------------------------------------------

void paintName(ColorSwatch *swatch, const SubstitutionList &list, const QString &name)
{
    if (!swatch)
        return;
    swatch->setBrushColor(colorOfName(list, name).value_or(ColorSwatch::kBlankColor));
    ControlProps::setHint(swatch, name);
}

// Refills a combo with "Select" and the names; the name the colour edit
// shows is selected and paints the swatch. An empty list disables the combo.
void fillCombo(
    QComboBox *combo, const QLineEdit *edit, ColorSwatch *swatch, const SubstitutionList &list)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    ListControls::offerNames(combo, !list.isEmpty(),
        ListControls::noNamesText(QStringLiteral("alpha"), "NoColorNames", g_fileName));
    if (list.isEmpty())
        return;
    const QStringList names = list.names();
    combo->addItem(text("alpha", "Select"));
    combo->addItems(names);
    int selected = 0;
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(edit->text(), Qt::CaseInsensitive) == 0) {
            selected = i + 1;
            break;
        }
    }
    combo->setCurrentIndex(selected);
    if (selected > 0)
        paintName(swatch, list, names.at(selected - 1));
}

QComboBox *createCombo(QWidget *group, const QString &name, int index)
{
    auto *combo = new QComboBox(group);
    combo->setObjectName(name);
    combo->setMaxVisibleItems(15);
    combo->setMinimumWidth(200);
    ControlProps::setTag(combo, index);
    QObject::connect(
        combo, &QComboBox::activated, combo, [combo](int) { ClickColorSelectComboBox(combo); });
    return combo;
}

QLabel *labelFor(QWidget *group, QWidget *control, const QString &caption)
{
    auto *label = new QLabel(caption, group);
    label->setBuddy(control);
    ControlProps::setBoundLabel(control, label);
    return label;
}

// --- named values ----------------------------------------------------------

struct ValueGroup
{
    QGroupBox *group = nullptr;
    ColorTrio trio;
    QLineEdit *substEdit = nullptr;
    QComboBox *combo = nullptr;
};

ValueGroup findValueGroup(QWidget *box, const QString &boxName, int index)
{
    ValueGroup found;
    found.group = ListGroups::findGroup(box, entryName("Color_GroupBox", boxName, index));
    if (!found.group)
        return found;
    found.trio.edit
        = ListGroups::findNamed<QLineEdit>(found.group, entryName("Color_Value", boxName, index));
    found.trio.swatch = ListGroups::findNamed<ColorSwatch>(
        found.group, entryName("Color_ValuePreview", boxName, index));
    // The picker button too: refreshed greyed, it says why as the group does.
    found.trio.button = ListGroups::findNamed<QToolButton>(
        found.group, entryName("Color_BitBtn", boxName, index));
    found.substEdit = ListGroups::findNamed<QLineEdit>(
        found.group, entryName("Color_SubstEdit", boxName, index));
    found.combo = ListGroups::findNamed<QComboBox>(
        found.group, entryName("Color_SubStrValue", boxName, index));
    return found;
}

ValueGroup buildValueGroup(
    QWidget *box, const QString &boxName, int index, const ValueListRow &list)
{
    ValueGroup built;
    built.group = new QGroupBox;
    built.group->setObjectName(entryName("Color_GroupBox", boxName, index));
    QGridLayout *layout = ListGroups::createGrid(built.group);
    layout->setContentsMargins(12, 6, 12, 12);
    built.trio = ListControls::createColorTrio(built.group,
        entryName("Color_Value", boxName, index), entryName("Color_ValuePreview", boxName, index),
        entryName("Color_BitBtn", boxName, index), index, text("colors", "SelectColor"));
    built.trio.edit->setFixedWidth(kColorEditWidth);
    TypingLimit::attach(built.trio.edit, kTypedColorLength);
    attachHelp(built.trio.edit, built.group, boxName);
    layout->addWidget(labelFor(built.group, built.trio.edit, text("colors", "Color")), 0, 0);
    layout->addWidget(built.trio.edit, 0, 1);
    layout->addWidget(built.trio.swatch, 0, 2);
    layout->addWidget(built.trio.button, 0, 3);
    // The controls keep to the left; the group takes the list's width.
    layout->setColumnStretch(4, 1);
    // The name or the combo goes below the colour, so that a group fits the
    // smallest window.
    if (list.named) {
        built.substEdit = new QLineEdit(built.group);
        built.substEdit->setObjectName(entryName("Color_SubstEdit", boxName, index));
        built.substEdit->setReadOnly(true);
        built.substEdit->setAlignment(Qt::AlignCenter);
        built.substEdit->setFixedWidth(kColorEditWidth);
        layout->addWidget(
            labelFor(built.group, built.substEdit, text("alpha", "ValueForSubst")), 1, 0);
        layout->addWidget(built.substEdit, 1, 1);
    }
    if (list.withCombo) {
        built.combo
            = createCombo(built.group, entryName("Color_SubStrValue", boxName, index), index);
        layout->addWidget(labelFor(built.group, built.combo, text("alpha", "Subst")), 1, 0);
        layout->addWidget(built.combo, 1, 1, 1, 3);
    }
    placeEntry(box, built.group, index);
    return built;
}

QCheckBox *boolBox(QWidget *box, const QString &boxName, int index)
{
    return qobject_cast<QCheckBox *>(
        ListGroups::findEntry(box, entryName("Color_Bool", boxName, index)));
}

void markLoaded(QWidget *entry, bool loaded)
{
    entry->setProperty(kLoaded, loaded);
    ListGroups::showEntry(entry, loaded);
}

// Why an entry or a list is shown greyed out: a later member of its key is
// the one XVM reads. Empty for a live one.
QString replacedNote(const char *textKey, const LaterMember &later)
{
    return ListControls::replacedText(QStringLiteral("alpha"), textKey, later, g_fileName);
}

// True for a named value XVM reads: not in a comment, no later entry of its
// key read in its place, in a list XVM reads (`listLive`).
bool isRead(const NamedColor &entry, bool listLive)
{
    return !entry.commented && !entry.replacedBy.exists() && listLive;
}

// Why a named value is shown greyed out, the first that holds: it stands in
// a comment, a later entry of its key is read in its place, or its list is
// not read (`listNote`, empty for a list XVM reads).
QString whyNotRead(const NamedColor &entry, const QString &listNote)
{
    if (entry.commented)
        return ListControls::commentedReason(false);
    if (entry.replacedBy.exists())
        return replacedNote("ValueReplaced", entry.replacedBy);
    return listNote;
}

void showBoolean(QWidget *box, const QString &boxName, int index, const NamedColor &entry,
    bool listLive, const QString &listNote)
{
    QCheckBox *check = boolBox(box, boxName, index);
    if (!check) {
        check = new QCheckBox;
        check->setObjectName(entryName("Color_Bool", boxName, index));
        check->setMinimumWidth(350);
        ControlProps::setTag(check, index);
        attachHelp(check, check, boxName);
        placeEntry(box, check, index);
    }
    check->setText(ListControls::entryCaption(entry.key));
    check->setChecked(entry.boolean);
    check->setEnabled(isRead(entry, listLive));
    check->setToolTip(whyNotRead(entry, listNote));
    check->setProperty(kKey, entry.key);
    check->setProperty(kOccurrence, entry.occurrence);
    check->setProperty(kLoadedToken, entry.token);
    markLoaded(check, true);
    ListShown::remember(check);
}

ValueGroup showValue(QWidget *box, const QString &boxName, int index, const ValueListRow &list,
    const QString &prefix, const NamedColor &entry, const SubstitutionList &names, bool listLive,
    const QString &listNote)
{
    ValueGroup value = findValueGroup(box, boxName, index);
    if (!value.group)
        value = buildValueGroup(box, boxName, index, list);
    value.group->setTitle(ListControls::entryCaption(entry.key));
    value.group->setProperty(kKey, entry.key);
    value.group->setProperty(kOccurrence, entry.occurrence);
    value.group->setProperty(kLoadedToken, entry.token);
    value.group->setEnabled(isRead(entry, listLive));
    value.group->setToolTip(whyNotRead(entry, listNote));
    // The picker button has a tooltip of its own: greyed, it says why too.
    showWhyGreyed({ value.trio.button }, value.group->toolTip());
    ListControls::showColorText(value.trio, entry.shown.text);
    value.trio.edit->setFixedWidth(qMax(kColorEditWidth, value.trio.edit->width()));
    if (value.substEdit)
        value.substEdit->setText(prefix + entry.key);
    if (value.combo)
        fillCombo(value.combo, value.trio.edit, value.trio.swatch, names);
    markLoaded(value.group, true);
    ListShown::remember(value.trio.edit);
    return value;
}

// Hides the entries of `box` from index `count` on, and the control of the
// other kind at each index below it.
void hideLeftovers(QWidget *box, int count)
{
    for (QWidget *entry : ListGroups::entries(box)) {
        if (entry->property(kIndex).toInt() >= count)
            markLoaded(entry, false);
    }
}

// Builds or refreshes the controls of a list of named values.
void showValueList(QWidget *box, const ValueListRow &list, const NamedColorList &values,
    const SubstitutionList &substitutions)
{
    const QString boxName = box->objectName();
    const bool live = !values.replacedBy.exists();
    const QString listNote = replacedNote("ListReplaced", values.replacedBy);
    ListGroups::setListNote(box, listNote);
    QList<QLineEdit *> names;
    for (int i = 0; i < values.entries.size(); ++i) {
        const NamedColor &entry = values.entries.at(i);
        if (entry.isBoolean) {
            if (const ValueGroup other = findValueGroup(box, boxName, i); other.group)
                markLoaded(other.group, false);
            showBoolean(box, boxName, i, entry, live, listNote);
        } else {
            if (QCheckBox *other = boolBox(box, boxName, i))
                markLoaded(other, false);
            const ValueGroup shown = showValue(
                box, boxName, i, list, values.prefix, entry, substitutions, live, listNote);
            if (shown.substEdit)
                names << shown.substEdit;
        }
    }
    hideLeftovers(box, int(values.entries.size()));
    ListControls::fitNameFields(names, kColorEditWidth);
}

// --- tables ----------------------------------------------------------------

struct TableGroup
{
    QGroupBox *group = nullptr;
    QLineEdit *threshold = nullptr;
    ColorTrio trio;
    QComboBox *combo = nullptr;
};

TableGroup findTableGroup(QWidget *box, const QString &boxName, int index)
{
    TableGroup found;
    found.group = ListGroups::findGroup(box, entryName("Color_GroupBox", boxName, index));
    if (!found.group)
        return found;
    found.threshold
        = ListGroups::findNamed<QLineEdit>(found.group, entryName("Color_Edit", boxName, index));
    found.trio.edit
        = ListGroups::findNamed<QLineEdit>(found.group, entryName("Color_Value", boxName, index));
    found.trio.swatch = ListGroups::findNamed<ColorSwatch>(
        found.group, entryName("Color_ValuePreview", boxName, index));
    found.trio.button = ListGroups::findNamed<QToolButton>(
        found.group, entryName("Color_BitBtn", boxName, index));
    found.combo = ListGroups::findNamed<QComboBox>(
        found.group, entryName("Color_SubStrValue", boxName, index));
    return found;
}

TableGroup buildTableGroup(QWidget *box, const QString &boxName, int index)
{
    TableGroup built;
    built.group = new QGroupBox;
    built.group->setObjectName(entryName("Color_GroupBox", boxName, index));
    QGridLayout *layout = ListGroups::createGrid(built.group);
    layout->setContentsMargins(12, 6, 12, 12);

    built.threshold = ListControls::createThresholdEdit(
        built.group, entryName("Color_Edit", boxName, index), index);

    built.trio = ListControls::createColorTrio(built.group,
        entryName("Color_Value", boxName, index), entryName("Color_ValuePreview", boxName, index),
        entryName("Color_BitBtn", boxName, index), index, text("colors", "SelectColor"));
    built.trio.edit->setFixedWidth(kColorEditWidth);
    attachHelp(built.threshold, built.group, boxName);
    attachHelp(built.trio.edit, built.group, boxName);
    built.combo = createCombo(built.group, entryName("Color_SubStrValue", boxName, index), index);

    // The combo goes below the colour, so that a row fits the smallest window.
    layout->addWidget(labelFor(built.group, built.threshold, text("alpha", "Value")), 0, 0);
    layout->addWidget(built.threshold, 0, 1);
    layout->setColumnMinimumWidth(2, 12);
    layout->addWidget(labelFor(built.group, built.trio.edit, text("colors", "Color")), 0, 3);
    layout->addWidget(built.trio.edit, 0, 4);
    layout->addWidget(built.trio.swatch, 0, 5);
    layout->addWidget(built.trio.button, 0, 6);
    auto *comboLabel = labelFor(built.group, built.combo, text("alpha", "ValueForSubst"));
    layout->addWidget(comboLabel, 1, 0, 1, 4, Qt::AlignRight);
    layout->addWidget(built.combo, 1, 4, 1, 3);
    layout->setColumnStretch(7, 1);
    placeEntry(box, built.group, index);
    return built;
}

// Builds or refreshes the controls of the threshold table `name`.
void showTable(
    QWidget *box, const QString &name, const ColorTable &rows, const SubstitutionList &names)
{
    const QString boxName = box->objectName();
    ListGroups::setListNote(box,
        rows.found ? replacedNote("ListReplaced", rows.replacedBy)
                   : ListControls::missingListText(QStringLiteral("alpha"), name, g_fileName));
    for (int i = 0; i < rows.rows.size(); ++i) {
        const ColorTableRow &row = rows.rows.at(i);
        TableGroup group = findTableGroup(box, boxName, i);
        if (!group.group)
            group = buildTableGroup(box, boxName, i);
        group.threshold->setText(row.threshold);
        ListControls::showColorText(group.trio, row.shown.text);
        group.trio.edit->setFixedWidth(qMax(kColorEditWidth, group.trio.edit->width()));
        fillCombo(group.combo, group.trio.edit, group.trio.swatch, names);
        group.group->setProperty(kLoadedText, row.text);
        group.group->setEnabled(!row.commented && !rows.replacedBy.exists());
        group.group->setToolTip(row.commented ? ListControls::commentedReason(true)
                                              : replacedNote("ListReplaced", rows.replacedBy));
        showWhyGreyed({ group.trio.button }, group.group->toolTip());
        markLoaded(group.group, true);
        ListShown::remember(group.threshold);
        ListShown::remember(group.trio.edit);
    }
    hideLeftovers(box, int(rows.rows.size()));
}

// --- lists built when first shown -------------------------------------------

// True when each page control above `box` shows the page that holds it, so
// that the box is shown whenever its main page is.
bool onShownPages(const QWidget *box)
{
    const QWidget *child = box;
    for (const QWidget *up = box->parentWidget(); up; child = up, up = up->parentWidget()) {
        const auto *pages = qobject_cast<const QStackedWidget *>(up);
        if (pages && pages->currentWidget() != child)
            return false;
    }
    return true;
}

// A list's controls are built when its scroll box is first shown, that is
// when the player first opens its inner page: opening the colours page then
// builds the lists of the pages it shows, not all of them. Until then each
// load keeps here what the list is to show, the colours file as that load
// read it and the names for references of that load, so that a list first
// shown after a refresh, a save or a folder change shows the file as the
// page's other lists do; a save has nothing of a list not built to write.
class ListSource final : public QObject
{
public:
    // The source of the list on `box`, made on first use.
    static ListSource *of(QWidget *box)
    {
        auto *source = static_cast<ListSource *>(
            box->findChild<QObject *>(objectNameOf(), Qt::FindDirectChildrenOnly));
        return source ? source : new ListSource(box);
    }

    QWidget *box() const { return m_box; }
    bool built() const { return m_built; }

    // What a named values' list shows, already read for its page's tab.
    void keep(const ValueListRow &list, NamedColorList values, const SubstitutionList &names)
    {
        m_valueList = &list;
        m_values = std::move(values);
        m_names = names;
    }
    // What a table shows, read from `lines` when it is built.
    void keep(const TableRow &table, const QStringList &lines, const SubstitutionList &names)
    {
        m_table = &table;
        m_lines = lines;
        m_names = names;
    }

    // Builds the list from what the last load kept; nothing when no load
    // has kept anything yet.
    void build()
    {
        if (m_built || (!m_valueList && !m_table))
            return;
        m_built = true;
        m_box->removeEventFilter(this);
        if (m_valueList)
            showValueList(m_box, *m_valueList, m_values, m_names);
        else
            showTable(m_box, QLatin1String(m_table->name),
                readColorTable(m_lines, QLatin1String(m_table->name)), m_names);
        // From now on each load refreshes the controls themselves.
        m_values = NamedColorList();
        m_lines.clear();
        m_names.clear();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A list shown during a load or a save is built at the load's end.
        if (watched == m_box && event->type() == QEvent::Show && !m_built && !g_busy) {
            const ListBusyGuard busy(g_busy);
            build();
        }
        return false;
    }

private:
    explicit ListSource(QWidget *box)
        : QObject(box)
        , m_box(box)
    {
        setObjectName(objectNameOf());
        box->installEventFilter(this);
    }

    static QString objectNameOf() { return QStringLiteral("plindorColorListSource"); }

    QWidget *m_box;
    bool m_built = false;
    const ValueListRow *m_valueList = nullptr;
    const TableRow *m_table = nullptr;
    NamedColorList m_values;
    QStringList m_lines;
    SubstitutionList m_names;
};

// --- saving ----------------------------------------------------------------

bool isLoaded(const QWidget *entry)
{
    return entry->property(kLoaded).toBool();
}

QVector<NamedColorEdit> valueEdits(QWidget *box)
{
    QVector<NamedColorEdit> edits;
    const QString boxName = box->objectName();
    for (QWidget *entry : ListGroups::entries(box)) {
        if (!isLoaded(entry))
            continue;
        NamedColorEdit edit;
        edit.key = entry->property(kKey).toString();
        edit.occurrence = entry->property(kOccurrence).toInt();
        edit.loadedToken = entry->property(kLoadedToken).toString();
        if (auto *check = qobject_cast<QCheckBox *>(entry)) {
            if (ListShown::changed(check))
                edit.boolean = check->isChecked();
        } else {
            const int index = entry->property(kIndex).toInt();
            const auto *colorEdit
                = ListGroups::findNamed<QLineEdit>(entry, entryName("Color_Value", boxName, index));
            if (ListShown::changed(colorEdit))
                edit.colorText = colorEdit->text();
        }
        if (edit.boolean || edit.colorText)
            edits.append(edit);
    }
    return edits;
}

QVector<ColorTableEdit> tableEdits(QWidget *box)
{
    QVector<ColorTableEdit> edits;
    const QString boxName = box->objectName();
    for (QWidget *entry : ListGroups::entries(box)) {
        if (!isLoaded(entry))
            continue;
        const int index = entry->property(kIndex).toInt();
        const TableGroup group = findTableGroup(box, boxName, index);
        if (!group.group || !group.threshold || !group.trio.edit)
            continue;
        ColorTableEdit edit;
        edit.index = index;
        edit.loadedText = entry->property(kLoadedText).toString();
        if (ListShown::changed(group.threshold))
            edit.threshold = group.threshold->text();
        if (ListShown::changed(group.trio.edit))
            edit.colorText = group.trio.edit->text();
        if (edit.threshold || edit.colorText)
            edits.append(edit);
    }
    return edits;
}

// The values a save could not write, named by their list and key
// ("system.ally_alive") or table and row ("hp #2"), as the transparency page
// names them.
RefusedValues namedInList(const char *list, const char *separator, RefusedValues refused)
{
    for (RefusedValue &value : refused)
        value.name.prepend(QLatin1String(list) + QLatin1String(separator));
    return refused;
}

} // namespace

void LoadSectionColors(QWidget *window, ConfigState &state)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered())
        return;

    ConfigSection &section = state.section(SectionId::Colors);
    g_fileName = section.FileName;
    if (!section.load(state.ConfigDir))
        section.Lines.clear();

    // The file's structure is found once for all its lists. The names for
    // references are all known before any list that offers them is built or
    // refreshed; every list of named values is read for its page's tab.
    const TextPlaces places(joinListText(section.Lines));
    state.ColorSubstList = colorNames(places);
    QVector<NamedColorList> values;
    values.reserve(std::size(kValueLists));
    for (const ValueListRow &list : kValueLists)
        values.append(readNamedColors(places, QLatin1String(list.name)));
    QVector<ListSource *> toBuild;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const ValueListRow &list = kValueLists[i];
        showSheet(window, list.tabSheet, values[i].found);
        QWidget *box = findWidget(window, QLatin1String(list.box));
        if (!box)
            continue;
        ListSource *source = ListSource::of(box);
        if (source->built()) {
            showValueList(box, list, values[i], state.ColorSubstList);
        } else {
            source->keep(list, std::move(values[i]), state.ColorSubstList);
            toBuild.append(source);
        }
    }
    bool anyDef = false;
    for (const char *sheet : kDefSheets)
        anyDef = anyDef || sheetShown(window, sheet);
    showSheet(window, "TabSheet10_1", anyDef);
    if (!anyDef) {
        QWidget *groups = findWidget(window, QStringLiteral("TabSheet10_2"));
        if (QTabWidget *pageControl10 = pageControlOf(groups))
            pageControl10->setCurrentWidget(groups);
    }
    for (const TableRow &table : kTables) {
        QWidget *box = findWidget(window, QLatin1String(table.box));
        if (!box)
            continue;
        ListSource *source = ListSource::of(box);
        if (source->built()) {
            showTable(box, QLatin1String(table.name),
                readColorTable(places, QLatin1String(table.name)), state.ColorSubstList);
        } else {
            source->keep(table, section.Lines, state.ColorSubstList);
            toBuild.append(source);
        }
    }
    // The lists on the pages the window shows now, or shows as soon as it
    // gets to its events (those of a page being opened), are built at once.
    for (ListSource *source : std::as_const(toBuild)) {
        if (onShownPages(source->box()))
            source->build();
    }
}

void ReadColorSubstitutions(ConfigState &state)
{
    state.ColorSubstList
        = colorNames(TextPlaces(joinListText(state.section(SectionId::Colors).Lines)));
}

bool SaveSectionColors(QWidget *window, ConfigState &state, QString *error)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered())
        return true;

    ConfigSection &section = state.section(SectionId::Colors);
    const auto patch = [window](const QStringList &lines, RefusedValues *refused) {
        // The named lists are written together: a reference in one may lead
        // through an entry that another changes in the same save.
        QVector<NamedColorListEdits> listEdits;
        for (const ValueListRow &list : kValueLists) {
            QWidget *box = findWidget(window, QLatin1String(list.box));
            listEdits.append(
                { QLatin1String(list.name), box ? valueEdits(box) : QVector<NamedColorEdit>() });
        }
        QVector<RefusedValues> notWrittenOf;
        QStringList result = saveNamedColorLists(lines, listEdits, &notWrittenOf);
        for (qsizetype l = 0; l < notWrittenOf.size(); ++l)
            *refused << namedInList(kValueLists[l].name, ".", notWrittenOf.at(l));
        for (const TableRow &table : kTables) {
            QWidget *box = findWidget(window, QLatin1String(table.box));
            const QVector<ColorTableEdit> edits = box ? tableEdits(box) : QVector<ColorTableEdit>();
            if (edits.isEmpty())
                continue;
            RefusedValues notWritten;
            result = saveColorTable(result, QLatin1String(table.name), edits, &notWritten);
            *refused << namedInList(table.name, " #", notWritten);
        }
        return result;
    };
    return SectionEngine::saveLines(section, state.ConfigDir, patch, error);
}

void ClickColorSelectComboBox(QComboBox *combo)
{
    if (!combo || combo->currentIndex() <= 0)
        return;
    auto *edit
        = qobject_cast<QLineEdit *>(ListGroups::siblingByTag(combo, QStringLiteral("Value")));
    auto *swatch = qobject_cast<ColorSwatch *>(
        ListGroups::siblingByTag(combo, QStringLiteral("ValuePreview")));
    if (!edit)
        return;
    const QString name = combo->currentText();
    edit->setText(name);
    paintName(swatch, substitutionsNow(), name);
}
