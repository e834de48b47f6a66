#pragma once

#include "keyinput.h"
#include "testsupport.h"

#include "config/configstate.h"
#include "sections/sectioncatalog.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Points the state at a copied configuration folder and names the files of
// the sections this program edits there.
inline void useConfigFolder(ConfigState &state, const QString &folder)
{
    state.ConfigDir = folder + QLatin1Char('/');
    state.MainConfigFile = QStringLiteral("@xvm.xc");
    state.section(SectionId::Battle).FileName = QStringLiteral("battle.xc");
    state.section(SectionId::FragCorrelation).FileName = QStringLiteral("battle.xc");
    state.section(SectionId::ExpertPanel).FileName = QStringLiteral("battle.xc");
    state.section(SectionId::Login).FileName = QStringLiteral("login.xc");
    state.section(SectionId::Iconset).FileName = QStringLiteral("iconset.xc");
    state.section(SectionId::Hotkeys).FileName = QStringLiteral("hotkeys.xc");
    state.section(SectionId::Texts).FileName = QStringLiteral("texts.xc");
    state.section(SectionId::Hangar).FileName = QStringLiteral("hangar.xc");
    state.section(SectionId::Carousel).FileName = QStringLiteral("carousel.xc");
    state.section(SectionId::UserInfo).FileName = QStringLiteral("userInfo.xc");
    state.section(SectionId::Squad).FileName = QStringLiteral("squad.xc");
    state.section(SectionId::BattleResults).FileName = QStringLiteral("battleResults.xc");
    state.section(SectionId::PlayersPanel).FileName = QStringLiteral("playersPanel.xc");
    state.section(SectionId::BattleLoading).FileName = QStringLiteral("battleLoading.xc");
    state.section(SectionId::StatisticForm).FileName = QStringLiteral("statisticForm.xc");
    state.section(SectionId::HitLog).FileName = QStringLiteral("hitLog.xc");
    state.section(SectionId::CaptureBar).FileName = QStringLiteral("captureBar.xc");
    state.section(SectionId::Minimap).FileName = QStringLiteral("minimap.xc");
    state.section(SectionId::Circles).FileName = QStringLiteral("circles.xc");
    state.section(SectionId::MinimapAlt).FileName = QStringLiteral("minimapAlt.xc");
}

// A stand-in for the main window: the tab sheets the section pages live on,
// built by the section catalog, and a scratch copy of a configuration folder
// whose sections point at its files.
class SectionTestWindow
{
public:
    SectionTestWindow()
    {
        window->setObjectName(QStringLiteral("TPlindor_Form1"));
        addSheet(window.get(), "TabSheet1");
        addSheet(window.get(), "TabSheet2");
        QWidget *login = addSheet(window.get(), "TabSheet3");
        addSheet(login, "TabSheet2_1");
        addSheet(login, "TabSheet2_2");
        QWidget *other = addSheet(window.get(), "TabSheet5");
        addSheet(other, "TabSheet4_1");
        addSheet(other, "TabSheet4_2");
        addSheet(other, "TabSheet4_3");
        QWidget *garage = addSheet(window.get(), "TabSheet4");
        QWidget *hangar = addSheet(garage, "TabSheet3_1");
        addSheet(hangar, "TabSheet3_1_1");
        addSheet(hangar, "TabSheet3_1_2");
        addSheet(garage, "TabSheet3_2");
        addSheet(garage, "TabSheet3_3");
        addSheet(garage, "TabSheet3_4");
        for (const char *sheet : { "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9" })
            addSheet(window.get(), sheet);
        addSheet(window.get(), "TabSheet13");
        addSheet(window.get(), "TabSheet14");
        QWidget *minimap = addSheet(window.get(), "TabSheet10");
        addSheet(minimap, "TabSheet9_1");
        QWidget *circles = addSheet(minimap, "TabSheet9_2");
        for (const char *sheet : { "TabSheet9_2_1", "TabSheet9_2_2", "TabSheet9_2_3" })
            addSheet(circles, sheet);
        addSheet(minimap, "TabSheet9_1_2");
    }

    // Copies the sample configuration (or a fixture folder) and names the
    // files of the sections this program edits here.
    bool useFolder(const QString &folder)
    {
        if (!TestSupport::copyTree(folder, dir.path()))
            return false;
        useConfigFolder(state, dir.path());
        return true;
    }
    bool useSample() { return useFolder(TestSupport::sampleXvmDir() + QStringLiteral("/default")); }

    // Puts a fixture file in place of one of the copied files.
    bool replaceFile(const QString &fileName, const QString &fixture)
    {
        return TestSupport::writeBytes(
            path(fileName), TestSupport::readBytes(TestSupport::fixturePath(fixture)));
    }

    // Changes the copied file's text, as another program would. A text that
    // is not there fails the test: a fixture that edits nothing would pass
    // wherever the next check is that nothing changed.
    bool editFile(const QString &fileName, const QByteArray &before, const QByteArray &after)
    {
        QByteArray text = bytes(fileName);
        if (before.isEmpty() || !text.contains(before)) {
            ADD_FAILURE() << qPrintable(fileName) << " does not hold " << before.constData();
            return false;
        }
        return TestSupport::writeBytes(path(fileName), text.replace(before, after));
    }

    QString path(const QString &fileName) const { return dir.path() + QLatin1Char('/') + fileName; }
    QByteArray bytes(const QString &fileName) const
    {
        return TestSupport::readBytes(path(fileName));
    }
    QList<QByteArray> lines(const QString &fileName) const { return bytes(fileName).split('\n'); }

    template <typename W> W *control(const char *name) const
    {
        return window->findChild<W *>(QLatin1String(name));
    }
    // Types over an edit's text as a player does: every character a key, so
    // that the edit's validator, typing limit and key filters see it.
    void type(const char *name, const QString &text) const
    {
        TestSupport::retypeText(control<QLineEdit>(name), text);
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTemporaryDir dir;
    ConfigState state;

private:
    static QWidget *addSheet(QWidget *parent, const char *name)
    {
        auto *sheet = new QWidget(parent);
        sheet->setObjectName(QLatin1String(name));
        SectionCatalog::buildPage(sheet);
        return sheet;
    }
};

// A file's bytes as a save writes them back: every line ends with CR LF.
inline QByteArray withCrLf(QByteArray bytes)
{
    return bytes.replace("\r\n", "\n").replace('\n', "\r\n");
}

// The lines of two byte strings that differ, by index (line ends aside).
inline QList<int> changedLines(const QByteArray &before, const QByteArray &after)
{
    const QList<QByteArray> a = withCrLf(before).split('\n');
    const QList<QByteArray> b = withCrLf(after).split('\n');
    QList<int> changed;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            changed << i;
    }
    return changed;
}
