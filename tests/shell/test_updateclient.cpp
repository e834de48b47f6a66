#include "shell/updateclient.h"

#include "stubhttpserver.h"
#include "testsupport.h"

#include "config/updaterules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using TestSupport::waitUntil;

namespace {

// Longer than any test transfer needs.
constexpr int kNoTimeLimit = 60000;

// Runs one GET to its end, with events running, or until `deadlineMs` stops
// a broken test from hanging. A transfer still running then is ended here:
// its callback points into this frame, and the events of a later test would
// run it after the frame is gone.
std::optional<UpdateClient::Result> tryFetch(UpdateClient &client, const QString &path,
    qint64 maxBytes, const UpdateClient::Sink &sink, int timeLimitMs, int deadlineMs)
{
    std::optional<UpdateClient::Result> outcome;
    client.get(
        path, maxBytes, timeLimitMs,
        [&outcome](const UpdateClient::Result &result) { outcome = result; }, sink);
    QElapsedTimer clock;
    clock.start();
    while (!outcome && clock.elapsed() < deadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!outcome)
        client.cancel();
    return outcome;
}

UpdateClient::Result fetch(UpdateClient &client, const QString &path, qint64 maxBytes,
    const UpdateClient::Sink &sink = {}, int timeLimitMs = kNoTimeLimit)
{
    const std::optional<UpdateClient::Result> outcome
        = tryFetch(client, path, maxBytes, sink, timeLimitMs, 60000);
    EXPECT_TRUE(outcome.has_value());
    return outcome.value_or(UpdateClient::Result());
}

} // namespace

// A server that sends without end, to a program that is busy with each chunk
// (writing the installer to a slow disk): the network layer holds no more than
// the read buffer meanwhile, and the cap counts the bytes as they come.
TEST(UpdateClient, AnEndlessBodyStopsAtTheCapWithTheReplyBufferBounded)
{
    StubHttpServer server;
    server.set("/Plindor/Plindor_9.exe", { 200, "", false, {}, 0, true });
    UpdateClient client(server.url());
    constexpr qint64 cap = 4 * 1024 * 1024;
    qint64 largestChunk = 0;
    int chunks = 0;
    const UpdateClient::Sink slowDisk = [&](const QByteArray &chunk) {
        largestChunk = qMax<qint64>(largestChunk, chunk.size());
        if (chunks++ % 16 == 0)
            QThread::msleep(50); // the server goes on sending meanwhile
        return true;
    };
    const UpdateClient::Result result
        = fetch(client, QStringLiteral("/Plindor/Plindor_9.exe"), cap, slowDisk);

    EXPECT_EQ(result.failure, UpdateClient::Failure::TooLarge);
    EXPECT_GT(result.received, cap - UpdateClient::kReadBufferBytes);
    EXPECT_LE(result.received, cap + UpdateClient::kReadBufferBytes);
    EXPECT_LE(result.largestBuffered, UpdateClient::kReadBufferBytes);
    EXPECT_LE(largestChunk, UpdateClient::kReadBufferBytes);
    EXPECT_FALSE(client.isBusy());
}

// Redirects within the update server are followed; one to another address is
// refused and reported as such, with where it pointed.
TEST(UpdateClient, OnlyRedirectsWithinTheServerAreFollowed)
{
    StubHttpServer server;
    const QByteArray elsewhere = "http://updates.example.invalid/Plindor/version.txt";
    server.set("/Plindor/moved.txt", { 302, "", false, "Location: /Plindor/version.txt\r\n" });
    server.set("/Plindor/version.txt", "0.7.0.0");
    server.set("/Plindor/away.txt", { 307, "", false, "Location: " + elsewhere + "\r\n" });
    UpdateClient client(server.url());

    const UpdateClient::Result followed = fetch(client, QStringLiteral("/Plindor/moved.txt"), 64);
    EXPECT_EQ(followed.failure, UpdateClient::Failure::None);
    EXPECT_EQ(followed.body, "0.7.0.0");

    const UpdateClient::Result refused = fetch(client, QStringLiteral("/Plindor/away.txt"), 64);
    EXPECT_EQ(refused.failure, UpdateClient::Failure::Redirected);
    EXPECT_EQ(refused.redirectTarget, QUrl(QString::fromLatin1(elsewhere)));
    EXPECT_TRUE(refused.body.isEmpty());
}

