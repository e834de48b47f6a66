#include "alphalist.h"

#include "listpattern.h"
#include "listvalues.h"

#include <algorithm>

namespace {

struct Block
{
    qsizetype start = -1; // first character inside the brackets
    qsizetype end = -1; // the closing bracket
};

// The object or list after the first `"name":` outside comments whose value
// opens with `open`, up to its own closing bracket.
Block findBlock(const QString &text, const TextPlaces &places, const QString &name, QChar open)
{
    const QChar close = open == QLatin1Char('{') ? QLatin1Char('}') : QLatin1Char(']');
    const QString key = QLatin1Char('"') + name + QStringLiteral("\":");
    for (qsizetype at = text.indexOf(key); at >= 0; at = text.indexOf(key, at + 1)) {
        if (places.inComment(at))
            continue;
        qsizetype i = at + key.size();
        while (i < text.size() && text.at(i).isSpace())
            ++i;
        if (i >= text.size() || text.at(i) != open)
            continue;
        int depth = 0;
        bool inString = false;
        for (qsizetype j = i; j < text.size(); ++j) {
            const QChar c = text.at(j);
            if (places.inComment(j))
                continue;
            if (inString) {
                if (c == QLatin1Char('\\'))
                    ++j;
                else if (c == QLatin1Char('"'))
                    inString = false;
                continue;
            }
            if (c == QLatin1Char('"'))
                inString = true;
            else if (c == QLatin1Char('{') || c == QLatin1Char('['))
                ++depth;
            else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
                if (--depth == 0)
                    return c == close ? Block { i + 1, j } : Block {};
            }
        }
        return {};
    }
    return {};
}

qsizetype skipBlanks(const QString &text, qsizetype from, qsizetype to)
{
    while (from < to && (text.at(from) == QLatin1Char(' ') || text.at(from) == QLatin1Char('\t')))
        ++from;
    return from;
}

// The value token that starts at or after `from`: a reference to its "}", a
// quoted text with its quotes, or a bare token up to a comma, brace or blank.
qsizetype tokenEnd(const QString &text, qsizetype start, qsizetype limit)
{
    if (start >= limit)
        return start;
    const QChar first = text.at(start);
    if (first == QLatin1Char('$')) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), start);
        return close >= 0 ? close + 1 : limit;
    }
    if (first == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), start + 1);
        return close >= 0 && close < limit ? close + 1 : limit;
    }
    qsizetype end = start;
    while (end < limit && !QStringLiteral(",} \t\r\n").contains(text.at(end)))
        ++end;
    return end;
}

// Text between the first double quote and the next one (or the end).
QString quotedPart(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    if (open < 0)
        return text;
    const qsizetype close = text.indexOf(QLatin1Char('"'), open + 1);
    return (close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1)).trimmed();
}

std::optional<int> wholeNumber(const QString &text)
{
    if (!isWholeNumberText(text))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

struct NamedCut
{
    QString key;
    qsizetype tokenStart = -1;
    qsizetype tokenEnd = -1;
    AlphaNamedValue value;
};

struct NamedCuts
{
    bool found = false;
    QVector<NamedCut> entries;
};

const ListPattern &namedEntryPattern()
{
    static const ListPattern pattern(QStringLiteral("[\\s]\"(.*?)\":(.*?)\\n"));
    return pattern;
}

NamedCuts cutNamed(const QString &text, const TextPlaces &places, const QString &name)
{
    NamedCuts cuts;
    const Block block = findBlock(text, places, name, QLatin1Char('{'));
    if (block.start < 0)
        return cuts;
    cuts.found = true;
    for (const ListMatch &match : namedEntryPattern().allMatches(text, block.start, block.end)) {
        const qsizetype keyStart = match.groupStart(1);
        if (keyStart < 0 || places.inComment(keyStart))
            continue;
        NamedCut cut;
        cut.key = match.group(1);
        const qsizetype valueEnd = match.groupEnd(2);
        cut.tokenStart = skipBlanks(text, match.groupStart(2), valueEnd);
        cut.tokenEnd = tokenEnd(text, cut.tokenStart, valueEnd);
        AlphaNamedValue &value = cut.value;
        value.key = cut.key;
        value.line = places.lineSpan(keyStart, 0).line;
        value.token = text.mid(cut.tokenStart, cut.tokenEnd - cut.tokenStart);
        const QString raw = match.group(2).trimmed();
        if (raw.contains(QLatin1Char('"'))) {
            value.shown = quotedPart(raw);
            if (!value.token.startsWith(QLatin1Char('$')))
                value.value = wholeNumber(value.shown);
        } else {
            // A bare number counts only when nothing but the line end follows it.
            value.shown = raw;
            value.value = wholeNumber(raw);
        }
        cuts.entries.append(cut);
    }
    return cuts;
}

struct RowCut
{
    qsizetype start = -1;
    AlphaRow row;
    QString firstKey;
    QString secondKey;
    qsizetype thresholdStart = -1;
    qsizetype thresholdEnd = -1;
    qsizetype alphaStart = -1;
    qsizetype alphaEnd = -1;
};

struct RowCuts
{
    bool found = false;
    QVector<RowCut> rows;
};

const ListPattern &rowPattern()
{
    static const ListPattern pattern(
        QStringLiteral("\\{[\\s]\"(.*?)\":[\\s](.*?),(.*?)\"(.*?)\":[\\s](.*?)\\}"));
    return pattern;
}

std::optional<double> readNumber(const QString &token)
{
    return readDecimal(token).value;
}

RowCuts cutRows(const QString &text, const TextPlaces &places, const QString &name)
{
    RowCuts cuts;
    const Block block = findBlock(text, places, name, QLatin1Char('['));
    if (block.start < 0)
        return cuts;
    cuts.found = true;
    for (const ListMatch &match : rowPattern().allMatches(text, block.start, block.end)) {
        const qsizetype start = match.groupStart(0);
        if (start < 0 || places.inComment(start))
            continue;
        RowCut cut;
        cut.start = start;
        cut.firstKey = match.group(1);
        cut.secondKey = match.group(4);
        AlphaRow &row = cut.row;
        row.text = match.group(0);
        row.line = places.lineSpan(start, 0).line;

        const QString threshold = match.group(2);
        row.thresholdToken = threshold.trimmed();
        cut.thresholdStart = match.groupStart(2) + threshold.indexOf(row.thresholdToken);
        cut.thresholdEnd = cut.thresholdStart + row.thresholdToken.size();
        row.threshold = readNumber(row.thresholdToken);

        const QString alpha = match.group(5);
        const QString trimmed = alpha.trimmed();
        cut.alphaStart = match.groupStart(5) + alpha.indexOf(trimmed);
        if (trimmed.startsWith(QLatin1Char('$'))) {
            // The reference's own brace closed the row.
            cut.alphaEnd = match.groupEnd(0);
            row.alphaToken = text.mid(cut.alphaStart, cut.alphaEnd - cut.alphaStart);
            row.alphaText = quotedPart(trimmed);
        } else {
            cut.alphaEnd = cut.alphaStart + trimmed.size();
            row.alphaToken = trimmed;
            row.alphaText = trimmed.contains(QLatin1Char('"')) ? quotedPart(trimmed) : trimmed;
        }
        cuts.rows.append(cut);
    }
    return cuts;
}

} // namespace

