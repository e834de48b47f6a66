#pragma once

#include "config/textplaces.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// Cutting the entries of a list out of a section file's text with patterns.
//
// The list models cut their lists by the text's own brackets (TextPlaces),
// which strings, references and comments cannot fool; a pattern serves a
// text read the old way: the section's lines joined into one text
// (joinListText), a block found with one pattern and each entry inside it
// with another.
// The patterns are written in the notation the configuration lists have
// always been cut with, and ListPattern gives them that meaning:
//  - "." matches any character, line breaks included; "*?" is the shortest
//    match; matching is case-sensitive;
//  - a "{" that opens no repeat count ("{2}", "{1,3}") is a plain character,
//    and so is "}"; "\[" and "\]" are brackets;
//  - "\s" is a blank, tab, line feed, carriage return or form feed (never a
//    vertical tab), also inside a character class such as "[\n\s]";
//  - a search goes on after the end of the previous match.
//
// How the next editor uses it:
//     static const ListPattern block(R"("def": \{(.*?)\})");
//     const QString text = joinListText(section.Lines);
//     if (const auto found = block.firstMatch(text))
//         for (const ListMatch &row : rowPattern.allMatches(text, found->groupStart(1),
//         found->groupEnd(1)))
//             ... row.group(1), row.group(2), lineOfOffset(text, row.groupStart(1)) ...
// Offsets are positions in the joined text; lineSpan() turns them back into a
// line index of the section's lines.
struct ListMatch
{
    QStringList
        groups; // group 0 (the whole match), 1, 2, ...; empty for a group that took part in nothing
    QVector<qsizetype> starts; // offset of each group in the searched text, -1 when it took no part

    QString group(int n) const { return groups.value(n); }
    qsizetype groupStart(int n) const { return starts.value(n, -1); }
    qsizetype groupEnd(int n) const
    {
        return groupStart(n) < 0 ? -1 : groupStart(n) + groups.value(n).size();
    }
};

class ListPattern final
{
public:
    explicit ListPattern(const QString &pattern);

    bool isValid() const { return m_expression.isValid(); }
    // The pattern as the regular-expression engine reads it.
    QString translated() const { return m_expression.pattern(); }

    // The first match at or after `from`, within text[from, to) (to -1: the end).
    std::optional<ListMatch> firstMatch(
        const QString &text, qsizetype from = 0, qsizetype to = -1) const;
    // Every match in order, each search going on after the previous match.
    QVector<ListMatch> allMatches(const QString &text, qsizetype from = 0, qsizetype to = -1) const;

    // The notation above turned into the engine's own.
    static QString translate(const QString &pattern);

private:
    QRegularExpression m_expression;
};

// The lines joined with CR LF, as the lists are cut from.
QString joinListText(const QStringList &lines);

// Where a piece of the joined text lies among the lines (TextPlaces answers
// the same for many pieces of one text).
LineSpan lineSpan(const QString &joinedText, qsizetype offset, qsizetype length);

// True when the character at `offset` of the joined text lies in a comment:
// after "//" on its line or inside "/* ... */", outside double-quoted strings.
// A saver never writes into a commented-out entry.
bool isInComment(const QString &joinedText, qsizetype offset);
// The same for every character of the text at once.
QVector<bool> commentMask(const QString &joinedText);
