/*
 * Checks the text helpers used to read and edit configuration lines one key at a time. Search_Line
 * finds the line holding a key, new_change_str cuts the value token after that key, searchToken
 * does both in one call, and Smart_Replacing swaps that token for another. Other helpers convert
 * between the form a value has in the file and the form it has on screen: quoted literals, hex
 * colours, and numbers with "," on screen and "." in the file. The last test checks fillMarks,
 * which fills #NAME# marks in message text. Several tests compare a quicker path against a plain
 * reference over many generated inputs.
 */
#include "config/listvalues.h"
#include "config/textprimitives.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// One token expectation. key is written as it appears in the file, usually with its quotes; token
// is the text new_change_str should return for line.
struct TokenCase
{
    const char *name;
    const char *key;
    const char *line;
    const char *token;
};

// clang-format off
const TokenCase kTokenCases[] = {
    {"bare_boolean_before_comma",   "\"enabled\"", "  \"enabled\": true,",                    "true"},
    {"bare_number_before_brace",    "\"alpha\"",   "\"alpha\": 75 }",                         "75"},
    {"negative_number",             "\"x\"",       "\"x\": -10,",                             "-10"},
    {"quoted_colour_with_comment",  "\"color\"",   "\"color\": \"0xFFFFFF\", // white",       "\"0xFFFFFF\""},
    {"quoted_text_with_braces",     "\"format\"",  "\"format\": \"<b>{{name}} {{vehicle}}</b>\",",
                                                                                              "\"<b>{{name}} {{vehicle}}</b>\""},
    {"reference_up_to_first_brace", "\"battle\"",  "\"battle\": ${\"battle.xc\":\"battle\"},",
                                                                                              "${\"battle.xc\":\"battle\"}"},
    {"null_at_line_end",            "\"color\"",   "\"color\": null",                         "null"},
    {"quoted_without_blank",        "\"a\"",       "\"a\":\"b\"",                             "\"b\""},
    {"unclosed_quote_is_empty",     "\"format\"",  "\"format\": \"open text",                 ""},
    {"nothing_after_colon",         "\"shadow\"",  "\"shadow\":",                             ""},
    {"value_on_next_line",          "\"shadow\"",  "\"shadow\":   ",                          ""},
    {"unclosed_reference_is_empty", "\"battle\"",  "\"battle\": ${\"battle.xc\"",             ""},
    {"brace_inside_reference_name", "\"k\"",       "\"k\": ${\"a}b.xc\":\"c\"}, \"d\": 1",       "${\"a}b.xc\":\"c\"}"},
    {"lone_dollar_is_empty",        "\"k\"",       "\"k\": $",                                ""},
    {"lone_quote_is_empty",         "\"k\"",       "\"k\": \"",                               ""},
    {"single_character_token",      "\"k\"",       "\"k\": 1",                                "1"},
    {"first_char_never_a_stop",     "\"k\"",       "\"k\": ,5",                               ",5"},
    {"tab_ends_bare_token",         "\"k\"",       "\"k\": 12\t// twelve",                    "12"},
    {"escaped_quote_stays_inside",  "\"k\"",       "\"k\": \"a\\\"b\"",                       "\"a\\\"b\""},
    {"escaped_backslash_then_end",  "\"k\"",       "\"k\": \"a\\\\\", \"b\": 1",              "\"a\\\\\""},
    {"escaped_quote_never_closed",  "\"k\"",       "\"k\": \"a\\\"",                          ""},
    {"bare_key_in_list_entry",      "y",           "{ x: 5, y: 6 }",                          "6"},
    {"missing_key_takes_whole_line","z",           "x: 5, y: 6",                              "x:"},
    {"empty_key_takes_whole_line",  "",            "x: 5",                                    "x:"},
    {"empty_line",                  "\"k\"",       "",                                        ""},
    {"colon_before_key_not_used",   "\"b\"",       "\"a\": 1, \"b\": 2",                      "2"},
    // A name counts only where it stands as a key: not in a reference, a
    // list or a string, and not without a colon after it.
    {"name_in_reference_no_key",    "\"clanIcon\"","${\"clanIcon\"}, \"clanIcon\": 7",           "7"},
    {"name_in_list_no_key",         "\"nation\"",  "\"s\": [\"nation\", \"type\"], \"nation\": 1",  "1"},
    {"value_equal_to_key_passed",   "\"x\"",       "\"label\": \"x\", \"y\": 1, \"x\": 5",          "5"},
    {"name_in_string_passed",       "\"x\"",       "\"f\": \"a \\\"x\\\": b\", \"x\": 3",           "3"},
    {"name_in_reference_passed",    "\"def\"",     "\"a\": ${\"def\":\"b\"}, \"def\": 4",          "4"},
    {"key_in_comment_counts",       "\"x\"",       "/* \"x\": 1 */ \"x\": 2",                   "1"},
};
// clang-format on

} // namespace

