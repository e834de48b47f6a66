#include "objectmember.h"

namespace {

// A reader of the lines from a place on, one character at a time, passing
// over comments; strings are read whole by the caller.
class Reader
{
public:
    Reader(const QStringList &lines, int line, qsizetype column)
        : m_lines(lines)
        , m_line(line)
        , m_column(column)
    { }

    bool atEnd() const { return m_line >= m_lines.size(); }
    int line() const { return m_line; }
    qsizetype column() const { return m_column; }

    // The next character that is no blank and stands outside comments; a
    // null character at the end of the lines.
    QChar nextSignificant()
    {
        while (!atEnd()) {
            const QString &text = m_lines.at(m_line);
            if (m_column >= text.size()) {
                nextLine();
                continue;
            }
            const QChar c = text.at(m_column);
            if (c.unicode() <= 32) {
                ++m_column;
                continue;
            }
            if (c == QLatin1Char('/') && m_column + 1 < text.size()) {
                const QChar after = text.at(m_column + 1);
                if (after == QLatin1Char('/')) {
                    nextLine();
                    continue;
                }
                if (after == QLatin1Char('*')) {
                    skipBlockComment();
                    continue;
                }
            }
            return c;
        }
        return QChar();
    }

    void advance() { ++m_column; }

    // Reads the string whose opening quote stands here, quotes included; a
    // string ends at its line's end at the latest.
    QString readString()
    {
        const QString &text = m_lines.at(m_line);
        const qsizetype begin = m_column;
        qsizetype at = begin + 1;
        while (at < text.size() && text.at(at) != QLatin1Char('"'))
            at += text.at(at) == QLatin1Char('\\') ? 2 : 1;
        m_column = qMin(at + 1, text.size());
        return text.mid(begin, m_column - begin);
    }

private:
    void nextLine()
    {
        ++m_line;
        m_column = 0;
    }

    void skipBlockComment()
    {
        m_column += 2;
        while (!atEnd()) {
            const qsizetype end = m_lines.at(m_line).indexOf(QLatin1String("*/"), m_column);
            if (end >= 0) {
                m_column = end + 2;
                return;
            }
            nextLine();
        }
    }

    const QStringList &m_lines;
    int m_line;
    qsizetype m_column;
};

// Moves the reader past the "{" that opens the object after the key at its
// place; false when no object follows the key's colon.
bool enterObject(Reader &reader)
{
    if (reader.nextSignificant() != QLatin1Char(':'))
        return false;
    reader.advance();
    if (reader.nextSignificant() != QLatin1Char('{'))
        return false;
    reader.advance();
    return true;
}

} // namespace

int memberLine(
    const QStringList &lines, int objectLine, const QString &objectKey, const QString &key)
{
    if (objectLine < 0 || objectLine >= lines.size() || objectKey.isEmpty() || key.isEmpty())
        return -1;
    const qsizetype keyAt = lines.at(objectLine).indexOf(objectKey);
    if (keyAt < 0)
        return -1;
    Reader reader(lines, objectLine, keyAt + objectKey.size());
    if (!enterObject(reader))
        return -1;
    int depth = 1;
    for (QChar c = reader.nextSignificant(); !c.isNull(); c = reader.nextSignificant()) {
        if (c == QLatin1Char('"')) {
            const int line = reader.line();
            const qsizetype column = reader.column();
            const QString text = reader.readString();
            if (depth != 1 || text != key || reader.nextSignificant() != QLatin1Char(':'))
                continue;
            return lines.at(line).indexOf(key) == column ? line : -1;
        }
        reader.advance();
        if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char('}') || c == QLatin1Char(']')) && --depth == 0)
            return -1;
    }
    return -1;
}
