#pragma once

#include "sectiontable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
struct ConfigState;

// Runs any section table: the load frame (read the file again, search the
// rows in order, bind each key to its control) and the save frame (read the
// file again, find the keys again, write each enabled control whose key was
// found, write the file). Controls are joined to rows by object name below
// the given roots; the first root that holds a name wins.
namespace SectionEngine {

// The text searched for a key: its name in double quotes.
QString keyText(const char *key);

void load(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state);

// Re-reads the file first, so that sections sharing a file build on each
// other's saves and a file changed by another program is searched afresh.
// False with a message naming the file when the file could not be read or
// written; the file is then left as it was.
bool save(const SectionTable &table, const QList<QWidget *> &roots, ConfigState &state,
    QString *error = nullptr);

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
