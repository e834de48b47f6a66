#include "textprimitives.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

static bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Where `text` first stands in `line`, or -1; as QString::indexOf, but
// quicker on the short lines and keys of a configuration file: the first
// character is looked for, and only there the rest compared.
static qsizetype indexOfText(QStringView line, QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > line.size())
        return size == 0 ? 0 : -1;
    const qsizetype last = line.size() - size;
    const QChar first = text.front();
    const char16_t *chars = line.utf16();
    const size_t rest = size_t(size - 1) * sizeof(char16_t);
    for (qsizetype at = line.indexOf(first); at >= 0 && at <= last;
         at = line.indexOf(first, at + 1)) {
        if (std::memcmp(chars + at + 1, text.utf16() + 1, rest) == 0)
            return at;
    }
    return -1;
}

bool isQuotedName(QStringView text)
{
    return text.size() > 2 && text.front() == QLatin1Char('"') && text.back() == QLatin1Char('"')
        && !text.mid(1, text.size() - 2).contains(QLatin1Char('"'));
}

// True when a colon follows `at` of `line`, after blanks.
static bool colonFollows(QStringView line, qsizetype at)
{
    while (at < line.size() && isBlank(line.at(at)))
        ++at;
    return at < line.size() && line.at(at) == QLatin1Char(':');
}

// Hands `visit` each place of `line` where a quoted name stands as a key (see
// forEachKey()), until it returns false. The line is read from its start, so
// that a quote inside a string or a reference is not taken for one that opens
// a key. In a comment there is no string to follow: each quote there opens a
// name that runs to the next quote.
template <typename Visit> static void scanKeys(QStringView line, Visit visit)
{
    enum class In { Code, String, Reference, ReferenceName, LineComment, BlockComment };
    In in = In::Code;
    const qsizetype size = line.size();
    // The quote that closes a name opened at `at`, or -1.
    const auto closing = [&](qsizetype at) { return line.indexOf(QLatin1Char('"'), at + 1); };
    for (qsizetype at = 0; at < size; ++at) {
        const QChar c = line.at(at);
        const QChar next = at + 1 < size ? line.at(at + 1) : QChar();
        switch (in) {
        case In::Code:
            if (c == QLatin1Char('"')) {
                const qsizetype close = closing(at);
                if (close > at + 1 && colonFollows(line, close + 1)
                    && !line.mid(at + 1, close - at - 1).contains(QLatin1Char('\\'))
                    && !visit(at, close - at + 1, false))
                    return;
                in = In::String;
            } else if (c == QLatin1Char('$') && next == QLatin1Char('{')) {
                in = In::Reference;
                ++at;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
                in = In::LineComment;
                ++at;
            } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
                in = In::BlockComment;
                ++at;
            }
            break;
        case In::String:
            if (c == QLatin1Char('\\'))
                ++at;
            else if (c == QLatin1Char('"'))
                in = In::Code;
            break;
        case In::Reference:
            // Its names in quotes may hold a "}"; the first other one ends it.
            if (c == QLatin1Char('"'))
                in = In::ReferenceName;
            else if (c == QLatin1Char('}'))
                in = In::Code;
            break;
        case In::ReferenceName:
            if (c == QLatin1Char('"'))
                in = In::Reference;
            break;
        case In::LineComment:
        case In::BlockComment:
            if (c == QLatin1Char('"')) {
                const qsizetype close = closing(at);
                if (close > at + 1 && colonFollows(line, close + 1)
                    && !visit(at, close - at + 1, true))
                    return;
            } else if (in == In::BlockComment && c == QLatin1Char('*')
                && next == QLatin1Char('/')) {
                in = In::Code;
                ++at;
            }
            break;
        }
    }
}

void forEachKey(QStringView line, const std::function<bool(const KeyPlace &)> &visit)
{
    scanKeys(line, [&](qsizetype column, qsizetype length, bool inComment) {
        return visit(KeyPlace { column, length, inComment });
    });
}

qsizetype keyColumn(QStringView line, QStringView key, qsizetype from)
{
    from = qMax<qsizetype>(from, 0);
    if (key.isEmpty() || from > line.size())
        return -1;
    // The text is looked for first, which most lines lack.
    const qsizetype at = indexOfText(line.mid(from), key);
    if (at < 0 || !isQuotedName(key))
        return at < 0 ? -1 : from + at;
    qsizetype found = -1;
    scanKeys(line, [&](qsizetype column, qsizetype length, bool) {
        if (column >= from && length == key.size() && line.mid(column, length) == key)
            found = column;
        return found < 0;
    });
    return found;
}

// The first line at or after `from` that Search_Line takes and that holds
// `search`, and where in it `search` first stands.
static std::pair<int, qsizetype> findLine(int from, const QString &search, const QStringList &lines)
{
    if (from < 0 || search.isEmpty())
        return { -1, -1 };
    for (int i = from; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        qsizetype first = 0;
        while (first < line.size() && isBlank(line.at(first)))
            ++first;
        if (first == line.size()
            || (line.at(first) == QLatin1Char('/') && first + 1 < line.size()
                && line.at(first + 1) == QLatin1Char('/')))
            continue;
        const qsizetype at = keyColumn(line, search);
        if (at >= 0)
            return { i, at };
    }
    return { -1, -1 };
}

