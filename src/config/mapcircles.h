#pragma once

#include "config/listvalues.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The list "view" of the minimap circles file: one object per circle, on
// one line or over several, e.g.
//     "view": [
//       { "enabled": true, "distance": "blindarea", "scale": 1, "thickness": 0.75, "alpha": 80,
//       "color": "0xFFFFFF" }, { "enabled": false, "distance": 50, ... },
//       { "enabled": true,
//         "distance": 50,
//         ...
//       }
//     ]
// The list is the one after the key written "view": [ (one blank after the
// colon, none before it), outside comments, up to its own closing bracket; a
// circle is an object standing in it, from its "{" to its own "}", so that
// a macro with braces in a string ("{{cellsize=100?true|false}}") or a
// reference with blanks ends no circle. Circles written in comments are no
// circles. A value is the token after its key among the circle's own keys
// (of a key given twice, the later one, which XVM reads); a save writes into
// that token alone, wherever it stands, so a value a save cannot write is
// one whose token is missing, is an object or a list, or does not lie on one
// line (ListField::at is -1). A list whose key its object gives again
// further on is replaced by the later one (findListBlock()): its circles are
// shown, and never written.
struct MapCircle
{
    EntryPlace place;
    ListField<bool> enabled;
    // A whole number, or a name in double quotes (value: the name).
    ListField<QString> distance;
    ListField<int> scale; // a whole number; anything else is no scale
    ListField<double> thickness;
    ListField<int> alpha;
    ListField<TColor> color;

    // The distance as its edit shows it: the number, the name, or the token as written.
    QString distanceText() const;
    // The colour as its edit shows it: "#RRGGBB", or the token as written.
    QString colorText() const;
};

struct MapCircleList
{
    bool found = false; // the "view" list is there
    LaterMember replacedBy; // the later key XVM reads in place of the list (ListBlock)
    QVector<MapCircle> circles;
};

MapCircleList readMapCircles(const QStringList &lines);

// The items of the distance combo after its "Select" item.
const QStringList &mapCircleDistanceNames();

// What the player changed in one circle's group since it was loaded, in
// screen form; a field left empty is not written.
struct MapCircleEdit
{
    int index = -1; // the circle's place in the list
    QString loadedText; // the circle's text when it was loaded
    std::optional<bool> enabled;
    std::optional<QString> distance; // the edit's text
    std::optional<int> scale;
    std::optional<double> thickness;
    std::optional<int> alpha;
    std::optional<QString> color; // the colour edit's text

    bool isEmpty() const
    {
        return !enabled && !distance && !scale && !thickness && !alpha && !color;
    }
};

// The lines with each edit written into the value tokens of its own circle:
// the circle at the edit's index, when its text is still the one that was
// loaded, on one line or over several. Only the changed values' tokens
// change; nothing else of the lines does. Every value that could not be
// written is added to `refused` by its circle ("view 3", numbered from 1)
// with the reason, once per circle and reason: the circle gone or changed
// since the load, the value's key or token not there to be written into (see
// above), or a text that is no value (a name or a reference, which this page
// offers none of, or no colour).
QStringList saveMapCircles(const QStringList &lines, const QVector<MapCircleEdit> &edits,
    RefusedValues *refused = nullptr);

// The file forms of a circle's values.
// 75 bare, a name quoted; empty (nothing a save writes) for no text or a
// reference, which the page offers no name for.
QString mapCircleDistanceToken(const QString &editText);
QString mapCircleThicknessToken(double value); // 1 is "1.0", 10 is "10", 0.75 "0.75"
