/*
 * Reads the minimap lines file into a MapLinesFile and writes edited values back into its lines.
 * readPlaces gathers three parts from one TextPlaces: the "enabled" of the "lines" object, the
 * line styles under "def", and the rows of the vehicle, camera and traverseAngle lists, each value
 * kept with its token and offset. saveMapLines reads the lines again the same way and checks that
 * each edited style or row still has the name and text it was loaded with. It then queues one
 * token replacement per written value and applies them together at the end, reporting values it
 * cannot write through refused.
 */
#include "maplines.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by MapLineListKey and by k below kMapLineListCount, so this order is that of
// MapLinesFile::lists and MapLinesEdits::rows.
const QStringList kListNames { QStringLiteral("vehicle"), QStringLiteral("camera"),
    QStringLiteral("traverseAngle") };

MapLineField<QString> pathOf(const TextPlaces &places, const QVector<TextItem> &members)
{
    MapLineField<QString> field = memberField<QString>(places, members, "path", readQuoted);
    // A reference is kept as written.
    if (field.value && field.value->startsWith(QLatin1Char('$')))
        field.value.reset();
    return field;
}

// The entry's own "path", or that of the first object inside it that has one.
MapLineField<QString> entryPath(const TextPlaces &places, const QVector<TextItem> &members)
{
    // A path key on the entry itself wins over any path inside it.
    if (TextPlaces::member(members, QLatin1String("path")))
        return pathOf(places, members);
    for (const TextItem &item : members) {
        // Only members whose value is an object are searched, one level deep and in file order;
        // the first one holding a path is used.
        if (item.kind != TextItem::Kind::Member || !item.nested
            || places.text().at(item.start) != QLatin1Char('{'))
            continue;
        const QVector<TextItem> inner = places.itemsOf(item.start);
        if (TextPlaces::member(inner, QLatin1String("path")))
            return pathOf(places, inner);
    }
    // With no path anywhere, the field is read from an empty member list.
    return pathOf(places, {});
}

// The text between the braces of an object, and its members.
struct ObjectText
{
    QString inside;
    QVector<TextItem> members;
};

ObjectText objectText(const TextPlaces &places, const TextItem &object)
{
    // The inside runs from just after "{" to insideEnd: an object at 10 whose inside ends at 30
    // gives the 19 characters from 11.
    const qsizetype end = places.insideEnd(object.start, object.end);
    return { places.text().mid(object.start + 1, end - object.start - 1),
        places.itemsIn(object.start + 1, end) };
}

QVector<MapLineDefinition> readDefinitions(const TextPlaces &places)
{
    QVector<MapLineDefinition> definitions;
    // "def" holds an object rather than a list, so its block is looked for with "{".
    const ListBlock block = findListBlock(places, QStringLiteral("def"), QLatin1Char('{'));
    if (!block.found())
        return definitions;
    const QVector<TextItem> items = places.itemsOf(block.open);
    // replacing is read at the same index as items, giving each style the later key, if any, that
    // XVM reads in its place.
    const QVector<LaterMember> replacing = replacingMembers(places, items);
    // Definitions come out grouped in the order of mapLineDefinitionNames, and within one name in
    // file order. A name given twice yields two definitions, each with its own index.
    for (const QString &name : mapLineDefinitionNames()) {
        for (int i = 0; i < items.size(); ++i) {
            const TextItem &item = items.at(i);
            // Only a member whose value is an object counts as a style; a key with any other value
            // is skipped.
            if (item.kind != TextItem::Kind::Member || item.key != name || !item.nested
                || places.text().at(item.start) != QLatin1Char('{'))
                continue;
            // The member is handled as an object so that objectText can cut out the text between
            // its braces.
            TextItem object = item;
            object.kind = TextItem::Kind::Object;
            const ObjectText body = objectText(places, object);
            MapLineDefinition definition;
            definition.name = name;
            definition.text = body.inside;
            definition.enabled = memberField<bool>(places, body.members, "enabled", readBoolean);
            definition.inMeters = memberField<bool>(places, body.members, "inmeters", readBoolean);
            definition.color = memberField<TColor>(places, body.members, "color", readHexColor);
            // A replaced "def" block wins over each style's own later key.
            definition.replacedBy = block.replacedBy.exists() ? block.replacedBy : replacing.at(i);
            if (definition.replacedBy.exists()) {
                // Nothing of a style XVM does not read is written.
                for (qsizetype *at :
                    { &definition.enabled.at, &definition.inMeters.at, &definition.color.at })
                    *at = -1;
            }
            definitions.append(definition);
        }
    }
    return definitions;
}

