/*
 * Keeps one routines slot per section in a static table indexed by SectionId, and counts live
 * ListEditorRun scopes, so nested runs keep listEditorRunning() true until the outermost ends.
 */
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

static int s_running = 0;

ListEditorRun::ListEditorRun()
{
    ++s_running;
}

ListEditorRun::~ListEditorRun()
{
    --s_running;
}

bool listEditorRunning()
{
    return s_running > 0;
}
