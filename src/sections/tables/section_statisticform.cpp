#include "sections/sectionroutines.h"

// Every spin row here builds its range through this helper, with 1 passed between the bounds and
// the length, so only the bounds and the length differ from row to row.
static constexpr SpinDesign pixels(double min, double max, int maxLength)
{
    return SpinDesign::range(min, max, 1, maxLength);
}

// The four name formats share the frame GroupBox86, which no load enables or
// disables: they are searched from the section's line whether or not the
// clan icon object is there.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "statisticForm",   From::line0(), Kind::Object,      { "GroupBox80" },               {},                       NotFound::stop() },
    {  1, "showBattleTier",  From::row(0),  Kind::CheckBox,    { "CheckBox57" } },
    {  2, "removeSquadIcon", From::row(0),  Kind::CheckBox,    { "CheckBox58" } },
    {  3, "clanIcon",        From::row(0),  Kind::Object,      { "GroupBox85" },               {},                       NotFound::goOnAt(12) },
    {  4, "show",            From::row(3),  Kind::CheckBox,    { "CheckBox59" } },
    {  5, "x",               From::row(3),  Kind::SpinEditBar, { "SpinEdit41", "TrackBar35" }, Help::image("Image100"),  {}, pixels(-400, 200, 3) },
    {  6, "y",               From::row(3),  Kind::SpinEditBar, { "SpinEdit42", "TrackBar36" }, Help::image("Image101"),  {}, pixels(-20, 20, 2) },
    {  7, "xr",              From::row(3),  Kind::SpinEditBar, { "SpinEdit43", "TrackBar37" }, Help::image("Image102"),  {}, pixels(-400, 200, 3) },
    {  8, "yr",              From::row(3),  Kind::SpinEditBar, { "SpinEdit44", "TrackBar38" }, Help::image("Image103"),  {}, pixels(-20, 20, 2) },
    {  9, "w",               From::row(3),  Kind::SpinEditBar, { "SpinEdit45", "TrackBar39" }, Help::image("Image104"),  {}, pixels(0, 32, 2) },
    { 10, "h",               From::row(3),  Kind::SpinEditBar, { "SpinEdit46", "TrackBar40" }, Help::image("Image105"),  {}, pixels(0, 32, 2) },
    { 11, "alpha",           From::row(3),  Kind::SpinEditBar, { "SpinEdit47", "TrackBar41" }, Help::image("Image106"),  {}, pixels(0, 100, 3) },
    inFrame("GroupBox86", { 12, "formatLeftNick",     From::row(0), Kind::Edit, { "Edit48" }, Help::itself("Image107") }),
    inFrame("GroupBox86", { 13, "formatRightNick",    From::row(0), Kind::Edit, { "Edit49" }, Help::itself("Image108") }),
    inFrame("GroupBox86", { 14, "formatLeftVehicle",  From::row(0), Kind::Edit, { "Edit50" }, Help::itself("Image109") }),
    inFrame("GroupBox86", { 15, "formatRightVehicle", From::row(0), Kind::Edit, { "Edit51" }, Help::itself("Image110") }),
};
// clang-format on

const SectionTable kStatisticFormTable { SectionId::StatisticForm, "TabSheet9", kRows,
    rowCountOf(kRows), 16, 14 };

// Load and save read the same table, so a row added to kRows is both loaded and saved.
void LoadSectionStatisticForm(QWidget *window, ConfigState &state)
{
    loadTable(kStatisticFormTable, window, state);
}

// Returns whatever saveTable returns and passes error on to it unchanged.
bool SaveSectionStatisticForm(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kStatisticFormTable, window, state, error);
}
