#include "sectionfile.h"

#include "pathcase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Windows-1251, bytes 0x80..0xFF. 0x98 is undefined in the code page; it maps
// to U+0098 so that every byte value comes back unchanged on save.
// clang-format off
const std::array<char16_t, 128> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};
// clang-format on

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);
const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

QString decodeCp1251(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = uchar(c);
        *out++ = b < 0x80 ? QChar(b) : QChar(kCp1251High[b - 0x80]);
    }
    return text;
}

std::optional<char> cp1251Byte(char16_t unit)
{
    if (unit < 0x80)
        return char(unit);
    if (unit >= 0x0410 && unit <= 0x044F) // А..я, the bulk of any Russian text
        return char(0xC0 + (unit - 0x0410));
    for (size_t i = 0; i < 64; ++i) {
        if (kCp1251High[i] == unit)
            return char(0x80 + i);
    }
    return std::nullopt;
}

char encodeCp1251Char(char16_t unit)
{
    // A character not in the code page becomes "?", as Windows writes it;
    // a save refuses such values before they get here (see canEncode).
    return cp1251Byte(unit).value_or('?');
}

void appendCp1251(QByteArray &out, QStringView text)
{
    for (const QChar ch : text)
        out += encodeCp1251Char(ch.unicode());
}

// UTF-16 is taken code unit by code unit, so even an unpaired surrogate comes
// back as it was read.
QString decodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    const int units = int(bytes.size() / 2);
    QString text(units, Qt::Uninitialized);
    QChar *out = text.data();
    const auto *in = reinterpret_cast<const uchar *>(bytes.constData());
    for (int i = 0; i < units; ++i, in += 2)
        *out++ = bigEndian ? QChar(char16_t((in[0] << 8) | in[1]))
                           : QChar(char16_t(in[0] | (in[1] << 8)));
    return text;
}

void appendUtf16(QByteArray &out, QStringView text, bool bigEndian)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        const char hi = char(u >> 8);
        const char lo = char(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
}

// A byte that is no part of a valid UTF-8 sequence is held as the lone
// surrogate U+DC00 + byte and written back as that byte, so that a file with
// a UTF-8 mark but a few stray bytes still comes back unchanged.
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscapedByte(char16_t unit)
{
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

int sequenceLength(uchar lead, char32_t *bits, char32_t *minimum)
{
    if ((lead & 0xE0) == 0xC0) {
        *bits = lead & 0x1F;
        *minimum = 0x80;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        *bits = lead & 0x0F;
        *minimum = 0x800;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        *bits = lead & 0x07;
        *minimum = 0x10000;
        return 4;
    }
    return 0;
}

// The code point of the valid sequence at `at` of the `size` bytes at `data`,
// or no value.
std::optional<char32_t> validSequence(const uchar *data, qsizetype size, qsizetype at, int *length)
{
    char32_t code = 0;
    char32_t minimum = 0;
    *length = sequenceLength(data[at], &code, &minimum);
    if (*length == 0 || at + *length > size)
        return std::nullopt;
    for (int i = 1; i < *length; ++i) {
        const uchar next = data[at + i];
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

std::optional<char32_t> validSequence(const QByteArray &bytes, qsizetype at, int *length)
{
    return validSequence(
        reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), at, length);
}

// Text without a mark counts as UTF-8 only when every sequence is valid
// (no overlong forms, no encoded surrogates), so it encodes back to the same
// bytes. Checked and decoded in one pass; a U+FEFF at the start of the text is
// a character, not a mark to drop.
std::optional<QString> decodeStrictUtf8(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    QString text(size, Qt::Uninitialized); // never more units than bytes
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    char16_t *const begin = out;
    for (qsizetype i = 0; i < size;) {
        const uchar lead = data[i];
        if (lead < 0x80) {
            *out++ = lead;
            ++i;
            continue;
        }
        int length = 0;
        const auto code = validSequence(data, size, i, &length);
        if (!code)
            return std::nullopt;
        if (QChar::requiresSurrogates(*code)) {
            *out++ = QChar::highSurrogate(*code);
            *out++ = QChar::lowSurrogate(*code);
        } else {
            *out++ = char16_t(*code);
        }
        i += length;
    }
    text.truncate(out - begin);
    return text;
}

QString decodeUtf8Escaped(const QByteArray &bytes)
{
    if (const auto strict = decodeStrictUtf8(bytes))
        return *strict;
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = uchar(bytes.at(i));
        int length = 1;
        const auto code
            = lead < 0x80 ? std::optional<char32_t>(lead) : validSequence(bytes, i, &length);
        if (!code) {
            text += QChar(char16_t(kEscapeBase + lead));
            ++i;
            continue;
        }
        // Not fromUcs4: it would drop a U+FEFF inside the text.
        if (QChar::requiresSurrogates(*code)) {
            text += QChar(QChar::highSurrogate(*code));
            text += QChar(QChar::lowSurrogate(*code));
        } else {
            text += QChar(char16_t(*code));
        }
        i += length;
    }
    return text;
}

void appendUtf8(QByteArray &out, QStringView text)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool lone
            = isEscapedByte(text.at(i).unicode()) && (i == 0 || !text.at(i - 1).isHighSurrogate());
        if (!lone)
            continue;
        out += text.mid(runStart, i - runStart).toUtf8();
        out += char(text.at(i).unicode() - kEscapeBase);
        runStart = i + 1;
    }
    out += text.mid(runStart).toUtf8();
}

