#pragma once

#include "config/listvalues.h"
#include "config/textplaces.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The transparency file's lists: the named transparencies of "alphaRating"
// and "alphaHP" (whole numbers 0..100, written quoted or bare) and the
// threshold tables, whose rows pair a threshold with a transparency given as
// a number or as a reference to a named transparency:
//     "alphaHP": {
//       "very_low": "100",
//       "low":      80
//     },
//     "hp": [
//       { "value": 200,  "alpha": ${"alphaHP.very_low"} },
//       { "value": 1000, "alpha": 40 }
//     ],
// The named values may stand inside "def" ("def": { "alphaRating": { ... } }),
// and references then name them "def.alphaRating.bad". A list is cut by its
// own brackets (those in strings, references and comments end nothing);
// entries written in comments are no entries. A list or a named value whose
// key its object gives again further on is replaced by the later one, which
// XVM reads (findListBlock()): it is shown, and never written. Every value
// keeps its token as written; a value that does not read in the accepted
// form is shown as written and left in the file unless the player changes it.

// One named transparency.
struct AlphaNamedValue
{
    QString key;
    QString token; // the value token as written ("\"80\"", "50", ${"…"})
    std::optional<int> value; // a whole number: quoted, or bare with nothing after it
    QString shown; // the text read (the number, the quoted text, the token)
    int line = -1; // the line that holds the key
    qsizetype at = -1; // where the token stands in the joined text; -1: not writable
    LaterMember replacedBy; // a later entry of its key, read in its place
};

struct AlphaNamedList
{
    bool found = false;
    // What references put before a key to name a value of this list:
    // "def.alphaRating." inside "def", "alphaRating." elsewhere.
    QString prefix;
    // The later key that XVM reads in place of the list (ListBlock); its
    // values are then never written.
    LaterMember replacedBy;
    QVector<AlphaNamedValue> values;
};

// One row of a threshold table.
struct AlphaRow
{
    QString text; // the row as cut, from "{" to "}"
    QString thresholdToken; // as written, which its edit shows
    QString alphaToken;
    // A number as written, or the name a reference holds, in the form the
    // file's own named lists give it (with or without "def." in front).
    QString alphaText;
    int line = -1; // the line where the row begins
    qsizetype thresholdAt = -1; // where the tokens stand in the joined text; -1: not writable
    qsizetype alphaAt = -1;
};

struct AlphaTable
{
    bool found = false;
    LaterMember replacedBy; // as AlphaNamedList::replacedBy
    QVector<AlphaRow> rows;
};

// The list `name` ("alphaRating", "alphaHP"): the object after its key.
AlphaNamedList readAlphaNamedList(const QStringList &lines, const QString &name);
AlphaNamedList readAlphaNamedList(const TextPlaces &places, const QString &name);
// The table `name` ("hp", "tdv", ...): the list after its key.
AlphaTable readAlphaTable(const QStringList &lines, const QString &name);
AlphaTable readAlphaTable(const TextPlaces &places, const QString &name);

// What the player changed: entry `index` of the list as it was loaded (its
// key, or its row text), and the values to write.
struct AlphaNamedEdit
{
    int index = -1;
    QString key;
    int value = 0;
    // The entry's token as the page loaded it: an entry that holds another
    // one now (another program changed it) is not written over.
    std::optional<QString> loadedToken;
};

struct AlphaRowEdit
{
    int index = -1;
    QString loadedText;
    std::optional<QString> threshold; // a number (isThresholdText()), written bare as typed
    std::optional<QString> alphaText; // a number or a name
};

// The lines with each edit written into the value token of its own entry, as
// the file holds it now: the entry at the edit's index when it still has the
// key (or the row text, or the token) that was loaded and does not stand in
// a comment. A row's threshold and transparency are written each on its own.
// Values that find no such entry, or whose text would not stand as one value
// token (a threshold that is no number JSON reads, a row's transparency that
// is neither a number nor a name of alphaNames()), are left out and added to
// `refused` ("alphaRating.bad", "hp #2") with the reason.
QStringList saveAlphaNamedList(const QStringList &lines, const QString &name,
    const QVector<AlphaNamedEdit> &edits, RefusedValues *refused = nullptr);
QStringList saveAlphaTable(const QStringList &lines, const QString &name,
    const QVector<AlphaRowEdit> &edits, RefusedValues *refused = nullptr);

// File forms: a named transparency is quoted ("80"); a row's transparency
// is bare when it is a number ("40", "50.5") and a reference when it is a
// name of `names`, the names the page offers (alphaNames()); empty, which no
// save writes, for any other text.
QString alphaNamedToken(int value);
QString alphaValueToken(const QString &text, const QStringList &names);

// The names references may give the file's transparencies: the values of
// "alphaRating" and "alphaHP" wherever they stand, and of every other list
// inside "def" ("def.alphaRatingNew.good"), each in the file's own form. The
// tables' combos offer them, and a save writes a reference to no other.
QStringList alphaNames(const TextPlaces &places);
