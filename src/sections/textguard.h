#pragma once

class QLineEdit;

// Keeps typed, pasted or dropped text from breaking the file it is written
// into: every edit of the text goes through the guard, and one it refuses
// leaves the text as it was. Text the program sets itself (a load) is not
// checked, so a value read from a file is shown as it stands.
namespace TextGuard {

// A value written inside double quotes: no line break or other control
// character (but those the value read from the file holds), no double quote
// unless escaped with a backslash (or standing in a reference, "${...}", as
// the file holds it), and no backslash that begins no valid escape.
void guardPlainText(QLineEdit *edit);

// A colour edit: "#" and a colour's hexadecimal digits, a substitution name
// ("def.al"), "null", or a reference as the file holds it (without a
// backslash that begins no valid escape); no line break.
// A colour pasted in its file form ("0xRRGGBB") comes in as "#RRGGBB".
void guardColorText(QLineEdit *edit);

} // namespace TextGuard
