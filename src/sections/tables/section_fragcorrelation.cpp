#include "sections/sectionroutines.h"

// The check box is the section's control and the key's control at once.
// clang-format off
static const KeyRow kRows[] = {
    { 0, "fragCorrelation",    From::line0(), Kind::Object,   { "CheckBox23" }, {}, NotFound::stop() },
    { 1, "hideTeamTextFields", From::row(0),  Kind::CheckBox, { "CheckBox23" } },
};
// clang-format on

const SectionTable kFragCorrelationTable { SectionId::FragCorrelation, "TabSheet2", kRows,
    rowCountOf(kRows), 2, 1, hasReference };

void LoadSectionFragCorrelation(QWidget *window, ConfigState &state)
{
    loadTable(kFragCorrelationTable, window, state);
}

bool SaveSectionFragCorrelation(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kFragCorrelationTable, window, state, error);
}
