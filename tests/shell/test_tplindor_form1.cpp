/*
 * Drives the main window TPlindor_Form1 with GoogleTest through a ShellFixture that supplies a
 * program folder, a config file, scripted player prompts and a sections backend that records each
 * "load" and "save" as a call string. Most cases follow one order: write the config, arrange or
 * damage files, start the window, then run the load sequence with PreShowForm() or show() (or use
 * startAndLoad()), and compare fixture.sections->calls and the recorded prompts against
 * expectations. Call lists are compared as whole QStringLists, so their order counts as much as
 * their content. The cases cover start-up folder and language choice, the load sequence with its
 * lazily built pages, the page Save/Refresh buttons, the folder menu, the update check against
 * StubHttpServer, the installer offer at close, re-entry while a load runs, and page widget
 * handlers.
 */
#include "shellfakes.h"
#include "stubhttpserver.h"

#include "shell/balloonhint.h"
#include "shell/tupdateform.h"

#include "config/configlocation.h"
#include "config/updaterules.h"
#include "sections/bindingservices.h"
#include "sections/colorswatch.h"
#include "sections/listeditorhooks.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <sys/stat.h>
#include <utility>

using S = SectionId;

using TestSupport::waitUntil;

namespace {

// Builds the record one page load should leave: one call("load", id) per id, in the order given,
// so a comparison checks order as well as which sections loaded.
QStringList loadsInOrder(std::initializer_list<SectionId> ids)
{
    // Appended in the initializer-list order, which is the order the page loads its sections.
    QStringList calls;
    for (SectionId id : ids)
        calls.append(call("load", id));
    return calls;
}

// The record of a full load sequence: the Header load first, then one load per entry of
// sectionLocations() in table order. Tests compare whole lists against it, so a section loaded
// twice, out of order or not at all fails them.
QStringList allSectionLoads()
{
    // Header is placed first by hand because it comes before the table's sections in the sequence.
    QStringList calls { call("load", S::Header) };
    for (const SectionLocation &location : sectionLocations())
        calls.append(call("load", location.id));
    return calls;
}

// Reports whether a tab sheet's tab is visible. The sheet must exist, and it must sit inside a
// QTabWidget.
bool tabShown(TPlindor_Form1 &window, const char *sheetName)
{
    auto *sheet = window.findChild<QWidget *>(QLatin1String(sheetName));
    // A QTabWidget keeps its pages inside an inner stacked widget, so the sheet's parent is that
    // stack and its grandparent is the tab widget.
    auto *pageControl = qobject_cast<QTabWidget *>(sheet->parentWidget()->parentWidget());
    return pageControl->isTabVisible(pageControl->indexOf(sheet));
}

// Makes an inner tab sheet current so that the page buttons act on the section that sheet shows.
// Both object names must exist in the window.
void showInnerPage(TPlindor_Form1 &window, const char *pageControl, const char *sheet)
{
    auto *control = window.findChild<QTabWidget *>(QLatin1String(pageControl));
    control->setCurrentWidget(window.findChild<QWidget *>(QLatin1String(sheet)));
}

// Path on the stub server where the update check asks for the published version; both update tests
// serve it there.
const QByteArray kVersionPath = "/Plindor/version.txt";

} // namespace

// ---------------------------------------------------------------- start-up

TEST(TPlindor_Form1StartUp, WithoutConfigIniAsksForTheFolderAndStoresTheAnswer)
{
    // No config is written, so the start finds no stored folder and has to prompt; the scripted
    // answer gives the folder and the language "En".
    ShellFixture fixture;
    fixture.folderAnswers.push_back(
        ShellPrompts::FolderChoice { fixture.xvmDir, QStringLiteral("En") });
    TPlindor_Form1 &window = fixture.start();

    EXPECT_EQ(fixture.prompts->folderPrompts, 1);
    // False means the prompt came from the start-up path, not from the folder menu item.
    EXPECT_FALSE(fixture.prompts->lastPromptFromMenu);
    EXPECT_EQ(window.StartAborted(), 0);
    EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), fixture.xvmDir);
    EXPECT_EQ(fixture.configValue("Lang", "Set"), "En");
    EXPECT_EQ(window.LangCode(), "En");
    // The flag is 1 for any code but exactly "Ru", as the next test traces case by case.
    EXPECT_EQ(window.LangFlag(), 1);
    EXPECT_TRUE(window.LangIni().path().endsWith("/Locale/En.lng"));
    EXPECT_TRUE(window.HintIni().path().endsWith("/Locale/Hint_En.hlp"));

    // start() alone loads no section here; the loads checked next come from PreShowForm, which
    // runs the load sequence.
    window.PreShowForm();
    EXPECT_EQ(fixture.sections->calls, allSectionLoads());
}

TEST(TPlindor_Form1StartUp, StoredFolderWithoutBootFileShowsThePrompt)
{
    ShellFixture fixture;
    // The stored folder is the program folder, which holds no boot file, so a stored value alone
    // does not skip the prompt. The trailing "/" is part of the stored text.
    fixture.writeConfig("[Main]\r\nXVM_dir=" + fixture.programDir.toUtf8() + "/\r\n");
    fixture.start();
    EXPECT_EQ(fixture.prompts->folderPrompts, 1);
}

TEST(TPlindor_Form1StartUp, CancelledPromptAbortsWithoutOpeningLanguageFiles)
{
    ShellFixture fixture; // no answer scripted: the prompt is cancelled
    TPlindor_Form1 &window = fixture.start();

    // -1 marks the aborted start, and because the cancelled prompt stores nothing, no config file
    // is created.
    EXPECT_EQ(window.StartAborted(), -1);
    EXPECT_TRUE(window.endRequested());
    EXPECT_TRUE(window.LangIni().path().isEmpty());
    EXPECT_FALSE(QFile::exists(fixture.configPath()));

    // Even when called after an aborted start, PreShowForm loads nothing.
    window.PreShowForm();
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
}

TEST(TPlindor_Form1StartUp, StoredFolderWithBootFileGoesStraightToThePages)
{
    ShellFixture fixture;
    // The standard config names the prepared folder, whose boot file is present, so the start goes
    // on without a prompt.
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    EXPECT_EQ(fixture.prompts->folderPrompts, 0);
    EXPECT_FALSE(window.endRequested());
}

// The language code is compared with case: a missing [Lang] gives "Ru" with flag 0, while "ru" is
// kept as "ru" with flag 1 and opens "/Locale/ru.lng".
TEST(TPlindor_Form1StartUp, LanguageFlagIsZeroOnlyForExactlyRu)
{
    struct Case
    {
        const char *name;
        QByteArray config;
        const char *code;
        int flag;
    };
    // Each row: config text appended after [Main], the code expected in use, and its flag.
    const Case cases[] = {
        { "absent", "", "Ru", 0 },
        { "Ru", "[Lang]\r\nSet=Ru\r\n", "Ru", 0 },
        { "lower_ru", "[Lang]\r\nSet=ru\r\n", "ru", 1 },
        { "En", "[Lang]\r\nSet=En\r\n", "En", 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fixture;
        // Every case stores the valid folder, so only the [Lang] section differs between them.
        fixture.writeConfig("[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8() + "\r\n" + c.config);
        TPlindor_Form1 &window = fixture.start();
        EXPECT_EQ(window.LangCode(), QLatin1String(c.code));
        EXPECT_EQ(window.LangFlag(), c.flag);
        EXPECT_TRUE(window.LangIni().path().endsWith(QStringLiteral("/Locale/") + c.code + ".lng"));
    }
}

// A stored language whose files are missing falls back to one whose files
// are there (Russian, then English); the player is told once, and the menu
// keeps captions that can be clicked, the language menu among them.
TEST(TPlindor_Form1StartUp, MissingLanguageFallsBackAndKeepsTheMenuUsable)
{
    // Fields per case: stored code, Locale files deleted before the start, code expected in use,
    // expected caption of the settings menu, number of language menu actions, and a fragment of
    // the single expected message.
    struct Case
    {
        const char *name;
        const char *stored;
        // Removal leaves the fallback to find only the files still there.
        QStringList removed; // from Locale/
        const char *inUse;
        const char *settingsCaption;
        // In these cases the count falls by one for each .lng file removed: 2 with none removed, 1
        // without Ru.lng, 0 without both.
        int languageItems;
        const char *told; // a part of the one message; nullptr: no message
    };
    // Trace of "missing_Ru_gives_En": "De" has no files, Ru.lng and Hint_Ru.hlp are deleted, so En
    // is used and the one message mentions "English". In "no_language_file" the code stays "En",
    // yet the menus show built-in texts because no .lng file is left.
    const Case cases[] = {
        { "present", "En", {}, "En", "Settings", 2, nullptr },
        { "missing_gives_Ru", "De", {}, "Ru", "Настройки", 2, "De.lng" },
        { "missing_Ru_gives_En", "De", { "Ru.lng", "Hint_Ru.hlp" }, "En", "Settings", 1,
            "English" },
        { "letter_case_aside", "en", {}, "en", "Settings", 2, nullptr },
        { "no_language_file", "En", { "Ru.lng", "En.lng" }, "En", "Настройки", 0,
            "were not found" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fixture;
        fixture.writeConfig("[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8()
            + "\r\n[Lang]\r\nSet=" + c.stored + "\r\n");
        // ASSERT stops the case if a fixture file to remove is not there, since the rest of the
        // case would prove nothing.
        for (const QString &name : c.removed)
            ASSERT_TRUE(QFile::remove(fixture.programDir + QStringLiteral("/Locale/") + name));
        // startAndLoad is used because the captions and the message are checked after the load
        // sequence.
        TPlindor_Form1 &window = fixture.startAndLoad();

        EXPECT_EQ(window.LangCode(), QLatin1String(c.inUse));
        // The flag follows the code actually in use, not the stored one: a fallback to "Ru" gives
        // 0.
        EXPECT_EQ(window.LangFlag(), QLatin1String(c.inUse) == QLatin1String("Ru") ? 0 : 1);
        if (c.told) {
            ASSERT_EQ(fixture.prompts->messages.size(), 1);
            // Printing the message on failure shows what the player was told instead.
            EXPECT_TRUE(fixture.prompts->messages.first().contains(QString::fromUtf8(c.told)))
                << fixture.prompts->messages.first().toStdString();
        } else {
            EXPECT_TRUE(fixture.prompts->messages.isEmpty());
        }
        auto *settings = window.findChild<QMenu *>(QStringLiteral("MenuItem8"));
        auto *language = window.findChild<QMenu *>(QStringLiteral("MenuItem4"));
        EXPECT_EQ(settings->title(), QString::fromUtf8(c.settingsCaption));
        EXPECT_FALSE(language->title().isEmpty());
        // The language menu stays visible and enabled even with no language file, so the player
        // can still reach it.
        EXPECT_TRUE(language->menuAction()->isVisible() && language->menuAction()->isEnabled());
        EXPECT_EQ(language->actions().size(), c.languageItems);
        // The stored choice stays the player's until another is chosen.
        EXPECT_EQ(fixture.configValue("Lang", "Set"), QLatin1String(c.stored));
    }
}

// Without a Locale folder the General page says what it shows, as the menus
// do: its captions, values and button keep built-in texts.
TEST(TPlindor_Form1StartUp, WithoutLocaleFolderTheGeneralPageKeepsBuiltInCaptions)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    // The whole Locale folder goes, so no language or hint file can be read.
    ASSERT_TRUE(QDir(fixture.programDir + QStringLiteral("/Locale")).removeRecursively());
    TPlindor_Form1 &window = fixture.startAndLoad();
    // Guards the premise: the language file the window points at does not exist.
    ASSERT_FALSE(window.LangIni().exists());

    auto *page = window.findChild<QWidget *>(QStringLiteral("TabSheet1"));
    ASSERT_TRUE(page);
    // Collects the object names of every label, button and group box on the first page whose text
    // is empty; the list printed on failure names the widgets that kept no built-in caption.
    QStringList empty;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            empty << label->objectName();
    }
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty())
            empty << button->objectName();
    }
    for (QGroupBox *group : page->findChildren<QGroupBox *>()) {
        if (group->title().isEmpty())
            empty << group->objectName();
    }
    EXPECT_TRUE(empty.isEmpty()) << empty.join(QLatin1Char(' ')).toStdString();
    // Image1's caption and the settings menu title fall back to the built-in Russian texts, the
    // same as in the "no_language_file" case above.
    EXPECT_EQ(window.findChild<QAbstractButton *>(QStringLiteral("Image1"))->text(),
        QStringLiteral("Изменить…"));
    EXPECT_EQ(window.findChild<QMenu *>(QStringLiteral("MenuItem8"))->title(),
        QStringLiteral("Настройки"));
}

