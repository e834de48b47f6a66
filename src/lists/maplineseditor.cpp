/*
 * Loads the minimap lines section into the lines page and writes the player's changes back. A load
 * reads the section into one `MapLinesFile`, then fills one group per line style on the
 * definitions' scroll box and one group per row on each list's scroll box. A group is built the
 * first time its index is reached, refreshed on each later load, and hidden when the file has
 * fewer entries. Each group keeps the text it was loaded from, and its controls remember their
 * loaded state, so a save gathers only what was changed into a `MapLinesEdits` and hands it to
 * `SectionEngine::saveLines` as a patch. The busy flag keeps a load and a save from nesting.
 */
#include "maplineseditor.h"

#include "listcontrols.h"
#include "listgroups.h"

#include "config/configstate.h"
#include "config/maplines.h"
#include "config/pathcase.h"
#include "sections/binding.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/listeditorhooks.h"
#include "sections/sectionengine.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Groups are named this word plus their index, e.g. "MapLine0"; each control's name is a role
// prefix plus the group's name, e.g. "En_MapLine0".
const QString kGroupWord = QStringLiteral("MapLine");
const QString kTexts = QStringLiteral("Lines");
// The definitions' box also holds the global switch and the file name used by every hint on the
// page.
const char *const kDefinitionsBox = "sScrollBox10";
const char *const kGlobalSwitch = "En_MapEnLine";
// The narrowest a line style's name field is.
constexpr int kNameWidth = 140;
// The scroll box of each list, in the order of MapLineListKey.
const char *const kListBoxes[kMapLineListCount]
    = { "sScrollBox11", "sScrollBox12", "sScrollBox13" };

// Kept on each group: the text of its definition or row when it was last
// loaded, and a definition's name, by which a save knows the file still
// holds what the group shows.
const char *const kLoadedText = "plindorLineText";
// A save gets the style's name with its loaded text, so it can tell whether the file still has
// that style at that place.
const char *const kDefinitionName = "plindorLineName";
// Kept on each scroll box: how many groups the last load filled.
const char *const kLoadedCount = "plindorLineCount";
// Kept on the definitions' scroll box: the file's name, for the help texts.
const char *const kFileName = "plindorLineFile";

// Set while the page loads or saves (ListBusyGuard); a load lets window
// events run through the shell's splash.
bool g_busy = false;

// Looks up a text by key among the kTexts texts; style names given as keys get their shown title
// this way.
QString text(const QString &key)
{
    return ListControls::languageText(kTexts, key);
}

// The window itself is checked first, because findChild searches only its descendants. A null
// window gives null.
QWidget *find(QWidget *window, const char *name)
{
    if (!window)
        return nullptr;
    if (window->objectName() == QLatin1String(name))
        return window;
    return window->findChild<QWidget *>(QLatin1String(name));
}

// Shows the hint file's text for a control of the page when the mouse
// enters it: [Hint] under the control's name without its index.
class HintOnEnter final : public QObject
{
public:
    // The control is the parent, so the filter is deleted with it. The QPointer makes a deleted
    // definitions' box give an empty file name instead of a dangling read.
    HintOnEnter(QWidget *control, QPointer<QWidget> fileHolder)
        : QObject(control)
        , m_fileHolder(std::move(fileHolder))
    { }

    // Always returns false, so the Enter event still reaches the control. A missing balloon or
    // hint service, or an empty hint, shows nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const BindingServices &services = bindingServices();
        if (event->type() != QEvent::Enter || !services.showBalloon || !services.hintText)
            return false;
        auto *control = static_cast<QWidget *>(watched);
        QString key = control->objectName();
        // Trailing digits are the group index: "Thck_SpnEdtMapLine3" looks up
        // "Thck_SpnEdtMapLine", so every group of a kind shares one hint.
        while (!key.isEmpty() && key.back().isDigit())
            key.chop(1);
        QString hint = services.hintText(QStringLiteral("Hint"), key);
        if (hint.isEmpty())
            return false;
        // "#NL#" becomes a line break and "#FILE#" becomes the lines file's name, both matched
        // case-insensitively.
        hint.replace(QLatin1String("#NL#"), QLatin1String("\r\n"), Qt::CaseInsensitive);
        hint.replace(QLatin1String("#FILE#"),
            PathCase::forDisplay(
                m_fileHolder ? m_fileHolder->property(kFileName).toString() : QString()),
            Qt::CaseInsensitive);
        services.showBalloon(control, hint);
        return false;
    }

