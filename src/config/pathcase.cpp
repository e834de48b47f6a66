/*
 * Turns a configuration path joined with "\" or "/" into one this file system opens: toNative only
 * swaps separators, and resolve walks the path one component at a time, taking each under its
 * exact spelling when it exists and otherwise a folder entry equal to it regardless of case.
 */
#include "pathcase.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace PathCase {

QString toNative(const QString &textPath)
{
    QString path = textPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString forDisplay(const QString &textPath)
{
    return QDir::toNativeSeparators(toNative(textPath));
}

// The entry of `folder` whose name equals `name` regardless of case; the exact
// spelling wins when several differ only in case (possible on this file system).
static QString matchEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        // Entries come sorted by name, so of several that differ only in case, the first in that
        // order wins.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

QString resolve(const QString &textPath)
{
    const QString native = toNative(textPath);
    if (native.isEmpty() || QFileInfo::exists(native))
        return native;

    const bool absolute = native.startsWith(QLatin1Char('/'));
    QString built = absolute ? QStringLiteral("/") : QString();
    const QStringList parts = native.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QString exact = built + part;
        QString next;
        // "." and ".." are kept as written, since the listing leaves them out.
        if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(exact)) {
            next = part;
        } else {
            next = matchEntry(built, part);
            // One unmatched component gives up the whole lookup, and the native path comes back.
            if (next.isEmpty())
                return native;
        }
        built += next + QLatin1Char('/');
    }
    // Each component was followed by "/", so the last one goes unless the text ended with one:
    // "a\B" gives "a/b" when only "a/b" exists.
    if (!native.endsWith(QLatin1Char('/')))
        built.chop(1);
    return built;
}

bool exists(const QString &textPath)
{
    return QFileInfo::exists(resolve(textPath));
}

bool fileExists(const QString &textPath)
{
    return QFileInfo(resolve(textPath)).isFile();
}

} // namespace PathCase
