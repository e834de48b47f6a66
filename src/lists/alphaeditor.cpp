#include "alphaeditor.h"

#include "listcontrols.h"
#include "listgroups.h"

#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"
#include "sections/sectionengine.h"

#include "config/alphalist.h"
#include "config/configstate.h"
#include "config/textplaces.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

struct NamedListRow
{
    const char *name = nullptr;
    const char *box = nullptr;
    const char *page = nullptr;
};

struct TableRow
{
    const char *name = nullptr;
    const char *box = nullptr;
};

// clang-format off
const NamedListRow kNamedLists[] = {
    {"alphaRating", "ScrollBox23", "TabSheet11_1_1"},
    {"alphaHP",     "ScrollBox24", "TabSheet11_1_2"},
};

const TableRow kTables[] = {
    {"hp",        "ScrollBox26"}, {"hp_ratio", "ScrollBox27"}, {"x",      "ScrollBox28"},
    {"eff",       "ScrollBox29"}, {"wn6",      "ScrollBox30"}, {"wn8",    "ScrollBox31"},
    {"wgr",       "ScrollBox32"}, {"e",        "ScrollBox33"}, {"rating", "ScrollBox34"},
    {"kb",        "ScrollBox35"}, {"avglvl",   "ScrollBox36"}, {"t_battles", "ScrollBox37"},
    {"tdb",       "ScrollBox38"}, {"tdv",      "ScrollBox39"}, {"tfb",    "ScrollBox40"},
    {"tsb",       "ScrollBox41"},
};
// clang-format on

const QString kAlpha = QStringLiteral("alpha");
// What each group was filled from by the last load: its entry's key, or its
// row's text; a group the last load did not fill holds none.
const char *const kLoadedFrom = "plindorAlphaLoadedFrom";
// A named value's token as the last load read it.
const char *const kLoadedToken = "plindorAlphaLoadedToken";

// The narrowest a named value's name field is.
constexpr int kNameWidth = 165;

// Set while the page loads or saves (ListBusyGuard).
bool g_busy = false;

QString text(const char *key)
{
    return ListControls::languageText(kAlpha, QLatin1String(key));
}

QWidget *find(QWidget *window, const char *name)
{
    return window->findChild<QWidget *>(QLatin1String(name));
}

template <typename T> T *inGroup(const QWidget *group, const QString &name)
{
    return ListGroups::findNamed<T>(group, name);
}

QString indexed(const char *prefix, const QWidget *box, int index)
{
    return QLatin1String(prefix) + box->objectName() + QString::number(index);
}

// A named transparency's spin edit: a whole number from 0 to 100.
DecimalSpinEdit *createSpin(QWidget *group, const QString &name)
{
    auto *spin = new DecimalSpinEdit(group);
    spin->setObjectName(name);
    spin->setMinValue(0);
    spin->setMaxValue(100);
    spin->setAllowNegative(false);
    spin->setDecimalPlaces(0);
    spin->setIncrement(1);
    spin->setMaxLength(3);
    spin->setAlignment(Qt::AlignCenter);
    spin->setFixedWidth(75);
    return spin;
}

// Shows a value the spin edit cannot hold as it is written (no whole number,
// or one outside 0..100), and keeps the player from changing it (a save then
// leaves it alone).
void showValue(DecimalSpinEdit *spin, const AlphaNamedValue &named)
{
    const std::optional<double> value
        = named.value ? std::optional<double>(*named.value) : std::nullopt;
    const bool shown = value && spin->holds(*value);
    spin->setEnabled(shown);
    const ListControls::KeptValue kept { true, named.token, value.has_value(), true, value };
    spin->setToolTip(shown
            ? QString()
            : ListControls::keptReason(kept, ListControls::KeptKind::WholeNumber, spin));
    if (shown)
        spin->setValue(*value);
    else
        spin->showText(named.token);
    ListShown::remember(spin);
}

void setPageShown(QWidget *window, const char *name, bool shown)
{
    QWidget *sheet = find(window, name);
    auto *pages
        = sheet ? qobject_cast<QTabWidget *>(sheet->parentWidget()->parentWidget()) : nullptr;
    if (pages)
        pages->setTabVisible(pages->indexOf(sheet), shown);
}

