/*
 * Exercises the code that locates an XVM configuration on disk. activ_conf reads xvm.xc and picks
 * the active main file, loadMainConfig reads that file, FindFilesXVM and CheckForFile resolve each
 * section's ${"file"} reference, and FreeStringLists clears the shared ConfigState. Each test
 * builds a fresh scratch XvmFolder, sets the state's XvmDir, and passes a RecordingObserver that
 * collects every warning, loading notice and tab request, so the expectations can compare whole
 * lists. Calls must come in order: activ_conf sets ConfigDir and MainConfigFile before
 * loadMainConfig, and the main file is loaded before checkSection looks for section references.
 * Pipe and permission cases rely on POSIX mkfifo and file modes.
 */
#include "config/configlocation.h"
#include "config/textprimitives.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Records what the location asks of the windows around it.
class RecordingObserver final : public LocationObserver
{
public:
    // Key and detail are appended together, so details[i] always belongs to warnings[i]; the tests
    // compare both lists whole.
    void showWarning(const QString &messageKey, const QString &detail) override
    {
        warnings.append(messageKey);
        details.append(detail);
    }
    void fileLoading(const QString &fileName) override { loading.append(fileName); }
    void hideTab(const QString &tabSheetName) override { hidden.append(tabSheetName); }
    void showTab(const QString &tabSheetName) override { shown.append(tabSheetName); }
    void fileUnreadable(const QString &message) override { unreadable.append(message); }

    // Each list keeps calls in arrival order, so an extra, repeated or missing call fails a
    // whole-list comparison.
    QStringList warnings;
    QStringList details; // one per warning
    QStringList unreadable;
    QStringList loading;
    QStringList hidden;
    QStringList shown;
};

// An XVM folder in a scratch directory: xvm.xc and empty-ish configuration files.
class XvmFolder
{
public:
    // The scratch directory is deleted with the object, so every loop iteration in the table tests
    // starts from an empty folder.
    XvmFolder() { EXPECT_TRUE(m_dir.isValid()); }

    // The trailing '/' lets callers append relative names directly; the tests expect ConfigDir to
    // be exactly this path followed by ConfigSubDir.
    QString dir() const { return m_dir.path() + QLatin1Char('/'); }
    // Relative names may include subfolders, as in "cfg/Battle.xc", and a failed write is reported
    // as a test failure rather than aborting the test.
    void write(const QString &relative, const QByteArray &bytes) const
    {
        EXPECT_TRUE(writeBytes(m_dir.filePath(relative), bytes));
    }
    // Each listed file gets a minimal "{}" body; in the boot cases only the file's existence
    // matters.
    void touch(const std::vector<const char *> &files) const
    {
        for (const char *file : files)
            write(QString::fromUtf8(file), "{}\r\n");
    }

private:
    QTemporaryDir m_dir;
};

// Expected sub-folders use backslashes with a trailing one, e.g. reference "configs/my
// cfg/@main.xc" gives configSubDir "configs\\my cfg\\" and mainConfigFile "@main.xc"; rows that
// expect a warning expect both fields to be empty.
struct BootCase
{
    const char *name;
    const char *bootText; // xvm.xc; nullptr: no xvm.xc at all
    std::vector<const char *> files; // existing files below the XVM folder
    const char *warning; // "" when none
    const char *configSubDir;
    const char *mainConfigFile;
};

