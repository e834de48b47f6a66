/*
 * Reads the circles of the minimap "view" list out of a file's lines and writes edited values back
 * into those same lines. Reading and saving take one path: the lines are joined into a TextPlaces,
 * viewList finds the list's bracket, and cutCircles turns each object in it into a MapCircle that
 * keeps each value's token and offset. A save reads the lines again and checks that each edited
 * circle still has the text it was loaded with. It then queues one token replacement per written
 * value and hands them all to replaceTokens at the end, so a refused value leaves its token
 * untouched.
 */
#include "mapcircles.h"

#include <cmath>

namespace {

// The bracket is the last character of this key, which viewList relies on to get the offset of the
// list's opening.
const QString kViewKey = QStringLiteral("\"view\": [");

// The "[" of the list: the first "view" key written as the list has always
// been written, outside strings and comments; -1 when there is none.
qsizetype viewList(const TextPlaces &places)
{
    const QString &text = places.text();
    // Each match is tried in turn, searching on from one past the last, so a match in a comment
    // does not hide a later real one.
    for (qsizetype at = text.indexOf(kViewKey); at >= 0; at = text.indexOf(kViewKey, at + 1)) {
        // Offset of the "[": a match at 40 with this ten-character key gives 40 + 10 - 1 = 49.
        const qsizetype open = at + kViewKey.size() - 1;
        // The opening quote must start a string and the bracket must be code, which rejects a
        // match lying in a comment.
        if (places.kind(at) == TextPlaces::Kind::Quote
            && places.kind(open) == TextPlaces::Kind::Code)
            return open;
    }
    return -1;
}

// A circle together with the offset of its opening brace in the joined text.
struct PlacedCircle
{
    MapCircle circle;
    qsizetype start = -1; // its "{"
};

// What cutCircles finds: whether the list exists, the later key that replaces it, and its circles
// in file order.
struct CutCircles
{
    bool found = false;
    LaterMember replacedBy;
    QVector<PlacedCircle> circles;
};

} // namespace

QString MapCircle::distanceText() const
{
    return distance.value.value_or(distance.token);
}

QString MapCircle::colorText() const
{
    return color.value ? ColorToHex(*color.value) : color.token;
}

// A distance is read as a quoted name or a bare whole number: for "blindarea" the value is
// blindarea, and for 50 it is the text "50". A quoted token starting with "$" keeps no value, so
// it shows as written.
static ListField<QString> readDistance(const std::optional<QString> &token)
{
    ListField<QString> field = readQuoted(token);
    if (field.value && field.value->startsWith(QLatin1Char('$')))
        field.value.reset();
    // A bare token is kept only if it reads as a whole number, and the value keeps the token's own
    // spelling.
    if (isWholeNumberText(field.token) && readWholeNumber(token).value)
        field.value = field.token;
    return field;
}

static CutCircles cutCircles(const TextPlaces &places)
{
    CutCircles cut;
    // When viewList finds nothing, its -1 goes straight to listBlockAt, and found() decides
    // whether there is a list.
    const ListBlock block = listBlockAt(places, viewList(places));
    cut.found = block.found();
    if (!cut.found)
        return cut;
    cut.replacedBy = block.replacedBy;
    const QString &text = places.text();
    // Only objects among the list's items are circles; other items are skipped and take no index,
    // so a circle's index counts objects alone.
    for (const TextItem &object : places.itemsOf(block.open)) {
        if (object.kind != TextItem::Kind::Object)
            continue;
        // Between its braces, as the circle's text.
        const qsizetype inside = object.start + 1;
        const qsizetype insideEnd = places.insideEnd(object.start, object.end);
        const QVector<TextItem> members = places.itemsIn(inside, insideEnd);
        PlacedCircle placed;
        placed.start = object.start;
        MapCircle &circle = placed.circle;
        // This text is what a save compares with MapCircleEdit::loadedText to tell that the circle
        // is unchanged.
        circle.place.text = text.mid(inside, insideEnd - inside);
        // Line and column are those of the first character after the "{".
        const LineSpan span = places.lineSpan(inside, object.end - inside);
        circle.place.line = span.line;
        circle.place.column = span.column;
        circle.enabled = memberField<bool>(places, members, "enabled", readBoolean);
        circle.distance = memberField<QString>(places, members, "distance", readDistance);
        circle.scale = memberField<int>(places, members, "scale", readWholeNumber);
        circle.thickness = memberField<double>(places, members, "thickness", readDecimal);
        circle.alpha = memberField<int>(places, members, "alpha", readWholeNumber);
        circle.color = memberField<TColor>(places, members, "color", readHexColor);
        // Every offset set to -1 makes a put for these fields refuse, besides saveMapCircles
        // refusing the whole circle for a replaced list.
        if (block.replacedBy.exists()) {
            // Nothing of a list XVM does not read is written.
            for (qsizetype *at : { &circle.enabled.at, &circle.distance.at, &circle.scale.at,
                     &circle.thickness.at, &circle.alpha.at, &circle.color.at })
                *at = -1;
        }
        cut.circles.append(placed);
    }
    return cut;
}

