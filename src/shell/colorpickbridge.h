#pragma once

#include <QString>

class ColorSwatch;
class QLineEdit;

// Opens the colour picker on a page's colour edit and its swatch. On OK the
// edit gets "#" and six hexadecimal digits whatever notation it held (the
// file only understands that form), the swatch takes the colour and
// remembers the text as its last corrected one; on Cancel nothing changes.
// A reference opens the picker on the colour its swatch shows.
// The picker speaks Russian when `langCode` is exactly "Ru", else English.
bool ColorPickDialogExecute(QLineEdit *edit, ColorSwatch *swatch, const QString &langCode);