int Search_Line(int Line, const QString &Search, const QStringList &temp_list)
{
    return findLine(Line, Search, temp_list).first;
}

// Where the value token after the colon at `colon` of `line` stands (the
// whole line is searched when there is no colon): its first character and its
// length, or no value when there is none.
static std::optional<std::pair<qsizetype, qsizetype>> tokenSpan(
    const QString &line, qsizetype colon)
{
    const qsizetype size = line.size();
    qsizetype begin = 0;
    if (colon >= 0) {
        begin = colon + 1;
        while (begin < size && isBlank(line.at(begin)))
            ++begin;
    }
    if (begin >= size)
        return std::nullopt;

    const QChar first = line.at(begin);
    if (first == QLatin1Char('$')) {
        // The reference ends at the first "}" outside its quoted names, so
        // that one a name holds is cut whole, as a save writes it.
        bool quoted = false;
        for (qsizetype end = begin + 1; end < size; ++end) {
            const QChar c = line.at(end);
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (c == QLatin1Char('}') && !quoted)
                return std::make_pair(begin, end - begin + 1);
        }
        return std::nullopt;
    }
    if (first == QLatin1Char('"')) {
        // A quote after an odd number of backslashes is part of the text, so
        // a string that holds one is cut whole; one after an even number (an
        // escaped backslash) ends it.
        for (qsizetype end = line.indexOf(QLatin1Char('"'), begin + 1); end >= 0;
             end = line.indexOf(QLatin1Char('"'), end + 1)) {
            qsizetype backslashes = 0;
            while (line.at(end - 1 - backslashes) == QLatin1Char('\\'))
                ++backslashes;
            if (backslashes % 2 == 0)
                return std::make_pair(begin, end - begin + 1);
        }
        return std::nullopt;
    }

    for (qsizetype i = begin + 1; i < size; ++i) {
        const QChar ch = line.at(i);
        if (ch == QLatin1Char(',') || ch == QLatin1Char(' ') || ch == QLatin1Char('\t')
            || ch == QLatin1Char('}'))
            return std::make_pair(begin, i - begin);
    }
    return std::make_pair(begin, size - begin);
}

// The colon after the first `key` of `line` (keyColumn()), or -1.
static qsizetype colonAfter(const QString &key, const QString &line)
{
    const qsizetype k = keyColumn(line, key);
    return k < 0 ? -1 : line.indexOf(QLatin1Char(':'), k);
}

QString new_change_str(const QString &sub_str, const QString &full_str)
{
    const auto span = tokenSpan(full_str, colonAfter(sub_str, full_str));
    return span ? full_str.mid(span->first, span->second) : QString();
}

int searchToken(int line, const QString &key, const QStringList &lines, QString &token)
{
    const auto [index, at] = findLine(line, key, lines);
    token.clear();
    if (index < 0)
        return -1;
    const QString &text = lines.at(index);
    const auto span = tokenSpan(text, text.indexOf(QLatin1Char(':'), at));
    if (span)
        token = text.mid(span->first, span->second);
    return index;
}

QString Smart_Replacing(const QString &PodStr1, const QString &FullStr, const QString &ChangeStr)
{
    const qsizetype c = colonAfter(PodStr1, FullStr);
    if (c < 0)
        return FullStr;
    // Replace the token exactly where new_change_str cuts it: searching for its
    // text after the key would hit a copy inside the key itself (`"x": x`).
    const auto span = tokenSpan(FullStr, c);
    if (!span)
        return FullStr;
    const auto [v, length] = *span;
    // Built in place, in one allocation.
    const qsizetype tail = FullStr.size() - v - length;
    QString result(v + ChangeStr.size() + tail, Qt::Uninitialized);
    QChar *out = result.data();
    std::copy_n(FullStr.constData(), v, out);
    std::copy_n(ChangeStr.constData(), ChangeStr.size(), out + v);
    std::copy_n(FullStr.constData() + v + length, tail, out + v + ChangeStr.size());
    return result;
}

QString GetWord(const QString &Str, QChar Smb, int WordNmbr)
{
    if (WordNmbr <= 0)
        return {};
    int start = 0;
    for (int n = 1;; ++n) {
        const int d = Str.indexOf(Smb, start);
        if (d < 0)
            return n == WordNmbr ? Str.mid(start) : QString();
        if (n == WordNmbr)
            return Str.mid(start, d - start);
        start = d + 1;
    }
}

QString DelStartEnd(const QString &InputStr)
{
    if (InputStr == QLatin1String("null"))
        return InputStr;
    if (InputStr.contains(QLatin1String("\"0x")))
        return InputStr.size() > 4 ? InputStr.mid(3, InputStr.size() - 4) : QString();
    return InputStr.size() > 2 ? InputStr.mid(1, InputStr.size() - 2) : QString();
}

