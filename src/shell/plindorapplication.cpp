#include "plindorapplication.h"

#include <QMessageBox>

#include <exception>

PlindorApplication::PlindorApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

bool PlindorApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportUnexpectedError(receiver, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportUnexpectedError(receiver, QStringLiteral("unknown error"));
    }
    return false;
}

void PlindorApplication::reportUnexpectedError(QObject *receiver, const QString &what)
{
    // The message box runs its own event loop; an error inside it must not
    // open a second one.
    if (m_reporting)
        return;
    m_reporting = true;
    const QString where = receiver ? QString::fromLatin1(receiver->metaObject()->className())
            + QLatin1Char(' ') + receiver->objectName()
                                   : QString();
    QMessageBox::critical(nullptr, applicationName(),
        QStringLiteral("An unexpected error occurred and the last action was "
                       "not completed.\n\nWhat failed: %1\nWhere: %2\n\n"
                       "Plindor goes on; files that were not saved are "
                       "unchanged.")
            .arg(what, where.trimmed()));
    m_reporting = false;
}
