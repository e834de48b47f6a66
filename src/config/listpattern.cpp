/*
 * Turns the list editors' patterns into Qt regular expressions and runs them over text made by
 * joining lines with CR LF. translate() rewrites \s as an explicit class and escapes braces that
 * open no repeat count. firstMatch and allMatches cut the range out, match it, and add its start
 * back to every group offset. lineSpan and commentMask map offsets in that joined text back to a
 * line and column, or to comments.
 */
#include "listpattern.h"

#include <algorithm>

// This is the body of the class that \s becomes: space, tab, line feed, carriage return and form
// feed, written as escapes for the expression to read.
static const QLatin1String kBlankClass(" \\t\\n\\r\\f");

// A "{" at `at` opens a repeat count when digits, optionally a comma and more
// digits, and "}" follow it.
static bool opensRepeatCount(const QString &pattern, qsizetype at)
{
    qsizetype i = at + 1;
    const qsizetype firstDigit = i;
    while (i < pattern.size() && pattern.at(i).isDigit())
        ++i;
    if (i == firstDigit)
        return false;
    if (i < pattern.size() && pattern.at(i) == QLatin1Char(',')) {
        ++i;
        while (i < pattern.size() && pattern.at(i).isDigit())
            ++i;
    }
    // {2}, {2,} and {1,3} open a count; {,3} and {a} do not.
    return i < pattern.size() && pattern.at(i) == QLatin1Char('}');
}

QString ListPattern::translate(const QString &pattern)
{
    QString out;
    out.reserve(pattern.size() + 16);
    bool inClass = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            const QChar next = pattern.at(i + 1);
            ++i;
            // Inside a class only the body is added, so [\s\d] becomes [ \t\n\r\f\d]; outside a
            // class, a class of its own is added.
            if (next == QLatin1Char('s')) {
                if (inClass)
                    out += kBlankClass;
                else
                    out += QLatin1Char('[') + kBlankClass + QLatin1Char(']');
            } else {
                // Any other escape is copied as it is, so an escaped bracket or brace never
                // changes the class state.
                out += c;
                out += next;
            }
            continue;
        }
        if (inClass) {
            if (c == QLatin1Char(']'))
                inClass = false;
            out += c;
            continue;
        }
        if (c == QLatin1Char('[')) {
            inClass = true;
            out += c;
            // A "]" right after "[" or "[^" belongs to the class.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('^'))
                out += pattern.at(++i);
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char(']')) {
                out += QLatin1String("\\]");
                ++i;
            }
            continue;
        }
        // A brace that opens no count is escaped so that it matches itself: a{b becomes a\{b.
        if (c == QLatin1Char('{') && !opensRepeatCount(pattern, i)) {
            out += QLatin1String("\\{");
            continue;
        }
        if (c == QLatin1Char('}')) {
            // The "}" that closes a repeat count was copied with it below.
            out += QLatin1String("\\}");
            continue;
        }
        if (c == QLatin1Char('{')) {
            // opensRepeatCount has already found the "}", so close is never -1 here, and a count
            // such as {2,5} is copied whole.
            const qsizetype close = pattern.indexOf(QLatin1Char('}'), i);
            out += pattern.mid(i, close - i + 1);
            i = close;
            continue;
        }
        out += c;
    }
    return out;
}

ListPattern::ListPattern(const QString &pattern)
    : m_expression(translate(pattern), QRegularExpression::DotMatchesEverythingOption)
{
    // Validity is checked only by an assertion; with an invalid expression, firstMatch and
    // allMatches return nothing.
    Q_ASSERT_X(m_expression.isValid(), "ListPattern", qPrintable(m_expression.errorString()));
}

