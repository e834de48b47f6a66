#include "objectmember.h"

#include "textplaces.h"
#include "textprimitives.h"

// A key as the key line search takes it, in double quotes, without them.
static QStringView unquoted(const QString &key)
{
    const bool quoted
        = key.size() >= 2 && key.startsWith(QLatin1Char('"')) && key.endsWith(QLatin1Char('"'));
    return quoted ? QStringView(key).mid(1, key.size() - 2) : QStringView(key);
}

// Line `line` of the structure's text, its line end included; empty past
// the last line.
static QStringView lineText(const TextPlaces &places, int line)
{
    const qsizetype start = places.lineStart(line);
    if (start < 0)
        return {};
    const qsizetype next = places.lineStart(line + 1);
    return QStringView(places.text()).mid(start, (next >= 0 ? next : places.size()) - start);
}

std::optional<std::pair<qsizetype, qsizetype>> objectBraces(
    const TextPlaces &places, int objectLine, const QString &objectKey)
{
    const qsizetype lineStart = places.lineStart(objectLine);
    if (lineStart < 0 || objectKey.isEmpty())
        return std::nullopt;
    const QString &text = places.text();
    const qsizetype column = keyColumn(lineText(places, objectLine), objectKey);
    if (column < 0)
        return std::nullopt;
    const qsizetype keyAt = lineStart + column;
    // The key's colon, then the "{" of its object.
    const qsizetype colon = places.nextCode(keyAt + objectKey.size());
    if (colon < 0 || text.at(colon) != QLatin1Char(':'))
        return std::nullopt;
    const qsizetype open = places.nextCode(colon + 1);
    if (open < 0 || text.at(open) != QLatin1Char('{'))
        return std::nullopt;
    return std::make_pair(open, places.closer(open));
}

// The line of the member whose key starts at `keyStart`, when a save, which
// writes after the first place of the key (`key`, quoted) on its line,
// reaches it there; -1 otherwise.
static int reachableLine(const TextPlaces &places, qsizetype keyStart, QStringView key)
{
    const LineSpan span = places.lineSpan(keyStart, 1);
    return keyColumn(lineText(places, span.line), key) == span.column ? span.line : -1;
}

int memberLine(
    const TextPlaces &places, int objectLine, const QString &objectKey, const QString &key)
{
    if (key.isEmpty())
        return -1;
    const auto braces = objectBraces(places, objectLine, objectKey);
    if (!braces)
        return -1;
    const QStringView name = unquoted(key);
    // Of a key the object gives more than once, XVM reads the last.
    qsizetype last = -1;
    for (const TextItem &item : places.itemsOf(braces->first)) {
        if (item.kind == TextItem::Kind::Member && item.key == name)
            last = item.keyStart;
    }
    return last < 0 ? -1 : reachableLine(places, last, key);
}

QHash<QString, RepeatedMember> repeatedMembers(const TextPlaces &places, qsizetype open)
{
    QHash<QString, qsizetype> last;
    QHash<QString, RepeatedMember> repeated;
    for (const TextItem &item : places.itemsOf(open)) {
        if (item.kind != TextItem::Kind::Member)
            continue;
        const auto before = last.constFind(item.key);
        if (before != last.cend())
            repeated[item.key].earlier.append(*before);
        last.insert(item.key, item.keyStart);
    }
    for (auto it = repeated.begin(); it != repeated.end(); ++it) {
        const QString quoted = QLatin1Char('"') + it.key() + QLatin1Char('"');
        const qsizetype lastAt = last.value(it.key());
        it->line = reachableLine(places, lastAt, quoted);
        it->lastLine = places.lineSpan(lastAt, 1).line;
    }
    return repeated;
}

int memberLine(
    const QStringList &lines, int objectLine, const QString &objectKey, const QString &key)
{
    return memberLine(TextPlaces(joinListText(lines)), objectLine, objectKey, key);
}