// The group's help image shows the balloon of its entry's line.
void attachHelp(QWidget *group, const QString &imageName, const ConfigState &state, int line)
{
    if (auto *image = group->findChild<HelpImage *>(imageName, Qt::FindDirectChildrenOnly))
        attachHelpTarget(image, state.section(SectionId::Alpha).FileName, line);
}

QString fileName(const ConfigState &state)
{
    return state.section(SectionId::Alpha).FileName;
}

// Why an entry or a list is shown greyed out: a later member of its key is
// the one XVM reads. Empty for a live one.
QString replacedNote(const ConfigState &state, const char *textKey, const LaterMember &later)
{
    return ListControls::replacedText(kAlpha, textKey, later, fileName(state));
}

// Groups of entries the file no longer holds (a longer list, another
// configuration's) are hidden and never saved.
void forgetLeftovers(QWidget *box, const char *word, int count)
{
    const QString groupWord = QLatin1String(word) + box->objectName();
    for (int index = count;; ++index) {
        QGroupBox *group = ListGroups::findGroup(box, groupWord + QString::number(index));
        if (!group)
            return;
        group->setProperty(kLoadedFrom, QVariant());
        ListGroups::showEntry(group, false);
    }
}

// ---------------------------------------------------------------- named values

QGroupBox *buildNamedGroup(QWidget *box, int index)
{
    QGroupBox *group = ListGroups::appendGroup(box, indexed("sGroupBox", box, index));
    auto *spin = createSpin(group, indexed("sAlphaValue", box, index));
    auto *label = new QLabel(text("ValueForSubst"), group);
    label->setObjectName(indexed("sSubstLabel", box, index));
    // The name the tables refer to the value by: shown to be copied, not typed into.
    auto *name = new QLineEdit(group);
    name->setObjectName(indexed("sSubstEdit", box, index));
    name->setReadOnly(true);
    name->setAlignment(Qt::AlignCenter);
    label->setBuddy(name);
    auto *help = new HelpImage(group);
    help->setObjectName(QStringLiteral("AlphaValueHelp"));
    QGridLayout *layout = ListGroups::createGrid(group);
    layout->addWidget(spin, 0, 0);
    layout->addWidget(label, 0, 1, Qt::AlignRight);
    layout->addWidget(name, 0, 2);
    layout->addWidget(help, 0, 3);
    layout->setColumnStretch(4, 1);
    return group;
}

bool loadNamedList(
    QWidget *window, ConfigState &state, const TextPlaces &places, const NamedListRow &list)
{
    QWidget *box = find(window, list.box);
    if (!box)
        return false;
    const AlphaNamedList named = readAlphaNamedList(places, QLatin1String(list.name));
    setPageShown(window, list.page, named.found);
    // The names the file's references use: "def.alphaRating." when the list
    // stands inside "def".
    const QString prefix = named.prefix;
    ListGroups::setListNote(box, replacedNote(state, "ListReplaced", named.replacedBy));
    QList<QLineEdit *> names;
    int index = 0;
    for (const AlphaNamedValue &value : named.values) {
        QGroupBox *group = ListGroups::findGroup(box, indexed("sGroupBox", box, index));
        if (!group)
            group = buildNamedGroup(box, index);
        group->setTitle(ListControls::entryCaption(value.key));
        group->setProperty(kLoadedFrom, value.key);
        group->setProperty(kLoadedToken, value.token);
        auto *spin = inGroup<DecimalSpinEdit>(group, indexed("sAlphaValue", box, index));
        ControlProps::setHint(spin, value.key);
        showValue(spin, value);
        // A value XVM does not read is shown greyed out, and says why: a
        // later one of its key, or of its list's key, is read in its place.
        group->setEnabled(!named.replacedBy.exists() && !value.replacedBy.exists());
        group->setToolTip(value.replacedBy.exists()
                ? replacedNote(state, "ValueReplaced", value.replacedBy)
                : replacedNote(state, "ListReplaced", named.replacedBy));
        auto *name = inGroup<QLineEdit>(group, indexed("sSubstEdit", box, index));
        name->setText(prefix + value.key);
        names << name;
        attachHelp(group, QStringLiteral("AlphaValueHelp"), state, value.line);
        ListGroups::showEntry(group, true);
        ++index;
    }
    forgetLeftovers(box, "sGroupBox", index);
    ListControls::fitNameFields(names, kNameWidth);
    return named.found;
}

