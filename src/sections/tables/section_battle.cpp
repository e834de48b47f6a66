/*
 * Binds the battle section's keys to the controls of TabSheet2. Row 0 finds the section object and
 * enables GroupBox8, and the five check boxes and two edits after it are each searched from that
 * object's line. When the section key is missing, NotFound::stop leaves every later row
 * unsearched.
 */
#include "sections/sectionroutines.h"

// clang-format off
static const KeyRow kRows[] = {
    { 0, "battle",                            From::line0(), Kind::Object,   { "GroupBox8" },  {},                         NotFound::stop() },
    { 1, "mirroredVehicleIcons",              From::row(0),  Kind::CheckBox, { "CheckBox18" } },
    { 2, "showPostmortemTips",                From::row(0),  Kind::CheckBox, { "CheckBox19" } },
    { 3, "highlightVehicleIcon",              From::row(0),  Kind::CheckBox, { "CheckBox20" } },
    { 4, "allowHpInPanelsAndMinimap",         From::row(0),  Kind::CheckBox, { "CheckBox21" } },
    { 5, "allowMarksOnGunInPanelsAndMinimap", From::row(0),  Kind::CheckBox, { "CheckBox22" } },
    { 6, "clockFormat",                       From::row(0),  Kind::Edit,     { "Edit1" },      Help::itself("Image3") },
    { 7, "clanIconsFolder",                   From::row(0),  Kind::Edit,     { "Edit2" },      Help::itself("Image4") },
};
// clang-format on

const SectionTable kBattleTable { SectionId::Battle, "TabSheet2", kRows, rowCountOf(kRows), 8, 7 };

// Fills the section's controls from the configuration state, row by row in the order of kRows.
void LoadSectionBattle(QWidget *window, ConfigState &state)
{
    loadTable(kBattleTable, window, state);
}

// Writes the controls back through the same rows; the result and the error text come from
// saveTable.
bool SaveSectionBattle(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kBattleTable, window, state, error);
}