// clang-format off
const std::vector<BootCase> kBootCases = {
    {"reference_on_own_line_after_text",
     "/* boot */\r\n${\"default/main.xc\"}\r\n", {"default/main.xc"}, "", "default\\", "main.xc"},
    {"first_existing_reference_is_active",
     " ${\"gone/a.xc\"}\r\n ${\"here/b.xc\"}\r\n", {"here/b.xc"}, "", "here\\", "b.xc"},
    {"first_existing_stops_the_search",
     " ${\"one/a.xc\"} ${\"two/b.xc\"}", {"one/a.xc", "two/b.xc"}, "", "one\\", "a.xc"},
    {"none_existing_keeps_the_last",
     " ${\"gone/a.xc\"}\r\n ${\"gone2/b.xc\"}\r\n", {}, "", "gone2\\", "b.xc"},
    {"reference_at_file_start_needs_second_pattern",
     "${\"cfg/a.xc\"}\r\n", {"cfg/a.xc"}, "", "cfg\\", "a.xc"},
    {"blank_reference_hides_the_one_at_start",
     "${\"first/a.xc\"}\r\n${\"second/b.xc\"}", {"first/a.xc"}, "", "second\\", "b.xc"},
    {"commented_reference_after_blank_is_not_taken",
     "// ${\"old/x.xc\"}\r\n${\"new/y.xc\"}\r\n", {"old/x.xc", "new/y.xc"}, "", "new\\", "y.xc"},
    {"reference_in_block_comment_is_not_taken",
     "/* was:\r\n ${\"old/x.xc\"}\r\n*/ ${\"new/y.xc\"}\r\n", {"old/x.xc", "new/y.xc"}, "", "new\\", "y.xc"},
    {"reference_after_line_comment_text_is_not_taken",
     "// old one: ${\"old/x.xc\":\".\"}\r\n${\"new/y.xc\"}\r\n", {"old/x.xc", "new/y.xc"}, "", "new\\", "y.xc"},
    {"only_commented_references",
     "// ${\"old/x.xc\"}\r\n//${\"old/y.xc\"}\r\n", {"old/x.xc", "old/y.xc"}, "Msg2", "", ""},
    {"slashes_inside_a_string_start_no_comment",
     "{ \"url\": \"http://x\", \"cfg\": ${\"new/y.xc\"} }", {"new/y.xc"}, "", "new\\", "y.xc"},
    {"commented_reference_without_blank_is_not",
     "//${\"old/x.xc\"}\r\n\r\n${\"new/y.xc\"}\r\n", {"old/x.xc", "new/y.xc"}, "", "new\\", "y.xc"},
    {"reference_without_folder",
     "\t${\"main.xc\"}", {"main.xc"}, "", "\\", "main.xc"},
    {"reference_across_lines",
     "\r\n${\r\n  \"multi/line.xc\"\r\n}", {"multi/line.xc"}, "", "multi\\", "line.xc"},
    {"nested_folders",
     " ${\"configs/my cfg/@main.xc\":\"x\"}", {"configs/my cfg/@main.xc"}, "", "configs\\my cfg\\", "@main.xc"},
    {"reference_spelled_in_another_case",
     " ${\"Default/Main.XC\"}", {"default/main.xc"}, "", "Default\\", "Main.XC"},
    {"last_reference_without_quotes",
     " ${\"gone/a.xc\"}\r\n ${novalue}\r\n", {}, "Msg2", "", ""},
    {"no_reference",
     "// nothing here\r\n", {}, "Msg2", "", ""},
    {"empty_boot_file",
     "", {}, "Msg2", "", ""},
    {"missing_boot_file",
     nullptr, {"default/main.xc"}, "Msg1", "", ""},
};
// clang-format on

} // namespace

// Table-driven: "Msg1" is expected only when xvm.xc is absent, and "Msg2" when no usable reference
// is found. For "reference_spelled_in_another_case" the file on disk is "default/main.xc", but the
// result keeps the reference's own spelling, "Default\\" and "Main.XC".
TEST(ActivConf, FindsTheActiveConfigurationFromTheBootFile)
{
    for (const BootCase &c : kBootCases) {
        SCOPED_TRACE(c.name);
        XvmFolder folder;
        folder.touch(c.files);
        // A null bootText writes no xvm.xc at all, while "" writes an empty one; the two cases
        // separate "Msg1" from "Msg2".
        if (c.bootText)
            folder.write(QStringLiteral("xvm.xc"), QByteArray(c.bootText));
        ConfigState state;
        state.XvmDir = folder.dir();
        RecordingObserver observer;

        const bool found = activ_conf(state, observer);

        const QString warning = QString::fromUtf8(c.warning);
        // Success and warning are tied: a row either finds a configuration with no warning, or
        // fails with exactly one warning.
        EXPECT_EQ(found, warning.isEmpty());
        EXPECT_EQ(observer.warnings, warning.isEmpty() ? QStringList() : QStringList { warning });
        // Each warning names the boot file.
        if (!warning.isEmpty())
            EXPECT_EQ(observer.details,
                QStringList { QDir::toNativeSeparators(folder.dir() + "xvm.xc") });
        // Checked even on failure, so a failed search must leave both fields empty rather than
        // holding a partial reference.
        EXPECT_EQ(state.ConfigSubDir, QString::fromUtf8(c.configSubDir));
        EXPECT_EQ(state.MainConfigFile, QString::fromUtf8(c.mainConfigFile));
        // Success does not require the file to exist: "none_existing_keeps_the_last" succeeds with
        // ConfigDir set to the folder plus "gone2\\".
        if (found)
            EXPECT_EQ(state.ConfigDir, folder.dir() + state.ConfigSubDir);
    }
}

