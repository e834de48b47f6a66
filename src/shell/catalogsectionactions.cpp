#include "catalogsectionactions.h"

#include "lists/alphaeditor.h"
#include "lists/colorseditor.h"
#include "lists/listeditors.h"
#include "lists/maplineseditor.h"
#include "lists/vehiclegrid.h"
#include "sections/sectioncatalog.h"
#include "sections/sectionengine.h"

namespace {

// The sections whose pages are list editors or grids rather than tables.
struct ListSectionRoutines
{
    SectionId id;
    void (*load)(QWidget *window, ConfigState &state);
    bool (*save)(QWidget *window, ConfigState &state, QString *error);
    // What other pages take from the section while its own page is not
    // built, read from the lines the load sequence found (none: nothing).
    void (*loadWithoutPage)(ConfigState &state) = nullptr;
};

// clang-format off
const ListSectionRoutines kListSections[] = {
    { SectionId::VehicleNames, LoadVehicleNames,        SaveVehicleNames },
    { SectionId::Alpha,        LoadSectionAlpha,        SaveSectionAlpha },
    { SectionId::Lines,        LoadSectionMinimapLines, SaveSectionMinimapLines },
    // The colour edits of every page show the colour of a "def" name.
    { SectionId::Colors,       LoadSectionColors,       SaveSectionColors, ReadColorSubstitutions },
};
// clang-format on

const ListSectionRoutines *listSection(SectionId id)
{
    for (const ListSectionRoutines &routines : kListSections) {
        if (routines.id == id)
            return &routines;
    }
    return nullptr;
}

} // namespace

CatalogSectionActions::CatalogSectionActions()
{
    installListEditors();
}

bool CatalogSectionActions::has(SectionId id) const
{
    return listSection(id) || SectionCatalog::hasSection(id);
}

namespace {

class EnginePageScope final : public SectionActions::PageScope
{
    SectionEngine::PageLoad m_pageLoad;
};

} // namespace

std::unique_ptr<SectionActions::PageScope> CatalogSectionActions::pageScope()
{
    return std::make_unique<EnginePageScope>();
}

void CatalogSectionActions::load(SectionId id, QWidget *window, ConfigState &state)
{
    if (const ListSectionRoutines *routines = listSection(id))
        routines->load(window, state);
    else
        SectionCatalog::loadSection(id, window, state);
}

void CatalogSectionActions::loadWithoutPage(SectionId id, ConfigState &state)
{
    const ListSectionRoutines *routines = listSection(id);
    if (routines && routines->loadWithoutPage)
        routines->loadWithoutPage(state);
}

bool CatalogSectionActions::save(SectionId id, QWidget *window, ConfigState &state, QString *error)
{
    if (const ListSectionRoutines *routines = listSection(id))
        return routines->save(window, state, error);
    return SectionCatalog::saveSection(id, window, state, error);
}

SectionActions::PageSaveResult CatalogSectionActions::savePage(
    const QVector<SectionId> &ids, QWidget *window, ConfigState &state)
{
    SectionEngine::PageSave pageSave;
    PageSaveResult result = SectionActions::savePage(ids, window, state);
    const QStringList failedFiles
        = pageSave.commit(&result.failures, &result.notes, &result.wroteFiles);
    // The sections of a file that could not be written keep the player's
    // changes on screen.
    for (qsizetype i = result.saved.size() - 1; i >= 0; --i) {
        if (failedFiles.contains(state.section(result.saved.at(i)).FileName))
            result.saved.removeAt(i);
    }
    return result;
}
