/*
 * Binds the eight entries under "iconset" to line edits Edit12 to Edit19 on TabSheet4_1 and hands
 * the table to loadTable and saveTable. Every entry is searched from row 0 and has its own help
 * image. Only the "iconset" object row carries a NotFound policy, NotFound::stop(). The table's
 * trailing counts, 9 and 8, equal its row count and its number of rows that are not objects.
 */
#include "sections/sectionroutines.h"

// clang-format off
static const KeyRow kRows[] = {
    { 0, "iconset",            From::line0(), Kind::Object, { "GroupBox47" }, {},                       NotFound::stop() },
    { 1, "battleLoadingAlly",  From::row(0),  Kind::Edit,   { "Edit12" },     Help::itself("Image35") },
    { 2, "battleLoadingEnemy", From::row(0),  Kind::Edit,   { "Edit13" },     Help::itself("Image36") },
    { 3, "statisticFormAlly",  From::row(0),  Kind::Edit,   { "Edit14" },     Help::itself("Image37") },
    { 4, "statisticFormEnemy", From::row(0),  Kind::Edit,   { "Edit15" },     Help::itself("Image38") },
    { 5, "playersPanelAlly",   From::row(0),  Kind::Edit,   { "Edit16" },     Help::itself("Image39") },
    { 6, "playersPanelEnemy",  From::row(0),  Kind::Edit,   { "Edit17" },     Help::itself("Image40") },
    { 7, "vehicleMarkerAlly",  From::row(0),  Kind::Edit,   { "Edit18" },     Help::itself("Image41") },
    { 8, "vehicleMarkerEnemy", From::row(0),  Kind::Edit,   { "Edit19" },     Help::itself("Image42") },
};
// clang-format on

const SectionTable kIconsetTable { SectionId::Iconset, "TabSheet4_1", kRows, rowCountOf(kRows), 9,
    8 };

void LoadSectionIconset(QWidget *window, ConfigState &state)
{
    loadTable(kIconsetTable, window, state);
}

bool SaveSectionIconset(QWidget *window, ConfigState &state, QString *error)
{
    // Returns saveTable's result unchanged; error is only forwarded, so any message comes from
    // saveTable.
    return saveTable(kIconsetTable, window, state, error);
}
