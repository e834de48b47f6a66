#pragma once

#include <QChar>

#include <optional>

class QLineEdit;
class ColorSwatch;
class DecimalSpinEdit;
class TrackBar;

// The handlers every page and list editor shares for its value controls. A
// spin edit and its track bar, and a colour edit and its swatch, find each
// other by Tag: the partner is the first control of the other kind among the
// sender's parent's children (in child order) whose Tag equals the sender's.

// Set while the user types into a spin edit, so that the bar that follows the
// typed value does not rewrite the text being typed; cleared by the bar.
extern bool SpinTyping;

// The factor between a bar's position and its spin edit's value for the spin
// edit's decimal places (1, 10, 100); none for other decimal places, which
// are never synchronised.
std::optional<int> pairFactor(int decimalPlaces);
// value * factor truncated toward zero, read so that 0.29 * 100 gives 29.
int barPositionFor(double value, int factor);

// Puts the bar where the spin edit's value stands (when its decimal places
// give a factor) and its SelEnd there; the bar's own handler then leaves the
// spin edit's value alone.
void moveBarToValue(TrackBar *bar, const DecimalSpinEdit *spin);

// The spin edit's value changed: its bar follows.
void SpinEditChange(DecimalSpinEdit *spin);
// The bar moved: its spin edit follows, unless the user is typing into it or
// the bar was only following the spin edit.
void TrackBarChange(TrackBar *bar);
// A key typed into a spin edit, before the edit applies it.
void SpinEditKeyPress(DecimalSpinEdit *spin, QChar key);

// True when `key` may be typed into the colour edit (a colour text always
// begins with "#"; then only hex digits, "." for a substitution name, and
// copy, paste, Backspace and Enter pass).
bool ColorKeyPress(const QLineEdit *edit, QChar key);
// The capture bar's colour edits: ColorKeyPress, then the edit's "null"
// check box (CheckBox7 for Edit63, CheckBox8 for Edit64) is unchecked
// whether or not the key passed.
bool Edit63KeyPress(QLineEdit *edit, QChar key);
bool Edit64KeyPress(QLineEdit *edit, QChar key);
// A colour edit was left: completes "#", paints the swatch, restores an
// emptied edit from the swatch's Hint and remembers the corrected text there.
// A reference ("${...}") is left as it is, with a white swatch, and so is a
// text equal to the swatch's Hint (the text the edit was given or last
// corrected to): an edit left unchanged changes nothing.
void Correct_EditColorText(QLineEdit *edit);

// Attaching the handlers; each attaches once per control however often it is
// called, so that reloading a page does not stack handlers.
void attachSpinEditHandlers(DecimalSpinEdit *spin); // SpinEditChange, SpinEditKeyPress
void attachTrackBarHandler(TrackBar *bar); // TrackBarChange
void attachColorKeyPress(QLineEdit *edit);
void attachEdit63KeyPress(QLineEdit *edit);
void attachEdit64KeyPress(QLineEdit *edit);
void attachCorrectEditColorText(QLineEdit *edit); // on leaving the edit

// Ties a bound colour edit to its swatch. Its Tag is its key's line index,
// which two colours written on one line share; the Tag search alone would
// give both edits the first swatch.
void linkColorSwatch(QLineEdit *edit, ColorSwatch *swatch);
