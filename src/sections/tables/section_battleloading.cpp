/*
 * Binds the battle loading screen's keys on TabSheet8. The clan icon object (slot 5) holds a
 * switch and six spin edits with bars. When that object is missing, NotFound::goOnAt(14) passes
 * over its rows 6 to 13 and resumes at the first name format. The four formats are searched from
 * the section's line, so they load either way. A missing section key stops the whole load.
 */
#include "sections/sectionroutines.h"

// A whole-pixel spin edit whose bar spans the same range. For example, pixels(0, 32, 2) gives
// 0..32 in steps of 1, at most two characters, and a bar from 0 to 32.
static constexpr SpinDesign pixels(double min, double max, int maxLength)
{
    // SpinDesign::range turns min and max into ints for the bar, which is exact here because every
    // range in this table is whole.
    return SpinDesign::range(min, max, 1, maxLength);
}

// The four name formats share the frame GroupBox78, which no load enables or
// disables: they are searched from the section's line whether or not the
// clan icon object is there.
// clang-format off
static const KeyRow kRows[] = {
    {  0, "battleLoading",      From::line0(), Kind::Object,      { "GroupBox73" },               {},                      NotFound::stop() },
    {  1, "clockFormat",        From::row(0),  Kind::Edit,        { "Edit43" },                   Help::itself("Image86") },
    {  2, "darkenNotReadyIcon", From::row(0),  Kind::CheckBox,    { "sCheckBox5" } },
    {  3, "showBattleTier",     From::row(0),  Kind::CheckBox,    { "CheckBox52" } },
    {  4, "removeSquadIcon",    From::row(0),  Kind::CheckBox,    { "CheckBox53" } },
    {  5, "clanIcon",           From::row(0),  Kind::Object,      { "GroupBox77" },               {},                      NotFound::goOnAt(14) },
    {  6, "show",               From::row(5),  Kind::CheckBox,    { "CheckBox54" } },
    {  7, "x",                  From::row(5),  Kind::SpinEditBar, { "SpinEdit34", "TrackBar28" }, Help::image("Image88"),  {}, pixels(-400, 200, 3) },
    {  8, "y",                  From::row(5),  Kind::SpinEditBar, { "SpinEdit35", "TrackBar29" }, Help::image("Image89"),  {}, pixels(-20, 20, 2) },
    {  9, "xr",                 From::row(5),  Kind::SpinEditBar, { "SpinEdit36", "TrackBar30" }, Help::image("Image90"),  {}, pixels(-400, 200, 3) },
    { 10, "yr",                 From::row(5),  Kind::SpinEditBar, { "SpinEdit37", "TrackBar31" }, Help::image("Image91"),  {}, pixels(-20, 20, 2) },
    { 11, "w",                  From::row(5),  Kind::SpinEditBar, { "SpinEdit38", "TrackBar32" }, Help::image("Image92"),  {}, pixels(0, 32, 2) },
    { 12, "h",                  From::row(5),  Kind::SpinEditBar, { "SpinEdit39", "TrackBar33" }, Help::image("Image93"),  {}, pixels(0, 32, 2) },
    { 13, "alpha",              From::row(5),  Kind::SpinEditBar, { "SpinEdit40", "TrackBar34" }, Help::image("Image94"),  {}, pixels(0, 100, 3) },
    inFrame("GroupBox78", { 14, "formatLeftNick",     From::row(0), Kind::Edit, { "Edit44" }, Help::itself("Image95") }),
    inFrame("GroupBox78", { 15, "formatRightNick",    From::row(0), Kind::Edit, { "Edit45" }, Help::itself("Image96") }),
    inFrame("GroupBox78", { 16, "formatLeftVehicle",  From::row(0), Kind::Edit, { "Edit46" }, Help::itself("Image97") }),
    inFrame("GroupBox78", { 17, "formatRightVehicle", From::row(0), Kind::Edit, { "Edit47" }, Help::itself("Image98") }),
};
// clang-format on

const SectionTable kBattleLoadingTable { SectionId::BattleLoading, "TabSheet8", kRows,
    rowCountOf(kRows), 18, 16 };

// Loads in table order, so each clan icon key is searched only after slot 5 holds the clanIcon
// line it starts from.
void LoadSectionBattleLoading(QWidget *window, ConfigState &state)
{
    loadTable(kBattleLoadingTable, window, state);
}

// Saves through the same table; the result and the error text come from saveTable.
bool SaveSectionBattleLoading(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kBattleLoadingTable, window, state, error);
}
