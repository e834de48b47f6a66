/*
 * Builds, loads, saves and clears the widgets of one key row, picking the routines by the row's
 * kind. Each create routine makes a row's controls under a container, naming them with
 * controlName(). Where the kind needs them, it also adds a bound label, help image, group box,
 * swatch, bar or colour button, and returns them as RowWidgets. The load, save and clear routines
 * get those controls back as RowControls, cast them with qobject_cast and hand them to the binding
 * routines. kControlKinds ties each Kind to its four routines, controlKind() finds an entry, and
 * requiredControls() says which named controls a row must have.
 */
#include "controlkinds.h"

#include "binding.h"
#include "colorswatch.h"
#include "controlprops.h"
#include "decimalspinedit.h"
#include "handlers.h"
#include "helpimage.h"
#include "sectionroutines.h"
#include "textguard.h"
#include "trackbar.h"
#include "typinglimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

// Creates a W under parent and gives it the name controlName() makes of objectName.
template <typename W> static W *named(const char *objectName, QWidget *parent)
{
    auto *widget = new W(parent);
    widget->setObjectName(controlName(objectName));
    return widget;
}

// A label whose text the language file puts in (by the control's name).
static QLabel *boundLabelFor(QWidget *control, QWidget *container)
{
    // The label is named after its control plus "_Label" (a control X gives X_Label), and setBuddy
    // lets the label's mnemonic move focus to the control.
    auto *label = new QLabel(container);
    label->setObjectName(control->objectName() + QLatin1String("_Label"));
    label->setBuddy(control);
    ControlProps::setBoundLabel(control, label);
    return label;
}

static HelpImage *helpImageFor(const KeyRow &row, QWidget *container)
{
    // Only a row with a help name whose target is the image or the control itself gets an image;
    // any other row gets null.
    const bool hasImage = row.help.name
        && (row.help.target == Help::Target::Image || row.help.target == Help::Target::Itself);
    return hasImage ? named<HelpImage>(row.help.name, container) : nullptr;
}

// The colour buttons carry a small palette as glyph: they get no caption from
// the language file.
QIcon colorButtonIcon()
{
    // A transparent 16×16 pixmap with four 6×6 squares in a two-by-two grid, 7 pixels apart: i = 3
    // gives column 1, row 1, drawn at (8, 8).
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(80, 80, 80));
    const QColor colors[]
        = { QColor(220, 50, 47), QColor(133, 153, 0), QColor(38, 139, 210), QColor(181, 137, 0) };
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(colors[i]);
        painter.drawRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
    }
    return QIcon(pixmap);
}

QToolButton *createColorButton(const QString &name, QWidget *parent)
{
    // The name is used as given, so callers pass a finished name (createColorEdit passes
    // controlName()'s result).
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(colorButtonIcon());
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

static void showReference(QLineEdit *edit)
{
    // Only a text that starts with "${" after trimming counts as a reference, so "  ${x}" sets a
    // tooltip; any other text clears it.
    const bool reference = edit->text().trimmed().startsWith(QLatin1String("${"));
    edit->setToolTip(reference ? edit->text() : QString());
}

void showColorReferenceAsToolTip(QLineEdit *edit)
{
    // The handler is connected only when markAttached() returns true; the tooltip is then set for
    // the current text at once, since textChanged only reports later changes.
    if (ControlProps::markAttached(edit, "plindorReferenceToolTip"))
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { showReference(edit); });
    showReference(edit);
}

// A colour edit is at least as wide as "#RRGGBB" and grows, where its row
// has room, to show a longer text (a reference) whole.
static void fitColorEditToText(QLineEdit *edit)
{
    const QFontMetrics metrics = edit->fontMetrics();
    // The minimum is the width of a seven-character colour text; the maximum is the larger of that
    // and the current text, so a short text never narrows the edit below a colour's width.
    const int frame = 24;
    const int colorWidth = metrics.horizontalAdvance(QStringLiteral("#DDDDDD")) + frame;
    const int textWidth = metrics.horizontalAdvance(edit->text()) + frame;
    edit->setMinimumWidth(colorWidth);
    edit->setMaximumWidth(qMax(colorWidth, textWidth));
}