// The toolkit's own button texts (Yes, No, OK, Cancel) read in the chosen
// language like the question above them, where the toolkit ships that language.
TEST(TPlindor_Form1StartUp, StandardButtonsReadInTheChosenLanguage)
{
    // The toolkit's own texts can only be checked where its Russian translation file is installed,
    // so the case is skipped otherwise.
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(qtTranslations + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    ShellFixture fixture;
    fixture.writeConfig(
        "[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8() + "\r\n[Lang]\r\nSet=Ru\r\n");
    fixture.start();
    {
        // The inner scope destroys this box before the window is reset below.
        QMessageBox box(
            QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
        // remove('&') strips the mnemonic marker the toolkit may put in button texts.
        EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Да");
    }
    // With the window gone, the standard button is expected to read English again, so the
    // toolkit's translation lasts only as long as the window.
    fixture.window.reset();
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Yes");
}

TEST(TPlindor_Form1StartUp, MissingMainFileAsksAndForgetsTheFolderOnlyOnYes)
{
    // Runs once with the question answered Yes and once with No.
    for (bool yes : { true, false }) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ShellFixture fixture;
        fixture.writeStandardConfig();
        // Only the main file @main.xc is removed; the boot file stays, so start() succeeds and the
        // load sequence is what finds the gap.
        fixture.removeSectionFile(QStringLiteral("@main.xc"));
        TPlindor_Form1 &window = fixture.start();
        // Set after start() and before PreShowForm, since the question is asked during the load
        // sequence.
        fixture.prompts->questionAnswer = yes;
        window.PreShowForm();

        EXPECT_EQ(fixture.prompts->questions.size(), 1);
        EXPECT_TRUE(window.endRequested());
        EXPECT_TRUE(fixture.sections->calls.isEmpty());
        // Yes clears the stored folder to an empty value; No keeps it, while the program ends
        // either way.
        EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), yes ? QString() : fixture.xvmDir);
    }
}

