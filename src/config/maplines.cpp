#include "maplines.h"

#include "config/listpattern.h"

#include <algorithm>

namespace {

const QStringList kListNames { QStringLiteral("vehicle"), QStringLiteral("camera"),
    QStringLiteral("traverseAngle") };

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
        || c == QLatin1Char('\n') || c == QLatin1Char('\f');
}

// The joined text with the characters of every comment turned into blanks
// (line breaks kept) and the braces of every reference ${...} into
// parentheses, so that patterns and key searches see only the code and its
// own braces, while every offset still points at the same character of the
// text.
QString codeOf(const QString &text)
{
    enum class State { Code, String, Reference, LineComment, BlockComment } state = State::Code;
    QString code = text;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            if (c == QLatin1Char('"')) {
                state = State::String;
            } else if (c == QLatin1Char('$') && next == QLatin1Char('{')) {
                code[i + 1] = QLatin1Char('(');
                ++i;
                state = State::Reference;
            } else if (c == QLatin1Char('/')
                && (next == QLatin1Char('/') || next == QLatin1Char('*'))) {
                state = next == QLatin1Char('/') ? State::LineComment : State::BlockComment;
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
            }
            break;
        case State::String:
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"') || c == QLatin1Char('\n'))
                state = State::Code;
            break;
        case State::Reference:
            if (c == QLatin1Char('}')) {
                code[i] = QLatin1Char(')');
                state = State::Code;
            }
            break;
        case State::LineComment:
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                state = State::Code;
            else
                code[i] = QLatin1Char(' ');
            break;
        case State::BlockComment:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = State::Code;
            } else if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return code;
}

struct Texts
{
    QString text; // the lines joined with CR LF
    QString code; // the same without comments
};

struct Token
{
    QString text;
    qsizetype at = -1;
};

// The value token after the key that starts at `keyAt`: a reference up to
// its "}", a quoted string with its quotes, or a bare token up to a comma,
// blank, line break, "}" or "]". The value may stand on a later line than
// its key.
std::optional<Token> tokenAfterKey(const Texts &t, qsizetype keyAt, qsizetype keyLength)
{
    const QString &code = t.code;
    qsizetype i = keyAt + keyLength;
    while (i < code.size() && isSpace(code.at(i)))
        ++i;
    if (i >= code.size() || code.at(i) != QLatin1Char(':'))
        return std::nullopt;
    ++i;
    while (i < code.size() && isSpace(code.at(i)))
        ++i;
    if (i >= code.size())
        return std::nullopt;
    qsizetype end = -1;
    const QChar first = code.at(i);
    if (first == QLatin1Char('$') || first == QLatin1Char('"')) {
        const QChar closer = first == QLatin1Char('$') ? QLatin1Char(')') : QLatin1Char('"');
        const qsizetype close = code.indexOf(closer, i + 1);
        if (close < 0)
            return std::nullopt;
        end = close + 1;
    } else {
        end = i;
        while (end < code.size() && !isSpace(code.at(end)) && code.at(end) != QLatin1Char(',')
            && code.at(end) != QLatin1Char('}') && code.at(end) != QLatin1Char(']'))
            ++end;
    }
    Token token;
    token.text = t.text.mid(i, end - i);
    // A token that runs over a line end has no one line to be written into.
    const bool oneLine
        = !token.text.contains(QLatin1Char('\n')) && !token.text.contains(QLatin1Char('\r'));
    token.at = oneLine ? i : -1;
    return token;
}

// The token of a key written in double quotes inside text[from, to).
std::optional<Token> tokenIn(const Texts &t, qsizetype from, qsizetype to, const char *key)
{
    const QString quoted = quotedKey(key);
    const qsizetype at = t.code.indexOf(quoted, from);
    if (at < 0 || at + quoted.size() > to)
        return std::nullopt;
    return tokenAfterKey(t, at, quoted.size());
}

template <typename T, typename Reader>
MapLineField<T> fieldOf(const std::optional<Token> &token, Reader read)
{
    MapLineField<T> field;
    static_cast<ListField<T> &>(field)
        = read(token ? std::optional<QString>(token->text) : std::nullopt);
    field.at = token ? token->at : -1;
    return field;
}

