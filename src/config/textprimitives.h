#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The line-level text operations every loader and saver works with. A
// configuration file is never parsed: a value is found by its key on one line,
// its token is cut out and another token is put in its place, so every other
// character of the file stays as it was.
//
// Positions are 0-based here (QString), line indexes are 0-based, -1 means
// "not found". None of these functions keeps state.

// A colour as the program holds it: 0x00BBGGRR, red in the lowest byte.
using TColor = quint32;

// `text` without the blanks (every character up to the space) at either end,
// which is what the file texts count as blank.
QString trimBlanks(const QString &text);

// True when `text` is a name in double quotes (`"name"`, holding no other
// quote): the form every key is searched in.
bool isQuotedName(QStringView text);

// Where a quoted name stands as a key in `line`, at or after `from`: its
// opening quote opens a string of the line's code (it stands in no string or
// reference of the line, `${"clanIcon"}` and `["nation", "type"]` hold no key)
// and a colon follows it after blanks. A key written in a comment of the line
// counts too: a save would write there, which its callers judge. -1 when the
// line holds none. A text that is no quoted name is searched as it stands.
qsizetype keyColumn(QStringView line, QStringView key, qsizetype from = 0);

// A place where a quoted name stands as a key in a line (see keyColumn()).
struct KeyPlace
{
    qsizetype column = -1; // its opening quote
    qsizetype length = 0; // with its quotes
    bool inComment = false; // it lies in a comment that begins on the line
};

// Hands `visit` each place of `line` where a quoted name stands as a key, in
// order, until it returns false.
void forEachKey(QStringView line, const std::function<bool(const KeyPlace &)> &visit);

// Index of the first line at or after `Line` that holds `Search`, skipping
// lines whose text (after leading blanks) is empty or starts with "//". A
// quoted name counts only where it stands as a key (keyColumn()).
int Search_Line(int Line, const QString &Search, const QStringList &temp_list);

// The value token after the key's colon: a reference "$...}", a quoted string
// with its quotes (up to the first quote that no backslash escapes), or a
// bare token up to ",", blank, tab or "}". The key is the first place where
// it stands as a key (keyColumn()).
QString new_change_str(const QString &sub_str, const QString &full_str);

// Search_Line and new_change_str of the line it finds at once, the key being
// searched in that line only once: the line's index (or -1), and in `token`
// the value token after the key (empty when there is none or no line).
int searchToken(int line, const QString &key, const QStringList &lines, QString &token);

// `FullStr` with the value token after `PodStr1` replaced by `ChangeStr`, at the
// very place new_change_str cut it. A line whose token is empty, or whose key
// (or the colon after it) is missing, comes back unchanged.
QString Smart_Replacing(const QString &PodStr1, const QString &FullStr, const QString &ChangeStr);

// Field `WordNmbr` (counted from 1) of `Str` split at `Smb`; empty when absent.
QString GetWord(const QString &Str, QChar Smb, int WordNmbr);

// File literal to edit text: quotes (and a colour's "0x") dropped; null kept.
QString DelStartEnd(const QString &InputStr);
// Edit text to file literal: "#RRGGBB" becomes "0xRRGGBB" in quotes, null stays bare.
QString RecStartEnd(const QString &RecStr);

// "#RRGGBB" or "RRGGBB" (extra characters ignored) to a colour; no value when
// the text is shorter than six characters or a pair is not hexadecimal.
std::optional<TColor> HexToTColor(const QString &myColor);
// "#" and RRGGBB in upper case.
QString ColorToHex(TColor rgb);

// File number ("." decimal point) to screen number ("," decimal separator).
QString currect_float(const QString &str);
QString currect_float_for4(const QString &str);
// Screen number to file number in the shortest general form; no value when
// the text is not a number.
std::optional<QString> currect_float_back(const QString &str);

// Reads a screen number ("," decimal separator). No value when unreadable.
std::optional<double> parseScreenNumber(const QString &str);
// A number in the general form with "," as decimal separator (15 significant
// digits, no trailing zeros, exponent only for tiny or huge values).
QString formatGeneralNumber(double value);

// A text of the language or hint files with each of its marks "#NAME#" that
// `marks` names (by NAME in upper case; the text may write it in any case)
// filled in, all in one pass: a value that holds a mark keeps it as written.
// Marks `marks` does not name stay as they are.
QString fillMarks(const QString &text, const QHash<QString, QString> &marks);