// Only a main file that is not there is called missing: anything else in its
// place, or a configuration folder that may not be opened, is named with
// what it is, and the program asks the same question.
TEST(TPlindor_Form1StartUp, AMainFileThatCannotBeReadIsNotCalledMissing)
{
    // arrange prepares the main file's path and returns false on failure, so ASSERT stops a case
    // whose setup did not take.
    struct Case
    {
        const char *name;
        std::function<bool(const QString &path)> arrange;
        // nullptr means the plain "missing" wording is expected.
        const char *told; // the words after the path; nullptr: the file is missing
    };
    // Each case puts something other than a readable file at the main file's path, or blocks the
    // folder above it.
    const Case cases[] = {
        { "Missing", [](const QString &path) { return QFile::remove(path); }, nullptr },
        { "Folder", [](const QString &path) { return QFile::remove(path) && QDir().mkdir(path); },
            "this is a folder, not a file." },
        { "Pipe",
            [](const QString &path) {
                // A named pipe with mode 0600 takes the place of the file.
                return QFile::remove(path) && ::mkfifo(QFile::encodeName(path), 0600) == 0;
            },
            "this is not an ordinary file" },
        { "Socket",
            [](const QString &path) {
                // placeSocket puts a socket at the path; its result decides whether the case may
                // go on.
                return QFile::remove(path) && TestSupport::placeSocket(path);
            },
            "this is not an ordinary file" },
        { "TooLarge",
            [](const QString &path) {
                QFile file(path);
                // The file is grown to (64 << 20) + 1 = 67,108,865 bytes, one byte past 64 MiB.
                return file.open(QIODevice::ReadWrite) && file.resize((qint64(64) << 20) + 1);
            },
            "the file is far too large" },
        { "FolderMayNotBeOpened",
            [](const QString &path) {
                // Clears every permission of the cfg folder that holds the file, so the file is
                // still there but cannot be reached.
                return QFile::setPermissions(QFileInfo(path).path(), QFileDevice::Permissions());
            },
            "the file cannot be read" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fixture;
        fixture.writeStandardConfig();
        const QString path = fixture.xvmDir + QStringLiteral("cfg/@main.xc");
        ASSERT_TRUE(c.arrange(path));
        TPlindor_Form1 &window = fixture.start();
        {
            // The PermissionsHold object lives only for the PreShowForm call.
            const TestSupport::PermissionsHold permissions;
            window.PreShowForm();
        }
        // Gives the owner full access to cfg again after every case, so the folder blocked by
        // FolderMayNotBeOpened can be walked and removed afterwards.
        QFile::setPermissions(fixture.xvmDir + QStringLiteral("cfg"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        ASSERT_EQ(fixture.prompts->questions.size(), 1);
        const QString question = fixture.prompts->questions.first();
        const IniFile &lang = window.LangIni();
        const QString missing = lang.readString("Info", "NotFolder1");
        // The question starts with the NotFolder1 text exactly when the case expects "missing"
        // (told is null).
        EXPECT_EQ(question.startsWith(missing), !c.told) << question.toStdString();
        if (c.told) {
            EXPECT_TRUE(question.startsWith(lang.readString("Info", "MainNotRead")));
            // The path in the message uses the platform's native separators and is followed by ":
            // " and the case's words.
            EXPECT_TRUE(question.contains(
                QDir::toNativeSeparators(path) + QStringLiteral(": ") + QLatin1String(c.told)))
                << question.toStdString();
        }
        // Whatever the opening, every variant ends with the NotFolder2 text.
        EXPECT_TRUE(question.endsWith(lang.readString("Info", "NotFolder2")));
        EXPECT_TRUE(window.endRequested());
        EXPECT_TRUE(fixture.sections->calls.isEmpty());
    }
}

// Each message about the main file names it, in the player's language: one
// that is not there is called missing, one that is there but may not be
// read is never called missing.
TEST(TPlindor_Form1StartUp, TheMainFileIsNamedAndOnlyAMissingOneIsCalledMissing)
{
    struct Case
    {
        const char *name;
        bool missing;
    };
    // Each case runs in both languages, so the words come from the language file in use, not from
    // built-in English.
    const Case cases[] = { { "Missing", true }, { "NoPermission", false } };
    for (const Case &c : cases) {
        for (const QByteArray language : { "En", "Ru" }) {
            SCOPED_TRACE(std::string(c.name) + " " + language.constData());
            ShellFixture fixture;
            fixture.writeConfig("[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8()
                + "\r\n[Lang]\r\nSet=" + language + "\r\n");
            const QString path = fixture.xvmDir + QStringLiteral("cfg/@main.xc");
            // NoPermission clears every permission bit of the file itself, leaving it present but
            // unreadable.
            ASSERT_TRUE(c.missing ? QFile::remove(path)
                                  : QFile::setPermissions(path, QFileDevice::Permissions()));
            TPlindor_Form1 &window = fixture.start();
            {
                const TestSupport::PermissionsHold permissions;
                window.PreShowForm();
            }

            const IniFile &lang = window.LangIni();
            // Expected text: for a missing file, NotFolder1, a newline and the native path; for an
            // unreadable one, MainNotRead, a newline, the path, ": " and FileNotReadable.
            const QString told = c.missing
                ? lang.readString("Info", "NotFolder1") + "\n" + QDir::toNativeSeparators(path)
                : lang.readString("Info", "MainNotRead") + "\n" + QDir::toNativeSeparators(path)
                    + ": " + lang.readString("Message", "FileNotReadable");
            // A blank line then NotFolder2 follows; comparing the whole list also proves that
            // exactly one question was asked.
            EXPECT_EQ(fixture.prompts->questions,
                QStringList { told + "\n\n" + lang.readString("Info", "NotFolder2") });
            EXPECT_TRUE(fixture.sections->calls.isEmpty());
        }
    }
}

// An xvm.xc that is there but cannot be read, or something else in its
// place, is named with what it is, in the player's language, and never
// called missing: neither by the message nor by the folder prompt shown
// unannounced at the start. The prompt follows the message.
TEST(TPlindor_Form1StartUp, ABootFileThatCannotBeReadIsNamedAndNotCalledMissing)
{
    struct Case
    {
        const char *name;
        std::function<bool(const QString &path)> arrange;
        // Key under [Message] whose text names what was found at the path.
        const char *wordsKey; // [Message] words after the path
    };
    // Three ways xvm.xc can be present but unusable: no permissions, a folder of that name, a
    // pipe.
    const Case cases[] = {
        { "NoPermission",
            [](const QString &path) {
                return QFile::setPermissions(path, QFileDevice::Permissions());
            },
            "FileNotReadable" },
        { "Folder", [](const QString &path) { return QFile::remove(path) && QDir().mkdir(path); },
            "FileIsFolder" },
        { "Pipe",
            [](const QString &path) { return QFile::remove(path) && TestSupport::placePipe(path); },
            "FileNotRegular" },
    };
    for (const Case &c : cases) {
        for (const QByteArray language : { "En", "Ru" }) {
            SCOPED_TRACE(std::string(c.name) + " " + language.constData());
            ShellFixture fixture;
            fixture.writeConfig("[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8()
                + "\r\n[Lang]\r\nSet=" + language + "\r\n");
            const QString path = fixture.xvmDir + QStringLiteral("xvm.xc");
            ASSERT_TRUE(c.arrange(path));
            {
                const TestSupport::PermissionsHold permissions;
                // start() is inside the scope too, because the boot file is examined at start-up,
                // where this message and the prompt appear.
                fixture.start().PreShowForm();
            }
            // The window is taken from the fixture because the chained call above returned no
            // reference to keep.
            TPlindor_Form1 &window = *fixture.window;

            const IniFile &lang = window.LangIni();
            // Expected message: BootNotRead, a blank line, the native path, ": " and the case's
            // words, all from the language in use.
            EXPECT_EQ(fixture.prompts->messages,
                QStringList { lang.readString("Message", "BootNotRead") + "\n\n"
                    + QDir::toNativeSeparators(path) + ": "
                    + lang.readString("Message", QLatin1String(c.wordsKey)) });
            EXPECT_EQ(fixture.prompts->folderPrompts, 1);
            // The prompt is shown in its menu form here although the menu was not used.
            EXPECT_TRUE(fixture.prompts->lastPromptFromMenu);
            // No answer is scripted, so the prompt is cancelled and the program ends without
            // loading anything.
            EXPECT_TRUE(window.endRequested());
            EXPECT_TRUE(fixture.sections->calls.isEmpty());
        }
    }
}

TEST(TPlindor_Form1StartUp, MissingBootFileWarnsAndEnds)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    // The boot file is removed after start(), so the start-up check passes and the load sequence
    // is what finds it gone.
    QFile::remove(fixture.xvmDir + "xvm.xc");
    window.PreShowForm();

    EXPECT_EQ(fixture.prompts->messages.size(), 1);
    // Ending this way also sets StartAborted to -1, as a cancelled start-up prompt does.
    EXPECT_EQ(window.StartAborted(), -1);
    EXPECT_TRUE(window.endRequested());
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
}

// A boot file the load cannot use: after its warning the folder prompt asks
// for another folder, preset to this one and in the language already chosen.
// The folder chosen there is stored and loaded; giving up ends the program,
// and the next start asks again.
TEST(TPlindor_Form1StartUp, AnUnusableBootFileLeadsToTheFolderPrompt)
{
    // A case names the [Message] key of the expected warning and the boot file text to write, or
    // none.
    struct Case
    {
        const char *name;
        const char *messageKey;
        QByteArray bootFile; // empty: no xvm.xc at all
    };
    // "Missing" deletes xvm.xc and expects Msg1; "WithoutReference" writes a boot file whose body
    // holds no "${...}" reference to the main file and expects Msg2.
    const Case cases[] = {
        { "Missing", "Msg1", {} },
        { "WithoutReference", "Msg2",
            "/**\r\n * XVM boot file.\r\n * \"configVersion\" lives in the main file.\r\n */\r\n"
            "{\r\n  // The reference to the main file was removed here.\r\n}" },
    };
    for (const Case &c : cases) {
        for (bool answered : { true, false }) {
            SCOPED_TRACE(std::string(c.name) + (answered ? " answered" : " cancelled"));
            // A second prepared folder, copied from the fixture tree, serves as the answer in the
            // answered runs.
            QTemporaryDir other;
            const QString otherXvm = other.path() + QStringLiteral("/xvm/");
            TestSupport::copyTree(TestSupport::fixturePath(QStringLiteral("shell/xvm")), otherXvm);
            ShellFixture fixture;
            fixture.writeStandardConfig();
            // The answer is scripted only in the answered runs; otherwise the prompt is cancelled.
            if (answered)
                fixture.folderAnswers.push_back(
                    ShellPrompts::FolderChoice { otherXvm, QStringLiteral("Ru") });
            TPlindor_Form1 &window = fixture.start();
            // The boot file is damaged after start(), so it is the load sequence that meets it.
            if (c.bootFile.isEmpty())
                QFile::remove(fixture.xvmDir + "xvm.xc");
            else
                TestSupport::writeBytes(fixture.xvmDir + "xvm.xc", c.bootFile);
            window.PreShowForm();

            ASSERT_EQ(fixture.prompts->messages.size(), 1);
            EXPECT_EQ(fixture.prompts->messages.first(),
                window.LangIni().readString("Message", QLatin1String(c.messageKey)) + "\n\n"
                    + QDir::toNativeSeparators(fixture.xvmDir + "xvm.xc"));
            EXPECT_EQ(fixture.prompts->folderPrompts, 1);
            EXPECT_TRUE(fixture.prompts->lastPromptFromMenu);
            // The prompt is preset to the folder in use, not to an empty path.
            EXPECT_EQ(fixture.prompts->lastPromptFolder, fixture.xvmDir);
            // The "Ru" in the scripted answer does not change the language in use: it stays "En".
            EXPECT_EQ(window.LangCode(), "En");
            if (answered) {
                EXPECT_FALSE(window.endRequested());
                EXPECT_EQ(window.StartAborted(), 0);
                // The chosen folder is stored as given and fully loaded; a cancel leaves the old
                // folder stored, so the next start meets the same boot file again.
                EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), otherXvm);
                EXPECT_EQ(fixture.sections->calls, allSectionLoads());
            } else {
                EXPECT_TRUE(window.endRequested());
                EXPECT_EQ(window.StartAborted(), -1);
                EXPECT_TRUE(fixture.sections->calls.isEmpty());
                EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), fixture.xvmDir);
            }
        }
    }
}

// ---------------------------------------------------------------- load sequence

TEST(TPlindor_Form1LoadSequence, LoadsHeaderThenEverySectionInTableOrder)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();

    EXPECT_EQ(fixture.sections->calls, allSectionLoads());
    // Every table section must be marked Loaded; the section key printed on failure names the one
    // that was not.
    for (const SectionLocation &location : sectionLocations())
        EXPECT_TRUE(window.state().section(location.id).Loaded) << location.sectionKey;
    // The loading state is cleared once the sequence ends.
    EXPECT_FALSE(window.isLoading());
}

TEST(TPlindor_Form1LoadSequence, SplashRunsToPagesPlusElevenWhenEveryFileExists)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    // The maximum is pages plus eleven, 15 + 11 = 26, and with every file present the position
    // reaches it.
    EXPECT_EQ(window.lastSplashMaximum(), 15 + 11);
    EXPECT_EQ(window.lastSplashPosition(), 26);
}

TEST(TPlindor_Form1LoadSequence, MissingFilesHideTheirPagesAndSkipTheirLoads)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    // Three section files are removed: circles.xc hides only the inner sheet TabSheet9_2_1,
    // battleResults.xc hides the main page TabSheet6, and fragCorrelation.xc hides no tab.
    fixture.removeSectionFile(QStringLiteral("circles.xc"));
    fixture.removeSectionFile(QStringLiteral("fragCorrelation.xc"));
    fixture.removeSectionFile(QStringLiteral("battleResults.xc"));
    TPlindor_Form1 &window = fixture.startAndLoad();

    EXPECT_FALSE(fixture.sections->calls.contains(call("load", S::Circles)));
    EXPECT_FALSE(fixture.sections->calls.contains(call("load", S::FragCorrelation)));
    EXPECT_FALSE(tabShown(window, "TabSheet9_2_1"));
    EXPECT_TRUE(tabShown(window, "TabSheet9_2"));
    EXPECT_FALSE(tabShown(window, "TabSheet6"));
    EXPECT_TRUE(tabShown(window, "TabSheet2")); // fragCorrelation hides nothing
    // Each removed file takes one step off the splash: 26 - 3 = 23.
    EXPECT_EQ(window.lastSplashPosition(), 26 - 3);
}

