/*
 * Checks what the update check takes from the server and from disk before it is used. It builds
 * the server's paths, admits a server only over https (or http to a loopback host), accepts a
 * published version only in dotted-number form, and reads a ".sha256" text into a 32-byte digest.
 * installerState opens only regular files through SectionFile, hashes at most maxBytes with
 * SHA-256 and compares the result with a digest. keepChecksum writes that digest atomically beside
 * the installer, so keptChecksum can read it back before a launch. No function keeps state between
 * calls.
 */
#include "updaterules.h"

#include "sectionfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace UpdateRules {

QString versionPath()
{
    return QStringLiteral("/Plindor/version.txt");
}

QString changeLogPath()
{
    return QStringLiteral("/Plindor/ChangeLog.txt");
}

QString installerPath(const QString &fileName)
{
    return QStringLiteral("/Plindor/") + fileName;
}

QString checksumName(const QString &installerName)
{
    return installerName + QStringLiteral(".sha256");
}

static bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    if (host == QLatin1String("::1") || host == QLatin1String("0:0:0:0:0:0:0:1"))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        // The size limit turns away padded parts such as "0001", which toInt alone would read as
        // 1.
        if (!ok || value < 0 || value > 255 || part.size() > 3)
            return false;
    }
    return parts.first().toInt() == 127;
}

bool serverAllowed(const QUrl &server)
{
    // A URL carrying user info is refused whatever its scheme, as is one that is invalid or has no
    // host.
    if (!server.isValid() || server.host().isEmpty() || !server.userInfo().isEmpty())
        return false;
    const QString scheme = server.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopback(server.host());
}

bool looksLikeVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9]{1,5}(\\.[0-9]{1,5}){0,3}\\z"));
    return pattern.match(text).hasMatch();
}

QString decodeText(const QByteArray &bytes)
{
    TextEncoding encoding = TextEncoding::Utf8;
    // Joining the decoded lines drops the last line end, so one is put back: bytes ending in a
    // line end give text ending in one line feed.
    QString text = SectionFile::decode(bytes, &encoding).join(QLatin1Char('\n'));
    if (bytes.endsWith('\n') || bytes.endsWith('\r'))
        text += QLatin1Char('\n');
    return text;
}

std::optional<QString> publishedVersion(const QByteArray &bytes)
{
    // The size is checked before decoding, so a reply over 64 bytes is never decoded.
    if (bytes.size() > kMaxVersionBytes)
        return std::nullopt;
    const QString text = decodeText(bytes).trimmed();
    if (!looksLikeVersion(text))
        return std::nullopt;
    return text;
}

QString installerName(const QString &version)
{
    return QStringLiteral("Plindor_") + version + QStringLiteral(".exe");
}

bool isInstallerName(const QString &fileName)
{
    const QString prefix = QStringLiteral("Plindor_");
    const QString suffix = QStringLiteral(".exe");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return false;
    // The text between the fixed prefix and ".exe" must pass looksLikeVersion, so a name holding a
    // path separator or ".." is refused.
    return looksLikeVersion(
        fileName.mid(prefix.size(), fileName.size() - prefix.size() - suffix.size()));
}

std::optional<QByteArray> parseChecksum(const QByteArray &text)
{
    if (text.size() > kMaxChecksumBytes)
        return std::nullopt;
    // The first 64 characters after trimming must all be hexadecimal, and anything after them must
    // start with a blank, so 65 digits are refused rather than cut to 64.
    const QByteArray digits = text.trimmed().left(64);
    static const QRegularExpression hex(QStringLiteral("\\A[0-9A-Fa-f]{64}\\z"));
    if (!hex.match(QString::fromLatin1(digits)).hasMatch())
        return std::nullopt;
    const QByteArray rest = text.trimmed().mid(64);
    if (!rest.isEmpty() && rest.at(0) != ' ' && rest.at(0) != '\t')
        return std::nullopt;
    // 64 hexadecimal digits give exactly 32 bytes.
    return QByteArray::fromHex(digits);
}

