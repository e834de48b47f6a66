#include "programmain.h"

#include "plindorapplication.h"
#include "tplindor_form1.h"

#include <QIcon>
#include <QScreen>

int ProgramMainBlock(int argc, char *argv[])
{
    PlindorApplication app(argc, argv);
    // The application title is the caption of plain message dialogs. The
    // pages show numbers with "," themselves, so no global locale is forced.
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    Q_INIT_RESOURCE(plindor);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/plindor.png")));

    TPlindor_Form1 form(ShellSetup::forProgram());
    if (form.endRequested())
        return 0;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form.move(screen->availableGeometry().center() - form.rect().center());
    form.show(); // the first show runs the load sequence behind the splash
    // The load may have stopped on a missing configuration, or the player
    // may have closed the window while it ran.
    if (form.endRequested() || !form.isVisible())
        return 0;
    return app.exec();
}