// Answers the client reads whole: a body by its length, in chunks, or a byte
// at a time.
TEST(UpdateClient, ABodyIsReadWholeByItsLengthInChunksOrAByteAtATime)
{
    const QByteArray body = "Version 0.7.0.0\r\n- fixes\r\n";
    const std::pair<const char *, StubHttpServer::Reply> cases[] = {
        { "ByLength", { 200, body } },
        { "InChunks", { 200, body, false, {}, 0, false, false, false, 5 } },
        { "AByteAtATime", { 200, body, false, "Content-Type: text/plain\r\n", 10 } },
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        StubHttpServer server;
        server.set("/Plindor/ChangeLog.txt", reply);
        UpdateClient client(server.url());
        const UpdateClient::Result result
            = fetch(client, QStringLiteral("/Plindor/ChangeLog.txt"), 1024);
        EXPECT_EQ(result.failure, UpdateClient::Failure::None);
        EXPECT_EQ(result.body, body);
    }
}

// A body sent in chunks of a byte each is handed on in the pieces that came
// together, not byte by byte: a callback and a copy of what was still to be
// read for every chunk made such a server cost the window's thread about a
// second of processor time for each megabyte.
TEST(UpdateClient, ABodyOfTinyChunksIsHandedOnInThePiecesThatCameTogether)
{
    const QByteArray path = "/Plindor/Plindor_9.exe";
    QByteArray body(1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < body.size(); ++i)
        body[i] = char('a' + i % 26);
    StubHttpServer server;
    server.set(path, { 200, body, false, {}, 0, false, false, false, 1 });
    UpdateClient client(server.url());
    qsizetype pieces = 0;
    QByteArray received;
    const UpdateClient::Sink sink = [&](const QByteArray &piece) {
        ++pieces;
        received += piece;
        return true;
    };
    const UpdateClient::Result result
        = fetch(client, QString::fromLatin1(path), 2 * body.size(), sink);
    EXPECT_EQ(result.failure, UpdateClient::Failure::None);
    EXPECT_EQ(received, body);
    // Each piece holds the data of many chunks: far fewer pieces than bytes.
    EXPECT_LT(pieces, body.size() / 64);
}

// What a server does wrong is named as what it is, and the connection is
// closed the moment the request is given up, whatever the server goes on
// sending: header lines without end are no answer, a connection ended before
// the length it told or before the last chunk is a transfer cut short, a
// connection closed before any byte is unanswered, bytes that do not begin
// as HTTP are no HTTP answer, a redirect without an address has none to
// follow, redirects that come back to an address already asked are a loop,
// and more than the limit of them, each to a new address, are too many.
TEST(UpdateClient, AFaultyAnswerIsNamedAndItsConnectionClosed)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<QByteArray, StubHttpServer::Reply>> replies;
        UpdateClient::Failure failure;
    };
    const QByteArray path = "/Plindor/version.txt";
    const auto redirect = [](const QByteArray &to) {
        return StubHttpServer::Reply { 302, "", false, "Location: " + to + "\r\n" };
    };
    std::vector<std::pair<QByteArray, StubHttpServer::Reply>> chain;
    for (int i = 0; i <= UpdateClient::kMaxRedirects; ++i)
        chain.push_back({ i == 0 ? path : "/r" + QByteArray::number(i),
            redirect("/r" + QByteArray::number(i + 1)) });
    const Case cases[] = {
        { "HeaderLinesWithoutEnd", { { path, { 200, "", false, {}, 0, false, true } } },
            UpdateClient::Failure::BadAnswer },
        { "ShorterThanItsLength",
            { { path, { 200, "0.7.0.0", false, {}, 0, false, false, true } } },
            UpdateClient::Failure::CutShort },
        { "WithoutItsLastChunk",
            { { path, { 200, "0.7.0.0", false, {}, 0, false, false, true, 3 } } },
            UpdateClient::Failure::CutShort },
        { "RedirectedToItself", { { path, redirect(path) } }, UpdateClient::Failure::RedirectLoop },
        { "RedirectedInACircle", { { path, redirect("/b") }, { "/b", redirect(path) } },
            UpdateClient::Failure::RedirectLoop },
        { "RedirectedWithoutEnd", chain, UpdateClient::Failure::TooManyRedirects },
        { "ClosedWithoutAByte", { { path, StubHttpServer::rawReply() } },
            UpdateClient::Failure::Unanswered },
        { "AnotherKindOfServer", { { path, StubHttpServer::rawReply("SSH-2.0-OpenSSH_9.2\r\n") } },
            UpdateClient::Failure::NotHttp },
        { "APageWithoutHead",
            { { path, StubHttpServer::rawReply("<html><body>0.7.0.0</body></html>") } },
            UpdateClient::Failure::NotHttp },
        { "NotModified", { { path, { 304 } } }, UpdateClient::Failure::NoRedirectAddress },
        { "RedirectWithoutAddress", { { path, { 302 } } },
            UpdateClient::Failure::NoRedirectAddress },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StubHttpServer server;
        for (const auto &[at, reply] : c.replies)
            server.set(at, reply);
        UpdateClient client(server.url());
        const UpdateClient::Result result = fetch(client, QString::fromLatin1(path), 64);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_FALSE(client.isBusy());
        EXPECT_TRUE(waitUntil([&] { return server.open(path) == 0; }));
    }
}

