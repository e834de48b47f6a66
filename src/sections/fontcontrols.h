#pragma once

class QCheckBox;
class QComboBox;
class QLineEdit;
class QString;

// The small helpers of the pages that edit a font: a font list that follows
// the font-name edit, and style check boxes that draw their own caption in
// the style they switch.
namespace FontControls {

enum class Style { Bold, Italic };

// Selects the first item equal to `name`, letter case ignored, or no item.
// Never touches the edit the name came from.
void selectFontNamed(QComboBox *combo, const QString &name);

// Draws the box's caption in `style` while it is checked and plain otherwise;
// the style is set whole, so the box shows only its own style.
void showStyle(QCheckBox *box, Style style);

// Puts `combo` beside `edit` in the grid row the edit spans (the edit keeps
// its first column).
void placeBeside(QLineEdit *edit, QComboBox *combo);

} // namespace FontControls