// --- create ---------------------------------------------------------------

static RowWidgets createNothing(const KeyRow &, QWidget *)
{
    // Rows of this kind get no widgets, and their registry entry has no load, save or clear
    // routine.
    return {};
}

static RowWidgets createCheckBox(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    w.first = named<QCheckBox>(row.controls.first, container);
    return w;
}

static RowWidgets createEdit(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    auto *edit = named<QLineEdit>(row.controls.first, container);
    // The limit is for typing: a load shows the file's value whole.
    TypingLimit::attach(edit, row.maxLength);
    TextGuard::guardPlainText(edit);
    w.first = edit;
    w.label = boundLabelFor(edit, container);
    w.helpImage = helpImageFor(row, container);
    return w;
}

static RowWidgets createColorEdit(const KeyRow &row, QWidget *container)
{
    // Starts from a plain edit's widgets (typing limit, plain-text guard, bound label, help
    // image), then adds the colour guard, width fitting, reference tooltip and swatch.
    RowWidgets w = createEdit(row, container);
    auto *edit = static_cast<QLineEdit *>(w.first);
    TextGuard::guardColorText(edit);
    fitColorEditToText(edit);
    // Refits on every text change, so a reference that is loaded or typed widens the edit as far
    // as its row allows.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { fitColorEditToText(edit); });
    showColorReferenceAsToolTip(edit);
    // The swatch takes the row's second control name.
    auto *swatch = named<ColorSwatch>(row.controls.second, container);
    w.second = swatch;
    attachColorKeyPress(edit);
    if (row.controls.button) {
        // The main window connects the button to the colour picker.
        w.button = createColorButton(controlName(row.controls.button), container);
        // The button follows the edit's own Enabled flag, so a greyed edit never gets a colour
        // from it.
        followEnabledState(edit, w.button);
    }
    return w;
}

int typedLength(const SpinDesign &design)
{
    // Zero or less means no limit: createSpin then leaves the spin edit's length unchanged.
    if (design.maxLength <= 0)
        return 0;
    // Decimal places come from the step, or the default when the step gives none.
    const int places = DecimalSpinEdit::decimalPlacesForStep(design.step)
                           .value_or(DecimalSpinEdit::kDefaultDecimalPlaces);
    // A spin edit that refuses negatives never holds its negative bound.
    const double low = design.allowNegative ? design.min : std::max(0.0, design.min);
    int length = design.maxLength;
    // The length only grows: with maxLength 3 and a bound that formats to five characters, the
    // result is 5, so typing can still reach either bound.
    for (const double bound : { low, design.max })
        length = std::max(length, int(DecimalSpinEdit::formatValue(bound, places).size()));
    return length;
}

static DecimalSpinEdit *createSpin(const KeyRow &row, QWidget *container)
{
    auto *spin = named<DecimalSpinEdit>(row.controls.first, container);
    spin->setMinValue(row.spin.min);
    spin->setMaxValue(row.spin.max);
    spin->setIncrement(row.spin.step);
    spin->setAllowNegative(row.spin.allowNegative);
    // A zero length skips the call and keeps the spin edit's own limit.
    if (const int length = typedLength(row.spin))
        spin->setMaxLength(length);
    // As wide as its longest value, whatever shares its column.
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return spin;
}

