/*
 * Tests the update window against a local stub HTTP server: the silent check at start-up, the
 * check and download buttons, the checks made before a kept installer is started, and leaving the
 * window while a transfer runs. UpdateFixture builds the window in a scratch program folder with
 * scripted prompts that record messages, questions and started programs instead of showing them;
 * publish and publishInstaller put version, change log, installer and checksum files on the
 * server. Its check and download press a button and wait until no transfer runs, so assertions see
 * finished results. Expected messages are read from the same language files the window uses.
 */
#include "shell/tupdateform.h"
#include "shell/updateclient.h"

#include "config/inifile.h"
#include "config/sectionfile.h"
#include "config/updaterules.h"

#include "shellfakes.h"
#include "stubhttpserver.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/resource.h>

using TestSupport::waitUntil;

namespace {

// Server paths the window asks for: the published version first, and the change log only when that
// version differs from the window's own.
const QByteArray kVersionPath = "/Plindor/version.txt";
const QByteArray kChangeLogPath = "/Plindor/ChangeLog.txt";
// The window's own version: a published text equal to it once its line end is dropped means no
// update, and any other valid version, an older one included, counts as one.
const QString kOwnVersion = QStringLiteral("0.6.4.46");

// Raw 32-byte digest; publishInstaller writes it as hex, while UpdateRules::keepChecksum is handed
// it raw.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// The update window in a scratch program folder, asking a stub server.
struct UpdateFixture
{
    // A fresh folder per fixture, so the Updates folder, config.ini and any downloaded installer
    // vanish with it.
    QTemporaryDir programDir;
    StubHttpServer server;
    IniFile settings;
    // Tests that assign another language file here after FormCreate still expect their messages in
    // that language, so these expectations hold only if the window reads its message texts from
    // this object when it makes them.
    IniFile lang { QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng") };
    // Records messages, questions and started programs instead of showing or running them;
    // questionAnswer and startSucceeds script the answers.
    ScriptedPrompts prompts;
    // Declared last so it is destroyed first, while the server, settings and prompts whose
    // addresses it was handed still exist.
    std::unique_ptr<TUpdateForm> form;

    // With no address the stub server's url is used; an explicit empty QUrl means no server at
    // all. The two limits let a test shrink the installer's size and time caps.
    explicit UpdateFixture(std::optional<QUrl> address = std::nullopt,
        qint64 maxInstallerBytes = UpdateRules::kMaxInstallerBytes,
        int maxInstallerMs = UpdateRules::kMaxInstallerMs)
    {
        // Set before the form is built, since the form is handed this object's address and the
        // tests read HasUpdate and FileName back from it.
        settings = IniFile(programDir.filePath("config.ini"));
        form = std::make_unique<TUpdateForm>(
            TUpdateForm::Setup { programDir.path(), kOwnVersion, address ? *address : server.url(),
                &settings, &prompts, maxInstallerBytes, maxInstallerMs });
        form->FormCreate(lang);
    }

    // A server that never answers is given up soon; any other keeps the
    // program's own, generous limits.
    void giveUpSoon()
    {
        // Both limits are cut: the client's stall timeout covers a reply that stops sending, and
        // the check deadline covers the check as a whole.
        form->client().setStallTimeout(400);
        form->setCheckDeadline(400);
    }

    // With no name this is the Updates folder itself with a trailing slash, which QDir and its
    // entryList take as the folder.
    QString updates(const QString &name = QString()) const
    {
        return programDir.filePath(QStringLiteral("Updates/") + name);
    }
    // Finds a child widget by its object name in the window's form; null if the form has no such
    // name.
    template <class T> T *control(const char *name) const
    {
        return form->findChild<T *>(QLatin1String(name));
    }
    QString memo() const { return control<QPlainTextEdit>("Memo1")->toPlainText(); }
    // Button2 starts the download; its enabled state is how the tests read whether a check found
    // something to download.
    bool canDownload() const { return control<QPushButton>("Button2")->isEnabled(); }
    // Texts come from the Update section of whatever language file lang holds at the call.
    QString text(const char *key) const { return lang.readString("Update", key); }

    // The change log defaults to Changes, which the leaving test reads back from the memo.
    void publish(const QByteArray &version, const QByteArray &changeLog = "Changes")
    {
        server.set(kVersionPath, version);
        server.set(kChangeLogPath, changeLog);
    }
    QByteArray installerPath(const QByteArray &version) const
    {
        return "/Plindor/Plindor_" + version + ".exe";
    }
    // The checksum file holds the hex SHA-256 of checksumOf, two spaces and the file name, as
    // sha256sum writes it; bytes that differ from checksumOf publish an installer that fails its
    // check.
    void publishInstaller(
        const QByteArray &version, const QByteArray &bytes, const QByteArray &checksumOf)
    {
        server.set(installerPath(version), bytes);
        server.set(installerPath(version) + ".sha256",
            sha256(checksumOf).toHex() + "  Plindor_" + version + ".exe\n");
    }
    // The start-up check, run to its end; true when it found an update.
    bool checkAtStartup()
    {
        // The result is taken from updateFound, not from the window's state; the signal coming
        // more than once fails the test.
        int found = 0;
        const QMetaObject::Connection connection = QObject::connect(
            form.get(), &TUpdateForm::updateFound, form.get(), [&found] { ++found; });
        form->CheckVersion();
        // The check runs on after CheckVersion returns; waiting until it ends makes the count
        // final before it is read.
        EXPECT_TRUE(waitUntil([this] { return !form->isCheckingVersion(); }));
        QObject::disconnect(connection);
        EXPECT_LE(found, 1);
        return found == 1;
    }
    void check()
    {
        // Waiting on isTransferring rather than on a message also covers checks that end in
        // silence.
        form->Button1Click();
        ASSERT_TRUE(waitUntil([this] { return !form->isTransferring(); }));
    }
    void download()
    {
        form->Button2Click();
        ASSERT_TRUE(waitUntil([this] { return !form->isTransferring(); }));
    }
};

// While it lives, a file's problems are worded in `lang`, as the main
// window words them.
class ProblemWords final
{
public:
    // SectionFile keeps one process-wide wording function; this one words only NotRegularFile,
    // from the Message section of lang, and leaves every other problem empty.
    explicit ProblemWords(const IniFile &lang)
    {
        const QString notRegular = lang.readString("Message", "FileNotRegular");
        SectionFile::setProblemWords([notRegular](SectionFile::Problem problem) {
            return problem == SectionFile::Problem::NotRegularFile ? notRegular : QString();
        });
    }
    // Clearing it on destruction keeps the wording from leaking into later tests in the same
    // process; copying is deleted because a copy's destructor would clear it while the original
    // still lives.
    ~ProblemWords() { SectionFile::setProblemWords({}); }
    ProblemWords(const ProblemWords &) = delete;
    ProblemWords &operator=(const ProblemWords &) = delete;
};

// What the window showed while the start-up check held it open.
struct Shown
{
    bool opened = false;
    QString memo;
    // -1 marks a window the poll never read.
    int scroll = -1;
    bool canDownload = false;
};

// Leaves the window (as its exit button does) once its check has finished.
Shown leaveWhenChecked(UpdateFixture &fixture)
{
    auto shown = std::make_shared<Shown>();
    // Parented to the window, so it is destroyed with the window even if the poll never stops it.
    auto *poll = new QTimer(fixture.form.get());
    QObject::connect(poll, &QTimer::timeout, fixture.form.get(), [&fixture, shown, poll] {
        // A tick can come before the window is shown or while its change log is still arriving;
        // only a settled window that shows a memo or has given a message is read.
        if (!fixture.form->isVisible() || fixture.form->isTransferring())
            return;
        if (fixture.memo().isEmpty() && fixture.prompts.messages.isEmpty())
            return;
        shown->opened = true;
        shown->memo = fixture.memo();
        shown->scroll = fixture.control<QPlainTextEdit>("Memo1")->verticalScrollBar()->value();
        shown->canDownload = fixture.canDownload();
        poll->stop();
        // showFoundUpdate returns only once the window is left, so this press is what lets the
        // test go on.
        fixture.form->BtExitClick();
    });
    poll->start(20);
    // The timer ticks inside the event loop this call runs until the window is left.
    fixture.form->showFoundUpdate();
    poll->deleteLater();
    return *shown;
}

} // namespace

// ---------------------------------------------------------------- start-up

TEST(TUpdateFormStartup, SameVersionWithALineBreakShowsNothingAndClearsThePendingUpdate)
{
    // The published text carries CRLF; once the line end is dropped it equals the window's own
    // version.
    UpdateFixture fixture;
    fixture.publish("0.6.4.46\r\n");
    // A pending update left from an earlier run must be cleared by a check that finds nothing new.
    fixture.settings.writeString("Update", "HasUpdate", "1");
    EXPECT_FALSE(fixture.checkAtStartup());
    EXPECT_EQ(fixture.server.hits(kChangeLogPath), 0);
    EXPECT_FALSE(fixture.form->isVisible());
    EXPECT_EQ(fixture.settings.readString("Update", "HasUpdate"), "0");
    EXPECT_TRUE(fixture.prompts.messages.isEmpty());
}

TEST(TUpdateFormStartup, AnyOtherVersionOpensTheWindowWithTheChangeLogFromItsFirstLine)
{
    // Over 200 lines, far more than the memo shows at once, so a memo scrolled to its end would
    // read a nonzero scroll value; the CRLF ends must come out as plain line breaks.
    QByteArray changeLog = "Версия 0.7.0.0\r\n- исправлены ошибки\r\n";
    for (int i = 0; i < 200; ++i)
        changeLog += "- строка " + QByteArray::number(i) + "\r\n";
    // An older published version opens the window as a newer one does: any difference counts.
    for (const char *published : { "0.6.3.0", "0.7.0.0" }) {
        SCOPED_TRACE(published);
        UpdateFixture fixture;
        fixture.publish(published, changeLog);
        ASSERT_TRUE(fixture.checkAtStartup());
        EXPECT_FALSE(fixture.form->isVisible()); // its opener shows it
        const Shown shown = leaveWhenChecked(fixture);
        ASSERT_TRUE(shown.opened);
        EXPECT_TRUE(shown.memo.startsWith(QStringLiteral("Версия 0.7.0.0\n- исправлены ошибки")));
        // 0 means the change log is shown from its first line.
        EXPECT_EQ(shown.scroll, 0);
        EXPECT_TRUE(shown.canDownload);
        EXPECT_EQ(fixture.form->ActualVersion(), QString::fromLatin1(published));
        EXPECT_FALSE(fixture.form->installerStarted());
    }
}

// A published text, or a server, that no check may believe, and how the
// check button names what went wrong: the language key its message starts
// with and a text the message holds.
struct BadServer
{
    // Shapes the server before the check: by publishing a text, by setting a reply on the version
    // path, or by closing the server.
    const char *name;
    std::function<void(UpdateFixture &)> arrange;
    const char *messageKey;
    // Empty by default, and every message contains the empty string, so cases without a detail
    // check only the message's language key.
    const char *detail = "";
};

// The .invalid top-level domain is reserved and never resolves, so a redirect there could reach
// nothing even if followed.
const QByteArray kElsewhere = "http://updates.example.invalid/Plindor/version.txt";

// Shared by the start-up test and the check-button test, so each bad case must stay silent at
// start-up and be named when the player asks.
static const BadServer kBadServers[] = {
    { "HtmlPage", [](UpdateFixture &f) { f.publish("<html><body>Moved</body></html>"); },
        "BadVersion", "<html><body>Moved</body></html>" },
    { "PathClimb", [](UpdateFixture &f) { f.publish("../../x"); }, "BadVersion", "../../x" },
    { "NotPublished",
        [](UpdateFixture &f) {
            // A 404 is worded under the File key and names the file asked for, not the whole
            // address.
            f.server.set(kVersionPath, { 404, "gone" });
        },
        "File", "version.txt" },
    { "ServerError",
        [](UpdateFixture &f) {
            // The body looks like a version, yet with a 500 status it must not be believed.
            f.server.set(kVersionPath, { 500, "1.0" });
        },
        "ServerError", "HTTP 500" },
    { "Stalled",
        [](UpdateFixture &f) {
            f.server.set(kVersionPath, { 200, "", true });
            // Without the short limits a stall would last as long as the program's own limits
            // allow.
            f.giveUpSoon();
        },
        "TimedOut" },
    { "Refused", [](UpdateFixture &f) { f.server.close(); }, "NotConnect" },
    { "RedirectedElsewhere",
        [](UpdateFixture &f) {
            // A redirect to another host is not followed, and the message names the address it
            // pointed to.
            f.server.set(kVersionPath, { 302, "", false, "Location: " + kElsewhere + "\r\n" });
        },
        "Redirected", kElsewhere.constData() },
    { "TooLong", [](UpdateFixture &f) { f.publish("0.7.0.0" + QByteArray(100, ' ')); }, "TooLarge",
        "version.txt" },
    { "Endless",
        [](UpdateFixture &f) {
            // A body that never ends is caught by the same size limit as a version text that is
            // too long.
            f.server.set(kVersionPath, { 200, "", false, {}, 0, true });
        },
        "TooLarge", "version.txt" },
    { "HeaderLinesWithoutEnd",
        [](UpdateFixture &f) {
            // Header lines that never end are no HTTP answer: the message is BadAnswer, not a size
            // or time failure.
            f.server.set(kVersionPath, { 200, "", false, {}, 0, false, true });
        },
        "BadAnswer", "version.txt" },
    { "CutShort",
        [](UpdateFixture &f) {
            // The reply ends before its body is complete, even though 0.7 arrived, and the part is
            // not believed.
            f.server.set(kVersionPath, { 200, "0.7", false, {}, 0, false, false, true });
        },
        "CutShort", "version.txt" },
    { "RedirectedInACircle",
        [](UpdateFixture &f) {
            // version.txt sends to v.txt and v.txt back to version.txt: a loop of two, named as a
            // loop rather than as too many redirects.
            f.server.set(kVersionPath, { 302, "", false, "Location: /Plindor/v.txt\r\n" });
            f.server.set(
                "/Plindor/v.txt", { 302, "", false, "Location: /Plindor/version.txt\r\n" });
        },
        "RedirectLoop", "version.txt" },
};

TEST(TUpdateFormStartup, FailuresAreSilentAndTheLoadGoesOn)
{
    // Each case gets a fresh fixture, so a closed or stalled server never carries into the next.
    for (const BadServer &bad : kBadServers) {
        SCOPED_TRACE(bad.name);
        UpdateFixture fixture;
        bad.arrange(fixture);
        EXPECT_FALSE(fixture.checkAtStartup());
        EXPECT_FALSE(fixture.form->isVisible());
        // At start-up no failure reaches the player, and the change log is never asked for.
        EXPECT_TRUE(fixture.prompts.messages.isEmpty());
        EXPECT_EQ(fixture.server.hits(kChangeLogPath), 0);
    }
}

// A check given up at its deadline, or ended by what the server sends, closes
// its connection: nothing goes on reading, however long the server sends.
TEST(TUpdateFormStartup, ACheckThatEndsClosesItsConnection)
{
    // Each reply would hold a reader as long as it was let: a stall, header lines without end, a
    // body without end, and a valid newer version dripped in too slowly to finish within 400 ms.
    const std::pair<const char *, StubHttpServer::Reply> cases[] = {
        { "Stalled", { 200, "", true } },
        { "HeaderLinesWithoutEnd", { 200, "", false, {}, 0, false, true } },
        { "EndlessBody", { 200, "", false, {}, 0, true } },
        { "Dripping", { 200, "9.9.9.9", false, {}, 2000 } },
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        UpdateFixture fixture;
        fixture.server.set(kVersionPath, reply);
        // All cases run on the short limits, so the deadline, not the program's generous one, ends
        // each.
        fixture.giveUpSoon();
        EXPECT_FALSE(fixture.checkAtStartup());
        EXPECT_FALSE(fixture.form->isTransferring());
        // The server's count of open connections on the path must fall to 0: the connection is
        // closed, not merely left unread.
        EXPECT_TRUE(waitUntil([&fixture] { return fixture.server.open(kVersionPath) == 0; }));
        EXPECT_TRUE(fixture.prompts.messages.isEmpty());
    }
}

TEST(TUpdateFormStartup, NoServerAddressMeansNoCheck)
{
    // An empty address: the window must not try at all, so the stub, still running, sees no
    // request.
    UpdateFixture fixture { QUrl() };
    EXPECT_FALSE(fixture.checkAtStartup());
    EXPECT_EQ(fixture.server.hits(kVersionPath), 0);
}

TEST(TUpdateFormStartup, PlainHttpToAnotherHostIsNeverAsked)
{
    UpdateFixture fixture { QUrl("http://updates.example.org") };
    // An http address naming another host is refused when the window is built: the client reports
    // no server, and the check sends nothing.
    EXPECT_FALSE(fixture.form->client().hasServer());
    EXPECT_FALSE(fixture.checkAtStartup());
}

// ---------------------------------------------------------------- check button

TEST(TUpdateFormCheck, SameVersionSaysSoAndLeavesDownloadDisabled)
{
    UpdateFixture fixture;
    // LF alone as line end, where the start-up test used CRLF.
    fixture.publish("0.6.4.46\n");
    fixture.check();
    EXPECT_EQ(fixture.memo(), fixture.text("LastVersion"));
    EXPECT_FALSE(fixture.canDownload());
    // Shown beside its caption: without the line end of the file.
    EXPECT_EQ(fixture.control<QLabel>("Label4")->text(), "0.6.4.46");
}

TEST(TUpdateFormCheck, EveryFailureIsReportedByItsCauseAndNothingIsBelieved)
{
    // The same bad servers as at start-up, but here each must be named: one message that starts
    // with the case's language text and holds its detail.
    for (const BadServer &bad : kBadServers) {
        SCOPED_TRACE(bad.name);
        UpdateFixture fixture;
        bad.arrange(fixture);
        fixture.check();
        ASSERT_EQ(fixture.prompts.messages.size(), 1);
        const QString message = fixture.prompts.messages.first();
        EXPECT_TRUE(message.startsWith(fixture.text(bad.messageKey))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QString::fromUtf8(bad.detail))) << qPrintable(message);
        // Nothing is believed: the version label stays empty, Download stays off, and Check is
        // enabled again for another try.
        EXPECT_TRUE(fixture.control<QLabel>("Label4")->text().isEmpty());
        EXPECT_FALSE(fixture.canDownload());
        EXPECT_TRUE(fixture.control<QPushButton>("Button1")->isEnabled());
    }
}

