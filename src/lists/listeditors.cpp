#include "listeditors.h"

#include "mapcircleseditor.h"

#include "config/pathcase.h"
#include "sections/listeditorhooks.h"
#include "sections/sectionengine.h"

#include <QWidget>

static QWidget *circlesBox(QWidget *window)
{
    const QString name = QStringLiteral("ScrollBox25");
    if (!window)
        return nullptr;
    if (window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

static void loadCircles(QWidget *window, ConfigState &state)
{
    if (QWidget *box = circlesBox(window))
        MapCircles::LoadMapCircles(box, state.section(SectionId::Circles));
}

static bool saveCircles(QWidget *window, ConfigState &state, QString *error)
{
    QWidget *box = circlesBox(window);
    if (!box)
        return true;
    ConfigSection &section = state.section(SectionId::Circles);
    const QString path = PathCase::forDisplay(state.ConfigDir + section.FileName);
    // The circles the save could not write are named after the file.
    const auto patch = [box, path](const QStringList &lines, QStringList *notes) {
        QStringList notWritten;
        const QStringList result = MapCircles::SaveMapCircles(box, lines, &notWritten);
        if (!notWritten.isEmpty())
            *notes << path + QLatin1String(": ") + notWritten.join(QLatin1String(", "));
        return result;
    };
    return SectionEngine::saveLines(section, state.ConfigDir, patch, error);
}

void installListEditors()
{
    setListEditor(SectionId::Circles, { loadCircles, saveCircles });
}