// The cases in kTokenCases, taken together, show the reading rules. When the key is missing or
// empty, the token is cut from the start of the line, as in "x:". The first character of a token
// is always taken, even a comma. A key inside a comment still counts. An unclosed quote or
// reference gives an empty token.
TEST(NewChangeStr, CutsTheValueTokenAfterTheKey)
{
    for (const TokenCase &c : kTokenCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(new_change_str(QString::fromUtf8(c.key), QString::fromUtf8(c.line)),
            QString::fromUtf8(c.token));
    }
}

namespace {

// start is the first line index searched, and expected is the matching line index or -1.
struct SearchCase
{
    const char *name;
    int start;
    const char *key;
    int expected;
};

const QStringList kSearchLines = {
    QStringLiteral("{"), // 0
    QStringLiteral("  // \"hidden\": true,"), // 1
    QStringLiteral("\t//\"hidden\": false,"), // 2
    QStringLiteral("  \"enabled\": true, // \"trailing\": false"), // 3
    QStringLiteral("  /* \"block\": 1 */"), // 4
    QStringLiteral("   "), // 5
    QStringLiteral("  \"enabled\": false,"), // 6
    QStringLiteral("  \"Enabled\": false"), // 7
    QStringLiteral("}"), // 8
    QStringLiteral("  \"extraFields\": [ ${\"clanIcon\"}, \"absent\" ],"), // 9
    QStringLiteral("  \"clanIcon\"  : { \"x\": 0 }"), // 10
};

// clang-format off
const SearchCase kSearchCases[] = {
    {"first_match_from_start",          0, "\"enabled\"",  3},
    {"first_match_at_or_after_start",   4, "\"enabled\"",  6},
    {"start_on_the_matching_line",      6, "\"enabled\"",  6},
    {"whole_line_comments_skipped",     0, "\"hidden\"",  -1},
    {"trailing_comment_is_searched",    0, "\"trailing\"", 3},
    {"block_comment_is_searched",       0, "\"block\"",    4},
    {"case_sensitive",                  0, "\"Enabled\"",  7},
    {"reference_and_list_hold_no_key",  9, "\"clanIcon\"", 10},
    {"start_equal_to_count",           11, "}",           -1},
    {"start_beyond_count",             20, "}",           -1},
    {"negative_start",                 -1, "{",           -1},
    {"empty_key_never_matches",         0, "",            -1},
    {"missing_key",                     0, "\"absent\"",  -1},
};
// clang-format on

} // namespace

// Starts below zero or at or past the line count give -1 instead of indexing out of range.
// Matching is case-sensitive, and an empty key never matches.
TEST(SearchLine, FindsTheFirstNonCommentLineHoldingTheKey)
{
    for (const SearchCase &c : kSearchCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Search_Line(c.start, QString::fromUtf8(c.key), kSearchLines), c.expected);
    }
}

TEST(SearchLine, EmptyListFindsNothing)
{
    EXPECT_EQ(Search_Line(0, QStringLiteral("x"), QStringList()), -1);
}