// What a server did is named as it was, in the player's words: a connection
// closed unanswered is no failure to connect, bytes that are no HTTP are no
// transfer broken off, a status without an address sends the request
// nowhere, and a chain of redirects that never returns is no circle.
TEST(TUpdateFormCheck, WhatTheServerDidIsNamedAsItWas)
{
    struct Case
    {
        const char *name;
        std::function<void(UpdateFixture &)> arrange;
        const char *english;
        const char *russian;
    };
    // Each message is compared whole in English and in Russian, so any change of wording in a
    // language file breaks this test.
    const Case cases[] = {
        { "ClosedWithoutAByte",
            [](UpdateFixture &f) { f.server.set(kVersionPath, StubHttpServer::rawReply()); },
            "The update server took the connection but closed it without answering. Try again "
            "later:\r\nversion.txt",
            "Сервер обновлений принял соединение, но закрыл его, ничего не ответив. Повторите "
            "попытку позже:\r\nversion.txt" },
        { "NotHttp",
            [](UpdateFixture &f) {
                // Bytes that are no HTTP at all, sent raw, with a version inside them that must
                // not be taken.
                f.server.set(kVersionPath, StubHttpServer::rawReply("<html>0.7.0.0</html>"));
            },
            "The update server answered with something that is not a web server's answer, so it "
            "was not taken:\r\nversion.txt",
            "Сервер обновлений ответил не так, как отвечает веб-сервер, поэтому его ответ не "
            "принят:\r\nversion.txt" },
        { "NotModified", [](UpdateFixture &f) { f.server.set(kVersionPath, { 304 }); },
            "The update server answered with a status that brings no file and gives no address "
            "to follow, so nothing came:\r\nversion.txt (HTTP 304)",
            "Сервер обновлений ответил кодом, который не передаёт файл и не указывает адреса для "
            "перехода, поэтому ничего не получено:\r\nversion.txt (HTTP 304)" },
        { "RedirectedWithoutAddress", [](UpdateFixture &f) { f.server.set(kVersionPath, { 301 }); },
            "The update server answered with a status that brings no file and gives no address "
            "to follow, so nothing came:\r\nversion.txt (HTTP 301)",
            "Сервер обновлений ответил кодом, который не передаёт файл и не указывает адреса для "
            "перехода, поэтому ничего не получено:\r\nversion.txt (HTTP 301)" },
        // A 304 sends nowhere, whatever address it carries; and an address
        // without a host is none.
        { "NotModifiedWithAnAddress",
            [](UpdateFixture &f) {
                // v.txt holds a newer version, so following the 304's address would find an
                // update; the expected message shows it is not followed.
                f.server.set(kVersionPath, { 304, "", false, "Location: /Plindor/v.txt\r\n" });
                f.server.set("/Plindor/v.txt", "0.7.0.0");
            },
            "The update server answered with a status that brings no file and gives no address "
            "to follow, so nothing came:\r\nversion.txt (HTTP 304)",
            "Сервер обновлений ответил кодом, который не передаёт файл и не указывает адреса для "
            "перехода, поэтому ничего не получено:\r\nversion.txt (HTTP 304)" },
        { "RedirectedToTwoSlashes",
            [](UpdateFixture &f) {
                // // is an address with no host, so there is nothing to follow.
                f.server.set(kVersionPath, { 302, "", false, "Location: //\r\n" });
            },
            "The update server answered with a status that brings no file and gives no address "
            "to follow, so nothing came:\r\nversion.txt (HTTP 302)",
            "Сервер обновлений ответил кодом, который не передаёт файл и не указывает адреса для "
            "перехода, поэтому ничего не получено:\r\nversion.txt (HTTP 302)" },
        { "RedirectedToASchemeAlone",
            [](UpdateFixture &f) {
                // A scheme with no host is likewise no address.
                f.server.set(kVersionPath, { 307, "", false, "Location: http://\r\n" });
            },
            "The update server answered with a status that brings no file and gives no address "
            "to follow, so nothing came:\r\nversion.txt (HTTP 307)",
            "Сервер обновлений ответил кодом, который не передаёт файл и не указывает адреса для "
            "перехода, поэтому ничего не получено:\r\nversion.txt (HTTP 307)" },
        { "ElevenRedirects",
            [](UpdateFixture &f) {
                // i runs from 0 to 10, setting 11 redirects: version.txt to r1, r1 to r2, on to
                // r10 to r11. r11 is never set and no path repeats, so this is no circle; the 11th
                // redirect passes the limit of 10 named in the message before r11 is asked for.
                for (int i = 0; i <= 10; ++i)
                    f.server.set(i == 0 ? kVersionPath : "/Plindor/r" + QByteArray::number(i),
                        { 302, "", false,
                            "Location: /Plindor/r" + QByteArray::number(i + 1) + "\r\n" });
            },
            "The update server sent the request on too many times (more than 10 redirects), so "
            "it was given up:\r\nversion.txt",
            "Сервер обновлений перенаправлял запрос слишком много раз (больше 10 "
            "перенаправлений), поэтому запрос прерван:\r\nversion.txt" },
        { "ACircle",
            [](UpdateFixture &f) {
                // Two paths that send to each other, worded as a circle, not as too many
                // redirects.
                f.server.set(kVersionPath, { 302, "", false, "Location: /Plindor/v.txt\r\n" });
                f.server.set(
                    "/Plindor/v.txt", { 302, "", false, "Location: /Plindor/version.txt\r\n" });
            },
            "The update server sent the request round in a circle of redirects, so it was given "
            "up:\r\nversion.txt",
            "Сервер обновлений перенаправлял запрос по кругу, поэтому запрос прерван:\r\n"
            "version.txt" },
    };
    for (const Case &c : cases) {
        for (const char *language : { "En", "Ru" }) {
            SCOPED_TRACE(std::string(c.name) + " " + language);
            UpdateFixture fixture;
            // The window was created with English; the file is swapped afterwards and the expected
            // text follows the swap.
            fixture.lang = IniFile(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(language)
                + QStringLiteral(".lng"));
            c.arrange(fixture);
            fixture.check();
            const QString told
                = QString::fromUtf8(QByteArrayView(language) == "En" ? c.english : c.russian);
            EXPECT_EQ(fixture.prompts.messages, QStringList { told });
        }
    }
}