MapCircleList readMapCircles(const QStringList &lines)
{
    // The file is read afresh each call; the brace offsets are dropped, and only the circles reach
    // the caller.
    const CutCircles cut = cutCircles(TextPlaces(joinListText(lines)));
    MapCircleList list;
    list.found = cut.found;
    list.replacedBy = cut.replacedBy;
    list.circles.reserve(cut.circles.size());
    for (const PlacedCircle &placed : cut.circles)
        list.circles.append(placed.circle);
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
    if (editText.isEmpty())
        return {}; // no distance: nothing a save may write
    // Anything that reads as a decimal is written bare, such as 75 or 7.5; any other text is a
    // name and is quoted, so blindarea becomes "blindarea".
    if (readDecimal(editText).value)
        return editText;
    // A distance is written as a number or a name (such as the page's list
    // offers), never as a reference: the page offers nothing to refer to.
    if (editText.startsWith(QLatin1String("${")))
        return {};
    return QLatin1Char('"') + editText + QLatin1Char('"');
}

QString mapCircleThicknessToken(double value)
{
    if (!std::isfinite(value))
        return {}; // no number: nothing a save may write
    QString text = fileNumber(value);
    // A one-character number such as 1 gains ".0" and is written 1.0; longer texts such as 10 or
    // 0.75 stay as fileNumber gives them.
    if (text.size() == 1)
        text += QLatin1String(".0");
    return text;
}

QStringList saveMapCircles(
    const QStringList &lines, const QVector<MapCircleEdit> &edits, RefusedValues *refused)
{
    using Reason = RefusedValue::Reason;
    QVector<const MapCircleEdit *> wanted;
    for (const MapCircleEdit &edit : edits) {
        if (!edit.isEmpty())
            wanted.append(&edit);
    }
    // With nothing to write, the lines come back unparsed and untouched.
    if (wanted.isEmpty())
        return lines;
    const TextPlaces places(joinListText(lines));
    const CutCircles cut = cutCircles(places);
    QVector<TokenReplacement> replacements;
    for (const MapCircleEdit *edit : std::as_const(wanted)) {
        // Names the circle for the refusals, numbered from 1: index 2 is "view 3".
        const QString name = QStringLiteral("view %1").arg(edit->index + 1);
        const auto refuse = [&](Reason reason, const QString &detail = {}) {
            addRefused(refused, { name, reason, detail });
        };
        const int index = edit->index;
        // The edit is refused whole when its circle is gone, its text differs from the one loaded,
        // or a later key replaces the list. A missing list has no circles, so any index lands
        // here.
        if (index < 0 || index >= cut.circles.size()
            || cut.circles.at(index).circle.place.text != edit->loadedText
            || cut.replacedBy.exists()) {
            refuse(Reason::Changed);
            continue;
        }
        const MapCircle &circle = cut.circles.at(index).circle;
        // Writes one value. An unset value is skipped, and a key absent from the circle is
        // KeyGone. A token with no single-line offset, or one the new token cannot take the place
        // of, is OffItsLine. Otherwise a replacement of exactly the old token's length is queued.
        auto put = [&](const auto &field, const auto &value, const QString &token) {
            if (!value)
                return;
            if (!field.present)
                refuse(Reason::KeyGone);
            else if (field.at < 0 || !fitsAsToken(places, field.at, field.token.size(), token))
                refuse(Reason::OffItsLine);
            else
                replacements.append({ field.at, field.token.size(), token });
        };
        put(circle.enabled, edit->enabled, fileBoolean(edit->enabled.value_or(false)));
        const QString distance = mapCircleDistanceToken(edit->distance.value_or(QString()));
        // An empty token comes from empty edit text or from text starting "${"; the two are
        // refused with different reasons.
        if (edit->distance && distance.isEmpty()) {
            // A distance is a number or a name, never a reference.
            if (edit->distance->isEmpty())
                refuse(Reason::FieldEmpty, QStringLiteral("distance"));
            else
                refuse(Reason::ReferenceAsDistance, *edit->distance);
        } else if (edit->distance && !isValueToken(distance)) {
            // A token that isValueToken rejects is refused with the text as it was typed.
            refuse(Reason::NotOneValue, *edit->distance);
        } else {
            put(circle.distance, edit->distance, distance);
        }
        put(circle.scale, edit->scale, QString::number(edit->scale.value_or(0)));
        put(circle.thickness, edit->thickness,
            mapCircleThicknessToken(edit->thickness.value_or(0)));
        put(circle.alpha, edit->alpha, QString::number(edit->alpha.value_or(0)));
        // The circles page offers no colour names (its names are distances):
        // a colour is written, never a reference.
        const QString color = fileColorText(edit->color.value_or(QString()), {});
        // fileColorText is given no names, so an empty result means the text is no colour;
        // refusedPlainColorText picks the reason and detail.
        if (edit->color && color.isEmpty()) {
            const RefusedValue why = refusedPlainColorText(
                name, *edit->color, Reason::DistanceNameAsColor, QStringLiteral("color"));
            refuse(why.reason, why.detail);
        } else {
            put(circle.color, edit->color, color);
        }
    }
    // Every queued offset refers to the joined text in places, which replaceTokens receives along
    // with them.
    return replaceTokens(lines, places, replacements);
}
