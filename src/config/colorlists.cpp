#include "colorlists.h"

#include "config/listpattern.h"
#include "config/listvalues.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A value token in the joined text.
struct TokenSpot
{
    qsizetype start = -1;
    QString token;

    bool isValid() const { return start >= 0 && !token.isEmpty(); }
    qsizetype end() const { return start + token.size(); }
};

// How far a token may run (a long reference).
constexpr qsizetype kTokenReach = 1024;

// The token after the colon at `colon`, also on a later line; it must lie on
// one line.
TokenSpot tokenAfterColon(const QString &text, qsizetype colon)
{
    TokenSpot spot;
    qsizetype at = colon + 1;
    while (at < text.size() && text.at(at).unicode() <= 32)
        ++at;
    QString token = new_change_str(QStringLiteral(":"), text.mid(colon, kTokenReach));
    // A bare token ends with its line too.
    if (!token.startsWith(QLatin1Char('"')) && !token.startsWith(QLatin1Char('$'))) {
        const qsizetype lineEnd = token.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        if (lineEnd >= 0)
            token.truncate(lineEnd);
    }
    if (token.isEmpty() || text.mid(at, token.size()) != token || token.contains(QLatin1Char('\n'))
        || token.contains(QLatin1Char('\r')))
        return spot;
    spot.start = at;
    spot.token = token;
    return spot;
}

// The first match of the block pattern that does not start in a comment.
std::optional<ListMatch> findBlock(
    const QString &text, const TextPlaces &places, const QString &pattern)
{
    const ListPattern block(pattern);
    qsizetype from = 0;
    while (auto match = block.firstMatch(text, from)) {
        if (!places.inComment(match->groupStart(0)))
            return match;
        from = match->groupStart(0) + 1;
    }
    return std::nullopt;
}

const ListPattern &entryKeyPattern()
{
    static const ListPattern pattern(QStringLiteral("[ \\/\\t]\"([^\"\\r\\n]*)\":"));
    return pattern;
}

const ListPattern &rowKeyPattern()
{
    static const ListPattern pattern(QStringLiteral("[\\n\\s]\"([^\"\\r\\n]*)\":"));
    return pattern;
}

const ListPattern &secondKeyPattern()
{
    static const ListPattern pattern(QStringLiteral("\"([^\"\\r\\n]*)\":"));
    return pattern;
}

bool opensObject(const QString &token)
{
    return token.startsWith(QLatin1Char('{')) || token.startsWith(QLatin1Char('['));
}

struct PlacedEntry
{
    NamedColor entry;
    TokenSpot spot;
};

QVector<PlacedEntry> cutNamedColors(
    const QString &text, const TextPlaces &places, const QString &blockPattern, bool *found)
{
    QVector<PlacedEntry> entries;
    const std::optional<ListMatch> block = findBlock(text, places, blockPattern);
    *found = block.has_value();
    if (!block)
        return entries;
    const qsizetype end = block->groupEnd(0);
    qsizetype from = block->groupStart(1);
    while (auto match = entryKeyPattern().firstMatch(text, from, end)) {
        const qsizetype colon = match->groupEnd(0) - 1;
        from = colon + 1;
        // "//" right before the key's quote comments the entry out.
        if (match->group(0).startsWith(QLatin1Char('/')))
            continue;
        const TokenSpot spot = tokenAfterColon(text, colon);
        if (!spot.isValid() || opensObject(spot.token))
            continue;
        from = spot.end();
        PlacedEntry placed;
        NamedColor &entry = placed.entry;
        entry.key = match->group(1);
        for (const PlacedEntry &before : std::as_const(entries))
            entry.occurrence += before.entry.key == entry.key ? 1 : 0;
        entry.commented = places.inComment(match->groupStart(1));
        entry.token = spot.token;
        entry.isBoolean
            = spot.token == QLatin1String("true") || spot.token == QLatin1String("false");
        entry.boolean = spot.token == QLatin1String("true");
        if (!entry.isBoolean)
            entry.shown = shownColorOf(spot.token);
        placed.spot = spot;
        entries.append(placed);
    }
    return entries;
}

