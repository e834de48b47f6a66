#include "config/sectionfile.h"

#include "config/configsection.h"
#include "config/inifile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::fixturePath;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

struct RoundTripCase
{
    const char *name;
    const char *fixture;
    const char *expected; // nullptr: the same bytes as the fixture
    TextEncoding encoding;
    int lineCount;
};

// clang-format off
const RoundTripCase kRoundTripCases[] = {
    {"utf8_with_mark",          "utf8-bom.xc",          nullptr,                      TextEncoding::Utf8Bom,     7},
    {"utf8_with_mark_lf_only",  "utf8-bom-lf.xc",       "utf8-bom-lf.expected",       TextEncoding::Utf8Bom,     7},
    {"utf8_without_mark_lf",    "utf8-lf.xc",           "utf8-lf.expected",           TextEncoding::Utf8,        7},
    {"utf16_little_endian",     "utf16le-bom.xc",       nullptr,                      TextEncoding::Utf16LeBom,  7},
    {"utf16_big_endian",        "utf16be-bom.xc",       nullptr,                      TextEncoding::Utf16BeBom,  7},
    {"windows1251_every_byte",  "cp1251.xc",            nullptr,                      TextEncoding::Windows1251, 8},
    {"windows1251_no_last_break","cp1251-lf-nobreak.xc","cp1251-lf-nobreak.expected", TextEncoding::Windows1251, 2},
    {"mixed_ends_no_last_break","mixed-ends.xc",        "mixed-ends.expected",        TextEncoding::Utf8,        7},
};
// clang-format on

QString encodingFixture(const char *name)
{
    return fixturePath(QStringLiteral("config/encodings/") + QString::fromLatin1(name));
}

} // namespace

TEST(SectionFile, WritesBackTheEncodingItReadWithCrLfLineEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const RoundTripCase &c : kRoundTripCases) {
        SCOPED_TRACE(c.name);
        const QString target = dir.filePath(QString::fromLatin1(c.fixture));
        ASSERT_TRUE(writeBytes(target, readBytes(encodingFixture(c.fixture))));

        QString error;
        const auto loaded = SectionFile::load(target, &error);
        ASSERT_TRUE(loaded.has_value()) << error.toStdString();
        EXPECT_EQ(loaded->encoding, c.encoding);
        EXPECT_EQ(loaded->lines.size(), c.lineCount);

        ASSERT_TRUE(SectionFile::save(target, loaded->lines, loaded->encoding, &error))
            << error.toStdString();
        EXPECT_EQ(
            readBytes(target), readBytes(encodingFixture(c.expected ? c.expected : c.fixture)));
    }
}

TEST(SectionFile, DecodesCyrillicTheSameInEveryEncoding)
{
    const QString expected
        = QStringLiteral("    \"clanIconPath\": \"res_mods/ясень/{{clan}}.png\"");
    for (const char *fixture :
        { "utf8-bom.xc", "utf8-lf.xc", "utf16le-bom.xc", "utf16be-bom.xc", "cp1251.xc" }) {
        SCOPED_TRACE(fixture);
        const auto loaded = SectionFile::load(encodingFixture(fixture));
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(loaded->lines.value(4), expected);
        EXPECT_EQ(loaded->lines.value(0), QStringLiteral("// Секция боя / battle section"));
    }
}

TEST(SectionFile, EveryWindows1251ByteRoundTrips)
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b)
        bytes.append(char(b));
    TextEncoding encoding = TextEncoding::Utf8;
    const QStringList lines = SectionFile::decode(bytes, &encoding);
    ASSERT_EQ(encoding, TextEncoding::Windows1251);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first().at(0x98 - 0x80), QChar(0x98)); // undefined in the code page
    EXPECT_EQ(lines.first().at(0xC0 - 0x80), QChar(0x0410));
    EXPECT_EQ(SectionFile::encode(lines, encoding), bytes + "\r\n");
}