// A server that cannot prove who it is is asked nothing, and the message
// says so rather than blame the connection.
TEST(TUpdateFormCheck, AServerWhoseCertificateFailsTheCheckIsNamedAndAskedNothing)
{
    // A TLS stub whose certificate the client cannot verify.
    StubHttpServer secure(StubHttpServer::testTls());
    secure.set(kVersionPath, "0.7.0.0");
    UpdateFixture fixture(secure.url());
    fixture.check();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    // The message is the Unverified text alone, with no connection error added.
    EXPECT_EQ(fixture.prompts.messages.first(), fixture.text("Unverified"));
    // Guards against both texts being empty, which would let the comparison above pass for
    // nothing.
    EXPECT_FALSE(fixture.text("Unverified").isEmpty());
    // No request reached the path: the check stopped at the certificate.
    EXPECT_EQ(secure.hits(kVersionPath), 0);
    EXPECT_TRUE(fixture.control<QLabel>("Label4")->text().isEmpty());
}

TEST(TUpdateFormCheck, WithoutAServerTheButtonSaysSo)
{
    // An explicit empty address: pressing Check must say so, where start-up stays silent.
    UpdateFixture fixture { QUrl() };
    fixture.form->Button1Click();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    EXPECT_EQ(fixture.prompts.messages.first(), fixture.text("NoServer"));
}

