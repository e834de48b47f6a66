// Saves through the page buttons while other programs work on the same files:
// a program writing a file slowly, another copy of Plindor saving the same
// file, a pipe or a device put in a file's place, files reached through
// links, and files in an encoding that cannot hold every character. The bytes
// on disk and the messages.

#include "samplewindow.h"

#include "keyinput.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TestSupport::Pipe;

// Long enough for any machine; only there so that a hang fails the test
// instead of blocking the run.
constexpr int kTimeOutSeconds = 60;

// Waits for a child process; kills it when it does not end in time.
bool finished(pid_t child)
{
    for (int i = 0; i < kTimeOutSeconds * 100; ++i) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

class Squad final : public SampleWindow
{
public:
    Squad() { showInnerPage("PageControl3", "TabSheet3_3"); }
    QString path() const { return configDir() + QStringLiteral("squad.xc"); }
    QString shown() const { return control<QLineEdit>("Edit11")->text(); }
    QString lastMessage() const { return prompts->messages.value(prompts->messages.size() - 1); }
};

} // namespace

// Another program truncates the file, writes half of it, pauses and writes
// the rest. A save pressed in the pause writes nothing and says why; the
// file ends as that program wrote it, and a save after it writes the edits.
// So too for a file that was never balanced: a stray closing brace, as a few
// players' files have, does not keep the half from reading as cut short.
TEST(SharedFileSave, ASaveDuringAnotherProgramsSlowWriteWritesNothingAndSaysWhy)
{
    struct Case
    {
        const char *name;
        QByteArray after; // what the file holds after its own text
    };
    const Case cases[] = {
        { "BalancedFile", {} },
        { "StrayClosingBrace", "}\r\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Squad w;
        ASSERT_TRUE(w.copied);
        w.write("squad.xc", w.bytes("squad.xc") + c.after);
        w.press("BtRefresh4");
        const QByteArray theirs
            = replaced(w.bytes("squad.xc"), "\"showClan\": false", "\"showClan\": true");
        ASSERT_FALSE(theirs.isEmpty());
        TestSupport::retypeText(w.control<QLineEdit>("Edit11"), QStringLiteral("{{nick}}"));
        auto *enabled = w.control<QCheckBox>("CheckBox35"); // its line is in the first half
        ASSERT_TRUE(enabled->isChecked());
        enabled->click();

        Pipe halfWritten;
        Pipe goOn;
        ASSERT_TRUE(halfWritten.ok && goOn.ok);
        const QByteArray path = QFile::encodeName(w.path());
        const qsizetype half = theirs.size() / 2;
        ASSERT_GT(theirs.indexOf("\"enabled\""), 0);
        ASSERT_LT(theirs.indexOf("\"enabled\""), half - 20);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            const int fd = ::open(path.constData(), O_WRONLY | O_TRUNC);
            bool ok = fd >= 0 && ::write(fd, theirs.constData(), size_t(half)) == half;
            halfWritten.send('h');
            ok = goOn.receive() == 'g' && ok;
            ok = ok && ::write(fd, theirs.constData() + half, size_t(theirs.size() - half)) > 0;
            ::close(fd);
            std::_Exit(ok ? 0 : 1);
        }
        ASSERT_EQ(halfWritten.receive(), 'h');
        w.press("BtSave4");
        goOn.send('g');
        ASSERT_TRUE(finished(writer));

        EXPECT_EQ(w.bytes("squad.xc"), theirs);
        ASSERT_EQ(w.prompts->messages.size(), 1);
        EXPECT_TRUE(w.lastMessage().contains(QLatin1String("squad.xc: the file seems to be being "
                                                           "written by another program")))
            << w.lastMessage().toStdString();
        // The edits are kept on screen.
        EXPECT_EQ(w.shown(), QStringLiteral("{{nick}}"));
        EXPECT_FALSE(enabled->isChecked());

        w.press("BtSave4");
        EXPECT_EQ(w.bytes("squad.xc"),
            replaced(replaced(theirs, "\"{{rlevel}} {{vehicle}}\"", "\"{{nick}}\""),
                "\"enabled\": true", "\"enabled\": false"));
        EXPECT_EQ(w.prompts->messages.size(), 1);
    }
}

