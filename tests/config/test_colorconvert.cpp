/*
 * Checks the colour conversions between RGB and HSL, HSV, Lab and CMYK, their inverses, rounding
 * half to even, the channel buttons and the hex-digit forms. Hue is in whole degrees, the other
 * HSL and HSV parts run 0 to 255, CMYK is in percent, and Lab is compared after rounding its
 * doubles half to even. A parameterised suite sends every sample colour through each space and
 * back, and the other tests pin single values.
 */
#include "config/colorconvert.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct SpaceCase
{
    const char *name;
    TColor color;
    HslColor hsl;
    HsvColor hsv;
    int labL, labA, labB;
    CmykColor cmyk;
};

// Expected values worked out independently. Lightness 127.5 of orange and yellow is
// a tie that rounds to the even 128; the other values are clear of .5.
// clang-format off
const SpaceCase kSpaceCases[] = {
    { "Orange",  rgbColor(255, 128, 0),   { 30, 255, 128 },  { 30, 255, 255 },  67, 43, 74,    { 0, 50, 100, 0 } },
    { "Navy",    rgbColor(18, 52, 86),    { 210, 167, 52 },  { 210, 202, 86 },  21, 1, -24,    { 79, 40, 0, 66 } },
    { "Magenta", rgbColor(200, 30, 120),  { 328, 188, 115 }, { 328, 217, 200 }, 45, 68, -7,    { 0, 85, 40, 22 } },
    { "Black",   rgbColor(0, 0, 0),       { 0, 0, 0 },       { 0, 0, 0 },       0, 0, 0,       { 0, 0, 0, 100 } },
    { "White",   rgbColor(255, 255, 255), { 0, 0, 255 },     { 0, 0, 255 },     100, 0, 0,    { 0, 0, 0, 0 } },
    { "Yellow",  rgbColor(255, 255, 0),   { 60, 255, 128 },  { 60, 255, 255 },  97, -22, 94,   { 0, 0, 100, 0 } },
    { "Green",   rgbColor(10, 200, 100),  { 148, 231, 105 }, { 148, 242, 200 }, 71, -63, 38,   { 95, 0, 50, 22 } },
    { "Grey",    rgbColor(128, 128, 128), { 0, 0, 128 },     { 0, 0, 128 },     54, 0, 0,      { 0, 0, 0, 50 } },
};
// clang-format on

class ColorConvertSpaces : public ::testing::TestWithParam<SpaceCase>
{
};

TEST_P(ColorConvertSpaces, ConvertsRgbToEverySpace)
{
    // Navy traced: V is 86, and S is (86 − 18) / 86 × 255 ≈ 201.6, so 202. The hue is 240 + 60 ×
    // (18 − 52) / 68 = 210. For CMYK, K is 1 − 86/255 ≈ 0.66, so 66, C is 68/86 ≈ 0.79, so 79, and
    // M is 34/86 ≈ 0.40, so 40.
    const SpaceCase &c = GetParam();
    const HslColor hsl = rgbToHsl(c.color);
    EXPECT_EQ(hsl.hue, c.hsl.hue);
    EXPECT_EQ(hsl.saturation, c.hsl.saturation);
    EXPECT_EQ(hsl.lightness, c.hsl.lightness);
    const HsvColor hsv = rgbToHsv(c.color);
    EXPECT_EQ(hsv.hue, c.hsv.hue);
    EXPECT_EQ(hsv.saturation, c.hsv.saturation);
    EXPECT_EQ(hsv.value, c.hsv.value);
    const LabColor lab = rgbToLab(c.color);
    // Lab parts are doubles; rounding them half to even gives whole numbers to compare with the
    // table.
    EXPECT_EQ(roundHalfEven(lab.l), c.labL);
    EXPECT_EQ(roundHalfEven(lab.a), c.labA);
    EXPECT_EQ(roundHalfEven(lab.b), c.labB);
    const CmykColor cmyk = rgbToCmyk(c.color);
    EXPECT_EQ(cmyk.cyan, c.cmyk.cyan);
    EXPECT_EQ(cmyk.magenta, c.cmyk.magenta);
    EXPECT_EQ(cmyk.yellow, c.cmyk.yellow);
    EXPECT_EQ(cmyk.black, c.cmyk.black);
}

