/*
 * Converts a packed TColor to and from HSL, HSV, CIE L*a*b* and CMYK, and derives the picker's
 * small colour steps from it. Each conversion unpacks the channels into fractions through
 * unitRgb() and packs the result through rgbColor(), which clamps. Fractions go back to bytes
 * through toByte(), which rounds halves to even. Lab passes through linear sRGB and XYZ with the
 * D65 white, and the inverse matrix is built once, on first use.
 */
#include "colorconvert.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

using Matrix3 = std::array<std::array<double, 3>, 3>;

// Linear sRGB to XYZ (scaled to 1), and the D65 reference white that this
// matrix is built on: pairing it with another white (D50) would put white
// and every grey off the neutral axis (L* 100, a* 0, b* 0 would be a cream).
static const Matrix3 kRgbToXyz
    = { { { 0.4124, 0.3576, 0.1805 }, { 0.2126, 0.7152, 0.0722 }, { 0.0193, 0.1192, 0.9505 } } };
// The white point is scaled to Y = 100, matching the factor of 100 that rgbToLab() puts on XYZ.
static const double kWhiteX = 95.047;
static const double kWhiteY = 100.0;
static const double kWhiteZ = 108.883;

static Matrix3 inverted(const Matrix3 &m)
{
    // The adjugate over the determinant. Nothing checks for a zero determinant; its one caller
    // passes kRgbToXyz, which is invertible.
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1])
        - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
        + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 r;
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

int roundHalfEven(double value)
{
    // The default floating-point environment rounds to nearest, ties to even.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return int(rounded);
}

static int toByte(double fraction)
{
    // 0.5 gives 127.5, which rounds to the even 128; anything outside 0..1 ends at 0 or 255.
    return std::clamp(roundHalfEven(255.0 * fraction), 0, 255);
}

TColor rgbColor(int red, int green, int blue)
{
    const auto byte = [](int v) { return quint32(std::clamp(v, 0, 255)); };
    // Red sits in the low byte: rgbColor(255, 128, 0) is 0x0080FF.
    return byte(red) | byte(green) << 8 | byte(blue) << 16;
}

struct UnitRgb
{
    double r;
    double g;
    double b;
};

static UnitRgb unitRgb(TColor color)
{
    return { redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0 };
}

// Hue fraction 0..1 of the hexcone shared by HSL and HSV.
static double hueFraction(const UnitRgb &c, double max, double delta)
{
    if (delta <= 0)
        return 0;
    double h = 0;
    // The offsets 0, 2 and 4 pick the sixth of the hexcone by the largest channel, and +6 keeps
    // the red sixth from going negative. Pure blue gives (0 - 0) / 1 + 4 = 4, so 4 / 6 of the
    // circle, 240 degrees. When two channels tie for the maximum, red is tested first, then green.
    if (max == c.r)
        h = (c.g - c.b) / delta + (c.g < c.b ? 6 : 0);
    else if (max == c.g)
        h = (c.b - c.r) / delta + 2;
    else
        h = (c.r - c.g) / delta + 4;
    return h / 6;
}

HslColor rgbToHsl(TColor color)
{
    const UnitRgb c = unitRgb(color);
    const double max = std::max({ c.r, c.g, c.b });
    const double min = std::min({ c.r, c.g, c.b });
    const double delta = max - min;
    const double l = (max + min) / 2;
    double s = 0;
    if (delta > 0)
        s = l > 0.5 ? delta / (2 - max - min) : delta / (max + min);
    return { roundHalfEven(360 * hueFraction(c, max, delta)), toByte(s), toByte(l) };
}

