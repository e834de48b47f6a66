/*
 * Tests of IniFile, which reads and writes INI files by section and key. Reads run a table of
 * cases against one fixture and check lookups, quotes, defaults and booleans. Writes go to files
 * in temporary folders and are compared byte for byte. They check that untouched lines, line ends
 * and a byte-order mark survive, that bad names and values are refused, and that a failed write
 * leaves the old file. The read observer is set through a static call, so a test that sets it must
 * clear it.
 */
#include "config/inifile.h"

#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

using TestSupport::fixturePath;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Resolves a file name under the config/ini fixture folder.
QString iniFixture(const char *name)
{
    return fixturePath(QStringLiteral("config/ini/") + QString::fromLatin1(name));
}

struct ReadCase
{
    const char *name;
    const char *section;
    const char *key;
    const char *expected;
};

// clang-format off
const ReadCase kReadCases[] = {
    {"backslashes_kept_blanks_dropped", "Main",   "XVM_dir",    "D:\\XVM\\"},
    {"section_and_key_ignore_case",     "MAIN",   "showhints",  "0"},
    {"double_quotes_removed_once",      "Main",   "Quoted",     "  spaced  "},
    {"single_quotes_removed",           "Main",   "Single",     "x"},
    {"mismatched_quotes_kept",          "Main",   "Mismatched", "\"x'"},
    {"lone_quote_kept",                 "Main",   "OneQuote",   "\""},
    {"empty_value",                     "Main",   "Empty",      ""},
    {"value_holds_equals",              "Main",   "Equals",     "a=b"},
    {"commented_key_not_read",          "Main",   "Commented",  ""},
    {"first_section_only",              "Main",   "Later",      ""},
    {"utf8_value",                      "info",   "ver",        "Версия"},
    {"indented_key_and_value",          "Info",   "err_warning","Внимание"},
    {"blanks_inside_brackets",          "Spaced", "KEY",        "value"},
    {"key_before_any_section",          "Main",   "orphan",     ""},
    {"missing_section",                 "Nothing","ver",        ""},
    {"missing_key",                     "Info",   "nothing",    ""},
};
// clang-format on

} // namespace

// Section and key match regardless of case. One matching pair of quotes is removed and the blanks
// outside it are dropped, while mismatched or lone quotes are kept as they are.
TEST(IniFile, ReadsWithPrivateProfileRules)
{
    const IniFile ini(iniFixture("rules.ini"));
    ASSERT_TRUE(ini.exists());
    for (const ReadCase &c : kReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key)),
            QString::fromUtf8(c.expected));
    }
}

// The key is given in lower case and still finds the value of XVM_dir.
TEST(IniFile, FirstOccurrenceOfAKeyWins)
{
    const IniFile ini(iniFixture("rules.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("xvm_dir")),
        QStringLiteral("D:\\XVM\\"));
}

// A check of the language files learns every text the program asks for,
// found or not, and of which file.
TEST(IniFile, ReportsEveryReadToTheObserver)
{
    const IniFile ini(iniFixture("rules.ini"));
    QStringList reads;
    // The observer gets the file path, section and key for every readString, even when nothing is
    // found there.
    IniFile::setReadObserver([&reads](
                                 const QString &path, const QString &section, const QString &key) {
        reads << QFileInfo(path).fileName() + QLatin1Char(' ') + section + QLatin1Char(' ') + key;
    });
    ini.readString(QStringLiteral("Main"), QStringLiteral("XVM_dir"));
    ini.readString(QStringLiteral("Gone"), QStringLiteral("Nothing"), QStringLiteral("x"));
    // Clearing it with an empty function stops the reports, so the ShowHints read is not recorded.
    // It also keeps this lambda, which refers to a local list, from outliving the test.
    IniFile::setReadObserver({});
    ini.readString(QStringLiteral("Main"), QStringLiteral("ShowHints"));
    EXPECT_EQ(reads,
        QStringList({ QStringLiteral("rules.ini Main XVM_dir"),
            QStringLiteral("rules.ini Gone Nothing") }));
}

TEST(IniFile, MissingKeyGivesTheDefault)
{
    const IniFile ini(iniFixture("rules.ini"));
    EXPECT_EQ(ini.readString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("Ru")),
        QStringLiteral("Ru"));
    // A key that is present but empty is no missing key.
    EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("Empty"), QStringLiteral("x")),
        QString());
}

