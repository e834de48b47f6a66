#pragma once

#include "sectionfile.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// What the update check accepts from the update server and from the program's
// "Updates" folder before any of it is shown, kept or started: the published
// version must look like a version before it names a file, the server must be
// reached over HTTPS (plain HTTP only on this machine's loopback), and an
// installer is trusted only while its SHA-256 equals the one published beside
// it. A downloaded installer keeps that checksum in "<installer>.sha256" next
// to it, so that it can be checked again before every launch.
namespace UpdateRules {

// Upper bounds of what the server may send.
constexpr qint64 kMaxVersionBytes = 64;
constexpr qint64 kMaxChangeLogBytes = 1024 * 1024;
constexpr qint64 kMaxChecksumBytes = 1024;
constexpr qint64 kMaxInstallerBytes = 512LL * 1024 * 1024;

// Upper bounds of how long one transfer may take, from its request to its
// last byte, however steadily the server sends: the small files, and the
// installer.
constexpr int kMaxFileMs = 60 * 1000;
constexpr int kMaxInstallerMs = 30 * 60 * 1000;

// The server's paths.
QString versionPath();
QString changeLogPath();
QString installerPath(const QString &fileName);
QString checksumName(const QString &installerName);

// An address the program may ask: https, or http on a loopback host.
bool serverAllowed(const QUrl &server);

// A text from the server decoded like a section file (a byte-order mark
// names the encoding), its line ends kept as line feeds.
QString decodeText(const QByteArray &bytes);

// The published version, decoded like a section file and trimmed, when it is
// one to four dot-separated numbers of at most five digits each.
std::optional<QString> publishedVersion(const QByteArray &bytes);
bool looksLikeVersion(const QString &text);

// "Plindor_" + version + ".exe"; and whether a name is exactly that for a
// version that looks like one (a stored name is checked before it is used).
QString installerName(const QString &version);
bool isInstallerName(const QString &fileName);

// The 32-byte digest at the start of a ".sha256" text (64 hexadecimal digits,
// optionally followed by blanks and a file name), or none.
std::optional<QByteArray> parseChecksum(const QByteArray &text);
// Only regular files are read below: a pipe in a file's place would hold the
// window for good. Where a file cannot be read, `error` (when given) names it
// and says why, unless it is simply not there.

// The checksum kept beside an installer in `folder`, or none.
std::optional<QByteArray> keptChecksum(
    const QString &folder, const QString &installer, QString *error = nullptr);
// Writes "<installer>.sha256" beside it; false (with `error` naming the file
// and saying why, and `problem`) when it could not be written.
bool keepChecksum(const QString &folder, const QString &installer, const QByteArray &digest,
    QString *error = nullptr, SectionFile::Problem *problem = nullptr);

// What stands where an installer is kept, against the digest it should have.
enum class InstallerState {
    Matches,
    Differs, // another file, or one that is no installer's name
    Missing,
    // Larger than an installer may be (`maxBytes`): never the published one,
    // so it is not read, however large it is.
    TooLarge,
    Unreadable, // a pipe, say: `error` names it and says why
};
// Reads no more than `maxBytes` of the installer: no file there holds the
// window longer than an installer of the allowed size does.
InstallerState installerState(const QString &folder, const QString &installer,
    const QByteArray &digest, qint64 maxBytes = kMaxInstallerBytes, QString *error = nullptr);
// The installer is in `folder` and its digest equals `digest`.
bool installerMatches(const QString &folder, const QString &installer, const QByteArray &digest,
    qint64 maxBytes = kMaxInstallerBytes);
// Removes the installer and its kept checksum.
void discardInstaller(const QString &folder, const QString &installer);

} // namespace UpdateRules
