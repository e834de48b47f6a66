#include "catalogsectionactions.h"

#include "lists/colorseditor.h"
#include "lists/listeditors.h"
#include "lists/vehiclegrid.h"
#include "sections/sectioncatalog.h"
#include "sections/sectionengine.h"

CatalogSectionActions::CatalogSectionActions()
{
    installListEditors();
}

bool CatalogSectionActions::has(SectionId id) const
{
    return id == SectionId::VehicleNames || id == SectionId::Colors
        || SectionCatalog::hasSection(id);
}

void CatalogSectionActions::load(SectionId id, QWidget *window, ConfigState &state)
{
    if (id == SectionId::VehicleNames)
        LoadVehicleNames(window, state);
    else if (id == SectionId::Colors)
        LoadSectionColors(window, state);
    else
        SectionCatalog::loadSection(id, window, state);
}

bool CatalogSectionActions::save(SectionId id, QWidget *window, ConfigState &state, QString *error)
{
    if (id == SectionId::VehicleNames)
        return SaveVehicleNames(window, state, error);
    if (id == SectionId::Colors)
        return SaveSectionColors(window, state, error);
    return SectionCatalog::saveSection(id, window, state, error);
}

SectionActions::PageSaveResult CatalogSectionActions::savePage(
    const QVector<SectionId> &ids, QWidget *window, ConfigState &state)
{
    SectionEngine::PageSave pageSave;
    PageSaveResult result = SectionActions::savePage(ids, window, state);
    const QStringList failedFiles = pageSave.commit(&result.failures, &result.notes);
    // The sections of a file that could not be written keep the player's
    // changes on screen.
    for (qsizetype i = result.saved.size() - 1; i >= 0; --i) {
        if (failedFiles.contains(state.section(result.saved.at(i)).FileName))
            result.saved.removeAt(i);
    }
    return result;
}