// The "enabled" that is a key of the "lines" object itself, not of
// something inside it.
MapLineField<bool> readGlobalEnabled(const TextPlaces &places)
{
    // Only members of the "lines" object itself are read, so an "enabled" inside a nested object
    // is not taken.
    const qsizetype block = places.findBlock(QStringLiteral("lines"), QLatin1Char('{'));
    if (block < 0)
        return {};
    return memberField<bool>(places, places.itemsOf(block), "enabled", readBoolean);
}

MapLineList readList(const TextPlaces &places, const QString &name)
{
    MapLineList list;
    const ListBlock block = findListBlock(places, name, QLatin1Char('['));
    if (!block.found())
        return list;
    list.found = true;
    list.replacedBy = block.replacedBy;
    for (const TextItem &item : places.itemsOf(block.open)) {
        if (item.kind != TextItem::Kind::Object)
            continue;
        const ObjectText body = objectText(places, item);
        MapLineRow row;
        // Unlike a circle's, a row's text keeps its braces; a save compares it with the text the
        // row was loaded with.
        row.text = places.text().mid(item.start, item.length());
        row.path = entryPath(places, body.members);
        // The first row whose path text has no "." ends the reading: it and every row after it are
        // left out, and the flag records that the list stopped there.
        if (!row.pathText().contains(QLatin1Char('.'))) {
            list.stoppedAtPathWithoutDot = true;
            break;
        }
        row.from = memberField<int>(places, body.members, "from", readWholeNumber);
        row.to = memberField<int>(places, body.members, "to", readWholeNumber);
        row.thickness = memberField<double>(places, body.members, "thickness", readDecimal);
        row.alpha = memberField<int>(places, body.members, "alpha", readWholeNumber);
        if (block.replacedBy.exists()) {
            // Nothing of a list XVM does not read is written.
            for (qsizetype *at :
                { &row.path.at, &row.from.at, &row.to.at, &row.thickness.at, &row.alpha.at })
                *at = -1;
        }
        list.rows.append(row);
    }
    return list;
}

} // namespace

QString MapLineDefinition::colorText() const
{
    return color.value ? ColorToHex(*color.value) : color.token;
}

QStringList MapLinesFile::definitionNames() const
{
    QStringList names;
    for (const MapLineDefinition &definition : definitions) {
        // Names are compared ignoring case, so the first spelling of a name is the one kept.
        if (!names.contains(definition.substitutionName(), Qt::CaseInsensitive))
            names.append(definition.substitutionName());
    }
    return names;
}

QString MapLineRow::pathText() const
{
    return path.value.value_or(path.token);
}

const QStringList &mapLineDefinitionNames()
{
    static const QStringList names { QStringLiteral("vehicle"), QStringLiteral("camera"),
        QStringLiteral("dot"), QStringLiteral("traverseAngle") };
    return names;
}

QString mapLineListName(MapLineListKey key)
{
    // The key's number indexes kListNames directly.
    return kListNames.at(int(key));
}

static MapLinesFile readPlaces(const TextPlaces &places)
{
    MapLinesFile file;
    // Each part is read on its own from the same places; a part not found keeps its default.
    file.globalEnabled = readGlobalEnabled(places);
    file.definitions = readDefinitions(places);
    for (int k = 0; k < kMapLineListCount; ++k)
        file.lists[size_t(k)] = readList(places, kListNames.at(k));
    return file;
}

MapLinesFile readMapLines(const QStringList &lines)
{
    return readPlaces(TextPlaces(joinListText(lines)));
}

QString mapLineThicknessToken(double value)
{
    if (!std::isfinite(value))
        return {}; // no number: nothing a save may write
    // Unlike a circle's thickness, 1 is written just as fileNumber gives it, with no ".0" added.
    return fileNumber(value);
}

