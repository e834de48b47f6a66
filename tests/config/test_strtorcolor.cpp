/*
 * Checks StrToRColor, which reads a colour text into an RColor holding the colour number and the
 * notation the text used, and colorText, which writes a number back in a chosen notation. The
 * parse table runs each text through StrToRColor in loose or strict mode and checks both fields.
 * The notation test writes one colour in every notation. The round-trip test feeds colorText
 * output back into strict parsing and expects the same number and notation. Colour numbers keep
 * red in the low byte, so "#0000FF" reads as 0xFF0000, while the Pascal form "$0000FF" reads as
 * 0x0000FF.
 */
#include "config/strtorcolor.h"

#include <gtest/gtest.h>

namespace {

// One parse expectation. name becomes the gtest test name, so each must be unique and made only of
// letters, digits and underscores; strict picks the parsing mode; color and format are the
// expected RColor fields.
struct ParseCase
{
    const char *name;
    const char *text;
    bool strict;
    TColor color;
    TStrFormat format;
};

// clang-format off
const ParseCase kParseCases[] = {
    // Loose parsing drops stray characters and keeps reading.
    { "HashLowerCase",         "#ff00ff",     false, 0xFF00FF, TStrFormat::sfHex },
    { "BlanksAroundPairs",     " ff 00 ff ",  false, 0xFF00FF, TStrFormat::sfUnpHex },
    { "CPrefixGreen",          "0x00FF00",    false, 0x00FF00, TStrFormat::sfC },
    { "PascalIsBlueFirst",     "$0000FF",     false, 0x0000FF, TStrFormat::sfPascal },
    { "HashIsRedFirst",        "#0000FF",     false, 0xFF0000, TStrFormat::sfHex },
    { "RgbTriple",             "255,128,0",   false, 0x0080FF, TStrFormat::sfRGB },
    { "RgbKeepsLowByte",       "300,0,0",     false, 0x00002C, TStrFormat::sfRGB },
    { "RgbOneCommaOnlyRed",        "100000,7",    false, 0x0000A0, TStrFormat::sfRGB },
    { "RgbNonNumberIsZero",    "AB,12,34567", false, 0x070C00, TStrFormat::sfRGB },
    { "ShortTextIsNone",       "1,2,3",       false, 0,        TStrFormat::sfNone },
    { "PrefixWithCommaIsZero", "#12,345",     false, 0,        TStrFormat::sfHex },
    { "LongDigitsUseLastSix",  "12345678",    false, 0x785634, TStrFormat::sfNone },
    { "NullIsBlack",           "null",        false, 0,        TStrFormat::sfNone },
    { "ShortNameIsBlack",      "c.red",       false, 0,        TStrFormat::sfNone },
    { "NonHexPairIsZero",      "#FX00FF",     false, 0xFF0000, TStrFormat::sfHex },
    { "EmptyIsNone",           "",            false, 0,        TStrFormat::sfNone },
    // Strict parsing accepts exactly one recognised form.
    { "StrictHash",            "#FF00FF",     true,  0xFF00FF, TStrFormat::sfHex },
    { "StrictTrailingBlank",   "#FF00FF ",    true,  0,        TStrFormat::sfNone },
    { "StrictHashTooLong",     "#FF00F0F",    true,  0,        TStrFormat::sfNone },
    { "StrictUnprefixed",      "ABCDEF",      true,  0xEFCDAB, TStrFormat::sfUnpHex },
    { "StrictUnprefixedLong",  "ABCDEFA",     true,  0,        TStrFormat::sfNone },
    { "StrictCPrefix",         "0xABCDEF",    true,  0xEFCDAB, TStrFormat::sfC },
    { "StrictCPrefixShort",    "0xABCDE",     true,  0,        TStrFormat::sfNone },
    { "StrictRgb",             "1,22,233",    true,  0xE91601, TStrFormat::sfRGB },
};
// clang-format on

class StrToRColorTest : public ::testing::TestWithParam<ParseCase>
{
};

// The notation is compared as int so that gtest can print both sides as numbers when they differ.
TEST_P(StrToRColorTest, ReadsColourAndNotation)
{
    const ParseCase &c = GetParam();
    // Each RGB field keeps only its low byte. For "300,0,0", 300 - 256 = 44 = 0x2C. For
    // "AB,12,34567", the non-number gives 0, 12 is 0x0C and 34567 - 135*256 = 7, so the result is
    // 0x070C00. With "12345678", the last six digits 34 56 78 are read as red, green and blue,
    // which gives 0x785634.
    const RColor result = StrToRColor(QString::fromUtf8(c.text), c.strict);
    EXPECT_EQ(result.Color, c.color);
    EXPECT_EQ(int(result.StrFormat), int(c.format));
}

// The fourth argument names each instantiated test after its case, so a failure shows the case
// name instead of an index.
INSTANTIATE_TEST_SUITE_P(StrToRColor, StrToRColorTest, ::testing::ValuesIn(kParseCases),
    [](const ::testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

// One expected output of colorText for a single notation.
struct TextCase
{
    const char *name;
    TStrFormat format;
    const char *text;
};

// Red FF, green 80, blue 00.
const TextCase kTextCases[] = {
    { "Rgb", TStrFormat::sfRGB, "255,128,0" },
    { "Dec", TStrFormat::sfDec, "33023" },
    { "Hex", TStrFormat::sfHex, "#FF8000" },
    { "C", TStrFormat::sfC, "0xFF8000" },
    { "Pascal", TStrFormat::sfPascal, "$0080FF" },
    { "Unprefixed", TStrFormat::sfUnpHex, "#FF8000" },
    { "None", TStrFormat::sfNone, "#FF8000" },
};

// 0x0080FF is 128*256 + 255 = 33023 in decimal. Hex and C write red first as FF8000, and Pascal
// writes the stored number digit for digit as 0080FF. The unprefixed and none notations both come
// out in the hash form.
TEST(StrToRColor, WritesEveryNotation)
{
    for (const TextCase &c : kTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(colorText(0x0080FF, c.format), QString::fromUtf8(c.text));
    }
}

TEST(StrToRColor, ReadsBackWhatItWrites)
{
    // Black as "0,0,0" is too short to be recognised, so it is not in this list.
    const TColor colors[] = { 0x00000A, 0xFFFFFF, 0x0080FF, 0x123456 };
    const TStrFormat formats[]
        = { TStrFormat::sfRGB, TStrFormat::sfHex, TStrFormat::sfC, TStrFormat::sfPascal };
    // Every colour is written in each of the four notations that strict parsing recognises, then
    // read back; the written text is printed on failure.
    for (const TColor color : colors) {
        for (const TStrFormat format : formats) {
            const RColor back = StrToRColor(colorText(color, format), true);
            EXPECT_EQ(back.Color, color) << colorText(color, format).toStdString();
            EXPECT_EQ(int(back.StrFormat), int(format));
        }
    }
}

} // namespace
