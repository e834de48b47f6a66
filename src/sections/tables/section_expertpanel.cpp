/*
 * Binds the "expertPanel" object and its "delay" (0 to 60, refusing negatives) and "scale" (0 to
 * 300) keys to controls on TabSheet2 through one row table, which both routines below hand to the
 * shared table code.
 */
#include "sections/sectionroutines.h"

// clang-format off
static const KeyRow kRows[] = {
    { 0, "expertPanel", From::line0(), Kind::Object,   { "GroupBox14" }, {},                     NotFound::stop() },
    { 1, "delay",       From::row(0),  Kind::SpinEdit, { "SpinEdit1" },  Help::image("Image5"), {}, SpinDesign::range(0, 60, 1, 2).refusingNegative() },
    { 2, "scale",       From::row(0),  Kind::SpinEdit, { "SpinEdit2" },  Help::image("Image6"), {}, SpinDesign::range(0, 300, 1, 3) },
};
// clang-format on

const SectionTable kExpertPanelTable { SectionId::ExpertPanel, "TabSheet2", kRows,
    rowCountOf(kRows), 3, 2, hasReference };

void LoadSectionExpertPanel(QWidget *window, ConfigState &state)
{
    loadTable(kExpertPanelTable, window, state);
}

// Returns saveTable's result as is, with the error pointer passed straight through.
bool SaveSectionExpertPanel(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kExpertPanelTable, window, state, error);
}