QVector<AlphaNamedEdit> namedEdits(QWidget *box)
{
    QVector<AlphaNamedEdit> edits;
    for (int index = 0;; ++index) {
        QGroupBox *group = ListGroups::findGroup(box, indexed("sGroupBox", box, index));
        if (!group)
            break;
        const QVariant key = group->property(kLoadedFrom);
        auto *spin = inGroup<DecimalSpinEdit>(group, indexed("sAlphaValue", box, index));
        if (!key.isValid() || !spin || !spin->isEnabled() || !ListShown::changed(spin))
            continue;
        edits.append({ index, key.toString(), qRound(spin->value()),
            group->property(kLoadedToken).toString() });
    }
    return edits;
}

// ---------------------------------------------------------------- tables

void fillCombo(
    QComboBox *combo, const SubstitutionList &names, const QString &value, const ConfigState &state)
{
    const QSignalBlocker blocker(combo);
    combo->clear(); // no name of an earlier load stays selected
    ListControls::offerNames(combo, !names.isEmpty(),
        ListControls::noNamesText(kAlpha, "NoAlphaNames", fileName(state)));
    if (names.isEmpty())
        return;
    combo->addItem(text("Select"));
    combo->addItems(names.names());
    const int equal = combo->findText(value, Qt::MatchFixedString);
    combo->setCurrentIndex(equal > 0 ? equal : 0);
}

QGroupBox *buildRowGroup(QWidget *box, int index)
{
    QGroupBox *group = ListGroups::appendGroup(box, indexed("Alpha_GroupBox", box, index));
    // The threshold as the colour scales show theirs: as the file writes it.
    QLineEdit *threshold
        = ListControls::createThresholdEdit(group, indexed("Alpha_Edit", box, index), index);
    auto *value = new QLineEdit(group);
    value->setObjectName(indexed("Alpha_Value", box, index));
    value->setAlignment(Qt::AlignCenter);
    value->setMinimumWidth(150);
    // A number or a name: nothing that could break the file's line. A
    // decimal comma is the file's point, as in the threshold beside it.
    ListControls::acceptPattern(value, QStringLiteral("[-0-9A-Za-z_.]*"));
    auto *combo = new QComboBox(group);
    combo->setObjectName(indexed("Alpha_SubStrValue", box, index));
    combo->setMaxVisibleItems(15);
    combo->setMinimumWidth(160);
    for (QWidget *control : std::initializer_list<QWidget *> { value, combo })
        ControlProps::setTag(control, index);
    QObject::connect(combo, &QComboBox::activated, value, [combo, value](int item) {
        if (item > 0)
            value->setText(combo->itemText(item));
    });

    auto caption = [group](const char *key) {
        auto *label = new QLabel(text(key), group);
        label->setObjectName(group->objectName() + QLatin1Char('_') + QLatin1String(key));
        return label;
    };
    // The reference goes below the value it fills, as on the colour scales,
    // so that a row fits the smallest window.
    QGridLayout *layout = ListGroups::createGrid(group);
    layout->addWidget(caption("Value"), 0, 0, Qt::AlignRight);
    layout->addWidget(threshold, 0, 1);
    layout->addWidget(caption("Transparent"), 0, 2, Qt::AlignRight);
    layout->addWidget(value, 0, 3);
    auto *help = new HelpImage(group);
    help->setObjectName(QStringLiteral("AlphaRowHelp"));
    layout->addWidget(help, 0, 4);
    layout->addWidget(caption("Subst"), 1, 2, Qt::AlignRight);
    layout->addWidget(combo, 1, 3);
    layout->setColumnStretch(5, 1);
    return group;
}