// Searching a key and cutting its token in one go finds what the two steps
// find, from every start.
TEST(SearchToken, FindsWhatSearchLineAndNewChangeStrFind)
{
    // Four extra lines cover a repeated key, a key without a colon, a reference value and a key
    // with nothing after its colon.
    QStringList lines = kSearchLines;
    lines << QStringLiteral("  \"a\": 1, \"a\": 2") << QStringLiteral("x\"b\" \"q\"")
          << QStringLiteral("\"c\": ${\"colors.xc\":\"def.al\"},") << QStringLiteral("\"d\":");
    const char *const keys[] = { "\"enabled\"", "\"hidden\"", "\"trailing\"", "\"block\"",
        "\"Enabled\"", "}", "", "\"absent\"", "  \"enabled\"", "\"a\"", "\"b\"", "\"c\"", "\"d\"" };
    // Starts run from -1 to one past the last line, so both out-of-range ends are checked too.
    for (int start = -1; start <= int(lines.size()); ++start) {
        for (const char *name : keys) {
            SCOPED_TRACE(std::string(name) + " from " + std::to_string(start));
            const QString key = QString::fromUtf8(name);
            // token starts out stale to check that searchToken overwrites it, leaving it empty
            // when no line is found.
            QString token = QStringLiteral("stale");
            const int line = searchToken(start, key, lines, token);
            EXPECT_EQ(line, Search_Line(start, key, lines));
            EXPECT_EQ(token, line < 0 ? QString() : new_change_str(key, lines.at(line)));
        }
    }
}

namespace {

// One replacement: in line, the value token after key is replaced with token, and the result must
// equal expected.
struct ReplaceCase
{
    const char *name;
    const char *key;
    const char *line;
    const char *token;
    const char *expected;
};

// clang-format off
const ReplaceCase kReplaceCases[] = {
    {"same_value_before_key_untouched", "\"b\"",       "\"a\": 5, \"b\": 5",              "7",
                                                       "\"a\": 5, \"b\": 7"},
    {"keeps_indent_and_comment",        "\"enabled\"", "    \"enabled\": true, // on",   "false",
                                                       "    \"enabled\": false, // on"},
    {"quoted_to_quoted",                "\"color\"",   "\"color\": \"0xFFFFFF\",",       "\"0x00FF00\"",
                                                       "\"color\": \"0x00FF00\","},
    {"null_to_colour",                  "\"color\"",   "\"color\": null }",              "\"0x123456\"",
                                                       "\"color\": \"0x123456\" }"},
    {"longer_number",                   "\"x\"",       "\"x\":1,\"y\":1",                "100",
                                                       "\"x\":100,\"y\":1"},
    {"value_equal_to_key_text",         "\"a\"",       "\"a\": \"a\"",                   "\"b\"",
                                                       "\"a\": \"b\""},
    {"token_text_inside_key_untouched", "\"x\"",       "\"x\": x",                       "5",
                                                       "\"x\": 5"},
    {"text_between_key_and_colon",      "\"w\"",       "\"w\" 7: 7",                     "8",
                                                       "\"w\" 7: 7"},
    {"value_equal_to_key_untouched",    "\"x\"",       "\"s\": \"x\", \"y\": 1, \"x\": 5",   "6",
                                                       "\"s\": \"x\", \"y\": 1, \"x\": 6"},
    {"reference_before_key_untouched",  "\"clanIcon\"","[ ${\"clanIcon\"}, { \"x\": 0 } ]", "1",
                                                       "[ ${\"clanIcon\"}, { \"x\": 0 } ]"},
    {"no_colon_after_key_unchanged",    "\"key\"",     "ab \"key\" ab",                  "cd",
                                                       "ab \"key\" ab"},
    {"missing_key_unchanged",           "\"z\"",       "\"a\": 1",                       "2",
                                                       "\"a\": 1"},
    {"empty_token_unchanged",           "\"format\"",  "\"format\": \"open",             "\"x\"",
                                                       "\"format\": \"open"},
    {"nothing_after_colon_unchanged",   "\"shadow\"",  "\"shadow\":",                    "null",
                                                       "\"shadow\":"},
    {"empty_key_unchanged",             "",            "x: 5",                           "6",
                                                       "x: 5"},
    {"bare_key_in_entry",               "alpha",       "{ \"alpha\": 40, \"color\": null }", "60",
                                                       "{ \"alpha\": 60, \"color\": null }"},
    {"empty_replacement_allowed",       "\"k\"",       "\"k\": 5,",                      "",
                                                       "\"k\": ,"},
    {"longer_key_at_line_start",        "\"ab\"",      "\"abc\": 1, \"ab\": 2",             "9",
                                                       "\"abc\": 1, \"ab\": 9"},
    {"key_at_line_start_first_taken",   "\"a\"",       "\"a\": 1, \"a\": 2",                "9",
                                                       "\"a\": 9, \"a\": 2"},
};
// clang-format on

} // namespace

