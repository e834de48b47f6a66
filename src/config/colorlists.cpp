#include "colorlists.h"

#include "config/listvalues.h"
#include "config/textplaces.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The named lists whose values references give with or without "def.".
const QStringList kNamedColorLists { QStringLiteral("colorRating"), QStringLiteral("colorHP") };

bool isBooleanToken(const QString &token)
{
    return token == QLatin1String("true") || token == QLatin1String("false");
}

// What a comment inside a list holds, read as the inside of that list.
struct CommentText
{
    TextPlaces places;
    QVector<TextItem> items;

    explicit CommentText(const QString &body)
        : places(body)
        , items(places.itemsIn(0, places.size()))
    { }
};

QString commentBody(const TextPlaces &places, const TextItem &comment)
{
    return places.text().mid(comment.start, comment.length());
}

NamedColor namedColorOf(const QString &key, const ValueToken &token,
    const QHash<QString, QString> &prefixes, QHash<QString, int> &seen)
{
    NamedColor entry;
    entry.key = key;
    entry.occurrence = seen[key]++;
    entry.token = token.text;
    entry.at = token.at;
    entry.isBoolean = isBooleanToken(token.text);
    entry.boolean = token.text == QLatin1String("true");
    if (!entry.isBoolean) {
        entry.shown = shownColorOf(token.text);
        if (entry.shown.isReference)
            entry.shown.text = nameInFileForm(entry.shown.text, prefixes);
    }
    return entry;
}

// The named values of the list whose object opens at `block`. A value whose
// key the list gives again further on, and every value of a list a later key
// replaces (`replacedBy`), is shown and never written.
NamedColorList namedColorsAt(const TextPlaces &places, qsizetype block, const QString &prefix,
    const LaterMember &replacedBy = {})
{
    NamedColorList list;
    list.found = true;
    list.prefix = prefix;
    list.replacedBy = replacedBy;
    const QHash<QString, QString> prefixes = namedListPrefixes(places, kNamedColorLists);
    QHash<QString, int> seen;
    const QVector<TextItem> items = places.itemsOf(block);
    const QVector<LaterMember> replacing = replacingMembers(places, items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TextItem &item = items.at(i);
        if (item.kind == TextItem::Kind::Member) {
            const bool live = !replacedBy.exists() && !replacing.at(i).exists();
            if (const auto token = memberToken(places, item, live)) {
                list.entries.append(namedColorOf(item.key, *token, prefixes, seen));
                list.entries.last().replacedBy = replacing.at(i);
            }
            continue;
        }
        if (item.kind != TextItem::Kind::Comment)
            continue;
        // "// "blind": ..." is an entry commented out; "//"old": ..." is none.
        const CommentText comment(commentBody(places, item));
        for (const TextItem &inner : comment.items) {
            const QChar before
                = inner.keyStart > 0 ? comment.places.text().at(inner.keyStart - 1) : QChar();
            if (before != QLatin1Char(' ') && before != QLatin1Char('\t'))
                continue;
            if (const auto token = memberToken(comment.places, inner, false)) {
                list.entries.append(namedColorOf(inner.key, *token, prefixes, seen));
                list.entries.last().commented = true;
            }
        }
    }
    return list;
}

NamedColorList cutNamedColors(const TextPlaces &places, const QString &name)
{
    const ListBlock block = findListBlock(places, name, QLatin1Char('{'));
    if (!block.found())
        return {};
    return namedColorsAt(
        places, block.open, namedListPrefix(places, block.open, name), block.replacedBy);
}

// A row read from the object `object` of `rowPlaces`; none when it holds no
// two values with a token.
std::optional<ColorTableRow> rowOf(const TextPlaces &rowPlaces, const TextItem &object,
    bool commented, const QHash<QString, QString> &prefixes)
{
    const QVector<ValueToken> values
        = rowTokens(rowPlaces, object, QLatin1String("color"), !commented);
    if (values.size() < 2)
        return std::nullopt;
    ColorTableRow row;
    row.text = rowPlaces.text().mid(object.start, object.length());
    row.commented = commented;
    row.threshold = values.at(0).text;
    row.thresholdAt = values.at(0).at;
    row.colorToken = values.at(1).text;
    row.colorAt = values.at(1).at;
    row.shown = shownColorOf(row.colorToken);
    if (row.shown.isReference)
        row.shown.text = nameInFileForm(row.shown.text, prefixes);
    return row;
}

