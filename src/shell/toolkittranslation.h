#pragma once

#include <QString>

class QObject;

// Qt's own texts (the standard buttons of dialogs and message boxes, the file
// chooser, the edits' context menus) in the language the program speaks, from
// the translation files beside the program ("translations/") or where the
// toolkit keeps its own. One language at a time: a new choice replaces the
// last, and a translation goes away with its owner, the window that chose it.
namespace ToolkitTranslation {

// Puts the toolkit's texts into the language of `langCode` ("Ru", "En", ...),
// the translation owned by `owner`. False when the toolkit has no texts in
// that language: they are then in English.
bool use(const QString &langCode, const QString &programDir, QObject *owner);

} // namespace ToolkitTranslation