// Only the token after the key followed by its colon is replaced. The same text elsewhere on the
// line, in a reference or in the key itself stays. If the key has no colon after it, or if its
// token is empty, the line comes back unchanged. An empty replacement is allowed and leaves just
// the comma. A bare key also matches the quoted key in the line.
TEST(SmartReplacing, ReplacesOnlyTheValueTokenAfterTheKey)
{
    for (const ReplaceCase &c : kReplaceCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Smart_Replacing(QString::fromUtf8(c.key), QString::fromUtf8(c.line),
                      QString::fromUtf8(c.token)),
            QString::fromUtf8(c.expected));
    }
}

namespace {

// One field lookup. number counts fields from 1, split at delimiter.
struct WordCase
{
    const char *name;
    const char *text;
    char delimiter;
    int number;
    const char *expected;
};

// clang-format off
const WordCase kWordCases[] = {
    {"first_field",              "a,b,c",  ',', 1, "a"},
    {"middle_field",             "a,b,c",  ',', 2, "b"},
    {"last_field",               "a,b,c",  ',', 3, "c"},
    {"beyond_last_field",        "a,b,c",  ',', 4, ""},
    {"field_zero",               "a,b,c",  ',', 0, ""},
    {"negative_field",           "a,b,c",  ',', -1, ""},
    {"empty_middle_field",       "a,,b",   ',', 2, ""},
    {"field_after_empty_one",    "a,,b",   ',', 3, "b"},
    {"no_delimiter",             "abc",    ',', 1, "abc"},
    {"no_delimiter_second",      "abc",    ',', 2, ""},
    {"leading_delimiter",        ",a",     ',', 1, ""},
    {"trailing_delimiter",       "a,",     ',', 2, ""},
    {"quoted_name_of_reference", "\"default/@xvm.xc\"", '"', 2, "default/@xvm.xc"},
    {"reference_without_quotes", "default/@xvm.xc",     '"', 2, ""},
    {"empty_text",               "",       ',', 1, ""},
};
// clang-format on

} // namespace

// Field numbers of 0 or below, or past the last field, give an empty string. Empty fields between
// delimiters count as fields.
TEST(GetWord, ReturnsTheNumberedField)
{
    for (const WordCase &c : kWordCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetWord(QString::fromUtf8(c.text), QLatin1Char(c.delimiter), c.number),
            QString::fromUtf8(c.expected));
    }
}

TEST(GetWord, SplitsLongTextAtAFarDelimiter)
{
    // The delimiter stands after 279 characters, and both sides must still come back whole.
    const QString text = QString(279, QLatin1Char('x')) + QLatin1Char(';') + QStringLiteral("tail");
    EXPECT_EQ(GetWord(text, QLatin1Char(';'), 1), QString(279, QLatin1Char('x')));
    EXPECT_EQ(GetWord(text, QLatin1Char(';'), 2), QStringLiteral("tail"));
}

namespace {

// A plain input and expected-output pair, used by several form-conversion tables.
struct FormCase
{
    const char *name;
    const char *input;
    const char *expected;
};

// clang-format off
const FormCase kDelStartEndCases[] = {
    {"quoted_colour_gives_digits", "\"0xFF8000\"", "FF8000"},
    {"quoted_text",                "\"text\"",     "text"},
    {"null_stays",                 "null",         "null"},
    {"quoted_empty",               "\"\"",         ""},
    {"empty",                      "",             ""},
    {"one_character",              "x",            ""},
    {"bare_number_loses_ends",     "123",          "2"},
};

// A leading "#" becomes "0x" and the text is wrapped in quotes. The length is not checked, "null"
// stays bare, and inner quotes and backslashes are not escaped.
const FormCase kRecStartEndCases[] = {
    {"colour_to_quoted_0x",        "#FF8000",      "\"0xFF8000\""},
    {"short_colour_not_checked",   "#12",          "\"0x12\""},
    {"text_quoted",                "abc",          "\"abc\""},
    {"empty_gives_two_quotes",     "",             "\"\""},
    {"null_stays_bare",            "null",         "null"},
    {"inner_quote_not_escaped",    "a\"b\\",       "\"a\"b\\\""},
};
// clang-format on

} // namespace

