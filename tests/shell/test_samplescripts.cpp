// The helper scripts of the checkout, run for real in a scratch copy of it
// where the builder, the programs and the X server wrapper are stand-ins that
// note how they were called: the scripts must not touch the config.ini a
// player keeps beside the executable, and must build no more than they run.

#include "config/inifile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kPlayersConfig
    = "[Main]\r\nXVM_dir=/home/player/Games/res_mods/configs/xvm/\r\nShowHints=0\r\n"
      "[Lang]\r\nSet=Ru\r\n";

// A stand-in that appends its arguments, one line per call, to `log`.
QByteArray recorder(const QString &log)
{
    return "#!/usr/bin/env bash\necho \"$*\" >> '" + log.toUtf8() + "'\n";
}

// A scratch checkout holding the real scripts and sample, the stand-ins, and
// a build/bin/config.ini of the player's.
class Checkout
{
public:
    Checkout()
    {
        const QString source = QStringLiteral(PLINDOR_SOURCE_DIR);
        QDir().mkpath(path("scripts"));
        QDir().mkpath(path("build/bin/Locale"));
        QDir().mkpath(path("stand-ins"));
        QDir().mkpath(path("tmp"));
        ok = TestSupport::copyTree(source + QStringLiteral("/examples/xvm"), path("examples/xvm"));
        for (const char *script : { "screenshots", "start-sample", "prepare-sample" })
            ok = ok
                && QFile::copy(source + QStringLiteral("/scripts/") + QLatin1String(script),
                    path("scripts/") + QLatin1String(script));
        const QByteArray xvfbRun
            = "#!/usr/bin/env bash\n"
              "while [ \"${1:-}\" != \"${1#-}\" ]; do\n"
              "  case \"$1\" in -s|-n|-e|-f|-p|-w) shift 2 ;; *) shift ;; esac\n"
              "done\n"
              "exec \"$@\"\n";
        const QByteArray standIns[][2] = {
            { "scripts/install-deps", "#!/usr/bin/env bash\nexit 0\n" },
            { "scripts/build", recorder(path("build.log")) },
            { "build/bin/plindor", recorder(path("plindor.log")) },
            { "build/bin/plindor-screenshots", recorder(path("screenshots.log")) },
            { "stand-ins/xvfb-run", xvfbRun },
            { "build/bin/config.ini", kPlayersConfig },
            { "build/bin/ChangeLog.txt", "1.0\r\n" },
            { "build/bin/Locale/En.lng", "[Main]\r\nName=English\r\nShort=En\r\n" },
        };
        for (const auto &file : standIns)
            ok = ok && TestSupport::writeBytes(path(file[0]), file[1]);
        for (QString file : QDir(path("scripts")).entryList(QDir::Files))
            setExecutable(path("scripts/") + file);
        for (const char *file :
            { "build/bin/plindor", "build/bin/plindor-screenshots", "stand-ins/xvfb-run" })
            setExecutable(path(file));
    }

    QString path(const char *relative) const { return m_dir.filePath(QLatin1String(relative)); }

    // Runs a script as a player would, from another folder; its exit code.
    int run(const char *script, const QStringList &arguments,
        const QStringList &variables = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
            path("stand-ins") + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("TMPDIR"), path("tmp"));
        environment.remove(QStringLiteral("PLINDOR_SCRATCH"));
        environment.remove(QStringLiteral("PLINDOR_LANG"));
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                variable.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(path("tmp"));
        process.start(QStringLiteral("bash"),
            QStringList { path("scripts/") + QLatin1String(script) } + arguments);
        if (!process.waitForFinished(60000))
            return -1;
        output = process.readAllStandardError() + process.readAllStandardOutput();
        return process.exitCode();
    }
    // The arguments of each call of a stand-in, one line per call.
    QStringList calls(const char *log) const
    {
        QStringList lines = QString::fromUtf8(TestSupport::readBytes(path(log))).split('\n');
        lines.removeLast(); // after the last line's end
        return lines;
    }

    bool ok = false;
    mutable QByteArray output;