namespace {

// One readBool case from the bools section. The value is read as a whole number and any nonzero
// one is true. Text or an empty value gives defaultValue.
struct BoolCase
{
    const char *name;
    const char *key;
    bool defaultValue;
    bool expected;
};

// clang-format off
const BoolCase kBoolCases[] = {
    {"zero_is_false",            "zero",    true,  false},
    {"one_is_true",              "one",     false, true},
    {"any_nonzero_is_true",      "five",    false, true},
    {"negative_is_true",         "minus",   false, true},
    {"word_gives_default_true",  "text",    true,  true},
    {"word_gives_default_false", "text",    false, false},
    {"empty_gives_default",      "blank",   true,  true},
    {"missing_gives_default",    "missing", true,  true},
};
// clang-format on

} // namespace

TEST(IniFile, ReadsBooleansAsWholeNumbers)
{
    const IniFile ini(iniFixture("rules.ini"));
    for (const BoolCase &c : kBoolCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.readBool(QStringLiteral("bools"), QString::fromLatin1(c.key), c.defaultValue),
            c.expected);
    }
}

// Keys come back spelled as in the file and in file order, while the section is found in any case.
// A missing section gives no keys and hasSection returns false.
TEST(IniFile, ListsTheKeysOfASectionInFileOrder)
{
    const IniFile ini(iniFixture("rules.ini"));
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("main")),
        (QStringList { QStringLiteral("XVM_dir"), QStringLiteral("ShowHints"),
            QStringLiteral("Quoted"), QStringLiteral("Single"), QStringLiteral("Mismatched"),
            QStringLiteral("OneQuote"), QStringLiteral("Empty"), QStringLiteral("Equals") }));
    EXPECT_TRUE(ini.hasSection(QStringLiteral("INFO")));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("Lang")));
    EXPECT_TRUE(ini.sectionKeys(QStringLiteral("Lang")).isEmpty());
}

// A file that does not exist reads like an empty one: empty strings, boolean defaults and no
// sections.
TEST(IniFile, MissingFileReadsAsEmpty)
{
    QTemporaryDir dir;
    const IniFile ini(dir.filePath(QStringLiteral("config.ini")));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("XVM_dir")), QString());
    EXPECT_TRUE(ini.readBool(QStringLiteral("Main"), QStringLiteral("ShowHints"), true));
    EXPECT_FALSE(ini.hasSection(QStringLiteral("Main")));
}

// Updating a key given in another case, adding a key to an existing section and adding new
// sections must change only those lines. Reads afterwards see the new values, both in this object
// and in a fresh one.
TEST(IniFile, WritingKeepsEveryOtherLineAndItsLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(writeBytes(path, readBytes(iniFixture("edit-lf.ini"))));
    IniFile ini(path);
    EXPECT_TRUE(ini.writeString(
        QStringLiteral("main"), QStringLiteral("xvm_dir"), QStringLiteral("D:\\XVM\\")));
    EXPECT_TRUE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral("NewKey"), QStringLiteral("новое")));
    EXPECT_TRUE(
        ini.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("En")));
    EXPECT_TRUE(ini.writeString(
        QStringLiteral("Update"), QStringLiteral("HasUpdate"), QStringLiteral("0")));
    EXPECT_EQ(readBytes(path), readBytes(iniFixture("edit-lf.expected")));
    EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("XVM_dir")),
        QStringLiteral("D:\\XVM\\"));
    EXPECT_EQ(IniFile(path).readString(QStringLiteral("main"), QStringLiteral("newkey")),
        QStringLiteral("новое"));
}

// With no file, the first write creates it with CRLF line ends. A later Main key goes into that
// section, below XVM_dir, rather than after Lang.
TEST(IniFile, WritingCreatesTheFileWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    IniFile ini(path);
    ASSERT_TRUE(ini.writeString(
        QStringLiteral("Main"), QStringLiteral("XVM_dir"), QStringLiteral("/home/player/xvm/")));
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("Ru")));
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral("ShowHints"), QStringLiteral("1")));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(readBytes(path),
        QByteArray("[Main]\r\nXVM_dir=/home/player/xvm/\r\nShowHints=1\r\n[Lang]\r\nSet=Ru\r\n"));
}