void appendEncoded(QByteArray &out, QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf8:
        appendUtf8(out, text);
        break;
    case TextEncoding::Utf16LeBom:
        appendUtf16(out, text, false);
        break;
    case TextEncoding::Utf16BeBom:
        appendUtf16(out, text, true);
        break;
    case TextEncoding::Windows1251:
        appendCp1251(out, text);
        break;
    }
}

QByteArray markOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        return kUtf8Bom;
    case TextEncoding::Utf16LeBom:
        return kUtf16LeBom;
    case TextEncoding::Utf16BeBom:
        return kUtf16BeBom;
    case TextEncoding::Utf8:
    case TextEncoding::Windows1251:
        break;
    }
    return {};
}

QStringList splitLines(const QString &text, LineEnds *ends)
{
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        char end = ch == QLatin1Char('\n') ? 'n' : 'r';
        if (ch == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) {
            ++i;
            end = 'w';
        }
        if (ends)
            ends->append(end);
        start = i + 1;
    }
    if (start < size) {
        lines.append(text.mid(start));
        if (ends)
            ends->append('0');
    }
    return lines;
}

const char16_t *lineEndText(const LineEnds &ends, qsizetype line)
{
    switch (line < ends.size() ? ends.at(line) : 'w') {
    case 'n':
        return u"\n";
    case 'r':
        return u"\r";
    case '0':
        return u"";
    default:
        return u"\r\n";
    }
}

} // namespace

