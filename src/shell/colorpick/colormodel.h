#pragma once

#include "config/colorconvert.h"

// The two hexcone models the square and strip pickers work in: hue,
// saturation and a level that is lightness (HSL) or value (HSB).
enum class ColorModel { Hsl, Hsv };

struct HueSaturationLevel
{
    int hue = 0;
    int saturation = 0;
    int level = 0;
};

HueSaturationLevel toModel(ColorModel model, TColor color);
TColor fromModel(ColorModel model, const HueSaturationLevel &value);
