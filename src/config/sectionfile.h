#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// How a configuration file's bytes became text, remembered so that a save
// writes them back the same way.
enum class TextEncoding {
    Utf8Bom, // EF BB BF, written back with the mark
    Utf16LeBom, // FF FE
    Utf16BeBom, // FE FF
    Utf8, // no mark, bytes are valid UTF-8
    Windows1251, // no mark, anything else (every byte value round-trips)
};

// How each line of a file ended, one character per line: 'w' CR LF, 'n' a
// lone LF, 'r' a lone CR, '0' nothing (a last line without line end). Kept
// with the lines so that a save writes every untouched line back as it was;
// a line beyond the recorded ones ends with CR LF.
using LineEnds = QByteArray;

// The text of a file cut into lines (at CR LF, lone CR, lone LF).
struct LoadedLines
{
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnds lineEnds;
};

// Reading and writing whole configuration files. Paths are opened as given
// after case-insensitive resolution (see pathcase.h); writes are atomic.
namespace SectionFile {

// What went wrong with a file.
enum class Problem {
    Missing, // the file (or, for a write, its folder) does not exist
    IsFolder, // the name is a folder's
    NotReadable, // no permission, or the read failed
    NotWritable, // no permission to replace it
    DiskFull, // no room (or the size limit) for the new contents
    NotWritten, // any other failure of the write
};

// A message a player can read: the file's path in the platform's own
// separators and what happened, in the words set below.
QString problemMessage(const QString &path, Problem problem);
// The words for each problem: English until the program sets those of the
// player's language (an empty text keeps the English one).
void setProblemWords(std::function<QString(Problem)> words);

// False (with `error` from problemMessage()) when the file cannot be read.
std::optional<LoadedLines> load(const QString &path, QString *error = nullptr);
// Each line ends as `lineEnds` says (CR LF where it says nothing). False
// (with a message a player can read in `error`) when the file could not be
// written; the old file is then left as it was.
bool save(const QString &path, const QStringList &lines, TextEncoding encoding,
    QString *error = nullptr, const LineEnds &lineEnds = {});
// Replaces the file's bytes through a temporary file that is flushed and
// checked before it takes the file's place, so that a failed write (a full
// disk included) leaves the old file byte for byte. False with `error` as
// for save().
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// In a file with a UTF-8 mark, a byte that belongs to no valid sequence is
// held as the character U+DC00 + byte and written back as that byte.
QStringList decode(const QByteArray &bytes, TextEncoding *encoding, LineEnds *lineEnds = nullptr);
QByteArray encode(const QStringList &lines, TextEncoding encoding, const LineEnds &lineEnds = {});

} // namespace SectionFile
