#include "listvalues.h"

#include "configsyntax.h"

#include <algorithm>

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <cmath>
#include <cstring>

template <typename T> static ListField<T> fieldOf(const std::optional<QString> &token)
{
    ListField<T> field;
    field.present = token.has_value();
    if (token)
        field.token = trimBlanks(*token);
    return field;
}

ListField<bool> readBoolean(const std::optional<QString> &token)
{
    ListField<bool> field = fieldOf<bool>(token);
    if (field.token == QLatin1String("true"))
        field.value = true;
    else if (field.token == QLatin1String("false"))
        field.value = false;
    return field;
}

bool isWholeNumberText(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    return wholeNumber.match(text).hasMatch();
}

bool isThresholdText(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

ListField<int> readWholeNumber(const std::optional<QString> &token)
{
    ListField<int> field = fieldOf<int>(token);
    if (isWholeNumberText(field.token)) {
        bool ok = false;
        const int value = field.token.toInt(&ok);
        if (ok)
            field.value = value;
    }
    return field;
}

ListField<double> readDecimal(const std::optional<QString> &token)
{
    ListField<double> field = fieldOf<double>(token);
    static const QRegularExpression decimal(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (decimal.match(field.token).hasMatch()) {
        bool ok = false;
        const double value = QLocale::c().toDouble(field.token, &ok);
        if (ok && std::isfinite(value))
            field.value = value;
    }
    return field;
}

static bool isQuoted(const QString &token)
{
    return token.size() >= 2 && token.startsWith(QLatin1Char('"'))
        && token.endsWith(QLatin1Char('"'));
}

ListField<QString> readQuoted(const std::optional<QString> &token)
{
    ListField<QString> field = fieldOf<QString>(token);
    if (isQuoted(field.token))
        field.value = field.token.mid(1, field.token.size() - 2);
    return field;
}

ListField<TColor> readHexColor(const std::optional<QString> &token)
{
    ListField<TColor> field = fieldOf<TColor>(token);
    static const QRegularExpression hex(QStringLiteral("^\"0[xX]([0-9A-Fa-f]{6})\"$"));
    const QRegularExpressionMatch match = hex.match(field.token);
    if (match.hasMatch())
        field.value = HexToTColor(match.captured(1));
    return field;
}

QString fileBoolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString fileNumber(double value)
{
    // The few numbers a page shows are written again on every load (to note
    // what each control would write): the text of each is kept, by the
    // number's exact bits.
    struct Kept
    {
        quint64 bits = 0;
        QString text;
    };
    constexpr size_t kKept = 64;
    thread_local std::array<Kept, kKept> kept;
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Kept &slot = kept[size_t((bits ^ (bits >> 29) ^ (bits >> 47)) % kKept)];
    if (slot.text.isNull() || slot.bits != bits)
        slot = { bits, formatGeneralNumber(value).replace(QLatin1Char(','), QLatin1Char('.')) };
    return slot.text;
}

QString fileColor(TColor color)
{
    return QLatin1String("\"0x") + ColorToHex(color).mid(1) + QLatin1Char('"');
}

QString fileReference(const QString &name)
{
    return QLatin1String("${\"") + name + QLatin1String("\"}");
}

// True when `token` is one value token as TextPlaces reads one: a string or
// a reference closed by its last character, or a bare token (`bare` set)
// holding no blank, comma, bracket, quote, comment or reference.
// A bare value a reader takes as one: true, false, null, a number as JSON
// writes one (no leading zero, no lone point), or a colour in hexadecimal.
static bool isBareValue(const QString &token)
{
    static const QRegularExpression value(QStringLiteral("^(true|false|null|0[xX][0-9A-Fa-f]+)$"));
    return isNumberToken(token) || value.match(token).hasMatch();
}

bool isNumberToken(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    return number.match(text).hasMatch();
}

static bool hasControlCharacter(const QString &token)
{
    return std::any_of(token.cbegin(), token.cend(), isControlCharacter);
}

static bool isOneToken(const QString &token, bool *bare)
{
    const qsizetype size = token.size();
    const QChar *chars = token.constData();
    *bare = false;
    // No string holds a control character raw, nor a backslash that begins
    // no escape.
    if (size == 0 || hasControlCharacter(token) || !hasOnlyValidEscapes(token))
        return false;
    if (chars[0] == QLatin1Char('"')) {
        for (qsizetype i = 1; i < size; ++i) {
            if (chars[i] == QLatin1Char('\\'))
                ++i;
            else if (chars[i] == QLatin1Char('"'))
                return i == size - 1;
        }
        return false;
    }
    if (chars[0] == QLatin1Char('$') && size > 1 && chars[1] == QLatin1Char('{')) {
        bool inString = false;
        for (qsizetype i = 2; i < size; ++i) {
            if (inString) {
                if (chars[i] == QLatin1Char('\\'))
                    ++i;
                else if (chars[i] == QLatin1Char('"'))
                    inString = false;
            } else if (chars[i] == QLatin1Char('"')) {
                inString = true;
            } else if (chars[i] == QLatin1Char('}')) {
                return i == size - 1;
            }
        }
        return false;
    }
    *bare = true;
    return isBareValue(token);
}

QString quotedName(const QString &token)
{
    const qsizetype open = token.indexOf(QLatin1Char('"'));
    if (open < 0)
        return {};
    const qsizetype close = token.indexOf(QLatin1Char('"'), open + 1);
    return trimBlanks(close < 0 ? token.mid(open + 1) : token.mid(open + 1, close - open - 1));
}

QString referenceName(const QString &token)
{
    QString name;
    for (qsizetype open = token.indexOf(QLatin1Char('"')); open >= 0;) {
        const qsizetype close = token.indexOf(QLatin1Char('"'), open + 1);
        if (close < 0)
            break;
        name = token.mid(open + 1, close - open - 1).trimmed();
        open = token.indexOf(QLatin1Char('"'), close + 1);
    }
    return name;
}

bool isReferenceToken(const QString &text)
{
    bool bare = false;
    return text.startsWith(QLatin1String("${")) && !text.contains(QLatin1Char('\n'))
        && isOneToken(text, &bare);
}

QString offeredName(const QString &text, const QStringList &names)
{
    // ${"def.al"}, blanks allowed: the name it holds alone.
    static const QRegularExpression alone(QStringLiteral("^\\$\\{\\s*\"([^\"\\\\]*)\"\\s*\\}$"));
    QString name = text;
    if (name.startsWith(QLatin1Char('#')))
        name.remove(0, 1);
    else if (const QRegularExpressionMatch match = alone.match(text); match.hasMatch())
        name = match.captured(1);
    if (name.isEmpty())
        return {};
    for (const QString &offered : names) {
        if (offered.compare(name, Qt::CaseInsensitive) == 0)
            return offered;
    }
    return {};
}

QString fileColorText(const QString &editText, const QStringList &names)
{
    static const QRegularExpression hex(QStringLiteral("^(#|0[xX])([0-9A-Fa-f]{6})$"));
    if (const QRegularExpressionMatch match = hex.match(editText); match.hasMatch())
        return QLatin1String("\"0x") + match.captured(2) + QLatin1Char('"');
    if (editText == QLatin1String("null"))
        return editText;
    // Anything else is a name the page offers, or no colour at all.
    const QString name = offeredName(editText, names);
    return name.isEmpty() ? QString() : fileReference(name);
}

// The name a refused text meant: the name of a reference, or the text as a
// name when `looksLikeName` says so; none otherwise.
static std::optional<QString> meantName(const QString &text, bool looksLikeName)
{
    if (text.startsWith(QLatin1String("${"))) {
        const QString name = referenceName(text);
        return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    }
    return looksLikeName ? std::optional<QString>(text) : std::nullopt;
}

// The outermost object of the text: its "{", or -1 when the text begins
// with anything else.
static qsizetype outermostObject(const TextPlaces &places)
{
    qsizetype at = places.nextCode(0);
    while (at >= 0 && places.text().at(at) == QChar(0xFEFF))
        at = places.nextCode(at + 1);
    return at >= 0 && places.kind(at) == TextPlaces::Kind::Code
            && places.text().at(at) == QLatin1Char('{')
        ? at
        : -1;
}

// The last member of `key` in the object at `object`, which XVM reads.
static std::optional<TextItem> lastMember(
    const TextPlaces &places, qsizetype object, const QString &key)
{
    std::optional<TextItem> last;
    for (const TextItem &item : places.itemsOf(object)) {
        if (item.kind == TextItem::Kind::Member && item.key == key)
            last = item;
    }
    return last;
}

NameInFile nameInFile(const TextPlaces &places, const QString &name)
{
    const QStringList keys = name.split(QLatin1Char('.'));
    if (name.isEmpty() || keys.contains(QString()))
        return NameInFile::Missing;
    qsizetype object = outermostObject(places);
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QString &key = keys.at(k);
        const bool last = k == keys.size() - 1;
        std::optional<TextItem> member
            = object >= 0 ? lastMember(places, object, key) : std::nullopt;
        if (!member && k == 0) {
            // A list the pages find wherever the file gives it.
            for (const QChar open : { QLatin1Char('{'), QLatin1Char('[') }) {
                const qsizetype block = findListBlock(places, key, open).open;
                if (block >= 0) {
                    TextItem item;
                    item.start = block;
                    item.end = block + 1;
                    item.nested = true;
                    member = item;
                    break;
                }
            }
        }
        if (!member || !member->hasValue())
            return NameInFile::Missing;
        const QChar first = places.text().at(member->start);
        if (member->nested) {
            if (last)
                return NameInFile::Group;
            if (first != QLatin1Char('{'))
                return NameInFile::Missing; // a list has no keys
            object = member->start;
            continue;
        }
        // What a reference stands for is known in its own file.
        if (first == QLatin1Char('$'))
            return NameInFile::Elsewhere;
        if (last)
            return NameInFile::Value;
        return NameInFile::Missing;
    }
    return NameInFile::Missing;
}

// True for a reference that names a file: ${"colors.xc":"def.al"}.
static bool namesAFile(const QString &text)
{
    return text.startsWith(QLatin1String("${")) && text.count(QLatin1Char('"')) >= 4;
}

// Why a text that is no value of its own was refused: left empty, a name
// the page does not offer (`groupReason` for a group the file defines,
// `noNames` for any name where the page offers none), or `otherwise`.
struct NameReasons
{
    RefusedValue::Reason otherwise;
    RefusedValue::Reason groupReason;
    std::optional<RefusedValue::Reason> noNames; // the page offers no names of this kind
};

static RefusedValue refusedText(const QString &name, const QString &text,
    const std::optional<QString> &meant, const QStringList &names, const TextPlaces *file,
    const QString &field, const NameReasons &words)
{
    using Reason = RefusedValue::Reason;
    if (text.isEmpty()) {
        if (field.isEmpty())
            return { name, Reason::Empty, {} };
        return { name, Reason::FieldEmpty, field };
    }
    if (meant && words.noNames)
        return { name, *words.noNames, *meant };
    // A reference to an offered name in another form than the page writes
    // is none the file lacks.
    if (meant && offeredName(*meant, names).isEmpty()) {
        if (namesAFile(text))
            return { name, Reason::NotOffered, *meant };
        switch (file ? nameInFile(*file, *meant) : NameInFile::Missing) {
        case NameInFile::Group:
            return { name, words.groupReason, *meant };
        case NameInFile::Value:
        case NameInFile::Elsewhere:
            return { name, Reason::NotOffered, *meant };
        case NameInFile::Missing:
            break;
        }
        return { name, Reason::UndefinedName, *meant };
    }
    return { name, words.otherwise, text };
}

// The name a colour edit's text means, when it holds one.
static std::optional<QString> meantColorName(const QString &editText)
{
    // The colour edits' key filter puts a "#" before whatever is typed.
    const QString text = editText.startsWith(QLatin1Char('#')) ? editText.mid(1) : editText;
    static const QRegularExpression letter(QStringLiteral("[A-Za-z_]"));
    static const QRegularExpression hexOnly(QStringLiteral("^[0-9A-Fa-f]*$"));
    const bool looksLikeName = text.contains(letter) && !hexOnly.match(text).hasMatch();
    return meantName(text, looksLikeName);
}

RefusedValue refusedColorText(const QString &name, const QString &editText,
    const QStringList &names, const TextPlaces *file, const QString &field)
{
    using Reason = RefusedValue::Reason;
    return refusedText(name, editText, meantColorName(editText), names, file, field,
        { Reason::NotAColor, Reason::ColorGroup, std::nullopt });
}

RefusedValue refusedPlainColorText(const QString &name, const QString &editText,
    RefusedValue::Reason nameReason, const QString &field)
{
    return refusedText(name, editText, meantColorName(editText), {}, nullptr, field,
        { RefusedValue::Reason::NotAColor, nameReason, nameReason });
}

RefusedValue refusedNumberText(const QString &name, const QString &text, const QStringList &names,
    const TextPlaces *file, const QString &field)
{
    using Reason = RefusedValue::Reason;
    const QString trimmed = text.trimmed();
    static const QRegularExpression startsAsName(QStringLiteral("^[A-Za-z_]"));
    return refusedText(name, trimmed, meantName(trimmed, startsAsName.match(trimmed).hasMatch()),
        names, file, field, { Reason::NotANumber, Reason::AlphaGroup, std::nullopt });
}

std::optional<RefusedValue> refusedThreshold(const QString &name, const QString &text)
{
    if (text.isEmpty())
        return RefusedValue { name, RefusedValue::Reason::ThresholdEmpty, {} };
    if (!isThresholdText(text) || !isNumberToken(text))
        return RefusedValue { name, RefusedValue::Reason::NotANumber, text };
    return std::nullopt;
}

QStringList replaceTokens(
    const QStringList &lines, const TextPlaces &places, QVector<TokenReplacement> replacements)
{
    std::sort(replacements.begin(), replacements.end(),
        [](const TokenReplacement &a, const TokenReplacement &b) { return a.start > b.start; });
    QStringList result = lines;
    const QString &joinedText = places.text();
    for (const TokenReplacement &piece : std::as_const(replacements)) {
        const LineSpan span = places.lineSpan(piece.start, piece.length);
        if (!span.singleLine || span.line < 0 || span.line >= result.size()
            || !fitsAsToken(places, piece.start, piece.length, piece.token))
            continue;
        QString &line = result[span.line];
        if (QStringView(line).mid(span.column, piece.length)
            != QStringView(joinedText).mid(piece.start, piece.length))
            continue;
        line.replace(span.column, piece.length, piece.token);
    }
    return result;
}

// True for a character that a bare token written before it would run on into.
static bool continuesBareToken(const TextPlaces &places, qsizetype at)
{
    if (at >= places.size())
        return false;
    const QChar c = places.text().at(at);
    if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('{') || c == QLatin1Char('}')
        || c == QLatin1Char('[') || c == QLatin1Char(']'))
        return false;
    return places.kind(at) == TextPlaces::Kind::Code;
}

