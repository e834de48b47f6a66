#include "bracketbalance.h"

#include <QVarLengthArray>

namespace {

struct Balance
{
    bool balanced = true;
    bool anyBracket = false;
};

// A string ends at its line's end: a file's strings never span lines.
Balance scan(const QStringList &lines)
{
    Balance result;
    QVarLengthArray<char16_t, 64> expected; // the closers still owed, innermost last
    bool inBlockComment = false;
    for (const QString &line : lines) {
        const qsizetype size = line.size();
        bool inString = false;
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t ch = line.at(i).unicode();
            const char16_t next = i + 1 < size ? line.at(i + 1).unicode() : u'\0';
            if (inBlockComment) {
                if (ch == u'*' && next == u'/') {
                    inBlockComment = false;
                    ++i;
                }
                continue;
            }
            if (inString) {
                if (ch == u'\\')
                    ++i;
                else if (ch == u'"')
                    inString = false;
                continue;
            }
            if (ch == u'"') {
                inString = true;
            } else if (ch == u'/' && next == u'/') {
                break;
            } else if (ch == u'/' && next == u'*') {
                inBlockComment = true;
                ++i;
            } else if (ch == u'{' || ch == u'[') {
                result.anyBracket = true;
                expected.append(ch == u'{' ? u'}' : u']');
            } else if (ch == u'}' || ch == u']') {
                if (expected.isEmpty() || expected.last() != ch) {
                    result.balanced = false;
                    return result;
                }
                expected.removeLast();
            }
        }
    }
    result.balanced = expected.isEmpty() && !inBlockComment;
    return result;
}

} // namespace

namespace BracketBalance {

bool isBalanced(const QStringList &lines)
{
    return scan(lines).balanced;
}

bool readsAsCutShort(const QStringList &now, const QStringList &loaded)
{
    const Balance before = scan(loaded);
    if (!before.balanced || !before.anyBracket)
        return false;
    const Balance after = scan(now);
    return !after.balanced || !after.anyBracket;
}

} // namespace BracketBalance
