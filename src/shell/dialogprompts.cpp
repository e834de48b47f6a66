/*
 * Shows the shell's modal prompts and starts outside programs: a folder chooser, QMessageBox
 * message and yes/no boxes, URL opening and detached launching. Each box lives only while its
 * exec() runs.
 */
#include "dialogprompts.h"

#include "tpromtform.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

static QMessageBox::Icon boxIcon(ShellPrompts::Icon icon)
{
    switch (icon) {
    case ShellPrompts::Icon::Information:
        return QMessageBox::Information;
    case ShellPrompts::Icon::Warning:
        return QMessageBox::Warning;
    case ShellPrompts::Icon::Error:
        return QMessageBox::Critical;
    case ShellPrompts::Icon::Question:
        return QMessageBox::Question;
    }
    // Reached only when the value matches none of the four cases; the box then shows no icon.
    return QMessageBox::NoIcon;
}

std::optional<ShellPrompts::FolderChoice> DialogPrompts::askFolder(QWidget *parent,
    const IniFile &config, const QString &programDir, bool fromMenu, const QString &currentFolder)
{
    TPromtForm prompt(config, programDir, parent);
    if (fromMenu)
        prompt.setFromMenu(currentFolder);
    // Any result but OK gives none, and the folder and language code are then never read.
    if (prompt.exec() != QDialog::Accepted)
        return std::nullopt;
    return FolderChoice { prompt.folder(), prompt.LangCode() };
}

void DialogPrompts::message(QWidget *parent, const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool DialogPrompts::question(
    QWidget *parent, const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

bool DialogPrompts::openExternal(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DialogPrompts::startDetached(const QString &program)
{
    // The program's own folder becomes its working directory; the result says only whether it
    // could be started.
    return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
}
