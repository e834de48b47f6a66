#include "mapcircleseditor.h"

#include "listcontrols.h"
#include "listgroups.h"

#include "config/configsection.h"
#include "config/mapcircles.h"
#include "sections/binding.h"
#include "sections/colorswatch.h"
#include "sections/controlkinds.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"
#include "sections/trackbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

namespace MapCircles {

namespace {

const QString kGroupWord = QStringLiteral("MapCircle");
const QString kTexts = QStringLiteral("Circles");
// Kept on each group: the circle's text when it was last loaded, by which a
// save knows the circle is still the one the group shows.
const char *const kLoadedText = "plindorCircleText";
// Kept on the scroll box: how many circles the last load found.
const char *const kLoadedCount = "plindorCircleCount";
// Kept on the scroll box: the circles file's name, for the help balloon.
const char *const kFileName = "plindorCircleFile";

QString text(const char *key)
{
    return ListControls::languageText(kTexts, QLatin1String(key));
}

// The controls of one group, found again by name.
struct CircleControls
{
    QGroupBox *group = nullptr;
    QCheckBox *enabled = nullptr;
    QLineEdit *distance = nullptr;
    QComboBox *distanceNames = nullptr;
    SpinBarPair thickness;
    SpinBarPair scale;
    SpinBarPair alpha;
    ColorTrio color;

