#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <utility>

class TextPlaces;

// The line of a key that an object holds itself, at its first level:
//     "circles": {
//       "view": [ { "enabled": true, ... } ],   <- a circle's, not the object's
//       "enabled": false                        <- the object's own
//     }
// `objectLine` is the line that holds `objectKey` (both quoted names, as a
// key line search takes them); the object is the "{" after that key's colon.
// Strings, comments ("//" to the line's end, "/* */") and the objects and
// lists nested in the object are passed over, and the search ends at the
// object's closing brace. Of a key the object gives more than once, the
// last, which XVM reads. -1 when the object holds no such key, when the
// value after `objectKey` is no object (a reference to another file), or
// when the key's line holds the key earlier too (where a save, which writes
// after the first, would not reach the object's own).
int memberLine(
    const QStringList &lines, int objectLine, const QString &objectKey, const QString &key);
// The same in the structure of the lines already read (joinListText()).
int memberLine(
    const TextPlaces &places, int objectLine, const QString &objectKey, const QString &key);

// A key that an object gives more than once at its first level.
struct RepeatedMember
{
    QVector<qsizetype> earlier; // where the keys before the last stand
    // The line of the last, which XVM reads; -1 where a save could not
    // reach it (its line holds the key earlier too).
    int line = -1;
    int lastLine = -1; // the line of the last, reachable or not
};
// The keys (without quotes) that the object whose "{" is at `open` gives
// more than once at its first level.
QHash<QString, RepeatedMember> repeatedMembers(const TextPlaces &places, qsizetype open);

// The braces of the object that `objectKey` on line `objectLine` holds as
// its value (offsets in the structure's text, the closing one -1 when it is
// never closed); no value when the value is no object (a reference to
// another file, a plain value) or the key is not on that line.
std::optional<std::pair<qsizetype, qsizetype>> objectBraces(
    const TextPlaces &places, int objectLine, const QString &objectKey);
