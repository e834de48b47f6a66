#include "colorpickbridge.h"

#include "colorpick/tcolorpickdialog.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"

#include <QLineEdit>

// A reference ("${...}") names its colour elsewhere: its letters read as
// hexadecimal digits would be some other colour. It opens on the colour its
// swatch shows, or white without one.
static RColor startColor(const QString &text, const ColorSwatch *swatch)
{
    if (text.startsWith(QLatin1String("${")))
        return { swatch ? swatch->brushColor() : ColorSwatch::kBlankColor, TStrFormat::sfNone };
    return StrToRColor(text, false);
}

bool ColorPickDialogExecute(QLineEdit *edit, ColorSwatch *swatch, const QString &langCode)
{
    if (!edit)
        return false;
    // "null" and substitution names open on black.
    const RColor start = startColor(edit->text(), swatch);
    const quint16 language = langCode == QLatin1String("Ru") ? 0 : 1;
    // Asked for in "#" notation, so the result line shows what will be written.
    TColorPickDialog dialog({ start.Color, TStrFormat::sfHex }, language);
    if (!dialog.Execute())
        return false;
    const QString text = dialog.HexColor();
    edit->setText(text);
    if (swatch) {
        if (const std::optional<TColor> color = HexToTColor(text))
            swatch->setBrushColor(*color);
        ControlProps::setHint(swatch, text);
    }
    return true;
}
