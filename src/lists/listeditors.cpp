/*
 * Registers the circles section's list editor: load and save each find the "ScrollBox25" box, the
 * window itself or a descendant, and hand it to the map circles routines, save through the section
 * engine's line patch.
 */
#include "listeditors.h"

#include "mapcircleseditor.h"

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
    // Without the box, saving reports success and writes nothing.
    if (!box)
        return true;
    // The engine calls this with the section's lines.
    const auto patch = [box](const QStringList &lines, RefusedValues *refused) {
        return MapCircles::SaveMapCircles(box, lines, refused);
    };
    return SectionEngine::saveLines(
        state.section(SectionId::Circles), state.ConfigDir, patch, error);
}

void installListEditors()
{
    setListEditor(SectionId::Circles, { loadCircles, saveCircles });
}