QStringList saveMapLines(
    const QStringList &lines, const MapLinesEdits &edits, RefusedValues *refused)
{
    using Reason = RefusedValue::Reason;
    // With nothing to write, the lines come back untouched and unparsed.
    const bool nothing = !edits.globalEnabled && edits.definitions.isEmpty()
        && std::all_of(edits.rows.cbegin(), edits.rows.cend(),
            [](const QVector<MapLineRowEdit> &rows) { return rows.isEmpty(); });
    if (nothing)
        return lines;
    const TextPlaces places(joinListText(lines));
    // The file is read again from the lines being saved, so the checks below compare against what
    // is there now.
    const MapLinesFile file = readPlaces(places);
    QVector<TokenReplacement> replacements;
    auto refuse = [&](const QString &what, Reason reason, const QString &detail = {}) {
        addRefused(refused, { what, reason, detail });
    };
    // An unset value is skipped, a missing key is KeyGone, and a token with no single-line offset
    // or too little room is OffItsLine. Otherwise a same-length replacement is queued, with the
    // refusal named by what.
    auto put
        = [&](const auto &field, const auto &value, const QString &token, const QString &what) {
              if (!value)
                  return;
              if (!field.present)
                  refuse(what, Reason::KeyGone);
              else if (field.at < 0 || !fitsAsToken(places, field.at, field.token.size(), token))
                  refuse(what, Reason::OffItsLine);
              else
                  replacements.append({ field.at, field.token.size(), token });
          };

    if (edits.globalEnabled)
        put(file.globalEnabled, edits.globalEnabled, fileBoolean(*edits.globalEnabled),
            QStringLiteral("lines.enabled"));

    for (const MapLineDefinitionEdit &edit : edits.definitions) {
        if (edit.isEmpty())
            continue;
        const QString what = QLatin1String("def.") + edit.name;
        // A style is refused whole if its index is out of range, another name now sits there, its
        // text changed, or XVM reads a later key instead.
        if (edit.index < 0 || edit.index >= file.definitions.size()
            || file.definitions.at(edit.index).name != edit.name
            || file.definitions.at(edit.index).text != edit.loadedText
            || file.definitions.at(edit.index).replacedBy.exists()) {
            refuse(what, Reason::Changed);
            continue;
        }
        const MapLineDefinition &definition = file.definitions.at(edit.index);
        put(definition.enabled, edit.enabled, fileBoolean(edit.enabled.value_or(false)), what);
        put(definition.inMeters, edit.inMeters, fileBoolean(edit.inMeters.value_or(false)), what);
        // The lines page offers no colour names (its names are line styles):
        // a colour is written, never a reference.
        const QString color = fileColorText(edit.color.value_or(QString()), {});
        // No names are offered to fileColorText, so an empty result means the text is no colour;
        // refusedPlainColorText picks the reason.
        if (edit.color && color.isEmpty()) {
            const RefusedValue why = refusedPlainColorText(
                what, *edit.color, Reason::StyleNameAsColor, QStringLiteral("color"));
            refuse(what, why.reason, why.detail);
        } else {
            put(definition.color, edit.color, color, what);
        }
    }

    // The names are taken once from the file as read again, so a path must name a style defined
    // there now.
    const QStringList definitionNames = file.definitionNames();
    for (int k = 0; k < kMapLineListCount; ++k) {
        const MapLineList &list = file.lists[size_t(k)];
        for (const MapLineRowEdit &edit : edits.rows[size_t(k)]) {
            if (edit.isEmpty())
                continue;
            const QString what
                = kListNames.at(k) + QLatin1Char(' ') + QString::number(edit.index + 1);
            // A list no longer in the file refuses every edit of it as KeyGone, before the index
            // is looked at.
            if (!list.found) {
                refuse(what, Reason::KeyGone);
                continue;
            }
            if (edit.index < 0 || edit.index >= list.rows.size()
                || list.rows.at(edit.index).text != edit.loadedText || list.replacedBy.exists()) {
                refuse(what, Reason::Changed);
                continue;
            }
            const MapLineRow &row = list.rows.at(edit.index);
            // A path names a style the file defines as the save finds it,
            // in the file's spelling, or XVM finds nothing there.
            const QString style = edit.path ? offeredName(*edit.path, definitionNames) : QString();
            // offeredName gives an empty text when no defined style matches; the path is then
            // refused with the text as typed. Otherwise the matched name is written in quotes in
            // the file's own spelling.
            if (edit.path && style.isEmpty())
                refuse(what, Reason::UndefinedName, *edit.path);
            else
                put(row.path, edit.path, QLatin1Char('"') + style + QLatin1Char('"'), what);
            put(row.from, edit.from, QString::number(edit.from.value_or(0)), what);
            put(row.to, edit.to, QString::number(edit.to.value_or(0)), what);
            put(row.thickness, edit.thickness, mapLineThicknessToken(edit.thickness.value_or(0)),
                what);
            put(row.alpha, edit.alpha, QString::number(edit.alpha.value_or(0)), what);
        }
    }

    // All queued replacements are applied at once, together with the places they were measured in.
    return replaceTokens(lines, places, replacements);
}