// Opens a regular file; `error` stays empty for one that is not there.
static bool openToRead(QFile &file, QString *error)
{
    QString why;
    // Starting from NotReadable means that any failure openRegular does not report as Missing puts
    // its reason into `error`.
    SectionFile::Problem problem = SectionFile::Problem::NotReadable;
    if (SectionFile::openRegular(file, &why, &problem))
        return true;
    if (error && problem != SectionFile::Problem::Missing)
        *error = why;
    return false;
}

static QString inFolder(const QString &folder, const QString &name)
{
    // Avoids a doubled slash: both "/a/" and "/a" with "x" give "/a/x".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

std::optional<QByteArray> keptChecksum(
    const QString &folder, const QString &installer, QString *error)
{
    QFile file(inFolder(folder, checksumName(installer)));
    if (!openToRead(file, error))
        return std::nullopt;
    // Reading one byte past the limit lets parseChecksum see an oversized file as too long instead
    // of a valid-looking prefix.
    return parseChecksum(file.read(kMaxChecksumBytes + 1));
}

bool keepChecksum(const QString &folder, const QString &installer, const QByteArray &digest,
    QString *error, SectionFile::Problem *problem)
{
    // Lowercase hex digest, two spaces, the name in UTF-8 and a line feed: the layout
    // parseChecksum reads back.
    const QByteArray text = digest.toHex() + "  " + installer.toUtf8() + "\n";
    SectionFile::WriteGuard guard;
    if (SectionFile::writeAtomically(
            inFolder(folder, checksumName(installer)), text, error, &guard))
        return true;
    // `problem` is written only on failure, from the guard that writeAtomically fills.
    if (problem)
        *problem = guard.problem;
    return false;
}

InstallerState installerState(const QString &folder, const QString &installer,
    const QByteArray &digest, qint64 maxBytes, QString *error)
{
    // A name that is not an installer's name is answered without touching the disk.
    if (!isInstallerName(installer))
        return InstallerState::Differs;
    const QString path = inFolder(folder, installer);
    QFile file(path);
    QString why;
    SectionFile::Problem problem = SectionFile::Problem::NotReadable;
    if (!SectionFile::openRegular(file, &why, &problem)) {
        if (problem == SectionFile::Problem::Missing)
            return InstallerState::Missing;
        if (error)
            *error = why;
        return InstallerState::Unreadable;
    }
    if (file.size() > maxBytes)
        return InstallerState::TooLarge;
    // A file that grows while it is read is given up at the same size.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    constexpr qint64 kChunk = 1024 * 1024;
    qint64 read = 0;
    while (read <= maxBytes) {
        // Each request is capped at what is left up to maxBytes + 1: with maxBytes 10 and a file
        // grown to 20, 11 bytes are read and the result is TooLarge.
        const QByteArray chunk = file.read(qMin(kChunk, maxBytes + 1 - read));
        if (chunk.isEmpty())
            break;
        read += chunk.size();
        hash.addData(chunk);
    }
    if (read > maxBytes)
        return InstallerState::TooLarge;
    // A read error ends the loop like end of file (an empty chunk), so it is told apart only here.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = SectionFile::problemMessage(path, SectionFile::Problem::NotReadable);
        return InstallerState::Unreadable;
    }
    // SHA-256 digests are 32 bytes, so an empty or malformed digest never matches.
    return digest.size() == 32 && hash.result() == digest ? InstallerState::Matches
                                                          : InstallerState::Differs;
}

bool installerMatches(
    const QString &folder, const QString &installer, const QByteArray &digest, qint64 maxBytes)
{
    // Any state other than Matches gives false, including Missing and Unreadable; the reason is
    // not returned.
    return installerState(folder, installer, digest, maxBytes) == InstallerState::Matches;
}

void discardInstaller(const QString &folder, const QString &installer)
{
    // Both results are ignored, so either file may already be absent.
    QFile::remove(inFolder(folder, installer));
    QFile::remove(inFolder(folder, checksumName(installer)));
}

} // namespace UpdateRules
