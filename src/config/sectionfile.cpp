#include "sectionfile.h"

#include "pathcase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <QVector>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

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

char encodeCp1251Char(char16_t unit)
{
    if (unit < 0x80)
        return char(unit);
    if (unit >= 0x0410 && unit <= 0x044F) // А..я, the bulk of any Russian text
        return char(0xC0 + (unit - 0x0410));
    for (size_t i = 0; i < 64; ++i) {
        if (kCp1251High[i] == unit)
            return char(0x80 + i);
    }
    return '?'; // not in the code page, as Windows writes it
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
    return splitLines(text, lineEnds);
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
    case Problem::NotWritten:
        break;
    }
    return QStringLiteral("the file could not be written.");
}

QString problemMessage(const QString &path, Problem problem)
{
    QString words = problemWords() ? problemWords()(problem) : QString();
    if (words.isEmpty())
        words = englishWords(problem);
    return QDir::toNativeSeparators(path) + QLatin1String(": ") + words;
}

void setProblemWords(std::function<QString(Problem)> words)
{
    problemWords() = std::move(words);
}

static void report(QString *error, const QString &path, Problem problem)
{
    if (error)
        *error = problemMessage(path, problem);
}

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

std::optional<LoadedLines> load(const QString &path, QString *error)
{
    // The path as written opens at once in the common case (a folder does not
    // open for reading); any other case is resolved and diagnosed below.
    {
        const QString native = PathCase::toNative(path);
        QFile file(native);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError)
                return decoded(native, bytes);
        }
    }
    const QString resolved = PathCase::resolve(path);
    const QFileInfo info(resolved);
    if (!info.exists()) {
        report(error, resolved, Problem::Missing);
        return std::nullopt;
    }
    if (info.isDir()) {
        report(error, resolved, Problem::IsFolder);
        return std::nullopt;
    }
    QFile file(resolved);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray bytes = opened ? file.readAll() : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError) {
        report(error, resolved, Problem::NotReadable);
        return std::nullopt;
    }
    return decoded(resolved, bytes);
}

bool save(const QString &path, const QStringList &lines, TextEncoding encoding, QString *error,
    const LineEnds &lineEnds)
{
    return writeAtomically(path, encode(lines, encoding, lineEnds), error);
}

// A failed write on a full disk (or past the size limit of the process).
static bool isNoRoom(int error, const QSaveFile &file)
{
#ifdef EDQUOT
    if (error == EDQUOT)
        return true;
#endif
    return error == ENOSPC || error == EFBIG || file.error() == QFileDevice::ResourceError;
}

bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString resolved = PathCase::resolve(path);
    const QFileInfo info(resolved);
    if (info.isDir()) {
        report(error, resolved, Problem::IsFolder);
        return false;
    }
    if (!info.absoluteDir().exists()) {
        report(error, resolved, Problem::Missing);
        return false;
    }
    QSaveFile file(resolved);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, resolved, Problem::NotWritable);
        return false;
    }
    // commit() alone may report success for data still in the buffer that
    // never reached the disk: flush first, and keep the old file on failure.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int failure = errno;
        const bool noRoom = isNoRoom(failure, file);
        file.cancelWriting();
        file.commit(); // removes the temporary file; the old one stays
        report(error, resolved, noRoom ? Problem::DiskFull : Problem::NotWritten);
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        report(error, resolved, isNoRoom(errno, file) ? Problem::DiskFull : Problem::NotWritten);
        return false;
    }
    return true;
}

} // namespace SectionFile
