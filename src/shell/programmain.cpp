#include "programmain.h"

#include <QApplication>
#include <QMainWindow>

int ProgramMainBlock(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plindor"));
    QMainWindow window;
    window.setMinimumSize(950, 570);
    window.show();
    return app.exec();
}
