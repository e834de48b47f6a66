/*
 * Reads a colour written as #RRGGBB, $BBGGRR, 0xRRGGBB, bare RRGGBB or decimal "r,g,b" into a
 * TColor that holds red in its low byte, along with the format it recognised. colorText writes a
 * TColor in a given format. In strict mode any other character or a wrong length yields an empty
 * RColor; otherwise other characters are dropped.
 */
#include "strtorcolor.h"

static bool isKeptCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // 'X' is kept only for the 0X prefix; inside a hex pair it reads as 0 through hexPair.
    return u == '#' || u == '$' || u == ',' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F')
        || (u >= 'a' && u <= 'f') || u == 'X' || u == 'x';
}

static int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// A two-character hexadecimal pair; anything else reads as 0.
static quint32 hexPair(const QString &text, int from)
{
    const int high = hexDigitValue(text.at(from));
    const int low = hexDigitValue(text.at(from + 1));
    return high < 0 || low < 0 ? 0 : quint32(high * 16 + low);
}

// A decimal part of "r,g,b": only the low byte counts, non-numbers read as 0.
static quint32 decimalByte(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok ? (value & 0xFF) : 0;
}

static TColor rgbFromTriple(const QString &text)
{
    const int firstComma = text.indexOf(QLatin1Char(','));
    const QString red = text.left(firstComma);
    const QString rest = text.mid(firstComma + 1);
    const int secondComma = rest.indexOf(QLatin1Char(','));
    const QString green = secondComma < 0 ? QString() : rest.left(secondComma);
    const QString blue = secondComma < 0 ? QString() : rest.mid(secondComma + 1);
    // For "10,20,300" this gives 10 | 20 << 8 | 44 << 16, since 300 keeps only its low byte; with
    // no second comma, green and blue are 0.
    return decimalByte(red) | decimalByte(green) << 8 | decimalByte(blue) << 16;
}

RColor StrToRColor(const QString &text, bool strict)
{
    const RColor none;
    QString clean;
    for (const QChar c : text) {
        if (isKeptCharacter(c))
            clean.append(c.toUpper());
        else if (strict)
            return none;
    }
    // Fewer than six kept characters cannot hold three hex pairs, so even "1,2,3" is refused.
    if (clean.size() < 6)
        return none;

    TStrFormat format = TStrFormat::sfNone;
    int strictLength = 0;
    if (clean.startsWith(QLatin1Char('#'))) {
        format = TStrFormat::sfHex;
        strictLength = 7;
    } else if (clean.startsWith(QLatin1Char('$'))) {
        format = TStrFormat::sfPascal;
        strictLength = 7;
    } else if (clean.startsWith(QLatin1String("0X"))) {
        format = TStrFormat::sfC;
        strictLength = 8;
    }
    // Strict mode requires the prefix plus exactly six digits; unprefixed text is checked further
    // down.
    if (strict && strictLength > 0 && clean.size() != strictLength)
        return none;

    if (clean.contains(QLatin1Char(','))) {
        // A prefixed text with a comma keeps its format but reads as colour 0.
        if (format != TStrFormat::sfNone)
            return { 0, format };
        return { rgbFromTriple(clean), TStrFormat::sfRGB };
    }

    if (format == TStrFormat::sfNone) {
        // Outside strict mode, a longer unprefixed text stays sfNone and is still read.
        if (clean.size() == 6)
            format = TStrFormat::sfUnpHex;
        else if (strict)
            return none;
    }

    // Only the last six characters are read, so "12FF8000" reads as FF8000; for "#FF8000" the
    // pairs FF, 80, 00 give 0x0080FF.
    const int at = clean.size() - 6;
    const quint32 first = hexPair(clean, at);
    const quint32 second = hexPair(clean, at + 2);
    const quint32 third = hexPair(clean, at + 4);
    // Pascal order puts blue first, so "$FF8000" gives 0xFF8000, with blue FF.
    if (format == TStrFormat::sfPascal)
        return { third | second << 8 | first << 16, format };
    return { first | second << 8 | third << 16, format };
}

static QString twoHex(quint32 byte)
{
    // Pads to two upper-case digits, so 10 becomes "0A".
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString colorText(TColor color, TStrFormat format)
{
    const quint32 red = color & 0xFF;
    const quint32 green = (color >> 8) & 0xFF;
    const quint32 blue = (color >> 16) & 0xFF;
    switch (format) {
    case TStrFormat::sfRGB:
        return QStringLiteral("%1,%2,%3").arg(red).arg(green).arg(blue);
    case TStrFormat::sfDec:
        // The low 24 bits as one number, so red 255 alone gives "255".
        return QString::number(color & 0xFFFFFF);
    case TStrFormat::sfC:
        return QLatin1String("0x") + twoHex(red) + twoHex(green) + twoHex(blue);
    case TStrFormat::sfPascal:
        return QLatin1Char('$') + twoHex(blue) + twoHex(green) + twoHex(red);
    case TStrFormat::sfHex:
    case TStrFormat::sfUnpHex:
    // These, and any format not named above, are written as "#RRGGBB".
    case TStrFormat::sfNone:
        break;
    }
    return QLatin1Char('#') + twoHex(red) + twoHex(green) + twoHex(blue);
}