// DelStartEnd drops the first and last character whatever they are, so "123" gives "2" and a
// single character gives "". "null" is left as it is.
TEST(DelStartEnd, TurnsAFileLiteralIntoEditText)
{
    for (const FormCase &c : kDelStartEndCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DelStartEnd(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

TEST(RecStartEnd, TurnsEditTextIntoAFileLiteral)
{
    for (const FormCase &c : kRecStartEndCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecStartEnd(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

// RecStartEnd turns "#" into "0x", and DelStartEnd keeps the "0x", so the check adds the "#" back
// before comparing.
TEST(RecStartEnd, RoundTripsThroughDelStartEnd)
{
    for (const char *text : { "#A0B1C2", "plain text", "", "null" }) {
        SCOPED_TRACE(text);
        const QString edit = QString::fromUtf8(text);
        // For "#A0B1C2", RecStartEnd gives "\"0xA0B1C2\"" and DelStartEnd gives "0xA0B1C2".
        const QString back = DelStartEnd(RecStartEnd(edit));
        EXPECT_EQ(edit.startsWith(QLatin1Char('#')) ? QLatin1Char('#') + back : back, edit);
    }
}

namespace {

// expected is empty when the text must be rejected.
struct ColorCase
{
    const char *name;
    const char *text;
    std::optional<TColor> expected;
};

const ColorCase kColorCases[] = {
    { "with_hash", "#FF8000", TColor(33023) },
    { "without_hash", "FF8000", TColor(33023) },
    { "extra_characters_ignored", "FF8000AA", TColor(33023) },
    { "lower_case", "#ff8000", TColor(33023) },
    { "blue_in_high_byte", "#0000FF", TColor(0xFF0000) },
    { "not_hexadecimal", "#GG0000", std::nullopt },
    { "sign_is_not_a_digit", "#+F0000", std::nullopt },
    { "latin1_letter_is_not_a_digit", "#éF0000", std::nullopt },
    { "other_script_digit_is_not_a_digit", "#٣٣0000", std::nullopt },
    { "too_short", "#FF80", std::nullopt },
    { "hash_and_five_digits", "#FF800", std::nullopt },
    { "empty", "", std::nullopt },
};

} // namespace

// Six hex digits are read as red, green and blue, with an optional leading "#" and anything after
// them ignored. Only ASCII hex digits count, so a sign, a Latin-1 letter or a digit from another
// script makes the result empty. "FF8000" gives red FF in the low byte, so the result is 0x0080FF
// = 33023.
TEST(HexToTColor, ReadsRedGreenBlueIntoBgrNumber)
{
    for (const ColorCase &c : kColorCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HexToTColor(QString::fromUtf8(c.text)), c.expected);
    }
}

// The inverse of HexToTColor: the low byte is written first, so 0xABCDEF becomes "#EFCDAB". The
// last check reads the written text back to the same number.
TEST(ColorToHex, WritesHashAndUpperCaseRrGgBb)
{
    EXPECT_EQ(ColorToHex(TColor(33023)), QStringLiteral("#FF8000"));
    EXPECT_EQ(ColorToHex(TColor(0)), QStringLiteral("#000000"));
    EXPECT_EQ(ColorToHex(TColor(0xABCDEF)), QStringLiteral("#EFCDAB"));
    EXPECT_EQ(HexToTColor(ColorToHex(TColor(0x102030))), TColor(0x102030));
}

namespace {

// clang-format off
const FormCase kToScreenCases[] = {
    {"decimal_point",      "0.5",    "0,5"},
    {"every_point",        "1.2.3",  "1,2,3"},
    {"whole_number",       "10",     "10"},
    {"negative",           "-3.25",  "-3,25"},
    {"empty",              "",       ""},
};

// The file form is the shortest general form with at most 15 significant digits. Values at or
// above 1E15, and those below 0.00001, switch to an exponent. Negative zero is written as "0".
const FormCase kToFileCases[] = {
    {"trailing_zero_dropped", "1,50",       "1.5"},
    {"whole_value_no_point",  "2,0",        "2"},
    {"leading_zero_kept",     "0,10",       "0.1"},
    {"integer",               "100",        "100"},
    {"negative",              "-3,25",      "-3.25"},
    {"zero",                  "0",          "0"},
    {"negative_zero",         "-0,0",       "0"},
    {"millionth_exponent",    "0,000001",   "1E-6"},
    {"smallest_fixed",        "0,00001",    "0.00001"},
    {"fifteen_digits",        "123456789012345", "123456789012345"},
    {"negative_whole",        "-40,0",      "-40"},
    {"largest_fixed_whole",   "999999999999999", "999999999999999"},
    {"smallest_exponent_whole", "1000000000000000", "1E15"},
    {"sixteen_digits",        "1234567890123456", "1.23456789012346E15"},
    {"rounded_to_15_digits",  "0,1234567890123456", "0.123456789012346"},
    {"blanks_trimmed",        " 5 ",        "5"},
};
// clang-format on

} // namespace

// Both functions turn every "." into ",", and they must agree on each case.
TEST(CurrectFloat, TurnsFilePointsIntoScreenCommas)
{
    for (const FormCase &c : kToScreenCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(currect_float(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
        EXPECT_EQ(currect_float_for4(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

TEST(CurrectFloatBack, WritesTheShortestGeneralForm)
{
    for (const FormCase &c : kToFileCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(currect_float_back(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected));
    }
}

// A "." is rejected because screen text uses ",". More than one "," and a doubled sign are
// rejected too, and so are infinity and NaN, which give no value.
TEST(CurrectFloatBack, RejectsTextThatIsNoNumber)
{
    for (const char *text : { "abc", "", "1.5", "1,2,3", "--1", "inf", "nan" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(currect_float_back(QString::fromUtf8(text)).has_value());
    }
}

// Spaces and control characters are removed at both ends, while a non-breaking space is kept. Text
// made only of blanks gives an empty string.
TEST(TrimBlanks, DropsControlCharactersAndSpacesAtBothEnds)
{
    struct Case
    {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        { "spaces_and_tabs", QStringLiteral(" \t\"key\": 1 \t"), QStringLiteral("\"key\": 1") },
        { "control_characters", QStringLiteral("\v\fa b\x02"), QStringLiteral("a b") },
        { "inner_blanks_kept", QStringLiteral("a \t b"), QStringLiteral("a \t b") },
        { "non_breaking_space_kept", QStringLiteral("\u00A0a\u00A0"),
            QStringLiteral("\u00A0a\u00A0") },
        { "only_blanks", QStringLiteral(" \r\n"), QString() },
        { "empty", QString(), QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trimBlanks(c.text), c.expected);
    }
}

// fileNumber must give what the screen form of the same value turns into when converted back to
// the file form, for zeros, repeating fractions, values near the 15-digit and exponent limits, and
// tiny and huge values.
TEST(FileNumber, IsWhatTheScreenFormGivesReadBack)
{
    const double values[]
        = { 0.0, -0.0, 1.5, -3.25, 0.1 + 0.2, 1.0 / 3.0, -2.0 / 3.0, 0.00001, 0.000001,
              0.0000123456789012345, 123456789012345.0, 999999999999999.0, 1e15, 1234567890123456.0,
              1e300, -1e-300, 5e-324, 100.0, 0.5, 2.675, 1e-5 * 3, 299792458.0, 6.02214076e23 };
    for (const double value : values) {
        SCOPED_TRACE(value);
        EXPECT_EQ(std::optional<QString>(fileNumber(value)),
            currect_float_back(formatGeneralNumber(value)));
    }
    // Near the largest double the rounding overflows and nothing reads back.
    EXPECT_FALSE(currect_float_back(formatGeneralNumber(1.7976931348623157e308)).has_value());
}

// Numbers asked for again and again, in any order and many more than are
// kept at once, each come back as their own text.
TEST(FileNumber, EachNumberAskedAgainGivesItsOwnText)
{
    // The 306 values include both zeros, the smallest subnormal and steps of 0.25 from -7 upwards.
    std::vector<double> values = { 0.0, -0.0, 1.5, -1.5, 5e-324, 1e300 };
    for (int i = 0; i < 300; ++i)
        values.push_back(i * 0.25 - 7);
    std::vector<QString> first;
    for (const double value : values)
        first.push_back(formatGeneralNumber(value).replace(QLatin1Char(','), QLatin1Char('.')));
    // A fixed seed makes the three shuffled rounds the same on every run.
    std::mt19937 order(7);
    for (int round = 0; round < 3; ++round) {
        std::vector<size_t> indexes(values.size());
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = i;
        std::shuffle(indexes.begin(), indexes.end(), order);
        // ASSERT stops at the first mismatch, so one bad value does not flood the output.
        for (const size_t i : indexes)
            ASSERT_EQ(fileNumber(values[i]), first[i]) << values[i];
    }
}

TEST(ParseScreenNumber, ReadsEveryTextAsTheCLocaleReadsIt)
{
    // What a screen number is: the C locale's reading of the text with ","
    // for ".". Short plain numbers are read by a quicker path that must agree
    // bit for bit.
    const auto reference = [](const QString &text) -> std::optional<double> {
        // The reference trims the text, rejects it if it is empty or holds a ".", and then reads
        // it in the C locale with "," swapped for ".". Any result that is not finite counts as no
        // number.
        const QString t = text.trimmed();
        if (t.isEmpty() || t.contains(QLatin1Char('.')))
            return std::nullopt;
        bool ok = false;
        const double v
            = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    };
    // The hand-picked texts cover zeros with signs, leading zeros, a lone comma or sign, blanks,
    // "+", exponents, 15- and 16-digit numbers, a value just past 2^53, and a non-ASCII digit.
    QStringList texts = { "0", "-0", "0,0", "-0,0", "00", "007", "0,5", "-0,5", ",5", "5,", "-", "",
        " 12 ", "+5", "1,2,3", "1e5", "123456789012345", "1234567890123456", "999999999999999",
        "0,000000000000001", "0,1234567890123456", "9007199254740993", "-3,25", "1,50", "10",
        "65535", "0,30000000000000004", "٣" };
    std::mt19937 random(20261213);
    const QString alphabet = QStringLiteral("0123456789,-");
    for (int n = 0; n < 20000; ++n) {
        QString text;
        // Each generated text is 1 to 18 characters long. About 85 in 100 characters are digits;
        // the rest are "," or "-", picked by the parity of the draw.
        const int length = 1 + int(random() % 18);
        for (int i = 0; i < length; ++i) {
            const auto pick = random() % 100;
            text += pick < 85 ? QChar(char16_t(u'0' + random() % 10))
                              : alphabet.at(10 + int(pick % 2));
        }
        texts << text;
    }
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const auto expected = reference(text);
        const auto read = parseScreenNumber(text);
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*read, *expected);
            // EXPECT_EQ treats 0 and -0 as equal, so the sign bit is compared on its own.
            EXPECT_EQ(std::signbit(*read), std::signbit(*expected));
        }
    }
}

// The marks of a language text are filled in one pass: what a value brings
// (a key or a token that holds "#FILE#") is shown as written.
TEST(FillMarks, FillsTheNamedMarksOnceAndLeavesTheRest)
{
    // The KEY mark is filled with text that itself looks like a mark, to show that filled text is
    // never scanned again.
    const QHash<QString, QString> marks { { QStringLiteral("KEY"), QStringLiteral("#FILE#") },
        { QStringLiteral("FILE"), QStringLiteral("colors.xc") },
        { QStringLiteral("LINE"), QStringLiteral("12") } };
    struct Case
    {
        const char *name;
        const char *text;
        const char *filled;
    };
    // Mark names match in any letter case. An unknown mark stays as written. The "#" that would
    // close an unknown name can open the next mark, so "#x#FILE#" gives "#xcolors.xc". Lone "#"
    // signs are left alone.
    const Case cases[] = {
        { "EveryMark", "\"#KEY#\" (line #LINE# of #FILE#)", "\"#FILE#\" (line 12 of colors.xc)" },
        { "AnyLetterCase", "#file#, #File#", "colors.xc, colors.xc" },
        { "MarksSideBySide", "#LINE##FILE#", "12colors.xc" },
        { "AnUnknownMarkStays", "#NL##FILE# #VALUE#", "#NL#colors.xc #VALUE#" },
        { "ItsClosingSignMayOpenAMark", "#x#FILE#", "#xcolors.xc" },
        { "LoneSigns", "# 100% # ## #", "# 100% # ## #" },
        { "NoText", "", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fillMarks(QString::fromUtf8(c.text), marks).toStdString(), c.filled);
    }
}
