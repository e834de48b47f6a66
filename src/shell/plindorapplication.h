#pragma once

#include <QApplication>

#include <functional>

// The application object. The program's own code raises no exceptions, but
// Qt and the standard library can; one that reaches the event loop is shown
// in a message box naming what failed, and the program goes on. The box
// speaks the program's language once the main window has opened its
// language file, and English before that.
class PlindorApplication final : public QApplication
{
    Q_OBJECT

public:
    PlindorApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Where the box's texts come from: the text of a key of the language
    // file's [Message], empty when there is none. Cleared with an empty
    // function when the language file closes.
    static void setTexts(std::function<QString(const QString &key)> texts);
    // The box's text for an error `what` (empty: not known) met by `where`.
    static QString unexpectedErrorText(const QString &what, const QString &where);

private:
    void reportUnexpectedError(QObject *receiver, const QString &what);

    bool m_reporting = false;
};
