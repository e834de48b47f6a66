// One start of the program, timed from outside as a whole process (see
// bench/run-startup): "window" opens the real main window on the
// configuration named by config.ini beside the executable, lets the load
// sequence finish behind the splash, shows the loaded window and quits;
// "all-pages" does the same and then opens every page once, as a player who
// visits them all; "empty" shows an empty QMainWindow and quits, the floor
// to compare with, and "frame" the bare frame of a window like this one.

#include "shell/plindorapplication.h"
#include "shell/shellprompts.h"
#include "shell/tplindor_form1.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <cstring>

// A measurement never waits for a player: a question ends the run instead.
class NoPrompts final : public ShellPrompts
{
public:
    std::optional<FolderChoice> askFolder(
        QWidget *, const IniFile &, const QString &, bool, const QString &) override
    {
        return std::nullopt;
    }
    void message(QWidget *, const QString &text, const QString &, Icon) override
    {
        QTextStream(stderr) << text << "\n";
    }
    bool question(QWidget *, const QString &, const QString &, Icon) override { return false; }
    bool openExternal(const QUrl &) override { return false; }
    bool startDetached(const QString &) override { return false; }
};

static int emptyWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(950, 570);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

// The bare frame of a window like the program's: a menu bar with two menus
// and a column of fifteen tabs, each page a line of text. It pays what any
// window of this kind pays (reading the system's fonts, the style's menu
// icons), and nothing of the program's own.
static int frameWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Settings"))->addAction(QStringLiteral("Hints"));
    window.menuBar()->addMenu(QStringLiteral("More"))->addAction(QStringLiteral("About"));
    auto *tabs = new QTabWidget;
    tabs->setTabPosition(QTabWidget::West);
    for (int i = 1; i <= 15; ++i)
        tabs->addTab(
            new QLabel(QStringLiteral("Page %1").arg(i)), QStringLiteral("Page %1").arg(i));
    window.setCentralWidget(tabs);
    window.resize(950, 570);
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

static int mainWindow(int argc, char *argv[], bool openAllPages)
{
    PlindorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    ShellSetup setup = ShellSetup::forProgram();
    setup.updateServer = QUrl(); // no network in a measurement
    setup.prompts = std::make_unique<NoPrompts>();
    TPlindor_Form1 form(std::move(setup));
    if (form.endRequested())
        return 1;
    form.show(); // the first show runs the load sequence
    if (form.endRequested() || !form.isVisible())
        return 1;
    if (openAllPages)
        form.buildAllPages();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "empty") == 0)
        return emptyWindow(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "frame") == 0)
        return frameWindow(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "window") == 0)
        return mainWindow(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "all-pages") == 0)
        return mainWindow(argc, argv, true);
    QTextStream(stderr) << "usage: bench_startup empty|frame|window|all-pages\n";
    return 2;
}
