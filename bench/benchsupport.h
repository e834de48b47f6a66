// What the window benchmarks share: a clock in seconds, prompts that answer
// nothing, and a copy of the sample folder to work on.

#pragma once

#include "shell/shellprompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <optional>

namespace BenchSupport {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Dialogs that never open: no folder chosen, every question answered no.
class SilentPrompts final : public ShellPrompts
{
public:
    std::optional<FolderChoice> askFolder(
        QWidget *, const IniFile &, const QString &, bool, const QString &) override
    {
        return std::nullopt;
    }
    void message(QWidget *, const QString &, const QString &, Icon) override { }
    bool question(QWidget *, const QString &, const QString &, Icon) override { return false; }
    bool openExternal(const QUrl &) override { return false; }
    bool startDetached(const QString &) override { return false; }
};

// Copies every file under `from` to the same place under `to`.
inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace BenchSupport