namespace SectionFile {

QStringList decode(const QByteArray &bytes, TextEncoding *encoding, LineEnds *lineEnds)
{
    TextEncoding found = TextEncoding::Utf8;
    QString text;
    if (bytes.startsWith(kUtf8Bom)) {
        found = TextEncoding::Utf8Bom;
        text = decodeUtf8Escaped(bytes.mid(kUtf8Bom.size()));
    } else if (bytes.startsWith(kUtf16LeBom)) {
        found = TextEncoding::Utf16LeBom;
        text = decodeUtf16(bytes.mid(kUtf16LeBom.size()), false);
    } else if (bytes.startsWith(kUtf16BeBom)) {
        found = TextEncoding::Utf16BeBom;
        text = decodeUtf16(bytes.mid(kUtf16BeBom.size()), true);
    } else if (const auto utf8 = decodeStrictUtf8(bytes)) {
        text = *utf8;
    } else {
        found = TextEncoding::Windows1251;
        text = decodeCp1251(bytes);
    }
    if (encoding)
        *encoding = found;
    if (lineEnds)
        lineEnds->clear();
    QStringList lines = splitLines(text, lineEnds);
    // Half a character at the end of a UTF-16 file (after its two-byte mark,
    // an odd size) is no text, but its byte is kept all the same.
    const bool wide = found == TextEncoding::Utf16LeBom || found == TextEncoding::Utf16BeBom;
    if (lineEnds && wide && bytes.size() % 2 != 0)
        lineEnds->append(bytes.back());
    return lines;
}

QByteArray encode(const QStringList &lines, TextEncoding encoding, const LineEnds &lineEnds)
{
    // Line by line: one joined copy of a large file would cost more than the encoding.
    QByteArray out = markOf(encoding);
    qsizetype units = 0;
    for (const QString &line : lines)
        units += line.size() + 2;
    const bool wide = encoding == TextEncoding::Utf16LeBom || encoding == TextEncoding::Utf16BeBom;
    out.reserve(out.size() + (wide ? 2 : 1) * units + units / 8);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        appendEncoded(out, lines.at(i), encoding);
        appendEncoded(out, lineEndText(lineEnds, i), encoding);
    }
    if (lineEnds.size() > lines.size())
        out += lineEnds.mid(lines.size());
    return out;
}

static std::function<QString(Problem)> &problemWords()
{
    static std::function<QString(Problem)> words;
    return words;
}

static QString englishWords(Problem problem)
{
    switch (problem) {
    case Problem::Missing:
        return QStringLiteral("the file or its folder does not exist.");
    case Problem::IsFolder:
        return QStringLiteral("this is a folder, not a file.");
    case Problem::NotReadable:
        return QStringLiteral("the file cannot be read (no permission?).");
    case Problem::NotWritable:
        return QStringLiteral("the file cannot be written (no permission, or read-only).");
    case Problem::DiskFull:
        return QStringLiteral("the disk is full.");
    case Problem::OverSizeLimit:
        return QStringLiteral("the new contents are larger than the file size limit set for this "
                              "program.");
    case Problem::NotRegularFile:
        return QStringLiteral("this is not an ordinary file (a pipe, a device or a socket is in "
                              "its place).");
    case Problem::TooLarge:
        return QStringLiteral("the file is far too large for a configuration file (over 64 MB).");
    case Problem::NoRoomForFile:
        return QStringLiteral("the disk takes no new file (it is full, or holds as many files "
                              "as it can).");
    case Problem::Changed:
        return QStringLiteral("another program kept changing the file while it was being "
                              "saved. Try again.");
    case Problem::BeingWritten:
        return QStringLiteral("the file seems to be being written by another program (it reads "
                              "as cut short). Try again in a moment.");
    case Problem::NotWritten:
        break;
    }
    return QStringLiteral("the file could not be written.");
}

static QString wordsFor(Problem problem)
{
    QString words = problemWords() ? problemWords()(problem) : QString();
    return words.isEmpty() ? englishWords(problem) : words;
}

QString problemMessage(const QString &path, Problem problem)
{
    return PathCase::forDisplay(path) + QLatin1String(": ") + wordsFor(problem);
}

void setProblemWords(std::function<QString(Problem)> words)
{
    problemWords() = std::move(words);
}

static std::function<QString(RefusedValue::Reason, bool)> &refusalWords()
{
    static std::function<QString(RefusedValue::Reason, bool)> words;
    return words;
}

