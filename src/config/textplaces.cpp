/*
 * Reads the joined text once, in scan(), which runs from the constructor. scan() marks each
 * character with a Kind, records where each line starts, pairs the brackets of the code and notes
 * each comment's span; every later query reads those tables rather than the text. m_brackets,
 * m_partners and m_parents share one index and are filled in text order, which lets bracketIndex()
 * binary-search them. itemsIn() combines tokenEnd(), blockEnd(), runEnd() and commentAt() to split
 * a block's inside into members, objects and comments.
 */
#include "textplaces.h"

#include <algorithm>

namespace {

// Any character at or below U+0020 counts as blank, control characters included, not just space,
// tab and line ends.
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

bool opensBlock(QChar c)
{
    return c == QLatin1Char('{') || c == QLatin1Char('[');
}

bool closesBlock(QChar c)
{
    return c == QLatin1Char('}') || c == QLatin1Char(']');
}

// Characters that end a bare token.
bool endsBareToken(QChar c)
{
    // A "//" is not tested here: tokenEnd() stops at a comment because its Kind is not Code.
    return isBlank(c) || c == QLatin1Char(',') || opensBlock(c) || closesBlock(c);
}

} // namespace

TextPlaces::TextPlaces(const QString &joinedText)
    : m_text(joinedText)
{
    scan();
}

void TextPlaces::scan()
{
    enum class State { Code, String, Reference, ReferenceString, LineComment, BlockComment };
    const qsizetype size = m_text.size();
    // The UTF-16 units are read as plain char16_t, so the switch below can compare them with
    // character literals.
    const auto *chars = reinterpret_cast<const char16_t *>(m_text.constData());
    // Every character starts as Code. The loop overwrites only those in strings, references and
    // comments, so blanks and the brackets of the code keep Code.
    m_kinds = QByteArray(size, char(Kind::Code));
    char *kinds = m_kinds.data();
    const char quote = char(Kind::Quote);
    const char string = char(Kind::String);
    const char reference = char(Kind::Reference);
    const char comment = char(Kind::Comment);
    m_lineStarts = { 0 };
    // Room for what a configuration file usually holds, so that a large text
    // is not copied again and again while its places are found.
    m_lineStarts.reserve(size / 24 + 1);
    m_brackets.reserve(size / 16 + 1);
    m_partners.reserve(size / 16 + 1);
    m_parents.reserve(size / 16 + 1);
    QVector<qsizetype> open; // indexes into m_brackets of the blocks not closed yet
    State state = State::Code;
    qsizetype commentStart = -1;

    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        // Past the end, next is NUL, so a "$" or "/" as the last character starts nothing.
        const char16_t next = i + 1 < size ? chars[i + 1] : u'\0';
        // Line feeds are counted before the state is looked at, so one inside a comment still
        // starts a line. None of the characters the ++i steps below skip is a line feed, so no
        // line is missed.
        if (c == u'\n')
            m_lineStarts.append(i + 1);
        switch (state) {
        case State::Code:
            switch (c) {
            case u'"':
                kinds[i] = quote;
                state = State::String;
                break;
            case u'$':
                // A lone "$" stays Code. The "{" of "${" is marked Reference, so it never becomes
                // a bracket of the code.
                if (next == u'{') {
                    kinds[i] = char(Kind::ReferenceStart);
                    kinds[++i] = reference;
                    state = State::Reference;
                }
                break;
            case u'/':
                // Both characters of the opener are marked and stepped over; commentStart keeps
                // where the comment began, for m_comments.
                if (next == u'/' || next == u'*') {
                    commentStart = i;
                    state = next == u'/' ? State::LineComment : State::BlockComment;
                    kinds[i] = comment;
                    kinds[++i] = comment;
                }
                break;
            case u'{':
            case u'[':
                // An opener's parent is the innermost block still open. Its partner stays -1 until
                // a matching closer claims it.
                m_parents.append(open.isEmpty() ? -1 : m_brackets.at(open.last()));
                // open holds indexes into m_brackets rather than offsets, so the opener's
                // m_partners slot can be filled when its closer comes.
                open.append(m_brackets.size());
                m_brackets.append(i);
                m_partners.append(-1);
                break;
            case u'}':
            case u']': {
                // The nearest block this bracket can close; the blocks
                // opened inside it and never closed stay open for good.
                const char16_t opener = c == u'}' ? u'{' : u'[';
                // For "{ [ }" the "}" passes over the "[" at depth 1 and pairs with the "{" at
                // depth 0. open.resize(0) then drops the "[" as well, so its partner stays -1 for
                // good.
                qsizetype depth = open.size() - 1;
                while (depth >= 0 && chars[m_brackets.at(open.at(depth))] != opener)
                    --depth;
                const qsizetype index = depth >= 0 ? open.at(depth) : -1;
                // A paired closer shares its opener's parent. An unpaired one takes the innermost
                // open block, or -1 at the top.
                m_parents.append(index >= 0 ? m_parents.at(index)
                                            : (open.isEmpty() ? -1 : m_brackets.at(open.last())));
                m_brackets.append(i);
                m_partners.append(index >= 0 ? m_brackets.at(index) : -1);
                if (index >= 0) {
                    m_partners[index] = i;
                    open.resize(depth);
                }
                break;
            }
            default:
                break;
            }
            break;
        case State::String:
        case State::ReferenceString: {
            // The line feed that ends an unclosed string is itself left as Code.
            if (c == u'\n') {
                state = State::Code; // never closed: it ends with its line
                break;
            }
            // Strings inside a reference are marked Reference, so a whole "${ ... }" reads as one
            // run for tokenEnd() and itemsIn(). The closing quote takes the same kind as the rest
            // of the string.
            const char inside = state == State::String ? string : reference;
            kinds[i] = inside;
            // An escape takes the next character along, unless it ends the line.
            if (c == u'\\' && next != u'\n' && i + 1 < size)
                kinds[++i] = inside;
            else if (c == u'"')
                state = state == State::String ? State::Code : State::Reference;
            break;
        }
        // A "}" ends the reference only outside its quoted names; ReferenceString comes back here
        // at its closing quote.
        case State::Reference:
            if (c == u'\n') {
                state = State::Code;
                break;
            }
            kinds[i] = reference;
            if (c == u'"')
                state = State::ReferenceString;
            else if (c == u'}')
                state = State::Code;
            break;
        case State::LineComment:
            // The comment stops at a CR as well as a LF. The CR of a CR LF line end stays Code and
            // is the comment's end, so the comment's span never includes the line break.
            if (c == u'\n' || c == u'\r') {
                m_comments.append({ commentStart, i });
                state = State::Code;
            } else {
                kinds[i] = comment;
            }
            break;
        case State::BlockComment:
            kinds[i] = comment;
            // i now points at the "/", so the span ends one past it.
            if (c == u'*' && next == u'/') {
                kinds[++i] = comment;
                m_comments.append({ commentStart, i + 1 });
                state = State::Code;
            }
            break;
        }
    }
    // A comment still open at the end of the text runs to that end.
    if (state == State::LineComment || state == State::BlockComment)
        m_comments.append({ commentStart, size });
    m_openBlockComment = state == State::BlockComment;
}

