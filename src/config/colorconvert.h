#pragma once

#include "config/textprimitives.h"

#include <QString>

// Colour-space conversions behind the colour picker. Every view of the picker
// is derived from one TColor through these, so they are plain functions that
// can be checked without a window. Scales: hue in whole degrees 0..360,
// saturation, lightness and value in whole units 0..255, CMYK in percent;
// rounding is to the nearest integer with halves to even.

struct HslColor
{
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

struct HsvColor
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
};

// CIE 1976 L*a*b*, unrounded; L* within 0..100, a* and b* within -128..127.
struct LabColor
{
    double l = 0;
    double a = 0;
    double b = 0;
};

struct CmykColor
{
    int cyan = 0;
    int magenta = 0;
    int yellow = 0;
    int black = 0;
};

int roundHalfEven(double value);

inline int redOf(TColor color)
{
    return int(color & 0xFF);
}
inline int greenOf(TColor color)
{
    return int((color >> 8) & 0xFF);
}
inline int blueOf(TColor color)
{
    return int((color >> 16) & 0xFF);
}
// Channels outside 0..255 are clamped.
TColor rgbColor(int red, int green, int blue);

HslColor rgbToHsl(TColor color);
TColor hslToRgb(const HslColor &hsl);
HsvColor rgbToHsv(TColor color);
TColor hsvToRgb(const HsvColor &hsv);
LabColor rgbToLab(TColor color);
TColor labToRgb(const LabColor &lab);
CmykColor rgbToCmyk(TColor color);
TColor cmykToRgb(const CmykColor &cmyk);

// Each channel snapped down to the web palette's steps of 51.
TColor webSafeColor(TColor color);
// Each channel 5% of the way towards white, or towards black.
TColor lighterColor(TColor color);
TColor darkerColor(TColor color);
TColor invertedColor(TColor color);

// "RRGGBB" in upper case, without prefix.
QString hexDigits(TColor color);
// Up to six hexadecimal digits read pair by pair as red, green and blue; a
// missing or unreadable part is 0 ("FF" is red, "FF80" red and green).
TColor colorFromHexDigits(const QString &digits);
