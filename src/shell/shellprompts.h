#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class IniFile;
class QWidget;

// Everything the main window asks of the user or hands to the desktop: the
// folder prompt, message boxes and opening files or web pages. The program
// shows real windows; tests answer instead and record what was asked.
class ShellPrompts
{
public:
    enum class Icon { Information, Warning, Error, Question };

    struct FolderChoice
    {
        QString folder; // the XVM folder, with its trailing separator
        QString langCode; // the chosen language's code ("Ru" when none)
    };

    virtual ~ShellPrompts() = default;

    // The folder prompt. At first start the language can be chosen; from the
    // menu the language list is disabled and `currentFolder` is preset. No
    // value when the prompt was cancelled or left without a folder.
    virtual std::optional<FolderChoice> askFolder(QWidget *parent, const IniFile &config,
        const QString &programDir, bool fromMenu, const QString &currentFolder)
        = 0;

    virtual void message(QWidget *parent, const QString &text, const QString &caption, Icon icon)
        = 0;
    // A Yes/No question; true for Yes.
    virtual bool question(QWidget *parent, const QString &text, const QString &caption, Icon icon)
        = 0;

    // Opens a local file or a web page with the desktop's default handler;
    // false when the desktop has none to hand it to.
    virtual bool openExternal(const QUrl &url) = 0;
    // Starts a program of its own (a downloaded installer); false when it
    // could not be started.
    virtual bool startDetached(const QString &program) = 0;
};