// The boot file is written as upper-case XVM.XC with a BOM and LF endings; it must still be found,
// and XvmLines must hold its two lines without the BOM or line breaks.
TEST(ActivConf, ReadsTheBootFileInAnyCaseAndKeepsItsLines)
{
    XvmFolder folder;
    folder.write(QStringLiteral("XVM.XC"), "\xEF\xBB\xBF// Загрузка\n${\"default/@xvm.xc\"}");
    folder.touch({ "default/@xvm.xc" });
    ConfigState state;
    state.XvmDir = folder.dir();
    RecordingObserver observer;
    // ASSERT stops the test here, so the later checks never read state left by a failed call.
    ASSERT_TRUE(activ_conf(state, observer));
    EXPECT_EQ(state.XvmLines,
        (QStringList { QStringLiteral("// Загрузка"), QStringLiteral("${\"default/@xvm.xc\"}") }));
    // The line was not the file's start, so the line break before it counts as the blank.
    EXPECT_EQ(state.MainConfigFile, QStringLiteral("@xvm.xc"));
}

// A reference with no folder gives ConfigSubDir "\\", so ConfigDir ends in "/\\"; loadMainConfig
// must still open main.xc in the XVM folder itself.
TEST(ActivConf, MainFileWithoutFolderLoadsThroughTheDoubleSeparator)
{
    XvmFolder folder;
    folder.write(QStringLiteral("xvm.xc"), " ${\"main.xc\"}");
    folder.write(QStringLiteral("main.xc"), "{ \"configVersion\": \"1\" }\n");
    ConfigState state;
    state.XvmDir = folder.dir();
    RecordingObserver observer;
    ASSERT_TRUE(activ_conf(state, observer));
    EXPECT_TRUE(state.ConfigDir.endsWith(QStringLiteral("/\\")));
    QString error;
    // The error text comes back through the pointer and is printed if the load fails.
    ASSERT_TRUE(loadMainConfig(state, &error)) << error.toStdString();
    EXPECT_EQ(
        state.MainConfigLines(), QStringList { QStringLiteral("{ \"configVersion\": \"1\" }") });
    // The header section records the main file's name as its FileName.
    EXPECT_EQ(state.section(SectionId::Header).FileName, QStringLiteral("main.xc"));
}