    bool complete() const
    {
        return enabled && distance && distanceNames && thickness.spin && thickness.bar && scale.spin
            && scale.bar && alpha.spin && alpha.bar && color.edit && color.swatch && color.button;
    }
};

template <typename T> T *named(QGroupBox *group, const char *role)
{
    return ListGroups::findNamed<T>(group, QLatin1String(role) + group->objectName());
}

CircleControls controlsOf(QGroupBox *group)
{
    CircleControls c;
    c.group = group;
    c.enabled = named<QCheckBox>(group, "En_");
    c.distance = named<QLineEdit>(group, "Dst_Edt");
    c.distanceNames = named<QComboBox>(group, "Dst_CB");
    c.thickness
        = { named<DecimalSpinEdit>(group, "Thck_SpnEdt"), named<TrackBar>(group, "Thck_TrckBr") };
    c.scale = { named<DecimalSpinEdit>(group, "Scl_SpnEdt"), named<TrackBar>(group, "Scl_TrckBr") };
    c.alpha = { named<DecimalSpinEdit>(group, "Alp_SpnEdt"), named<TrackBar>(group, "Alp_TrckBr") };
    c.color = { named<QLineEdit>(group, "Clr_Edt"), named<ColorSwatch>(group, "Clr_Prv"),
        named<QToolButton>(group, "Clr_Btn") };
    return c;
}

// The distance edit changed: the combo shows the name it holds, or "Select".
void ChngEdt(QLineEdit *edit)
{
    auto *combo = qobject_cast<QComboBox *>(ListGroups::sibling(edit, QStringLiteral("CB")));
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    int index = 0;
    for (int i = 1; i < combo->count(); ++i) {
        if (combo->itemText(i).compare(edit->text(), Qt::CaseInsensitive) == 0)
            index = i;
    }
    combo->setCurrentIndex(index);
}

// A name chosen in the combo goes into the distance edit ("Select" does nothing).
void OnSelectDstClick(QComboBox *combo, int index)
{
    if (index <= 0)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(ListGroups::sibling(combo, QStringLiteral("Edt"))))
        edit->setText(combo->itemText(index));
}

QLabel *boundLabel(QWidget *group, QWidget *control, const char *key)
{
    return ListControls::createBoundLabel(group, control, kTexts, QLatin1String(key));
}

QGroupBox *createGroup(QWidget *scrollBox, int n)
{
    const QString name = kGroupWord + QString::number(n);
    QGroupBox *group = ListGroups::appendGroup(scrollBox, name);
    group->setTitle(text("Circle") + QLatin1Char(' ') + QString::number(n + 1));
    QGridLayout *grid = ListGroups::createGrid(group);
    grid->setColumnStretch(3, 1);

    auto *enabled = new QCheckBox(text("Enable"), group);
    enabled->setObjectName(QStringLiteral("En_") + name);
    enabled->setCursor(Qt::PointingHandCursor);
    grid->addWidget(enabled, 0, 0, 1, 5);

    auto *distance = new QLineEdit(group);
    distance->setObjectName(QStringLiteral("Dst_Edt") + name);
    distance->setAlignment(Qt::AlignCenter);
    distance->setFixedWidth(125);
    auto *names = new QComboBox(group);
    names->setObjectName(QStringLiteral("Dst_CB") + name);
    names->addItem(text("Select"));
    names->addItems(mapCircleDistanceNames());
    names->setFixedWidth(160);
    QPointer<QWidget> box(scrollBox);
    HelpImage *help = ListControls::createHelpImage(group, QStringLiteral("Dst_Img") + name,
        [box] { return box ? box->property(kFileName).toString() : QString(); });
    grid->addWidget(boundLabel(group, distance, "Distance"), 1, 0);
    auto *distanceRow = new QHBoxLayout;
    distanceRow->addWidget(distance);
    distanceRow->addSpacing(12);
    distanceRow->addWidget(boundLabel(group, names, "DistanceValues"));
    distanceRow->addWidget(names);
    distanceRow->addWidget(help);
    distanceRow->addStretch(1);
    grid->addLayout(distanceRow, 1, 1, 1, 4);

    const QVector<ListControls::SpinBarRow> pairs = {
        { "Thck_", "Thick", { 0, 10, 0.01, 4, false } },
        { "Scl_", "Scale", { 0, 10, 1, 2, true } },
        { "Alp_", "Alpha", { 0, 100, 1, 3, true } },
    };
    ListControls::addSpinBarRows(group, grid, kTexts, pairs, 2, n, 3);
    int row = 2 + int(pairs.size());

    const ColorTrio color = ListControls::createColorTrio(group, QStringLiteral("Clr_Edt") + name,
        QStringLiteral("Clr_Prv") + name, QStringLiteral("Clr_Btn") + name, n, text("ColorHint"));
    grid->addWidget(boundLabel(group, color.edit, "Color"), row, 0);
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(color.edit);
    colorRow->addWidget(color.swatch);
    colorRow->addWidget(color.button);
    colorRow->addStretch(1);
    grid->addLayout(colorRow, row, 1, 1, 4);

    QObject::connect(
        distance, &QLineEdit::textChanged, distance, [distance] { ChngEdt(distance); });
    QObject::connect(names, qOverload<int>(&QComboBox::activated), names,
        [names](int index) { OnSelectDstClick(names, index); });
    return group;
}

// A save can put a token in place of the value's own: the key is there with
// a value that is no object or list, on one line.
template <typename T> bool writable(const ListField<T> &field)
{
    return field.at >= 0;
}

// The value a pair shows and edits: one the file holds in its form, where a
// save can write; none keeps the pair off, showing the token as written.
template <typename T> std::optional<double> pairValue(const ListField<T> &field)
{
    if (!field.value || !writable(field))
        return std::nullopt;
    return double(*field.value);
}

// Every control of a value a save could not write is off from the load on,
// so that no edit of it is taken only to be refused at Save; it says why:
// `listNote`, when XVM does not read the circle's list, else what keeps the
// value from being edited.
void showCircle(const CircleControls &c, const MapCircle &circle, const QString &listNote)
{
    using ListControls::KeptKind;
    using ListControls::keptValueOf;
    const auto keptReason = [&listNote](const ListControls::KeptValue &kept, KeptKind kind,
                                const DecimalSpinEdit *spin = nullptr) {
        return listNote.isEmpty() ? ListControls::keptReason(kept, kind, spin) : listNote;
    };
    ListControls::showKept(c.enabled, circle.enabled.isRead() && writable(circle.enabled),
        keptReason(keptValueOf(circle.enabled), KeptKind::Boolean));
    // No value read shows no check mark, not one of an earlier load.
    c.enabled->setChecked(circle.enabled.value.value_or(false));

    // The combo follows through the edit's change handler.
    c.distance->setText(circle.distanceText());
    c.distance->setCursorPosition(0); // a text longer than the edit shows its start
    ChngEdt(c.distance);
    ListControls::showKept(c.distance, writable(circle.distance),
        keptReason(keptValueOf(circle.distance), KeptKind::Text));
    c.distanceNames->setEnabled(writable(circle.distance));

    const auto pair = [&keptReason](const SpinBarPair &controls, const auto &field, KeptKind kind) {
        ListControls::showPair(controls, pairValue(field), field.token,
            keptReason(keptValueOf(field), kind, controls.spin));
    };
    pair(c.thickness, circle.thickness, KeptKind::Number);
    pair(c.scale, circle.scale, KeptKind::WholeNumber);
    pair(c.alpha, circle.alpha, KeptKind::WholeNumber);
    ListControls::showColorText(c.color, circle.colorText());
    ListControls::setTrioEnabled(c.color, writable(circle.color));
    // A colour edit offers its reference as its tooltip, or says why it is greyed.
    const QString colorWhy = writable(circle.color)
        ? QString()
        : keptReason(keptValueOf(circle.color), KeptKind::Text);
    if (colorWhy.isEmpty())
        showColorReferenceAsToolTip(c.color.edit);
    else
        c.color.edit->setToolTip(colorWhy);
    showWhyGreyed({ c.color.button }, colorWhy);

    c.group->setProperty(kLoadedText, circle.place.text);
    for (QWidget *control : { static_cast<QWidget *>(c.enabled), static_cast<QWidget *>(c.distance),
             static_cast<QWidget *>(c.thickness.spin), static_cast<QWidget *>(c.scale.spin),
             static_cast<QWidget *>(c.alpha.spin), static_cast<QWidget *>(c.color.edit) })
        ListShown::remember(control);
}

} // namespace

