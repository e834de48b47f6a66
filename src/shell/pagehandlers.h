#pragma once

#include <QString>

#include <functional>

class ColorSwatch;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QScrollArea;

// The small page-level handlers of the main window that need no window
// state: each works on the controls it is given.
namespace PageHandlers {

// Scrolls a page's scroll box by a fixed step per wheel event, whatever the
// size of the event's delta: up for a positive delta, down for a negative
// one. A zero delta leaves it.
constexpr int kWheelStep = 25;
void scrollByWheel(QScrollArea *scrollBox, int delta);

// Appends the first word of the chosen squad macro to the squad text, puts
// the caret after it and clears the combo's choice, so the same macro can be
// chosen again.
void appendSquadMacro(QComboBox *macros, QLineEdit *text);

// The "null" switch of a capture-bar colour changed state (by the user, a
// load or the colour edit's key filter). Checked: the edit shows "null".
// Unchecked while the edit still says "null": the colour picker opens, and
// when it is cancelled the switch goes back on and the edit stays "null".
using ColorPicker = std::function<bool(QLineEdit *edit, ColorSwatch *swatch)>;
void nullSwitchChanged(
    QCheckBox *nullBox, QLineEdit *edit, ColorSwatch *swatch, const ColorPicker &pick);

// Whether a text opens outside the program: only http and https addresses,
// since the text comes from a configuration file and anything else could
// start a local program.
bool isWebAddress(const QString &text);

} // namespace PageHandlers
