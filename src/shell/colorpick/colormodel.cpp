/*
 * Converts between a TColor and hue, saturation and level, reading level as lightness for Hsl. Any
 * other model takes the HSV path in both directions.
 */
#include "colormodel.h"

HueSaturationLevel toModel(ColorModel model, TColor color)
{
    if (model == ColorModel::Hsl) {
        const HslColor hsl = rgbToHsl(color);
        return { hsl.hue, hsl.saturation, hsl.lightness };
    }
    const HsvColor hsv = rgbToHsv(color);
    return { hsv.hue, hsv.saturation, hsv.value };
}

TColor fromModel(ColorModel model, const HueSaturationLevel &value)
{
    if (model == ColorModel::Hsl)
        return hslToRgb({ value.hue, value.saturation, value.level });
    return hsvToRgb({ value.hue, value.saturation, value.level });
}
