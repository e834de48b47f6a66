#pragma once

#include "config/textprimitives.h"

#include <QString>

// The notations a colour text can be written in, in the order the dialog's
// result combo and its callers count them. sfUnpHex is recognised on input
// only; sfNone marks text that is no colour.
enum class TStrFormat : quint8 { sfRGB, sfDec, sfHex, sfC, sfPascal, sfUnpHex, sfNone };

// A colour together with the notation its text was written in, so that an
// answer can be given back in the caller's own notation.
struct RColor
{
    TColor Color = 0;
    TStrFormat StrFormat = TStrFormat::sfNone;
};

// Reads colour text in any of the notations above. A strict parse accepts
// exactly one recognised form; a loose one drops stray characters first.
// Never fails: unrecognised text gives black with sfNone.
RColor StrToRColor(const QString &text, bool strict);

// The colour written in a notation: "r,g,b", the decimal value, "#RRGGBB",
// "0xRRGGBB" or "$BBGGRR". sfUnpHex and sfNone answer with "#RRGGBB".
QString colorText(TColor color, TStrFormat format);
