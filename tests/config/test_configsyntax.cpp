#include "config/configsyntax.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char *name;
    const char *text;
    const char *token; // what textToken writes
};

// clang-format off
const TextCase kTokenCases[] = {
    { "plain_text",               "contour/HD/",                       "\"contour/HD/\"" },
    { "empty_text",               "",                                  "\"\"" },
    { "null_stays_bare",          "null",                              "null" },
    { "reference_with_file",      "${\"iconset.xc\":\"def.contourHD\"}", "${\"iconset.xc\":\"def.contourHD\"}" },
    { "reference_without_file",   "${\"def.al\"}",                     "${\"def.al\"}" },
    { "reference_with_blanks",    "${ \"a.xc\" : \"b\" }",             "${ \"a.xc\" : \"b\" }" },
    { "reference_cut_short",      "${\"iconset.xc\":\"def.contour\"",  "\"${\\\"iconset.xc\\\":\\\"def.contour\\\"\"" },
    { "text_after_reference",     "${\"a.xc\":\"b\"} x",               "\"${\\\"a.xc\\\":\\\"b\\\"} x\"" },
    { "two_references",           "${\"a\"}${\"b\"}",                  "\"${\\\"a\\\"}${\\\"b\\\"}\"" },
    { "quote_in_text",            "say \"hi\"",                        "\"say \\\"hi\\\"\"" },
    { "escaped_quote_kept",       "say \\\"hi\\\"",                    "\"say \\\"hi\\\"\"" },
    { "lone_backslash_at_end",    "end\\",                             "\"end\\\\\"" },
    { "lone_backslash_inside",    "C:\\path",                          "\"C:\\\\path\"" },
    { "valid_escapes_kept",       "a\\nb\\t\\\\\\/\\u00e9",            "\"a\\nb\\t\\\\\\/\\u00e9\"" },
    { "short_unicode_escape",     "\\u00e",                            "\"\\\\u00e\"" },
};
// clang-format on

} // namespace

TEST(ConfigSyntax, EditTextBecomesATokenAReaderTakesWhole)
{
    for (const TextCase &c : kTokenCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textToken(QString::fromUtf8(c.text)), QString::fromUtf8(c.token));
    }
}

TEST(ConfigSyntax, OnlyBackslashesThatBeginAnEscapeAreValid)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    const Case cases[] = { { "plain", true }, { "a\\\"b", true }, { "a\\\\", true },
        { "a\\n", true }, { "\\u0041", true }, { "end\\", false }, { "a\\qb", false },
        { "\\u12", false }, { "\\\\\\", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(hasOnlyValidEscapes(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(ConfigSyntax, WholeReferenceIsOneReferenceAndNothingElse)
{
    struct Case
    {
        const char *text;
        bool whole;
    };
    const Case cases[] = { { "${\"a.xc\":\"b\"}", true }, { "${\"b\"}", true },
        { "${\"a.xc\":\"b\"", false }, { "${\"a.xc\":\"b}", false }, { "${a}", false },
        { " ${\"b\"}", false }, { "${\"b\"},", false }, { "${\"a\":\"b\":\"c\"}", false },
        { "${\"a\\\"\"}", false }, { "$0080FF", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isWholeReference(QString::fromUtf8(c.text)), c.whole);
    }
}

namespace {

struct SpanCase
{
    const char *name;
    QStringList lines;
    int line;
    const char *key;
    int openLine;
    int openColumn;
    int closeLine;
    int closeColumn; // -1 for every column: no object
};

} // namespace

TEST(ConfigSyntax, ObjectSpanMatchesBracesOutsideStringsAndComments)
{
    const SpanCase cases[] = {
        { "one_line", { QStringLiteral("  \"m\": { \"enabled\": true, \"keyCode\": 0 },") }, 0,
            "\"m\"", 0, 7, 0, 39 },
        { "value_on_next_line",
            { QStringLiteral("\"m\":   // comment {"), QStringLiteral("  {"),
                QStringLiteral("    \"a\": 1"), QStringLiteral("  }") },
            0, "\"m\"", 1, 2, 3, 2 },
        { "braces_in_strings_and_comments",
            { QStringLiteral("\"m\": {"), QStringLiteral("  \"f\": \"{{a?b|c}} }\", // }"),
                QStringLiteral("  /* } */ \"g\": \"\\\"}\""), QStringLiteral("}, \"n\": {}") },
            0, "\"m\"", 0, 5, 3, 0 },
        { "nested", { QStringLiteral("\"m\": { \"s\": { \"a\": 1 } }, \"x\": {}") }, 0, "\"m\"", 0,
            5, 0, 23 },
        { "never_closed", { QStringLiteral("\"m\": {"), QStringLiteral("  \"a\": 1") }, 0, "\"m\"",
            0, 5, 1, 8 },
        { "reference_is_no_object", { QStringLiteral("\"m\": ${\"a.xc\":\"m\"},") }, 0, "\"m\"", -1,
            -1, -1, -1 },
        { "null_is_no_object", { QStringLiteral("\"m\": null,") }, 0, "\"m\"", -1, -1, -1, -1 },
        { "no_colon", { QStringLiteral("\"m\"") }, 0, "\"m\"", -1, -1, -1, -1 },
    };
    for (const SpanCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto span = objectSpan(c.lines, c.line, QString::fromLatin1(c.key));
        if (c.closeColumn < 0) {
            EXPECT_FALSE(span.has_value());
            continue;
        }
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(span->open.line, c.openLine);
        EXPECT_EQ(span->open.column, c.openColumn);
        EXPECT_EQ(span->close.line, c.closeLine);
        EXPECT_EQ(span->close.column, c.closeColumn);
    }
}

TEST(ConfigSyntax, CommentsAreBlankedAndStringsKept)
{
    const QStringList lines = { QStringLiteral("// ${\"old/@xvm.xc\":\".\"}"),
        QStringLiteral("/* ${\"a\"}"), QStringLiteral("   ${\"b\"} */ ${\"c\"}"),
        QStringLiteral("\"url\": \"https://x/*y\", ${\"d\"} // e"), QStringLiteral("//${\"f\"}") };
    const QStringList expected = { QString(23, QLatin1Char(' ')), QString(9, QLatin1Char(' ')),
        QString(13, QLatin1Char(' ')) + QStringLiteral("${\"c\"}"),
        QStringLiteral("\"url\": \"https://x/*y\", ${\"d\"}     "), QString(8, QLatin1Char(' ')) };
    EXPECT_EQ(withoutComments(lines), expected);
}