private:
    QPointer<QWidget> m_fileHolder;
};

// The filter belongs to the control, so a hint is added once, when the control is built.
void giveHint(QWidget *control, QWidget *definitionsBox)
{
    control->installEventFilter(new HintOnEnter(control, definitionsBox));
}

QLabel *boundLabel(QWidget *group, QWidget *control, const char *key)
{
    return ListControls::createBoundLabel(group, control, kTexts, QLatin1String(key));
}

// The role goes in front of the group's own name: role "Clr_Edt" in group "MapLine2" finds
// "Clr_EdtMapLine2".
template <typename T> T *named(const QWidget *group, const char *role)
{
    return ListGroups::findNamed<T>(group, QLatin1String(role) + group->objectName());
}

// Turns an int or a double field into one optional double, so one showPair call serves both. A
// field with no value gives none.
template <typename T> std::optional<double> asNumber(const ListField<T> &field)
{
    return field.value ? std::optional<double>(double(*field.value)) : std::nullopt;
}

// ---- definitions --------------------------------------------------------

struct DefinitionControls
{
    QGroupBox *group = nullptr;
    QCheckBox *enabled = nullptr;
    QRadioButton *inMeters = nullptr;
    QRadioButton *notInMeters = nullptr;
    ColorTrio color;
    QLineEdit *substitution = nullptr;

    // A group missing any of these controls is neither shown nor saved.
    bool complete() const
    {
        return enabled && inMeters && notInMeters && color.edit && color.swatch && substitution;
    }
};

// Controls are found by name, so this works for groups built by any earlier load.
DefinitionControls definitionControls(QGroupBox *group)
{
    DefinitionControls c;
    c.group = group;
    c.enabled = named<QCheckBox>(group, "En_");
    c.inMeters = named<QRadioButton>(group, "InMT_");
    c.notInMeters = named<QRadioButton>(group, "InMF_");
    c.color = { named<QLineEdit>(group, "Clr_Edt"), named<ColorSwatch>(group, "Clr_Prv"),
        named<QToolButton>(group, "Clr_Btn") };
    c.substitution = named<QLineEdit>(group, "Subst_Edt");
    return c;
}

// With create false this only looks up; a save uses it that way so it never builds anything. With
// create true the switch is built once and placed at the top of the list area.
QCheckBox *globalSwitch(QWidget *box, bool create)
{
    auto *check
        = qobject_cast<QCheckBox *>(ListGroups::findEntry(box, QLatin1String(kGlobalSwitch)));
    if (check || !create)
        return check;
    check = new QCheckBox(text(QStringLiteral("GlobalOn")), ListGroups::listArea(box));
    check->setObjectName(QLatin1String(kGlobalSwitch));
    check->setCursor(Qt::PointingHandCursor);
    check->setMinimumWidth(300);
    giveHint(check, box);
    ListGroups::insertAtTop(box, check);
    return check;
}

