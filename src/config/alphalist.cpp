/*
 * Reads the named transparency lists and the threshold tables out of a configuration text, and
 * writes edited values back into their tokens. Both readers find the list after its key with
 * findListBlock(), then walk its items into values or rows. Each save cuts the list again from the
 * lines it is given and matches every edit against the entry at its index. Edits that pass become
 * token replacements, all handed to replaceTokens() in one call; each one that does not pass goes
 * to `refused` with its reason. alphaNames() supplies the names a row's transparency may refer to,
 * in the same prefixed form the rows show.
 */
#include "alphalist.h"

#include "listvalues.h"
#include "textplaces.h"

#include <algorithm>

namespace {

// The named lists whose values references give with or without "def.".
const QStringList kNamedAlphaLists { QStringLiteral("alphaRating"), QStringLiteral("alphaHP") };

std::optional<int> wholeNumber(const QString &text)
{
    // Both checks must pass: isWholeNumberText() first, then toInt(), which also fails on text it
    // cannot hold as an int.
    if (!isWholeNumberText(text))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// True when nothing but blanks stands between `from` and the end of its line.
bool onlyBlanksAfter(const TextPlaces &places, qsizetype from)
{
    const QString &text = places.text();
    // The scan stops at the first line feed or at the end of the text; an empty tail counts as
    // blanks only.
    for (qsizetype i = from; i < text.size() && text.at(i) != QLatin1Char('\n'); ++i) {
        // Every code unit up to 32 counts as a blank, so tabs and carriage returns do too; any
        // visible character makes the result false.
        if (text.at(i).unicode() > 32)
            return false;
    }
    return true;
}

// The named values of the list whose object opens at `block`. A value whose
// key the list gives again further on, and every value of a list a later key
// replaces (`replacedBy`), is shown and never written.
AlphaNamedList namedAt(const TextPlaces &places, qsizetype block, const QString &prefix,
    const LaterMember &replacedBy = {})
{
    AlphaNamedList list;
    list.found = true;
    list.prefix = prefix;
    list.replacedBy = replacedBy;
    const QVector<TextItem> items = places.itemsOf(block);
    // The loop reads replacing.at(i) for every item index, so this must hold one entry per item of
    // `items`.
    const QVector<LaterMember> replacing = replacingMembers(places, items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TextItem &item = items.at(i);
        const std::optional<ValueToken> token
            = memberToken(places, item, !replacedBy.exists() && !replacing.at(i).exists());
        // Items without a token add no value, so an index into `values` counts only the items
        // kept; a save must cut the list the same way for the indexes to match.
        if (!token)
            continue;
        AlphaNamedValue value;
        value.key = item.key;
        value.replacedBy = replacing.at(i);
        value.token = token->text;
        value.at = token->at;
        value.line = places.lineSpan(item.keyStart, 0).line;
        if (value.token.contains(QLatin1Char('"'))) {
            // A reference shows the name it holds and never gets a number. A quoted token such as
            // "\"80\"" shows 80 and also reads as the whole number 80.
            value.shown = value.token.startsWith(QLatin1Char('$')) ? referenceName(value.token)
                                                                   : quotedName(value.token);
            if (!value.token.startsWith(QLatin1Char('$')))
                value.value = wholeNumber(value.shown);
        } else {
            // A bare number counts only when nothing but the line end follows it.
            value.shown = value.token;
            // Any visible character between the member's end and the line end, such as a trailing
            // comment, leaves `value` empty while the token is still shown.
            if (onlyBlanksAfter(places, item.end))
                value.value = wholeNumber(value.token);
        }
        list.values.append(value);
    }
    return list;
}

AlphaNamedList cutNamed(const TextPlaces &places, const QString &name)
{
    const ListBlock block = findListBlock(places, name, QLatin1Char('{'));
    // A missing list comes back default-built, with `found` false and no values.
    if (!block.found())
        return {};
    return namedAt(places, block.open, namedListPrefix(places, block.open, name), block.replacedBy);
}

AlphaTable cutRows(const TextPlaces &places, const QString &name)
{
    AlphaTable table;
    const ListBlock block = findListBlock(places, name, QLatin1Char('['));
    table.found = block.found();
    if (!table.found)
        return table;
    table.replacedBy = block.replacedBy;
    // The prefixes let a reference in a row be shown in the form the file's own named lists use.
    const QHash<QString, QString> prefixes = namedListPrefixes(places, kNamedAlphaLists);
    for (const TextItem &object : places.itemsOf(block.open)) {
        // Only object items become rows; comments and every other kind are passed over without
        // taking an index.
        if (object.kind != TextItem::Kind::Object)
            continue;
        const QVector<ValueToken> values
            = rowTokens(places, object, QLatin1String("alpha"), !block.replacedBy.exists());
        // An object with fewer than two tokens is skipped and takes no index. The first token is
        // the threshold and the second the transparency.
        if (values.size() < 2)
            continue;
        AlphaRow row;
        // The row text is kept so that a save can compare it with the edit's loadedText.
        row.text = places.text().mid(object.start, object.length());
        row.line = places.lineSpan(object.start, 0).line;
        row.thresholdToken = values.at(0).text;
        row.thresholdAt = values.at(0).at;
        row.alphaToken = values.at(1).text;
        row.alphaAt = values.at(1).at;
        if (row.alphaToken.startsWith(QLatin1Char('$')))
            row.alphaText = nameInFileForm(referenceName(row.alphaToken), prefixes);
        else if (row.alphaToken.contains(QLatin1Char('"')))
            row.alphaText = quotedName(row.alphaToken);
        else
            row.alphaText = row.alphaToken;
        table.rows.append(row);
    }
    return table;
}

} // namespace

AlphaNamedList readAlphaNamedList(const TextPlaces &places, const QString &name)
{
    return cutNamed(places, name);
}

// For callers that hold only the lines: the text is joined and cut afresh on each call.
AlphaNamedList readAlphaNamedList(const QStringList &lines, const QString &name)
{
    return cutNamed(TextPlaces(joinListText(lines)), name);
}

AlphaTable readAlphaTable(const TextPlaces &places, const QString &name)
{
    return cutRows(places, name);
}

AlphaTable readAlphaTable(const QStringList &lines, const QString &name)
{
    return cutRows(TextPlaces(joinListText(lines)), name);
}

QStringList saveAlphaNamedList(const QStringList &lines, const QString &name,
    const QVector<AlphaNamedEdit> &edits, RefusedValues *refused)
{
    using Reason = RefusedValue::Reason;
    // With no edits the lines come back as given, without the text being cut at all.
    if (edits.isEmpty())
        return lines;
    const TextPlaces places(joinListText(lines));
    const AlphaNamedList list = cutNamed(places, name);
    QVector<TokenReplacement> pieces;
    for (const AlphaNamedEdit &edit : edits) {
        // An index outside the values gives no entry, and the key check below then refuses the
        // edit.
        const AlphaNamedValue *value = edit.index >= 0 && edit.index < list.values.size()
            ? &list.values.at(edit.index)
            : nullptr;
        const QString token = alphaNamedToken(edit.value);
        std::optional<Reason> why;
        if (!value || value->key != edit.key) {
            const bool keyThere = std::any_of(list.values.cbegin(), list.values.cend(),
                [&edit](const AlphaNamedValue &other) { return other.key == edit.key; });
            // A key still present at another index means the entries have moved (Changed); a key
            // found nowhere is KeyGone.
            why = keyThere ? Reason::Changed : Reason::KeyGone;
        } else if ((edit.loadedToken && value->token != *edit.loadedToken)
            || value->replacedBy.exists() || list.replacedBy.exists()) {
            why = Reason::Changed;
        } else if (value->at < 0 || !fitsAsToken(places, value->at, value->token.size(), token)) {
            why = Reason::OffItsLine;
        }
        if (why) {
            if (refused)
                refused->append({ name + QLatin1Char('.') + edit.key, *why, {} });
            continue;
        }
        // The new token replaces exactly the old token's characters from its place in the joined
        // text.
        pieces.append({ value->at, value->token.size(), token });
    }
    return replaceTokens(lines, places, pieces);
}

QStringList saveAlphaTable(const QStringList &lines, const QString &name,
    const QVector<AlphaRowEdit> &edits, RefusedValues *refused)
{
    using Reason = RefusedValue::Reason;
    if (edits.isEmpty())
        return lines;
    const TextPlaces places(joinListText(lines));
    const AlphaTable table = cutRows(places, name);
    // The names are taken once from the current text; both the check and the refusal of a
    // transparency use them.
    const QStringList names = alphaNames(places);
    QVector<TokenReplacement> pieces;
    for (const AlphaRowEdit &edit : edits) {
        // An edit with nothing to write is dropped without being refused.
        if (!edit.threshold && !edit.alphaText)
            continue;
        // Rows are numbered from 1 for the player: index 1 of "hp" is "hp #2".
        const QString rowName = name + QStringLiteral(" #") + QString::number(edit.index + 1);
        const auto refuse = [&](Reason reason, const QString &detail = {}) {
            if (refused)
                refused->append({ rowName, reason, detail });
        };
        const AlphaRow *row = edit.index >= 0 && edit.index < table.rows.size()
            ? &table.rows.at(edit.index)
            : nullptr;
        // A row that is gone, whose text differs from the loaded one, or whose table is replaced
        // refuses both its values at once.
        if (!row || row->text != edit.loadedText || table.replacedBy.exists()) {
            refuse(Reason::Changed);
            continue;
        }
        // The threshold and the transparency are written each on its own:
        // one refused leaves the other to be written.
        if (edit.threshold) {
            const QString &threshold = *edit.threshold;
            if (const auto why = refusedThreshold(rowName, threshold))
                refuse(why->reason, why->detail);
            else if (row->thresholdAt < 0
                || !fitsAsToken(places, row->thresholdAt, row->thresholdToken.size(), threshold))
                refuse(Reason::OffItsLine);
            else
                pieces.append({ row->thresholdAt, row->thresholdToken.size(), threshold });
        }
        if (edit.alphaText) {
            const QString alpha = alphaValueToken(*edit.alphaText, names);
            // Empty means the text is neither a number nor an offered name; refusedNumberText()
            // supplies the reason to report.
            if (alpha.isEmpty()) {
                const RefusedValue why = refusedNumberText(
                    rowName, *edit.alphaText, names, &places, QStringLiteral("alpha"));
                refuse(why.reason, why.detail);
            } else if (row->alphaAt < 0
                || !fitsAsToken(places, row->alphaAt, row->alphaToken.size(), alpha)) {
                refuse(Reason::OffItsLine);
            } else {
                pieces.append({ row->alphaAt, row->alphaToken.size(), alpha });
            }
        }
    }
    return replaceTokens(lines, places, pieces);
}

QString alphaNamedToken(int value)
{
    // 80 becomes "\"80\"", the quoted form named transparencies are written in.
    return QLatin1Char('"') + QString::number(value) + QLatin1Char('"');
}

QString alphaValueToken(const QString &text, const QStringList &names)
{
    const QString trimmed = text.trimmed();
    // A number token is returned as trimmed, for example "50.5"; it is not rounded.
    if (isNumberToken(trimmed))
        return trimmed;
    // Anything else is a name the page offers, or nothing a save may write.
    const QString name = offeredName(trimmed, names);
    // An offered name such as "alphaHP.low" is returned as a reference through fileReference();
    // text matching no name gives empty.
    return name.isEmpty() ? QString() : fileReference(name);
}

QStringList alphaNames(const TextPlaces &places)
{
    QStringList names;
    // Each name is the block's prefix plus a key, for example "def.alphaRating." with "bad", taken
    // from every value namedAt() returns.
    for (const NamedBlock &block : namedBlocks(places, kNamedAlphaLists)) {
        for (const AlphaNamedValue &value : namedAt(places, block.open, block.prefix).values)
            names.append(block.prefix + value.key);
    }
    return names;
}
