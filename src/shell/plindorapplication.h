#pragma once

#include <QApplication>

// The application object. The program's own code raises no exceptions, but
// Qt and the standard library can; one that reaches the event loop is shown
// in a message box naming what failed, and the program goes on.
class PlindorApplication final : public QApplication
{
    Q_OBJECT

public:
    PlindorApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void reportUnexpectedError(QObject *receiver, const QString &what);

    bool m_reporting = false;
};