// Two copies of the program, each changing its own value of one file, press
// Save at the same moment, over and over: after each round the file holds
// both changes, and neither copy is told of a problem.
TEST(SharedFileSave, TwoCopiesSavingOneFileAtOnceKeepBothChanges)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    w.showInnerPage("PageControl3", "TabSheet3_1");
    constexpr int kRounds = 20;
    struct Copy
    {
        const char *box;
        const char *key;
        bool initial;
        Pipe go;
        Pipe done;
        pid_t pid = -1;
    };
    Copy copies[] = { { "sCheckBox1", "masteryMarkInTechTree", true, {}, {}, -1 },
        { "sCheckBox2", "hidePricesInTechTree", false, {}, {}, -1 } };
    for (Copy &copy : copies) {
        ASSERT_TRUE(copy.go.ok && copy.done.ok);
        ASSERT_EQ(w.control<QCheckBox>(copy.box)->isChecked(), copy.initial);
        copy.pid = ::fork();
        ASSERT_GE(copy.pid, 0);
        if (copy.pid == 0) {
            auto *box = w.control<QCheckBox>(copy.box);
            for (int round = 0; round < kRounds && copy.go.receive() == 'g'; ++round) {
                box->setChecked(!box->isChecked());
                const qsizetype told = w.prompts->messages.size();
                w.press("BtSave4");
                copy.done.send(w.prompts->messages.size() == told ? 'k' : 'm');
            }
            std::_Exit(0);
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const Copy &copy : copies)
            copy.go.send('g');
        for (const Copy &copy : copies)
            EXPECT_EQ(copy.done.receive(), 'k') << copy.box;
        const QByteArray file = w.bytes("hangar.xc");
        bool both = true;
        for (const Copy &copy : copies) {
            const bool value = copy.initial == (round % 2 == 1);
            const QByteArray line
                = QByteArray("\"") + copy.key + "\": " + (value ? "true" : "false");
            EXPECT_TRUE(file.contains(line)) << line.constData();
            both = both && file.contains(line);
        }
        if (!both)
            break;
    }
    for (const Copy &copy : copies) {
        copy.go.send('q'); // a copy still waiting for a round ends
        EXPECT_TRUE(finished(copy.pid));
    }
}