static void expectNear(TColor actual, TColor expected, int tolerance)
{
    EXPECT_LE(std::abs(redOf(actual) - redOf(expected)), tolerance);
    EXPECT_LE(std::abs(greenOf(actual) - greenOf(expected)), tolerance);
    EXPECT_LE(std::abs(blueOf(actual) - blueOf(expected)), tolerance);
}

// The inverses take the same whole-number scales, so a round trip may move a
// channel by the rounding of those scales, never more.
TEST_P(ColorConvertSpaces, InversesComeBackToTheColour)
{
    const SpaceCase &c = GetParam();
    // HSL, HSV and Lab, as computed, must come back within one step per channel.
    expectNear(hslToRgb(rgbToHsl(c.color)), c.color, 1);
    expectNear(hsvToRgb(rgbToHsv(c.color)), c.color, 1);
    const LabColor lab = rgbToLab(c.color);
    expectNear(labToRgb(lab), c.color, 1);
    // Whole L*, a* and b* move a channel further near the gamut's edge, where
    // the sRGB curve is steep (yellow's blue, green's red).
    expectNear(labToRgb({ double(roundHalfEven(lab.l)), double(roundHalfEven(lab.a)),
                   double(roundHalfEven(lab.b)) }),
        c.color, 5);
    // One percent of CMYK is 2.55 channel steps, so rounding to whole percents may move a channel
    // by more than one; two are allowed.
    expectNear(cmykToRgb(rgbToCmyk(c.color)), c.color, 2);
}

// The lambda turns each case's name into the test's name, so a failure names its colour.
INSTANTIATE_TEST_SUITE_P(ColorConvert, ColorConvertSpaces, ::testing::ValuesIn(kSpaceCases),
    [](const ::testing::TestParamInfo<SpaceCase> &info) { return std::string(info.param.name); });

struct InverseCase
{
    const char *name;
    TColor actual;
    TColor expected;
};