void LoadMapCircles(QWidget *scrollBox, const ConfigSection &section)
{
    if (!scrollBox)
        return;
    scrollBox->setProperty(kFileName, section.FileName);
    // Until the list is found again, no group stands for a circle of this file.
    scrollBox->setProperty(kLoadedCount, 0);
    const MapCircleList list
        = section.KeyLines.value(0, -1) >= 0 ? readMapCircles(section.Lines) : MapCircleList();
    // A file without the list, or with one XVM does not read, says so.
    const QString view = QStringLiteral("view");
    const QString listNote
        = ListControls::replacedText(kTexts, "ListReplaced", list.replacedBy, section.FileName);
    ListGroups::setListNote(scrollBox,
        list.found ? listNote : ListControls::missingListText(kTexts, view, section.FileName));
    for (int n = 0; n < list.circles.size(); ++n) {
        QGroupBox *group = ListGroups::findGroup(scrollBox, kGroupWord + QString::number(n));
        if (!group)
            group = createGroup(scrollBox, n);
        const CircleControls controls = controlsOf(group);
        if (controls.complete())
            showCircle(controls, list.circles.at(n), listNote);
        // Nothing of a list XVM does not read can be changed, and it says why.
        group->setEnabled(!list.replacedBy.exists());
        group->setToolTip(listNote);
        ListGroups::showEntry(group, true);
    }
    // Groups of a longer list, or of another file, show nothing a save writes.
    ListGroups::hideGroupsFrom(scrollBox, kGroupWord, int(list.circles.size()));
    scrollBox->setProperty(kLoadedCount, int(list.circles.size()));
}

int loadedCount(const QWidget *scrollBox)
{
    return scrollBox ? scrollBox->property(kLoadedCount).toInt() : 0;
}

// What the player changed in one group, for its own enabled controls.
static MapCircleEdit editOf(const CircleControls &c, int index)
{
    MapCircleEdit edit;
    edit.index = index;
    edit.loadedText = c.group->property(kLoadedText).toString();
    auto changed = [](QWidget *control) {
        return ControlProps::ownEnabled(control) && ListShown::changed(control);
    };
    if (changed(c.enabled))
        edit.enabled = c.enabled->isChecked();
    if (changed(c.distance))
        edit.distance = c.distance->text();
    if (changed(c.thickness.spin))
        edit.thickness = c.thickness.spin->value();
    if (changed(c.scale.spin))
        edit.scale = int(c.scale.spin->value());
    if (changed(c.alpha.spin))
        edit.alpha = int(c.alpha.spin->value());
    if (changed(c.color.edit))
        edit.color = c.color.edit->text();
    return edit;
}

QStringList SaveMapCircles(
    const QWidget *scrollBox, const QStringList &lines, RefusedValues *refused)
{
    QVector<MapCircleEdit> edits;
    const int count = loadedCount(scrollBox);
    for (int n = 0; n < count; ++n) {
        QGroupBox *group = ListGroups::findGroup(
            const_cast<QWidget *>(scrollBox), kGroupWord + QString::number(n));
        if (!group)
            continue;
        const CircleControls controls = controlsOf(group);
        if (controls.complete())
            edits.append(editOf(controls, n));
    }
    return saveMapCircles(lines, edits, refused);
}

} // namespace MapCircles
