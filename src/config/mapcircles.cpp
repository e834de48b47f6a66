#include "mapcircles.h"

#include <algorithm>

static const ListPattern &viewPattern()
{
    static const ListPattern pattern(QStringLiteral("\"view\": \\[(.*?)\\]"));
    return pattern;
}

static const ListPattern &circlePattern()
{
    static const ListPattern pattern(QStringLiteral("[\\n\\s]{(.*?)}"));
    return pattern;
}

QString MapCircle::distanceText() const
{
    return distance.value.value_or(distance.token);
}

QString MapCircle::colorText() const
{
    return color.value ? ColorToHex(*color.value) : color.token;
}

static ListField<QString> readDistance(const std::optional<QString> &token)
{
    ListField<QString> field = readQuoted(token);
    if (field.value && field.value->startsWith(QLatin1Char('$')))
        field.value.reset();
    if (isWholeNumberText(field.token) && readWholeNumber(token).value)
        field.value = field.token;
    return field;
}

struct CutCircles
{
    QString text;
    bool found = false;
    QVector<ListMatch> matches;
};

static CutCircles cutCircles(const QStringList &lines)
{
    CutCircles cut;
    cut.text = joinListText(lines);
    // A list written in a comment (an example, an old list) is not the list.
    for (const ListMatch &view : viewPattern().allMatches(cut.text)) {
        if (isInComment(cut.text, view.groupStart(0)))
            continue;
        cut.found = true;
        cut.matches = circlePattern().allMatches(cut.text, view.groupStart(1), view.groupEnd(1));
        break;
    }
    return cut;
}

MapCircleList readMapCircles(const QStringList &lines)
{
    const CutCircles cut = cutCircles(lines);
    MapCircleList list;
    list.found = cut.found;
    const QVector<EntryPlace> places = placeEntries(cut.text, cut.matches);
    for (int i = 0; i < cut.matches.size(); ++i) {
        const qsizetype start = cut.matches.at(i).groupStart(1);
        const qsizetype length = cut.matches.at(i).group(1).size();
        auto token
            = [&](const char *key) { return entryToken(cut.text, start, length, quotedKey(key)); };
        MapCircle circle;
        circle.place = places.at(i);
        circle.enabled = readBoolean(token("enabled"));
        circle.distance = readDistance(token("distance"));
        circle.scale = readWholeNumber(token("scale"));
        circle.thickness = readDecimal(token("thickness"));
        circle.alpha = readWholeNumber(token("alpha"));
        circle.color = readHexColor(token("color"));
        list.circles.append(circle);
    }
    return list;
}

const QStringList &mapCircleDistanceNames()
{
    static const QStringList names { QStringLiteral("dynamic"), QStringLiteral("motion"),
        QStringLiteral("standing"), QStringLiteral("blindarea"), QStringLiteral("blindarea_motion"),
        QStringLiteral("blindarea_standing") };
    return names;
}

QString mapCircleDistanceToken(const QString &editText)
{
    if (readDecimal(editText).value || editText.startsWith(QLatin1Char('$')))
        return editText;
    return QLatin1Char('"') + editText + QLatin1Char('"');
}

QString mapCircleThicknessToken(double value)
{
    QString text = fileNumber(value);
    if (text.size() == 1)
        text += QLatin1String(".0");
    return text;
}

QStringList saveMapCircles(const QStringList &lines, const QVector<MapCircleEdit> &edits)
{
    QStringList result = lines;
    const CutCircles cut = cutCircles(lines);
    if (!cut.found)
        return result;
    const QVector<EntryPlace> places = placeEntries(cut.text, cut.matches);
    QVector<const MapCircleEdit *> ordered;
    for (const MapCircleEdit &edit : edits) {
        if (edit.isEmpty() || edit.index < 0 || edit.index >= places.size())
            continue;
        const EntryPlace &place = places.at(edit.index);
        if (place.writable && place.text == edit.loadedText && place.line < result.size())
            ordered.append(&edit);
    }
    // From the end of the text backwards, so that a change in one circle
    // never moves another circle of the same line.
    std::sort(ordered.begin(), ordered.end(), [&places](const auto *a, const auto *b) {
        const EntryPlace &pa = places.at(a->index);
        const EntryPlace &pb = places.at(b->index);
        return pa.line != pb.line ? pa.line > pb.line : pa.column > pb.column;
    });
    for (const MapCircleEdit *editPointer : std::as_const(ordered)) {
        const MapCircleEdit &edit = *editPointer;
        const EntryPlace &place = places.at(edit.index);
        QString line = result.at(place.line);
        int length = int(place.text.size());
        auto put = [&](const char *key, const QString &token) {
            const QString changed
                = replaceEntryToken(line, place.column, length, quotedKey(key), token);
            length += int(changed.size() - line.size());
            line = changed;
        };
        if (edit.enabled)
            put("enabled", fileBoolean(*edit.enabled));
        if (edit.distance)
            put("distance", mapCircleDistanceToken(*edit.distance));
        if (edit.scale)
            put("scale", QString::number(*edit.scale));
        if (edit.thickness)
            put("thickness", mapCircleThicknessToken(*edit.thickness));
        if (edit.alpha)
            put("alpha", QString::number(*edit.alpha));
        if (edit.color)
            put("color", fileColorText(*edit.color));
        result[place.line] = line;
    }
    return result;
}