// The window starts with its first page built; every other main page is
// built when the player first opens it, and then loads its sections, takes
// the language's texts and hides the tab sheets whose files are missing.
TEST(TPlindor_Form1LoadSequence, PagesAreBuiltAndLoadedWhenFirstOpened)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.removeSectionFile(QStringLiteral("carousel.xc"));
    // start(false) is followed by PreShowForm alone, and only the Header load is expected, with
    // the other pages left unbuilt.
    TPlindor_Form1 &window = fixture.start(false);
    window.PreShowForm();

    EXPECT_EQ(fixture.sections->calls, QStringList { call("load", S::Header) });
    // The inner page control of page four does not exist before that page is opened.
    EXPECT_EQ(window.findChild<QWidget *>(QStringLiteral("PageControl3")), nullptr);
    // Found and read all the same: the page buttons act on what was found.
    EXPECT_TRUE(window.state().section(S::Hangar).Loaded);
    EXPECT_FALSE(window.state().section(S::Carousel).Loaded);

    fixture.sections->calls.clear();
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl0"));
    // Opening TabSheet4 builds the page and loads its sections in order Hangar, UserInfo, Squad;
    // Carousel is left out because its file was removed, and its sheet TabSheet3_4 is hidden.
    pages->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("TabSheet4")));
    EXPECT_EQ(fixture.sections->calls,
        loadsInOrder({ S::Hangar, S::UserInfo, S::Squad })); // no carousel file
    EXPECT_FALSE(tabShown(window, "TabSheet3_4"));
    EXPECT_TRUE(tabShown(window, "TabSheet3_2"));
    auto *inner = window.findChild<QTabWidget *>(QStringLiteral("PageControl3"));
    ASSERT_NE(inner, nullptr);
    // The inner tab caption is read from the language file's [PageControl3] section under the
    // sheet's name, so a freshly built page takes its texts too.
    EXPECT_EQ(
        inner->tabText(inner->indexOf(window.findChild<QWidget *>(QStringLiteral("TabSheet3_2")))),
        window.LangIni().readString(QStringLiteral("PageControl3"), QStringLiteral("TabSheet3_2")));
    EXPECT_EQ(window.findChild<QAbstractButton *>(QStringLiteral("BtSave4"))->text(),
        window.LangIni().readString(QStringLiteral("BtRef_or_Save"), QStringLiteral("BtSave")));

    // Its buttons work like those of a page built at the start.
    fixture.sections->calls.clear();
    // Refresh reloads only Hangar, the section of the inner page shown first.
    window.findChild<QAbstractButton *>(QStringLiteral("BtRefresh4"))->click();
    EXPECT_EQ(fixture.sections->calls, loadsInOrder({ S::Hangar }));

    // Opened again, nothing is built or loaded a second time.
    fixture.sections->calls.clear();
    // Going to page 0 and back must neither reload nor build again; exactly one PageControl3
    // proves the page was not built twice.
    pages->setCurrentIndex(0);
    pages->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("TabSheet4")));
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
    EXPECT_EQ(window.findChildren<QTabWidget *>(QStringLiteral("PageControl3")).size(), 1);
}

// A file that exists but cannot be read (here: a folder of its name) hides
// its page like a missing one, and the player learns which file it was.
TEST(TPlindor_Form1LoadSequence, AnUnreadableFileIsNamedWhenItsPageIsHidden)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.removeSectionFile(QStringLiteral("battleResults.xc"));
    // A folder named battleResults.xc takes the file's place, so the file exists but cannot be
    // read.
    ASSERT_TRUE(QDir().mkpath(fixture.xvmDir + QStringLiteral("cfg/battleResults.xc")));
    TPlindor_Form1 &window = fixture.startAndLoad();

    EXPECT_FALSE(fixture.sections->calls.contains(call("load", S::BattleResults)));
    EXPECT_FALSE(tabShown(window, "TabSheet6"));
    // Exactly one message, and it holds the native path of the unreadable file.
    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    EXPECT_TRUE(fixture.prompts->messages.first().contains(
        QDir::toNativeSeparators(fixture.xvmDir + QStringLiteral("cfg/battleResults.xc"))))
        << fixture.prompts->messages.first().toStdString();
}

// Sections whose references name one file each meet it in turn: a file that
// cannot be read is listed once, however many sections it holds.
TEST(TPlindor_Form1LoadSequence, AnUnreadableFileSharedBySectionsIsListedOnce)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    const QString main = fixture.xvmDir + QStringLiteral("cfg/@main.xc");
    QByteArray text = TestSupport::readBytes(main);
    // Rewrites the references in @main.xc so that fragCorrelation and expertPanel point at
    // battle.xc too, for example "${\"fragCorrelation.xc\"" becomes "${\"battle.xc\"": three
    // sections then name one file.
    for (const char *key : { "fragCorrelation", "expertPanel" })
        text.replace(QByteArray("${\"") + key + ".xc\"", "${\"battle.xc\"");
    ASSERT_TRUE(TestSupport::writeBytes(main, text));
    fixture.removeSectionFile(QStringLiteral("battle.xc"));
    // battle.xc is replaced by a named pipe, which is not an ordinary file.
    ASSERT_TRUE(
        ::mkfifo(QFile::encodeName(fixture.xvmDir + QStringLiteral("cfg/battle.xc")), 0600) == 0);
    fixture.startAndLoad();

    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    const QString message = fixture.prompts->messages.first();
    const QString named = QDir::toNativeSeparators(fixture.xvmDir + QStringLiteral("cfg/battle.xc"))
        + QStringLiteral(": this is not an ordinary file");
    // count() must be 1: three sections meet the pipe, but it is listed once.
    EXPECT_EQ(message.count(named), 1) << message.toStdString();
    // None of the three sections sharing the pipe is loaded.
    for (SectionId id : { S::Battle, S::FragCorrelation, S::ExpertPanel })
        EXPECT_FALSE(fixture.sections->calls.contains(call("load", id)));
}

TEST(TPlindor_Form1LoadSequence, ShowHintsSettingSwitchesMenuItemAndBalloon)
{
    struct Case
    {
        const char *name;
        QByteArray line;
        bool on;
    };
    // An absent ShowHints line counts as on, like 1; only 0 switches the hint menu item and the
    // balloon off.
    const Case cases[] = {
        { "absent", "", true },
        { "one", "ShowHints=1\r\n", true },
        { "zero", "ShowHints=0\r\n", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fixture;
        fixture.writeStandardConfig(c.line);
        TPlindor_Form1 &window = fixture.startAndLoad();
        EXPECT_EQ(window.findChild<QAction *>("MenuItem9")->isChecked(), c.on);
        EXPECT_EQ(window.sAlphaHints1()->isActive(), c.on);
    }
}

TEST(TPlindor_Form1LoadSequence, FirstLoadGivesTheFirstPageThePageIcon)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    auto *pages = window.findChild<QTabWidget *>("PageControl0");
    // After the first load the first page is current and carries the page icon.
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_FALSE(pages->tabIcon(0).isNull());

    pages->setCurrentIndex(2);
    // Changing pages moves the icon: the old page loses it and the new one gets it.
    EXPECT_TRUE(pages->tabIcon(0).isNull());
    EXPECT_FALSE(pages->tabIcon(2).isNull());
}

// ---------------------------------------------------------------- page buttons

TEST(TPlindor_Form1PageButtons, BattleSaveWritesAllThreeBeforeLoadingAny)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    fixture.sections->calls.clear();
    // Page 2 holds Battle, FragCorrelation and ExpertPanel; all three saves must come before any
    // load, so a load cannot overwrite controls that another save still needs.
    window.BtSaveClick(2);
    EXPECT_EQ(fixture.sections->calls,
        QStringList({ call("save", S::Battle), call("save", S::FragCorrelation),
            call("save", S::ExpertPanel), call("load", S::Battle), call("load", S::FragCorrelation),
            call("load", S::ExpertPanel) }));
}

// One page button's loads and saves share one page scope, in which a file
// that several sections share is read once.
TEST(TPlindor_Form1PageButtons, EachButtonWorksInOnePageScope)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    fixture.sections->calls.clear();
    // The counter is reset so that only the two clicks below are counted.
    fixture.sections->scopesOpened = 0;

    window.BtRefreshClick(2);
    EXPECT_EQ(fixture.sections->scopesOpened, 1);
    window.BtSaveClick(2);
    EXPECT_EQ(fixture.sections->scopesOpened, 2);
    // No scope stays open after the clicks, so each button closes the scope it opened.
    EXPECT_EQ(fixture.sections->scopesOpen, 0);
    // scopedCalls equal to calls means every load and save happened inside a scope.
    EXPECT_EQ(fixture.sections->scopedCalls, fixture.sections->calls);
    // Refresh gives three loads; Save gives three saves and three loads.
    EXPECT_EQ(fixture.sections->calls.size(), 9); // three loads, three saves, three loads
}

TEST(TPlindor_Form1PageButtons, SkipSectionsWhoseFileWasNotLoaded)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.removeSectionFile(QStringLiteral("fragCorrelation.xc"));
    TPlindor_Form1 &window = fixture.startAndLoad();
    fixture.sections->calls.clear();

    // With fragCorrelation.xc missing, its save and load are skipped and the page's other two
    // sections keep their save-then-load order.
    window.BtSaveClick(2);
    EXPECT_EQ(fixture.sections->calls,
        QStringList({ call("save", S::Battle), call("save", S::ExpertPanel),
            call("load", S::Battle), call("load", S::ExpertPanel) }));

    fixture.sections->calls.clear();
    // Clearing Login's Loaded flag by hand makes both page 3 buttons do nothing.
    window.state().section(S::Login).Loaded = false; // as after the records were released
    window.BtSaveClick(3);
    window.BtRefreshClick(3);
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
}