namespace {

enum class InPlace { Pipe, DeviceLink, Socket };

// In a child process: a Save and a Refresh with a pipe, a link to an endless
// device or a socket in place of the squad file. Prints the messages; ends with 0
// when the window neither hung nor ran out of memory.
void pressButtonsOn(InPlace what)
{
    ::alarm(kTimeOutSeconds);
    Squad w;
    if (!w.copied)
        std::_Exit(2);
    // Room for the window, not for reading a device to its end.
    long pages = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    const rlim_t room = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + (rlim_t(1) << 30);
    const rlimit limit { room, room };
    if (pages <= 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    w.type("Edit11", QStringLiteral("{{nick}}"));
    const QByteArray path = QFile::encodeName(w.path());
    ::unlink(path.constData());
    bool placed = false;
    switch (what) {
    case InPlace::Pipe:
        placed = ::mkfifo(path.constData(), 0600) == 0;
        break;
    case InPlace::DeviceLink:
        placed = ::symlink("/dev/zero", path.constData()) == 0;
        break;
    case InPlace::Socket:
        placed = TestSupport::placeSocket(w.path());
        break;
    }
    if (!placed)
        std::_Exit(4);
    w.press("BtSave4");
    w.press("BtRefresh4");
    w.press("BtSave4");
    std::fprintf(stderr, "%s\n", qPrintable(w.prompts->messages.join(QLatin1Char('\n'))));
    struct stat info
    {
    };
    const mode_t kind = what == InPlace::Pipe ? S_IFIFO
        : what == InPlace::Socket             ? S_IFSOCK
                                              : S_IFLNK;
    const bool left = ::lstat(path.constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
    std::_Exit(left ? 0 : 5);
}

} // namespace

// A pipe waits for a writer and a link to /dev/zero never ends: neither
// hangs the window or ends the program. A socket cannot be opened at all. The
// save names the file and what is in its place, and leaves that as it is.
TEST(SharedFileSaveDeathTest, APipeOrADeviceInAFilesPlaceIsNamedAndNeverWaitedOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const InPlace what : { InPlace::Pipe, InPlace::DeviceLink, InPlace::Socket }) {
        SCOPED_TRACE(int(what));
        EXPECT_EXIT(pressButtonsOn(what), ::testing::ExitedWithCode(0),
            "squad.xc: this is not an ordinary file");
    }
}

namespace {

// A squad file in Windows-1251 ("Отряд" in a comment), or one without a
// mark that is UTF-8 but for one stray byte, which reads as Windows-1251.
const QByteArray kWindows1251Squad = "{\r\n  \"squad\": {\r\n    // \xCE\xF2\xF0\xFF\xE4\r\n"
                                     "    \"enabled\": true,\r\n    \"showClan\": false,\r\n"
                                     "    \"formatInfoField\": \"{{vehicle}}\"\r\n  }\r\n}\r\n";
const QByteArray kStrayByteSquad = "{\n  \"squad\": {\n    // \xD0\x9E\xD1\x82\xFF\n"
                                   "    \"enabled\": true,\n    \"showClan\": false,\n"
                                   "    \"formatInfoField\": \"{{vehicle}}\"\n  }\n}\n";

} // namespace

// A value with a character the file's encoding cannot hold is not written
// (no "?" in its place): the save names the file and the key, and the page
// shows what the file holds. A character the encoding holds is written as
// its byte.
TEST(SharedFileSave, AValueTheFilesEncodingCannotHoldIsRefusedAndNamed)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        QString typed;
        QByteArray written; // the token the file holds after the save
    };
    const Case cases[] = {
        { "StarInWindows1251", kWindows1251Squad, QStringLiteral("\u2605 {{nick}}"),
            "\"{{vehicle}}\"" },
        { "StarInStrayByteFile", kStrayByteSquad, QStringLiteral("\u2605 {{nick}}"),
            "\"{{vehicle}}\"" },
        { "CyrillicInWindows1251", kWindows1251Squad, QStringLiteral("\u0429 {{nick}}"),
            "\"\xD9 {{nick}}\"" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Squad w;
        ASSERT_TRUE(w.copied);
        w.write("squad.xc", c.file);
        w.press("BtRefresh4");
        ASSERT_EQ(w.shown(), QStringLiteral("{{vehicle}}"));
        w.type("Edit11", c.typed);
        w.press("BtSave4");

        EXPECT_EQ(w.bytes("squad.xc"), replaced(c.file, "\"{{vehicle}}\"", c.written));
        const bool refused = c.written == "\"{{vehicle}}\"";
        if (refused) {
            ASSERT_EQ(w.prompts->messages.size(), 1);
            EXPECT_TRUE(w.lastMessage().contains(QLatin1String("squad.xc: formatInfoField")))
                << w.lastMessage().toStdString();
            EXPECT_TRUE(w.lastMessage().contains(QLatin1String("Windows-1251")));
            EXPECT_EQ(w.shown(), QStringLiteral("{{vehicle}}"));
        } else {
            EXPECT_TRUE(w.prompts->messages.isEmpty());
            EXPECT_EQ(w.shown(), c.typed);
        }
    }
}