// ---------------------------------------------------------------- download

TEST(TUpdateFormDownload, AVerifiedInstallerIsKeptAskedAboutAndStarted)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    fixture.check();
    fixture.prompts.questionAnswer = true;
    fixture.download();

    const QString installer = fixture.updates("Plindor_0.7.0.0.exe");
    // Kept in the Updates folder under its published name, with the bytes served.
    EXPECT_EQ(TestSupport::readBytes(installer), "installer bytes");
    EXPECT_EQ(fixture.prompts.questions, QStringList { fixture.text("Install") });
    EXPECT_EQ(fixture.prompts.started, QStringList { installer });
    // Started, so nothing stays pending.
    EXPECT_EQ(fixture.settings.readString("Update", "HasUpdate"), "0");
    EXPECT_TRUE(fixture.form->installerStarted());
}

TEST(TUpdateFormDownload, NoRemembersTheInstallerForTheClose)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    fixture.check();
    // questionAnswer is left unset, taken as No as the test's name says: nothing starts, HasUpdate
    // stays 1 and FileName records the kept installer.
    fixture.download();
    EXPECT_TRUE(fixture.prompts.started.isEmpty());
    EXPECT_EQ(fixture.settings.readString("Update", "HasUpdate"), "1");
    EXPECT_EQ(fixture.settings.readString("Update", "FileName"), "Plindor_0.7.0.0.exe");
}

