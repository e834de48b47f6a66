#pragma once

#include "shell/sectionactions.h"
#include "shell/shellprompts.h"
#include "shell/tplindor_form1.h"

#include "testsupport.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <set>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Answers the shell's questions from a script and records what was asked.
class ScriptedPrompts final : public ShellPrompts
{
public:
    std::deque<std::optional<FolderChoice>> folderAnswers;
    bool questionAnswer = false;

    int folderPrompts = 0;
    bool lastPromptFromMenu = false;
    QString lastPromptFolder;
    QStringList messages;
    QStringList questions;
    QList<QUrl> opened;
    QStringList started;
    bool startSucceeds = true;

    std::optional<FolderChoice> askFolder(QWidget *, const IniFile &, const QString &,
        bool fromMenu, const QString &currentFolder) override
    {
        ++folderPrompts;
        lastPromptFromMenu = fromMenu;
        lastPromptFolder = currentFolder;
        if (folderAnswers.empty())
            return std::nullopt;
        auto answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
    void message(QWidget *, const QString &text, const QString &, Icon) override
    {
        messages.append(text);
    }
    bool question(QWidget *, const QString &text, const QString &, Icon) override
    {
        questions.append(text);
        return questionAnswer;
    }
    bool openSucceeds = true;
    bool openExternal(const QUrl &url) override
    {
        opened.append(url);
        return openSucceeds;
    }
    bool startDetached(const QString &program) override
    {
        started.append(program);
        return startSucceeds;
    }
};

// Records every load and save the shell asks for, as "load:N" / "save:N"
// with N the section's number in load order.
class RecordingSections final : public SectionActions
{
public:
    QStringList calls;
    QStringList scopedCalls; // the calls made while a page scope was open
    std::set<SectionId> failingSaves;
    std::set<SectionId> keysGone; // saved, but changed keys were not found
    // Runs after the load of a section is recorded (a click during the load).
    std::function<void(SectionId)> onLoad;

    // Page scopes opened so far, and how many are open now.
    int scopesOpened = 0;
    int scopesOpen = 0;
    class Scope final : public PageScope
    {
    public:
        explicit Scope(RecordingSections &owner)
            : m_owner(owner)
        {
            ++m_owner.scopesOpened;
            ++m_owner.scopesOpen;
        }
        ~Scope() override { --m_owner.scopesOpen; }

    private:
        RecordingSections &m_owner;
    };
    std::unique_ptr<PageScope> pageScope() override { return std::make_unique<Scope>(*this); }

    bool has(SectionId) const override { return true; }
    void load(SectionId id, QWidget *, ConfigState &) override
    {
        calls.append(QStringLiteral("load:%1").arg(int(id)));
        if (scopesOpen > 0)
            scopedCalls.append(calls.last());
        if (onLoad)
            onLoad(id);
    }
    bool save(SectionId id, QWidget *, ConfigState &state, QString *error) override
    {
        calls.append(QStringLiteral("save:%1").arg(int(id)));
        if (scopesOpen > 0)
            scopedCalls.append(calls.last());
        if (keysGone.count(id))
            *error = state.section(id).FileName + QStringLiteral(": clockFormat");
        if (!failingSaves.count(id))
            return true;
        *error = QStringLiteral("Could not write ") + state.section(id).FileName;
        return false;
    }
};

inline QString call(const char *what, SectionId id)
{
    return QStringLiteral("%1:%2").arg(QLatin1String(what)).arg(int(id));
}

// A program folder (config.ini, Locale/) and an XVM folder in scratch space,
// and a main window started on them with scripted answers.
class ShellFixture
{
    QTemporaryDir m_dir; // first, so that it outlives the window

public:
    ShellFixture()
    {
        programDir = m_dir.path() + QStringLiteral("/program");
        xvmDir = m_dir.path() + QStringLiteral("/xvm/");
        QDir().mkpath(programDir);
        TestSupport::copyTree(
            QStringLiteral(PLINDOR_LOCALE_DIR), programDir + QStringLiteral("/Locale"));
        TestSupport::copyTree(TestSupport::fixturePath(QStringLiteral("shell/xvm")), xvmDir);
    }

    QString configPath() const { return programDir + QStringLiteral("/config.ini"); }

    void writeConfig(const QByteArray &text) const { TestSupport::writeBytes(configPath(), text); }
    // A config.ini that goes straight to the pages.
    void writeStandardConfig(const QByteArray &extra = QByteArray()) const
    {
        writeConfig(
            "[Main]\r\nXVM_dir=" + xvmDir.toUtf8() + "\r\n" + extra + "[Lang]\r\nSet=En\r\n");
    }
    QString configValue(const QString &section, const QString &key) const
    {
        return IniFile(configPath()).readString(section, key);
    }
    void removeSectionFile(const QString &name) const
    {
        QFile::remove(xvmDir + QStringLiteral("cfg/") + name);
    }

    // Creates the window (its creation handler runs at once). Unless
    // `allPagesBuilt` is false, every main page is built at once, as if each
    // had been opened.
    TPlindor_Form1 &start(bool allPagesBuilt = true)
    {
        auto scriptedPrompts = std::make_unique<ScriptedPrompts>();
        auto recordingSections = std::make_unique<RecordingSections>();
        scriptedPrompts->folderAnswers = std::move(folderAnswers);
        prompts = scriptedPrompts.get();
        sections = recordingSections.get();
        ShellSetup setup;
        setup.programDir = programDir;
        setup.prompts = std::move(scriptedPrompts);
        setup.sections = std::move(recordingSections);
        setup.updateServer = updateServer;
        window = std::make_unique<TPlindor_Form1>(std::move(setup));
        if (allPagesBuilt)
            window->buildAllPages();
        return *window;
    }
    // Creates the window and runs the load sequence.
    TPlindor_Form1 &startAndLoad()
    {
        start().PreShowForm();
        return *window;
    }

    QString programDir;
    QString xvmDir;
    std::deque<std::optional<ShellPrompts::FolderChoice>> folderAnswers;
    QUrl updateServer; // empty: no update check
    ScriptedPrompts *prompts = nullptr; // owned by the window
    RecordingSections *sections = nullptr; // owned by the window
    std::unique_ptr<TPlindor_Form1> window;
};