static QString englishWords(RefusedValue::Reason reason, bool several)
{
    using Reason = RefusedValue::Reason;
    switch (reason) {
    case Reason::KeyGone:
        break;
    case Reason::Changed:
        return QStringLiteral("changed in the file by another program since the page was "
                              "loaded.");
    case Reason::UndefinedName:
        return QStringLiteral("the file defines no name \"%1\".");
    case Reason::NotAColor:
        return QStringLiteral("not a colour: \"%1\" (a colour is # and six hexadecimal "
                              "digits).");
    case Reason::ReferenceLoop:
        return several ? QStringLiteral("their references lead round back to themselves, which "
                                        "XVM cannot resolve.")
                       : QStringLiteral("the reference leads round back to itself, which XVM "
                                        "cannot resolve.");
    case Reason::NotANumber:
        return QStringLiteral("not a number XVM reads: \"%1\".");
    case Reason::Empty:
        return QStringLiteral("left empty.");
    case Reason::NotOneValue:
        return QStringLiteral("cannot stand in the file as one value: \"%1\" holds a quote, a "
                              "backslash or a control character that would break the file.");
    case Reason::OffItsLine:
        return several
            ? QStringLiteral("the file holds their values in a form a save does not write "
                             "into (over several lines, or apart from their keys).")
            : QStringLiteral("the file holds its value in a form a save does not write into "
                             "(over several lines, or apart from its key).");
    case Reason::NotInFile:
        return several ? QStringLiteral("the file has no such keys, and a save writes only "
                                        "over a value the file holds.")
                       : QStringLiteral("the file has no such key, and a save writes only over "
                                        "a value the file holds.");
    case Reason::NotEncodable:
        return QStringLiteral("the file's encoding (Windows-1251) cannot hold a character of "
                              "the value.");
    case Reason::ColorGroup:
        return QStringLiteral("\"%1\" is a group of colours in the file, not one colour.");
    case Reason::AlphaGroup:
        return QStringLiteral("\"%1\" is a group of transparencies in the file, not one "
                              "transparency.");
    case Reason::NotOffered:
        return QStringLiteral("\"%1\" is not one of the names this page offers; its drop-down "
                              "lists hold those it does.");
    case Reason::StyleNameAsColor:
        return QStringLiteral("a colour here is written as #RRGGBB, and \"%1\" is a name: the "
                              "names this page offers are line styles, not colours.");
    case Reason::DistanceNameAsColor:
        return QStringLiteral("a colour here is written as #RRGGBB, and \"%1\" is a name: the "
                              "names this page offers are distances, not colours.");
    case Reason::ReferenceAsDistance:
        return QStringLiteral("a distance is written here as a number or a name such as its "
                              "drop-down list offers, not as a reference: \"%1\".");
    case Reason::ThresholdEmpty:
        return several ? QStringLiteral("their thresholds were left empty.")
                       : QStringLiteral("its threshold was left empty.");
    case Reason::FieldEmpty:
        return several ? QStringLiteral("their values \"%1\" were left empty.")
                       : QStringLiteral("its value \"%1\" was left empty.");
    }
    return several ? QStringLiteral("the keys are no longer in the file (another program "
                                    "changed them).")
                   : QStringLiteral("the key is no longer in the file (another program changed "
                                    "it).");
}

static QString wordsFor(const RefusedValue &refused, bool several)
{
    QString words = refusalWords() ? refusalWords()(refused.reason, several) : QString();
    if (words.isEmpty())
        words = englishWords(refused.reason, several);
    return words.contains(QLatin1String("%1")) ? words.arg(refused.detail) : words;
}

QString valuesMessage(const QString &path, const RefusedValues &refused)
{
    // One line per reason (with its detail), in the order the values came;
    // the words agree with how many values share the line.
    struct Line
    {
        const RefusedValue *first = nullptr;
        QStringList names;
    };
    QVector<Line> lines;
    QStringList said; // each line's words for one value, by which values share it
    for (const RefusedValue &value : refused) {
        const QString words = wordsFor(value, false);
        qsizetype at = said.indexOf(words);
        if (at < 0) {
            at = said.size();
            said << words;
            lines.append(Line { &value, {} });
        }
        if (!lines.at(at).names.contains(value.name))
            lines[at].names << value.name;
    }
    QStringList shownLines;
    for (const Line &line : std::as_const(lines)) {
        shownLines << line.names.join(QLatin1String(", ")) + QStringLiteral(" \u2014 ")
                + wordsFor(*line.first, line.names.size() > 1);
    }
    const QString shown = PathCase::forDisplay(path);
    if (shownLines.size() == 1)
        return shown + QLatin1String(": ") + shownLines.first();
    return shown + QLatin1String(":\n") + shownLines.join(QLatin1Char('\n'));
}