// activ_conf accepts a reference to a file that does not exist, but loadMainConfig then fails with
// an empty error, which separates a missing file from the named problems tested below.
TEST(LoadMainConfig, AMissingMainFileIsNotLoaded)
{
    XvmFolder folder;
    folder.write(QStringLiteral("xvm.xc"), " ${\"gone/main.xc\"}");
    ConfigState state;
    state.XvmDir = folder.dir();
    RecordingObserver observer;
    ASSERT_TRUE(activ_conf(state, observer));
    QString error;
    EXPECT_FALSE(loadMainConfig(state, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FALSE(state.section(SectionId::Header).Loaded);
}

// A pipe or a folder where xvm.xc or the main file should be is never opened
// to wait for a writer, and neither is called missing, nor is a file that may
// not be read: the warning names it and says what it is.
TEST(ActivConf, WhatStandsInPlaceOfTheBootOrMainFileIsNamed)
{
    // Put chooses what is placed where the file should be; Problem is the kind the expected
    // message must name.
    enum class Put { Pipe, Folder, Unreadable };
    struct Case
    {
        const char *name;
        const char *file;
        Put put;
        SectionFile::Problem problem;
    };
    const Case cases[] = {
        { "BootFilePipe", "xvm.xc", Put::Pipe, SectionFile::Problem::NotRegularFile },
        { "BootFileFolder", "xvm.xc", Put::Folder, SectionFile::Problem::IsFolder },
        { "BootFileUnreadable", "xvm.xc", Put::Unreadable, SectionFile::Problem::NotReadable },
        { "MainFilePipe", "cfg/main.xc", Put::Pipe, SectionFile::Problem::NotRegularFile },
        { "MainFileFolder", "cfg/main.xc", Put::Folder, SectionFile::Problem::IsFolder },
        { "MainFileUnreadable", "cfg/main.xc", Put::Unreadable, SectionFile::Problem::NotReadable },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        XvmFolder folder;
        // cfg is created in every case so the main-file cases have a parent folder; for the Folder
        // case, mkpath later creates cfg/main.xc itself.
        ASSERT_TRUE(QDir().mkpath(folder.dir() + QStringLiteral("cfg")));
        // Main-file cases first need a valid xvm.xc pointing at cfg/main.xc, so that the failure
        // happens in loadMainConfig rather than in activ_conf.
        const bool boot = QLatin1String(c.file) == QLatin1String("xvm.xc");
        if (!boot)
            folder.write(QStringLiteral("xvm.xc"), " ${\"cfg/main.xc\"}");
        const QString path = folder.dir() + QLatin1String(c.file);
        switch (c.put) {
        case Put::Pipe:
            // Opening a FIFO for reading blocks until a writer appears, so this case would hang if
            // the code opened the pipe.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Put::Folder:
            ASSERT_TRUE(QDir().mkpath(path));
            break;
        case Put::Unreadable:
            folder.write(QLatin1String(c.file), "{}\r\n");
            // Clearing every permission bit makes the file exist while refusing reads.
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
            break;
        }
        ConfigState state;
        state.XvmDir = folder.dir();
        RecordingObserver observer;
        // The expected text is built by the same problemMessage call, so the test checks which
        // path and which problem are named, not the exact wording.
        const QString named = SectionFile::problemMessage(path, c.problem);
        const TestSupport::PermissionsHold permissions;
        if (boot) {
            // A pipe, a folder or an unreadable file all count as present, so the warning is
            // "BootNotRead" rather than the missing-file "Msg1".
            EXPECT_FALSE(bootFileMissing(state.XvmDir));
            EXPECT_FALSE(activ_conf(state, observer));
            EXPECT_EQ(observer.warnings, QStringList { QStringLiteral("BootNotRead") });
            EXPECT_EQ(observer.details, QStringList { named });
            // With no usable boot file there is no main file to load, so boot cases end here.
            continue;
        }
        ASSERT_TRUE(activ_conf(state, observer));
        QString error;
        EXPECT_FALSE(loadMainConfig(state, &error));
        EXPECT_EQ(error, named);
    }
}

// A reference that ends in "/" names a folder, not a main file: said so.
TEST(LoadMainConfig, AReferenceToAFolderIsNamedAsAFolder)
{
    XvmFolder folder;
    // The reference ends in '/', so although cfg/main.xc exists, the error must name dir()+"cfg/"
    // as a folder.
    folder.write(QStringLiteral("xvm.xc"), " ${\"cfg/\"}");
    folder.touch({ "cfg/main.xc" });
    ConfigState state;
    state.XvmDir = folder.dir();
    RecordingObserver observer;
    ASSERT_TRUE(activ_conf(state, observer));
    QString error;
    EXPECT_FALSE(loadMainConfig(state, &error));
    EXPECT_EQ(error,
        SectionFile::problemMessage(
            folder.dir() + QStringLiteral("cfg/"), SectionFile::Problem::IsFolder));
}

namespace {

// "-1" is the expected result when no file is named; most keys include their quotes, as in
// "\"battle\"".
struct FindCase
{
    const char *name;
    QStringList lines;
    const char *key;
    const char *fileName;
};

// clang-format off
const std::vector<FindCase> kFindCases = {
    {"reference_after_key",
     {"  \"battle\": ${\"battle.xc\":\"battle\"},"},           "\"battle\"", "battle.xc"},
    {"blanks_inside_quotes_trimmed",
     {"\"battle\": ${\" sub/battle.xc \":\"battle\"}"},       "\"battle\"", "sub/battle.xc"},
    {"inline_section_has_no_file",
     {"\"battle\": {", "  \"enabled\": true", "}"},          "\"battle\"", "-1"},
    {"comment_lines_are_skipped",
     {"// \"battle\": ${\"old.xc\":\"battle\"}", "\"battle\": ${\"new.xc\"}"},
                                                              "\"battle\"", "new.xc"},
    {"block_comments_are_skipped",
     {"/* \"battle\": ${\"old.xc\":\"battle\"},", "   \"battle\": ${\"older.xc\"} */",
      "\"battle\": ${\"new.xc\"}"},                          "\"battle\"", "new.xc"},
    {"trailing_comment_is_skipped",
     {"\"battle\": {}, // ${\"old.xc\"}", "\"battle\": ${\"new.xc\"}"},
                                                              "\"battle\"", "new.xc"},
    {"key_in_trailing_comment_only",
     {"\"x\": 1, // \"battle\": ${\"old.xc\"}"},             "\"battle\"", "-1"},
    {"first_dollar_of_the_line_counts",
     {"\"x\": ${\"x.xc\"}, \"battle\": ${\"b.xc\"}"},          "\"battle\"", "x.xc"},
    {"reference_before_key_only",
     {"${\"a.xc\"} \"battle\""},                               "\"battle\"", "-1"},
    {"first_qualifying_line_wins",
     {"\"battle\": {", "\"battle\": ${\"b.xc\"}", "\"battle\": ${\"c.xc\"}"},
                                                              "\"battle\"", "b.xc"},
    {"reference_without_quotes",
     {"\"battle\": ${battle.xc}"},                             "\"battle\"", "-1"},
    {"no_quote_after_dollar_takes_text_before_first_quote",
     {"ref battle\" ${x}"},                                    "battle",     "ref battle"},
    {"empty_quotes",
     {"\"battle\": ${\"\":\"battle\"}"},                       "\"battle\"", "-1"},
    {"key_is_case_sensitive",
     {"\"Battle\": ${\"b.xc\"}"},                              "\"battle\"", "-1"},
    {"longer_key_does_not_match_quoted_key",
     {"\"battleResults\": ${\"r.xc\"}", "\"battle\": ${\"b.xc\"}"},
                                                              "\"battle\"", "b.xc"},
    {"object_name_after_reference_is_not_the_key",
     {"\"minimapAlt\": ${\"minimapAlt.xc\":\"minimap\"}", "\"minimap\": ${\"minimap.xc\"}"},
                                                              "\"minimap\"", "minimap.xc"},
    {"name_in_another_keys_reference_is_not_the_key",
     {"\"hitLog\": ${\"battle.xc\":\"battle\"}, \"x\": ${\"x.xc\"}", "\"battle\": ${\"b.xc\"}"},
                                                              "\"battle\"", "b.xc"},
    {"control_characters_are_blanks",
     {"\x01\"battle\": ${\"\x02" "b.xc\x03\"}"},                "\"battle\"", "b.xc"},
    {"no_break_space_is_no_blank",
     {"\"battle\": ${\"\u00A0b.xc\"}"},                      "\"battle\"", "\u00A0b.xc"},
    {"empty_lines",
     {},                                                       "\"battle\"", "-1"},
    {"empty_key",
     {"\"battle\": ${\"b.xc\"}"},                              "",           "-1"},
};
// clang-format on

} // namespace

// Each row compares FindFilesXVM(key, lines) with the expected name. For example, "\"battle\":
// ${\" sub/battle.xc \":\"battle\"}" gives "sub/battle.xc": the text inside the quotes after ${,
// with blanks and control characters trimmed but a no-break space kept. The key must come before
// the line's first ${, and comment text is skipped.
TEST(FindFilesXVM, NamesTheFileOfTheKeysReference)
{
    for (const FindCase &c : kFindCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindFilesXVM(QString::fromUtf8(c.key), c.lines), QString::fromUtf8(c.fileName));
    }
}

// The file on disk is cfg/Battle.xc, while the reference says battle.xc and the folder is given
// with a trailing backslash; it is still expected to load, under the name as spelled in the
// reference.
TEST(CheckForFile, LoadsAnExistingFileAndTellsTheSplash)
{
    XvmFolder folder;
    folder.write(QStringLiteral("cfg/Battle.xc"), "\xEF\xBB\xBF{\r\n  \"battle\": {}\r\n}\r\n");
    const QStringList parent = { QStringLiteral("\"battle\": ${\"battle.xc\":\"battle\"}") };
    ConfigSection section;
    RecordingObserver observer;

    // parent holds the lines searched for the key's reference; "TabSheet2" is the page to show on
    // success.
    EXPECT_TRUE(CheckForFile(section, QStringLiteral("\"battle\""), parent,
        folder.dir() + QStringLiteral("cfg\\"), "TabSheet2", observer));
    EXPECT_TRUE(section.Loaded);
    EXPECT_EQ(section.FileName, QStringLiteral("battle.xc"));
    // Three lines are expected from three CRLF-ended lines, with the BOM recognised as Utf8Bom
    // rather than read as text.
    EXPECT_EQ(section.Lines.size(), 3);
    EXPECT_EQ(section.Encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(observer.loading, QStringList { QStringLiteral("battle.xc") });
    EXPECT_TRUE(observer.hidden.isEmpty());
    // A page hidden by an earlier configuration comes back.
    EXPECT_EQ(observer.shown, QStringList { QStringLiteral("TabSheet2") });
}

namespace {

// A null tab is a section with no page, so nothing may be hidden for it.
struct MissingCase
{
    const char *name;
    QStringList parent;
    const char *tab;
    const char *fileName;
};

const std::vector<MissingCase> kMissingCases = {
    { "file_missing_hides_tab", { "\"login\": ${\"login.xc\"}" }, "TabSheet3", "login.xc" },
    { "no_reference_hides_tab", { "\"login\": {" }, "TabSheet3", "-1" },
    { "no_tab_hides_nothing", { "\"login\": ${\"login.xc\"}" }, nullptr, "login.xc" },
};

} // namespace

TEST(CheckForFile, MissingFileEmptiesTheListAndHidesThePage)
{
    for (const MissingCase &c : kMissingCases) {
        SCOPED_TRACE(c.name);
        XvmFolder folder;
        folder.write(QStringLiteral("-1"), "not a section\r\n"); // never taken for "no reference"
        ConfigSection section;
        // Stale lines and Loaded are set beforehand to prove that a failed check clears them
        // instead of keeping an earlier file's content.
        section.Lines = QStringList { QStringLiteral("stale") };
        section.Loaded = true;
        RecordingObserver observer;

        EXPECT_FALSE(CheckForFile(
            section, QStringLiteral("\"login\""), c.parent, folder.dir(), c.tab, observer));
        EXPECT_FALSE(section.Loaded);
        EXPECT_TRUE(section.Lines.isEmpty());
        EXPECT_EQ(section.FileName, QString::fromUtf8(c.fileName));
        EXPECT_TRUE(observer.loading.isEmpty());
        // A page is hidden only when the row names one, and never shown on failure.
        EXPECT_EQ(
            observer.hidden, c.tab ? QStringList { QString::fromUtf8(c.tab) } : QStringList());
        EXPECT_TRUE(observer.shown.isEmpty());
    }
}

// A folder named login.xc is in the file's place: the check fails, hides the page, and reports
// exactly once through fileUnreadable with the native-separator path.
TEST(CheckForFile, AFolderInTheFilesPlaceIsNamedAndItsPageHidden)
{
    XvmFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.dir() + QStringLiteral("login.xc")));
    ConfigSection section;
    RecordingObserver observer;
    EXPECT_FALSE(CheckForFile(section, QStringLiteral("\"login\""),
        { QStringLiteral("\"login\": ${\"login.xc\"}") }, folder.dir(), "TabSheet3", observer));
    EXPECT_EQ(observer.hidden, QStringList { QStringLiteral("TabSheet3") });
    ASSERT_EQ(observer.unreadable.size(), 1);
    // Only the path is required here; the next test checks the exact problemMessage text.
    EXPECT_TRUE(observer.unreadable.first().contains(
        QDir::toNativeSeparators(folder.dir() + QStringLiteral("login.xc"))))
        << observer.unreadable.first().toStdString();
}

