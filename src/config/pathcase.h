#pragma once

#include <QString>

// Configuration paths are text joined with "\" or "/" as Windows would. These
// turn such a path into one the file system here can open: separators become
// "/", and a component that does not exist under its exact spelling is looked
// up regardless of letter case, one component at a time.
namespace PathCase {

QString toNative(const QString &textPath);
// The path as a message or a help text shows it: every separator the
// system's own, whichever of "\" and "/" the text joined it with.
QString forDisplay(const QString &textPath);
// The existing file or folder the text path names, or the native form of the
// path when nothing matches.
QString resolve(const QString &textPath);
bool exists(const QString &textPath);
// True only for a file (not a folder), as the configuration's references name files.
bool fileExists(const QString &textPath);

} // namespace PathCase
