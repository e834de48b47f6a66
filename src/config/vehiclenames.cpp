/*
 * Finds and edits vehicle name entries line by line. vehicleLineKind classifies a line by its
 * first key: an identifier of a listed nation, of another nation, or else any listed nation
 * followed by "-" or "_" anywhere in the line. vehicleLines gathers the indexes of classified
 * lines, known nations first. parseLine finds a line's identifier and the spans of its "name" and
 * "short" value tokens, so a caller can cut one out with tokenAt and put another token in its
 * place. cellText and tokenForCell convert between a file token and the text shown for editing,
 * with null standing for the default text.
 */
#include "vehiclenames.h"

#include "configsyntax.h"
#include "textprimitives.h"

#include <QRegularExpression>

namespace VehicleNames {

namespace {

// An identifier whose nation is not in this list is reported as OtherNation.
const QLatin1String kNations[] = {
    QLatin1String("ussr"),
    QLatin1String("usa"),
    QLatin1String("uk"),
    QLatin1String("japan"),
    QLatin1String("germany"),
    QLatin1String("france"),
    QLatin1String("china"),
};

// A nation's name followed by "-" ("ussr-T-34") or, in older files, by "_"
// ("ussr_R04_T-34") somewhere in the line.
bool holdsNationPrefix(const QString &line)
{
    for (const QLatin1String &nation : kNations) {
        // Every occurrence is tried, not only the first: in "usage usa-M4" the "usa" inside
        // "usage" is followed by "g", but the next one is followed by "-".
        for (qsizetype at = line.indexOf(nation); at >= 0; at = line.indexOf(nation, at + 1)) {
            const qsizetype after = at + nation.size();
            if (after < line.size()
                && (line.at(after) == QLatin1Char('-') || line.at(after) == QLatin1Char('_')))
                return true;
        }
    }
    return false;
}

// The nation of a line whose first key is a vehicle's identifier and whose
// value opens an object ("sweden-S01_Strv_74_A2": {); empty for any other
// line.
QString identifierNation(const QString &line)
{
    // Leading blanks or commas, then a quoted key of lowercase letters followed either by "-" and
    // an uppercase letter or digit, or by "_", a capitalised word ending in digits, and "_". A
    // colon and then "{" or the line's end must follow: "ussr_R04_T-34": { yields "ussr".
    static const QRegularExpression key(QStringLiteral(
        R"re(^[\s,]*"([a-z]+)(?:-[A-Z0-9][^\s"\\]*|_[A-Z][A-Za-z]*[0-9]+_[^\s"\\]*)"\s*:\s*(?:\{|$))re"));
    const QRegularExpressionMatch match = key.match(line);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool isKnownNation(const QString &nation)
{
    for (const QLatin1String &known : kNations) {
        if (nation == known)
            return true;
    }
    return false;
}

bool isBlank(QChar c)
{
    // Every code unit up to the space counts as blank, tab and control characters included.
    return c.unicode() <= 32;
}

int skipBlanks(const QString &line, int at)
{
    while (at < line.size() && isBlank(line.at(at)))
        ++at;
    return at;
}

// The index just past the closing quote of the string that opens at `at`
// (a backslash escapes the next character), or -1 when it is never closed.
int stringEnd(const QString &line, int at)
{
    // A backslash skips the character after it, so an escaped quote never closes the string. A
    // backslash as the last character leaves the string unclosed (-1).
    for (int i = at + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('"'))
            return i + 1;
    }
    return -1;
}

// The length of the value token that starts at `at`: a quoted string, a
// reference up to its "}", or a bare token up to ",", blank, tab or "}".
int tokenLength(const QString &line, int at)
{
    // Gives 0 at the line's end, for an unclosed string or a reference with no "}", and for a bare
    // value that starts with "," or "}". For "T-34" with its quotes it gives 6.
    if (at >= line.size())
        return 0;
    const QChar first = line.at(at);
    if (first == QLatin1Char('"')) {
        const int end = stringEnd(line, at);
        return end < 0 ? 0 : end - at;
    }
    if (first == QLatin1Char('$')) {
        const int end = line.indexOf(QLatin1Char('}'), at + 1);
        return end < 0 ? 0 : end + 1 - at;
    }
    int i = at;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char(' ') || c == QLatin1Char('\t')
            || c == QLatin1Char('}'))
            break;
        ++i;
    }
    return i - at;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The text of a quoted string's contents with its escapes resolved; an
// escape this program does not know stays as written.
QString unescaped(QStringView contents)
{
    QString text;
    text.reserve(contents.size());
    for (qsizetype i = 0; i < contents.size(); ++i) {
        const QChar c = contents.at(i);
        // A lone backslash at the very end is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 >= contents.size()) {
            text += c;
            continue;
        }
        const QChar next = contents.at(i + 1);
        switch (next.unicode()) {
        case u'"':
        case u'\\':
        case u'/':
            text += next;
            break;
        case u'b':
            text += QChar(u'\b');
            break;
        case u'f':
            text += QChar(u'\f');
            break;
        case u'n':
            text += QChar(u'\n');
            break;
        case u'r':
            text += QChar(u'\r');
            break;
        case u't':
            text += QChar(u'\t');
            break;
        case u'u': {
            int code = 0;
            bool ok = i + 5 < contents.size();
            for (int k = 0; ok && k < 4; ++k) {
                const int digit = hexValue(contents.at(i + 2 + k));
                ok = digit >= 0;
                code = code * 16 + digit;
            }
            if (!ok) {
                text += c;
                text += next;
                break;
            }
            // The code becomes one UTF-16 unit. Adding 4 here, then the step below, then the
            // loop's own step moves past the backslash, the "u" and the four digits.
            text += QChar(char16_t(code));
            i += 4;
            break;
        }
        default:
            text += c;
            text += next;
            break;
        }
        // Skips the escaped character, so the loop's step lands just past the escape.
        ++i;
    }
    return text;
}

} // namespace