// What is in a file's place is named with the file: a folder, or a pipe
// (which is never opened to wait for a writer).
TEST(CheckForFile, WhatIsInTheFilesPlaceIsNamedWithTheFile)
{
    struct Case
    {
        const char *name;
        bool pipe;
        SectionFile::Problem problem;
    };
    const Case cases[] = {
        { "Folder", false, SectionFile::Problem::IsFolder },
        { "Pipe", true, SectionFile::Problem::NotRegularFile },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        XvmFolder folder;
        const QString path = folder.dir() + QStringLiteral("login.xc");
        // Both branches must succeed; a pipe is made with mode 0600, a folder with mkpath.
        ASSERT_TRUE(c.pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                           : QDir().mkpath(path));
        ConfigSection section;
        RecordingObserver observer;
        EXPECT_FALSE(CheckForFile(section, QStringLiteral("\"login\""),
            { QStringLiteral("\"login\": ${\"login.xc\"}") }, folder.dir(), "TabSheet3", observer));
        EXPECT_EQ(observer.hidden, QStringList { QStringLiteral("TabSheet3") });
        EXPECT_EQ(
            observer.unreadable, QStringList { SectionFile::problemMessage(path, c.problem) });
    }
}

// The main file references only minimap.xc, which does not exist; circles.xc exists but must stay
// unloaded, because its parent section failed to load.
TEST(CheckForFile, MissingParentHidesTheChildPageToo)
{
    XvmFolder folder;
    folder.write(QStringLiteral("xvm.xc"), " ${\"cfg/@xvm.xc\"}");
    folder.write(QStringLiteral("cfg/@xvm.xc"), "\"minimap\": ${\"minimap.xc\"},\r\n");
    folder.write(QStringLiteral("cfg/circles.xc"), "{}\r\n");
    ConfigState state;
    state.XvmDir = folder.dir();
    RecordingObserver observer;
    ASSERT_TRUE(activ_conf(state, observer));
    // Called without an error pointer; only the result is checked.
    ASSERT_TRUE(loadMainConfig(state));

    // Sections are checked in table order, so each row sees the results of the rows checked before
    // it.
    for (const SectionLocation &location : sectionLocations())
        checkSection(state, location, observer);

    EXPECT_TRUE(observer.hidden.contains(QStringLiteral("TabSheet10")));
    EXPECT_TRUE(observer.hidden.contains(QStringLiteral("TabSheet9_2_1")));
    EXPECT_FALSE(state.section(SectionId::Circles).Loaded);
    // 22 pages hidden: every section but the two that share the battle page.
    EXPECT_EQ(observer.hidden.size(), 22);
}