void setRefusalWords(std::function<QString(RefusedValue::Reason, bool)> words)
{
    refusalWords() = std::move(words);
}

static void report(QString *error, const QString &path, Problem problem)
{
    if (error)
        *error = problemMessage(path, problem);
}

// --- reading -----------------------------------------------------------------

#ifdef Q_OS_UNIX

static Problem openProblem(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Problem::Missing;
    case EISDIR:
        return Problem::IsFolder;
    case ENXIO: // a socket, or a device that is not there
        return Problem::NotRegularFile;
    default:
        return Problem::NotReadable;
    }
}

static qint64 modifiedOf(const struct stat &info)
{
#ifdef Q_OS_DARWIN
    return qint64(info.st_mtimespec.tv_sec) * 1000000000 + info.st_mtimespec.tv_nsec;
#else
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#endif
}

// Opened without waiting (a pipe would wait for a writer), then kept only
// when what was opened is a regular file: its descriptor (still not
// blocking), or -1 with `problem` saying why.
static int openRegularFd(const QString &path, struct stat *info, Problem *problem)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = openProblem(errno);
        return -1;
    }
    if (::fstat(fd, info) != 0)
        *problem = Problem::NotReadable;
    else if (!S_ISREG(info->st_mode))
        *problem = S_ISDIR(info->st_mode) ? Problem::IsFolder : Problem::NotRegularFile;
    else
        return fd;
    ::close(fd);
    return -1;
}

static std::optional<QByteArray> readRegular(
    const QString &path, FileStamp *stamp, Problem *problem)
{
    struct stat info
    {
    };
    const int fd = openRegularFd(path, &info, problem);
    if (fd < 0)
        return std::nullopt;
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { fd };
    if (info.st_size > kSizeLimit) {
        *problem = Problem::TooLarge;
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size) + 1); // one more: a file that grew shows at once
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size > kSizeLimit) {
                *problem = Problem::TooLarge;
                return std::nullopt;
            }
            bytes.resize(qMin<qsizetype>(kSizeLimit + 1, size * 2 + 4096));
        }
        const ssize_t got = ::read(fd, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *problem = Problem::NotReadable;
            return std::nullopt;
        }
        if (got == 0)
            break;
        size += got;
    }
    bytes.truncate(size);
    if (stamp)
        *stamp = FileStamp { size, modifiedOf(info), bytes };
    return bytes;
}

#else

// Opens `file` when `info` shows a regular file; false with `problem` saying
// why otherwise.
static bool openRegularFile(const QFileInfo &info, QFile &file, Problem *problem)
{
    if (!info.exists())
        *problem = Problem::Missing;
    else if (info.isDir())
        *problem = Problem::IsFolder;
    else if (!info.isFile())
        *problem = Problem::NotRegularFile;
    else if (!file.open(QIODevice::ReadOnly))
        *problem = Problem::NotReadable;
    else
        return true;
    return false;
}

static std::optional<QByteArray> readRegular(
    const QString &path, FileStamp *stamp, Problem *problem)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!openRegularFile(info, file, problem))
        return std::nullopt;
    const QByteArray bytes = file.read(kSizeLimit + 1);
    if (file.error() != QFileDevice::NoError) {
        *problem = Problem::NotReadable;
        return std::nullopt;
    }
    if (bytes.size() > kSizeLimit) {
        *problem = Problem::TooLarge;
        return std::nullopt;
    }
    if (stamp)
        *stamp
            = FileStamp { bytes.size(), info.lastModified().toMSecsSinceEpoch() * 1000000, bytes };
    return bytes;
}

#endif

// The path as written reads at once in the common case; a file not found
// under it is looked for again letter case aside. `used` gets the path read
// (or the one a problem is reported for).
static std::optional<QByteArray> readEitherCase(
    const QString &path, QString *used, FileStamp *stamp, Problem *problem)
{
    *used = PathCase::toNative(path);
    auto bytes = readRegular(*used, stamp, problem);
    if (bytes || *problem != Problem::Missing)
        return bytes;
    *used = PathCase::resolve(path);
    return readRegular(*used, stamp, problem);
}