TEST(TPlindor_Form1PageButtons, InnerPageDecidesTheSection)
{
    struct Case
    {
        const char *name;
        int page;
        const char *pageControl;
        const char *sheet;
        SectionId section;
    };
    // Each row: page number of the buttons, the inner page control and sheet to show, and the one
    // section the buttons must then act on.
    const Case cases[] = {
        { "carousel", 4, "PageControl3", "TabSheet3_4", S::Carousel },
        { "squad", 4, "PageControl3", "TabSheet3_3", S::Squad },
        { "hangar", 4, "PageControl3", "TabSheet3_1", S::Hangar },
        { "hotkeys", 7, "PageControl4", "TabSheet4_2", S::Hotkeys },
        { "minimapAlt", 15, "PageControl9", "TabSheet9_1_2", S::MinimapAlt },
        { "lines", 15, "PageControl9", "TabSheet9_3", S::Lines },
    };
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The inner sheet is shown before the calls are cleared, so any load caused by the page
        // change is not counted against the buttons.
        showInnerPage(window, c.pageControl, c.sheet);
        fixture.sections->calls.clear();
        window.BtSaveClick(c.page);
        EXPECT_EQ(fixture.sections->calls,
            QStringList({ call("save", c.section), call("load", c.section) }));
        fixture.sections->calls.clear();
        window.BtRefreshClick(c.page);
        EXPECT_EQ(fixture.sections->calls, QStringList({ call("load", c.section) }));
    }
}

TEST(TPlindor_Form1PageButtons, CirclesPageWithoutCirclesFileDoesNothing)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.removeSectionFile(QStringLiteral("circles.xc"));
    TPlindor_Form1 &window = fixture.startAndLoad();
    // The circles sheet is current, but its file is missing, so both buttons do nothing at all.
    showInnerPage(window, "PageControl9", "TabSheet9_2");
    fixture.sections->calls.clear();
    window.BtSaveClick(15);
    window.BtRefreshClick(15);
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
}

TEST(TPlindor_Form1PageButtons, FailedSaveNamesTheFileAndKeepsTheControls)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    // The sections backend makes the FragCorrelation save fail.
    fixture.sections->failingSaves = { S::FragCorrelation };
    fixture.sections->calls.clear();
    window.BtSaveClick(2);

    // The failed section is not reloaded, so its controls keep what the player entered, while
    // Battle is still reloaded.
    EXPECT_FALSE(fixture.sections->calls.contains(call("load", S::FragCorrelation)));
    EXPECT_TRUE(fixture.sections->calls.contains(call("load", S::Battle)));
    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    // The single message names the file whose save failed.
    EXPECT_TRUE(fixture.prompts->messages.first().contains("fragCorrelation.xc"));
}

// A save that found some changed keys no longer in the file saves the rest,
// shows what the file holds and names the keys it could not write.
TEST(TPlindor_Form1PageButtons, ChangedKeysNoLongerInTheFileAreNamed)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    // The backend reports changed keys of Battle that are no longer in its file.
    fixture.sections->keysGone = { S::Battle };
    fixture.sections->calls.clear();
    window.BtSaveClick(2);

    EXPECT_TRUE(fixture.sections->calls.contains(call("load", S::Battle)));
    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    // The message names the file and key as "battle.xc: clockFormat"; Battle is still reloaded, so
    // its controls show what the file holds.
    EXPECT_TRUE(fixture.prompts->messages.first().contains("battle.xc: clockFormat"));
}

// The messages of failed writes read in the player's language, like every
// other message of the window.
TEST(TPlindor_Form1PageButtons, FailedSaveIsReportedInThePlayersLanguage)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    fixture.sections->failingSaves = { S::Battle };
    window.BtSaveClick(2);

    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    const QString message = fixture.prompts->messages.first();
    // Both texts must be present; ASSERT_FALSE on emptiness comes first because contains() of an
    // empty string is always true.
    for (const char *key : { "NotSaved", "NotSavedKept" }) {
        SCOPED_TRACE(key);
        const QString text = window.LangIni().readString("Message", QLatin1String(key));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(message.contains(text));
    }
}

TEST(TPlindor_Form1StartUp, UnwritableSettingsAreReportedInTheChosenLanguage)
{
    ShellFixture fixture;
    // A folder at the config file's path makes the settings impossible to write.
    QDir().mkpath(fixture.configPath()); // a folder where the file should be
    fixture.folderAnswers.push_back(
        ShellPrompts::FolderChoice { fixture.xvmDir, QStringLiteral("En") });
    TPlindor_Form1 &window = fixture.start();

    EXPECT_EQ(window.LangCode(), "En");
    // The program does not end: the unstored settings are reported and the start goes on with the
    // answer.
    EXPECT_FALSE(window.endRequested());
    ASSERT_EQ(fixture.prompts->messages.size(), 1);
    const QString text = window.LangIni().readString("Message", "SettingsNotStored");
    ASSERT_FALSE(text.isEmpty());
    // The message holds the SettingsNotStored text of the chosen language, checked non-empty first
    // for the same reason as above.
    EXPECT_TRUE(fixture.prompts->messages.first().contains(text));
}

TEST(TPlindor_Form1PageButtons, EveryPageButtonExistsOnItsPage)
{
    struct Case
    {
        int number;
        const char *sheet;
    };
    // Button numbers do not follow sheet order: 7 sits on TabSheet5, 19 on TabSheet11, 16 on
    // TabSheet13.
    const Case cases[] = { { 2, "TabSheet2" }, { 3, "TabSheet3" }, { 4, "TabSheet4" },
        { 7, "TabSheet5" }, { 11, "TabSheet6" }, { 12, "TabSheet7" }, { 13, "TabSheet8" },
        { 14, "TabSheet9" }, { 15, "TabSheet10" }, { 19, "TabSheet11" }, { 20, "TabSheet12" },
        { 16, "TabSheet13" }, { 17, "TabSheet14" }, { 18, "TabSheet15" } };
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        auto *sheet = window.findChild<QWidget *>(QLatin1String(c.sheet));
        ASSERT_TRUE(sheet);
        for (const char *prefix : { "BtRefresh", "BtSave" }) {
            // Each page must hold BtRefreshN and BtSaveN as direct children of its sheet, not
            // deeper in the page.
            auto *button = sheet->findChild<QWidget *>(prefix + QString::number(c.number));
            ASSERT_TRUE(button) << prefix;
            EXPECT_EQ(button->parentWidget(), sheet);
        }
    }
}

// ---------------------------------------------------------------- menu

TEST(TPlindor_Form1FolderChange, SameFolderReloadsNothing)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    QString withoutSeparator = fixture.xvmDir;
    // chop(1) removes the trailing separator, so both spellings of the current folder are tried.
    withoutSeparator.chop(1);
    for (const QString &answer : { fixture.xvmDir, withoutSeparator }) {
        SCOPED_TRACE(answer.toStdString());
        fixture.sections->calls.clear();
        fixture.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { answer, "En" });
        // MenuItem7Click opens the folder prompt; answering with the current folder in either
        // spelling reloads nothing and keeps every section loaded.
        window.MenuItem7Click();
        EXPECT_TRUE(fixture.prompts->lastPromptFromMenu);
        // The prompt is preset to the folder in use.
        EXPECT_EQ(fixture.prompts->lastPromptFolder, fixture.xvmDir);
        EXPECT_TRUE(fixture.sections->calls.isEmpty());
        EXPECT_TRUE(window.state().section(S::Battle).Loaded);
    }
}

TEST(TPlindor_Form1FolderChange, CancelChangesNothing)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    fixture.sections->calls.clear();
    window.MenuItem7Click(); // no answer scripted: cancelled
    EXPECT_TRUE(fixture.sections->calls.isEmpty());
    EXPECT_EQ(window.StartAborted(), 0);
    EXPECT_FALSE(window.endRequested());
    EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), fixture.xvmDir);
}

TEST(TPlindor_Form1FolderChange, AnotherFolderReloadsEverythingWithoutReapplyingTexts)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    // otherDir has no trailing separator, so the stored value shows that one is added.
    const QString otherDir = fixture.programDir + QStringLiteral("/other");
    TestSupport::copyTree(fixture.xvmDir, otherDir);
    auto *languageMenu = window.findChild<QMenu *>("MenuItem4");
    const qsizetype languageItems = languageMenu->actions().size();
    // The title is set by hand; if texts were applied again on reload, it would be overwritten.
    window.setWindowTitle(QStringLiteral("texts applied once"));
    auto *pages = window.findChild<QTabWidget *>("PageControl0");
    // The current page is set so that a reload which reset it would show.
    pages->setCurrentIndex(3);

    fixture.sections->calls.clear();
    fixture.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { otherDir, "En" });
    window.MenuItem7Click();

    // A different folder reloads Header and every section, in table order.
    EXPECT_EQ(fixture.sections->calls, allSectionLoads());
    EXPECT_EQ(fixture.configValue("Main", "XVM_dir"), otherDir + QDir::separator());
    EXPECT_EQ(window.state().XvmDir, otherDir + QDir::separator());
    EXPECT_EQ(window.windowTitle(), "texts applied once");
    EXPECT_EQ(languageMenu->actions().size(), languageItems);
    EXPECT_EQ(pages->currentIndex(), 3);
    // ReloadFlag is cleared again once the reload ends.
    EXPECT_FALSE(window.ReloadFlag());
}