ColorTable cutColorTable(const TextPlaces &places, const QString &name)
{
    ColorTable table;
    const ListBlock block = findListBlock(places, name, QLatin1Char('['));
    table.found = block.found();
    if (!table.found)
        return table;
    table.replacedBy = block.replacedBy;
    const QHash<QString, QString> prefixes = namedListPrefixes(places, kNamedColorLists);
    for (const TextItem &item : places.itemsOf(block.open)) {
        if (item.kind == TextItem::Kind::Object) {
            if (auto row = rowOf(places, item, false, prefixes)) {
                if (block.replacedBy.exists())
                    row->thresholdAt = row->colorAt = -1;
                table.rows.append(*row);
            }
            continue;
        }
        if (item.kind != TextItem::Kind::Comment)
            continue;
        const CommentText comment(commentBody(places, item));
        for (const TextItem &inner : comment.items) {
            if (inner.kind != TextItem::Kind::Object)
                continue;
            if (auto row = rowOf(comment.places, inner, true, prefixes))
                table.rows.append(*row);
        }
    }
    return table;
}

bool isHexColorText(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return hex.match(text).hasMatch();
}

// What each name stands for, by its name in lower case: a colour, or the
// name it refers to.
using NameValues = QHash<QString, QString>;

NameValues nameValuesOf(const SubstitutionList &names)
{
    NameValues values;
    for (const QString &entry : names.entries()) {
        const QString name = SubstitutionList::nameOf(entry);
        values.insert(name.toLower(), entry.mid(name.size() + 1));
    }
    return values;
}

// True when a reference to `name` written at the named value `own` sends XVM
// round references that never reach a colour: `name` is `own`, or what it
// refers to leads back to `own` or round another loop.
bool referenceLoops(const NameValues &values, const QString &own, const QString &name)
{
    QString current = name;
    for (qsizetype step = 0; step <= values.size(); ++step) {
        if (current.compare(own, Qt::CaseInsensitive) == 0)
            return true;
        const auto found = values.constFind(current.toLower());
        if (found == values.cend() || !values.contains(found->toLower()))
            return false;
        current = *found;
    }
    return true;
}

} // namespace