// The title is not set here: showDefinition sets it on every load from the style's name. Grid
// rows: 0 the switch, 1 the in-meters choice, 2 the colour and the substitution name.
QGroupBox *createDefinitionGroup(QWidget *box, int n)
{
    const QString name = kGroupWord + QString::number(n);
    QGroupBox *group = ListGroups::appendGroup(box, name);
    QGridLayout *grid = ListGroups::createGrid(group);
    grid->setColumnStretch(4, 1);

    auto *enabled = new QCheckBox(text(QStringLiteral("On")), group);
    enabled->setObjectName(QStringLiteral("En_") + name);
    enabled->setCursor(Qt::PointingHandCursor);
    giveHint(enabled, box);
    grid->addWidget(enabled, 0, 0, 1, 6);

    // The two radio buttons sit in their own box, so showKept can grey them together and one hint
    // covers both; showDefinition and editsOf reach the box through the button's parentWidget().
    auto *inMeters = new QGroupBox(text(QStringLiteral("InMeters")), group);
    inMeters->setObjectName(QStringLiteral("InM_") + name);
    auto *radios = new QVBoxLayout(inMeters);
    radios->setContentsMargins(12, 6, 12, 6);
    auto *on = new QRadioButton(text(QStringLiteral("InMetersOn")), inMeters);
    on->setObjectName(QStringLiteral("InMT_") + name);
    auto *off = new QRadioButton(text(QStringLiteral("InMetersOff")), inMeters);
    off->setObjectName(QStringLiteral("InMF_") + name);
    radios->addWidget(on);
    radios->addWidget(off);
    giveHint(inMeters, box);
    grid->addWidget(inMeters, 1, 0, 1, 6);

    const ColorTrio color = ListControls::createColorTrio(group, QStringLiteral("Clr_Edt") + name,
        QStringLiteral("Clr_Prv") + name, QStringLiteral("Clr_Btn") + name, n,
        text(QStringLiteral("ColorHint")));
    giveHint(color.edit, box);
    grid->addWidget(boundLabel(group, color.edit, "Color"), 2, 0);
    grid->addWidget(color.edit, 2, 1);
    grid->addWidget(color.swatch, 2, 2);
    grid->addWidget(color.button, 2, 3);

    auto *substitution = new QLineEdit(group);
    substitution->setObjectName(QStringLiteral("Subst_Edt") + name);
    // Read-only: it shows the name that rows use to refer to this style.
    substitution->setReadOnly(true);
    substitution->setFixedWidth(kNameWidth);
    giveHint(substitution, box);
    grid->addWidget(boundLabel(group, substitution, "ValueForSubst"), 2, 5, Qt::AlignRight);
    grid->addWidget(substitution, 2, 6);
    return group;
}

// Shows one style: its title, whether a later style replaces it, each value (greyed with a reason
// where nothing was read), then the baseline for change checks.
void showDefinition(
    const DefinitionControls &c, const MapLineDefinition &definition, const QString &fileName)
{
    c.group->setTitle(text(definition.name));
    // A style given again further on is shown, and nothing of it can be changed.
    c.group->setEnabled(!definition.replacedBy.exists());
    c.group->setToolTip(
        ListControls::replacedText(kTexts, "StyleReplaced", definition.replacedBy, fileName));
    // The picker button has a tooltip of its own: greyed, it says why too.
    showWhyGreyed({ c.color.button }, c.group->toolTip());
    c.substitution->setText(definition.substitutionName());

    using ListControls::KeptKind;
    using ListControls::keptReason;
    using ListControls::keptValueOf;
    // The switch stays editable only when a value was read from the file; otherwise it is greyed
    // and the reason names what was found.
    ListControls::showKept(c.enabled, definition.enabled.isRead(),
        keptReason(keptValueOf(definition.enabled), KeptKind::Boolean));
    // No value read shows no choice, not one of an earlier load.
    c.enabled->setChecked(definition.enabled.value.value_or(false));

    auto *radios = c.inMeters->parentWidget();
    ListControls::showKept(radios, definition.inMeters.isRead(),
        keptReason(keptValueOf(definition.inMeters), KeptKind::Boolean));
    // A value read checks exactly one button; an unread value must clear both, which the loop
    // below does.
    if (definition.inMeters.value) {
        c.inMeters->setChecked(*definition.inMeters.value);
        c.notInMeters->setChecked(!*definition.inMeters.value);
    } else {
        // An exclusive pair keeps one button checked: both are unchecked
        // with the exclusion off for a moment.
        for (QRadioButton *radio : { c.inMeters, c.notInMeters }) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    }
    ListControls::showColorText(c.color, definition.colorText());

    // Stored for editsOf: the loaded text and name let the save find this style's own line again.
    c.group->setProperty(kLoadedText, definition.text);
    c.group->setProperty(kDefinitionName, definition.name);
    // The baseline is taken after every value is set, so ListShown::changed compares against what
    // this load showed and not against the initial setup.
    for (QWidget *control : { static_cast<QWidget *>(c.enabled), static_cast<QWidget *>(c.inMeters),
             static_cast<QWidget *>(c.color.edit) })
        ListShown::remember(control);
}