// Each load sequence shows the pages whose files it finds and hides the
// others, so a folder change brings back a page hidden by the one before.
TEST(TPlindor_Form1FolderChange, PagesFollowTheFilesOfTheNewFolder)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    const QString otherDir = fixture.programDir + QStringLiteral("/other");
    // The copy is made before the removals below, so the other folder still has login.xc and
    // circles.xc.
    TestSupport::copyTree(fixture.xvmDir, otherDir);
    fixture.removeSectionFile(QStringLiteral("login.xc"));
    fixture.removeSectionFile(QStringLiteral("circles.xc"));
    TPlindor_Form1 &window = fixture.startAndLoad();
    ASSERT_FALSE(tabShown(window, "TabSheet3"));
    ASSERT_FALSE(tabShown(window, "TabSheet9_2_1"));
    ASSERT_TRUE(tabShown(window, "TabSheet6"));
    // The other folder loses battleResults.xc instead, so the folder change must show two tabs
    // again and hide a third.
    ASSERT_TRUE(QFile::remove(otherDir + QStringLiteral("/cfg/battleResults.xc")));

    fixture.sections->calls.clear();
    fixture.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { otherDir, "En" });
    window.MenuItem7Click();

    EXPECT_TRUE(tabShown(window, "TabSheet3"));
    EXPECT_TRUE(tabShown(window, "TabSheet9_2_1"));
    EXPECT_FALSE(tabShown(window, "TabSheet6"));
    EXPECT_TRUE(fixture.sections->calls.contains(call("load", S::Login)));
    // Login is loaded again from the new folder, and BattleResults is skipped there.
    EXPECT_FALSE(fixture.sections->calls.contains(call("load", S::BattleResults)));
}

TEST(TPlindor_Form1FolderChange, FoldersCompareWithTrailingSeparatorAndEitherSlash)
{
    struct Case
    {
        const char *name;
        const char *a;
        const char *b;
        bool same;
    };
    // A missing trailing separator and backslash against slash count as the same folder, while
    // letter case and a different name do not: "/x/XVM/" differs from "/x/xvm/".
    const Case cases[] = {
        { "identical", "/x/xvm/", "/x/xvm/", true },
        { "missing_trailing", "/x/xvm", "/x/xvm/", true },
        { "backslashes", "C:\\Games\\xvm\\", "C:/Games/xvm/", true },
        { "backslash_missing_trailing", "C:\\Games\\xvm", "C:\\Games\\xvm\\", true },
        { "other_case", "/x/XVM/", "/x/xvm/", false },
        { "other_folder", "/x/xvm2/", "/x/xvm/", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TPlindor_Form1::sameFolder(c.a, c.b), c.same);
    }
}

TEST(TPlindor_Form1Menu, HintsToggleSwitchesBalloonAndStoresTheSetting)
{
    ShellFixture fixture;
    fixture.writeStandardConfig("ShowHints=1\r\n");
    TPlindor_Form1 &window = fixture.startAndLoad();
    BalloonHint *balloon = window.sAlphaHints1();
    // The balloon is shown first, so switching hints off must also hide it.
    balloon->showAt(QPoint(10, 10), QStringLiteral("help"));

    window.MenuItem9Click();
    EXPECT_FALSE(window.findChild<QAction *>("MenuItem9")->isChecked());
    EXPECT_FALSE(balloon->isActive());
    EXPECT_FALSE(balloon->isVisible());
    // The setting is stored as "0" and "1" under [Main] ShowHints.
    EXPECT_EQ(fixture.configValue("Main", "ShowHints"), "0");

    window.MenuItem9Click();
    EXPECT_TRUE(balloon->isActive());
    EXPECT_EQ(fixture.configValue("Main", "ShowHints"), "1");
}

TEST(TPlindor_Form1Menu, ChangeLogOpensAsALocalFile)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    ASSERT_TRUE(
        TestSupport::writeBytes(fixture.programDir + QStringLiteral("/ChangeLog.txt"), "1.0\r\n"));
    TPlindor_Form1 &window = fixture.start();
    window.MenuItem3Click();
    // The change log goes to the opener as a local file URL for ChangeLog.txt in the program
    // folder, with no message.
    ASSERT_EQ(fixture.prompts->opened.size(), 1);
    EXPECT_TRUE(fixture.prompts->opened.first().isLocalFile());
    EXPECT_EQ(fixture.prompts->opened.first().toLocalFile(),
        fixture.programDir + QStringLiteral("/ChangeLog.txt"));
    EXPECT_TRUE(fixture.prompts->messages.isEmpty());
}

// A change log that is not there, or that no program of the system opens, is
// said in the player's language, naming the file.
TEST(TPlindor_Form1Menu, AChangeLogThatCannotBeOpenedIsSaidNamingTheFile)
{
    // One case has no ChangeLog.txt; in the other the file is there but the opener reports
    // failure, standing for a system with no program for text files.
    const struct
    {
        const char *name;
        bool fileThere;
        bool opens;
        const char *messageKey;
    } cases[] = {
        { "Missing", false, true, "ChangeLogMissing" },
        { "NoProgramForTextFiles", true, false, "ChangeLogNotOpened" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ShellFixture fixture;
        // The Russian language is stored, so the message words come from that language's file.
        fixture.writeConfig(
            "[Main]\r\nXVM_dir=" + fixture.xvmDir.toUtf8() + "\r\n[Lang]\r\nSet=Ru\r\n");
        const QString path = fixture.programDir + QStringLiteral("/ChangeLog.txt");
        if (c.fileThere)
            ASSERT_TRUE(TestSupport::writeBytes(path, "1.0\r\n"));
        TPlindor_Form1 &window = fixture.start();
        // Set after start() and before the click that tries to open the file.
        fixture.prompts->openSucceeds = c.opens;
        window.MenuItem3Click();

        ASSERT_EQ(fixture.prompts->messages.size(), 1);
        const QString message = fixture.prompts->messages.first();
        const QString words = window.LangIni().readString("Message", QLatin1String(c.messageKey));
        ASSERT_FALSE(words.isEmpty());
        EXPECT_TRUE(message.contains(words)) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    }
}

TEST(TPlindor_Form1Menu, MenuItemsCarryTheirNames)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    // The top menus are QMenu objects; the items below are QAction objects.
    for (const char *menu : { "MenuItem8", "MenuItem4", "MenuItem2" })
        EXPECT_TRUE(window.findChild<QMenu *>(QLatin1String(menu))) << menu;
    for (const char *item : { "MenuItem9", "MenuItem7", "MenuItem3", "MenuItem5", "MenuItem6" })
        EXPECT_TRUE(window.findChild<QAction *>(QLatin1String(item))) << item;
}

// ---------------------------------------------------------------- update check