TEST(TUpdateFormDownload, AnInstallerAlreadyThereWithTheRightChecksumIsNotFetchedAgain)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    QDir().mkpath(fixture.updates());
    // The same bytes as published, so they match the published checksum.
    TestSupport::writeBytes(fixture.updates("Plindor_0.7.0.0.exe"), "installer bytes");
    fixture.check();
    fixture.download();
    // The installer path is never asked for, yet the install question still comes once.
    EXPECT_EQ(fixture.server.hits(fixture.installerPath("0.7.0.0")), 0);
    EXPECT_EQ(fixture.prompts.questions.size(), 1);
}

TEST(TUpdateFormDownload, AMissingInstallerIsReportedAndNothingIsWritten)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    // Overrides the installer published just before; its checksum file stays on the server.
    fixture.server.set(fixture.installerPath("0.7.0.0"), { 404, "no" });
    fixture.check();
    fixture.download();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    EXPECT_TRUE(fixture.prompts.messages.first().contains("Plindor_0.7.0.0.exe"));
    // The message holds the file name, not the whole address, and ends with the NotFound text.
    EXPECT_TRUE(fixture.prompts.messages.first().endsWith(fixture.text("NotFound")));
    EXPECT_FALSE(QFile::exists(fixture.updates("Plindor_0.7.0.0.exe")));
    EXPECT_TRUE(fixture.prompts.questions.isEmpty());
}

TEST(TUpdateFormDownload, AWrongChecksumKeepsNoFileAndStartsNothing)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    // Served bytes and checksum disagree: the checksum is of other bytes than the file holds.
    fixture.publishInstaller("0.7.0.0", "tampered bytes", "installer bytes");
    fixture.check();
    fixture.prompts.questionAnswer = true;
    fixture.download();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    EXPECT_TRUE(fixture.prompts.messages.first().startsWith(fixture.text("BadChecksum")));
    // The downloaded file is not kept: Updates holds no file at all, checksum included.
    EXPECT_TRUE(QDir(fixture.updates()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(fixture.prompts.questions.isEmpty());
    EXPECT_TRUE(fixture.prompts.started.isEmpty());
}

// A checksum file that holds no checksum: nothing is downloaded, and the
// message names the checksum file, not the installer.
TEST(TUpdateFormDownload, AChecksumFileThatIsNoChecksumDownloadsNothing)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    // The checksum file is replaced by a page that holds no checksum.
    fixture.server.set(fixture.installerPath("0.7.0.0") + ".sha256", "<html>Moved</html>");
    fixture.check();
    fixture.prompts.questionAnswer = true;
    fixture.download();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    const QString message = fixture.prompts.messages.first();
    EXPECT_EQ(message, fixture.text("BadChecksumFile") + "\r\nPlindor_0.7.0.0.exe.sha256");
    // The checksum is read before the installer: without a usable checksum the installer is never
    // requested.
    EXPECT_EQ(fixture.server.hits(fixture.installerPath("0.7.0.0")), 0);
    EXPECT_TRUE(QDir(fixture.updates()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(fixture.prompts.questions.isEmpty());
}

TEST(TUpdateFormDownload, AStalledTransferTimesOutAndKeepsNoFile)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    // Only the installer stalls; the version and checksum files still answer.
    fixture.server.set(fixture.installerPath("0.7.0.0"), { 200, "", true });
    fixture.check();
    // Cut only after the check, so the check runs on the normal limits and just the download meets
    // the short ones.
    fixture.giveUpSoon();
    fixture.download();
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    EXPECT_EQ(fixture.prompts.messages.first(), fixture.text("TimedOut"));
    // Nothing partial is left in Updates.
    EXPECT_TRUE(QDir(fixture.updates()).entryList(QDir::Files).isEmpty());
}

// An installer the server will not hand over as published: the message names
// the cause and the file or address, and nothing is kept, asked or started.
struct BadInstaller
{
    const char *name;
    StubHttpServer::Reply reply;
    const char *messageKey;
    const char *detail;
};

TEST(TUpdateFormDownload, AnInstallerThatCannotBeTakenIsReportedByItsCause)
{
    const QByteArray elsewhere = "http://mirror.example.invalid/Plindor_0.7.0.0.exe";
    // LargerThanTheCap serves 3 MiB against the 2 MiB cap set for the fixture below; TooSlow paces
    // its 1000 bytes so the transfer outlasts the 300 ms limit.
    const BadInstaller cases[] = {
        { "Endless", { 200, "", false, {}, 0, true }, "TooLarge", "Plindor_0.7.0.0.exe" },
        { "LargerThanTheCap", { 200, QByteArray(3 * 1024 * 1024, 'x') }, "TooLarge",
            "Plindor_0.7.0.0.exe" },
        { "RedirectedElsewhere", { 301, "", false, "Location: " + elsewhere + "\r\n" },
            "Redirected", elsewhere.constData() },
        { "ServerError", { 503, "busy" }, "ServerError", "Plindor_0.7.0.0.exe (HTTP 503)" },
        { "CutShort", { 200, "installer bytes", false, {}, 0, false, false, true }, "CutShort",
            "Plindor_0.7.0.0.exe" },
        { "RedirectedInACircle", { 302, "", false, "Location: /Plindor/Plindor_0.7.0.0.exe\r\n" },
            "RedirectLoop", "Plindor_0.7.0.0.exe" },
        { "TooSlow", { 200, QByteArray(1000, 'x'), false, {}, 20 }, "TooSlow",
            "Plindor_0.7.0.0.exe" },
    };
    for (const BadInstaller &c : cases) {
        SCOPED_TRACE(c.name);
        // A 2 MiB size cap and a 300 ms time cap instead of the program's own, so the size and
        // speed cases stay small and quick.
        UpdateFixture fixture { std::nullopt, 2 * 1024 * 1024, 300 };
        fixture.publish("0.7.0.0");
        fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
        // Only the installer's reply differs; the version and checksum are published as usual.
        fixture.server.set(fixture.installerPath("0.7.0.0"), c.reply);
        fixture.check();
        fixture.prompts.questionAnswer = true;
        fixture.download();
        ASSERT_EQ(fixture.prompts.messages.size(), 1);
        const QString message = fixture.prompts.messages.first();
        EXPECT_TRUE(message.startsWith(fixture.text(c.messageKey))) << qPrintable(message);
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.detail))) << qPrintable(message);
        // A failure that is not a missing file must not be called one.
        EXPECT_FALSE(message.contains(fixture.text("NotFound"))) << qPrintable(message);
        EXPECT_TRUE(QDir(fixture.updates()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(fixture.prompts.questions.isEmpty());
        EXPECT_TRUE(fixture.prompts.started.isEmpty());
    }
}

