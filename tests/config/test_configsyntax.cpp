/*
 * Table-driven tests of the configuration syntax helpers. They cover turning edit text into a
 * token, checking backslash escapes, recognising one ${...} reference and blanking comments. Each
 * case carries its name or text so that SCOPED_TRACE shows which one failed.
 */
#include "config/configsyntax.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// One textToken case. Plain text comes back in double quotes, with quotes, lone backslashes and
// control characters escaped. A whole reference or the word null stays bare.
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
    { "control_characters",       "a\tb\x01" "c",                      "\"a\\tb\\u0001c\"" },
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

// A whole reference is ${, one or two quoted names joined by a colon, and }, with nothing before
// or after it. Unquoted names, an escaped quote inside a name, three parts and $0080FF are
// rejected.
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
