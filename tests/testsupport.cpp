#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <poll.h>
#include <unistd.h>
#endif

namespace TestSupport {

QString fixturePath(const QString &relative)
{
    return QStringLiteral(PLINDOR_FIXTURES) + QLatin1Char('/') + relative;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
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
    if (::poll(&wait, 1, seconds * 1000) == 1 && ::read(fds[0], &c, 1) == 1)
        return c;
    return '\0';
}
#endif

} // namespace TestSupport