// An installer larger than the file size limit set for the program (ulimit
// -f) is a download that could not be written: it is named, nothing of it is
// kept, and the program goes on.
TEST(TUpdateFormDownloadDeathTest, AnInstallerPastTheFileSizeLimitIsNamedAndTheProgramGoesOn)
{
    // Runs in a child process, the server's thread with it: the size limit
    // stays there.
    const auto downloadWithLittleRoom = [] {
        // Under the default action a write past the size limit ends the process, so exit code 0
        // shows the download got past the limit without being killed.
        std::signal(SIGXFSZ, SIG_DFL); // as the program starts
        bool reported = false;
        {
            UpdateFixture fixture;
            // 512 KiB, eight times the 64 KiB limit set below.
            const QByteArray installer(512 * 1024, 'i');
            fixture.publish("0.7.0.0");
            fixture.publishInstaller("0.7.0.0", installer, installer);
            fixture.check();
            // Set after the check, so only the download's writes meet it.
            const rlimit limit { 64 * 1024, 64 * 1024 };
            // Exit code 3 tells a failed setrlimit apart from a failed expectation, which exits
            // with 1.
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                std::_Exit(3);
            fixture.download();
            const QStringList &messages = fixture.prompts.messages;
            // Printed so a failing run's output shows what was said.
            std::fprintf(stderr, "%s\n", qPrintable(messages.join(QLatin1Char('|'))));
            // Hidden entries count too, so no leftover of the download, hidden or not, may remain.
            reported = messages.size() == 1
                && messages.first().startsWith(fixture.text("NotWritten"))
                && messages.first().contains(QStringLiteral("Plindor_0.7.0.0.exe"))
                && QDir(fixture.updates()).entryList(QDir::Files | QDir::Hidden).isEmpty();
        }
        // _Exit skips exit handlers and the rest of the test program in the child; the fixture was
        // already destroyed at the end of its block.
        std::_Exit(reported ? 0 : 1);
    };
    // Runs the lambda in a child process; any output is accepted, only exit code 0 passes.
    EXPECT_EXIT(downloadWithLittleRoom(), ::testing::ExitedWithCode(0), "");
}

TEST(TUpdateFormDownload, AnInstallerThatDoesNotStartStaysPending)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    fixture.check();
    fixture.prompts.questionAnswer = true;
    // The start is scripted to fail after the player says Yes.
    fixture.prompts.startSucceeds = false;
    fixture.download();
    EXPECT_FALSE(fixture.form->installerStarted());
    // Still pending with its file name, as after a No.
    EXPECT_EQ(fixture.settings.readString("Update", "HasUpdate"), "1");
    EXPECT_EQ(fixture.settings.readString("Update", "FileName"), "Plindor_0.7.0.0.exe");
    ASSERT_EQ(fixture.prompts.messages.size(), 1);
    EXPECT_TRUE(fixture.prompts.messages.first().startsWith(fixture.text("NotStarted")));
}

TEST(TUpdateFormInstaller, AnInstallerChangedSinceItsDownloadIsRemovedAndNeverStarted)
{
    QTemporaryDir dir;
    IniFile settings(dir.filePath("config.ini"));
    ScriptedPrompts prompts;
    const QString name = "Plindor_0.7.0.0.exe";
    // The installer is written and its checksum kept, then the file is overwritten, so what would
    // be started is no longer what was checked.
    TestSupport::writeBytes(dir.filePath(name), "installer bytes");
    UpdateRules::keepChecksum(dir.path(), name, sha256("installer bytes"));
    TestSupport::writeBytes(dir.filePath(name), "something else");

    EXPECT_FALSE(
        TUpdateForm::startInstaller(dir.path(), name, settings, prompts, nullptr, nullptr));
    EXPECT_TRUE(prompts.started.isEmpty());
    // The changed file is removed, not left for a later start.
    EXPECT_FALSE(QFile::exists(dir.filePath(name)));
    // One message even without a language file.
    EXPECT_EQ(prompts.messages.size(), 1);
}

// A pipe where the installer or its kept checksum should be would hold the
// window for good once read: neither is opened to wait, nothing is started,
// and the message names the file and says what it is. The pipe stays where
// it is: what the program cannot read is not its to remove.
TEST(TUpdateFormInstaller, APipeInPlaceOfTheInstallerOrItsChecksumIsNamedAndNotWaitedOn)
{
    const QString name = "Plindor_0.7.0.0.exe";
    // Each run puts the pipe in one place: first where the installer is, then where its kept
    // checksum is.
    for (const QString &piped : { name, name + ".sha256" }) {
        SCOPED_TRACE(piped.toStdString());
        QTemporaryDir dir;
        IniFile settings(dir.filePath("config.ini"));
        settings.writeString("Update", "HasUpdate", "1");
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng"));
        ScriptedPrompts prompts;
        TestSupport::writeBytes(dir.filePath(name), "installer bytes");
        UpdateRules::keepChecksum(dir.path(), name, sha256("installer bytes"));
        const QString pipe = dir.filePath(piped);
        // The file written just before is removed so a pipe can take its path.
        ASSERT_TRUE(QFile::remove(pipe) && TestSupport::placePipe(pipe));
        const TestSupport::PipeWatchdog watchdog(pipe);

        // Opening a pipe to read waits until something writes to it, so this call must judge the
        // path without opening it.
        EXPECT_FALSE(
            TUpdateForm::startInstaller(dir.path(), name, settings, prompts, &lang, nullptr));
        EXPECT_FALSE(watchdog.fired());
        EXPECT_TRUE(prompts.started.isEmpty());
        // NotChecked, CRLF, then the pipe's path and what it is, in SectionFile's default words,
        // since no ProblemWords is set here.
        EXPECT_EQ(prompts.messages,
            QStringList { lang.readString("Update", "NotChecked") + "\r\n"
                + SectionFile::problemMessage(pipe, SectionFile::Problem::NotRegularFile) });
        EXPECT_TRUE(prompts.messages.value(0).contains(": this is not an ordinary file"));
        // The pending flag is cleared even though nothing was started.
        EXPECT_EQ(settings.readString("Update", "HasUpdate"), "0");
        EXPECT_FALSE(QFileInfo(pipe).isFile());
        EXPECT_TRUE(QFileInfo::exists(pipe));
    }
}

