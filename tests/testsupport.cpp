/*
 * Gives tests paths into the fixture and source trees, whole-file read and write, a recursive
 * folder copy, and a wait that keeps events running until a deadline. On Unix it adds a one-byte
 * pipe for talking to forked processes, and makers of socket and FIFO files. It also adds a
 * watchdog thread that repeatedly opens a FIFO for writing, and a scope object that on Linux
 * clears the permission-override rights from the thread's effective set. The watchdog thread and
 * its destructor share a stop flag guarded by a mutex, and a condition variable.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace TestSupport {

QString fixturePath(const QString &relative)
{
    return QStringLiteral(PLINDOR_FIXTURES) + QLatin1Char('/') + relative;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first so a file in a new scratch folder can be written; if that
    // fails, open fails.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

bool copyTree(const QString &from, const QString &to)
{
    const QDir source(from);
    if (!source.exists())
        return false;
    QDirIterator it(
        from, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy never overwrites, so an existing target is removed first.
        QFile::remove(target);
        if (!QFile::copy(file, target))
            return false;
    }
    return true;
}

QString sampleXvmDir()
{
    return QStringLiteral(PLINDOR_SOURCE_DIR) + QStringLiteral("/examples/xvm");
}

bool waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the deadline, so a condition met in the last round still counts.
    return done();
}

#ifdef Q_OS_UNIX
Pipe::Pipe()
{
    ok = ::pipe(fds) == 0;
}

Pipe::~Pipe()
{
    ::close(fds[0]);
    ::close(fds[1]);
}

void Pipe::send(char c) const
{
    (void)!::write(fds[1], &c, 1);
}

char Pipe::receive(int seconds) const
{
    pollfd wait { fds[0], POLLIN, 0 };
    char c = '\0';
    // A timeout, a poll error or a read of zero bytes after the writer closes all give '\0'.
    if (::poll(&wait, 1, seconds * 1000) == 1 && ::read(fds[0], &c, 1) == 1)
        return c;
    return '\0';
}

bool placeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The zeroed address supplies the closing NUL, so the name must be shorter than sun_path.
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound
        = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool placePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

PipeWatchdog::PipeWatchdog(const QString &path, int seconds)
    : m_thread(&PipeWatchdog::watch, this, QFile::encodeName(path), seconds)
{ }

PipeWatchdog::~PipeWatchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the lock so that watch cannot miss it between its check and its
        // wait.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void PipeWatchdog::watch(const QByteArray &path, int seconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_wake.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_stopping; }))
        return;
    // Opening without waiting succeeds only while a reader holds the pipe,
    // one that waits in its own open included.
    while (!m_stopping) {
        lock.unlock();
        // This is retried every 10 ms until the watchdog is stopped, so a reader that opens the
        // pipe again is freed again.
        const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_fired = true;
            ::close(fd);
        }
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stopping; });
    }
}

#ifdef Q_OS_LINUX
// The administrator's two rights that pass over read, write and search
// permissions, as bits of this thread's effective set.
static bool setPermissionOverrides(bool on)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const int right : { CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH }) {
        // Rights are spread over 32-bit words; CAP_DAC_OVERRIDE (1) is bit 1 of word 0.
        const quint32 bit = 1u << (right % 32);
        if (on)
            data[right / 32].effective |= data[right / 32].permitted & bit;
        else
            data[right / 32].effective &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}
#endif

PermissionsHold::PermissionsHold()
{
#ifdef Q_OS_LINUX
    // Records whether the capset call succeeded, so the destructor restores the rights only after
    // a drop.
    m_dropped = setPermissionOverrides(false);
#endif
}

PermissionsHold::~PermissionsHold()
{
#ifdef Q_OS_LINUX
    if (m_dropped)
        setPermissionOverrides(true);
#endif
}
#endif

} // namespace TestSupport
