/*
 * Runs the colour-picker window modally and keeps the colour and notation that go into it and come
 * back out. The text accessors format the one stored colour, either in the chosen notation or in a
 * fixed one.
 */
#include "tcolorpickdialog.h"

#include "tcolorpick.h"

#include <QApplication>

TColorPickDialog::TColorPickDialog(quint16 language)
    : fLanguage(language)
{ }

TColorPickDialog::TColorPickDialog(const RColor &color, quint16 language)
    : fLanguage(language)
    , fColor(color.Color & 0xFFFFFF)
    , fOutFormat(color.StrFormat)
{ }

bool TColorPickDialog::Execute()
{
    // Parented to the active window so that it opens centred over it.
    TColorPick window(fLanguage, QApplication::activeWindow());
    window.setStartColor(fColor, fOutFormat);
    if (window.exec() != QDialog::Accepted)
        return false;
    // Read only after OK, so a cancelled window leaves both fields as they were.
    fColor = window.newColor();
    fOutFormat = window.resultFormat();
    return true;
}

QString TColorPickDialog::StrColor() const
{
    return colorText(fColor, fOutFormat);
}

QString TColorPickDialog::RGBColor() const
{
    return colorText(fColor, TStrFormat::sfRGB);
}

QString TColorPickDialog::HexColor() const
{
    return colorText(fColor, TStrFormat::sfHex);
}

QString TColorPickDialog::CColor() const
{
    return colorText(fColor, TStrFormat::sfC);
}

QString TColorPickDialog::PascalColor() const
{
    return colorText(fColor, TStrFormat::sfPascal);
}
