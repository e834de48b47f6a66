#include "listeditors.h"

#include "mapcircleseditor.h"

#include "sections/listeditorhooks.h"
#include "sections/sectionengine.h"

#include <QDir>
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
    QStringList notWritten;
    const bool saved = SectionEngine::saveLines(
        section, state.ConfigDir,
        [box, &notWritten](const QStringList &lines) {
            notWritten.clear();
            return MapCircles::SaveMapCircles(box, lines, &notWritten);
        },
        error);
    // The circles the save could not write, after what the section's other
    // keys left to say.
    if (saved && error && !notWritten.isEmpty()) {
        const QString note = QDir::toNativeSeparators(state.ConfigDir + section.FileName)
            + QLatin1String(": ") + notWritten.join(QLatin1String(", "));
        *error = error->isEmpty() ? note : *error + QLatin1Char('\n') + note;
    }
    return saved;
}

void installListEditors()
{
    setListEditor(SectionId::Circles, { loadCircles, saveCircles });
}