MapLineField<QString> pathOf(const std::optional<Token> &token)
{
    MapLineField<QString> field = fieldOf<QString>(token, readQuoted);
    // A reference is kept as written.
    if (field.value && field.value->startsWith(QLatin1Char('$')))
        field.value.reset();
    return field;
}

const ListPattern &definitionsBlock()
{
    static const ListPattern pattern(QStringLiteral("\"def\":\\s*{(.*?)\"lines\""));
    return pattern;
}

const ListPattern &entryPattern()
{
    static const ListPattern pattern(QStringLiteral("[\\n\\s]{(.*?)}(.*?)}"));
    return pattern;
}

QVector<MapLineDefinition> readDefinitions(const Texts &t)
{
    QVector<MapLineDefinition> definitions;
    const auto block = definitionsBlock().firstMatch(t.code);
    if (!block)
        return definitions;
    for (const QString &name : mapLineDefinitionNames()) {
        const ListPattern pattern(QLatin1Char('"') + name + QLatin1String("\":\\s*{(.*?)}"));
        for (const ListMatch &match :
            pattern.allMatches(t.code, block->groupStart(1), block->groupEnd(1))) {
            const qsizetype from = match.groupStart(1);
            const qsizetype to = match.groupEnd(1);
            MapLineDefinition definition;
            definition.name = name;
            definition.text = t.text.mid(from, to - from);
            definition.enabled = fieldOf<bool>(tokenIn(t, from, to, "enabled"), readBoolean);
            definition.inMeters = fieldOf<bool>(tokenIn(t, from, to, "inmeters"), readBoolean);
            definition.color = fieldOf<TColor>(tokenIn(t, from, to, "color"), readHexColor);
            definitions.append(definition);
        }
    }
    return definitions;
}

// The "enabled" that is a key of the "lines" object itself, not of
// something inside it.
MapLineField<bool> readGlobalEnabled(const Texts &t)
{
    const QString &code = t.code;
    const QString linesKey = quotedKey("lines");
    for (qsizetype at = code.indexOf(linesKey); at >= 0; at = code.indexOf(linesKey, at + 1)) {
        qsizetype i = at + linesKey.size();
        while (i < code.size() && isSpace(code.at(i)))
            ++i;
        if (i >= code.size() || code.at(i) != QLatin1Char(':'))
            continue;
        ++i;
        while (i < code.size() && isSpace(code.at(i)))
            ++i;
        if (i >= code.size() || code.at(i) != QLatin1Char('{'))
            continue;
        const QString enabledKey = quotedKey("enabled");
        int depth = 0;
        bool inString = false;
        for (; i < code.size(); ++i) {
            const QChar c = code.at(i);
            if (inString) {
                if (c == QLatin1Char('\\'))
                    ++i;
                else if (c == QLatin1Char('"'))
                    inString = false;
                continue;
            }
            if (depth == 1 && code.mid(i, enabledKey.size()) == enabledKey)
                return fieldOf<bool>(tokenAfterKey(t, i, enabledKey.size()), readBoolean);
            if (c == QLatin1Char('"'))
                inString = true;
            else if (c == QLatin1Char('{') || c == QLatin1Char('['))
                ++depth;
            else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
                break;
        }
        break;
    }
    return {};
}

MapLineList readList(const Texts &t, const QString &name)
{
    MapLineList list;
    const ListPattern pattern(QLatin1Char('"') + name + QLatin1String("\":\\s*\\[(.*?)\\]"));
    const auto found = pattern.firstMatch(t.code);
    if (!found)
        return list;
    list.found = true;
    for (const ListMatch &match :
        entryPattern().allMatches(t.code, found->groupStart(1), found->groupEnd(1))) {
        const qsizetype from1 = match.groupStart(1);
        const qsizetype to1 = match.groupEnd(1);
        const qsizetype from2 = match.groupStart(2);
        const qsizetype to2 = match.groupEnd(2);
        MapLineRow row;
        // From the entry's "{" (the match begins with the blank before it).
        row.text = t.text.mid(from1 - 1, to2 + 1 - (from1 - 1));
        row.path = pathOf(tokenIn(t, from1, to1, "path"));
        if (!row.pathText().contains(QLatin1Char('.'))) {
            list.stoppedAtPathWithoutDot = true;
            break;
        }
        row.from = fieldOf<int>(tokenIn(t, from2, to2, "from"), readWholeNumber);
        row.to = fieldOf<int>(tokenIn(t, from2, to2, "to"), readWholeNumber);
        row.thickness = fieldOf<double>(tokenIn(t, from2, to2, "thickness"), readDecimal);
        row.alpha = fieldOf<int>(tokenIn(t, from2, to2, "alpha"), readWholeNumber);
        list.rows.append(row);
    }
    return list;
}

