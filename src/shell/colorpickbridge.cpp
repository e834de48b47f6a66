#include "colorpickbridge.h"

#include "colorpick/tcolorpickdialog.h"
#include "sections/colorswatch.h"
#include "sections/controlprops.h"

#include <QLineEdit>

bool ColorPickDialogExecute(QLineEdit *edit, ColorSwatch *swatch, const QString &langCode)
{
    if (!edit)
        return false;
    // "null" and substitution names open on black.
    const RColor start = StrToRColor(edit->text(), false);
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
