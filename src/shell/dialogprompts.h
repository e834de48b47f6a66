#pragma once

#include "shellprompts.h"

// The prompts of the running program: the folder prompt window, Qt message
// boxes and the desktop's default handlers.
class DialogPrompts final : public ShellPrompts
{
public:
    std::optional<FolderChoice> askFolder(QWidget *parent, const IniFile &config,
        const QString &programDir, bool fromMenu, const QString &currentFolder) override;
    void message(QWidget *parent, const QString &text, const QString &caption, Icon icon) override;
    bool question(QWidget *parent, const QString &text, const QString &caption, Icon icon) override;
    bool openExternal(const QUrl &url) override;
    bool startDetached(const QString &program) override;
};
