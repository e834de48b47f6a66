/*
 * Catches any exception thrown while Qt delivers an event and shows it in a critical message box,
 * so the program does not end. The box's wording comes from a text source that setTexts installs,
 * and English stands in for each key that source leaves empty. The source sits in a function-local
 * static, so the static unexpectedErrorText can reach it without an application object.
 */
#include "plindorapplication.h"

#include <QMessageBox>

#include <exception>

namespace {

// Empty until setTexts is called; while it is empty, text() gives the English text for every key.
std::function<QString(const QString &key)> &texts()
{
    static std::function<QString(const QString &key)> source;
    return source;
}

// The language file's text, or the English one where there is none yet.
QString text(const char *key, const char *english)
{
    const QString found = texts() ? texts()(QLatin1String(key)) : QString();
    return found.isEmpty() ? QString::fromUtf8(english) : found;
}

} // namespace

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
        reportUnexpectedError(receiver, QString());
    }
    // Reached only after a caught exception; the event counts as not handled.
    return false;
}

void PlindorApplication::setTexts(std::function<QString(const QString &key)> source)
{
    texts() = std::move(source);
}

QString PlindorApplication::unexpectedErrorText(const QString &what, const QString &where)
{
    const QString failed = what.isEmpty() ? text("UnexpectedUnknown", "unknown error") : what;
    return text("UnexpectedError",
               "An unexpected error occurred and the last action was not completed.")
        + QStringLiteral("\n\n") + text("UnexpectedWhat", "What failed:") + QLatin1Char(' ')
        + failed + QLatin1Char('\n') + text("UnexpectedWhere", "Where:") + QLatin1Char(' ') + where
        + QStringLiteral("\n\n")
        + text("UnexpectedGoesOn", "Plindor goes on; files that were not saved are unchanged.");
}

void PlindorApplication::reportUnexpectedError(QObject *receiver, const QString &what)
{
    // The message box runs its own event loop; an error inside it must not
    // open a second one.
    if (m_reporting)
        return;
    m_reporting = true;
    // Example: a QPushButton named BtSave gives "QPushButton BtSave". With an empty object name,
    // the trailing space is trimmed before the box shows it.
    const QString where = receiver ? QString::fromLatin1(receiver->metaObject()->className())
            + QLatin1Char(' ') + receiver->objectName()
                                   : QString();
    QMessageBox::critical(nullptr, applicationName(), unexpectedErrorText(what, where.trimmed()));
    m_reporting = false;
}
