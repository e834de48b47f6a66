#include "shell/updateclient.h"

#include "stubhttpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Runs one GET to its end, with events running; the deadline only stops a
// broken test from hanging.
UpdateClient::Result fetch(
    UpdateClient &client, const QString &path, qint64 maxBytes, const UpdateClient::Sink &sink = {})
{
    std::optional<UpdateClient::Result> outcome;
    client.get(
        path, maxBytes, [&outcome](const UpdateClient::Result &result) { outcome = result; }, sink);
    QElapsedTimer clock;
    clock.start();
    while (!outcome && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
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
