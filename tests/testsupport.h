#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

// Small helpers shared by all test executables.
namespace TestSupport {

QString fixturePath(const QString &relative);
QByteArray readBytes(const QString &path);
bool writeBytes(const QString &path, const QByteArray &bytes);

// Copies a fixture folder (or the sample XVM folder) into a scratch directory.
bool copyTree(const QString &from, const QString &to);

QString sampleXvmDir(); // examples/xvm in the source tree

// Waits, with events running, until `done`; the deadline only stops a broken
// test from hanging.
bool waitUntil(const std::function<bool()> &done, int milliseconds = 30000);

#ifdef Q_OS_UNIX
// A pipe that carries one byte at a time between a test and the processes it
// forks. receive() gives '\0' when no byte comes within `seconds`, so that a
// hang fails the test instead of blocking the run.
struct Pipe
{
    Pipe();
    ~Pipe();
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    void send(char c) const;
    char receive(int seconds = 60) const;
    int fds[2] = { -1, -1 };
    bool ok = false;
};

// Puts a socket (as a server program leaves one) at `path`.
bool placeSocket(const QString &path);

// While it lives, file permissions bind this thread as they bind a player,
// also when the tests run as the administrator, who may otherwise open
// every file and folder.
class PermissionsHold
{
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold &) = delete;
    PermissionsHold &operator=(const PermissionsHold &) = delete;

private:
    bool m_dropped = false;
};
#endif

} // namespace TestSupport
