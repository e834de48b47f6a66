#pragma once

#include "sectiontable.h"

#include "config/refusedvalue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;
struct ConfigState;

// Runs any section table: the load frame (read the file again, search the
// rows in order, bind each key to its control) and the save frame (read the
// file again, find the keys again, write each control the player changed,
// write the file when a line changed). Controls are joined to rows by object
// name below the given roots; the first root that holds a name wins.
//
// What a load does not find is shown disabled: a key not found, and a row
// that a missing object makes the load pass over, unless a group around its
// control is disabled already (a group that lies elsewhere, such as on
// another tab, is disabled itself). Every control the load leaves greyed
// shows no value (not the layout's, nor one of an earlier load or another
// folder's), and says why as its tooltip, in the language section [Greyed]:
// its key or object is not in the file (or not in its object), its value
// stands on a later line, is a reference, an object or list, not one its
// kind reads, or a number outside its spin edit's range (which is named), its
// object's value is no object, its key is given again where
// a save cannot reach the one that counts, or the file could not be read. A
// control that shows its value again loses that tooltip.
//
// Change tracking: right after a table's load, the engine notes for each key
// row what its kind's save routine would write (run on a one-line copy of
// the key), and a save writes a row only when that now differs, the control
// is enabled and the key is found again. A control kind takes part by giving
// a save routine that writes from its controls' state alone (no side
// effects, nothing written while disabled or showing no value); it needs no
// other code. So an untouched control writes nothing, whatever it shows.
namespace SectionEngine {

// The text searched for a key: its name in double quotes.
QString keyText(const char *key);

void load(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state);

// Re-reads the file first, so that a file changed by another program is
// searched afresh, and writes it only when a changed value altered a line.
// False with a message naming the file when the file could not be read or
// written; the file is then left as it was. A file that reads as cut short
// (another program is writing it) is not written either. When another
// program writes the file between the save's read and its write, the file is
// read again and the changes made again on what it holds, a few times.
// True with `error` set when the file was saved but changed values were not
// written: their keys are no longer in it, or a character of theirs is not in
// the file's encoding (the message names the file, the keys and why). While a
// PageSave lives, the file is read and written through it instead.
bool save(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state,
    QString *error = nullptr);

// A list editor's changes: gets the section file's lines as they stand now
// (with the changes of earlier saves of the same page save) and returns them
// with the player's changes, never adding or removing a line, adding to
// `refused` each changed value it could not write, and why. It may be run
// again, on the file as another program left it, until the page save is
// committed: it must hold (by value) all it needs.
using LinesPatch = std::function<QStringList(const QStringList &lines, RefusedValues *refused)>;

// How a list editor saves, as save() does: the file is written with the
// page's other changes, once, and only when something changed (at once when
// no PageSave lives). A changed line the file's encoding cannot hold is kept
// as it was, and named. False with a message naming the file when it could
// not be read or written; true with a message naming the file and each value
// the patch or the encoding refused, and why, in `error` otherwise.
bool saveLines(ConfigSection &section, const QString &configDir, const LinesPatch &patch,
    QString *error = nullptr);

// A save that writes its own file, not through save() or saveLines() (the
// vehicle names grid), tells the page save each time it wrote one, so that
// the page's message can say that the other changes were saved.
void noteFileWritten();

// The saves of one page button: while it lives, sections that share a file
// read it once and build on each other's changes, and commit() writes each
// changed file once. One at a time; destroying it uncommitted writes nothing.
class PageSave
{
public:
    PageSave();
    ~PageSave();
    PageSave(const PageSave &) = delete;
    PageSave &operator=(const PageSave &) = delete;

    // Writes every file a save changed. Returns the names (as the sections
    // hold them) of the files that could not be written; `failures` gets a
    // message for each, `notes` one for each set of changed values that
    // could not be written (named in it, with the reason), and `wroteAny`
    // true when a file was written (also by a save that wrote its own,
    // noteFileWritten()).
    QStringList commit(
        QStringList *failures = nullptr, QStringList *notes = nullptr, bool *wroteAny = nullptr);

    struct Files;

private:
    Files *m_files;
};

// The loads of one page button (a Refresh, or a Save and the reload of its
// sections): while it lives, sections that share a file read it once, as it
// stands when the first of them is loaded, and a file a page save wrote (or
// found unchanged) is loaded as the save left it, without reading it again.
// One at a time.
class PageLoad
{
public:
    PageLoad();
    ~PageLoad();
    PageLoad(const PageLoad &) = delete;
    PageLoad &operator=(const PageLoad &) = delete;

    struct Files;

private:
    Files *m_files;
};

// The slots the load frame would find in `lines`, without touching a control.
QVector<int> findSlots(const SectionTable &table, const QStringList &lines);

// The object row whose line row `rowIndex` starts from (the last object row
// before it with that slot), or -1 when the row starts from line 0. A row
// that lies after that object (From::after) belongs to the object's owner.
int ownerRow(const SectionTable &table, int rowIndex);

// The scratch string each row is handed: one per key row, in table order.
int scratchIndex(const SectionTable &table, const KeyRow &row);

// Names the rows need that no root holds, and names two key rows (or two
// object rows) share. Both are programming errors; a load asserts on them.
QStringList missingControls(const SectionTable &table, const QList<QWidget *> &roots);
QStringList duplicateNames(const QList<const SectionTable *> &tables);

// The control of that name below the roots (nullptr when none).
QWidget *findControl(const QList<QWidget *> &roots, const QString &name);

} // namespace SectionEngine