// The count is zeroed first and set only at the end, so while groups are refreshed a save finds no
// half-loaded style.
void loadDefinitions(QWidget *box, const MapLinesFile &file, ConfigState &state)
{
    box->setProperty(kLoadedCount, 0);
    // "present" means the key exists; isRead() means its value could be read. A key whose value
    // was not read builds the switch but greys it.
    if (file.globalEnabled.present) {
        QCheckBox *check = globalSwitch(box, true);
        ListControls::showKept(check, file.globalEnabled.isRead(),
            ListControls::keptReason(
                ListControls::keptValueOf(file.globalEnabled), ListControls::KeptKind::Boolean));
        check->setChecked(file.globalEnabled.value.value_or(false));
        ListShown::remember(check);
    } else if (QCheckBox *check = globalSwitch(box, false)) {
        // Nothing to write it into until a load finds it again; it shows no
        // value of an earlier load, and says why.
        check->setEnabled(false);
        check->setChecked(false);
        check->setToolTip(
            ListControls::missingKeyText(QStringLiteral("enabled"), QStringLiteral("lines"),
                PathCase::forDisplay(state.section(SectionId::Lines).FileName)));
        ListShown::remember(check);
    }
    // The substitution fields of shown styles, collected so they can be widened to one common
    // width.
    QList<QLineEdit *> names;
    for (int n = 0; n < file.definitions.size(); ++n) {
        const MapLineDefinition &definition = file.definitions.at(n);
        QGroupBox *group = ListGroups::findGroup(box, kGroupWord + QString::number(n));
        if (!group)
            group = createDefinitionGroup(box, n);
        const DefinitionControls controls = definitionControls(group);
        if (controls.complete()) {
            showDefinition(controls, definition, box->property(kFileName).toString());
            names << controls.substitution;
        }
        ListGroups::showEntry(group, true);
        // Every style's substitution name is added to the state's list, including the styles whose
        // group is incomplete.
        state.LineSubstList.add(definition.substitutionName());
    }
    // Groups from index definitions.size() on are hidden, e.g. 5 groups with 3 styles hides
    // MapLine3 and MapLine4.
    ListGroups::hideGroupsFrom(box, kGroupWord, int(file.definitions.size()));
    // Widens the collected name fields together, to no less than kNameWidth.
    ListControls::fitNameFields(names, kNameWidth);
    box->setProperty(kLoadedCount, int(file.definitions.size()));
}

// ---- rows ---------------------------------------------------------------

struct RowControls
{
    QGroupBox *group = nullptr;
    QLineEdit *path = nullptr;
    QComboBox *names = nullptr;
    SpinBarPair from;
    SpinBarPair to;
    SpinBarPair thickness;
    SpinBarPair alpha;

    bool complete() const
    {
        return path && names && from.spin && from.bar && to.spin && to.bar && thickness.spin
            && thickness.bar && alpha.spin && alpha.bar;
    }
};

// Same by-name lookup as definitionControls, for a row group of any list.
RowControls rowControls(QGroupBox *group)
{
    RowControls c;
    c.group = group;
    c.path = named<QLineEdit>(group, "Pth_Edt");
    c.names = named<QComboBox>(group, "Pth_CB");
    c.from
        = { named<DecimalSpinEdit>(group, "From_SpnEdt"), named<TrackBar>(group, "From_TrckBr") };
    c.to = { named<DecimalSpinEdit>(group, "To_SpnEdt"), named<TrackBar>(group, "To_TrckBr") };
    c.thickness
        = { named<DecimalSpinEdit>(group, "Thck_SpnEdt"), named<TrackBar>(group, "Thck_TrckBr") };
    c.alpha = { named<DecimalSpinEdit>(group, "Alp_SpnEdt"), named<TrackBar>(group, "Alp_TrckBr") };
    return c;
}

