#pragma once

#include "config/configstate.h"

#include <QString>

class QWidget;

// Where the shell meets the sections: which sections exist, the controls each
// tab sheet holds, and the load and save routine of each section. The controls
// are found again by object name below `window`.
namespace SectionCatalog {

// Builds the controls that live on a tab sheet of the main window (by the tab
// sheet's object name). Does nothing for a tab sheet with no built content.
void buildPage(QWidget *tabSheet);

// True when the section has load and save routines in this program.
bool hasSection(SectionId id);

void loadSection(SectionId id, QWidget *window, ConfigState &state);
// False with a message naming the file when it could not be written; the
// file is then left as it was.
bool saveSection(SectionId id, QWidget *window, ConfigState &state, QString *error);

} // namespace SectionCatalog