static double hueChannel(double p, double q, double t)
{
    // t is first wrapped into 0..1, since the red and blue channels are asked at h + 1/3 and h -
    // 1/3.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

TColor hslToRgb(const HslColor &hsl)
{
    const double h = hsl.hue / 360.0;
    const double s = hsl.saturation / 255.0;
    const double l = hsl.lightness / 255.0;
    if (s <= 0) {
        // Without saturation the colour is a grey of the lightness: lightness 128 gives toByte(128
        // / 255) = 128 on every channel.
        const int grey = toByte(l);
        return rgbColor(grey, grey, grey);
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return rgbColor(toByte(hueChannel(p, q, h + 1.0 / 3)), toByte(hueChannel(p, q, h)),
        toByte(hueChannel(p, q, h - 1.0 / 3)));
}

HsvColor rgbToHsv(TColor color)
{
    const UnitRgb c = unitRgb(color);
    const double max = std::max({ c.r, c.g, c.b });
    const double min = std::min({ c.r, c.g, c.b });
    const double delta = max - min;
    const double s = max > 0 ? delta / max : 0;
    return { roundHalfEven(360 * hueFraction(c, max, delta)), toByte(s), toByte(max) };
}

TColor hsvToRgb(const HsvColor &hsv)
{
    const double s = hsv.saturation / 255.0;
    const double v = hsv.value / 255.0;
    // fmod folds hue 360 onto 0, so both read as red. The clamp keeps the sector a valid index
    // into the six-entry table below.
    const double h = std::fmod(hsv.hue / 60.0, 6.0);
    const int sector = std::clamp(int(std::floor(h)), 0, 5);
    const double f = h - sector;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    const UnitRgb sectors[6]
        = { { v, t, p }, { q, v, p }, { p, v, t }, { p, q, v }, { t, p, v }, { v, p, q } };
    const UnitRgb &c = sectors[sector];
    return rgbColor(toByte(c.r), toByte(c.g), toByte(c.b));
}

static double linearised(double c)
{
    // The sRGB transfer curve: a straight segment near black, a 2.4 power above it. gammaEncoded()
    // below is its inverse.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

static double gammaEncoded(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

static double labF(double t)
{
    // Cube root above the threshold and a straight line below it, as CIE L*a*b* defines;
    // labFInverse() undoes it.
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 0.138;
}

static double labFInverse(double f)
{
    const double cube = f * f * f;
    return cube > 0.008856 ? cube : (f - 0.138) / 7.787;
}

LabColor rgbToLab(TColor color)
{
    const UnitRgb c = unitRgb(color);
    const double lin[3] = { linearised(c.r), linearised(c.g), linearised(c.b) };
    double xyz[3];
    for (int i = 0; i < 3; ++i)
        xyz[i] = 100
            * (kRgbToXyz[i][0] * lin[0] + kRgbToXyz[i][1] * lin[1] + kRgbToXyz[i][2] * lin[2]);
    const double fx = labF(xyz[0] / kWhiteX);
    const double fy = labF(xyz[1] / kWhiteY);
    const double fz = labF(xyz[2] / kWhiteZ);
    return { std::clamp(116 * fy - 16, 0.0, 100.0), std::clamp(500 * (fx - fy), -128.0, 127.0),
        std::clamp(200 * (fy - fz), -128.0, 127.0) };
}

TColor labToRgb(const LabColor &lab)
{
    // A function-local static: computed on the first call only.
    static const Matrix3 xyzToRgb = inverted(kRgbToXyz);
    const double fy = (lab.l + 16) / 116;
    const double fx = fy + lab.a / 500;
    const double fz = fy - lab.b / 200;
    const double xyz[3] = { kWhiteX * labFInverse(fx) / 100, kWhiteY * labFInverse(fy) / 100,
        kWhiteZ * labFInverse(fz) / 100 };
    int channel[3];
    for (int i = 0; i < 3; ++i) {
        const double lin
            = xyzToRgb[i][0] * xyz[0] + xyzToRgb[i][1] * xyz[1] + xyzToRgb[i][2] * xyz[2];
        // Linear values below 0 (colours outside sRGB) are cut to 0 before encoding, and the
        // encoded value is held within 0..1.
        channel[i] = toByte(std::clamp(gammaEncoded(std::max(lin, 0.0)), 0.0, 1.0));
    }
    return rgbColor(channel[0], channel[1], channel[2]);
}

CmykColor rgbToCmyk(TColor color)
{
    const UnitRgb c = unitRgb(color);
    const double cyan = 1 - c.r;
    const double magenta = 1 - c.g;
    const double yellow = 1 - c.b;
    const double black = std::min({ cyan, magenta, yellow });
    // Black alone returns here, before 1 - black would divide by zero.
    if (black >= 1)
        return { 0, 0, 0, 100 };
    const auto percent
        = [black](double v) { return roundHalfEven(100 * (v - black) / (1 - black)); };
    // Pure red: cyan 0, magenta 1, yellow 1, black 0, giving {0, 100, 100, 0}.
    return { percent(cyan), percent(magenta), percent(yellow), roundHalfEven(100 * black) };
}

TColor cmykToRgb(const CmykColor &cmyk)
{
    const double keep = 1 - cmyk.black / 100.0;
    // Black 50 with no ink gives 255 × 0.5 = 127.5, which rounds to 128.
    const auto channel = [keep](int ink) { return roundHalfEven(255 * (1 - ink / 100.0) * keep); };
    return rgbColor(channel(cmyk.cyan), channel(cmyk.magenta), channel(cmyk.yellow));
}

TColor webSafeColor(TColor color)
{
    // Integer division first: 200 / 48 = 4 gives 204, 255 gives 255, and 47 gives 0.
    const auto snap = [](int c) { return c / 48 * 51; };
    return rgbColor(snap(redOf(color)), snap(greenOf(color)), snap(blueOf(color)));
}

// Halves round up here, unlike the conversions.
static int roundHalfUp(double value)
{
    // 2.5 gives 3 here, where roundHalfEven() gives 2.
    return int(std::floor(value + 0.5));
}

TColor lighterColor(TColor color)
{
    // Channel 100 moves 5% of the remaining 155 up: 107.75 gives 108.
    const auto step = [](int c) { return roundHalfUp(c + (255 - c) * 5 / 100.0); };
    return rgbColor(step(redOf(color)), step(greenOf(color)), step(blueOf(color)));
}

TColor darkerColor(TColor color)
{
    // Channel 100 gives 95; channel 10 gives 9.5, which rounds up to 10, so dark channels may not
    // move.
    const auto step = [](int c) { return roundHalfUp(c - c * 5 / 100.0); };
    return rgbColor(step(redOf(color)), step(greenOf(color)), step(blueOf(color)));
}

TColor invertedColor(TColor color)
{
    // XOR flips every channel and the mask drops the byte above them: 0x0080FF gives 0xFF7F00.
    return (color ^ 0xFFFFFF) & 0xFFFFFF;
}

QString hexDigits(TColor color)
{
    // Red is printed first although it is the low byte: 0x0080FF gives "FF8000".
    return QStringLiteral("%1%2%3")
        .arg(redOf(color), 2, 16, QLatin1Char('0'))
        .arg(greenOf(color), 2, 16, QLatin1Char('0'))
        .arg(blueOf(color), 2, 16, QLatin1Char('0'))
        .toUpper();
}

static int hexPart(const QString &digits, int from)
{
    bool ok = false;
    // A pair past the end of the text reads as empty, which toInt() rejects, so it gives 0.
    const int value = digits.mid(from, 2).toInt(&ok, 16);
    return ok ? value : 0;
}

TColor colorFromHexDigits(const QString &digits)
{
    // Digits after the sixth are ignored. "FF80" gives red 255, green 128 and blue 0.
    const QString text = digits.left(6);
    return rgbColor(hexPart(text, 0), hexPart(text, 2), hexPart(text, 4));
}