namespace {

struct SplitCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

const SplitCase kSplitCases[] = {
    { "empty_file", QByteArray(), {} },
    { "single_break_is_one_empty_line", QByteArray("\r\n"), { QString() } },
    { "final_break_adds_no_line", QByteArray("a\n"), { QStringLiteral("a") } },
    { "last_line_without_break", QByteArray("a\r\nb"),
        { QStringLiteral("a"), QStringLiteral("b") } },
    { "lone_cr_ends_a_line", QByteArray("a\rb\r"), { QStringLiteral("a"), QStringLiteral("b") } },
    { "cr_cr_lf_is_two_breaks", QByteArray("a\r\r\nb"),
        { QStringLiteral("a"), QString(), QStringLiteral("b") } },
    { "lf_cr_is_two_breaks", QByteArray("a\n\rb"),
        { QStringLiteral("a"), QString(), QStringLiteral("b") } },
    { "blank_lines_kept", QByteArray("\n\n"), { QString(), QString() } },
    { "nul_byte_kept", QByteArray("a\0b", 3), { QString::fromLatin1("a\0b", 3) } },
    { "mark_only", QByteArray("\xEF\xBB\xBF"), {} },
    { "second_mark_kept_as_text", QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"),
        { QString(QChar(0xFEFF)) + QLatin1Char('x') } },
};

} // namespace

TEST(SectionFile, CutsLinesAtCrLfLoneCrAndLoneLf)
{
    for (const SplitCase &c : kSplitCases) {
        SCOPED_TRACE(c.name);
        TextEncoding encoding;
        EXPECT_EQ(SectionFile::decode(c.bytes, &encoding), c.lines);
    }
}

namespace {

struct DetectCase
{
    const char *name;
    QByteArray bytes;
    TextEncoding encoding;
    QByteArray lineEnd; // as an unchanged save writes it
};

const QByteArray kCrLf("\r\n");
const QByteArray kCrLf16Le("\r\0\n\0", 4);
const QByteArray kCrLf16Be("\0\r\0\n", 4);

const DetectCase kDetectCases[] = {
    { "ascii_is_utf8", QByteArray("{ }"), TextEncoding::Utf8, kCrLf },
    { "valid_utf8_without_mark", QByteArray("\xD0\xB1"), TextEncoding::Utf8, kCrLf },
    { "truncated_utf8_is_1251", QByteArray("\xD0"), TextEncoding::Windows1251, kCrLf },
    { "overlong_utf8_is_1251", QByteArray("\xC0\xAF"), TextEncoding::Windows1251, kCrLf },
    { "encoded_surrogate_is_1251", QByteArray("\xED\xA0\x80"), TextEncoding::Windows1251, kCrLf },
    { "utf8_mark", QByteArray("\xEF\xBB\xBFx"), TextEncoding::Utf8Bom, kCrLf },
    { "utf16le_mark", QByteArray("\xFF\xFEx\0", 4), TextEncoding::Utf16LeBom, kCrLf16Le },
    { "utf16be_mark", QByteArray("\xFE\xFF\0x", 4), TextEncoding::Utf16BeBom, kCrLf16Be },
};

} // namespace

TEST(SectionFile, ChoosesTheEncodingByMarkThenByUtf8Validity)
{
    for (const DetectCase &c : kDetectCases) {
        SCOPED_TRACE(c.name);
        TextEncoding encoding = TextEncoding::Utf8;
        const QStringList lines = SectionFile::decode(c.bytes, &encoding);
        EXPECT_EQ(encoding, c.encoding);
        // Whatever was read, an unchanged save gives the same bytes; lines
        // with no line end of their own recorded end with CR LF.
        EXPECT_EQ(SectionFile::encode(lines, encoding), c.bytes + c.lineEnd);
        LineEnds ends;
        SectionFile::decode(c.bytes, &encoding, &ends);
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), c.bytes);
    }
}

TEST(SectionFile, WritesEveryLineBackWithTheLineEndItWasReadWith)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QByteArray firstLineChanged; // the same file with its first line "z"
    };
    const Case cases[] = {
        { "crlf", "a\r\nb\r\n", "z\r\nb\r\n" },
        { "lf_only", "a\nb\n", "z\nb\n" },
        { "no_final_line_end", "a\r\nb", "z\r\nb" },
        { "mixed", "a\nb\r\nc\rd", "z\nb\r\nc\rd" },
        { "empty_lines", "\n\r\n\n", "z\n\r\n\n" },
        { "mark_and_lf", "\xEF\xBB\xBF{\n}\n", "\xEF\xBB\xBFz\n}\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextEncoding encoding = TextEncoding::Utf8;
        LineEnds ends;
        QStringList lines = SectionFile::decode(c.bytes, &encoding, &ends);
        ASSERT_EQ(ends.size(), lines.size());
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), c.bytes);
        lines[0] = QStringLiteral("z");
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), c.firstLineChanged);
    }
}