ShownColor shownColorOf(const QString &token)
{
    ShownColor shown;
    if (token.contains(QLatin1Char('$'))) {
        const QString name = referenceName(token);
        shown.text = QString(name).remove(QLatin1Char(','));
        shown.isReference = true;
        // A reference that holds the name alone, blanks allowed.
        static const QRegularExpression alone(QStringLiteral("^\\$\\{\\s*\"[^\"]*\"\\s*\\}$"));
        shown.readable = !shown.text.isEmpty() && alone.match(token).hasMatch();
        return shown;
    }
    // No colour, which a save writes as such ("null"), shown as written.
    if (token == QLatin1String("null")) {
        shown.text = token;
        shown.readable = true;
        return shown;
    }
    const QString name = quotedName(token);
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

SubstitutionList colorNames(const TextPlaces &places)
{
    SubstitutionList names;
    QVector<NamedColorList> lists { cutNamedColors(places, QStringLiteral("def")) };
    for (const NamedBlock &block : namedBlocks(places, kNamedColorLists))
        lists.append(namedColorsAt(places, block.open, block.prefix));
    for (const NamedColorList &list : std::as_const(lists)) {
        if (list.replacedBy.exists())
            continue;
        for (const NamedColor &entry : list.entries) {
            // A name stands for the colour of its entry XVM reads.
            if (!entry.isBoolean && !entry.commented && !entry.replacedBy.exists())
                names.add(list.prefix + entry.key + QLatin1Char('=') + entry.shown.text);
        }
    }
    return names;
}

NamedColorList readNamedColors(const TextPlaces &places, const QString &name)
{
    return cutNamedColors(places, name);
}

NamedColorList readNamedColors(const QStringList &lines, const QString &name)
{
    return cutNamedColors(TextPlaces(joinListText(lines)), name);
}

namespace {

// One named-colour edit as the save judges it: the token to write, or why not.
struct NamedColorVerdict
{
    const NamedColorEdit *edit = nullptr;
    const NamedColor *entry = nullptr;
    QString token;
    std::optional<RefusedValue::Reason> refused;
    QString detail;
    QString own; // the entry's name for references, in lower case; empty: none refers to it
    QString offered; // the name a colour edit refers to; empty: no reference
    QString standsFor; // what the name stands for once written: a colour or a name
};

NamedColorVerdict judgeNamedColor(const TextPlaces &places, const NamedColorList &list,
    const NamedColor *entry, const NamedColorEdit &edit, const QStringList &names)
{
    using Reason = RefusedValue::Reason;
    NamedColorVerdict verdict;
    verdict.edit = &edit;
    verdict.entry = entry;
    if (!entry) {
        verdict.refused = Reason::KeyGone;
        return verdict;
    }
    // Shown as it was loaded, live and in its kind, or another program changed it.
    const bool asLoaded = !edit.loadedToken || entry->token == *edit.loadedToken;
    const bool live = !entry->commented && !entry->replacedBy.exists() && !list.replacedBy.exists();
    const bool sameKind = edit.boolean ? entry->isBoolean : !entry->isBoolean;
    if (!asLoaded || !live || !sameKind) {
        verdict.refused = Reason::Changed;
        return verdict;
    }
    if (edit.boolean) {
        verdict.token = fileBoolean(*edit.boolean);
    } else {
        verdict.token = fileColorText(*edit.colorText, names);
        if (verdict.token.isEmpty()) {
            const RefusedValue why = refusedColorText(edit.key, *edit.colorText, names, &places);
            verdict.refused = why.reason;
            verdict.detail = why.detail;
            return verdict;
        }
        verdict.own = (list.prefix + edit.key).toLower();
        verdict.offered = offeredName(*edit.colorText, names);
        verdict.standsFor = verdict.offered.isEmpty() ? *edit.colorText : verdict.offered;
    }
    if (entry->at < 0 || !fitsAsToken(places, entry->at, entry->token.size(), verdict.token))
        verdict.refused = Reason::OffItsLine;
    return verdict;
}

// Refuses each reference that would send XVM round a loop in the file as
// the save writes it: the file's names with the edits that are written. An
// edit refused for any reason takes no part; a reference is written once it
// resolves with those written before it, and one that did not is judged
// again after each pass that wrote another, until a pass writes none. So
// every reference written resolves, and none is refused for another's sake.
void refuseLoops(QVector<NamedColorVerdict> &verdicts, const NameValues &fileValues)
{
    QVector<qsizetype> pending; // references not yet known to resolve
    NameValues written = fileValues;
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        const NamedColorVerdict &verdict = verdicts.at(i);
        if (verdict.refused)
            continue;
        if (!verdict.offered.isEmpty())
            pending.append(i);
        else if (written.contains(verdict.own))
            written.insert(verdict.own, verdict.standsFor);
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (qsizetype k = 0; k < pending.size(); ++k) {
            const NamedColorVerdict &verdict = verdicts.at(pending.at(k));
            NameValues trial = written;
            if (trial.contains(verdict.own))
                trial.insert(verdict.own, verdict.standsFor);
            if (referenceLoops(trial, verdict.own, verdict.offered))
                continue;
            written = trial;
            pending.removeAt(k--);
            changed = true;
        }
    }
    for (qsizetype i : std::as_const(pending))
        verdicts[i].refused = RefusedValue::Reason::ReferenceLoop;
}

} // namespace

QStringList saveNamedColors(const QStringList &lines, const QString &name,
    const QVector<NamedColorEdit> &edits, RefusedValues *refused)
{
    QVector<RefusedValues> refusedOfList;
    const QStringList result
        = saveNamedColorLists(lines, { { name, edits } }, refused ? &refusedOfList : nullptr);
    if (refused && !refusedOfList.isEmpty())
        *refused << refusedOfList.first();
    return result;
}