bool isValueToken(const QString &token)
{
    bool bare = false;
    return !token.contains(QLatin1Char('\n')) && !token.contains(QLatin1Char('\r'))
        && isOneToken(token, &bare);
}

bool fitsAsToken(const TextPlaces &places, qsizetype start, qsizetype length, const QString &token)
{
    if (start < 0 || length < 0 || start + length > places.size()
        || token.contains(QLatin1Char('\n')) || token.contains(QLatin1Char('\r')))
        return false;
    bool bare = false;
    if (!isOneToken(token, &bare))
        return false;
    return !bare || !continuesBareToken(places, start + length);
}

QVector<ValueToken> rowTokens(
    const TextPlaces &places, const TextItem &object, QLatin1String valueKey, bool writable)
{
    const qsizetype end = places.insideEnd(object.start, object.end);
    const QVector<TextItem> members = places.itemsIn(object.start + 1, end);
    // By key, as XVM reads a row: a threshold typed into a row written
    // { "color": ..., "value": ... } must not land on its colour.
    const TextItem *threshold = TextPlaces::member(members, QLatin1String("value"));
    const TextItem *value = TextPlaces::member(members, valueKey);
    if (threshold && value) {
        const auto thresholdToken = memberToken(places, *threshold, writable);
        const auto valueToken = memberToken(places, *value, writable);
        if (thresholdToken && valueToken)
            return { *thresholdToken, *valueToken };
    }
    QVector<ValueToken> values;
    for (const TextItem &member : members) {
        if (values.size() == 2)
            break;
        if (const auto token = memberToken(places, member, writable))
            values.append(*token);
    }
    return values;
}

