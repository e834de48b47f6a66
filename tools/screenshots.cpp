// Opens the main window the way the program does (config.ini and Locale/ in
// the program's folder: the executable's, or PROGRAMDIR when given), lets the
// load sequence run, then shows every page and inner page in turn and saves a
// picture of the window for each.

#include "shell/plindorapplication.h"
#include "shell/tplindor_form1.h"

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextStream>
#include <QThread>

#include <algorithm>

static void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// The nearest tab widget above `w` (a page sits in a stack inside its tab widget).
static QTabWidget *enclosingTabWidget(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p))
            return tabs;
    return nullptr;
}

// The whole content of each scroll box a page shows, scrolled part included.
static void shootScrolledContent(QWidget *page, const QString &name, const QString &outDir)
{
    int index = 0;
    for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->widget())
            area->widget()->grab().save(
                outDir + QStringLiteral("/%1-content%2.png").arg(name).arg(index++));
    }
}

static void shootTabs(
    QWidget *window, QTabWidget *tabs, const QString &prefix, const QString &outDir, int &count)
{
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i))
            continue;
        tabs->setCurrentIndex(i);
        QWidget *page = tabs->widget(i);
        const QString name = prefix.isEmpty() ? page->objectName()
                                              : prefix + QLatin1Char('-') + page->objectName();
        const auto inner = page->findChildren<QTabWidget *>();
        QList<QTabWidget *> direct;
        for (QTabWidget *t : inner)
            if (enclosingTabWidget(t) == tabs)
                direct << t;
        // A page whose inner pages are all hidden is pictured as it stands.
        const bool anyInnerPage = std::any_of(direct.begin(), direct.end(), [](QTabWidget *t) {
            for (int j = 0; j < t->count(); ++j)
                if (t->isTabVisible(j))
                    return true;
            return false;
        });
        if (!anyInnerPage) {
            settle();
            window->grab().save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
            ++count;
            if (qEnvironmentVariableIntValue("PLINDOR_SHOT_CONTENT") == 1)
                shootScrolledContent(page, name, outDir);
        }
        for (QTabWidget *t : direct)
            shootTabs(window, t, name, outDir, count);
    }
}

int main(int argc, char *argv[])
{
    PlindorApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    QTextStream err(stderr);
    if (argc < 2 || argc > 3) {
        err << "usage: plindor-screenshots OUTDIR [PROGRAMDIR]\n";
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);

    ShellSetup setup = ShellSetup::forProgram();
    if (argc == 3)
        setup.programDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    TPlindor_Form1 form(std::move(setup));
    if (form.endRequested()) {
        err << "the program ended before showing its window (see config.ini)\n";
        return 1;
    }
    form.show();
    settle();
    if (form.endRequested() || !form.isVisible()) {
        err << "the load sequence stopped; nothing to take pictures of\n";
        return 1;
    }
    // Sized after the load, which sets the window to its first size:
    // PLINDOR_SHOT_MIN=1 pictures the window at its minimum size,
    // PLINDOR_SHOT_MAX=1 maximised (over the whole screen, as a window
    // manager would give it), else at a middle size.
    if (qEnvironmentVariableIntValue("PLINDOR_SHOT_MIN") == 1) {
        form.resize(form.minimumSize());
    } else if (qEnvironmentVariableIntValue("PLINDOR_SHOT_MAX") == 1) {
        form.setGeometry(form.screen()->availableGeometry());
        form.setWindowState(Qt::WindowMaximized);
    } else {
        form.resize(1100, 700);
    }
    settle();
    err << "window " << form.width() << " x " << form.height() << "\n";

    auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl0"));
    if (!pages) {
        err << "no PageControl0 in the main window\n";
        return 1;
    }
    int count = 0;
    shootTabs(&form, pages, QString(), outDir, count);
    err << "wrote " << count << " pictures to " << outDir << "\n";
    return 0;
}