// Without the checksum kept at its download, an installer cannot be
// checked: it is not started, and the message says what became of the
// checksum rather than calling the installer a mismatch.
TEST(TUpdateFormInstaller, AnInstallerWithoutItsKeptChecksumIsNotStartedAndSaysWhy)
{
    const QString name = "Plindor_0.7.0.0.exe";
    struct Case
    {
        const char *name;
        std::optional<QByteArray> kept; // the checksum file's bytes; none: no file
        const char *why; // the end of the message, after the file's path
    };
    // Gone writes no checksum file, Empty a zero-byte one, NoChecksum a line that is no checksum;
    // the last two end their messages alike.
    const Case cases[] = {
        { "Gone", std::nullopt, "the file or its folder does not exist." },
        { "Empty", QByteArray(), "it holds no checksum." },
        { "NoChecksum", QByteArray("not a checksum\r\n"), "it holds no checksum." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        IniFile settings(dir.filePath("config.ini"));
        settings.writeString("Update", "HasUpdate", "1");
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng"));
        ScriptedPrompts prompts;
        // The installer itself is present and intact; only its checksum is missing or unusable.
        TestSupport::writeBytes(dir.filePath(name), "installer bytes");
        const QString checksum = dir.filePath(name + ".sha256");
        if (c.kept)
            TestSupport::writeBytes(checksum, *c.kept);

        EXPECT_FALSE(
            TUpdateForm::startInstaller(dir.path(), name, settings, prompts, &lang, nullptr));
        EXPECT_TRUE(prompts.started.isEmpty());
        // NotChecked, CRLF, the checksum file's native path, a colon and the case's reason.
        EXPECT_EQ(prompts.messages,
            QStringList { lang.readString("Update", "NotChecked") + "\r\n"
                + QDir::toNativeSeparators(checksum) + ": " + c.why });
        EXPECT_EQ(settings.readString("Update", "HasUpdate"), "0");
    }
}

// A pipe left where the download goes is never read: the download takes its
// place, and the installer is asked about and started as usual.
TEST(TUpdateFormDownload, APipeWhereTheInstallerGoesIsReplacedByTheDownload)
{
    UpdateFixture fixture;
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    // Made first so the pipe stands at the installer's exact path before the check.
    ASSERT_TRUE(QDir().mkpath(fixture.updates()));
    const QString installer = fixture.updates("Plindor_0.7.0.0.exe");
    ASSERT_TRUE(TestSupport::placePipe(installer));
    const TestSupport::PipeWatchdog watchdog(installer);
    fixture.check();
    fixture.prompts.questionAnswer = true;
    fixture.download();

    EXPECT_FALSE(watchdog.fired());
    // No message at all: the pipe is replaced without a word.
    EXPECT_TRUE(fixture.prompts.messages.isEmpty())
        << qPrintable(fixture.prompts.messages.join('|'));
    // A regular file now, holding the served bytes.
    EXPECT_TRUE(QFileInfo(installer).isFile());
    EXPECT_EQ(TestSupport::readBytes(installer), "installer bytes");
    EXPECT_EQ(fixture.prompts.started, QStringList { installer });
}

// The installer left from an earlier download is still the published one,
// but a pipe stands where its checksum is kept: the message says that a file
// is in the way and what it is, and does not send the player to the folder's
// rights or the disk's room.
TEST(TUpdateFormDownload, APipeWhereTheChecksumIsKeptIsNamed)
{
    struct Case
    {
        const char *language;
        const char *english; // the message, before the pipe's path
        const char *afterPath;
    };
    const Case cases[] = {
        { "En",
            "The update's checksum could not be kept beside it, because another file is in the "
            "way. Nothing was started:\r\n",
            ": this is not an ordinary file (a pipe, a device or a socket is in its place)." },
        { "Ru",
            "Контрольную сумму обновления не удалось сохранить рядом с ним: на её месте стоит "
            "другой файл. Ничего не запущено:\r\n",
            ": это не обычный файл (на его месте канал, устройство или сокет)." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        UpdateFixture fixture;
        fixture.lang = IniFile(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(c.language)
            + QStringLiteral(".lng"));
        // Sets the NotRegularFile wording from the swapped language file for this iteration only.
        const ProblemWords words(fixture.lang);
        fixture.publish("0.7.0.0");
        fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
        // An installer with the published bytes is already there, so keeping its checksum beside
        // it is the step that meets the pipe.
        ASSERT_TRUE(
            TestSupport::writeBytes(fixture.updates("Plindor_0.7.0.0.exe"), "installer bytes"));
        const QString checksum = fixture.updates("Plindor_0.7.0.0.exe.sha256");
        ASSERT_TRUE(TestSupport::placePipe(checksum));
        const TestSupport::PipeWatchdog watchdog(checksum);
        fixture.check();
        fixture.prompts.questionAnswer = true;
        fixture.download();

        EXPECT_FALSE(watchdog.fired());
        // The message, the pipe's native path, then the ProblemWords wording.
        EXPECT_EQ(fixture.prompts.messages,
            QStringList { QString::fromUtf8(c.english) + QDir::toNativeSeparators(checksum)
                + QString::fromUtf8(c.afterPath) });
        EXPECT_TRUE(fixture.prompts.questions.isEmpty());
        EXPECT_TRUE(fixture.prompts.started.isEmpty());
        // The pipe is still there: it is named, not removed.
        EXPECT_TRUE(QFileInfo::exists(checksum));
    }
}

// An installer taken away after its download (an antivirus does that) while
// its kept checksum stays is said to be gone, not to differ from its
// checksum; nothing is started, and the close asks no more.
TEST(TUpdateFormInstaller, AnInstallerGoneWhileItsChecksumStaysIsSaidToBeGone)
{
    const QString name = "Plindor_0.7.0.0.exe";
    // The expected start of each message; the installer's native path follows it.
    const std::pair<const char *, const char *> cases[] = {
        { "En",
            "The downloaded update is no longer where it was saved (an antivirus may have "
            "removed it), so nothing was started:\r\n" },
        { "Ru",
            "Загруженного обновления больше нет там, куда оно было сохранено (его могла удалить "
            "антивирусная программа), поэтому ничего не запущено:\r\n" },
    };
    for (const auto &[language, told] : cases) {
        SCOPED_TRACE(language);
        QTemporaryDir dir;
        IniFile settings(dir.filePath("config.ini"));
        // Pending with its file name as after a No, but only the checksum is written; the
        // installer file never exists.
        settings.writeString("Update", "HasUpdate", "1");
        settings.writeString("Update", "FileName", name);
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(language)
            + QStringLiteral(".lng"));
        ScriptedPrompts prompts;
        // Kept for bytes that are never written.
        ASSERT_TRUE(UpdateRules::keepChecksum(dir.path(), name, sha256("installer bytes")));

        EXPECT_FALSE(
            TUpdateForm::startInstaller(dir.path(), name, settings, prompts, &lang, nullptr));
        EXPECT_EQ(prompts.messages,
            QStringList { QString::fromUtf8(told) + QDir::toNativeSeparators(dir.filePath(name)) });
        EXPECT_TRUE(prompts.started.isEmpty());
        // Cleared even though nothing was started.
        EXPECT_EQ(settings.readString("Update", "HasUpdate"), "0");
    }
}

// A file larger than an installer may be, where the installer is kept, is not
// the installer and is not read, however large: it is named, neither started
// nor removed, and the close it is found at is not held.
TEST(TUpdateFormInstaller, AFileLargerThanAnInstallerMayBeIsNamedAndNotRead)
{
    const QString name = "Plindor_0.7.0.0.exe";
    // The expected start of each message; the file's native path follows it.
    const std::pair<const char *, const char *> cases[] = {
        { "En",
            "The file where the downloaded update is kept is larger than any update can be, so "
            "it is not the update. It was not read, and nothing was started:\r\n" },
        { "Ru",
            "Файл на месте загруженного обновления больше, чем может быть любое обновление, "
            "поэтому это не обновление. Он не прочитан, ничего не запущено:\r\n" },
    };
    for (const auto &[language, told] : cases) {
        SCOPED_TRACE(language);
        QTemporaryDir dir;
        IniFile settings(dir.filePath("config.ini"));
        settings.writeString("Update", "HasUpdate", "1");
        settings.writeString("Update", "FileName", name);
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(language)
            + QStringLiteral(".lng"));
        ScriptedPrompts prompts;
        // Sparse: its size takes no room on the disk.
        QFile huge(dir.filePath(name));
        // qint64(8) << 30 is 8,589,934,592 bytes, 8 GiB; the cast keeps the shift from overflowing
        // a 32-bit int, and resize extends the file without writing its bytes.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(8) << 30));
        huge.close();
        // A checksum is kept for other bytes; reading 8 GiB to compare would take far longer than
        // the 2 s allowed below.
        ASSERT_TRUE(UpdateRules::keepChecksum(dir.path(), name, sha256("installer bytes")));

        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(
            TUpdateForm::startInstaller(dir.path(), name, settings, prompts, &lang, nullptr));
        // Under 2 s shows the file was turned away by its size, before any reading.
        EXPECT_LT(clock.elapsed(), 2000);
        EXPECT_EQ(prompts.messages,
            QStringList { QString::fromUtf8(told) + QDir::toNativeSeparators(dir.filePath(name)) });
        EXPECT_TRUE(prompts.started.isEmpty());
        // Still its full size: neither removed nor truncated.
        EXPECT_EQ(QFileInfo(dir.filePath(name)).size(), qint64(8) << 30);
        EXPECT_EQ(settings.readString("Update", "HasUpdate"), "0");
    }
}