// A name chosen in the combo goes into the path edit of its group; the
// first item ("Select") changes nothing.
void OnSelectClick(QComboBox *combo, int index)
{
    // Index 0 is "Select"; a negative index comes from an empty combo.
    if (index <= 0)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(ListGroups::sibling(combo, QStringLiteral("Edt"))))
        edit->setText(combo->itemText(index));
}

// Hints use the definitions' box for the file name, since row boxes keep none. The path edit is
// read-only, so a path changes only through the combo.
QGroupBox *createRowGroup(QWidget *box, QWidget *definitionsBox, int n)
{
    const QString name = kGroupWord + QString::number(n);
    QGroupBox *group = ListGroups::appendGroup(box, name);
    QGridLayout *grid = ListGroups::createGrid(group);
    grid->setColumnStretch(2, 1);

    auto *path = new QLineEdit(group);
    path->setObjectName(QStringLiteral("Pth_Edt") + name);
    path->setReadOnly(true);
    path->setAlignment(Qt::AlignCenter);
    path->setFixedWidth(160);
    giveHint(path, definitionsBox);
    auto *names = new QComboBox(group);
    names->setObjectName(QStringLiteral("Pth_CB") + name);
    names->setMinimumWidth(160);
    giveHint(names, definitionsBox);
    grid->addWidget(boundLabel(group, path, "lines_path"), 0, 0);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(path);
    pathRow->addSpacing(12);
    pathRow->addWidget(boundLabel(group, names, "lines_subst"));
    pathRow->addWidget(names);
    pathRow->addStretch(1);
    grid->addLayout(pathRow, 0, 1, 1, 2);

    // The four spin-and-bar rows start at grid row 1, under the path row, with the group index n
    // for naming.
    const QVector<SpinBarPair> made = ListControls::addSpinBarRows(group, grid, kTexts,
        { { "From_", "lines_from", { 0, 2000, 1, 4, true } },
            { "To_", "lines_to", { 0, 2000, 1, 4, true } },
            { "Thck_", "lines_thick", { 0, 10, 0.01, 4, false } },
            { "Alp_", "lines_alpha", { 0, 100, 1, 3, true } } },
        1, n);
    // Only the spin edit gets a hint; the bar gets a wider minimum width.
    for (const SpinBarPair &pair : made) {
        pair.bar->setMinimumWidth(368);
        giveHint(pair.spin, definitionsBox);
    }
    // activated fires only on a user's choice, not on setCurrentIndex, so the selection fillNames
    // makes never writes into the path edit.
    QObject::connect(names, qOverload<int>(&QComboBox::activated), names,
        [names](int index) { OnSelectClick(names, index); });
    return group;
}

