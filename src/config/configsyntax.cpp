/*
 * Implements the string, escape and comment rules declared with it. A regular expression
 * recognises whole references, and escapeLength measures each backslash escape. withoutComments
 * asks TextPlaces about the lines joined with CR LF and maps each offset back to its column.
 */
#include "configsyntax.h"

#include "textplaces.h"

#include <QRegularExpression>

bool isWholeReference(const QString &text)
{
    // The quoted parts may hold no double quote or backslash, so a name with an escape is never a
    // whole reference.
    static const QRegularExpression reference(
        QStringLiteral("^\\$\\{[ \\t]*\"[^\"\\\\]*\"[ \\t]*(:[ \\t]*\"[^\"\\\\]*\"[ \\t]*)?\\}$"));
    return text.startsWith(QLatin1String("${")) && reference.match(text).hasMatch();
}

static bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The length of the escape that the backslash at `at` begins, 0 when it
// begins none.
static qsizetype escapeLength(const QString &text, qsizetype at)
{
    if (at + 1 >= text.size())
        return 0;
    const QChar next = text.at(at + 1);
    if (QStringView(u"\"\\/bfnrt").contains(next))
        return 2;
    if (next != QLatin1Char('u') || at + 6 > text.size())
        return 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        if (!isHexDigit(text.at(i)))
            return 0;
    }
    return 6;
}

bool hasOnlyValidEscapes(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\'))
            continue;
        const qsizetype length = escapeLength(text, i);
        if (length == 0)
            return false;
        // The rest of the escape is skipped, so the second backslash of a doubled backslash is not
        // read as the start of another escape.
        i += length - 1;
    }
    return true;
}

QString escapedStringContents(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            result += QLatin1String("\\\"");
        } else if (c == QLatin1Char('\t')) {
            result += QLatin1String("\\t");
        } else if (isControlCharacter(c)) {
            // A string holds no control character raw.
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else if (c != QLatin1Char('\\')) {
            result += c;
        } else if (const qsizetype length = escapeLength(text, i)) {
            result += QStringView(text).mid(i, length);
            i += length - 1;
        } else {
            result += QLatin1String("\\\\");
        }
    }
    return result;
}

QString textToken(const QString &text)
{
    // Text such as 5 or true is quoted too; only null and a whole reference stay bare.
    if (text == QLatin1String("null") || isWholeReference(text))
        return text;
    return QLatin1Char('"') + escapedStringContents(text) + QLatin1Char('"');
}

QStringList withoutComments(const QStringList &lines)
{
    const TextPlaces places(joinListText(lines));
    QStringList result = lines;
    qsizetype start = 0;
    for (QString &line : result) {
        for (qsizetype column = 0; column < line.size(); ++column) {
            if (places.inComment(start + column))
                line[column] = QLatin1Char(' ');
        }
        // Two is added for each joint, because joinListText puts CR LF between the lines.
        start += line.size() + 2; // the lines were joined with CR LF
    }
    return result;
}