// The last byte of a UTF-16 file of odd size is half a character: no text,
// but written back after the last line all the same, also when a line changed.
TEST(SectionFile, KeepsTheOddLastByteOfAUtf16File)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QByteArray firstLineChanged; // the same file with its first line "z"
    };
    const Case cases[] = {
        { "LittleEndianAfterALineEnd", QByteArray("\xFF\xFE{\0}\0\r\0\n\0\x7F", 11),
            QByteArray("\xFF\xFEz\0\r\0\n\0\x7F", 9) },
        { "BigEndianAfterALastLineWithoutEnd", QByteArray("\xFE\xFF\0{\0\n\0}\0", 9),
            QByteArray("\xFE\xFF\0z\0\n\0}\0", 9) },
        { "MarkAndOneByte", QByteArray("\xFF\xFE\n", 3), {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextEncoding encoding = TextEncoding::Utf8;
        LineEnds ends;
        QStringList lines = SectionFile::decode(c.bytes, &encoding, &ends);
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), c.bytes);
        if (lines.isEmpty())
            continue;
        lines[0] = QStringLiteral("z");
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), c.firstLineChanged);
    }
}

TEST(SectionFile, KeepsStrayBytesOfAFileWithUtf8Mark)
{
    const QByteArray bytes(
        "\xEF\xBB\xBF\xD0\xB1\xEF\xBB\xBF\xFF \xC3\r\n\xE2\x82\xAC\xE2\x82\n\xF0\x9F\x98\x80");
    TextEncoding encoding;
    const QStringList lines = SectionFile::decode(bytes, &encoding);
    ASSERT_EQ(encoding, TextEncoding::Utf8Bom);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("б\uFEFF")));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("€")));
    EXPECT_EQ(lines.at(2), QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(SectionFile::encode(lines, encoding),
        QByteArray("\xEF\xBB\xBF\xD0\xB1\xEF\xBB\xBF\xFF "
                   "\xC3\r\n\xE2\x82\xAC\xE2\x82\r\n\xF0\x9F\x98\x80\r\n"));
    // A value typed into such a line is written as UTF-8 beside the kept bytes.
    QStringList edited = lines;
    edited[0] = edited.at(0) + QStringLiteral("ж");
    EXPECT_TRUE(SectionFile::encode(edited, encoding)
                    .startsWith("\xEF\xBB\xBF\xD0\xB1\xEF\xBB\xBF\xFF \xC3\xD0\xB6\r\n"));
}

TEST(SectionFile, WritesNewTextInTheFilesEncoding)
{
    const QStringList lines = { QStringLiteral("\"name\": \"Ёлка\"") };
    EXPECT_EQ(SectionFile::encode(lines, TextEncoding::Windows1251),
        QByteArray("\"name\": \"\xA8\xEB\xEA\xE0\"\r\n"));
    EXPECT_EQ(SectionFile::encode(lines, TextEncoding::Utf16BeBom).left(4),
        QByteArray("\xFE\xFF\0\"", 4));
    // A character the code page lacks is written as "?", as Windows does.
    EXPECT_EQ(SectionFile::encode({ QStringLiteral("漢") }, TextEncoding::Windows1251),
        QByteArray("?\r\n"));
}

TEST(SectionFile, FindsAFileRegardlessOfLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("Sub/Battle.xc")), "x\r\n"));
    const auto loaded = SectionFile::load(dir.path() + QStringLiteral("\\sub\\BATTLE.xc"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->lines, QStringList { QStringLiteral("x") });
    ASSERT_TRUE(SectionFile::save(dir.path() + QStringLiteral("\\SUB\\battle.XC"),
        { QStringLiteral("y") }, TextEncoding::Utf8));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("Sub/Battle.xc"))), QByteArray("y\r\n"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Sub"))).entryList(QDir::Files).size(), 1);
}

