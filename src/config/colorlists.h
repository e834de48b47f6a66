#pragma once

#include "config/substitutionlist.h"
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
// A list's block is cut with a pattern in ListPattern's notation; a block
// whose start lies in a comment is no block. Inside it, a named value is a
// quoted key after a blank, tab or "/" and its colon; a table row is two such
// keys (threshold, then colour). The value is the token after the colon, also
// when it stands on the next line. Keys are never put into a pattern.
//
// A saver re-cuts the list from the lines as they are at save time and writes
// each changed value at its own token: a named value by its key (and, for a
// key written twice in one list, by which of them it is), a table row by its
// index when the row still reads as it did at load. Nothing else changes.

// A value as its colour edit shows it.
struct ShownColor
{
    QString text; // "#RRGGBB", a referenced name, or "#" and what could not be read
    std::optional<TColor> color; // the swatch's colour; none: blank
    bool isReference = false;
    // The text writes back what the file holds; false for "#" shown for a bare
    // number, a malformed colour and the like, which a save must not write
    // unless the player typed another value.
    bool readable = false;
};

// The shown form of a value token: a quoted "0x" colour, a reference, or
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
    bool isBoolean = false;
    bool boolean = false;
    QString token; // the value token as written
    ShownColor shown;
};

struct NamedColorList
{
    bool found = false; // the block is there
    QVector<NamedColor> entries;
};

NamedColorList readNamedColors(const QStringList &lines, const QString &blockPattern);

// What the player changed in one named value.
struct NamedColorEdit
{
    QString key;
    int occurrence = 0;
    std::optional<QString> colorText; // the colour edit's text
    std::optional<bool> boolean;
};

// `lines` with each edit written into its own entry's token. The keys of the
// edits that could not be written (entry gone, commented out, text that is no
// colour or name) are added to `notWritten`.
QStringList saveNamedColors(const QStringList &lines, const QString &blockPattern,
    const QVector<NamedColorEdit> &edits, QStringList *notWritten = nullptr);

struct ColorTableRow
{
    QString text; // from the first key to the end of the colour token, to find the row again
    bool commented = false;
    QString threshold; // the threshold token as written
    QString colorToken;
    ShownColor shown;
};

struct ColorTable
{
    bool found = false;
    QVector<ColorTableRow> rows;
};

ColorTable readColorTable(const QStringList &lines, const QString &tablePattern);

// What the player changed in one row.
struct ColorTableEdit
{
    int index = -1;
    QString loadedText; // the row's text when it was loaded
    std::optional<QString> threshold; // a number, written bare
    std::optional<QString> colorText;
};

// `lines` with each edit written into its row, which must still read as it
// did at load; rows that could not be written are added to `notWritten` as
// their 1-based numbers.
QStringList saveColorTable(const QStringList &lines, const QString &tablePattern,
    const QVector<ColorTableEdit> &edits, QStringList *notWritten = nullptr);

// The file token of a colour edit's text: "#RRGGBB" as a quoted "0x" colour,
// "null" bare, a name as a reference to it; none for text that is neither.
std::optional<QString> colorTokenOf(const QString &editText);
// True for a threshold the file may hold: digits with an optional "-" and
// decimal part.
bool isThresholdText(const QString &text);