std::optional<ValueToken> memberToken(const TextPlaces &places, const TextItem &item, bool writable)
{
    if (item.kind != TextItem::Kind::Member || item.nested || !item.hasValue())
        return std::nullopt;
    ValueToken token { places.text().mid(item.start, item.length()) };
    if (writable && places.lineSpan(item.start, item.length()).singleLine)
        token.at = item.start;
    return token;
}

ListBlock listBlockAt(const TextPlaces &places, qsizetype open)
{
    ListBlock block;
    block.open = open;
    // The list, then each object around it, as the member of its own key:
    // one that its object gives again further on is not the one XVM reads.
    for (qsizetype inner = open, parent = open < 0 ? -1 : places.parentBlock(open); parent >= 0;
         inner = parent, parent = places.parentBlock(parent)) {
        const QString key = places.keyOf(inner);
        if (places.text().at(parent) != QLatin1Char('{') || key.isEmpty())
            continue;
        const std::optional<TextItem> live = lastMember(places, parent, key);
        if (!live || live->start == inner)
            continue;
        // The list itself given again as such a list: the later one is read.
        if (inner == block.open && live->nested
            && places.text().at(live->start) == places.text().at(open)) {
            block.open = live->start;
            continue;
        }
        block.replacedBy = { key, places.lineSpan(live->keyStart, 0).line };
        return block;
    }
    return block;
}