TextPlaces::Kind TextPlaces::kind(qsizetype offset) const
{
    // Offsets outside the text read as Code, so findBlock() can look at last + 1 and other callers
    // can step one past an end without a bounds check.
    if (offset < 0 || offset >= m_kinds.size())
        return Kind::Code;
    return Kind(m_kinds.at(offset));
}

LineSpan TextPlaces::lineSpan(qsizetype offset, qsizetype length) const
{
    LineSpan span;
    // offset may equal size, the place just past the last character.
    if (offset < 0 || offset > m_text.size())
        return span;
    // The last line start at or before the offset.
    const auto after = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset);
    span.line = int(after - m_lineStarts.cbegin()) - 1;
    span.column = int(offset - *(after - 1));
    const QStringView piece = QStringView(m_text).mid(offset, length);
    // A CR counts as a break too, since the lines are joined with CR LF.
    span.singleLine = !piece.contains(QLatin1Char('\n')) && !piece.contains(QLatin1Char('\r'));
    return span;
}

bool TextPlaces::inComment(qsizetype offset) const
{
    return kind(offset) == Kind::Comment;
}

qsizetype TextPlaces::lineStart(int line) const
{
    return line >= 0 && line < m_lineStarts.size() ? m_lineStarts.at(line) : -1;
}

qsizetype TextPlaces::nextCode(qsizetype from) const
{
    for (qsizetype at = qMax<qsizetype>(from, 0); at < m_text.size(); ++at) {
        if (kind(at) != Kind::Comment && !isBlank(m_text.at(at)))
            return at;
    }
    return -1;
}

bool TextPlaces::isBalanced() const
{
    // A stray closer also has partner -1, so it makes the text unbalanced just as an unclosed
    // opener does.
    return !m_openBlockComment
        && std::none_of(
            m_partners.cbegin(), m_partners.cend(), [](qsizetype partner) { return partner < 0; });
}

qsizetype TextPlaces::unclosedBlocks() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < m_brackets.size(); ++i) {
        // Only openers count here; a closer without a partner is a stray, not an unclosed block.
        if (m_partners.at(i) < 0 && opensBlock(m_text.at(m_brackets.at(i))))
            ++count;
    }
    return count;
}