static RowWidgets createSpinEdit(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    QWidget *parent = container;
    // For a Group target, a group box named after the help name holds every control of the row.
    if (row.help.target == Help::Target::Group) {
        w.group = named<QGroupBox>(row.help.name, container);
        parent = w.group;
    }
    w.first = createSpin(row, parent);
    w.label = boundLabelFor(w.first, parent);
    // Only SpinEditBar rows get a bar, and its range comes from barMin and barMax, not from the
    // spin edit's min and max.
    if (row.kind == Kind::SpinEditBar) {
        auto *bar = named<TrackBar>(row.controls.second, parent);
        bar->setMinimum(row.spin.barMin);
        bar->setMaximum(row.spin.barMax);
        w.second = bar;
    }
    // Unlike an edit, a spin row gets a help image only for an Image target.
    if (row.help.target == Help::Target::Image)
        w.helpImage = named<HelpImage>(row.help.name, parent);
    return w;
}

static RowWidgets createComboBox(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    auto *combo = named<QComboBox>(row.controls.first, container);
    // With codes, each item stores its code as item data at the same index as its text, so codes
    // needs as many entries as items.
    for (int i = 0; i < row.combo.count; ++i) {
        const QString text = QString::fromUtf8(row.combo.items[i]);
        if (row.combo.codes)
            combo->addItem(text, QString::fromUtf8(row.combo.codes[i]));
        else
            combo->addItem(text);
    }
    // The row's initial selection; -1 would show none.
    combo->setCurrentIndex(row.combo.selected);
    w.first = combo;
    w.label = boundLabelFor(combo, container);
    if (row.help.target == Help::Target::Image)
        w.helpImage = named<HelpImage>(row.help.name, container);
    return w;
}

static RowWidgets createRadioPair(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    // Both buttons share one group box named after the help name.
    w.group = named<QGroupBox>(row.help.name, container);
    w.first = named<QRadioButton>(row.controls.first, w.group);
    w.second = named<QRadioButton>(row.controls.second, w.group);
    return w;
}

static RowWidgets createHeaderLabel(const KeyRow &row, QWidget *container)
{
    RowWidgets w;
    auto *value = named<QLabel>(row.controls.first, container);
    // Selectable by mouse so the shown value can be copied; it is never edited here.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    w.first = value;
    // The caption label is optional; without a second name the row has only the value label.
    if (row.controls.second)
        w.label = named<QLabel>(row.controls.second, container);
    return w;
}

// --- load -----------------------------------------------------------------

template <typename W> static W *as(QWidget *widget)
{
    // Gives null for a null widget or one of another class.
    return qobject_cast<W *>(widget);
}

static void loadCheckBox(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadCheckBox(as<QCheckBox>(c.first), a.lines, a.scratch, a.key, a.start, a.slot, a.fileName);
}

static void loadEdit(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadEdit(as<QLineEdit>(c.first), nullptr, a.lines, a.scratch, a.key, a.start, a.slot,
        as<HelpImage>(c.help), a.fileName);
}

static void loadColorEdit(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadEdit(as<QLineEdit>(c.first), as<ColorSwatch>(c.second), a.lines, a.scratch, a.key, a.start,
        a.slot, as<HelpImage>(c.help), a.fileName);
}

static void loadSpinEdit(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadSpinEdit(as<DecimalSpinEdit>(c.first), as<TrackBar>(c.second), a.lines, a.scratch, a.key,
        a.start, a.slot, c.help, a.fileName);
}

static void loadComboBox(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadComboBox(
        as<QComboBox>(c.first), a.lines, a.scratch, a.key, a.start, a.slot, c.help, a.fileName);
}

static void loadKeyCode(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadKeyCode(
        as<QComboBox>(c.first), a.lines, a.scratch, a.key, a.start, a.slot, c.help, a.fileName);
}

static void loadRadioPair(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    LoadRadioPair(as<QRadioButton>(c.first), as<QRadioButton>(c.second), a.lines, a.scratch, a.key,
        a.start, a.slot, a.fileName);
}

// The header keeps the shown value in its scratch string (the header editor
// starts from it); a key that is not found leaves it empty.
static void loadHeaderLabel(const KeyRow &, const RowControls &c, const LoadArgs &a)
{
    // Filled by LoadHeaderLabel(); it is only kept when the key is found (slot not negative).
    QString value;
    LoadHeaderLabel(as<QLabel>(c.first), a.lines, a.fileName, a.key, a.scratch, a.start, a.slot,
        as<HelpImage>(c.help), value);
    a.scratch = a.slot < 0 ? QString() : value;
}