QStringList saveNamedColorLists(const QStringList &lines, const QVector<NamedColorListEdits> &lists,
    QVector<RefusedValues> *refused)
{
    if (refused)
        *refused = QVector<RefusedValues>(lists.size());
    const bool none = std::all_of(lists.cbegin(), lists.cend(),
        [](const NamedColorListEdits &list) { return list.edits.isEmpty(); });
    if (none)
        return lines;
    const TextPlaces places(joinListText(lines));
    const SubstitutionList substitutions = colorNames(places);
    const QStringList names = substitutions.names();
    // Every list is cut before any edit is judged: the verdicts point into them.
    std::vector<NamedColorList> cut;
    cut.reserve(size_t(lists.size()));
    for (const NamedColorListEdits &list : lists)
        cut.push_back(cutNamedColors(places, list.name));
    QVector<NamedColorVerdict> verdicts;
    QVector<qsizetype> listOf; // the index in `lists` of each verdict's list
    for (qsizetype l = 0; l < lists.size(); ++l) {
        const NamedColorList &list = cut[size_t(l)];
        QHash<std::pair<QString, int>, const NamedColor *> byKey;
        for (const NamedColor &entry : list.entries)
            byKey.insert({ entry.key, entry.occurrence }, &entry);
        for (const NamedColorEdit &edit : lists.at(l).edits) {
            if (!edit.colorText && !edit.boolean)
                continue;
            verdicts.append(judgeNamedColor(
                places, list, byKey.value({ edit.key, edit.occurrence }), edit, names));
            listOf.append(l);
        }
    }
    refuseLoops(verdicts, nameValuesOf(substitutions));
    QVector<TokenReplacement> replacements;
    for (qsizetype v = 0; v < verdicts.size(); ++v) {
        const NamedColorVerdict &verdict = verdicts.at(v);
        if (verdict.refused) {
            if (refused)
                (*refused)[listOf.at(v)].append(
                    { verdict.edit->key, *verdict.refused, verdict.detail });
            continue;
        }
        replacements.append({ verdict.entry->at, verdict.entry->token.size(), verdict.token });
    }
    return replaceTokens(lines, places, replacements);
}

ColorTable readColorTable(const TextPlaces &places, const QString &name)
{
    return cutColorTable(places, name);
}

ColorTable readColorTable(const QStringList &lines, const QString &name)
{
    return cutColorTable(TextPlaces(joinListText(lines)), name);
}

QStringList saveColorTable(const QStringList &lines, const QString &name,
    const QVector<ColorTableEdit> &edits, RefusedValues *refused)
{
    using Reason = RefusedValue::Reason;
    if (edits.isEmpty())
        return lines;
    const TextPlaces places(joinListText(lines));
    const ColorTable table = cutColorTable(places, name);
    const QStringList names = colorNames(places).names();
    QVector<TokenReplacement> replacements;
    for (const ColorTableEdit &edit : edits) {
        if (!edit.threshold && !edit.colorText)
            continue;
        const QString number = QString::number(edit.index + 1);
        const auto refuse = [&](Reason reason, const QString &detail = {}) {
            if (refused)
                refused->append({ number, reason, detail });
        };
        const ColorTableRow *row = edit.index >= 0 && edit.index < table.rows.size()
            ? &table.rows.at(edit.index)
            : nullptr;
        if (!row || row->text != edit.loadedText || row->commented) {
            refuse(Reason::Changed);
            continue;
        }
        // The threshold and the colour are written each on its own: one
        // refused leaves the other to be written.
        if (edit.threshold) {
            if (const auto why = refusedThreshold(number, *edit.threshold))
                refuse(why->reason, why->detail);
            else if (row->thresholdAt < 0
                || !fitsAsToken(places, row->thresholdAt, row->threshold.size(), *edit.threshold))
                refuse(Reason::OffItsLine);
            else
                replacements.append({ row->thresholdAt, row->threshold.size(), *edit.threshold });
        }
        if (edit.colorText) {
            const QString color = fileColorText(*edit.colorText, names);
            if (color.isEmpty()) {
                const RefusedValue why = refusedColorText(
                    number, *edit.colorText, names, &places, QStringLiteral("color"));
                refuse(why.reason, why.detail);
            } else if (row->colorAt < 0
                || !fitsAsToken(places, row->colorAt, row->colorToken.size(), color)) {
                refuse(Reason::OffItsLine);
            } else {
                replacements.append({ row->colorAt, row->colorToken.size(), color });
            }
        }
    }
    return replaceTokens(lines, places, replacements);
}