MapLinesFile readTexts(const Texts &t)
{
    MapLinesFile file;
    file.globalEnabled = readGlobalEnabled(t);
    file.definitions = readDefinitions(t);
    for (int k = 0; k < kMapLineListCount; ++k)
        file.lists[size_t(k)] = readList(t, kListNames.at(k));
    return file;
}

Texts textsOf(const QStringList &lines)
{
    Texts t;
    t.text = joinListText(lines);
    t.code = codeOf(t.text);
    return t;
}

} // namespace

QString MapLineDefinition::colorText() const
{
    return color.value ? ColorToHex(*color.value) : color.token;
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
    return kListNames.at(int(key));
}

MapLinesFile readMapLines(const QStringList &lines)
{
    return readTexts(textsOf(lines));
}

QString mapLineThicknessToken(double value)
{
    return fileNumber(value);
}

QStringList saveMapLines(
    const QStringList &lines, const MapLinesEdits &edits, QStringList *passedOver)
{
    const Texts t = textsOf(lines);
    const MapLinesFile file = readTexts(t);
    QVector<TokenReplacement> replacements;
    auto passOver = [passedOver](const QString &what) {
        if (passedOver && !passedOver->contains(what))
            passedOver->append(what);
    };
    // Whether the value can be written; false names the place as passed over.
    auto put
        = [&](const auto &field, const auto &value, const QString &token, const QString &what) {
              if (!value)
                  return;
              if (field.at < 0) {
                  passOver(what);
                  return;
              }
              replacements.append({ field.at, field.token.size(), token });
          };

    if (edits.globalEnabled)
        put(file.globalEnabled, edits.globalEnabled, fileBoolean(*edits.globalEnabled),
            QStringLiteral("lines.enabled"));

    for (const MapLineDefinitionEdit &edit : edits.definitions) {
        if (edit.isEmpty())
            continue;
        const QString what = QLatin1String("def.") + edit.name;
        if (edit.index < 0 || edit.index >= file.definitions.size()
            || file.definitions.at(edit.index).name != edit.name
            || file.definitions.at(edit.index).text != edit.loadedText) {
            passOver(what);
            continue;
        }
        const MapLineDefinition &definition = file.definitions.at(edit.index);
        put(definition.enabled, edit.enabled, fileBoolean(edit.enabled.value_or(false)), what);
        put(definition.inMeters, edit.inMeters, fileBoolean(edit.inMeters.value_or(false)), what);
        put(definition.color, edit.color, fileColorText(edit.color.value_or(QString())), what);
    }

    for (int k = 0; k < kMapLineListCount; ++k) {
        const MapLineList &list = file.lists[size_t(k)];
        for (const MapLineRowEdit &edit : edits.rows[size_t(k)]) {
            if (edit.isEmpty())
                continue;
            const QString what
                = kListNames.at(k) + QLatin1Char(' ') + QString::number(edit.index + 1);
            if (!list.found || edit.index < 0 || edit.index >= list.rows.size()
                || list.rows.at(edit.index).text != edit.loadedText) {
                passOver(what);
                continue;
            }
            const MapLineRow &row = list.rows.at(edit.index);
            put(row.path, edit.path,
                QLatin1Char('"') + edit.path.value_or(QString()) + QLatin1Char('"'), what);
            put(row.from, edit.from, QString::number(edit.from.value_or(0)), what);
            put(row.to, edit.to, QString::number(edit.to.value_or(0)), what);
            put(row.thickness, edit.thickness, mapLineThicknessToken(edit.thickness.value_or(0)),
                what);
            put(row.alpha, edit.alpha, QString::number(edit.alpha.value_or(0)), what);
        }
    }

    return replaceTokens(lines, t.text, replacements);
}