std::optional<QByteArray> readBytes(
    const QString &path, QString *error, FileStamp *stamp, Problem *problem)
{
    QString used;
    Problem found = Problem::NotReadable;
    auto bytes = readEitherCase(path, &used, stamp, &found);
    if (!bytes) {
        report(error, used, found);
        if (problem)
            *problem = found;
    }
    return bytes;
}

#ifdef Q_OS_UNIX

bool openRegular(QFile &file, QString *error, Problem *problem)
{
    const QString path = file.fileName();
    Problem found = Problem::NotReadable;
    // As for a section file, then read by the file as any other.
    struct stat info
    {
    };
    const int fd = openRegularFd(path, &info, &found);
    if (fd >= 0) {
        if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) == 0
            && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return true;
        found = Problem::NotReadable;
        ::close(fd);
    }
    report(error, path, found);
    if (problem)
        *problem = found;
    return false;
}

#else

bool openRegular(QFile &file, QString *error, Problem *problem)
{
    Problem found = Problem::NotReadable;
    if (openRegularFile(QFileInfo(file.fileName()), file, &found))
        return true;
    report(error, file.fileName(), found);
    if (problem)
        *problem = found;
    return false;
}

#endif

// The files decoded last, with the bytes they were decoded from: the
// sections of a page read their shared file one after the other, and bytes
// read again that equal those of the last read need no second decoding. The
// bytes are always read afresh; only equal bytes reuse the lines.
struct DecodedFile
{
    QString path;
    QByteArray bytes;
    LoadedLines loaded;
};

static LoadedLines decoded(const QString &path, const QByteArray &bytes)
{
    constexpr int kKept = 4;
    constexpr qsizetype kLargest = 1 << 20;
    thread_local std::vector<DecodedFile> recent;
    for (auto it = recent.begin(); it != recent.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->bytes == bytes) {
            std::rotate(recent.begin(), it, it + 1); // the most recent first
            return recent.front().loaded;
        }
        recent.erase(it);
        break;
    }
    LoadedLines loaded;
    loaded.lines = decode(bytes, &loaded.encoding, &loaded.lineEnds);
    if (bytes.size() <= kLargest) {
        recent.insert(recent.begin(), DecodedFile { path, bytes, loaded });
        if (recent.size() > size_t(kKept))
            recent.pop_back();
    }
    return loaded;
}

std::optional<LoadedLines> load(const QString &path, QString *error, Problem *problem)
{
    QString used;
    FileStamp stamp;
    Problem found = Problem::NotReadable;
    const auto bytes = readEitherCase(path, &used, &stamp, &found);
    if (!bytes) {
        report(error, used, found);
        if (problem)
            *problem = found;
        return std::nullopt;
    }
    LoadedLines loaded = decoded(used, *bytes);
    loaded.stamp = std::move(stamp);
    return loaded;
}

// --- writing -----------------------------------------------------------------

bool canEncode(QStringView text, TextEncoding encoding)
{
    if (encoding != TextEncoding::Windows1251)
        return true;
    return std::all_of(
        text.begin(), text.end(), [](QChar ch) { return cp1251Byte(ch.unicode()).has_value(); });
}

bool save(const QString &path, const QStringList &lines, TextEncoding encoding, QString *error,
    const LineEnds &lineEnds, WriteGuard *guard)
{
    return writeAtomically(path, encode(lines, encoding, lineEnds), error, guard);
}

// Why a write of the new contents failed: a full disk, the file size limit
// of the process, or something else.
static Problem writeProblem(int error, const QSaveFile &file)
{
    if (error == EFBIG)
        return Problem::OverSizeLimit;
#ifdef EDQUOT
    if (error == EDQUOT)
        return Problem::DiskFull;
#endif
    if (error == ENOSPC || file.error() == QFileDevice::ResourceError)
        return Problem::DiskFull;
    return Problem::NotWritten;
}

