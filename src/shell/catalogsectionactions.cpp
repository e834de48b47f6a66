#include "catalogsectionactions.h"

#include "sections/sectioncatalog.h"

bool CatalogSectionActions::has(SectionId id) const
{
    return SectionCatalog::hasSection(id);
}

void CatalogSectionActions::load(SectionId id, QWidget *window, ConfigState &state)
{
    SectionCatalog::loadSection(id, window, state);
}

bool CatalogSectionActions::save(SectionId id, QWidget *window, ConfigState &state, QString *error)
{
    return SectionCatalog::saveSection(id, window, state, error);
}