// The same file found where the download goes is not read either: the
// download takes its place at once, and is asked about as usual.
TEST(TUpdateFormDownload, AFileLargerThanAnInstallerMayBeWhereItGoesIsNotRead)
{
    // A 2 MiB cap, far below the 8 GiB file left in the way.
    UpdateFixture fixture { std::nullopt, 2 * 1024 * 1024 };
    fixture.publish("0.7.0.0");
    fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
    ASSERT_TRUE(QDir().mkpath(fixture.updates()));
    const QString installer = fixture.updates("Plindor_0.7.0.0.exe");
    QFile huge(installer);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(8) << 30));
    huge.close();
    fixture.check();

    QElapsedTimer clock;
    clock.start();
    // Must end in under 2 s, so the file in the way is replaced, not read or hashed.
    fixture.download();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(fixture.prompts.messages.isEmpty())
        << qPrintable(fixture.prompts.messages.join('|'));
    // Fetched once, since the file in the way is no installer.
    EXPECT_EQ(fixture.server.hits(fixture.installerPath("0.7.0.0")), 1);
    EXPECT_EQ(TestSupport::readBytes(installer), "installer bytes");
    EXPECT_EQ(fixture.prompts.questions, QStringList { fixture.text("Install") });
}

// ---------------------------------------------------------------- leaving

// Leaving the window by its exit button, by Esc or by its close box while a
// check or a download runs gives the transfer up; the window opened again is
// idle: Check works, and so does Download after a check that allows it.
TEST(TUpdateFormLeaving, ATransferGivenUpByLeavingLeavesTheWindowUsable)
{
    // Three ways out: the exit button, an Esc key press sent to the window, and a close.
    const std::pair<const char *, std::function<void(TUpdateForm &)>> ways[] = {
        { "Exit", [](TUpdateForm &form) { form.BtExitClick(); } },
        { "Esc",
            [](TUpdateForm &form) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&form, &esc);
            } },
        { "CloseBox", [](TUpdateForm &form) { form.close(); } },
    };
    for (const auto &[way, leave] : ways) {
        for (const bool downloading : { false, true }) {
            SCOPED_TRACE(std::string(way) + (downloading ? " download" : " check"));
            UpdateFixture fixture;
            // The installer stalls when a download is left, the version file when a check is.
            const QByteArray stalled
                = downloading ? fixture.installerPath("0.7.0.0") : kVersionPath;
            fixture.publish("0.7.0.0");
            fixture.publishInstaller("0.7.0.0", "installer bytes", "installer bytes");
            // Only that path stalls; every other file answers.
            fixture.server.set(stalled, { 200, "", true });
            fixture.form->show();
            // A download can only be left after a check that enabled Download.
            if (downloading) {
                fixture.check();
                // Button2Click rather than download(), since the helper would wait for the stalled
                // transfer to end.
                fixture.form->Button2Click();
            } else {
                fixture.form->Button1Click();
            }
            // Waits until the stalled request reaches the server, so the leaving meets a running
            // transfer.
            ASSERT_TRUE(waitUntil([&] { return fixture.server.hits(stalled) == 1; }));
            ASSERT_TRUE(fixture.form->isTransferring());
            // Leaving must hide the window and end the transfer at once, without waiting for the
            // server.
            leave(*fixture.form);
            EXPECT_FALSE(fixture.form->isVisible());
            EXPECT_FALSE(fixture.form->isTransferring());

            // The stalled path now answers, so the reopened window can finish a check and a
            // download.
            fixture.server.set(stalled, downloading ? QByteArray("installer bytes") : "0.7.0.0");
            fixture.form->show();
            EXPECT_TRUE(fixture.control<QPushButton>("Button1")->isEnabled());
            // Download is on again only when a check allowed it before the leaving; a check given
            // up leaves it off.
            EXPECT_EQ(fixture.canDownload(), downloading);
            fixture.check();
            // The memo holds the published change log, the default Changes.
            EXPECT_EQ(fixture.memo(), "Changes");
            EXPECT_TRUE(fixture.canDownload());
            fixture.download();
            EXPECT_EQ(fixture.prompts.questions, QStringList { fixture.text("Install") });
            EXPECT_TRUE(fixture.prompts.messages.isEmpty())
                << qPrintable(fixture.prompts.messages.join('|'));
            fixture.form->hide();
        }
    }
}
