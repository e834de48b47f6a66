#include "configsyntax.h"

#include <QRegularExpression>

bool isWholeReference(const QString &text)
{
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
    if (text == QLatin1String("null") || isWholeReference(text))
        return text;
    return QLatin1Char('"') + escapedStringContents(text) + QLatin1Char('"');
}

namespace {

// Walks a list of lines character by character from a position, telling for
// each character whether it is code, part of a string or part of a comment.
// A string ends at its closing quote or at the end of its line; a "//"
// comment at the end of its line; a "/*" comment at its "*/", on whatever line.
class TextScanner
{
public:
    enum class Class { Code, String, Comment };

    TextScanner(const QStringList &lines, TextPosition from)
        : m_lines(lines)
        , m_line(from.line)
        , m_column(from.column - 1)
    { }

    // Moves to the next character; false at the end of the text.
    bool next()
    {
        if (m_line < 0)
            return false;
        ++m_column;
        while (m_line < m_lines.size() && m_column >= m_lines.at(m_line).size()) {
            ++m_line;
            m_column = 0;
            m_inString = false;
            m_inLineComment = false;
            m_followers = 0;
        }
        if (m_line >= m_lines.size())
            return false;
        classify();
        return true;
    }

    TextPosition position() const { return { m_line, m_column }; }
    QChar character() const { return m_lines.at(m_line).at(m_column); }
    Class charClass() const { return m_class; }

private:
    void classify()
    {
        const QString &text = m_lines.at(m_line);
        const QChar c = text.at(m_column);
        const QChar next = m_column + 1 < text.size() ? text.at(m_column + 1) : QChar();
        if (m_followers > 0) { // the second character of "/*", "*/" or an escape
            --m_followers;
            return;
        }
        if (m_inLineComment) {
            m_class = Class::Comment;
        } else if (m_inBlockComment) {
            m_class = Class::Comment;
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                m_inBlockComment = false;
                m_followers = 1;
            }
        } else if (m_inString) {
            m_class = Class::String;
            if (c == QLatin1Char('\\') && !next.isNull())
                m_followers = 1;
            else if (c == QLatin1Char('"'))
                m_inString = false;
        } else if (c == QLatin1Char('"')) {
            m_class = Class::String;
            m_inString = true;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            m_class = Class::Comment;
            m_inLineComment = true;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            m_class = Class::Comment;
            m_inBlockComment = true;
            m_followers = 1;
        } else {
            m_class = Class::Code;
        }
    }

    const QStringList &m_lines;
    int m_line;
    qsizetype m_column;
    Class m_class = Class::Code;
    bool m_inString = false;
    bool m_inLineComment = false;
    bool m_inBlockComment = false;
    int m_followers = 0; // characters that take the class of the one before
};

} // namespace

QStringList withoutComments(const QStringList &lines)
{
    QStringList result = lines;
    TextScanner scanner(lines, { 0, 0 });
    while (scanner.next()) {
        if (scanner.charClass() == TextScanner::Class::Comment) {
            const TextPosition at = scanner.position();
            result[at.line][at.column] = QLatin1Char(' ');
        }
    }
    return result;
}