private:
    static void setExecutable(const QString &file)
    {
        QFile::setPermissions(file, QFile::permissions(file) | QFile::ExeOwner);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST(SampleScripts, ScreenshotsRunOnAFolderOfTheirOwnAndLeaveThePlayersConfigIni)
{
    Checkout checkout;
    ASSERT_TRUE(checkout.ok);
    ASSERT_EQ(checkout.run("screenshots", { QStringLiteral("shots") }), 0)
        << checkout.output.constData();

    EXPECT_EQ(TestSupport::readBytes(checkout.path("build/bin/config.ini")).toStdString(),
        kPlayersConfig.toStdString());
    EXPECT_EQ(checkout.calls("build.log").join(" | ").toStdString(), "plindor-screenshots");
    const QStringList shots = checkout.calls("screenshots.log");
    ASSERT_EQ(shots.size(), 1);
    const QStringList arguments = shots.first().split(QLatin1Char(' '));
    ASSERT_EQ(arguments.size(), 2) << shots.first().toStdString();
    EXPECT_EQ(arguments.at(0), checkout.path("tmp/shots"));
    // The program's folder the pictures are taken with: its own settings,
    // pointing at a scratch copy of the sample, and the language files.
    const QString program = arguments.at(1);
    EXPECT_NE(QDir(program), QDir(checkout.path("build/bin")));
    const QString xvmDir = IniFile(program + QStringLiteral("/config.ini"))
                               .readString(QStringLiteral("Main"), QStringLiteral("XVM_dir"));
    EXPECT_TRUE(QFile::exists(xvmDir + QStringLiteral("xvm.xc"))) << xvmDir.toStdString();
    EXPECT_FALSE(xvmDir.startsWith(checkout.path("examples")));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("/Locale/En.lng")));
}

TEST(SampleScripts, StartSampleBuildsOnlyTheProgramAndStartsItOnACopyOfTheSample)
{
    Checkout checkout;
    ASSERT_TRUE(checkout.ok);
    ASSERT_EQ(checkout.run("start-sample", {}), 0) << checkout.output.constData();

    EXPECT_EQ(checkout.calls("build.log").join(" | ").toStdString(), "plindor");
    EXPECT_EQ(checkout.calls("plindor.log").size(), 1);
    // The start-up goes straight to the pages of the copy, as the README says.
    const QString xvmDir = IniFile(checkout.path("build/bin/config.ini"))
                               .readString(QStringLiteral("Main"), QStringLiteral("XVM_dir"));
    EXPECT_EQ(QDir(xvmDir), QDir(checkout.path("tmp/plindor-sample")));
    EXPECT_TRUE(QFile::exists(xvmDir + QStringLiteral("xvm.xc")));
}

// The start command points the program at the copy and changes nothing else
// the player set there (the hints, the language chosen from the menu, any
// other setting); only a language given on the command line is taken, and a
// program folder without a config.ini gets one.
TEST(SampleScripts, StartSampleChangesOnlyTheFolderOfThePlayersSettings)
{
    struct Case
    {
        const char *name;
        QByteArray before; // empty: no config.ini
        QStringList variables;
        QByteArray after; // %1 stands for the copy's folder
    };
    const Case cases[] = {
        { "PlayersSettingsKept", kPlayersConfig + "[Window]\r\nWidth=900\r\n", {},
            "[Main]\r\nXVM_dir=%1/\r\nShowHints=0\r\n[Lang]\r\nSet=Ru\r\n"
            "[Window]\r\nWidth=900\r\n" },
        { "LanguageGiven", kPlayersConfig, { QStringLiteral("PLINDOR_LANG=En") },
            "[Main]\r\nXVM_dir=%1/\r\nShowHints=0\r\n[Lang]\r\nSet=En\r\n" },
        { "FolderKeyMissing", "[Lang]\r\nSet=Ru\r\n[main]\r\nShowHints=0", {},
            "[Lang]\r\nSet=Ru\r\n[main]\r\nShowHints=0\r\nXVM_dir=%1/\r\n" },
        { "NoConfigIni", {}, {},
            "[Main]\r\nXVM_dir=%1/\r\nShowHints=1\r\n[Lang]\r\nSet=En\r\n" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Checkout checkout;
        ASSERT_TRUE(checkout.ok);
        const QString ini = checkout.path("build/bin/config.ini");
        if (c.before.isEmpty())
            QFile::remove(ini);
        else
            ASSERT_TRUE(TestSupport::writeBytes(ini, c.before));
        ASSERT_EQ(checkout.run("start-sample", {}, c.variables), 0) << checkout.output.constData();
        const QString copy = QDir(checkout.path("tmp/plindor-sample")).absolutePath();
        EXPECT_EQ(QString::fromUtf8(TestSupport::readBytes(ini)),
            QString::fromUtf8(c.after).arg(copy));
    }
}