QString sectionKey()
{
    // The quotes make Search_Line count the name only where it stands as a key.
    return QStringLiteral("\"vehicleNames\"");
}

QString defaultText()
{
    return QStringLiteral("(default)");
}

int findSectionLine(const QStringList &lines)
{
    // Comment lines are skipped; -1 when no line holds the key.
    return Search_Line(0, sectionKey(), lines);
}

VehicleLineKind vehicleLineKind(const QString &line)
{
    // Blank and "//" lines are never vehicle lines. The identifier pattern is tried first, so a
    // key of an unlisted nation is OtherNation; failing that, a listed nation prefix anywhere,
    // even in a value, makes the line KnownNation.
    const int first = skipBlanks(line, 0);
    if (first >= line.size() || QStringView(line).mid(first).startsWith(QLatin1String("//")))
        return VehicleLineKind::None;
    const QString nation = identifierNation(line);
    if (!nation.isEmpty())
        return isKnownNation(nation) ? VehicleLineKind::KnownNation : VehicleLineKind::OtherNation;
    return holdsNationPrefix(line) ? VehicleLineKind::KnownNation : VehicleLineKind::None;
}

bool isVehicleLine(const QString &line)
{
    return vehicleLineKind(line) != VehicleLineKind::None;
}

QVector<int> vehicleLines(const QStringList &lines, int start)
{
    QVector<int> known;
    QVector<int> others;
    // A negative start counts as 0, and the scan runs to the end of the list.
    for (int i = qMax(start, 0); i < lines.size(); ++i) {
        switch (vehicleLineKind(lines.at(i))) {
        case VehicleLineKind::KnownNation:
            known.append(i);
            break;
        case VehicleLineKind::OtherNation:
            others.append(i);
            break;
        case VehicleLineKind::None:
            break;
        }
    }
    // Indexes of known nations come first, then those of other nations, each group in file order,
    // so the whole result need not be sorted.
    return known + others;
}

VehicleLine parseLine(const QString &line)
{
    VehicleLine parsed;
    // The identifier is the raw contents of the line's first string (escapes unresolved), whether
    // or not a colon follows it.
    bool identifierSeen = false;
    // How deep in braces the scan stands: the keys of the vehicle's own
    // object count, and the scan ends with that object.
    int depth = 0;
    int i = 0;
    while (i < line.size()) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/'))
            break;
        if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && depth > 0 && --depth == 0) {
            break;
        }
        if (c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('*')) {
            const int close = line.indexOf(QLatin1String("*/"), i + 2);
            if (close < 0)
                break;
            i = close + 2;
            continue;
        }
        if (c != QLatin1Char('"')) {
            ++i;
            continue;
        }
        const int end = stringEnd(line, i);
        if (end < 0)
            break;
        const QStringView contents = QStringView(line).mid(i + 1, end - i - 2);
        if (!identifierSeen) {
            parsed.identifier = contents.toString();
            identifierSeen = true;
        }
        i = end;
        const int colon = skipBlanks(line, i);
        if (colon >= line.size() || line.at(colon) != QLatin1Char(':'))
            continue;
        // Of a key given twice, the later one: XVM reads that one.
        TokenSpan *span = nullptr;
        // Depth 0 or 1 only: a "name" inside a nested object (depth 2) is ignored.
        if (depth <= 1 && contents == QLatin1String("name"))
            span = &parsed.name;
        else if (depth <= 1 && contents == QLatin1String("short"))
            span = &parsed.shortName;
        // Any other key's value (the vehicle's object) is scanned on.
        i = colon + 1;
        if (!span)
            continue;
        const int value = skipBlanks(line, i);
        const int length = tokenLength(line, value);
        // On a zero length the span keeps its earlier value and the scan goes on after the colon.
        if (length > 0) {
            span->start = value;
            span->length = length;
            // Moving past the token keeps its contents from being read as keys.
            i = value + length;
        }
    }
    return parsed;
}

QString tokenAt(const QString &line, const TokenSpan &span)
{
    // Empty when the span was not found.
    return span.found() ? line.mid(span.start, span.length) : QString();
}

QString cellText(const QString &token)
{
    // A quoted token is shown with its escapes resolved (`"A\"B"` shows as A"B); a bare token such
    // as a number or reference is shown as written.
    if (token == QLatin1String("null"))
        return defaultText();
    if (token.size() >= 2 && token.startsWith(QLatin1Char('"')) && token.endsWith(QLatin1Char('"')))
        return unescaped(QStringView(token).mid(1, token.size() - 2));
    return token;
}

QString tokenForCell(const QString &text)
{
    // A cell holding exactly the default text is written as null.
    if (text == defaultText())
        return QStringLiteral("null");
    QString token;
    token.reserve(text.size() + 2);
    token += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            token += QLatin1String("\\\"");
            break;
        case u'\\':
            token += QLatin1String("\\\\");
            break;
        case u'\n':
            token += QLatin1String("\\n");
            break;
        case u'\r':
            token += QLatin1String("\\r");
            break;
        case u'\t':
            token += QLatin1String("\\t");
            break;
        default:
            if (isControlCharacter(c))
                token += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            else
                token += c;
        }
    }
    token += QLatin1Char('"');
    return token;
}

QString editedCellText(const QString &text)
{
    // Both an empty cell and a typed "null" mean the default, which tokenForCell then writes as
    // null.
    if (text.isEmpty() || text == QLatin1String("null"))
        return defaultText();
    return text;
}

} // namespace VehicleNames