qsizetype TextPlaces::bracketIndex(qsizetype offset) const
{
    // m_brackets is sorted because brackets are appended in text order. A bracket inside a string,
    // reference or comment was never added, so its offset gives -1.
    const auto at = std::lower_bound(m_brackets.cbegin(), m_brackets.cend(), offset);
    return at != m_brackets.cend() && *at == offset ? at - m_brackets.cbegin() : -1;
}

qsizetype TextPlaces::closer(qsizetype open) const
{
    const qsizetype index = bracketIndex(open);
    // A closer's partner is its opener, so the offset of a "}" or "]" has to be refused here.
    if (index < 0 || !opensBlock(m_text.at(open)))
        return -1;
    return m_partners.at(index);
}

qsizetype TextPlaces::parentBlock(qsizetype open) const
{
    const qsizetype index = bracketIndex(open);
    return index < 0 ? -1 : m_parents.at(index);
}

qsizetype TextPlaces::blockEnd(qsizetype open, qsizetype limit) const
{
    const qsizetype close = closer(open);
    // A block that closes at or after limit is taken to run to limit, so the items of a narrower
    // range never reach past it.
    return close < 0 || close >= limit ? limit : close + 1;
}

qsizetype TextPlaces::insideEnd(qsizetype open, qsizetype limit) const
{
    const qsizetype close = closer(open);
    return close < 0 || close >= limit ? limit : close;
}

qsizetype TextPlaces::skipBlanks(qsizetype from, qsizetype limit) const
{
    // Comments count as blanks, so a comment may stand between a key, its colon and its value.
    while (from < limit && (isBlank(m_text.at(from)) || kind(from) == Kind::Comment))
        ++from;
    return from;
}

qsizetype TextPlaces::skipBlanksBack(qsizetype from) const
{
    while (from >= 0 && (isBlank(m_text.at(from)) || kind(from) == Kind::Comment))
        --from;
    return from;
}

qsizetype TextPlaces::runEnd(qsizetype start, Kind inside, qsizetype limit) const
{
    while (start < limit && kind(start) == inside)
        ++start;
    return start;
}

std::pair<qsizetype, qsizetype> TextPlaces::commentAt(qsizetype offset) const
{
    // m_comments is in text order and comments never overlap, so the last comment starting at or
    // before offset is the only one that can hold it.
    auto after = std::upper_bound(m_comments.cbegin(), m_comments.cend(), offset,
        [](qsizetype value, const std::pair<qsizetype, qsizetype> &comment) {
            return value < comment.first;
        });
    if (after != m_comments.cbegin() && offset < (after - 1)->second)
        return *(after - 1);
    // Outside any comment a one-character span comes back, so a caller still moves forward.
    return { offset, offset + 1 };
}

qsizetype TextPlaces::tokenEnd(qsizetype start, qsizetype limit) const
{
    limit = qMin(limit, m_text.size());
    if (start < 0 || start >= limit)
        return start;
    // Only the Kind of the first character decides the token's form; a start in a comment or in
    // the middle of a string gives an empty token.
    switch (kind(start)) {
    case Kind::Quote:
        // The String run includes the closing quote, or stops at the line end when the string is
        // unclosed.
        return runEnd(start + 1, Kind::String, limit);
    case Kind::ReferenceStart:
        return runEnd(start + 1, Kind::Reference, limit);
    case Kind::Code: {
        qsizetype end = start;
        while (end < limit && kind(end) == Kind::Code && !endsBareToken(m_text.at(end)))
            ++end;
        return end;
    }
    default:
        return start;
    }
}

qsizetype TextPlaces::findBlock(const QString &key, QChar open, qsizetype from) const
{
    const QString quoted = QLatin1Char('"') + key + QLatin1Char('"');
    const qsizetype size = m_text.size();
    for (qsizetype at = m_text.indexOf(quoted, qMax<qsizetype>(from, 0)); at >= 0;
         at = m_text.indexOf(quoted, at + 1)) {
        // The whole string, not a piece of a longer one.
        const qsizetype last = at + quoted.size() - 1;
        // The hit must open a string of the code and end with its closing quote. If the character
        // after it is still String, the quote found was escaped or inside a longer string, as in
        // "a\"x\"b" or a comment.
        if (kind(at) != Kind::Quote || kind(last) != Kind::String || kind(last + 1) == Kind::String)
            continue;
        const qsizetype colon = skipBlanks(last + 1, size);
        if (colon >= size || m_text.at(colon) != QLatin1Char(':') || kind(colon) != Kind::Code)
            continue;
        const qsizetype value = skipBlanks(colon + 1, size);
        // Only the value's first character is checked; the block it opens may still be unclosed.
        if (value < size && m_text.at(value) == open && kind(value) == Kind::Code)
            return value;
    }
    return -1;
}