TEST(SectionFile, ReportsAFailedReadOrWriteWithAMessage)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(SectionFile::load(dir.filePath(QStringLiteral("missing.xc")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.xc")));

    // A plain file where a folder should be: nothing can be written below it.
    ASSERT_TRUE(writeBytes(dir.filePath(QStringLiteral("file")), "keep"));
    error.clear();
    EXPECT_FALSE(SectionFile::save(dir.filePath(QStringLiteral("file/section.xc")),
        { QStringLiteral("x") }, TextEncoding::Utf8, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("file"))), QByteArray("keep"));
}

TEST(SectionFile, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    // A folder in the target's place cannot be replaced by a file.
    const QString target = dir.filePath(QStringLiteral("section.xc"));
    ASSERT_TRUE(QDir().mkpath(target));
    QString error;
    EXPECT_FALSE(SectionFile::save(target, { QStringLiteral("x") }, TextEncoding::Utf8, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST(SectionFile, MessagesNameTheFileInNativeFormAndSayWhatHappened)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.xc"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString missing = dir.filePath(QStringLiteral("missing.xc"));
    struct Case
    {
        QString path;
        bool write;
        SectionFile::Problem problem;
    };
    const Case cases[] = {
        { missing, false, SectionFile::Problem::Missing },
        { folder, false, SectionFile::Problem::IsFolder },
        { folder, true, SectionFile::Problem::IsFolder },
        { dir.filePath(QStringLiteral("no/such/folder.xc")), true, SectionFile::Problem::Missing },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        const bool ok = c.write
            ? SectionFile::save(c.path, { QStringLiteral("x") }, TextEncoding::Utf8, &error)
            : SectionFile::load(c.path, &error).has_value();
        EXPECT_FALSE(ok);
        EXPECT_EQ(error, SectionFile::problemMessage(c.path, c.problem));
        EXPECT_TRUE(error.startsWith(QDir::toNativeSeparators(c.path))) << error.toStdString();
    }
    SectionFile::setProblemWords([](SectionFile::Problem) { return QStringLiteral("gone"); });
    EXPECT_EQ(SectionFile::problemMessage(missing, SectionFile::Problem::Missing),
        QDir::toNativeSeparators(missing) + QStringLiteral(": gone"));
    SectionFile::setProblemWords({});
}

// Each value a save refused is named with its reason: values of one reason
// (and one detail) share a line, in words for several values where one
// value's would not agree with them, "%1" in the words names the detail,
// and a file with one reason says it on the line of its path.
TEST(SectionFile, RefusedValuesAreNamedWithTheirReasons)
{
    using Reason = RefusedValue::Reason;
    const QString path = QStringLiteral("/x/colors.xc");
    const QString shown = QDir::toNativeSeparators(path);
    EXPECT_EQ(
        SectionFile::valuesMessage(path,
            { { "def.tk", Reason::ReferenceLoop, {} }, { "def.sq", Reason::Changed, {} },
                { "hp #1", Reason::NotANumber, "05" }, { "def.en", Reason::ReferenceLoop, {} },
                { "hp #2", Reason::NotANumber, "." } }),
        shown
            + QStringLiteral(
                ":\n"
                "def.tk, def.en \u2014 their references lead round back to themselves, "
                "which XVM cannot resolve.\n"
                "def.sq \u2014 changed in the file by another program since the page "
                "was loaded.\n"
                "hp #1 \u2014 not a number XVM reads: \"05\".\n"
                "hp #2 \u2014 not a number XVM reads: \".\"."));
    EXPECT_EQ(
        SectionFile::valuesMessage(path,
            { { "hp #1", Reason::ThresholdEmpty, {} }, { "hp #2", Reason::FieldEmpty, "alpha" },
                { "hp #3", Reason::ThresholdEmpty, {} } }),
        shown
            + QStringLiteral(":\n"
                             "hp #1, hp #3 \u2014 their thresholds were left empty.\n"
                             "hp #2 \u2014 its value \"alpha\" was left empty."));
    EXPECT_EQ(SectionFile::valuesMessage(path, { { "d", Reason::Empty, {} } }),
        shown + QStringLiteral(": d \u2014 left empty."));
    SectionFile::setRefusalWords([](Reason reason, bool several) {
        if (reason == Reason::Empty)
            return QString::fromUtf8(several ? "оставлены пустыми" : "оставлено пустым");
        return reason == Reason::UndefinedName ? QStringLiteral("no \u00AB%1\u00BB") : QString();
    });
    EXPECT_EQ(SectionFile::valuesMessage(path,
                  { { "hp #1", Reason::Empty, {} }, { "x #2", Reason::Empty, {} },
                      { "hp #1", Reason::Empty, {} } }),
        shown + QString::fromUtf8(": hp #1, x #2 \u2014 оставлены пустыми"));
    EXPECT_EQ(SectionFile::valuesMessage(path, { { "hp #1", Reason::Empty, {} } }),
        shown + QString::fromUtf8(": hp #1 \u2014 оставлено пустым"));
    EXPECT_EQ(SectionFile::valuesMessage(path,
                  { { "system.ally_alive", Reason::UndefinedName, "def.a" },
                      { "system.ally_base", Reason::UndefinedName, "def.a" } }),
        shown
            + QStringLiteral(": system.ally_alive, system.ally_base \u2014 no \u00ABdef.a\u00BB"));
    SectionFile::setRefusalWords({});
}

// A write past the file size limit of the process (ulimit -f) ends the
// program unless it is stopped first: it fails, says why, and leaves the old
// file byte for byte.
TEST(SectionFileDeathTest, AWritePastTheFileSizeLimitLeavesTheOldFileAndIsReported)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray old(4096, 'o');
    ASSERT_TRUE(writeBytes(target, old));
    const QStringList lines(100, QStringLiteral("    \"scale\": 150,"));
    // Runs in a child process: the size limit stays there.
    const auto saveWithLittleRoom = [&] {
        const rlimit limit { 1024, 1024 };
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            std::_Exit(3);
        QString error;
        const bool ok = SectionFile::save(target, lines, TextEncoding::Utf8, &error);
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::_Exit(ok ? 1 : 0);
    };
    EXPECT_EXIT(saveWithLittleRoom(), ::testing::ExitedWithCode(0),
        "battle.xc: the new contents are larger than the file size limit set for this program");
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

namespace {

// A small file system of its own on a scratch folder for one test, where
// the test may mount one.
struct SmallFileSystem
{
    explicit SmallFileSystem(const char *options)
        : at(QFile::encodeName(folder.path()))
        , mounted(::mount("tmpfs", at.constData(), "tmpfs", 0, options) == 0)
    { }
    ~SmallFileSystem()
    {
        if (mounted)
            ::umount(at.constData());
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;
    QString path() const { return folder.path(); }
    QString filePath(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QByteArray at;
    bool mounted = false;
};

} // namespace

// A write that runs out of room (a small file system filled up) fails, says
// so, and leaves the old file byte for byte.
TEST(SectionFile, AFullDiskLeavesTheOldFileAndIsReported)
{
    const SmallFileSystem dir("size=64k");
    if (!dir.mounted)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    const QString target = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray old("{ \"battle\": { } }\r\n");
    ASSERT_TRUE(writeBytes(target, old));
    QFile filler(dir.filePath(QStringLiteral("filler")));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(1024, 'f')) == 1024) { }
    filler.close();
    QString error;
    const QStringList lines(100, QStringLiteral("    \"scale\": 150,"));
    EXPECT_FALSE(SectionFile::save(target, lines, TextEncoding::Utf8, &error));
    EXPECT_EQ(error, SectionFile::problemMessage(target, SectionFile::Problem::DiskFull));
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(SectionFile, DecodesValidUtf8WithoutMarkToTheSameText)
{
    // One to four bytes a character, a U+FEFF at the start that is text (no
    // mark: the file has none), a NUL byte, and a file of ASCII alone.
    const QByteArray cases[] = {
        QByteArray("\"clockFormat\": \"H:i\", // \xD1\x87\xD0\xB0\xD1\x81\xD1\x8B\r\n"),
        QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx\n\xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"),
        QByteArray("a\0b\n", 4),
        QByteArray("{ \"battle\": { } }\r\n"),
    };
    for (const QByteArray &bytes : cases) {
        SCOPED_TRACE(bytes.toHex().constData());
        TextEncoding encoding = TextEncoding::Windows1251;
        LineEnds ends;
        const QStringList lines = SectionFile::decode(bytes, &encoding, &ends);
        const bool marked = bytes.startsWith("\xEF\xBB\xBF");
        const QByteArray text = marked ? bytes.mid(3) : bytes;
        EXPECT_EQ(encoding, marked ? TextEncoding::Utf8Bom : TextEncoding::Utf8);
        // Qt's own decoder, told to keep a U+FEFF at the start as text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString expected = utf8.decode(text);
        expected.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (expected.endsWith(QLatin1Char('\n')))
            expected.chop(1);
        EXPECT_EQ(lines.join(QLatin1Char('\n')), expected);
        EXPECT_EQ(SectionFile::encode(lines, encoding, ends), bytes);
    }
}

TEST(SectionFile, ALoadAfterTheFileChangedShowsItsNewBytes)
{
    // Loads of one file follow each other closely (the sections of a page);
    // each must show the bytes on disk now, even when only a letter changed.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray contents[] = {
        QByteArray("\xEF\xBB\xBF{ \"a\": true }\r\n"),
        QByteArray("\xEF\xBB\xBF{ \"a\": 1234 }\r\n"),
        QByteArray("{ \"a\": 1234 }\n"),
        QByteArray("{ \"a\": \xD0\xB1 }\n"),
        QByteArray("{ \"a\": \xD0\xB1 }\n"),
    };
    for (const QByteArray &bytes : contents) {
        SCOPED_TRACE(bytes.toHex().constData());
        ASSERT_TRUE(writeBytes(path, bytes));
        const auto loaded = SectionFile::load(path);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(SectionFile::encode(loaded->lines, loaded->encoding, loaded->lineEnds), bytes);
    }
}

namespace {

// Long enough for any machine; only there so that a hang fails the test
// instead of blocking the run.
constexpr int kTimeOutSeconds = 60;

// In a child process: reads what is at `name` in a scratch folder, made by
// `make`, as a section file and as an INI file, and prints the messages. Ends
// with 0 when nothing hung or ran out of memory and the read was refused.
void readInPlaceOfAFile(const char *name, int (*make)(const char *path))
{
    ::alarm(kTimeOutSeconds);
    const rlimit limit { rlim_t(4) << 30, rlim_t(4) << 30 }; // not for reading a device to its end
    if (::setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    if (make(QFile::encodeName(path).constData()) != 0)
        std::_Exit(4);
    QString error;
    const bool read = SectionFile::load(path, &error).has_value();
    const IniFile ini(path);
    std::fprintf(stderr, "%s\n%s\n", qPrintable(error), qPrintable(ini.readError()));
    std::_Exit(!read && ini.sectionKeys(QStringLiteral("Main")).isEmpty() ? 0 : 1);
}

int makePipe(const char *path)
{
    return ::mkfifo(path, 0600);
}
int linkToZero(const char *path)
{
    return ::symlink("/dev/zero", path);
}
int linkToPipe(const char *path)
{
    const QByteArray target = QByteArray(path) + ".pipe";
    return ::mkfifo(target.constData(), 0600) | ::symlink(target.constData(), path);
}

} // namespace

// A pipe would wait for a writer for good and /dev/zero never ends: a file
// is read only when it (or what a link leads to) is a regular file, and the
// message names the file and what is in its place.
TEST(SectionFileDeathTest, ReadsOnlyRegularFilesAndNamesWhatIsInTheirPlace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readInPlaceOfAFile("pipe.xc", makePipe), ::testing::ExitedWithCode(0),
        "pipe.xc: this is not an ordinary file.*\n.*pipe.xc: this is not an ordinary file");
    EXPECT_EXIT(readInPlaceOfAFile("zero.xc", linkToZero), ::testing::ExitedWithCode(0),
        "zero.xc: this is not an ordinary file.*\n.*zero.xc: this is not an ordinary file");
    EXPECT_EXIT(readInPlaceOfAFile("config.ini", linkToPipe), ::testing::ExitedWithCode(0),
        "config.ini: this is not an ordinary file");
}

TEST(SectionFile, RefusesAFileFarLargerThanAnyConfiguration)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.xc"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write("{ }\n") == 4);
    ASSERT_TRUE(file.resize(SectionFile::kSizeLimit + 1)); // sparse: no disk space taken
    file.close();
    QString error;
    EXPECT_FALSE(SectionFile::load(path, &error));
    EXPECT_EQ(error, SectionFile::problemMessage(path, SectionFile::Problem::TooLarge));
    EXPECT_TRUE(error.contains(QLatin1String("huge.xc: the file is far too large")));

    // Just within the limit it is read.
    ASSERT_TRUE(file.resize(SectionFile::kSizeLimit));
    EXPECT_TRUE(SectionFile::readBytes(path));
}

// A save replaces the file only while it is still the one read: another
// program's write since then is kept and reported as a change, never lost.
TEST(SectionFile, ASaveReplacesTheFileOnlyWhileItIsStillTheOneRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray read("{ \"battle\": { \"a\": true } }\r\n");
    const QByteArray theirs("{ \"battle\": { \"a\": true, \"b\": 1 } }\r\n");
    struct Case
    {
        const char *name;
        QByteArray between; // what another program writes after the read (empty: nothing)
        bool written;
    };
    const Case cases[] = {
        { "Untouched", {}, true },
        { "OtherBytes", theirs, false },
        { "SameBytesWrittenAgain", read, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(path, read));
        ConfigSection section;
        section.FileName = QStringLiteral("battle.xc");
        ASSERT_TRUE(section.load(dir.path() + QLatin1Char('/')));
        EXPECT_EQ(section.Stamp.bytes, read);
        if (!c.between.isEmpty()) {
            // A later modification time, as any write after the read has.
            ASSERT_TRUE(writeBytes(path, c.between));
            QFile touched(path);
            ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
            ASSERT_TRUE(touched.setFileTime(
                QDateTime::currentDateTimeUtc().addSecs(5), QFileDevice::FileModificationTime));
        }
        section.Lines[0].replace(QLatin1String("true"), QLatin1String("false"));
        QString error;
        EXPECT_EQ(section.save(dir.path() + QLatin1Char('/'), &error), c.written);
        if (c.written) {
            EXPECT_EQ(readBytes(path), "{ \"battle\": { \"a\": false } }\r\n");
            // The section's stamp is the file it wrote: it saves again.
            section.Lines[0].replace(QLatin1String("false"), QLatin1String("true"));
            EXPECT_TRUE(section.save(dir.path() + QLatin1Char('/')));
        } else {
            EXPECT_EQ(readBytes(path), c.between);
            EXPECT_EQ(error, SectionFile::problemMessage(path, SectionFile::Problem::Changed));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(SectionFile, OnlyWindows1251LacksCharacters)
{
    struct Case
    {
        const char *name;
        QString text;
        TextEncoding encoding;
        bool encodable;
    };
    const Case cases[] = {
        { "AsciiIn1251", QStringLiteral("{{nick}} 0xFF00"), TextEncoding::Windows1251, true },
        { "CyrillicIn1251", QStringLiteral("\u0429\u0451 \u2116 \u20AC"), TextEncoding::Windows1251,
            true },
        { "UndefinedByteIn1251", QStringLiteral("\u0098"), TextEncoding::Windows1251, true },
        { "StarIn1251", QStringLiteral("a\u2605"), TextEncoding::Windows1251, false },
        { "LatinAccentIn1251", QStringLiteral("\u00E9"), TextEncoding::Windows1251, false },
        { "StarInUtf8", QStringLiteral("\u2605"), TextEncoding::Utf8, true },
        { "StarInUtf16", QStringLiteral("\u2605"), TextEncoding::Utf16LeBom, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SectionFile::canEncode(c.text, c.encoding), c.encodable);
        if (c.encodable) {
            TextEncoding read = c.encoding;
            const QByteArray bytes = SectionFile::encode({ c.text }, c.encoding);
            EXPECT_EQ(SectionFile::decode(bytes, &read).value(0), c.text);
        }
    }
}

// A disk that takes no new file (here: a small file system without a free
// file entry) is said to be full, not to lack permission.
TEST(SectionFile, ADiskThatTakesNoNewFileIsReportedAsSuch)
{
    const SmallFileSystem dir("size=1m,nr_inodes=3");
    if (!dir.mounted)
        GTEST_SKIP() << "a small file system cannot be mounted here";
    const QString target = dir.filePath(QStringLiteral("battle.xc"));
    const QByteArray old("{ \"battle\": { } }\r\n");
    ASSERT_TRUE(writeBytes(target, old));
    for (int i = 0; writeBytes(dir.filePath(QStringLiteral("filler%1").arg(i)), "x") && i < 8;
         ++i) { }
    QString error;
    EXPECT_FALSE(SectionFile::save(target, { QStringLiteral("{ }") }, TextEncoding::Utf8, &error));
    EXPECT_EQ(error, SectionFile::problemMessage(target, SectionFile::Problem::NoRoomForFile));
    EXPECT_FALSE(error.contains(QLatin1String("permission"))) << error.toStdString();
    EXPECT_EQ(readBytes(target), old);
}