static ListMatch toListMatch(const QRegularExpressionMatch &match, qsizetype base)
{
    ListMatch result;
    for (int n = 0; n <= match.lastCapturedIndex(); ++n) {
        result.groups.append(match.captured(n));
        const qsizetype start = match.capturedStart(n);
        // Offsets become relative to the whole text once the range's start is added; a group that
        // took no part keeps -1.
        result.starts.append(start < 0 ? -1 : start + base);
    }
    return result;
}

std::optional<ListMatch> ListPattern::firstMatch(
    const QString &text, qsizetype from, qsizetype to) const
{
    if (!m_expression.isValid() || from < 0 || from > text.size())
        return std::nullopt;
    const qsizetype end = to < 0 || to > text.size() ? text.size() : to;
    const QRegularExpressionMatch match = m_expression.match(text.mid(from, end - from));
    if (!match.hasMatch())
        return std::nullopt;
    return toListMatch(match, from);
}

QVector<ListMatch> ListPattern::allMatches(const QString &text, qsizetype from, qsizetype to) const
{
    QVector<ListMatch> result;
    if (!m_expression.isValid() || from < 0 || from > text.size())
        return result;
    const qsizetype end = to < 0 || to > text.size() ? text.size() : to;
    // The range is cut out, so that "$" and look-arounds see only it, as when
    // the block's own text is searched.
    const QString range = text.mid(from, end - from);
    auto it = m_expression.globalMatch(range);
    while (it.hasNext())
        result.append(toListMatch(it.next(), from));
    return result;
}

QString joinListText(const QStringList &lines)
{
    return lines.join(QLatin1String("\r\n"));
}

LineSpan lineSpan(const QString &joinedText, qsizetype offset, qsizetype length)
{
    LineSpan span;
    if (offset < 0 || offset > joinedText.size())
        return span;
    int line = 0;
    qsizetype lineStart = 0;
    // Lines are counted by LF only: with CR LF joins, the CR stays on the earlier line and columns
    // start after the LF.
    for (qsizetype i = 0; i < offset; ++i) {
        if (joinedText.at(i) == QLatin1Char('\n')) {
            ++line;
            lineStart = i + 1;
        }
    }
    span.line = line;
    span.column = int(offset - lineStart);
    const QString piece = joinedText.mid(offset, length);
    // singleLine is false when the span crosses a CR or an LF.
    span.singleLine = !piece.contains(QLatin1Char('\n')) && !piece.contains(QLatin1Char('\r'));
    return span;
}

QVector<bool> commentMask(const QString &joinedText)
{
    enum class State { Code, String, LineComment, BlockComment } state = State::Code;
    QVector<bool> mask(joinedText.size(), false);
    for (qsizetype i = 0; i < joinedText.size(); ++i) {
        const QChar c = joinedText.at(i);
        const QChar next = i + 1 < joinedText.size() ? joinedText.at(i + 1) : QChar();
        switch (state) {
        case State::Code:
            // Only a double quote opens a string, so // inside a string starts no comment.
            if (c == QLatin1Char('"')) {
                state = State::String;
            } else if (c == QLatin1Char('/')
                && (next == QLatin1Char('/') || next == QLatin1Char('*'))) {
                state = next == QLatin1Char('/') ? State::LineComment : State::BlockComment;
                mask[i] = mask[i + 1] = true;
                ++i;
            }
            break;
        case State::String:
            // A backslash skips the character after it, so an escaped quote does not end the
            // string; an LF ends an unclosed string at its own line.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"') || c == QLatin1Char('\n'))
                state = State::Code;
            break;
        case State::LineComment:
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                state = State::Code;
            else
                mask[i] = true;
            break;
        case State::BlockComment:
            mask[i] = true;
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                mask[++i] = true;
                state = State::Code;
            }
            break;
        }
    }
    return mask;
}

bool isInComment(const QString &joinedText, qsizetype offset)
{
    if (offset < 0 || offset >= joinedText.size())
        return false;
    // Only the text up to and including the offset is scanned, and each call rescans it from the
    // start.
    return commentMask(joinedText.left(offset + 1)).at(offset);
}
