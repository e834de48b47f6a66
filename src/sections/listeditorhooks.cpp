#include "listeditorhooks.h"

#include <array>

static std::array<ListEditorRoutines, kSectionCount> &editors()
{
    static std::array<ListEditorRoutines, kSectionCount> table;
    return table;
}

void setListEditor(SectionId id, ListEditorRoutines routines)
{
    editors()[size_t(id)] = routines;
}

ListEditorRoutines listEditor(SectionId id)
{
    return editors()[size_t(id)];
}