// A server that drips its answer holds nothing up: the window shows with its
// pages loaded while the check runs, and the check ends at its deadline
// without a word, whatever the server would have said. The server drips too
// slowly, and the deadline comes too late, for the check to end during the
// load however long it takes; the test lets the deadline pass once the
// window is there.
TEST(TPlindor_Form1UpdateCheck, ADrippingServerNeitherHoldsTheWindowNorSpeaks)
{
    // Ten minutes, far longer than the test runs.
    constexpr int kLongerThanTheTest = 10 * 60 * 1000;
    StubHttpServer server;
    const QByteArray published = "9.9.9.9";
    // The version is served with this long time value, which makes its answer too slow to finish
    // during the test.
    server.set(kVersionPath, { 200, published, false, {}, kLongerThanTheTest });
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.updateServer = server.url();
    TPlindor_Form1 &window = fixture.start();
    TUpdateForm *update = window.updateForm();
    // Both the check deadline and the client's stall timeout are pushed out, so neither can end
    // the check while the window loads.
    update->setCheckDeadline(kLongerThanTheTest);
    update->client().setStallTimeout(kLongerThanTheTest);
    // The first show runs the load sequence, and the check must already be running in parallel.
    window.show(); // the first show runs the load sequence

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fixture.sections->calls, allSectionLoads());
    EXPECT_TRUE(update->isCheckingVersion());
    // Waits until the server has received the request, so the check is really in flight.
    ASSERT_TRUE(waitUntil([&server] { return server.hits(kVersionPath) == 1; }));
    EXPECT_TRUE(update->isCheckingVersion());

    // A 1 ms deadline ends the check now.
    update->setCheckDeadline(1); // the deadline passes now
    EXPECT_TRUE(waitUntil([update] { return !update->isCheckingVersion(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(server.hits(kVersionPath), 1);
    EXPECT_LT(server.sent(kVersionPath), published.size());
    EXPECT_FALSE(window.updateForm()->isVisible());
    // Ending at the deadline shows nothing: no message, no update window, no flag.
    EXPECT_TRUE(fixture.prompts->messages.isEmpty());
    EXPECT_FALSE(window.UpdateFlag());
    EXPECT_FALSE(window.endRequested());
}

// Another published version opens the update window, with its change log,
// once the pages have loaded; leaving it lets the program go on.
TEST(TPlindor_Form1UpdateCheck, AFoundUpdateOpensItsWindowOnceThePagesHaveLoaded)
{
    StubHttpServer server;
    // Any published version other than the running one counts as an update; the change log is
    // served beside it.
    server.set(kVersionPath, "9.9.9.9\r\n");
    server.set("/Plindor/ChangeLog.txt", "Version 9.9.9.9\r\n- fixes\r\n");
    ShellFixture fixture;
    fixture.writeStandardConfig();
    fixture.updateServer = server.url();
    TPlindor_Form1 &window = fixture.start();
    TUpdateForm *update = window.updateForm();

    QString shownLog;
    int loadsWhenShown = -1;
    QTimer poll;
    // Polls every 20 ms until the update window is visible, the transfer is done and Memo1 holds
    // text; it then records the log and the calls made so far, and leaves through BtExitClick.
    QObject::connect(&poll, &QTimer::timeout, update, [&] {
        const auto *memo = update->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        if (!update->isVisible() || update->isTransferring() || memo->toPlainText().isEmpty())
            return;
        shownLog = memo->toPlainText();
        loadsWhenShown = int(fixture.sections->calls.size());
        update->BtExitClick();
    });
    poll.start(20);
    window.show();

    ASSERT_TRUE(waitUntil([&shownLog] { return !shownLog.isEmpty(); }));
    // The number of calls when the window showed equals a full load, so the update window opens
    // only after every page has loaded.
    EXPECT_EQ(loadsWhenShown, int(allSectionLoads().size()));
    EXPECT_TRUE(shownLog.startsWith(QStringLiteral("Version 9.9.9.9")));
    EXPECT_FALSE(update->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.UpdateFlag());
    EXPECT_FALSE(window.endRequested());
    EXPECT_TRUE(fixture.prompts->messages.isEmpty());
}

// ---------------------------------------------------------------- close

TEST(TPlindor_Form1Close, PendingInstallerIsOfferedAgainUntilAccepted)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    const QString updates = fixture.programDir + "/Updates";
    QDir().mkpath(updates);
    TestSupport::writeBytes(updates + "/Plindor_9.exe", "installer");
    // The kept checksum is the SHA-256 of the installer's exact bytes "installer", so the check
    // passes.
    UpdateRules::keepChecksum(updates, "Plindor_9.exe",
        QCryptographicHash::hash("installer", QCryptographicHash::Sha256));
    // The config records a pending update and its installer's file name.
    IniFile(fixture.configPath()).writeString("Update", "HasUpdate", "1");
    IniFile(fixture.configPath()).writeString("Update", "FileName", "Plindor_9.exe");
    TPlindor_Form1 &window = fixture.start();

    // First close answered No: the flag stays "1" and nothing starts, so the next close asks
    // again.
    fixture.prompts->questionAnswer = false;
    window.close();
    EXPECT_EQ(fixture.prompts->questions.size(), 1);
    EXPECT_EQ(fixture.configValue("Update", "HasUpdate"), "1");
    EXPECT_TRUE(fixture.prompts->started.isEmpty());

    // Answered Yes: the flag is cleared to "0" and the installer under Updates is started.
    fixture.prompts->questionAnswer = true;
    window.close();
    EXPECT_EQ(fixture.prompts->questions.size(), 2);
    EXPECT_EQ(fixture.configValue("Update", "HasUpdate"), "0");
    ASSERT_EQ(fixture.prompts->started.size(), 1);
    EXPECT_TRUE(fixture.prompts->started.first().endsWith("/Updates/Plindor_9.exe"));
}

// Agreeing at the close to install an update whose kept checksum is a pipe
// neither hangs the closing window nor starts anything: the message says
// which file is not an ordinary one.
TEST(TPlindor_Form1Close, APipeInPlaceOfTheKeptChecksumIsNamedAndNotWaitedOn)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    const QString updates = fixture.programDir + "/Updates";
    QDir().mkpath(updates);
    TestSupport::writeBytes(updates + "/Plindor_9.exe", "installer");
    // The checksum name is the installer's name plus ".sha256".
    const QString checksum = updates + "/Plindor_9.exe.sha256";
    ASSERT_TRUE(TestSupport::placePipe(checksum));
    // The PipeWatchdog watches the pipe for the whole close.
    const TestSupport::PipeWatchdog watchdog(checksum);
    IniFile(fixture.configPath()).writeString("Update", "HasUpdate", "1");
    IniFile(fixture.configPath()).writeString("Update", "FileName", "Plindor_9.exe");
    TPlindor_Form1 &window = fixture.start();

    fixture.prompts->questionAnswer = true;
    window.close();
    // The watchdog must not have fired, which this test takes to mean the close did not wait on
    // the pipe.
    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(fixture.prompts->questions.size(), 1);
    EXPECT_TRUE(fixture.prompts->started.isEmpty());
    // Expected message: NotChecked, then "\r\n", the native path and the FileNotRegular text. This
    // one joins with "\r\n", where the start-up messages use "\n".
    EXPECT_EQ(fixture.prompts->messages,
        QStringList { window.LangIni().readString("Update", "NotChecked") + "\r\n"
            + QDir::toNativeSeparators(checksum) + ": "
            + window.LangIni().readString("Message", "FileNotRegular") });
    // The pending update is cleared even though nothing was installed.
    EXPECT_EQ(fixture.configValue("Update", "HasUpdate"), "0");
}

TEST(TPlindor_Form1Close, StoredNameThatIsNoInstallerOfOursIsIgnored)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TestSupport::writeBytes(fixture.programDir + "/evil.bat", "x");
    IniFile(fixture.configPath()).writeString("Update", "HasUpdate", "1");
    // The stored name "../evil.bat" points out of the Updates folder; no question is asked and
    // nothing is started.
    IniFile(fixture.configPath()).writeString("Update", "FileName", "../evil.bat");
    TPlindor_Form1 &window = fixture.start();
    fixture.prompts->questionAnswer = true;
    window.close();
    EXPECT_TRUE(fixture.prompts->questions.isEmpty());
    EXPECT_TRUE(fixture.prompts->started.isEmpty());
}

TEST(TPlindor_Form1Close, RecordedInstallerThatIsGoneAsksNothing)
{
    ShellFixture fixture;
    // No installer file is written, so the recorded name points at nothing and no question is
    // asked.
    fixture.writeStandardConfig("");
    IniFile(fixture.configPath()).writeString("Update", "HasUpdate", "1");
    IniFile(fixture.configPath()).writeString("Update", "FileName", "Plindor_9.exe");
    TPlindor_Form1 &window = fixture.start();
    window.close();
    EXPECT_TRUE(fixture.prompts->questions.isEmpty());
}

// ---------------------------------------------------------------- during a load

TEST(TPlindor_Form1DuringLoad, FolderChangeIsIgnoredWhileLoading)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    fixture.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { "/elsewhere/", "En" });
    // During Battle's load, the hook checks that loading is flagged and clicks the folder menu
    // item.
    fixture.sections->onLoad = [&window](SectionId id) {
        if (id == S::Battle) {
            EXPECT_TRUE(window.isLoading());
            window.MenuItem7Click();
        }
    };
    window.PreShowForm();
    // The click during the load opens no prompt, so the scripted answer stays unused and the
    // sequence ends as usual.
    EXPECT_EQ(fixture.prompts->folderPrompts, 0);
    EXPECT_EQ(fixture.sections->calls, allSectionLoads());
}

TEST(TPlindor_Form1DuringLoad, PageButtonsActOnlyOnSectionsLoadedSoFar)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    const QString otherDir = fixture.programDir + QStringLiteral("/other/");
    TestSupport::copyTree(fixture.xvmDir, otherDir);

    QStringList duringReload;
    bool clicked = false; // the click's own reload of battle must not click again
    fixture.sections->onLoad = [&](SectionId id) {
        if (id != S::Battle || clicked)
            return;
        clicked = true;
        const qsizetype before = fixture.sections->calls.size();
        // The expected record allows only Battle's save and load: during the reload, sections the
        // new sequence has not reached count as not loaded even though the old folder had loaded
        // them.
        window.BtSaveClick(3); // login: not reloaded yet
        window.BtSaveClick(2); // battle: reloaded; fragCorrelation, expertPanel: not yet
        duringReload = fixture.sections->calls.mid(before);
    };
    fixture.prompts->folderAnswers.push_back(ShellPrompts::FolderChoice { otherDir, "En" });
    window.MenuItem7Click();
    // Only Battle is saved and reloaded; the other page 2 sections and Login are not reached yet.
    EXPECT_EQ(duringReload, QStringList({ call("save", S::Battle), call("load", S::Battle) }));
}

TEST(TPlindor_Form1DuringLoad, PageButtonsAndFolderChangeDoNothingWhileAListRuns)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    QStringList duringList;
    bool pressed = false;
    // The hook acts once, on Login's load, since clicks made inside it could load Login again.
    fixture.sections->onLoad = [&](SectionId id) {
        if (id != S::Login || pressed)
            return;
        pressed = true;
        // As a list loader that lets window events run between its entries.
        const ListEditorRun running;
        const qsizetype before = fixture.sections->calls.size();
        window.BtSaveClick(2);
        window.BtRefreshClick(2);
        window.MenuItem7Click();
        duringList = fixture.sections->calls.mid(before);
    };
    // Refreshing page 3 loads Login, which fires the hook.
    window.BtRefreshClick(3);
    // Inside the list run, neither page button nor the folder menu did anything.
    EXPECT_TRUE(duringList.isEmpty());
    EXPECT_EQ(fixture.prompts->folderPrompts, 0);
    // Once the list is done, the buttons act again.
    const qsizetype before = fixture.sections->calls.size();
    // After the list run ends, the same button works again.
    window.BtRefreshClick(2);
    EXPECT_GT(fixture.sections->calls.size(), before);
}

// ---------------------------------------------------------------- page handlers

// Shows the pages that hold `scrollBoxName` (each tab sheet on the way, by
// its page control) and makes the box's content tall enough to scroll.
static QScrollArea *showTallScrollBox(TPlindor_Form1 &window, const char *scrollBoxName,
    std::initializer_list<std::pair<const char *, const char *>> pages)
{
    // Pages are selected in the order given, outer first, so a lazily built page exists before the
    // scroll box is looked up.
    for (const auto &[pageControl, tabSheet] : pages)
        window.findChild<QTabWidget *>(QLatin1String(pageControl))
            ->setCurrentWidget(window.findChild<QWidget *>(QLatin1String(tabSheet)));
    auto *scrollBox = window.findChild<QScrollArea *>(QLatin1String(scrollBoxName));
    // The result is null when no scroll box of that name exists; callers ASSERT on it.
    if (scrollBox) {
        // A 3000-pixel content height with processed events lets layout give the scroll bar a real
        // range.
        scrollBox->widget()->setMinimumHeight(3000);
        QCoreApplication::processEvents();
    }
    return scrollBox;
}

