#include "sectionroutines.h"

#include "config/configsection.h"

#include <QWidget>

QList<QWidget *> sectionRoots(const SectionTable &table, QWidget *window)
{
    if (!window)
        return {};
    const QString page = QString::fromLatin1(table.page);
    if (window->objectName() == page)
        return { window };
    QWidget *found = window->findChild<QWidget *>(page);
    return { found ? found : window };
}

bool hasReference(const ConfigSection &section)
{
    return section.FileName != QLatin1String("-1");
}