struct PlacedRow
{
    ColorTableRow row;
    TokenSpot threshold;
    TokenSpot color;
};

QVector<PlacedRow> cutColorTable(
    const QString &text, const TextPlaces &places, const QString &tablePattern, bool *found)
{
    QVector<PlacedRow> rows;
    const std::optional<ListMatch> block = findBlock(text, places, tablePattern);
    *found = block.has_value();
    if (!block)
        return rows;
    const qsizetype end = block->groupEnd(0);
    qsizetype from = block->groupStart(1);
    while (auto first = rowKeyPattern().firstMatch(text, from, end)) {
        const qsizetype keyStart = first->groupStart(1) - 1;
        from = first->groupEnd(0);
        const TokenSpot threshold = tokenAfterColon(text, first->groupEnd(0) - 1);
        if (!threshold.isValid() || opensObject(threshold.token))
            continue;
        const auto second = secondKeyPattern().firstMatch(text, threshold.end(), end);
        if (!second)
            break;
        from = second->groupEnd(0);
        const TokenSpot color = tokenAfterColon(text, second->groupEnd(0) - 1);
        if (!color.isValid())
            continue;
        // A row ends with its line, as a table writes one row a line.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), color.end());
        from = lineEnd < 0 ? end : qMax(color.end(), lineEnd + 1);
        PlacedRow placed;
        placed.row.text = text.mid(keyStart, color.end() - keyStart);
        placed.row.commented = places.inComment(keyStart);
        placed.row.threshold = threshold.token;
        placed.row.colorToken = color.token;
        placed.row.shown = shownColorOf(color.token);
        placed.threshold = threshold;
        placed.color = color;
        rows.append(placed);
    }
    return rows;
}

struct Replacement
{
    TokenSpot spot;
    QString token;
};

// The replacements in the shared form: each token in place of its spot.
QStringList applyReplacements(
    const QString &text, const QStringList &lines, const QVector<Replacement> &replacements)
{
    QVector<TokenReplacement> pieces;
    for (const Replacement &replacement : replacements)
        pieces.append({ replacement.spot.start, replacement.spot.token.size(), replacement.token });
    return replaceTokens(lines, text, pieces);
}

QString quotedName(const QString &token)
{
    const qsizetype open = token.indexOf(QLatin1Char('"'));
    if (open < 0)
        return {};
    const qsizetype close = token.indexOf(QLatin1Char('"'), open + 1);
    return trimBlanks(close < 0 ? token.mid(open + 1) : token.mid(open + 1, close - open - 1));
}

bool isHexColorText(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return hex.match(text).hasMatch();
}

} // namespace

ShownColor shownColorOf(const QString &token)
{
    ShownColor shown;
    const QString name = quotedName(token);
    if (token.contains(QLatin1Char('$'))) {
        shown.text = QString(name).remove(QLatin1Char(','));
        shown.isReference = true;
        shown.readable = !shown.text.isEmpty() && fileReference(shown.text) == token;
        return shown;
    }
    shown.text
        = QLatin1Char('#') + DelStartEnd(RecStartEnd(QString(name).remove(QLatin1Char(','))));
    static const QRegularExpression hexToken(QStringLiteral("^\"0[xX][0-9A-Fa-f]{6}\"$"));
    shown.readable = hexToken.match(token).hasMatch();
    if (isHexColorText(shown.text))
        shown.color = HexToTColor(shown.text);
    return shown;
}