// --- save -----------------------------------------------------------------

// Every save routine writes from the row's first control alone.
template <typename W, void (*Save)(W *, QStringList &, QString, const QString &, int)>
static void saveFirst(const KeyRow &, const RowControls &c, QStringList &lines,
    const QString &scratch, const QString &key, int slot)
{
    // Save is fixed at compile time, so each instance below is a plain function with the
    // registry's save signature.
    Save(as<W>(c.first), lines, scratch, key, slot);
}

// Each alias pairs one control class with its binding routine; for a radio pair only the first
// (true) button is passed.
static constexpr auto saveCheckBox = saveFirst<QCheckBox, SaveCheckBox>;
static constexpr auto saveEdit = saveFirst<QLineEdit, SaveEdit>;
static constexpr auto saveSpinEdit = saveFirst<DecimalSpinEdit, SaveSpinEdit>;
static constexpr auto saveComboBox = saveFirst<QComboBox, SaveComboBox>;
static constexpr auto saveRadioPair = saveFirst<QRadioButton, SaveRadioPair>;
static constexpr auto saveKeyCode = saveFirst<QComboBox, SaveKeyCode>;

// --- clear ----------------------------------------------------------------

static void clearCheckBox(const KeyRow &, const RowControls &c)
{
    // Clearing changes only what the controls show, never the file's lines.
    as<QCheckBox>(c.first)->setChecked(false);
}

static void clearEdit(const KeyRow &, const RowControls &c)
{
    as<QLineEdit>(c.first)->clear();
    if (auto *swatch = as<ColorSwatch>(c.second)) {
        swatch->clearColor();
        // The swatch's hint, the edit's last corrected text, is emptied too, so no earlier text
        // carries into the next load.
        ControlProps::setHint(swatch, QString());
    }
}

// The bar goes back to its start without moving the spin edit, which then
// shows no number.
static void clearSpinEdit(const KeyRow &, const RowControls &c)
{
    if (auto *bar = as<TrackBar>(c.second)) {
        // Signals from the bar are blocked while it moves, so nothing connected to it reacts to
        // this reset.
        const QSignalBlocker quiet(bar);
        bar->setPosition(bar->minimum());
        // The selection end is pulled back with the position, so no part of the track stays
        // marked.
        bar->setSelEnd(bar->position());
    }
    // The spin edit is given empty text, not a number, so it shows no value at all.
    as<DecimalSpinEdit>(c.first)->showText(QString());
}

static void clearComboBox(const KeyRow &, const RowControls &c)
{
    // Index -1 leaves the combo box with no selection.
    as<QComboBox>(c.first)->setCurrentIndex(-1);
}

static void clearHeaderValue(const KeyRow &, const RowControls &c)
{
    clearHeaderLabel(as<QLabel>(c.first));
}

