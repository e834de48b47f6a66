/*
 * Lays out the user info page as a table: the userInfo object, two combo boxes backed by the
 * string lists below, four checkboxes and one edit. All of them hang from row 0, and a missing row
 * 0 stops the load.
 */
#include "sections/sectionroutines.h"

// clang-format off
static const char *const kStartPages[] = { "1", "2", "3", "4" };
// Sixteen items: the numbers 1 to 8, then the same numbers negated.
static const char *const kSortColumns[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8",
};

// The item counts 4 and 16 in the combo rows must match the arrays, and the static_assert below
// holds them together.
static const KeyRow kRows[] = {
    { 0, "userInfo",               From::line0(), Kind::Object,   { "GroupBox38" }, {},                       NotFound::stop() },
    { 1, "startPage",              From::row(0),  Kind::ComboBox, { "ComboBox2" },  Help::image("Image31"),  {}, {}, { kStartPages, 4, 2 } },
    { 2, "sortColumn",             From::row(0),  Kind::ComboBox, { "ComboBox3" },  Help::image("Image32"),  {}, {}, { kSortColumns, 16, -1 } },
    { 3, "showExtraDataInProfile", From::row(0),  Kind::CheckBox, { "CheckBox31" } },
    { 4, "inHangarFilterEnabled",  From::row(0),  Kind::CheckBox, { "CheckBox32" } },
    { 5, "showFilters",            From::row(0),  Kind::CheckBox, { "CheckBox33" } },
    { 6, "filterFocused",          From::row(0),  Kind::CheckBox, { "CheckBox34" } },
    { 7, "defaultFilterValue",     From::row(0),  Kind::Edit,     { "Edit10" },     Help::itself("Image33") },
};
// clang-format on

static_assert(std::size(kStartPages) == 4 && std::size(kSortColumns) == 16, "combo items");

// Both routines below pass this one table, which is tied to the page TabSheet3_2.
const SectionTable kUserInfoTable { SectionId::UserInfo, "TabSheet3_2", kRows, rowCountOf(kRows), 8,
    7 };

void LoadSectionUserInfo(QWidget *window, ConfigState &state)
{
    loadTable(kUserInfoTable, window, state);
}

bool SaveSectionUserInfo(QWidget *window, ConfigState &state, QString *error)
{
    return saveTable(kUserInfoTable, window, state, error);
}
