#include "config/updaterules.h"

#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UpdateRules, AcceptsOnlyTextsThatLookLikeVersions)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        const char *expected; // nullptr: rejected
    };
    const Case cases[] = {
        { "FourNumbersWithLineBreak", "0.6.4.46\r\n", "0.6.4.46" },
        { "OneNumber", "7", "7" },
        { "BlanksAround", "  1.2.3 \n", "1.2.3" },
        { "Utf8Mark",
            "\xEF\xBB\xBF"
            "1.0.0.1",
            "1.0.0.1" },
        { "Empty", "", nullptr },
        { "HtmlPage", "<html><body>Not here</body></html>", nullptr },
        { "PathClimb", "../../x", nullptr },
        { "FiveParts", "1.2.3.4.5", nullptr },
        { "SixDigits", "123456", nullptr },
        { "EmptyPart", "1..2", nullptr },
        { "TrailingText", "1.0 beta", nullptr },
        { "TwoLines", "1.0\n2.0", nullptr },
        { "TooLong", QByteArray(65, '1'), nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> version = UpdateRules::publishedVersion(c.bytes);
        if (c.expected) {
            ASSERT_TRUE(version.has_value());
            EXPECT_EQ(*version, QString::fromLatin1(c.expected));
        } else {
            EXPECT_FALSE(version.has_value());
        }
    }
}

TEST(UpdateRules, StoredInstallerNamesMustBeTheProgramsOwn)
{
    EXPECT_EQ(UpdateRules::installerName("0.6.4.46"), "Plindor_0.6.4.46.exe");
    EXPECT_TRUE(UpdateRules::isInstallerName("Plindor_0.6.4.46.exe"));
    EXPECT_TRUE(UpdateRules::isInstallerName("Plindor_9.exe"));
    for (const char *bad : { "", "Plindor_.exe", "Plindor_../../evil.exe", "Plindor_1.0.exe.bat",
             "..\\Plindor_1.0.exe", "setup.exe", "Plindor_1.0/x.exe" })
        EXPECT_FALSE(UpdateRules::isInstallerName(QString::fromLatin1(bad))) << bad;
}

TEST(UpdateRules, OnlyHttpsOrLoopbackServersAreAsked)
{
    EXPECT_TRUE(UpdateRules::serverAllowed(QUrl("https://updates.example.org")));
    EXPECT_TRUE(UpdateRules::serverAllowed(QUrl("http://127.0.0.1:8080")));
    EXPECT_TRUE(UpdateRules::serverAllowed(QUrl("http://localhost:8080")));
    EXPECT_TRUE(UpdateRules::serverAllowed(QUrl("http://[::1]:8080")));
    EXPECT_FALSE(UpdateRules::serverAllowed(QUrl("http://updates.example.org")));
    EXPECT_FALSE(UpdateRules::serverAllowed(QUrl("http://127.0.0.1.example.org")));
    EXPECT_FALSE(UpdateRules::serverAllowed(QUrl("ftp://127.0.0.1")));
    EXPECT_FALSE(UpdateRules::serverAllowed(QUrl("https://user:secret@updates.example.org")));
    EXPECT_FALSE(UpdateRules::serverAllowed(QUrl()));
}

TEST(UpdateRules, ReadsAPublishedChecksum)
{
    const QByteArray digest = QCryptographicHash::hash("installer", QCryptographicHash::Sha256);
    EXPECT_EQ(UpdateRules::parseChecksum(digest.toHex()), digest);
    EXPECT_EQ(UpdateRules::parseChecksum(digest.toHex().toUpper() + "  Plindor_1.exe\n"), digest);
    EXPECT_FALSE(UpdateRules::parseChecksum(digest.toHex().left(63)));
    EXPECT_FALSE(UpdateRules::parseChecksum(digest.toHex() + "ab"));
    EXPECT_FALSE(UpdateRules::parseChecksum("<html>not found</html>"));
}

TEST(UpdateRules, AnInstallerIsTrustedOnlyWhileItMatchesItsKeptChecksum)
{
    QTemporaryDir dir;
    const QString name = "Plindor_2.0.exe";
    ASSERT_TRUE(TestSupport::writeBytes(dir.filePath(name), "installer"));
    const QByteArray digest = QCryptographicHash::hash("installer", QCryptographicHash::Sha256);

    EXPECT_FALSE(UpdateRules::keptChecksum(dir.path(), name));
    ASSERT_TRUE(UpdateRules::keepChecksum(dir.path(), name, digest));
    ASSERT_EQ(UpdateRules::keptChecksum(dir.path(), name), digest);
    EXPECT_TRUE(UpdateRules::installerMatches(dir.path(), name, digest));

    ASSERT_TRUE(TestSupport::writeBytes(dir.filePath(name), "tampered"));
    EXPECT_FALSE(UpdateRules::installerMatches(dir.path(), name, digest));

    UpdateRules::discardInstaller(dir.path(), name);
    EXPECT_FALSE(QFile::exists(dir.filePath(name)));
    EXPECT_FALSE(QFile::exists(dir.filePath(name + ".sha256")));
}

// A file larger than an installer may be is never the installer, and is not
// read to find that out; one of the allowed size is read whole.
TEST(UpdateRules, AFileLargerThanAnInstallerMayBeIsNotRead)
{
    QTemporaryDir dir;
    const QString name = "Plindor_2.0.exe";
    constexpr qint64 limit = 1024 * 1024;
    const QByteArray digest
        = QCryptographicHash::hash(QByteArray(limit, '\0'), QCryptographicHash::Sha256);
    struct Case
    {
        const char *name;
        qint64 size;
        UpdateRules::InstallerState state;
    };
    const Case cases[] = {
        { "AtTheLimit", limit, UpdateRules::InstallerState::Matches },
        { "AByteOver", limit + 1, UpdateRules::InstallerState::TooLarge },
        { "EightGiB", qint64(8) << 30, UpdateRules::InstallerState::TooLarge },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(name)); // sparse: no room taken on the disk
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.size));
        file.close();
        QString error;
        EXPECT_EQ(UpdateRules::installerState(dir.path(), name, digest, limit, &error), c.state);
        EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
        EXPECT_EQ(UpdateRules::installerMatches(dir.path(), name, digest, limit),
            c.state == UpdateRules::InstallerState::Matches);
    }
    ASSERT_TRUE(QFile::remove(dir.filePath(name)));
    EXPECT_EQ(UpdateRules::installerState(dir.path(), name, digest, limit),
        UpdateRules::InstallerState::Missing);
}
