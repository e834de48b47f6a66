#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <functional>

#ifdef Q_OS_UNIX
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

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

// Makes a pipe (FIFO) at `path`.
bool placePipe(const QString &path);

// While it lives, whatever opens the pipe at `path` to read and waits there
// for a writer is freed after `seconds`: a writer opens the pipe and closes
// it again, so that the read ends. A regression that waits on a pipe for
// good then fails its test instead of blocking the run; fired() tells that
// it came to that.
class PipeWatchdog
{
public:
    explicit PipeWatchdog(const QString &path, int seconds = 10);
    ~PipeWatchdog();
    PipeWatchdog(const PipeWatchdog &) = delete;
    PipeWatchdog &operator=(const PipeWatchdog &) = delete;
    bool fired() const { return m_fired; }

private:
    void watch(const QByteArray &path, int seconds);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false; // guarded by m_mutex
    std::atomic<bool> m_fired { false };
    std::thread m_thread;
};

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
