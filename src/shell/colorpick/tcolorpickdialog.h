#pragma once

#include "config/strtorcolor.h"

#include <QString>

// Carries a colour, the notation to answer in and the window's language into
// the colour-picker window and back. The window itself lives only while
// Execute() runs, so nothing survives from one use to the next.
class TColorPickDialog final
{
public:
    // Black, answering in "0x" notation. `language`: 0 Russian, 1 English.
    explicit TColorPickDialog(quint16 language);
    TColorPickDialog(const RColor &color, quint16 language);

    // Shows the window modally; true when it was closed with OK, and then
    // Color() and OutFormat() hold the result. Otherwise nothing changes.
    bool Execute();

    TColor Color() const { return fColor; }
    void setColor(TColor color) { fColor = color & 0xFFFFFF; }
    TStrFormat OutFormat() const { return fOutFormat; }
    void setOutFormat(TStrFormat format) { fOutFormat = format; }

    // The colour in the answer's notation, and in each notation.
    QString StrColor() const;
    QString RGBColor() const;
    TColor DecColor() const { return fColor; }
    QString HexColor() const;
    QString CColor() const;
    QString PascalColor() const;

private:
    quint16 fLanguage;
    TColor fColor = 0;
    TStrFormat fOutFormat = TStrFormat::sfC;
};
