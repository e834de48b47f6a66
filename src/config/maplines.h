#pragma once

#include "config/listvalues.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

// The minimap lines file: line styles under "def" and three lists of lines
// that use them, e.g.
//     "def": {
//       "vehicle": { "enabled": true, "inmeters": true, "color": "0x00FF00" },
//       ...
//     },
//     "lines": {
//       "enabled": true,
//       "vehicle": [
//         { "$ref": { "path": "def.vehicle" }, "from": 50, "to": 229, "thickness": 1.2, "alpha": 45
//         },
//         ...
//       ],
//       "camera": [ ... ], "traverseAngle": [ ... ]
//     }
// A definition is a member "<name>": { ... } of the "def" object (the one
// XVM reads, findListBlock()); the names are read in the fixed order
// vehicle, camera, dot, traverseAngle, whatever their order in the file. A
// list is the first "<key>": [ ... ] (any blanks
// around the colon) up to its own closing bracket; an entry is an object
// standing in it, from its "{" to its own "}". An entry's "path" is its own
// or that of an object inside it ("$ref"); its other values are its own
// keys. Brackets in strings, references and comments end nothing, and a
// commented-out definition, list or entry is not read and never written.
//
// Every value keeps the place of its token in the file, so that a save
// writes each changed value into the line that holds it, whether the entry
// stands on one line or several.

// A value of the file and where its token stands (ListField::at).
template <typename T> using MapLineField = ListField<T>;

struct MapLineDefinition
{
    QString name; // "vehicle", "camera", "dot" or "traverseAngle"
    QString text; // the definition's text between its braces
    MapLineField<bool> enabled;
    MapLineField<bool> inMeters;
    MapLineField<TColor> color;
    // The later member XVM reads in place of this one, when "def" gives the
    // name again further on (or a later "def" replaces this one): the
    // definition is then shown and never written.
    LaterMember replacedBy;

    // The colour as its edit shows it: "#RRGGBB", or the token as written.
    QString colorText() const;
    // The name it is offered under: "def." and the name.
    QString substitutionName() const { return QLatin1String("def.") + name; }
};

struct MapLineRow
{
    QString text; // the entry's text, from its "{" to its last "}"
    MapLineField<QString> path; // a quoted name: its contents
    MapLineField<int> from;
    MapLineField<int> to;
    MapLineField<double> thickness;
    MapLineField<int> alpha;

    // The path as its edit shows it: the name, or the token as written.
    QString pathText() const;
};

struct MapLineList
{
    bool found = false; // the list is in the file
    // The later key that XVM reads in place of the list (ListBlock); its
    // rows are then shown and never written.
    LaterMember replacedBy;
    // The rows up to, not including, the first row whose path holds no ".";
    // the rest of the list is not read.
    QVector<MapLineRow> rows;
    bool stoppedAtPathWithoutDot = false;
};

enum class MapLineListKey { Vehicle, Camera, TraverseAngle };
constexpr int kMapLineListCount = 3;

struct MapLinesFile
{
    MapLineField<bool> globalEnabled; // "enabled" of the "lines" object
    QVector<MapLineDefinition> definitions; // in the fixed order of the names
    std::array<MapLineList, kMapLineListCount> lists;

    const MapLineList &list(MapLineListKey key) const { return lists[size_t(key)]; }
    // The names a row's path may give: "def." and each definition's name,
    // once each, in the order of the definitions.
    QStringList definitionNames() const;
};

MapLinesFile readMapLines(const QStringList &lines);

// "vehicle", "camera", "dot", "traverseAngle".
const QStringList &mapLineDefinitionNames();
// "vehicle", "camera", "traverseAngle".
QString mapLineListName(MapLineListKey key);

// What the player changed since the last load, in screen form; a field left
// empty is not written. An edit is written only into the definition or row
// of its index when that one still has the text it was loaded with.
struct MapLineDefinitionEdit
{
    int index = -1;
    QString name;
    QString loadedText;
    std::optional<bool> enabled;
    std::optional<bool> inMeters;
    std::optional<QString> color; // the colour edit's text

    bool isEmpty() const { return !enabled && !inMeters && !color; }
};

struct MapLineRowEdit
{
    int index = -1;
    QString loadedText;
    std::optional<QString> path; // the path edit's text: a name with a "."
    std::optional<int> from;
    std::optional<int> to;
    std::optional<double> thickness;
    std::optional<int> alpha;

    bool isEmpty() const { return !path && !from && !to && !thickness && !alpha; }
};

struct MapLinesEdits
{
    std::optional<bool> globalEnabled;
    QVector<MapLineDefinitionEdit> definitions;
    std::array<QVector<MapLineRowEdit>, kMapLineListCount> rows;
};

// The lines with every edit written into the token of its own value; nothing
// else changes and no line is added or removed. A value that cannot be
// written is passed over and added to `refused` by its place ("camera 3",
// "def.dot") with the reason, once per place and reason: its definition or
// row no longer as loaded, or its list gone; its key missing, or its value
// over several lines; a text that is no value (a path that names no
// definition the file holds, a colour edit's text that is no colour).
QStringList saveMapLines(
    const QStringList &lines, const MapLinesEdits &edits, RefusedValues *refused = nullptr);

// The file form of a thickness: the shortest form, "." as decimal point.
QString mapLineThicknessToken(double value);