TEST(TPlindor_Form1Pages, WheelOverAScrollBoxMovesItTwentyFivePixels)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    window.show(); // runs the load sequence
    QScrollArea *scrollBox
        = showTallScrollBox(window, "ScrollBox1", { { "PageControl0", "TabSheet11" } });
    ASSERT_TRUE(scrollBox);
    QScrollBar *bar = scrollBox->verticalScrollBar();
    // A maximum over 100 makes the 25-pixel step below measurable.
    ASSERT_GT(bar->maximum(), 100);

    // A full notch (-120) and a fraction (-30) must both move exactly 25 pixels, and a downward
    // (negative) delta raises the value.
    for (int delta : { -120, -30 }) {
        const int before = bar->value();
        QWheelEvent wheel(QPointF(10, 10), scrollBox->viewport()->mapToGlobal(QPointF(10, 10)),
            QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scrollBox->viewport(), &wheel);
        EXPECT_EQ(bar->value(), before + 25) << delta;
    }
}

TEST(TPlindor_Form1Pages, WheelOverAnUnfocusedValueControlScrollsThePageAndKeepsTheValue)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    window.show();
    QScrollArea *scrollBox = showTallScrollBox(window, "sScrollBox17",
        { { "PageControl0", "TabSheet3" }, { "PageControl2", "TabSheet2_2" } });
    ASSERT_TRUE(scrollBox);
    QScrollBar *bar = scrollBox->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);

    for (const char *name : { "sDecimalSpinEdit22", "sComboBox4" }) {
        SCOPED_TRACE(name);
        auto *control = scrollBox->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(control);
        // An unfocused control is required; the rule checked is only for controls without focus.
        ASSERT_FALSE(control->hasFocus());
        auto *spin = qobject_cast<QAbstractSpinBox *>(control);
        auto *combo = qobject_cast<QComboBox *>(control);
        // The shown text is kept, so a wheel that changed the value would show.
        const QString textBefore = spin ? spin->text() : combo->currentText();
        const int before = bar->value();
        QWheelEvent wheel(QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(control, &wheel);
        // The wheel goes to the page's scroll bar with the same 25-pixel step, and the control's
        // value stays as it was.
        EXPECT_EQ(bar->value(), before + 25);
        EXPECT_EQ(spin ? spin->text() : combo->currentText(), textBefore);
    }
}

TEST(TPlindor_Form1Pages, PageChangeHidesTheBalloon)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    struct Case
    {
        const char *pageControl;
        bool hides;
    };
    // Changing pages on PageControl0, PageControl9 or PageControl11_1 hides the balloon;
    // PageControl10_3 leaves it shown.
    const Case cases[] = { { "PageControl0", true }, { "PageControl9", true },
        { "PageControl11_1", true }, { "PageControl10_3", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageControl);
        window.sAlphaHints1()->showAt(QPoint(10, 10), QStringLiteral("help"));
        ASSERT_TRUE(window.sAlphaHints1()->isVisible());
        auto *pages = window.findChild<QTabWidget *>(QLatin1String(c.pageControl));
        // Toggling between index 0 and 1 makes sure the index really changes.
        pages->setCurrentIndex(pages->currentIndex() == 1 ? 0 : 1);
        EXPECT_EQ(window.sAlphaHints1()->isVisible(), !c.hides);
        // Hides the balloon so each case starts the same way.
        window.HideBaloonHint();
    }
}

TEST(TPlindor_Form1Pages, HeaderUrlOpensOnlyWhenItIsAWebAddress)
{
    struct Case
    {
        const char *name;
        const char *url;
        bool opens;
    };
    // Only the https address opens; a program path and a file URL are not handed to the opener.
    const Case cases[] = { { "https", "https://example.org/config", true },
        { "local_program", "C:\\Windows\\System32\\calc.exe", false },
        { "file_url", "file:///etc/passwd", false } };
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    auto *label = window.findChild<QLabel *>("sLabel20");
    ASSERT_TRUE(label);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fixture.prompts->opened.clear();
        label->setText(QLatin1String(c.url));
        window.sLabel20Click();
        EXPECT_EQ(fixture.prompts->opened.size(), c.opens ? 1 : 0);
    }
}

TEST(TPlindor_Form1Pages, ColourButtonOpensThePickerOnItsEditAndSwatch)
{
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.start();
    QStringList picked;
    // The color picker in bindingServices is replaced by a recorder of the edit and swatch each
    // button passes.
    bindingServices().pickColor = [&picked](QLineEdit *edit, ColorSwatch *swatch) {
        picked.append(edit->objectName() + QLatin1Char('/') + swatch->objectName());
    };
    for (const char *button : { "sBitBtn1", "sBitBtn5", "btcolor7", "btcolor10", "btcolor11",
             "btcolor12", "btcolor13" }) {
        auto *colorButton = window.findChild<QAbstractButton *>(QLatin1String(button));
        ASSERT_TRUE(colorButton) << button;
        colorButton->click();
    }
    // Each button must reach its own edit and swatch, in click order; "btcolor7" pairs with
    // "Edit62/Shape9".
    EXPECT_EQ(picked,
        QStringList({ "sEdit8/Shape15", "sEdit12/Shape19", "Edit62/Shape9", "Edit63/Shape10",
            "Edit64/Shape11", "Edit65/Shape12", "Edit66/Shape13" }));
}

// A font of the system registered once more under another foundry (the
// vendor of its OS/2 table), so that two foundries offer one family, as
// often on Linux. Empty when no TrueType font is found.
static QString registerFamilyOfTwoFoundries()
{
    // Walks every .ttf file below /usr/share/fonts, subfolders included.
    QDirIterator fonts(QStringLiteral("/usr/share/fonts"), { QStringLiteral("*.ttf") }, QDir::Files,
        QDirIterator::Subdirectories);
    while (fonts.hasNext()) {
        QByteArray data = TestSupport::readBytes(fonts.next());
        // Skips files shorter than the 12-byte font header.
        if (data.size() < 12)
            continue;
        // The table count is read big-endian from bytes 4–5 of the header.
        const int tables = qFromBigEndian<quint16>(data.constData() + 4);
        // Table records of 16 bytes follow the header; the bound keeps each record inside the
        // data.
        for (int i = 0; i < tables && 12 + 16 * (i + 1) <= data.size(); ++i) {
            const char *record = data.constData() + 12 + 16 * i;
            // The table's offset in the file is read big-endian from byte 8 of its record.
            const quint32 offset = qFromBigEndian<quint32>(record + 8);
            // Only an OS/2 table at least 62 bytes long is used, because the write below touches
            // bytes 58–61.
            if (QByteArray(record, 4) != "OS/2" || offset + 62 > quint32(data.size()))
                continue;
            // Those four bytes are the table's vendor ID; writing "PLND" there gives the copy a
            // foundry of its own.
            memcpy(data.data() + offset + 58, "PLND", 4);
            // The changed copy is registered from memory, so system files stay untouched.
            const int id = QFontDatabase::addApplicationFontFromData(data);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // The first copy that registers gives the family; otherwise the search goes on.
            if (!families.isEmpty())
                return families.first();
        }
    }
    return {};
}

// The font lists offer the names a player writes: a family two foundries
// offer is listed once, without the font system's foundry tag, and picking
// it puts the plain name into the edit.
TEST(TPlindor_Form1Pages, FontListsOfferPlainFamilyNames)
{
    const QString family = registerFamilyOfTwoFoundries();
    if (family.isEmpty())
        GTEST_SKIP() << "no TrueType font to register";
    // The font database now lists the family with the foundry tag " [PLND]", proving that two
    // foundries offer it.
    ASSERT_TRUE(QFontDatabase::families().contains(family + QStringLiteral(" [PLND]")));
    ShellFixture fixture;
    fixture.writeStandardConfig();
    TPlindor_Form1 &window = fixture.startAndLoad();
    // Two font lists, each paired with the edit that receives the picked name.
    for (auto [comboName, editName] :
        { std::pair { "ComboBox1", "Edit4" }, { "sComboBox4", "sEdit7" } }) {
        SCOPED_TRACE(comboName);
        auto *combo = window.findChild<QComboBox *>(QLatin1String(comboName));
        auto *edit = window.findChild<QLineEdit *>(QLatin1String(editName));
        ASSERT_TRUE(combo && edit);
        QStringList tagged;
        for (int i = 0; i < combo->count(); ++i) {
            // An item ending in ']' is a family with a foundry tag; none may be listed.
            if (combo->itemText(i).endsWith(QLatin1Char(']')))
                tagged << combo->itemText(i);
        }
        EXPECT_TRUE(tagged.isEmpty()) << tagged.join(QLatin1Char(' ')).toStdString();
        const int item = combo->findText(family);
        // The index must be above 0, so that an item exists before it for the keyboard step.
        ASSERT_GT(item, 0);
        // The first item starting with the family's name is the plain entry itself.
        EXPECT_EQ(combo->findText(family, Qt::MatchStartsWith), item);
        // Picked with the keyboard, as a player would.
        combo->setEnabled(true);
        // Selects the item before the family, then Key_Down moves onto it as a player would; the
        // edit must receive the plain family name.
        combo->setCurrentIndex(item - 1);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &down);
        EXPECT_EQ(edit->text(), family);
    }
}