// A server that keeps sending, but too slowly to be done within the
// request's time limit, is given up when the limit passes.
TEST(UpdateClient, ARequestNotDoneWithinItsTimeLimitIsGivenUp)
{
    const QByteArray path = "/Plindor/Plindor_9.exe";
    StubHttpServer server;
    server.set(path, { 200, QByteArray(1000, 'x'), false, {}, 20 });
    UpdateClient client(server.url());
    const UpdateClient::Result result
        = fetch(client, QString::fromLatin1(path), UpdateRules::kMaxInstallerBytes, {}, 200);
    EXPECT_EQ(result.failure, UpdateClient::Failure::TooSlow);
    EXPECT_TRUE(result.body.isEmpty());
    EXPECT_LT(server.sent(path), 1000);
    EXPECT_TRUE(waitUntil([&] { return server.open(path) == 0; }));
}

// Over https the program asks only a server whose certificate passes the
// check: one of an authority it does not trust, or made out to another host,
// ends the handshake before any request, and is named as such; an address
// that says https never falls back to plain text.
TEST(UpdateClient, OnlyAServerWhoseCertificatePassesTheCheckIsAsked)
{
    struct Case
    {
        const char *name;
        const char *certificate; // none: the server speaks plain text
        bool trusted;
        UpdateClient::Failure failure;
    };
    const Case cases[] = {
        { "Trusted", "server.pem", true, UpdateClient::Failure::None },
        { "UnknownAuthority", "server.pem", false, UpdateClient::Failure::Unverified },
        { "MadeOutToAnotherHost", "elsewhere.pem", true, UpdateClient::Failure::Unverified },
        { "PlainTextServer", nullptr, true, UpdateClient::Failure::TimedOut },
    };
    const QByteArray path = "/Plindor/version.txt";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StubHttpServer server(
            c.certificate ? StubHttpServer::testTls(c.certificate) : StubHttpServer::Tls());
        server.set(path, "0.7.0.0");
        std::optional<StubHttpServer::TrustedAuthority> trust;
        if (c.trusted)
            trust.emplace();
        QUrl address = server.url();
        address.setScheme(QStringLiteral("https"));
        UpdateClient client(address);
        client.setStallTimeout(400); // a plain-text server waits for a request that never comes
        const UpdateClient::Result result = fetch(client, QString::fromLatin1(path), 64);
        EXPECT_EQ(result.failure, c.failure);
        EXPECT_EQ(server.hits(path), c.failure == UpdateClient::Failure::None ? 1 : 0);
        EXPECT_EQ(result.body, c.failure == UpdateClient::Failure::None ? "0.7.0.0" : "");
    }
}

// The helper above gives a transfer up at its deadline and ends it there: a
// transfer left running would, once it ended, write into the helper's frame
// long gone, and bring the whole test run down with it.
TEST(UpdateClient, ATransferTheTestHelperGivesUpIsEnded)
{
    const QByteArray path = "/Plindor/version.txt";
    StubHttpServer server;
    server.set(path, { 200, "", true }); // never answers
    UpdateClient client(server.url());
    const std::optional<UpdateClient::Result> outcome
        = tryFetch(client, QString::fromLatin1(path), 64, {}, kNoTimeLimit, 50);
    EXPECT_FALSE(outcome.has_value());
    EXPECT_FALSE(client.isBusy());
    EXPECT_TRUE(waitUntil([&] { return server.open(path) == 0; }));
}
