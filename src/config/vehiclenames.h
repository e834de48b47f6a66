#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The text rules of the vehicle-names file. Each vehicle has one line that
// holds its identifier (a nation prefix and the vehicle's code, in double
// quotes) and an object with a full name "name" and a short name "short":
//
//     "ussr-T-34": { "name": null, "short": "T-34" },
//     "sweden-S01_Strv_74_A2": { "name": null, "short": null },
//     "ussr_R04_T-34": { "name": null, "short": "T-34" },   (older files)
//
// Nothing here keeps state; the table model (vehiclenamesmodel.h) builds on it.
namespace VehicleNames {

// The key that opens the section, with its quotes.
QString sectionKey();

// The cell text that stands for null: the game's own name.
QString defaultText();

// Index of the first line that holds the section key (commented lines
// skipped), or -1.
int findSectionLine(const QStringList &lines);

// Which vehicles a line stands for. A line that is blank or begins with "//"
// after its leading blanks stands for none. Otherwise:
// - a line whose first key is a vehicle's identifier, a nation's name in
//   lower case and the vehicle's code, and whose value opens an object (or
//   stands on a later line), is the vehicle of that nation:
//   "sweden-S01_Strv_74_A2": { ... }; the code
//   follows a "-" and begins with a capital letter or a digit, or in older
//   files follows a "_" and begins as "Ch01_" does ("china_Ch01_Type59");
// - any other line is a vehicle of a known nation when it holds one of the
//   known nations' prefixes ("ussr-", "usa-", "uk-", "japan-", "germany-",
//   "france-", "china-", or the same with "_") anywhere.
// The known nations are those seven; every other nation counts as another.
enum class VehicleLineKind { None, KnownNation, OtherNation };
VehicleLineKind vehicleLineKind(const QString &line);
bool isVehicleLine(const QString &line);

// The vehicle lines of `lines` from line `start` on, in the order they are
// shown: those of the known nations in file order, then those of the other
// nations in file order.
QVector<int> vehicleLines(const QStringList &lines, int start);

// Where a value token sits in its line; start -1 when the line has no such key.
struct TokenSpan
{
    int start = -1;
    int length = 0;

    bool found() const { return start >= 0; }
};

// The parts of one vehicle line. The identifier is the text of the line's
// first quoted string (empty when that string is never closed). The keys
// are found as quoted strings followed by ":", outside other strings and
// before a "//" comment, so a name that reads "short" is never taken for the
// key, and up to the end of the first object the line opens, so a second
// vehicle on the line lends none of its names; of a key the object gives
// twice, the later one counts, as XVM reads it.
struct VehicleLine
{
    QString identifier;
    TokenSpan name;
    TokenSpan shortName;
};

VehicleLine parseLine(const QString &line);

// The text of a span (empty when not found).
QString tokenAt(const QString &line, const TokenSpan &span);

// What a cell shows for a value token: "(default)" for null, the text of a
// quoted string with its escapes resolved, and any other token (a number, a
// reference) as it is written. A missing token shows as an empty cell.
QString cellText(const QString &token);

// The token a cell the player edited is written as: null for "(default)",
// otherwise the text as a quoted string, with quotes, backslashes and
// control characters escaped. A name is never a colour: "#1" stays "#1".
QString tokenForCell(const QString &text);

// What an edited cell holds once the editor closes: an empty text or "null"
// become "(default)", anything else stays.
QString editedCellText(const QString &text);

} // namespace VehicleNames