std::optional<TColor> colorOfName(const SubstitutionList &list, const QString &name)
{
    QString current = name;
    for (int step = 0; step <= list.size(); ++step) {
        const QString entry = list.entryNamed(current);
        if (entry.isEmpty())
            return std::nullopt;
        const QString value = entry.mid(entry.indexOf(QLatin1Char('=')) + 1);
        if (value.startsWith(QLatin1Char('#')))
            return isHexColorText(value) ? HexToTColor(value) : std::nullopt;
        current = value;
    }
    return std::nullopt;
}

std::optional<QString> colorTokenOf(const QString &editText)
{
    if (isHexColorText(editText))
        return QLatin1String("\"0x") + editText.mid(1) + QLatin1Char('"');
    if (editText == QLatin1String("null"))
        return editText;
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.\\-]+$"));
    if (name.match(editText).hasMatch())
        return fileReference(editText);
    return std::nullopt;
}

bool isThresholdText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

NamedColorList readNamedColors(const QStringList &lines, const QString &blockPattern)
{
    NamedColorList list;
    const QString text = joinListText(lines);
    for (const PlacedEntry &placed :
        cutNamedColors(text, TextPlaces(text), blockPattern, &list.found))
        list.entries.append(placed.entry);
    return list;
}

QStringList saveNamedColors(const QStringList &lines, const QString &blockPattern,
    const QVector<NamedColorEdit> &edits, QStringList *notWritten)
{
    const QString text = joinListText(lines);
    bool found = false;
    const QVector<PlacedEntry> entries
        = cutNamedColors(text, TextPlaces(text), blockPattern, &found);
    QVector<Replacement> replacements;
    for (const NamedColorEdit &edit : edits) {
        if (!edit.colorText && !edit.boolean)
            continue;
        const auto placed = std::find_if(entries.cbegin(), entries.cend(), [&](const auto &p) {
            return p.entry.key == edit.key && p.entry.occurrence == edit.occurrence;
        });
        std::optional<QString> token;
        if (placed != entries.cend() && !placed->entry.commented) {
            if (edit.boolean && placed->entry.isBoolean)
                token = fileBoolean(*edit.boolean);
            else if (edit.colorText && !placed->entry.isBoolean)
                token = colorTokenOf(*edit.colorText);
        }
        if (!token) {
            if (notWritten)
                *notWritten << edit.key;
            continue;
        }
        replacements.append({ placed->spot, *token });
    }
    return applyReplacements(text, lines, replacements);
}

ColorTable readColorTable(const QStringList &lines, const QString &tablePattern)
{
    ColorTable table;
    const QString text = joinListText(lines);
    for (const PlacedRow &placed :
        cutColorTable(text, TextPlaces(text), tablePattern, &table.found))
        table.rows.append(placed.row);
    return table;
}

QStringList saveColorTable(const QStringList &lines, const QString &tablePattern,
    const QVector<ColorTableEdit> &edits, QStringList *notWritten)
{
    const QString text = joinListText(lines);
    bool found = false;
    const QVector<PlacedRow> rows = cutColorTable(text, TextPlaces(text), tablePattern, &found);
    QVector<Replacement> replacements;
    for (const ColorTableEdit &edit : edits) {
        if (!edit.threshold && !edit.colorText)
            continue;
        const bool sameRow = edit.index >= 0 && edit.index < rows.size()
            && rows.at(edit.index).row.text == edit.loadedText
            && !rows.at(edit.index).row.commented;
        const bool thresholdOk = !edit.threshold || isThresholdText(*edit.threshold);
        const std::optional<QString> color
            = edit.colorText ? colorTokenOf(*edit.colorText) : std::nullopt;
        if (!sameRow || !thresholdOk || (edit.colorText && !color)) {
            if (notWritten)
                *notWritten << QString::number(edit.index + 1);
            continue;
        }
        const PlacedRow &placed = rows.at(edit.index);
        if (edit.threshold)
            replacements.append({ placed.threshold, *edit.threshold });
        if (color)
            replacements.append({ placed.color, *color });
    }
    return applyReplacements(text, lines, replacements);
}