// Refills the combo with "Select" followed by this file's style names, selecting the first name
// equal to the path regardless of case. For example, path "dashed" with names ["Solid", "Dashed"]
// selects index 2; no match leaves "Select". Signals are blocked while it refills.
void fillNames(
    QComboBox *combo, const SubstitutionList &names, const QString &path, const QString &fileName)
{
    const QSignalBlocker blocker(combo);
    ListControls::offerNames(
        combo, !names.isEmpty(), ListControls::noNamesText(kTexts, "NoStyles", fileName));
    // offerNames has already shown the no-styles note; clearing also drops any "Select" item from
    // before.
    if (names.isEmpty()) {
        // No name of an earlier load stays selected.
        combo->clear();
        return;
    }
    combo->clear();
    combo->addItem(text(QStringLiteral("Select")));
    combo->addItems(names.names());
    int selected = 0;
    for (int i = 1; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(path, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    }
    combo->setCurrentIndex(selected);
}

void showRow(const RowControls &c, const MapLineRow &row, const QString &caption, int n,
    const SubstitutionList &names, const QString &fileName)
{
    // Row 0 shows as the caption followed by " 1".
    c.group->setTitle(caption + QLatin1Char(' ') + QString::number(n + 1));
    c.path->setText(row.pathText());
    // An unread path shows the raw token as it was written, as the tooltip.
    c.path->setToolTip(row.path.isRead() ? QString() : row.path.token);
    fillNames(c.names, names, row.pathText(), fileName);
    using ListControls::KeptKind;
    const auto pair = [](const SpinBarPair &controls, const auto &field, KeptKind kind) {
        ListControls::showPair(controls, asNumber(field), field.token,
            ListControls::keptReason(ListControls::keptValueOf(field), kind, controls.spin));
    };
    pair(c.from, row.from, KeptKind::WholeNumber);
    pair(c.to, row.to, KeptKind::WholeNumber);
    pair(c.thickness, row.thickness, KeptKind::Number);
    pair(c.alpha, row.alpha, KeptKind::WholeNumber);

    // Stored for editsOf, so a save can check that the file still holds this row where it was
    // loaded.
    c.group->setProperty(kLoadedText, row.text);
    for (QWidget *control : { static_cast<QWidget *>(c.path), static_cast<QWidget *>(c.from.spin),
             static_cast<QWidget *>(c.to.spin), static_cast<QWidget *>(c.thickness.spin),
             static_cast<QWidget *>(c.alpha.spin) })
        ListShown::remember(control);
}

// Hides the tab sheet of the lines lists when the tab widget and that sheet are both found and the
// sheet belongs to it.
void hideLinesPage(QWidget *window)
{
    auto *pages = qobject_cast<QTabWidget *>(find(window, "PageControl9"));
    QWidget *sheet = find(window, "TabSheet9_3");
    if (pages && sheet && pages->indexOf(sheet) >= 0)
        pages->setTabVisible(pages->indexOf(sheet), false);
}

// Hiding runs before the found check, so a file without this list hides all of its groups, keeps
// the count at 0 and leaves nothing for a save to write.
void loadList(QWidget *window, QWidget *box, QWidget *definitionsBox, MapLineListKey key,
    const MapLineList &list, const SubstitutionList &names)
{
    box->setProperty(kLoadedCount, 0);
    // Rows of a longer list, or of another file, show nothing a save writes.
    const int count = list.found ? int(list.rows.size()) : 0;
    ListGroups::hideGroupsFrom(box, kGroupWord, count);
    const QString fileName
        = definitionsBox ? definitionsBox->property(kFileName).toString() : QString();
    const QString listNote
        = ListControls::replacedText(kTexts, "ListReplaced", list.replacedBy, fileName);
    ListGroups::setListNote(box, listNote);
    if (!list.found)
        return;
    // The caption key is "lines_" plus the list's name from mapLineListName.
    const QString caption = text(QLatin1String("lines_") + mapLineListName(key));
    for (int n = 0; n < count; ++n) {
        QGroupBox *group = ListGroups::findGroup(box, kGroupWord + QString::number(n));
        if (!group)
            group = createRowGroup(box, definitionsBox, n);
        const RowControls controls = rowControls(group);
        if (controls.complete())
            showRow(controls, list.rows.at(n), caption, n, names, fileName);
        // Nothing of a list XVM does not read can be changed, and it says why.
        group->setEnabled(!list.replacedBy.exists());
        group->setToolTip(listNote);
        ListGroups::showEntry(group, true);
    }
    box->setProperty(kLoadedCount, count);
    // The page is hidden after the rows that were read are shown.
    if (list.stoppedAtPathWithoutDot)
        hideLinesPage(window);
}

// ---- what the player changed --------------------------------------------

bool changed(QWidget *control)
{
    // Null-safe. A control greyed on its own, not only through its group, never counts as changed.
    return control && ControlProps::ownEnabled(control) && ListShown::changed(control);
}

QGroupBox *loadedGroup(QWidget *box, int n)
{
    return ListGroups::findGroup(box, kGroupWord + QString::number(n));
}

// Collects only controls changed since the last load, for groups below each box's loaded count. An
// edit with nothing in it is not added, so untouched styles and rows reach the save as nothing.
MapLinesEdits editsOf(QWidget *window)
{
    MapLinesEdits edits;
    if (QWidget *box = find(window, kDefinitionsBox)) {
        QCheckBox *check = globalSwitch(box, false);
        // A greyed switch is skipped: its key was not found, or its value was not read.
        if (check && check->isEnabled() && ListShown::changed(check))
            edits.globalEnabled = check->isChecked();
        const int count = box->property(kLoadedCount).toInt();
        for (int n = 0; n < count; ++n) {
            QGroupBox *group = loadedGroup(box, n);
            const DefinitionControls c = group ? definitionControls(group) : DefinitionControls();
            if (!c.complete())
                continue;
            MapLineDefinitionEdit edit;
            edit.index = n;
            edit.name = group->property(kDefinitionName).toString();
            edit.loadedText = group->property(kLoadedText).toString();
            if (changed(c.enabled))
                edit.enabled = c.enabled->isChecked();
            // The radios are greyed through their box, so the box's enabled state decides whether
            // the choice is saved.
            if (c.inMeters->parentWidget()->isEnabled() && ListShown::changed(c.inMeters))
                edit.inMeters = c.inMeters->isChecked();
            if (changed(c.color.edit))
                edit.color = c.color.edit->text();
            if (!edit.isEmpty())
                edits.definitions.append(edit);
        }
    }
    for (int k = 0; k < kMapLineListCount; ++k) {
        QWidget *box = find(window, kListBoxes[k]);
        const int count = box ? box->property(kLoadedCount).toInt() : 0;
        for (int n = 0; n < count; ++n) {
            QGroupBox *group = loadedGroup(box, n);
            const RowControls c = group ? rowControls(group) : RowControls();
            if (!c.complete())
                continue;
            MapLineRowEdit edit;
            edit.index = n;
            edit.loadedText = group->property(kLoadedText).toString();
            // The path edit is read-only and never greyed on its own, so no enabled check is made;
            // an empty path is not written.
            if (ListShown::changed(c.path) && !c.path->text().isEmpty())
                edit.path = c.path->text();
            if (changed(c.from.spin))
                edit.from = int(c.from.spin->value());
            if (changed(c.to.spin))
                edit.to = int(c.to.spin->value());
            if (changed(c.thickness.spin))
                edit.thickness = c.thickness.spin->value();
            if (changed(c.alpha.spin))
                edit.alpha = int(c.alpha.spin->value());
            if (!edit.isEmpty())
                edits.rows[size_t(k)].append(edit);
        }
    }
    return edits;
}

} // namespace