void loadTable(QWidget *window, ConfigState &state, const TextPlaces &places, const TableRow &table)
{
    QWidget *box = find(window, table.box);
    if (!box)
        return;
    const AlphaTable rows = readAlphaTable(places, QLatin1String(table.name));
    ListGroups::setListNote(box,
        rows.found
            ? replacedNote(state, "ListReplaced", rows.replacedBy)
            : ListControls::missingListText(kAlpha, QLatin1String(table.name), fileName(state)));
    int index = 0;
    for (const AlphaRow &row : rows.rows) {
        QGroupBox *group = ListGroups::findGroup(box, indexed("Alpha_GroupBox", box, index));
        if (!group)
            group = buildRowGroup(box, index);
        group->setProperty(kLoadedFrom, row.text);
        // Nothing of a list XVM does not read can be changed, and it says why.
        group->setEnabled(!rows.replacedBy.exists());
        group->setToolTip(replacedNote(state, "ListReplaced", rows.replacedBy));
        auto *threshold = inGroup<QLineEdit>(group, indexed("Alpha_Edit", box, index));
        threshold->setText(row.thresholdToken);
        ListShown::remember(threshold);
        auto *value = inGroup<QLineEdit>(group, indexed("Alpha_Value", box, index));
        value->setText(row.alphaText);
        ListShown::remember(value);
        fillCombo(inGroup<QComboBox>(group, indexed("Alpha_SubStrValue", box, index)),
            state.AlphaSubstList, row.alphaText, state);
        attachHelp(group, QStringLiteral("AlphaRowHelp"), state, row.line);
        ListGroups::showEntry(group, true);
        ++index;
    }
    forgetLeftovers(box, "Alpha_GroupBox", index);
}

QVector<AlphaRowEdit> rowEdits(QWidget *box)
{
    QVector<AlphaRowEdit> edits;
    for (int index = 0;; ++index) {
        QGroupBox *group = ListGroups::findGroup(box, indexed("Alpha_GroupBox", box, index));
        if (!group)
            break;
        const QVariant loaded = group->property(kLoadedFrom);
        if (!loaded.isValid())
            continue;
        AlphaRowEdit edit;
        edit.index = index;
        edit.loadedText = loaded.toString();
        auto *threshold = inGroup<QLineEdit>(group, indexed("Alpha_Edit", box, index));
        if (threshold && ListShown::changed(threshold))
            edit.threshold = threshold->text();
        auto *value = inGroup<QLineEdit>(group, indexed("Alpha_Value", box, index));
        if (value && ListShown::changed(value))
            edit.alphaText = value->text().trimmed();
        if (edit.threshold || edit.alphaText)
            edits.append(edit);
    }
    return edits;
}

} // namespace

void LoadSectionAlpha(QWidget *window, ConfigState &state)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered() || !window)
        return;
    ConfigSection &section = state.section(SectionId::Alpha);
    if (!section.load(state.ConfigDir))
        section.Lines.clear();
    // The file's structure is found once for all its lists.
    const TextPlaces places(joinListText(section.Lines));
    bool anyNamed = false;
    for (const NamedListRow &list : kNamedLists)
        anyNamed = loadNamedList(window, state, places, list) || anyNamed;
    // Offered in the tables' combos: the names the file holds now, those of
    // the named values shown above and of the other lists inside "def", and
    // no other, which a save would refuse (a name the file no longer has, one
    // of another configuration folder).
    state.AlphaSubstList.clear();
    for (const QString &name : alphaNames(places))
        state.AlphaSubstList.add(name);
    setPageShown(window, "TabSheet11_1", anyNamed);
    if (!anyNamed) {
        if (auto *pages = qobject_cast<QTabWidget *>(find(window, "PageControl11")))
            pages->setCurrentWidget(find(window, "TabSheet11_2"));
    }
    for (const TableRow &table : kTables)
        loadTable(window, state, places, table);
}

bool SaveSectionAlpha(QWidget *window, ConfigState &state, QString *error)
{
    const ListBusyGuard busy(g_busy);
    if (!busy.entered() || !window)
        return true;
    const auto patch = [window](const QStringList &read, RefusedValues *refused) {
        QStringList lines = read;
        for (const NamedListRow &list : kNamedLists) {
            if (QWidget *box = find(window, list.box))
                lines
                    = saveAlphaNamedList(lines, QLatin1String(list.name), namedEdits(box), refused);
        }
        for (const TableRow &table : kTables) {
            if (QWidget *box = find(window, table.box))
                lines = saveAlphaTable(lines, QLatin1String(table.name), rowEdits(box), refused);
        }
        return lines;
    };
    return SectionEngine::saveLines(state.section(SectionId::Alpha), state.ConfigDir, patch, error);
}
