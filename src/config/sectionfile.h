#pragma once

#include "config/refusedvalue.h"

#include <QString>
#include <QStringList>

class QFile;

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
// a line beyond the recorded ones ends with CR LF. After the last line's
// entry come the bytes the file held past its last whole character (the last
// byte of a UTF-16 file of odd size), written back after the last line.
using LineEnds = QByteArray;

// What a read found on disk: enough to tell, just before a save replaces the
// file, whether it is still the file that was read (another program may have
// written it since).
struct FileStamp
{
    qint64 size = -1; // -1: nothing was read
    qint64 modified = 0; // nanoseconds since the epoch
    QByteArray bytes;

    bool isValid() const { return size >= 0; }
    bool operator==(const FileStamp &other) const
    {
        return size == other.size && modified == other.modified && bytes == other.bytes;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The text of a file cut into lines (at CR LF, lone CR, lone LF).
struct LoadedLines
{
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnds lineEnds;
    FileStamp stamp; // the file the lines were read from
};

// Reading and writing whole configuration files. Paths are opened as given
// after case-insensitive resolution (see pathcase.h); writes are atomic. Only
// regular files are read (a link is followed to its target), never more than
// kSizeLimit bytes: a pipe, a device or a huge file put in a configuration's
// place is refused with a message, never waited on or read without end.
namespace SectionFile {

// Far above any real configuration (a large one holds a few hundred kB).
constexpr qint64 kSizeLimit = qint64(64) << 20;

// How often a save makes its changes again on a file another program wrote
// between the save's read and its write, before it gives up.
constexpr int kSaveAttempts = 5;

// What went wrong with a file.
enum class Problem {
    Missing, // the file (or, for a write, its folder) does not exist
    IsFolder, // the name is a folder's
    NotReadable, // no permission, or the read failed
    NotWritable, // no permission to replace it
    DiskFull, // no room for the new contents
    OverSizeLimit, // the new contents pass the file size limit set for the process
    NotWritten, // any other failure of the write
    NotRegularFile, // a pipe, a device or a socket in the file's place
    TooLarge, // larger than kSizeLimit
    NoRoomForFile, // the disk takes no new file (no space, or no free file entry)
    Changed, // another program changed the file while it was being saved
    BeingWritten, // the file reads as cut short: another program is writing it
};
// The last of the problems above: every problem lies from Missing to it.
constexpr Problem kLastProblem = Problem::BeingWritten;

// A message a player can read: the file's path in the platform's own
// separators and what happened, in the words set below.
QString problemMessage(const QString &path, Problem problem);
// The words for each problem: English until the program sets those of the
// player's language (an empty text keeps the English one).
void setProblemWords(std::function<QString(Problem)> words);

// The values of a file that a save did not write, each with the reason in
// the words set below: "path: a, b - words" when they share one reason,
// else the path and then one line per reason ("a, b - words"). Values whose
// reason and detail are the same share the line, in the words for several.
QString valuesMessage(const QString &path, const RefusedValues &refused);
// The words for each reason a value was refused, for one value or for
// `several` that share the line: English until the program sets those of
// the player's language (an empty text keeps the English one). "%1" in them
// stands for the refused value's detail.
void setRefusalWords(std::function<QString(RefusedValue::Reason, bool several)> words);

// The bytes of a regular file, no more than kSizeLimit of them. No value (with
// `error` from problemMessage(), and `problem`) when the file cannot be read.
std::optional<QByteArray> readBytes(const QString &path, QString *error = nullptr,
    FileStamp *stamp = nullptr, Problem *problem = nullptr);

// Opens `file` (by its name, as given) for reading when it is a regular file
// (a link is followed to its target), of any size: what stands in its place
// otherwise, a pipe above all, is refused without being waited on. False
// (with `error` from problemMessage(), and `problem`) when it cannot be read.
bool openRegular(QFile &file, QString *error = nullptr, Problem *problem = nullptr);

// No value (with `error` from problemMessage(), and `problem`) when the file
// cannot be read.
std::optional<LoadedLines> load(
    const QString &path, QString *error = nullptr, Problem *problem = nullptr);

// What a write checks besides writing, and what it tells back.
struct WriteGuard
{
    // When valid, the file is replaced only while it is still the one this
    // stamp was taken of (Problem::Changed otherwise).
    FileStamp unchangedSince;
    Problem problem = Problem::NotWritten; // why a write failed
    FileStamp written; // the file as a write that succeeded left it
};

// Each line ends as `lineEnds` says (CR LF where it says nothing). False
// (with a message a player can read in `error`) when the file could not be
// written; the old file is then left as it was.
bool save(const QString &path, const QStringList &lines, TextEncoding encoding,
    QString *error = nullptr, const LineEnds &lineEnds = {}, WriteGuard *guard = nullptr);
// Replaces the file's bytes through a temporary file that is flushed and
// checked before it takes the file's place, so that a failed write (a full
// disk included) leaves the old file byte for byte. False with `error` as
// for save(). Copies of this program that replace files of one folder at the
// same moment take turns for the check and the replacement.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr,
    WriteGuard *guard = nullptr);

// From this call on, a write past the file size limit set for the process
// (ulimit -f) fails, to be reported as any failed write, instead of ending
// the program and every unsaved edit with it. Every write of the program's
// own files (writeAtomically) and of a downloaded update calls it first.
void failWritesPastTheSizeLimit();

// True when every character of `text` can be written in `encoding` (only
// Windows-1251 cannot hold every character).
bool canEncode(QStringView text, TextEncoding encoding);

// In a file with a UTF-8 mark, a byte that belongs to no valid sequence is
// held as the character U+DC00 + byte and written back as that byte.
QStringList decode(const QByteArray &bytes, TextEncoding *encoding, LineEnds *lineEnds = nullptr);
QByteArray encode(const QStringList &lines, TextEncoding encoding, const LineEnds &lineEnds = {});

} // namespace SectionFile