// The table holds kSectionCount-1 rows, and each row's id is its index plus one, so the id with
// value 0 is never listed and the rest come in id order.
TEST(SectionLocations, ListsTheSectionsInLoadOrder)
{
    const QVector<SectionLocation> &table = sectionLocations();
    ASSERT_EQ(table.size(), kSectionCount - 1);
    QStringList tabs;
    for (int i = 0; i < table.size(); ++i) {
        const SectionLocation &row = table.at(i);
        SCOPED_TRACE(row.sectionKey);
        EXPECT_EQ(int(row.id), i + 1);
        const QString key = QString::fromLatin1(row.sectionKey);
        EXPECT_TRUE(key.startsWith(QLatin1Char('"')) && key.endsWith(QLatin1Char('"')));
        if (row.hiddenTab)
            tabs.append(QString::fromLatin1(row.hiddenTab));
        // Circles and Lines hang from Minimap, Carousel from Hangar, and every other row from
        // Header.
        const bool fromMinimap = row.id == SectionId::Circles || row.id == SectionId::Lines;
        const SectionId parent = fromMinimap ? SectionId::Minimap
            : row.id == SectionId::Carousel  ? SectionId::Hangar
                                             : SectionId::Header;
        EXPECT_EQ(row.parent, parent);
        // Only FragCorrelation and ExpertPanel lack a hiddenTab; every other row names one.
        const bool onBattlePage
            = row.id == SectionId::FragCorrelation || row.id == SectionId::ExpertPanel;
        EXPECT_EQ(row.hiddenTab == nullptr, onBattlePage);
    }
    // Names shared by several rows count once, leaving 22 distinct pages.
    tabs.removeDuplicates();
    EXPECT_EQ(tabs.size(), 22);
}