// HSL red at lightness 128 is just over half, so its low channels come out as 1, not 0. Hue 360
// lands on red, as 0 does. For CmykHalf, K 10 leaves 255 × 0.9 = 229.5, and M 20 and Y 60 leave
// 183.6 and 91.8, giving 230, 184 and 92. Lab outside the gamut is held to 0 and 255.
TEST(ColorConvert, InversesGiveExactColours)
{
    // clang-format off
    const InverseCase cases[] = {
        { "HslRed",         hslToRgb({ 0, 255, 128 }),          rgbColor(255, 1, 1) },
        { "HslGrey",        hslToRgb({ 200, 0, 100 }),          rgbColor(100, 100, 100) },
        { "HslHue360IsRed", hslToRgb({ 360, 255, 128 }),        rgbColor(255, 1, 1) },
        { "HsvGreen",       hsvToRgb({ 120, 255, 255 }),        rgbColor(0, 255, 0) },
        { "HsvHue360IsRed", hsvToRgb({ 360, 255, 255 }),        rgbColor(255, 0, 0) },
        { "HsvBlack",       hsvToRgb({ 77, 200, 0 }),           rgbColor(0, 0, 0) },
        { "CmykYellow",     cmykToRgb({ 0, 0, 100, 0 }),        rgbColor(255, 255, 0) },
        { "CmykBlack",      cmykToRgb({ 30, 40, 50, 100 }),     rgbColor(0, 0, 0) },
        { "CmykHalf",       cmykToRgb({ 0, 20, 60, 10 }),       rgbColor(230, 184, 92) },
        { "LabWhite",       labToRgb(rgbToLab(rgbColor(255, 255, 255))),         rgbColor(255, 255, 255) },
        { "LabBlack",       labToRgb({ 0, 0, 0 }),              rgbColor(0, 0, 0) },
        { "LabOutOfGamut",  labToRgb({ 50, 127, 127 }),         rgbColor(255, 0, 0) },
    };
    // clang-format on
    for (const InverseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// White and every grey lie on the neutral axis: a* = b* = 0, and L* 100 with
// a* = b* = 0 is white again.
TEST(ColorConvert, NeutralColoursHaveNoLabChroma)
{
    for (const int level : { 0, 1, 37, 128, 200, 254, 255 }) {
        SCOPED_TRACE(level);
        const LabColor lab = rgbToLab(rgbColor(level, level, level));
        EXPECT_NEAR(lab.a, 0.0, 0.05);
        EXPECT_NEAR(lab.b, 0.0, 0.05);
        // With a* and b* set to zero, the way back must give three equal channels, a grey again.
        const TColor back = labToRgb({ lab.l, 0, 0 });
        EXPECT_EQ(redOf(back), greenOf(back));
        EXPECT_EQ(greenOf(back), blueOf(back));
    }
    EXPECT_EQ(labToRgb({ 100, 0, 0 }), rgbColor(255, 255, 255));
}

TEST(ColorConvert, RoundsHalvesToEven)
{
    // Halves go to the even neighbour on both sides of zero: 0.5 and −0.5 go to 0, and 1.5 and 2.5
    // go to 2.
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
}

struct ChannelCase
{
    const char *name;
    TColor (*button)(TColor);
    int in;
    int out;
};

// The values fit a five percent step: darker 255 gives 242.25, so 242; lighter 0 gives 12.75, so
// 13, and lighter 155 gives 160. Darker 10 gives 9.5, which comes out as 10. Each button stops at
// its own end of the range. Web-safe rounding changes between 47 and 48, and inverting gives 255
// minus the level.
TEST(ColorConvert, ButtonsChangeEachChannel)
{
    // clang-format off
    const ChannelCase cases[] = {
        { "WebSafe47",       webSafeColor,  47,  0 },
        { "WebSafe48",       webSafeColor,  48,  51 },
        { "WebSafe250",      webSafeColor,  250, 255 },
        { "WebSafe255",      webSafeColor,  255, 255 },
        { "LighterBlack",    lighterColor,  0,   13 },
        { "LighterWhite",    lighterColor,  255, 255 },
        { "LighterHalfUp",   lighterColor,  155, 160 },
        { "DarkerWhite",     darkerColor,   255, 242 },
        { "DarkerBlack",     darkerColor,   0,   0 },
        { "DarkerHalfUp",    darkerColor,   10,  10 },
        { "InvertZero",      invertedColor, 0,   255 },
        { "InvertMid",       invertedColor, 100, 155 },
    };
    // clang-format on
    for (const ChannelCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button(rgbColor(c.in, c.in, c.in)), rgbColor(c.out, c.out, c.out));
    }
    // Each channel is inverted alone: 128 becomes 127.
    EXPECT_EQ(invertedColor(rgbColor(255, 128, 0)), rgbColor(0, 127, 255));
}

TEST(ColorConvert, HexDigitsAreRedGreenBlue)
{
    // Six upper-case digits, red first, with no "#" or "0x".
    EXPECT_EQ(hexDigits(0), QStringLiteral("000000"));
    EXPECT_EQ(hexDigits(rgbColor(255, 128, 10)), QStringLiteral("FF800A"));
}

TEST(ColorConvert, ShortHexDigitsFillFromRed)
{
    // Digits fill the channels two at a time from red, and a lone last digit is that channel's
    // whole value: "FF8" gives green 8 and "FF801" gives blue 1. An empty text gives 0.
    const struct
    {
        const char *text;
        TColor color;
    } cases[] = {
        { "", 0 },
        { "F", rgbColor(15, 0, 0) },
        { "FF", rgbColor(255, 0, 0) },
        { "FF8", rgbColor(255, 8, 0) },
        { "FF80", rgbColor(255, 128, 0) },
        { "FF801", rgbColor(255, 128, 1) },
        { "ff8010", rgbColor(255, 128, 16) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorFromHexDigits(QString::fromLatin1(c.text)), c.color);
    }
}

} // namespace
