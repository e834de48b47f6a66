/*
 * Keeps at most one toolkit translator installed. Each call deletes the previous one, then tries
 * the program's translations folder before the toolkit's own, and installs the first one that
 * loads.
 */
#include "toolkittranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace ToolkitTranslation {

static QPointer<QTranslator> &current()
{
    static QPointer<QTranslator> translator; // owned by the window that chose it
    return translator;
}

bool use(const QString &langCode, const QString &programDir, QObject *owner)
{
    // Removed from the application as it goes.
    delete current().data();
    // Parented to owner, so it is deleted along with that window; the QPointer from current() then
    // reads null, and the next call's delete does nothing.
    auto *translator = new QTranslator(owner);
    const QLocale language(langCode.toLower());
    const QString dirs[] = { programDir + QStringLiteral("/translations"),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) };
    for (const QString &dir : dirs) {
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), dir)) {
            QCoreApplication::installTranslator(translator);
            current() = translator;
            return true;
        }
    }
    // If neither folder had the language, nothing is installed and the earlier translator is
    // already gone.
    delete translator;
    return false;
}

} // namespace ToolkitTranslation
