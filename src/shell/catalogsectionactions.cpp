#include "catalogsectionactions.h"

#include "lists/vehiclegrid.h"
#include "sections/sectioncatalog.h"

bool CatalogSectionActions::has(SectionId id) const
{
    return id == SectionId::VehicleNames || SectionCatalog::hasSection(id);
}

void CatalogSectionActions::load(SectionId id, QWidget *window, ConfigState &state)
{
    if (id == SectionId::VehicleNames)
        LoadVehicleNames(window, state);
    else
        SectionCatalog::loadSection(id, window, state);
}

bool CatalogSectionActions::save(SectionId id, QWidget *window, ConfigState &state, QString *error)
{
    if (id == SectionId::VehicleNames)
        return SaveVehicleNames(window, state, error);
    return SectionCatalog::saveSection(id, window, state, error);
}