// Why the temporary file beside the target could not be made.
static Problem createProblem(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return Problem::NoRoomForFile;
    case ENOENT:
        return Problem::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return Problem::NotWritable;
    default:
        return Problem::NotWritten;
    }
}

// Copies of the program that replace files of one folder take turns: each
// holds the folder's lock from its check that the file is still as read to
// the replacement. Nothing is written to take it. A lock that stays taken
// (a copy stopped in between) is waited on briefly, then gone without.
class FolderLock final
{
public:
    explicit FolderLock(const QString &folder)
    {
#ifdef Q_OS_UNIX
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        for (int tries = 0; tries < 2000; ++tries) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            QThread::msleep(1);
        }
        ::close(m_fd);
        m_fd = -1;
#else
        Q_UNUSED(folder);
#endif
    }
    ~FolderLock()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd); // closing lets the lock go
#endif
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd = -1;
};

// A write past the file size limit of the process (ulimit -f) raises
// SIGXFSZ, which would end the program and every unsaved edit with it.
// Ignored, the write fails with EFBIG and is reported as any failed write.
void failWritesPastTheSizeLimit()
{
#ifdef Q_OS_UNIX
    struct sigaction action
    {
    };
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGXFSZ, &action, nullptr);
#endif
}

static bool stillAsRead(const QString &path, const FileStamp &read)
{
    FileStamp now;
    Problem problem = Problem::NotReadable;
    return readRegular(path, &now, &problem) && now == read;
}

static void discard(QSaveFile &file)
{
    file.cancelWriting();
    file.commit(); // removes the temporary file; the old one stays
}

// The stamp the file will bear once the temporary file takes its place.
static FileStamp stampOf(const QSaveFile &file, const QByteArray &bytes)
{
#ifdef Q_OS_UNIX
    struct stat info
    {
    };
    if (::fstat(file.handle(), &info) == 0)
        return FileStamp { qint64(info.st_size), modifiedOf(info), bytes };
    return {};
#else
    Q_UNUSED(file);
    return FileStamp { bytes.size(), 0, bytes };
#endif
}

bool writeAtomically(
    const QString &path, const QByteArray &bytes, QString *error, WriteGuard *guard)
{
    const auto fail = [&](const QString &at, Problem what) {
        report(error, at, what);
        if (guard)
            guard->problem = what;
        return false;
    };
    const QString resolved = PathCase::resolve(path);
    // The file a read of the path opens, links followed as the system follows
    // them: a relative link with ".." in it, or in a linked folder, leads
    // elsewhere than its text. The new bytes take that file's place; the
    // links stay as they are.
    const QString canonical = QFileInfo(resolved).canonicalFilePath();
    const QFileInfo info(canonical.isEmpty() ? resolved : canonical);
    if (info.isDir())
        return fail(resolved, Problem::IsFolder);
    if (!info.absoluteDir().exists())
        return fail(resolved, Problem::Missing);
    if (info.exists() && !info.isFile())
        return fail(resolved, Problem::NotRegularFile);
    failWritesPastTheSizeLimit();
    QSaveFile file(info.filePath());
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return fail(resolved, createProblem(errno));
    // commit() alone may report success for data still in the buffer that
    // never reached the disk: flush first, and keep the old file on failure.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const Problem problem = writeProblem(errno, file);
        discard(file);
        return fail(resolved, problem);
    }
#ifdef Q_OS_UNIX
    // On the disk before the check, so that little time passes between the
    // check and the replacement.
    ::fsync(file.handle());
#endif
    const FileStamp written = guard ? stampOf(file, bytes) : FileStamp();
    std::optional<FolderLock> lock;
    if (guard && guard->unchangedSince.isValid()) {
        lock.emplace(info.absolutePath());
        if (!stillAsRead(info.filePath(), guard->unchangedSince)) {
            discard(file);
            return fail(resolved, Problem::Changed);
        }
    }
    errno = 0;
    if (!file.commit())
        return fail(resolved, writeProblem(errno, file));
    if (guard)
        guard->written = written;
    return true;
}

} // namespace SectionFile