namespace {

QByteArray utf16WithMark(const QByteArray &utf8, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
        QStringEncoder::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

// A UTF-16 file with an odd number of bytes, its last byte half a character:
// a save that changes a value keeps that byte as every other one.
TEST(SharedFileSave, AUtf16FileKeepsItsOddLastByteThroughASave)
{
    struct Case
    {
        const char *name;
        bool bigEndian;
        QByteArray lastByte;
    };
    const Case cases[] = {
        { "LittleEndian", false, "\n" },
        { "BigEndian", true, "}" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Squad w;
        ASSERT_TRUE(w.copied);
        const QByteArray text = w.bytes("squad.xc");
        w.write("squad.xc", utf16WithMark(text, c.bigEndian) + c.lastByte);
        w.press("BtRefresh4");
        ASSERT_EQ(w.shown(), QStringLiteral("{{rlevel}} {{vehicle}}"));
        TestSupport::retypeText(w.control<QLineEdit>("Edit11"), QStringLiteral("{{nick}}"));
        w.press("BtSave4");

        EXPECT_TRUE(w.prompts->messages.isEmpty()) << w.lastMessage().toStdString();
        EXPECT_EQ(w.bytes("squad.xc"),
            utf16WithMark(replaced(text, "\"{{rlevel}} {{vehicle}}\"", "\"{{nick}}\""), c.bigEndian)
                + c.lastByte);
        EXPECT_EQ(w.shown(), QStringLiteral("{{nick}}"));
    }
}

// A save whose changed values were not written says that other changes were
// saved only when a file took some.
TEST(SharedFileSave, TheMessageSaysOtherChangesWereSavedOnlyWhenSomeWere)
{
    for (const bool otherChange : { false, true }) {
        SCOPED_TRACE(otherChange);
        Squad w;
        ASSERT_TRUE(w.copied);
        w.type("Edit11", QStringLiteral("{{nick}}"));
        if (otherChange)
            w.control<QCheckBox>("CheckBox36")->setChecked(true);
        // Another program drops the edited key.
        w.write("squad.xc",
            replaced(w.bytes("squad.xc"), "\"formatInfoField\": \"{{rlevel}} {{vehicle}}\",", ""));
        w.press("BtSave4");

        ASSERT_EQ(w.prompts->messages.size(), 1);
        const QString message = w.lastMessage();
        EXPECT_TRUE(message.contains(QLatin1String("squad.xc: formatInfoField")))
            << message.toStdString();
        EXPECT_EQ(message.contains(QLatin1String("The other changes were saved")), otherChange)
            << message.toStdString();
        EXPECT_EQ(w.bytes("squad.xc").contains("\"showClan\": true"), otherChange);
    }
}

// The XVM folder is reached through a linked folder, and the login file is a
// relative link out of it (xvm/default/login.xc -> ../../login.xc, which the
// system resolves from the folder the link really stands in). The page reads
// and saves the file the links lead to; no file appears beside the linked
// folder, and the link stays a link.
TEST(SharedFileSave, AFileReachedThroughLinksIsSavedWhereTheLinksLead)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    const QString root = QDir::cleanPath(w.configDir() + QStringLiteral("../.."));
    const QString real = root + QStringLiteral("/real");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QDir().rename(root + QStringLiteral("/xvm"), real + QStringLiteral("/xvm")));
    ASSERT_TRUE(QFile::link(QStringLiteral("real/xvm"), root + QStringLiteral("/xvm")));
    const QString realLogin = real + QStringLiteral("/login.xc");
    const QString link = real + QStringLiteral("/xvm/default/login.xc");
    ASSERT_TRUE(QDir().rename(link, realLogin));
    ASSERT_EQ(::symlink("../../login.xc", QFile::encodeName(link).constData()), 0);
    // Another program changes the real file: a Refresh shows it.
    const QByteArray theirs = replaced(
        TestSupport::readBytes(realLogin), "\"saveLastServer\": false", "\"saveLastServer\": true");
    ASSERT_TRUE(TestSupport::writeBytes(realLogin, theirs));
    w.press("BtRefresh3");
    ASSERT_TRUE(w.control<QCheckBox>("CheckBox25")->isChecked());

    auto *skipIntro = w.control<QCheckBox>("CheckBox24");
    ASSERT_TRUE(skipIntro->isChecked());
    skipIntro->click();
    w.press("BtSave3");

    EXPECT_TRUE(w.prompts->messages.isEmpty()) << w.prompts->messages.join('\n').toStdString();
    EXPECT_EQ(TestSupport::readBytes(realLogin),
        replaced(theirs, "\"skipIntro\": true", "\"skipIntro\": false"));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/login.xc")));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), realLogin);
    EXPECT_EQ(QFile::symLinkTarget(root + QStringLiteral("/xvm")), real + QStringLiteral("/xvm"));
    EXPECT_FALSE(skipIntro->isChecked());
}
