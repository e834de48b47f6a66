/*
 * Binds the battle results section on TabSheet6: a start page combo box and six check boxes, all
 * searched from the section object's line, whose absence stops the load. The combo design has
 * three items and no codes, so each item's own text is what the file holds. With selected left at
 * -1, no item is chosen before a load.
 */
#include "sections/sectionroutines.h"

// The start page is a whole number: the items are written bare.
static const char *const kStartPages[] = { "1", "2", "3" };

// clang-format off
static const KeyRow kRows[] = {
    { 0, "battleResults",       From::line0(), Kind::Object,   { "GroupBox55" }, {},                     NotFound::stop() },
    { 1, "startPage",           From::row(0),  Kind::ComboBox, { "ComboBox6" },  Help::image("Image52"), {}, {}, { kStartPages, 3 } },
    { 2, "showTotalExperience", From::row(0),  Kind::CheckBox, { "CheckBox37" } },
    { 3, "showCrewExperience",  From::row(0),  Kind::CheckBox, { "CheckBox38" } },
    { 4, "showNetIncome",       From::row(0),  Kind::CheckBox, { "CheckBox39" } },
    { 5, "showExtendedInfo",    From::row(0),  Kind::CheckBox, { "CheckBox40" } },
    { 6, "showTotals",          From::row(0),  Kind::CheckBox, { "CheckBox41" } },
    { 7, "showBattleTier",      From::row(0),  Kind::CheckBox, { "CheckBox43" } },
};
// clang-format on

const SectionTable kBattleResultsTable { SectionId::BattleResults, "TabSheet6", kRows,
    rowCountOf(kRows), 8, 7 };

// Fills the combo box and check boxes under the window from the configuration state.
void LoadSectionBattleResults(QWidget *window, ConfigState &state)
{
    loadTable(kBattleResultsTable, window, state);
}

// Writes them back through the same rows; the result and the error text come from saveTable.
bool SaveSectionBattleResults(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kBattleResultsTable, window, state, error);
}
