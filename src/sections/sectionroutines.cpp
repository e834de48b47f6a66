#include "sectionroutines.h"

#include "sectionengine.h"

#include "config/configsection.h"

#include <QWidget>

QList<QWidget *> sectionRoots(const SectionTable &table, QWidget *window)
{
    if (!window)
        return {};
    const QString page = controlName(table.page);
    if (window->objectName() == page)
        return { window };
    // Found through the window's index of controls: the window is not
    // searched again on every load and save.
    QWidget *found = SectionEngine::findControl({ window }, page);
    return { found ? found : window };
}

void loadTable(const SectionTable &table, QWidget *window, ConfigState &state)
{
    SectionEngine::load(table, sectionRoots(table, window), state);
}

bool saveTable(const SectionTable &table, QWidget *window, ConfigState &state, QString *error)
{
    return SectionEngine::save(table, sectionRoots(table, window), state, error);
}

bool hasReference(const ConfigSection &section)
{
    return section.FileName != QLatin1String("-1");
}