ListBlock findListBlock(const TextPlaces &places, const QString &key, QChar open)
{
    const qsizetype at = places.findBlock(key, open);
    return at < 0 ? ListBlock() : listBlockAt(places, at);
}

QVector<LaterMember> replacingMembers(const TextPlaces &places, const QVector<TextItem> &items)
{
    QVector<LaterMember> replacing(items.size());
    QHash<QString, int> later; // the line of each key's last member
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        const TextItem &item = items.at(i);
        if (item.kind != TextItem::Kind::Member)
            continue;
        const auto found = later.constFind(item.key);
        if (found != later.cend())
            replacing[i] = { item.key, *found };
        else
            later.insert(item.key, places.lineSpan(item.keyStart, 0).line);
    }
    return replacing;
}

QString namedListPrefix(const TextPlaces &places, qsizetype open, const QString &name)
{
    const qsizetype parent = places.parentBlock(open);
    const bool inDef = parent >= 0 && places.text().at(parent) == QLatin1Char('{')
        && places.keyOf(parent) == QLatin1String("def");
    return (inDef ? QStringLiteral("def.") : QString()) + name + QLatin1Char('.');
}

QVector<NamedBlock> namedBlocks(const TextPlaces &places, const QStringList &names)
{
    // Only lists XVM reads: of a list its object gives twice, the later one;
    // none of a list that a later member of another kind (a reference)
    // replaces, whose names may resolve to anything.
    QVector<NamedBlock> blocks;
    QSet<qsizetype> taken;
    for (const QString &name : names) {
        const ListBlock block = findListBlock(places, name, QLatin1Char('{'));
        if (block.found() && !block.replacedBy.exists() && !taken.contains(block.open)) {
            blocks.append({ name, block.open, namedListPrefix(places, block.open, name) });
            taken.insert(block.open);
        }
    }
    const ListBlock def = findListBlock(places, QStringLiteral("def"), QLatin1Char('{'));
    if (!def.found() || def.replacedBy.exists())
        return blocks;
    const QVector<TextItem> items = places.itemsOf(def.open);
    const QVector<LaterMember> replacing = replacingMembers(places, items);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const TextItem &item = items.at(i);
        if (item.kind != TextItem::Kind::Member || !item.nested || replacing.at(i).exists()
            || places.text().at(item.start) != QLatin1Char('{') || taken.contains(item.start))
            continue;
        blocks.append({ item.key, item.start, namedListPrefix(places, item.start, item.key) });
        taken.insert(item.start);
    }
    return blocks;
}

QHash<QString, QString> namedListPrefixes(const TextPlaces &places, const QStringList &names)
{
    QHash<QString, QString> prefixes;
    for (const NamedBlock &block : namedBlocks(places, names)) {
        if (!prefixes.contains(block.name))
            prefixes.insert(block.name, block.prefix);
    }
    return prefixes;
}

QString nameInFileForm(const QString &name, const QHash<QString, QString> &prefixes)
{
    static const QString def = QStringLiteral("def.");
    for (auto it = prefixes.cbegin(); it != prefixes.cend(); ++it) {
        const QString bare = it.key() + QLatin1Char('.');
        const QString inDef = def + bare;
        if (it.value() == bare && name.startsWith(inDef) && name.size() > inDef.size())
            return name.mid(def.size());
        if (it.value() == inDef && name.startsWith(bare) && name.size() > bare.size())
            return def + name;
    }
    return name;
}

QString quotedKey(const char *key)
{
    return QLatin1Char('"') + QString::fromLatin1(key) + QLatin1Char('"');
}