QString RecStartEnd(const QString &RecStr)
{
    if (RecStr == QLatin1String("null"))
        return RecStr;
    if (RecStr.startsWith(QLatin1Char('#')))
        return QLatin1String("\"0x") + RecStr.mid(1) + QLatin1Char('"');
    return QLatin1Char('"') + RecStr + QLatin1Char('"');
}

static int hexDigit(QChar c)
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

// Two hexadecimal digits and nothing else (no sign, no blank, no "0x").
static int hexPair(const QString &s, int at)
{
    const int high = hexDigit(s.at(at));
    const int low = hexDigit(s.at(at + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

std::optional<TColor> HexToTColor(const QString &myColor)
{
    if (myColor.size() < 6)
        return std::nullopt;
    const QString s = myColor.startsWith(QLatin1Char('#')) ? myColor.mid(1) : myColor;
    if (s.size() < 6)
        return std::nullopt;
    const int r = hexPair(s, 0);
    const int g = hexPair(s, 2);
    const int b = hexPair(s, 4);
    if (r < 0 || g < 0 || b < 0)
        return std::nullopt;
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

QString ColorToHex(TColor rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString currect_float(const QString &str)
{
    QString s = str;
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString currect_float_for4(const QString &str)
{
    return currect_float(str);
}

// A number of at most fifteen digits with at most one "," among them and no
// leading zero (what a spin edit shows), read without the locale's reader:
// a whole number below 2^53 divided by an exact power of ten is rounded once,
// so the value is the one the C locale reads. No value for anything else.
static std::optional<double> simpleScreenNumber(QStringView text)
{
    static const double kPowers[]
        = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
    if (negative)
        ++i;
    quint64 number = 0;
    int digits = 0;
    int fractionDigits = -1; // no "," yet
    const qsizetype integerStart = i;
    for (; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch == u',' && fractionDigits < 0) {
            if (i == integerStart)
                return std::nullopt;
            fractionDigits = 0;
            continue;
        }
        if (ch < u'0' || ch > u'9' || ++digits > 15)
            return std::nullopt;
        number = number * 10 + (ch - u'0');
        if (fractionDigits >= 0)
            ++fractionDigits;
    }
    const bool leadingZero = text.size() > integerStart + 1 && text.at(integerStart) == u'0'
        && text.at(integerStart + 1) != u',';
    if (digits == 0 || fractionDigits == 0 || leadingZero || (negative && number == 0))
        return std::nullopt;
    const double value = double(number) / kPowers[qMax(0, fractionDigits)];
    return negative ? -value : value;
}

std::optional<double> parseScreenNumber(const QString &str)
{
    const QString t = str.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return std::nullopt;
    if (const auto simple = simpleScreenNumber(t))
        return simple;
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// "1.500" to "1.5" and "2.000" to "2"; a whole number keeps its zeros.
static QString withoutTrailingZeros(QString number)
{
    if (!number.contains(QLatin1Char('.')))
        return number;
    while (number.endsWith(QLatin1Char('0')))
        number.chop(1);
    if (number.endsWith(QLatin1Char('.')))
        number.chop(1);
    return number;
}

QString formatGeneralNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    const double mag = std::fabs(value);
    QString text;
    if (mag < 1e15 && std::trunc(value) == value) {
        // A whole number, as the general form below writes it, without its
        // costlier conversion.
        text = QString::number(qint64(value));
    } else if (mag < 0.00001 || mag >= 1e15) {
        // Exponent form: mantissa with up to 15 digits, "E", sign only when negative.
        text = QString::number(value, 'E', 14);
        const int e = text.indexOf(QLatin1Char('E'));
        const QString mantissa = withoutTrailingZeros(text.left(e));
        text = mantissa + QLatin1Char('E') + QString::number(text.mid(e + 1).toInt());
    } else {
        text = QString::number(value, 'g', 15);
        if (text.contains(QLatin1Char('e'))) // 'g' chose the exponent; force fixed
            text = QString::number(value, 'f', 15 - int(std::floor(std::log10(mag))) - 1);
        text = withoutTrailingZeros(text);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<QString> currect_float_back(const QString &str)
{
    const auto value = parseScreenNumber(str);
    if (!value)
        return std::nullopt;
    QString text = formatGeneralNumber(*value);
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString fillMarks(const QString &text, const QHash<QString, QString> &marks)
{
    QString filled;
    qsizetype done = 0; // text before it is in `filled`
    qsizetype open = text.indexOf(QLatin1Char('#'));
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('#'), open + 1);
        if (close < 0)
            break;
        const auto value = marks.constFind(text.mid(open + 1, close - open - 1).toUpper());
        if (value == marks.cend() || close == open + 1) {
            // No mark: its closing "#" may open one.
            open = close;
            continue;
        }
        filled += QStringView(text).mid(done, open - done);
        filled += *value;
        done = close + 1;
        open = text.indexOf(QLatin1Char('#'), done);
    }
    return filled.append(QStringView(text).mid(done));
}