// An exclusive pair keeps one button checked: both are unchecked with the
// exclusion off for a moment.
static void clearRadioPair(const KeyRow &, const RowControls &c)
{
    for (QWidget *control : { c.first, c.second }) {
        auto *button = as<QRadioButton>(control);
        if (!button)
            continue;
        // While auto-exclusive, a checked radio button ignores setChecked(false); exclusion is
        // turned off for the call and then restored as it was.
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

// --- registry -------------------------------------------------------------

// Which handlers run while a page loads: the colour key filter is attached
// when a colour edit is created (as the window layout would), so it never
// sees a load; the load routines attach the spin/bar pairing and the colour
// correction themselves, after they have set the first value, so the first
// load runs none of them and every later load runs them all. Nothing is
// blocked here: a paired bar must follow its spin edit on every reload.

// clang-format off
static const ControlKind kControlKinds[] = {
    { Kind::Object,      createNothing,     nullptr,         nullptr,       nullptr        },
    { Kind::CheckBox,    createCheckBox,    loadCheckBox,    saveCheckBox,  clearCheckBox  },
    { Kind::Edit,        createEdit,        loadEdit,        saveEdit,      clearEdit      },
    { Kind::ColorEdit,   createColorEdit,   loadColorEdit,   saveEdit,      clearEdit      },
    { Kind::SpinEdit,    createSpinEdit,    loadSpinEdit,    saveSpinEdit,  clearSpinEdit  },
    { Kind::SpinEditBar, createSpinEdit,    loadSpinEdit,    saveSpinEdit,  clearSpinEdit  },
    { Kind::ComboBox,    createComboBox,    loadComboBox,    saveComboBox,  clearComboBox  },
    { Kind::RadioPair,   createRadioPair,   loadRadioPair,   saveRadioPair, clearRadioPair },
    { Kind::HeaderLabel, createHeaderLabel, loadHeaderLabel, nullptr,       clearHeaderValue },
    { Kind::KeyCode,     createComboBox,    loadKeyCode,     saveKeyCode,   clearComboBox  },
};
// clang-format on

const ControlKind &controlKind(Kind kind)
{
    // A linear search over the table's ten entries, returning the first whose kind matches.
    for (const ControlKind &entry : kControlKinds) {
        if (entry.kind == kind)
            return entry;
    }
    // Every Kind must have an entry here; the return after Q_UNREACHABLE only gives the function a
    // defined return path.
    Q_UNREACHABLE();
    return kControlKinds[0];
}

RequiredControls requiredControls(const KeyRow &row)
{
    RequiredControls required;
    // A row that names a first control always requires it.
    required.first = row.controls.first != nullptr;
    // Only colour edits, spin edits with a bar and radio pairs require their second control, and
    // only when it is named.
    switch (row.kind) {
    case Kind::ColorEdit:
    case Kind::SpinEditBar:
    case Kind::RadioPair:
        required.second = row.controls.second != nullptr;
        break;
    default:
        break;
    }
    // A help control is required only for spin, spin-bar, combo and key-code rows with a help name
    // whose target is not the control itself. A ComboBox with an Image target requires its image;
    // one with an Itself target does not.
    const bool helpRequired = row.kind == Kind::SpinEdit || row.kind == Kind::SpinEditBar
        || row.kind == Kind::ComboBox || row.kind == Kind::KeyCode;
    required.help = helpRequired && row.help.name && row.help.target != Help::Target::Itself;
    return required;
}

QStringList requiredControlNames(const KeyRow &row)
{
    const RequiredControls required = requiredControls(row);
    QStringList names;
    // Names come in the order first, second, help, leaving out those not required.
    if (required.first)
        names << controlName(row.controls.first);
    if (required.second)
        names << controlName(row.controls.second);
    if (required.help)
        names << controlName(row.help.name);
    return names;
}

void attachRowHelpMark(
    const KeyRow &row, const RowControls &controls, const QString &fileName, int slot)
{
    // Rows whose help control is missing or not a HelpImage get no mark.
    auto *mark = qobject_cast<HelpImage *>(controls.help);
    if (!mark)
        return;
    // For an Itself target the mark shows its edit's help text; otherwise it shows the text named
    // after the mark itself.
    const bool forEdit = row.help.target == Help::Target::Itself && controls.first;
    attachHelpMark(
        mark, forEdit ? controls.first->objectName() : mark->objectName(), fileName, slot);
    // An edit showing its value is its own help target; greyed, it has its
    // mark beside it.
    if (forEdit) {
        // A missing key (slot -1) or a greyed edit leaves the mark visible; a found key in an
        // enabled edit hides it. With slot 5 and the edit enabled, shown is true and the mark is
        // hidden.
        const bool shown = slot >= 0 && ControlProps::ownEnabled(controls.first);
        // Visibility is only changed when it differs from what is wanted.
        if (mark->isHidden() != shown)
            mark->setVisible(!shown);
    }
}
