/*
 * Tests of ListPattern, which runs a regular expression over list text, and of the helpers that
 * place an offset within that text. Parameterised cases fix the matching rules, and allMatches is
 * checked within a range. lineSpan and isInComment answer one-off questions, and the precomputed
 * TextPlaces must give the same answers at every offset.
 */
#include "config/listpattern.h"

#include <gtest/gtest.h>

namespace {

struct PatternCase
{
    const char *name;
    const char *pattern;
    const char *text;
    const char *group1; // nullptr: no match
};

// clang-format off
const PatternCase kPatternCases[] = {
    {"dot_crosses_line_breaks",        "\"view\": \\[(.*?)\\]",  "\"view\": [\r\n {a}\r\n]",  "\r\n {a}\r\n"},
    {"shortest_match_ends_at_first",   "\\[(.*?)\\]",            "[a] [b]",                   "a"},
    {"open_brace_is_plain",            "[\\n\\s]{(.*?)}",        "[ {x: 1} ]",                "x: 1"},
    {"repeat_count_still_counts",      "(a{2})",                 "a aa",                      "aa"},
    {"repeat_range_still_counts",      "(b{1,2})c",              "bbbc",                      "bb"},
    {"brace_with_letters_is_plain",    "({x})",                  "a{x}b",                     "{x}"},
    {"blank_class_takes_line_feed",    "[\\n\\s]{(.*?)}",        "[\n{y}]",                   "y"},
    {"blank_class_takes_tab",          "\\s{(.*?)}",             "[\t{t}]",                   "t"},
    {"no_vertical_tab_as_blank",       "\\s{(.*?)}",             "[\v{v}]",                   nullptr},
    {"brace_right_after_bracket",      "[\\n\\s]{(.*?)}",        "[{a}, {b}]",                "b"},
    {"case_sensitive",                 "\"View\": \\[(.*?)\\]",  "\"view\": [x]",             nullptr},
    {"view_without_blank_finds_none",  "\"view\": \\[(.*?)\\]",  "\"view\":[ {a} ]",          nullptr},
    {"blank_before_colon_finds_none",  "\"view\": \\[(.*?)\\]",  "\"view\" : [ {a} ]",        nullptr},
};
// clang-format on

class ListPatternCases : public testing::TestWithParam<PatternCase>
{
};

} // namespace

// The cases show several rules. A . crosses line breaks, and .*? stops at the first close. A {
// that is not a count is literal, while {2} and {1,2} still repeat. \s takes line feed and tab but
// not vertical tab, and matching is case sensitive.
TEST_P(ListPatternCases, MatchesAsTheListsAreCut)
{
    const PatternCase &c = GetParam();
    const ListPattern pattern(QString::fromLatin1(c.pattern));
    // On an invalid pattern, the failure message shows the translated expression.
    ASSERT_TRUE(pattern.isValid()) << qPrintable(pattern.translated());
    const auto match = pattern.firstMatch(QString::fromLatin1(c.text));
    if (!c.group1) {
        EXPECT_FALSE(match.has_value());
        return;
    }
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->group(1), QString::fromLatin1(c.group1));
}

// Each instance is named after its case, so a failure shows which row failed.
INSTANTIATE_TEST_SUITE_P(Semantics, ListPatternCases, testing::ValuesIn(kPatternCases),
    [](const testing::TestParamInfo<PatternCase> &info) { return std::string(info.param.name); });

TEST(ListPattern, SearchGoesOnAfterThePreviousMatchWithinTheRange)
{
    const QString text = QStringLiteral("{skip} [ {a} {b}\n{c} ] {d}");
    const qsizetype from = text.indexOf(QLatin1Char('['));
    const qsizetype to = text.indexOf(QLatin1Char(']'));
    // Only matches between from and to count, so {skip} and {d} lie outside. Each search starts
    // after the previous match, giving a, b and c.
    const QVector<ListMatch> matches
        = ListPattern(QStringLiteral("[\\n\\s]{(.*?)}")).allMatches(text, from, to);
    ASSERT_EQ(matches.size(), 3);
    EXPECT_EQ(matches.at(0).group(1), QStringLiteral("a"));
    EXPECT_EQ(matches.at(2).group(1), QStringLiteral("c"));
    // Offsets are positions in the whole text.
    EXPECT_EQ(matches.at(2).groupStart(1), text.indexOf(QStringLiteral("c}")));
}

TEST(ListPattern, LineSpanFindsTheLineOfAnOffset)
{
    const QString text = joinListText({ QStringLiteral("a"), QStringLiteral("  {x}"),
        QStringLiteral("{y"), QStringLiteral("}") });
    const LineSpan x = lineSpan(text, text.indexOf(QLatin1Char('x')), 1);
    EXPECT_EQ(x.line, 1);
    EXPECT_EQ(x.column, 3);
    EXPECT_TRUE(x.singleLine);
    const LineSpan y = lineSpan(text, text.indexOf(QLatin1Char('y')), 4);
    EXPECT_EQ(y.line, 2);
    EXPECT_FALSE(y.singleLine);
}

TEST(ListPattern, CommentsAreKnownOutsideStrings)
{
    const QString text = QStringLiteral(
        "/* a {b} */ {c} // {d}\r\n\"url\": \"http://x\", {e} /* {f}\r\n{g} */ {h}");
    auto at = [&text](const char *piece) {
        return isInComment(text, text.indexOf(QLatin1String(piece)));
    };
    // A block comment may span lines and // runs to the line end. A // inside a string, such as in
    // the URL, starts no comment.
    EXPECT_TRUE(at("{b}"));
    EXPECT_FALSE(at("{c}"));
    EXPECT_TRUE(at("{d}"));
    EXPECT_FALSE(at("{e}"));
    EXPECT_TRUE(at("{f}"));
    EXPECT_TRUE(at("{g}"));
    EXPECT_FALSE(at("{h}"));
}

// The places of a text found once answer as the one-off questions do, at
// every offset of a text with every kind of line end, strings holding "//",
// escaped quotes and comments of both kinds; only the "/" that opens a
// comment counts as inside it, which the one-off question cannot see.
TEST(ListPattern, TextPlacesAnswerAsTheOneOffQuestions)
{
    const QString text = QStringLiteral("{\"a\": \"x//y\", // note {b}\r\n"
                                         "\"c\\\"d\": 1,\n/* {e}\r\n\"f\" */ \"g\": 2\r\"h\"/");
    const TextPlaces places(text);
    // Offsets run from one before the start to past the end, so out-of-range answers must agree
    // too. Lengths 0, 1 and 4 cover empty, single and longer spans.
    for (qsizetype offset = -1; offset <= text.size() + 1; ++offset) {
        SCOPED_TRACE(offset);
        for (qsizetype length : { 0, 1, 4 }) {
            const LineSpan once = lineSpan(text, offset, length);
            const LineSpan found = places.lineSpan(offset, length);
            EXPECT_EQ(found.line, once.line);
            EXPECT_EQ(found.column, once.column);
            EXPECT_EQ(found.singleLine, once.singleLine);
        }
        const bool opensComment = offset >= 0 && offset + 1 < text.size()
            && text.at(offset) == QLatin1Char('/')
            && (text.at(offset + 1) == QLatin1Char('/') || text.at(offset + 1) == QLatin1Char('*'))
            && commentMask(text).at(offset + 1);
        EXPECT_EQ(places.inComment(offset), isInComment(text, offset) || opensComment);
    }
}
