#include "textprimitives.h"

#include <QLocale>

#include <cmath>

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

int Search_Line(int Line, const QString &Search, const QStringList &temp_list)
{
    if (Line < 0 || Search.isEmpty())
        return -1;
    for (int i = Line; i < temp_list.size(); ++i) {
        const QString &line = temp_list.at(i);
        qsizetype first = 0;
        while (first < line.size() && isBlank(line.at(first)))
            ++first;
        if (first == line.size()
            || (line.at(first) == QLatin1Char('/') && first + 1 < line.size()
                && line.at(first + 1) == QLatin1Char('/')))
            continue;
        if (line.contains(Search))
            return i;
    }
    return -1;
}

QString new_change_str(const QString &sub_str, const QString &full_str)
{
    const int k = sub_str.isEmpty() ? -1 : full_str.indexOf(sub_str);
    const int c = k < 0 ? -1 : full_str.indexOf(QLatin1Char(':'), k);
    // Cut on a view: only the token found is copied.
    QStringView rest(full_str);
    if (c >= 0) {
        qsizetype i = c + 1;
        while (i < full_str.size() && isBlank(full_str.at(i)))
            ++i;
        rest = rest.mid(i);
    }
    if (rest.isEmpty())
        return {};

    const QChar first = rest.at(0);
    if (first == QLatin1Char('$') || first == QLatin1Char('"')) {
        const QChar closer = first == QLatin1Char('$') ? QLatin1Char('}') : QLatin1Char('"');
        const qsizetype end = rest.size() > 1 ? rest.indexOf(closer, 1) : -1;
        return end < 0 ? QString() : rest.left(end + 1).toString();
    }

    for (qsizetype i = 1; i < rest.size(); ++i) {
        const QChar ch = rest.at(i);
        if (ch == QLatin1Char(',') || ch == QLatin1Char(' ') || ch == QLatin1Char('\t')
            || ch == QLatin1Char('}'))
            return rest.left(i).toString();
    }
    return rest.size() == full_str.size() ? full_str : rest.toString();
}

QString Smart_Replacing(const QString &PodStr1, const QString &FullStr, const QString &ChangeStr)
{
    const int k = PodStr1.isEmpty() ? -1 : FullStr.indexOf(PodStr1);
    const int c = k < 0 ? -1 : FullStr.indexOf(QLatin1Char(':'), k);
    if (c < 0)
        return FullStr;
    const QString old = new_change_str(PodStr1, FullStr);
    if (old.isEmpty())
        return FullStr;
    // Replace the token exactly where new_change_str cut it: searching for its
    // text after the key would hit a copy inside the key itself (`"x": x`).
    int v = c + 1;
    while (v < FullStr.size() && isBlank(FullStr.at(v)))
        ++v;
    Q_ASSERT(FullStr.mid(v, old.size()) == old);
    QString result = FullStr;
    result.replace(v, old.size(), ChangeStr);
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

std::optional<double> parseScreenNumber(const QString &str)
{
    const QString t = str.trimmed();
    if (t.isEmpty() || t.contains(QLatin1Char('.')))
        return std::nullopt;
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
