#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

// Where a piece of the joined text lies among the lines.
struct LineSpan
{
    int line = -1; // line index of the piece's first character
    int column = 0; // its position in that line
    bool singleLine = false; // the whole piece lies on that line
};

// One item directly inside a block of the text: a member ("key": value) of an
// object, an object standing in a list, or a comment.
struct TextItem
{
    enum class Kind { Member, Object, Comment };

    Kind kind = Kind::Member;
    QString key; // a member's key, without its quotes
    qsizetype keyStart = -1; // a member's opening key quote
    // A member's value (its token, or its object or list from bracket to
    // bracket), an object from "{" to "}", or a comment's text without its
    // "//", "/*" and "*/"; end is one past the last character. A member
    // written without a value has start -1.
    qsizetype start = -1;
    qsizetype end = -1;
    bool nested = false; // a member whose value is an object or a list

    bool hasValue() const { return start >= 0 && end > start; }
    qsizetype length() const { return end - start; }
};

// The structure of one joined text, found in a single pass over it: which
// characters are code, which lie in a double-quoted string (escapes
// honoured), a reference "${ ... }" or a comment ("//" to the line end,
// "/* ... */"), and which bracket of the code closes which. A list model
// asks here, in constant or logarithmic time, rather than reading the text
// again for every entry, so that reading or saving a list costs time in
// proportion to the file's size.
//
// A string or a reference ends at the end of its line when it is not closed
// before; a bracket that is never closed runs to the end of the text (or of
// the block around it). Brackets in strings, references and comments are
// text, so a macro such as "{{cellsize=100?true|false}}" or a reference
// written with blanks never ends a block.
class TextPlaces
{
public:
    enum class Kind : char {
        Code,
        Quote, // the quote that opens a string of the code
        String, // the rest of that string, its closing quote included
        ReferenceStart, // the "$" of "${"
        Reference, // the rest of the reference, its strings and "}" included
        Comment, // "//", "/*" and "*/" included
    };

    explicit TextPlaces(const QString &joinedText);

    const QString &text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }
    Kind kind(qsizetype offset) const;

    LineSpan lineSpan(qsizetype offset, qsizetype length) const;
    bool inComment(qsizetype offset) const;
    // Where line `line` of the joined lines begins; -1 past the last line.
    qsizetype lineStart(int line) const;

    // The first character at or after `from` that is neither a blank nor in
    // a comment; -1 when none is left.
    qsizetype nextCode(qsizetype from) const;

    // True when every "{" and "[" of the code is closed by its own kind, no
    // closer comes without its opener, and no block comment is left open.
    bool isBalanced() const;
    // True when the code holds a bracket at all.
    bool hasBlocks() const { return !m_brackets.isEmpty(); }
    // How many "{" and "[" of the code are never closed.
    qsizetype unclosedBlocks() const;
    // True when the text ends inside a block comment.
    bool endsInBlockComment() const { return m_openBlockComment; }

    // The bracket that closes the "{" or "[" of the code at `open`; -1 when
    // it is never closed or `open` is no such bracket.
    qsizetype closer(qsizetype open) const;
    // The "{" or "[" of the innermost block around the bracket at `open`; -1
    // at the top or when `open` is no bracket of the code.
    qsizetype parentBlock(qsizetype open) const;
    // One past the last character of the block that opens at `open`: after
    // its closing bracket, or `limit` when it is never closed.
    qsizetype blockEnd(qsizetype open, qsizetype limit) const;
    // The end of what stands inside that block: its closing bracket, or
    // `limit` when it is never closed.
    qsizetype insideEnd(qsizetype open, qsizetype limit) const;

    // The first member "key": outside strings and comments at or after
    // `from` whose value opens with `open` ("{" or "["): the offset of that
    // bracket, or -1.
    qsizetype findBlock(const QString &key, QChar open, qsizetype from = 0) const;
    // The key of the member whose value is the block at `open`; empty when
    // the block is no member's value.
    QString keyOf(qsizetype open) const;

    // The items directly inside the block at `open`, in text order.
    QVector<TextItem> itemsOf(qsizetype open) const;
    // The items of text[from, to) read as the inside of a block.
    QVector<TextItem> itemsIn(qsizetype from, qsizetype to) const;
    // The member `key` among `items`, or nullptr. Of a key an object gives
    // more than once, the last: the later one is the one XVM reads.
    static const TextItem *member(const QVector<TextItem> &items, QLatin1String key);

    // One past the value token that starts at `start`: a string with its
    // quotes, a reference with its braces, or a bare token up to a blank, a
    // comma, a bracket or a comment; `start` itself when none starts there.
    qsizetype tokenEnd(qsizetype start, qsizetype limit) const;

private:
    void scan();
    qsizetype bracketIndex(qsizetype offset) const;
    qsizetype skipBlanks(qsizetype from, qsizetype limit) const;
    qsizetype skipBlanksBack(qsizetype from) const;
    qsizetype runEnd(qsizetype start, Kind inside, qsizetype limit) const;
    std::pair<qsizetype, qsizetype> commentAt(qsizetype offset) const;

    QString m_text;
    QByteArray m_kinds; // one Kind a character
    QVector<qsizetype> m_lineStarts; // 0, then the offset after each line feed
    QVector<qsizetype> m_brackets; // every bracket of the code, in text order
    QVector<qsizetype> m_partners; // the bracket each one pairs with, or -1
    QVector<qsizetype> m_parents; // the block each bracket stands in, or -1
    QVector<std::pair<qsizetype, qsizetype>> m_comments; // [start, end) of each comment
    bool m_openBlockComment = false; // the text ends inside "/* ..."
};

// The lines joined with CR LF, as their structure is read from.
QString joinListText(const QStringList &lines);
