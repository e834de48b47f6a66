#include "sections/listeditorhooks.h"
#include "sections/sectionroutines.h"

// Thickness in hundredths, the bar counting the hundredths.
static constexpr SpinDesign hundredths(double min, double max, int maxLength)
{
    return SpinDesign { min, max, 0.01, maxLength, true, int(min * 100), int(max * 100) };
}

static constexpr SpinDesign percent()
{
    return SpinDesign::range(0, 100, 1, 3);
}

// The list of circles ("view") lies between "enabled" and "artillery": its
// groups are built at run time on ScrollBox25 by the circles list editor,
// which the routines below run beside the table. The switch of all circles
// is the circles object's own "enabled", never a circle's: most files have
// none, and the switch is then disabled.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "circles",   From::line0(), Kind::Object,      { "ScrollBox25" },                 {},                      NotFound::stop() },
    {  1, "enabled",   From::memberOf(0), Kind::CheckBox, { "CheckBox61" } },
    {  2, "artillery", From::row(0),  Kind::Object,      { "GroupBox96" },                  {},                      NotFound::goOnAt(7) },
    {  3, "enabled",   From::row(2),  Kind::CheckBox,    { "CheckBox62" } },
    {  4, "thickness", From::row(2),  Kind::SpinEditBar, { "SpinEdit55", "TrackBar49" },    Help::image("Image123"), {}, hundredths(0, 10, 4) },
    {  5, "alpha",     From::row(2),  Kind::SpinEditBar, { "SpinEdit56", "TrackBar50" },    Help::image("Image124"), {}, percent() },
    {  6, "color",     From::row(2),  Kind::ColorEdit,   { "Edit53", "Shape7", "btcolor8" }, Help::itself("Image125"), {}, {}, {}, 7 },
    {  7, "shell",     From::row(0),  Kind::Object,      { "GroupBox97" },                  {},                      NotFound::stop() },
    {  8, "enabled",   From::row(7),  Kind::CheckBox,    { "CheckBox63" } },
    {  9, "thickness", From::row(7),  Kind::SpinEditBar, { "SpinEdit57", "TrackBar51" },    Help::image("Image127"), {}, hundredths(0, 10, 4) },
    { 10, "alpha",     From::row(7),  Kind::SpinEditBar, { "SpinEdit58", "TrackBar52" },    Help::image("Image128"), {}, percent() },
    { 11, "color",     From::row(7),  Kind::ColorEdit,   { "Edit54", "Shape8", "btcolor9" }, Help::itself("Image129"), {}, {}, {}, 7 },
};
// clang-format on

const SectionTable kCirclesTable { SectionId::Circles, "TabSheet9_2", kRows, rowCountOf(kRows), 12,
    9 };

// The circles list is written only when the last load found "circles": its
// groups then show that file's circles. A load that does not find it leaves
// the groups of an earlier load (maybe of another configuration) on the
// page, and those must never be written into this file.
static bool circlesFound(const ConfigState &state)
{
    return state.section(SectionId::Circles).KeyLines.value(0, -1) >= 0;
}

void LoadSectionCircles(QWidget *window, ConfigState &state)
{
    loadTable(kCirclesTable, window, state);
    const ListEditorRoutines editor = listEditor(SectionId::Circles);
    if (editor.load) {
        const ListEditorRun running;
        editor.load(window, state);
    }
}

bool SaveSectionCircles(QWidget *window, ConfigState &state, QString *error)
{
    const bool listLoaded = circlesFound(state);
    if (!saveTable(kCirclesTable, window, state, error))
        return false;
    const ListEditorRoutines editor = listEditor(SectionId::Circles);
    if (!listLoaded || !editor.save)
        return true;
    const ListEditorRun running;
    return editor.save(window, state, error);
}