AlphaNamedList readAlphaNamedList(const QStringList &lines, const QString &name)
{
    const QString text = joinListText(lines);
    const NamedCuts cuts = cutNamed(text, TextPlaces(text), name);
    AlphaNamedList list;
    list.found = cuts.found;
    for (const NamedCut &cut : cuts.entries)
        list.values.append(cut.value);
    return list;
}

AlphaTable readAlphaTable(const QStringList &lines, const QString &name)
{
    const QString text = joinListText(lines);
    const RowCuts cuts = cutRows(text, TextPlaces(text), name);
    AlphaTable table;
    table.found = cuts.found;
    for (const RowCut &cut : cuts.rows)
        table.rows.append(cut.row);
    return table;
}

QStringList saveAlphaNamedList(const QStringList &lines, const QString &name,
    const QVector<AlphaNamedEdit> &edits, QStringList *skipped)
{
    const QString text = joinListText(lines);
    const NamedCuts cuts = cutNamed(text, TextPlaces(text), name);
    QVector<TokenReplacement> pieces;
    for (const AlphaNamedEdit &edit : edits) {
        const bool same = edit.index >= 0 && edit.index < cuts.entries.size()
            && cuts.entries.at(edit.index).key == edit.key;
        if (!same) {
            if (skipped)
                skipped->append(name + QLatin1Char('.') + edit.key);
            continue;
        }
        const NamedCut &cut = cuts.entries.at(edit.index);
        pieces.append(
            { cut.tokenStart, cut.tokenEnd - cut.tokenStart, alphaNamedToken(edit.value) });
    }
    return replaceTokens(lines, text, pieces);
}

QStringList saveAlphaTable(const QStringList &lines, const QString &name,
    const QVector<AlphaRowEdit> &edits, QStringList *skipped)
{
    const QString text = joinListText(lines);
    const RowCuts cuts = cutRows(text, TextPlaces(text), name);
    QVector<TokenReplacement> pieces;
    for (const AlphaRowEdit &edit : edits) {
        const bool same = edit.index >= 0 && edit.index < cuts.rows.size()
            && cuts.rows.at(edit.index).row.text == edit.loadedText;
        if (!same) {
            if (skipped)
                skipped->append(name + QStringLiteral(" #") + QString::number(edit.index + 1));
            continue;
        }
        const RowCut &cut = cuts.rows.at(edit.index);
        if (edit.threshold)
            pieces.append({ cut.thresholdStart, cut.thresholdEnd - cut.thresholdStart,
                alphaThresholdToken(*edit.threshold) });
        if (edit.alphaText)
            pieces.append({ cut.alphaStart, cut.alphaEnd - cut.alphaStart,
                alphaValueToken(*edit.alphaText) });
    }
    return replaceTokens(lines, text, pieces);
}

QString alphaNamedToken(int value)
{
    return QLatin1Char('"') + QString::number(value) + QLatin1Char('"');
}

QString alphaThresholdToken(double value)
{
    return fileNumber(value);
}

QString alphaValueToken(const QString &text)
{
    const QString trimmed = text.trimmed();
    return isWholeNumberText(trimmed) ? trimmed : fileReference(trimmed);
}