QString TextPlaces::keyOf(qsizetype open) const
{
    qsizetype at = skipBlanksBack(open - 1);
    if (at < 0 || m_text.at(at) != QLatin1Char(':') || kind(at) != Kind::Code)
        return {};
    const qsizetype close = skipBlanksBack(at - 1);
    if (close < 0 || m_text.at(close) != QLatin1Char('"') || kind(close) != Kind::String)
        return {};
    // Walks back over the String run to its opening Quote; an escaped quote inside the key is part
    // of that run and is kept in the key.
    qsizetype quote = close - 1;
    while (quote >= 0 && kind(quote) == Kind::String)
        --quote;
    if (quote < 0 || kind(quote) != Kind::Quote)
        return {};
    return m_text.mid(quote + 1, close - quote - 1);
}

QVector<TextItem> TextPlaces::itemsOf(qsizetype open) const
{
    // An opener inside a string or comment is text, not a block, so it gives no items.
    if (open < 0 || open >= m_text.size() || !opensBlock(m_text.at(open))
        || kind(open) != Kind::Code)
        return {};
    return itemsIn(open + 1, insideEnd(open, m_text.size()));
}

QVector<TextItem> TextPlaces::itemsIn(qsizetype from, qsizetype to) const
{
    QVector<TextItem> items;
    to = qMin(to, m_text.size());
    qsizetype i = qMax<qsizetype>(from, 0);
    while (i < to) {
        switch (kind(i)) {
        case Kind::Comment: {
            const auto [start, end] = commentAt(i);
            TextItem item;
            item.kind = TextItem::Kind::Comment;
            item.end = qMin(end, to);
            item.start = qBound(qMax<qsizetype>(from, 0), start + 2, item.end);
            const bool closedBlock = start + 1 < m_text.size()
                && m_text.at(start + 1) == QLatin1Char('*') && item.end - item.start >= 2
                && m_text.at(item.end - 1) == QLatin1Char('/')
                && m_text.at(item.end - 2) == QLatin1Char('*');
            if (closedBlock)
                item.end -= 2;
            items.append(item);
            // qMax guarantees progress even when the comment's span ends at or before i.
            i = qMax(end, i + 1);
            break;
        }
        case Kind::Quote: {
            const qsizetype stringEnd = runEnd(i + 1, Kind::String, to);
            const qsizetype colon = skipBlanks(stringEnd, to);
            // A string with no colon after it is a list value or stray text; it is stepped over
            // whole, so quotes and brackets in it are never read as structure.
            if (colon >= to || m_text.at(colon) != QLatin1Char(':') || kind(colon) != Kind::Code) {
                i = stringEnd;
                break;
            }
            TextItem item;
            item.kind = TextItem::Kind::Member;
            item.keyStart = i;
            // An unclosed key runs to its line end, so its last character is no quote and is kept
            // in the key.
            const bool closed = stringEnd - 1 > i && m_text.at(stringEnd - 1) == QLatin1Char('"');
            item.key = m_text.mid(i + 1, stringEnd - i - 1 - (closed ? 1 : 0));
            const qsizetype value = skipBlanks(colon + 1, to);
            if (value < to && kind(value) == Kind::Code && opensBlock(m_text.at(value))) {
                item.start = value;
                item.end = blockEnd(value, to);
                item.nested = true;
            } else if (const qsizetype end = tokenEnd(value, to); end > value) {
                item.start = value;
                item.end = end;
            }
            items.append(item);
            i = item.hasValue() ? item.end : colon + 1;
            break;
        }
        case Kind::ReferenceStart:
            i = runEnd(i + 1, Kind::Reference, to);
            break;
        case Kind::Code: {
            const QChar c = m_text.at(i);
            // Commas, closers and bare tokens outside a member are passed one character at a time.
            if (!opensBlock(c)) {
                ++i;
                break;
            }
            const qsizetype end = blockEnd(i, to);
            // A nested "[" is skipped whole and yields no item; only a "{" gives an Object.
            if (c == QLatin1Char('{')) {
                TextItem item;
                item.kind = TextItem::Kind::Object;
                item.start = i;
                item.end = end;
                items.append(item);
            }
            i = end;
            break;
        }
        default:
            ++i;
            break;
        }
    }
    return items;
}

const TextItem *TextPlaces::member(const QVector<TextItem> &items, QLatin1String key)
{
    // The pointer returned points into `items`, so it is valid only while that vector lives
    // unchanged.
    for (auto item = items.crbegin(); item != items.crend(); ++item) {
        if (item->kind == TextItem::Kind::Member && item->key == key)
            return &*item;
    }
    return nullptr;
}

QString joinListText(const QStringList &lines)
{
    // The CR LF joins match what scan() and lineSpan() expect: each line start follows the LF, and
    // a CR counts as a line break.
    return lines.join(QLatin1String("\r\n"));
}
