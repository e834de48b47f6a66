#include "sections/sectionroutines.h"

#include "sections/binding.h"
#include "sections/controlprops.h"
#include "sections/handlers.h"

#include "config/textprimitives.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

template <typename W> static W *control(QWidget *root, const char *name)
{
    return root && name ? root->findChild<W *>(controlName(name)) : nullptr;
}

// A colour as the colour edits show one: "#" and six hexadecimal digits.
static bool isColorText(const QString &text)
{
    return text.size() == 7 && text.startsWith(QLatin1Char('#')) && HexToTColor(text).has_value();
}

// The "null" switch of a bar colour follows the colour edit after every load:
// on for "null", off for a colour, and each change runs the switch's
// handler, which puts "null" into the edit or, for a colour, leaves it. A
// value that is neither (a reference, a name, an unreadable text) turns the
// switch off without its handler, so nothing replaces what the file holds;
// so does an empty edit (one that never showed a value). An edit that shows
// no value of the file (its key missing, or its value
// unreadable) disables its switch with it, and the switch says why as the
// edit does: it shows what the edit shows, without its handler, which would
// open the colour picker on an edit that no save writes.
static void switchFollowsColor(QWidget *root, const char *boxName, const char *editName)
{
    auto *box = control<QCheckBox>(root, boxName);
    auto *edit = control<QLineEdit>(root, editName);
    if (!box || !edit)
        return;
    const QString text = edit->text();
    const bool shown = ControlProps::ownEnabled(edit);
    box->setEnabled(shown);
    showWhyGreyed({ box }, whyGreyed(edit));
    if (!shown) {
        const QSignalBlocker quiet(box);
        box->setChecked(text == QLatin1String("null"));
    } else if (text == QLatin1String("null")) {
        box->setChecked(true);
    } else if (isColorText(text)) {
        box->setChecked(false);
    } else {
        const QSignalBlocker quiet(box);
        box->setChecked(false);
    }
}

static void allySwitchFollows(QWidget *root)
{
    switchFollowsColor(root, "CheckBox7", "Edit63");
}

static void enemySwitchFollows(QWidget *root)
{
    switchFollowsColor(root, "CheckBox8", "Edit64");
}

static constexpr SpinDesign whole(double min, double max, int maxLength)
{
    return SpinDesign::range(min, max, 1, maxLength);
}

// clang-format off
static const KeyRow kRows[] = {
    {  0, "captureBar",           From::line0(), Kind::Object,      { "GroupBox95" },                      {},                       NotFound::stop() },
    {  1, "enabled",              From::row(0),  Kind::CheckBox,    { "CheckBox67" } },
    {  2, "allyColor",            From::row(0),  Kind::ColorEdit,   { "Edit63", "Shape10", "btcolor10" },  Help::itself("Image152"), {}, {}, {}, 7, allySwitchFollows },
    {  3, "enemyColor",           From::row(0),  Kind::ColorEdit,   { "Edit64", "Shape11", "btcolor11" },  Help::itself("Image153"), {}, {}, {}, 7, enemySwitchFollows },
    {  4, "primaryTitleOffset",   From::row(0),  Kind::SpinEditBar, { "SpinEdit69", "TrackBar63" },        Help::image("Image154"),  {}, whole(-20, 20, 2) },
    {  5, "appendPlus",           From::row(0),  Kind::CheckBox,    { "CheckBox9" } },
    {  6, "enemy",                From::row(0),  Kind::Object,      { "GroupBox108" },                     {},                       NotFound::goOnAt(16) },
    {  7, "primaryTitleFormat",   From::row(6),  Kind::Edit,        { "LabeledEdit1" },                    Help::itself("Image155") },
    {  8, "secondaryTitleFormat", From::row(6),  Kind::Edit,        { "LabeledEdit2" },                    Help::itself("Image156") },
    {  9, "captureDoneFormat",    From::row(6),  Kind::Edit,        { "LabeledEdit3" },                    Help::itself("Image157") },
    { 10, "extra",                From::row(6),  Kind::Edit,        { "LabeledEdit4" },                    Help::itself("Image158") },
    { 11, "shadow",               From::row(6),  Kind::Object,      { "GroupBox109" },                     {},                       NotFound::goOnAt(16) },
    { 12, "color",                From::row(11), Kind::ColorEdit,   { "Edit65", "Shape12", "btcolor12" },  Help::itself("Image159"), {}, {}, {}, 7 },
    { 13, "alpha",                From::row(11), Kind::SpinEditBar, { "SpinEdit70", "TrackBar64" },        Help::image("Image160"),  {}, whole(0, 100, 3) },
    { 14, "blur",                 From::row(11), Kind::SpinEditBar, { "SpinEdit71", "TrackBar65" },        Help::image("Image163"),  {}, whole(0, 255, 3) },
    { 15, "strength",             From::row(11), Kind::SpinEditBar, { "SpinEdit72", "TrackBar66" },        Help::image("Image164"),  {}, whole(0, 255, 3) },
    { 16, "ally",                 From::row(0),  Kind::Object,      { "GroupBox110" },                     {},                       NotFound::stop() },
    { 17, "primaryTitleFormat",   From::row(16), Kind::Edit,        { "LabeledEdit5" },                    Help::itself("Image161") },
    { 18, "secondaryTitleFormat", From::row(16), Kind::Edit,        { "LabeledEdit6" },                    Help::itself("Image162") },
    { 19, "captureDoneFormat",    From::row(16), Kind::Edit,        { "LabeledEdit7" },                    Help::itself("Image165") },
    { 20, "extra",                From::row(16), Kind::Edit,        { "LabeledEdit8" },                    Help::itself("Image166") },
    { 21, "shadow",               From::row(16), Kind::Object,      { "GroupBox111" },                     {},                       NotFound::stop() },
    { 22, "color",                From::row(21), Kind::ColorEdit,   { "Edit66", "Shape13", "btcolor13" },  Help::itself("Image167"), {}, {}, {}, 7 },
    { 23, "alpha",                From::row(21), Kind::SpinEditBar, { "SpinEdit73", "TrackBar67" },        Help::image("Image168"),  {}, whole(0, 100, 3) },
    { 24, "blur",                 From::row(21), Kind::SpinEditBar, { "SpinEdit74", "TrackBar68" },        Help::image("Image169"),  {}, whole(0, 255, 3) },
    { 25, "strength",             From::row(21), Kind::SpinEditBar, { "SpinEdit75", "TrackBar69" },        Help::image("Image170"),  {}, whole(0, 255, 3) },
};
// clang-format on

