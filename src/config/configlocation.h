#pragma once

#include "configstate.h"

#include <QString>
#include <QStringList>
#include <QVector>

// What finding and loading the configuration reports to the windows around
// it: a warning message (by its language key), the progress of the load, and
// a page to hide when a section's file is missing.
class LocationObserver
{
public:
    virtual ~LocationObserver() = default;
    // `messageKey` is "Msg1" (no xvm.xc), "BootNotRead" (something stands in
    // its place that cannot be read) or "Msg2" (no usable reference);
    // `detail` names the file, and for "BootNotRead" says why.
    virtual void showWarning(const QString &messageKey, const QString &detail) = 0;
    // A section file is about to be loaded (splash label and progress). The
    // shell may let pending window events run here so that the splash repaints.
    virtual void fileLoading(const QString &fileName) = 0;
    // The page of a section whose file is missing.
    virtual void hideTab(const QString &tabSheetName) = 0;
    // The page of a section whose file was found and loaded: a page hidden
    // by an earlier configuration comes back.
    virtual void showTab(const QString &tabSheetName) = 0;
    // A section file that exists but cannot be read (no permission, a
    // folder): its page is hidden, and `message` names the file and says why.
    virtual void fileUnreadable(const QString &message) { Q_UNUSED(message); }
};

// Where each section's reference is searched and which page it hides.
struct SectionLocation
{
    SectionId id;
    const char *sectionKey; // searched in the parent file, with its quotes
    SectionId parent; // Header means the main file
    const char *hiddenTab; // nullptr: hides nothing
};

// The 24 sections in load order.
const QVector<SectionLocation> &sectionLocations();

// Reads xvm.xc from state.XvmDir and fills XvmLines, ConfigSubDir (with "\"
// separators) and MainConfigFile and ConfigDir; references inside comments
// are not seen. False when the start-up has to be aborted (the observer has
// been asked to show its warning).
bool activ_conf(ConfigState &state, LocationObserver &observer);

// True when nothing named xvm.xc is in the XVM folder (or the folder is not
// there). Something there that cannot be read is not missing: the load
// names it and says why.
bool bootFileMissing(const QString &xvmDir);

// Loads ConfigDir + MainConfigFile into the header section (its FileName is the
// main file's name). False when the main file is missing, and with `error`
// naming it and saying why when something is there that cannot be read (a
// folder, a pipe, a file too large, a folder on the way that may not be
// opened; a reference that names a folder, not a file); the shell then asks
// whether to forget the XVM folder.
bool loadMainConfig(ConfigState &state, QString *error = nullptr);

// The main file's path as messages show it.
QString mainConfigPath(const ConfigState &state);

// The file name that the reference of key `FindStr` in the lines names, or "-1".
// Keys and references inside comments are not seen.
QString FindFilesXVM(const QString &FindStr, const QStringList &FileXVMAllStr);

// Resolves the section's file through the parent lines and loads it when it
// exists (true, and `disableTab` is shown again when given); otherwise hides
// `disableTab` (when given) and returns false.
// Sets section.Loaded to the result. A file that exists but cannot be read
// counts as missing.
bool CheckForFile(ConfigSection &section, const QString &FileString, const QStringList &LookFile,
    const QString &configDir, const char *disableTab, LocationObserver &observer);

// CheckForFile for one row of sectionLocations(), through its parent's lines.
bool checkSection(ConfigState &state, const SectionLocation &location, LocationObserver &observer);

// Releases every list of the state and marks every section as not loaded.
void FreeStringLists(ConfigState &state);
