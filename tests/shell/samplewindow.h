#pragma once

#include "keyinput.h"
#include "shellfakes.h"

#include "config/inifile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

// The real main window, in English (or the language whose code is given), on
// a scratch copy of the sample XVM folder with the shipped language files, its
// load sequence run: for tests that drive a page through its buttons and read
// back the files.
class SampleWindow
{
public:
    // Unless `allPagesBuilt` is false, every main page is built before the
    // load sequence, as if each had been opened. With `shown`, the window is
    // shown (off screen), which runs the load sequence, and each page opened
    // after is shown as to the player; else the load sequence runs without it.
    explicit SampleWindow(
        bool allPagesBuilt = true, bool shown = false, const char *language = "En")
    {
        const QString programDir = m_dir.filePath(QStringLiteral("program"));
        m_configDir = m_dir.filePath(QStringLiteral("xvm/default/"));
        copied = TestSupport::copyTree(
                     QStringLiteral(PLINDOR_LOCALE_DIR), programDir + QStringLiteral("/Locale"))
            && TestSupport::copyTree(
                TestSupport::sampleXvmDir(), m_dir.filePath(QStringLiteral("xvm")));
        IniFile config(programDir + QStringLiteral("/config.ini"));
        config.writeString(QStringLiteral("Main"), QStringLiteral("XVM_dir"),
            m_dir.filePath(QStringLiteral("xvm/")));
        config.writeString(QStringLiteral("Lang"), QStringLiteral("Set"), QLatin1String(language));
        ShellSetup setup;
        setup.programDir = programDir;
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        setup.prompts = std::move(scripted);
        window = std::make_unique<TPlindor_Form1>(std::move(setup));
        if (allPagesBuilt)
            window->buildAllPages();
        if (shown)
            window->show();
        else
            window->PreShowForm();
    }

    template <typename W> W *control(const char *name) const
    {
        return window->findChild<W *>(QLatin1String(name));
    }
    void showInnerPage(const char *pageControl, const char *sheet) const
    {
        control<QTabWidget>(pageControl)->setCurrentWidget(control<QWidget>(sheet));
    }
    // Opens the tab sheets in turn, each on the page control that holds it,
    // as the player clicks their tabs; after each the window gets to the
    // events the change posted (a page built on opening shows its contents).
    void open(std::initializer_list<const char *> sheets) const
    {
        for (const char *name : sheets) {
            QWidget *sheet = control<QWidget>(name);
            for (QWidget *up = sheet ? sheet->parentWidget() : nullptr; up;
                 up = up->parentWidget()) {
                if (auto *pageControl = qobject_cast<QTabWidget *>(up)) {
                    pageControl->setCurrentWidget(sheet);
                    break;
                }
            }
            QCoreApplication::sendPostedEvents();
        }
    }
    void press(const char *button) const { control<QAbstractButton>(button)->click(); }
    QString configDir() const { return m_configDir; }
    QByteArray bytes(const char *file) const
    {
        return TestSupport::readBytes(m_configDir + QLatin1String(file));
    }
    void write(const char *file, const QByteArray &bytes) const
    {
        TestSupport::writeBytes(m_configDir + QLatin1String(file), bytes);
    }
    // Types over an edit's text as the player does: every character a key,
    // so that the edit's validator, typing limit and key filters see it.
    void type(const char *name, const QString &text) const
    {
        TestSupport::retypeText(control<QLineEdit>(name), text);
    }
    void pick(const char *name, const char *item) const
    {
        auto *combo = control<QComboBox>(name);
        combo->setCurrentIndex(combo->findText(QLatin1String(item)));
    }

    bool copied = false;
    ScriptedPrompts *prompts = nullptr; // owned by the window's setup
    std::unique_ptr<TPlindor_Form1> window;

private:
    QTemporaryDir m_dir;
    QString m_configDir;
};

// `before` with one text replaced, as a save writes it back (empty when the
// text is not there).
inline QByteArray replaced(QByteArray before, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = before.indexOf(from);
    return at < 0 ? QByteArray() : before.replace(at, from.size(), to);
}