// The file's LF line ends and byte-order mark are kept. The last line, which has no break, gets
// one before XVM_dir is added.
TEST(IniFile, WritingAfterALastLineWithoutBreakEndsItFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(writeBytes(path, "\xEF\xBB\xBF[Main]\nShowHints=1"));
    IniFile ini(path);
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral("XVM_dir"), QStringLiteral("x")));
    ASSERT_TRUE(
        ini.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QStringLiteral("En")));
    EXPECT_EQ(readBytes(path),
        QByteArray("\xEF\xBB\xBF[Main]\nShowHints=1\nXVM_dir=x\n[Lang]\nSet=En\n"));
}

// second was made before first wrote, yet its write keeps A, so a write starts from the file as it
// is on disk. first reads both values after reload.
TEST(IniFile, WritingSeesWhatAnotherInstanceWrote)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    IniFile first(path);
    IniFile second(path);
    ASSERT_TRUE(
        first.writeString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("1")));
    ASSERT_TRUE(
        second.writeString(QStringLiteral("Main"), QStringLiteral("B"), QStringLiteral("2")));
    first.reload();
    EXPECT_EQ(first.readString(QStringLiteral("Main"), QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(first.readString(QStringLiteral("Main"), QStringLiteral("B")), QStringLiteral("2"));
}

// Each refused call would make a line that reads back differently: a line break in a value, '=' in
// a key, ']' in a section, a blank key, or a key starting with ';'. The file stays as it was.
TEST(IniFile, RefusesNamesAndValuesThatWouldNotReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(writeBytes(path, "[Main]\r\nA=1\r\n"));
    IniFile ini(path);
    EXPECT_FALSE(ini.writeString(
        QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("2\r\n[Injected]")));
    EXPECT_FALSE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral("A=B"), QStringLiteral("1")));
    EXPECT_FALSE(
        ini.writeString(QStringLiteral("Ma]in"), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("Main"), QStringLiteral(" "), QStringLiteral("1")));
    EXPECT_FALSE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral(";A"), QStringLiteral("1")));
    EXPECT_EQ(readBytes(path), QByteArray("[Main]\r\nA=1\r\n"));
}

TEST(IniFile, ReportsAFileThatCannotBeWritten)
{
    QTemporaryDir dir;
    // A folder in place of the file makes the write fail. The read afterwards is empty, so the
    // failed value is not kept in memory.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config.ini"))));
    IniFile ini(dir.filePath(QStringLiteral("config.ini")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(ini.readString(QStringLiteral("Main"), QStringLiteral("A")), QString());
}

TEST(IniFile, WritingTheValueAlreadyThereLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    ASSERT_TRUE(writeBytes(path, "[Main]\nLanguage=En\n"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The modification time is set three days back so that any rewrite would show. The check
    // compares whole seconds.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    IniFile ini(path);
    EXPECT_TRUE(
        ini.writeString(QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("En")));
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(readBytes(path), QByteArray("[Main]\nLanguage=En\n"));
}

TEST(IniFileDeathTest, AFullDiskLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    const QByteArray old = "[Main]\r\nLanguage=En\r\n";
    ASSERT_TRUE(writeBytes(path, old));
    // Runs in a child process: the size limit stays there.
    const auto writeWithLittleRoom = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, going past the 16-byte file size limit makes the write fail
        // instead of ending the process. The new 21-byte content cannot fit.
        const rlimit limit { 16, 16 };
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            std::_Exit(3);
        IniFile ini(path);
        const bool ok = ini.writeString(
            QStringLiteral("Main"), QStringLiteral("Language"), QStringLiteral("Ru"));
        // Exit code 0 means the write reported failure, 1 means it claimed success, and 3 means
        // the limit could not be set. Only 0 passes.
        std::_Exit(ok ? 1 : 0);
    };
    EXPECT_EXIT(writeWithLittleRoom(), ::testing::ExitedWithCode(0), "");
    // Back in the parent, the file must still hold the old bytes, so the failed write did not cut
    // it short.
    EXPECT_EQ(readBytes(path), old);
}
