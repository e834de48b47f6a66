/*
 * Checks BracketBalance on texts split at newlines: isBalanced over a table of texts, and
 * readsAsCutShort over pairs of a current file and the file as it was loaded. Brackets inside
 * strings (escaped quotes included), line comments, block comments and references must not count.
 * A string or block comment left open counts as unbalanced.
 */
#include "config/bracketbalance.h"

#include <gtest/gtest.h>

namespace {

// One case per text: a name for the trace, the text itself, and whether its brackets balance.
struct Case
{
    const char *name;
    const char *text; // lines joined by "\n"
    bool balanced;
};

QStringList linesOf(const char *text)
{
    // An empty text gives a list of one empty line, not an empty list.
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// clang-format off
const Case kCases[] = {
    { "WholeFile",            "{\n  \"battle\": {\n    \"a\": true,\n    \"b\": [1, 2]\n  }\n}", true },
    { "CutInsideAnObject",    "{\n  \"battle\": {\n    \"a\": true,",                          false },
    { "CutInsideAList",       "{ \"a\": [1, 2",                                              false },
    { "CutInsideAString",     "{ \"a\": \"{{nick}",                                          false },
    { "CutInsideABlockComment", "{ \"a\": 1 } /* the end",                                   false },
    { "BracesInStrings",      "{ \"a\": \"{{a?b|c}}\", \"b\": \"]\" }",                     true },
    { "EscapedQuoteInString", "{ \"a\": \"say \\\"{\\\"\" }",                               true },
    { "BackslashEndsString",  "{ \"a\": \"c:\\\\\" }",                                      true },
    { "BracesInLineComment",  "{ // } ]\n  \"a\": 1\n}",                                       true },
    { "BracesInBlockComment", "{ /* { [\n  still } */ \"a\": 1 }",                            true },
    { "Reference",            "{ \"a\": ${\"colors.xc\":\"def.al\"} }",                      true },
    { "SlashesInString",      "{ \"url\": \"http://x/{\" }",                                 true },
    { "CloserWithoutOpener",  "{ \"a\": 1 } }",                                              false },
    { "WrongCloser",          "{ \"a\": [1 } ]",                                             false },
    { "NoBracketAtAll",       "",                                                            true },
};
// clang-format on

} // namespace

TEST(BracketBalance, CountsBracketsOutsideStringsAndComments)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BracketBalance::isBalanced(linesOf(c.text)), c.balanced);
    }
}

// A file read while another program writes it is cut short against the one
// the page showed, by the balance that one had: a stray closer in it or a
// block it never closed does not hide a cut. A file that is whole again, or
// that held no block at all, is not cut short.
TEST(BracketBalance, ReadsAsCutShortAgainstTheBalanceTheLoadSaw)
{
    const QStringList whole = linesOf("{\n  \"squad\": {\n    \"a\": true\n  }\n}");
    const QStringList stray = linesOf("{\n  \"squad\": {\n    \"a\": true\n  }\n}\n}");
    const QStringList unclosed = linesOf("{\n  \"squad\": {\n    \"a\": true\n  }");
    // The first two lines of this end inside the block comment that the third line closes.
    const QStringList comment = linesOf("{ \"a\": 1 }\n/* note\n   more */");
    struct Pair
    {
        const char *name;
        QStringList now;
        QStringList loaded;
        bool cutShort;
    };
    // Traced cases. LoadedAlreadyBroken: the first two lines of whole leave two braces open, and
    // so do its first three, so the current file is no more open than the load and is not cut
    // short. CutDeeperThanTheLoadLeftOpen: unclosed ends with one brace open but its first three
    // lines have two, so it is cut short. HalfOfAFileWithAStrayCloser: stray ends one closer over,
    // while its first three lines leave two open.
    const Pair pairs[] = {
        { "HalfOfAWholeFile", whole.mid(0, 3), whole, true },
        { "EmptiedFile", QStringList(), whole, true },
        { "BlankFile", QStringList { QString() }, whole, true },
        { "WholeAgain", whole, whole, false },
        { "RewrittenWhole", linesOf("{ \"other\": [ ] }"), whole, false },
        { "LoadedAlreadyBroken", whole.mid(0, 3), whole.mid(0, 2), false },
        { "LoadedEmpty", whole.mid(0, 3), QStringList(), false },
        { "HalfOfAFileWithAStrayCloser", stray.mid(0, 3), stray, true },
        { "FileWithAStrayCloserWholeAgain", stray, stray, false },
        { "StrayCloserGoneInARewrite", whole, stray, false },
        { "CutDeeperThanTheLoadLeftOpen", unclosed.mid(0, 3), unclosed, true },
        { "CutInsideABlockComment", comment.mid(0, 2), comment, true },
        { "LoadedEndingInABlockComment", comment.mid(0, 2), comment.mid(0, 2), false },
    };
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(BracketBalance::readsAsCutShort(p.now, p.loaded), p.cutShort);
    }
}