const SectionTable kCaptureBarTable { SectionId::CaptureBar, "TabSheet14", kRows, rowCountOf(kRows),
    26, 21 };

void LoadSectionCaptureBar(QWidget *window, ConfigState &state)
{
    loadTable(kCaptureBarTable, window, state);
}

bool SaveSectionCaptureBar(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kCaptureBarTable, window, state, error);
}

// --- the group of the two bar colours and their switches -------------------

// Takes the items of one row out of a grid, leaving the widgets alone.
static void takeGridRow(QGridLayout *grid, int row)
{
    for (int i = grid->count() - 1; i >= 0; --i) {
        int r = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &r, &column, &rowSpan, &columnSpan);
        if (r == row)
            delete grid->takeAt(i); // a nested layout goes with its items, not their widgets
    }
}

// The grid of `parent` that holds `widget`, directly or in a nested layout,
// and the row it sits in.
static QGridLayout *gridHolding(QWidget *parent, QWidget *widget, int *row)
{
    const QList<QGridLayout *> grids = parent->findChildren<QGridLayout *>();
    for (QGridLayout *grid : grids) {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            const bool holds = item->widget() == widget
                || (item->layout() && item->layout()->indexOf(widget) >= 0);
            if (!holds)
                continue;
            int column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, row, &column, &rowSpan, &columnSpan);
            return grid;
        }
    }
    return nullptr;
}

// The rows of the two bar colours, and the switch beside each.
struct ColorWithSwitch
{
    int slot;
    const char *nullBox;
    void (*attachKeyFilter)(QLineEdit *edit);
};

static const ColorWithSwitch kColorsWithSwitches[] = {
    { 2, "CheckBox7", attachEdit63KeyPress },
    { 3, "CheckBox8", attachEdit64KeyPress },
};

static const KeyRow &rowOfSlot(int slot)
{
    for (const KeyRow &row : kRows) {
        if (row.slot == slot)
            return row;
    }
    Q_UNREACHABLE();
    return kRows[0];
}

// The two bar colours share the group GroupBox107 with their "null" switches,
// which no key is bound to: a checked switch stands for the value null, which
// the edit then holds and a save writes. Typing into either edit turns its
// switch off.
void buildCaptureBarSwitches(QWidget *tabSheet)
{
    const KeyRow &first = rowOfSlot(kColorsWithSwitches[0].slot);
    auto *firstEdit = control<QLineEdit>(tabSheet, first.controls.first);
    QWidget *section = firstEdit ? firstEdit->parentWidget() : nullptr;
    if (!section)
        return;
    int firstRow = 0;
    QGridLayout *fields = gridHolding(section, firstEdit, &firstRow);
    auto *group = new QGroupBox(section);
    group->setObjectName(QStringLiteral("GroupBox107"));
    auto *grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const ColorWithSwitch &colorRow : kColorsWithSwitches) {
        const KeyRow &row = rowOfSlot(colorRow.slot);
        auto *edit = control<QLineEdit>(tabSheet, row.controls.first);
        if (!edit)
            continue;
        int fieldRow = 0;
        if (fields && gridHolding(section, edit, &fieldRow) == fields)
            takeGridRow(fields, fieldRow);
        // Edit, swatch, colour button and help image stay in one line, the switch after them.
        auto *colour = new QHBoxLayout;
        for (const char *name :
            { row.controls.first, row.controls.second, row.controls.button, row.help.name }) {
            if (auto *widget = control<QWidget>(tabSheet, name))
                colour->addWidget(widget);
        }
        auto *nullBox = new QCheckBox(group);
        nullBox->setObjectName(controlName(colorRow.nullBox));
        colour->addWidget(nullBox);
        colour->addStretch(1);
        if (QLabel *label = ControlProps::boundLabel(edit))
            grid->addWidget(label, line, 0);
        grid->addLayout(colour, line, 1);
        colorRow.attachKeyFilter(edit);
        ++line;
    }
    if (fields)
        fields->addWidget(group, firstRow, 0, 1, fields->columnCount());
}
