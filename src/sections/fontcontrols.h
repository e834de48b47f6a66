#pragma once

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

// The font controls that pages with a "fontStyle" object share: a font combo
// beside the font-name edit, and the "bold" and "italic" check boxes, which
// draw their own caption in the style they switch. A page wires them once
// when it is built (attachStylePreview) and lets the combo follow the name
// edit after each load of the name's row (followNameEdit); the root-and-name
// forms serve a table's row hooks and a page's afterBuild directly.
namespace FontControls {

enum class Style { Bold, Italic };

// Creates the font combo `comboName` beside the font-name edit (placeBeside).
// It is bound to no key and starts without a selection; the main window fills
// it with the screen fonts and copies a chosen font into the edit, which is
// what a save writes. It does not ask for the width of the longest font name.
QComboBox *addFontCombo(QLineEdit *nameEdit, const char *comboName);
QComboBox *addFontCombo(QWidget *root, const char *editName, const char *comboName);

// Draws the box's caption in `style` while it is checked and plain otherwise;
// the whole style is set, so each box shows only its own.
void showStyle(QCheckBox *box, Style style);
void showStyle(QWidget *root, const char *boxName, Style style);

// From now on the box's caption follows every change of its state, the
// player's clicks and a load's alike; shows the current state at once.
// Attaches once per box however often it is called.
void attachStylePreview(QCheckBox *box, Style style);
void attachStylePreview(QWidget *root, const char *boxName, Style style);

// The combo follows the name edit: it is enabled exactly when the edit's own
// Enabled flag is set (a name whose key is missing or unreadable cannot be
// saved, so no font may be chosen for it) and says why it is greyed as the
// edit does, and selects the item equal to the edit's text, letter case
// ignored, or nothing when the edit is disabled or no item matches.
// Selecting here never writes into the edit.
void followNameEdit(QComboBox *combo, const QLineEdit *edit);
void followNameEdit(QWidget *root, const char *comboName, const char *editName);

// Puts the combo beside the edit within the grid columns the edit spans; the
// two share that width alike.
void placeBeside(QLineEdit *edit, QComboBox *combo);

// The font families as a player writes them in "name": where several
// foundries offer one family, the font system tells them apart by a tag in
// square brackets ("C059 [UKWN]"), which no game font name carries. Each
// family comes once, without its tag, sorted without regard to letter case.
QStringList plainFamilyNames(const QStringList &families);

} // namespace FontControls
