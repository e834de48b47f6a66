#pragma once

#include "config/listvalues.h"
#include "config/substitutionlist.h"
#include "config/textplaces.h"
#include "config/textprimitives.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The lists of the colours file: named values (the "def" lists of colours
// that references use, and the colour groups "system", "dmg_kind", "vtype"
// and "damage") and threshold tables ("hp", "wn8", ...), e.g.
//     "def": {
//       "al": "0x96FF00",
//       "lit": ${"def.pl"},
//       ...
//     "system": {
//       "ally_alive": ${"def.al"},
//       "usingInHangar": false
//     },
//     "hp": [
//       { "value": 201, "color": ${"def.colorHP.very_low"} },
//       ...
//     ]
// A list is the object or table after the first key of its name outside
// comments whose value opens one ("def", "colorRating", "system", "hp", ...),
// up to its own closing bracket: brackets in strings, references (also
// written with blanks, ${ "def.ally" }) and comments end nothing. A named
// value is a key of the object itself with its value token (also on the
// next line); objects inside it are lists of their own. A table row is an
// object standing in the table, its first two values with a token the
// threshold and the colour; objects inside a row are no value of it.
// Entries written in a comment inside a list are shown as commented: a
// named value whose key's quote follows a blank or tab there ("// "blind":",
// not "//"old":"), and a row written as an object there. A list or a named
// value whose key its object gives again further on is replaced by the later
// one, which XVM reads (findListBlock()): it is shown, and never written.
//
// A saver re-cuts the list from the lines as they are at save time and writes
// each changed value over its own value token: a named value by its key (and,
// for a key written twice in one list, by which of them it is), a table row
// by its index when the row still reads as it did at load. Nothing else
// changes; a text that would not stand as one value token is not written.

// A value as its colour edit shows it.
struct ShownColor
{
    QString text; // "#RRGGBB", a referenced name, "null", or "#" and what could not be read
    std::optional<TColor> color; // the swatch's colour; none: blank
    bool isReference = false;
    // The text writes back what the file holds; false for "#" shown for a bare
    // number, a malformed colour and the like, which a save must not write
    // unless the player typed another value.
    bool readable = false;
};

// The shown form of a value token: a quoted "0x" colour, a reference, null or
// anything else.
ShownColor shownColorOf(const QString &token);

// The colour a substitution name stands for, followed through names that
// stand for other names; none when it leads to no colour.
std::optional<TColor> colorOfName(const SubstitutionList &list, const QString &name);

struct NamedColor
{
    QString key;
    int occurrence = 0; // entries with this key before it in its list
    bool commented = false; // lies in a comment: shown, never written
    // A later entry of its key in its list, which XVM reads in its place:
    // shown, never written.
    LaterMember replacedBy;
    bool isBoolean = false;
    bool boolean = false;
    QString token; // the value token as written
    qsizetype at = -1; // where the token stands in the joined text; -1 in a comment
    ShownColor shown;
};

struct NamedColorList
{
    bool found = false; // the block is there
    // What references put before a key to name a value of this list:
    // "def." for "def", "def.colorRating." for a "colorRating" inside "def",
    // "colorRating." for one elsewhere.
    QString prefix;
    // The later key that XVM reads in place of the list (ListBlock); its
    // entries are then never written.
    LaterMember replacedBy;
    QVector<NamedColor> entries;
};

// The named values of the list `name`. A reference to a value of
// "colorRating" or "colorHP" shows the name in the form the file's own list
// gives it, with or without "def." in front, whichever way it is written.
NamedColorList readNamedColors(const QStringList &lines, const QString &name);
NamedColorList readNamedColors(const TextPlaces &places, const QString &name);

// What the player changed in one named value.
struct NamedColorEdit
{
    QString key;
    int occurrence = 0;
    std::optional<QString> colorText; // the colour edit's text
    std::optional<bool> boolean;
    // The entry's token as the page loaded it: an entry that holds another
    // one now (changed, or another entry in its place) is not written.
    std::optional<QString> loadedToken;
};

// `lines` with each edit written into its own entry's token. The edits that
// could not be written are added to `refused` by their keys, with the reason:
// the entry's key gone; the entry changed since the load (or commented out,
// or replaced by a later one); a text that is neither a colour nor a name of
// colorNames(); a reference that would lead round back to itself, which XVM
// cannot resolve, in the file as this save writes it (edits refused for any
// other reason, or for this one, take no part in it); a token not on one line.
QStringList saveNamedColors(const QStringList &lines, const QString &name,
    const QVector<NamedColorEdit> &edits, RefusedValues *refused = nullptr);

// The edits of one named list, for saveNamedColorLists().
struct NamedColorListEdits
{
    QString name;
    QVector<NamedColorEdit> edits;
};
// `lines` with the edits of several lists written, as saveNamedColors()
// writes one list's, judged together: a reference is refused for a loop
// only in the file as this save writes all of them, whichever list an edit
// that closes or breaks the loop stands in. `refused`, when given, gets one
// list per list of `lists`, in its order.
QStringList saveNamedColorLists(const QStringList &lines, const QVector<NamedColorListEdits> &lists,
    QVector<RefusedValues> *refused = nullptr);

struct ColorTableRow
{
    QString text; // from the first key to the end of the colour token, to find the row again
    bool commented = false;
    QString threshold; // the threshold token as written
    QString colorToken;
    qsizetype thresholdAt = -1; // where the tokens stand in the joined text; -1: not writable
    qsizetype colorAt = -1;
    ShownColor shown;
};

struct ColorTable
{
    bool found = false;
    LaterMember replacedBy; // as NamedColorList::replacedBy; its rows are never written
    QVector<ColorTableRow> rows;
};

// The rows of the table `name`; references are shown as in readNamedColors().
ColorTable readColorTable(const QStringList &lines, const QString &name);
ColorTable readColorTable(const TextPlaces &places, const QString &name);

// What the player changed in one row.
struct ColorTableEdit
{
    int index = -1;
    QString loadedText; // the row's text when it was loaded
    std::optional<QString> threshold; // a number, written bare
    std::optional<QString> colorText;
};

// `lines` with each edit written into its row, which must still read as it
// did at load; the threshold and the colour are written each on its own. The
// values that could not be written are added to `refused` by the row's
// 1-based number, with the reason (the row changed since the load, a
// threshold that is no number JSON reads, a colour text as saveNamedColors()
// refuses it, a token not on one line).
QStringList saveColorTable(const QStringList &lines, const QString &name,
    const QVector<ColorTableEdit> &edits, RefusedValues *refused = nullptr);

// The names references may give the file's colours, each with its value as a
// colour edit shows it ("def.al=#96FF00", "def.lit=def.al"): the colours of
// "def", of every list inside it ("def.colorRating.", "def.colorRatingNew.")
// and of "colorRating" and "colorHP" where they stand outside it, each list
// as XVM reads it (namedBlocks()); switches, entries in comments and entries
// a later one of their key replaces left out. The page offers these names,
// and a save writes a reference to no other.
SubstitutionList colorNames(const TextPlaces &places);