// The second run works on an already cleared state and must leave it empty as well. FileName is
// set but not checked after clearing.
TEST(FreeStringLists, ReleasesEverythingAndCanRunTwice)
{
    ConfigState state;
    state.XvmLines = QStringList { QStringLiteral("x") };
    state.ColorSubstList.add(QStringLiteral("a=#000000"));
    state.AlphaSubstList.add(QStringLiteral("a"));
    state.LineSubstList.add(QStringLiteral("def.a"));
    for (ConfigSection &section : state.sections) {
        section.Lines = QStringList { QStringLiteral("line") };
        section.FileName = QStringLiteral("f.xc");
        section.Loaded = true;
    }
    for (int run = 0; run < 2; ++run) {
        FreeStringLists(state);
        EXPECT_TRUE(state.XvmLines.isEmpty());
        EXPECT_TRUE(state.ColorSubstList.isEmpty());
        EXPECT_TRUE(state.AlphaSubstList.isEmpty());
        EXPECT_TRUE(state.LineSubstList.isEmpty());
        for (const ConfigSection &section : state.sections) {
            EXPECT_TRUE(section.Lines.isEmpty());
            EXPECT_FALSE(section.Loaded);
        }
    }
}

TEST(SampleConfiguration, ResolvesEverySectionReferenceAndLoadsItsFiles)
{
    // The sample tree is copied into a scratch folder so that any write would touch only the copy;
    // the byte comparison at the end catches such a write.
    QTemporaryDir scratch;
    ASSERT_TRUE(TestSupport::copyTree(TestSupport::sampleXvmDir(), scratch.path()));
    ConfigState state;
    state.XvmDir = scratch.path() + QLatin1Char('/');
    RecordingObserver observer;
    ASSERT_TRUE(activ_conf(state, observer));
    EXPECT_EQ(state.ConfigSubDir, QStringLiteral("default\\"));
    EXPECT_EQ(state.MainConfigFile, QStringLiteral("@xvm.xc"));
    ASSERT_TRUE(loadMainConfig(state));
    const QStringList &main = state.MainConfigLines();
    // The "date" line is found with Search_Line from index 0 and passed through new_change_str and
    // DelStartEnd; the result must be 10 characters long.
    EXPECT_EQ(DelStartEnd(new_change_str(QStringLiteral("\"date\""),
                              main.at(Search_Line(0, QStringLiteral("\"date\""), main))))
                  .size(),
        10);

    for (const SectionLocation &location : sectionLocations()) {
        SCOPED_TRACE(location.sectionKey);
        // Taken before checkSection; because rows come in table order, the parent's Loaded flag
        // reflects checks made earlier in this loop.
        const ConfigSection &parent = state.section(location.parent);
        const bool loaded = checkSection(state, location, observer);
        const ConfigSection &section = state.section(location.id);
        // The main file references every section; a child is found once its parent loads.
        if (location.parent == SectionId::Header || parent.Loaded)
            EXPECT_NE(section.FileName, QStringLiteral("-1"));
        // A section counts as present when its reference resolved and the named file exists under
        // default/; checkSection's result must match this in both directions.
        const bool present = section.FileName != QStringLiteral("-1")
            && QFileInfo::exists(state.XvmDir + QStringLiteral("default/") + section.FileName);
        EXPECT_EQ(loaded, present);
    }
    // Nothing was written: the copy is still the sample, byte for byte.
    EXPECT_EQ(readBytes(scratch.filePath(QStringLiteral("default/@xvm.xc"))),
        readBytes(TestSupport::sampleXvmDir() + QStringLiteral("/default/@xvm.xc")));
}

TEST(SampleConfiguration, MainFileRoundTripsByteForByte)
{
    const QString path = TestSupport::sampleXvmDir() + QStringLiteral("/default/@xvm.xc");
    // The file loads into an optional; encoding its lines again with the detected encoding must
    // reproduce the file's bytes exactly, BOM and line endings included.
    const auto loaded = SectionFile::load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->encoding, TextEncoding::Utf8Bom);
    EXPECT_EQ(SectionFile::encode(loaded->lines, loaded->encoding), readBytes(path));
}