// A nested call while loading or saving returns at once. A section that fails to load is read as
// having no lines, so every group hides and saves write nothing.
void LoadSectionMinimapLines(QWidget *window, ConfigState &state)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered() || !window)
        return;
    const ListEditorRun running;
    ConfigSection &section = state.section(SectionId::Lines);
    if (!section.load(state.ConfigDir))
        section.Lines.clear();
    const MapLinesFile file = readMapLines(section.Lines);
    QWidget *definitionsBox = find(window, kDefinitionsBox);
    // The definitions load first, so the file name property is set before the lists read it for
    // their notes and hints.
    if (definitionsBox) {
        definitionsBox->setProperty(kFileName, section.FileName);
        loadDefinitions(definitionsBox, file, state);
    }
    // The path combos offer the styles this file defines, and no name an
    // earlier load or another folder left behind: XVM finds only those.
    SubstitutionList styles;
    // Only names from this file's definitions are offered; nothing left in the state's list by
    // earlier loads is included.
    for (const QString &name : file.definitionNames())
        styles.add(name);
    for (int k = 0; k < kMapLineListCount; ++k) {
        if (QWidget *box = find(window, kListBoxes[k]))
            loadList(window, box, definitionsBox, MapLineListKey(k), file.lists[size_t(k)], styles);
    }
}

// A nested call, or no window, reports success without writing.
bool SaveSectionMinimapLines(QWidget *window, ConfigState &state, QString *error)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered() || !window)
        return true;
    const ListEditorRun running;
    const MapLinesEdits edits = editsOf(window);
    // The edits are captured by value; the patch turns the section's lines into the saved lines
    // and adds each value it could not write to `refused`.
    const auto patch = [edits](const QStringList &lines, RefusedValues *refused) {
        return saveMapLines(lines, edits, refused);
    };
    return SectionEngine::saveLines(state.section(SectionId::Lines), state.ConfigDir, patch, error);
}
