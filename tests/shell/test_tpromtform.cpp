/*
 * Checks the first-start prompt that asks for a language and the game folder. Each test writes a
 * scratch program folder of language files and a config.ini, builds the prompt from it, and
 * inspects the prompt through child widgets found by object name, so renaming a widget in the
 * prompt's form breaks these tests. The cases cover which language is selected, the folder taken
 * from a chosen file, what OK accepts, the menu mode, the prompt's place on screen, and the
 * language of the toolkit's own texts while the prompt lives and after it.
 */
#include "shell/tpromtform.h"

#include "config/inifile.h"

#include "testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A program folder with the given language files ([Main] Name and Short).
struct ProgramFolder
{
    // Each pair becomes Locale/<n>_<code>.lng, numbered from 0 in the order given, with a [Main]
    // section holding Name and Short and CRLF line ends; English, Russian and German give
    // 0_En.lng, 1_Ru.lng and 2_De.lng.
    explicit ProgramFolder(std::initializer_list<std::pair<const char *, const char *>> languages)
    {
        // Made even when the list is empty, so the no-language case has an empty Locale folder
        // rather than none.
        QDir().mkpath(dir.path() + "/Locale");
        int index = 0;
        for (const auto &[name, code] : languages) {
            const QString file
                = dir.path() + QStringLiteral("/Locale/%1_%2.lng").arg(index++).arg(code);
            TestSupport::writeBytes(
                file, QByteArray("[Main]\r\nName=") + name + "\r\nShort=" + code + "\r\n");
        }
    }
    // Rewrites config.ini with the given bytes on every call; an empty text gives a config with no
    // [Lang] section.
    IniFile config(const QByteArray &text) const
    {
        TestSupport::writeBytes(dir.path() + "/config.ini", text);
        return IniFile(dir.path() + "/config.ini");
    }

    QTemporaryDir dir;
};

QString selectedName(const TPromtForm &prompt)
{
    // Reads the shown text, which is the language's Name from its file, not its code.
    return prompt.findChild<QComboBox *>("sComboBox1")->currentText();
}

QString cancelText(const QWidget &dialog)
{
    QCoreApplication::sendPostedEvents(); // the change of language reaches the buttons
    // The mnemonic marker is stripped so the comparison does not depend on where a translation
    // puts its accelerator.
    return dialog.findChild<QPushButton *>("BtCancel")->text().remove(QLatin1Char('&'));
}

bool toolkitSpeaksRussian()
{
    // The toolkit's Russian texts come from qtbase_ru.qm in its translations folder; without that
    // file they cannot turn Russian, so the test that needs them is skipped rather than failed.
    return QFile::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ru.qm"));
}

} // namespace

TEST(TPromtForm, SelectsTheStoredLanguageOrRussian)
{
    struct Case
    {
        const char *name;
        QByteArray config;
        const char *selected;
    };
    // Set=De names the third file listed; Set=Fr names no file there, and an empty config names no
    // language, so both fall back to the file whose Name is the Russian one.
    const Case cases[] = {
        { "third_listed", "[Lang]\r\nSet=De\r\n", "Deutsch" },
        { "gone_falls_back_to_russian", "[Lang]\r\nSet=Fr\r\n", "Русский" },
        { "absent_falls_back_to_russian", "", "Русский" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder({ { "English", "En" }, { "Русский", "Ru" }, { "Deutsch", "De" } });
        TPromtForm prompt(folder.config(c.config), folder.dir.path());
        auto *combo = prompt.findChild<QComboBox *>("sComboBox1");
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(selectedName(prompt), QString::fromUtf8(c.selected));
    }
}

TEST(TPromtForm, WithoutRussianOrStoredLanguageNothingIsSelected)
{
    ProgramFolder folder({ { "English", "En" } });
    TPromtForm prompt(folder.config("[Lang]\r\nSet=Fr\r\n"), folder.dir.path());
    // Only English is present, so neither the stored Fr nor the Russian fallback exists, and the
    // combo box is left with no current item rather than falling back to the first.
    EXPECT_EQ(prompt.findChild<QComboBox *>("sComboBox1")->currentIndex(), -1);
}

TEST(TPromtForm, ChosenFileGivesItsFolderWithTrailingSeparator)
{
    struct Case
    {
        const char *name;
        const char *file;
        const char *folder;
    };
    // Backslashes and slashes both end a folder, whatever platform runs the test; a bare name has
    // no folder and gives an empty string, not a lone separator.
    const Case cases[] = {
        { "windows", "D:\\XVM\\xvm.xc", "D:\\XVM\\" },
        { "unix", "/home/player/xvm/xvm.xc", "/home/player/xvm/" },
        { "no_folder", "xvm.xc", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TPromtForm::folderOfFile(QLatin1String(c.file)), QLatin1String(c.folder));
    }
}

TEST(TPromtForm, OkNeedsAFolderAndGivesTheChosenCode)
{
    ProgramFolder folder({ { "English", "En" }, { "Русский", "Ru" } });
    {
        TPromtForm prompt(folder.config("[Lang]\r\nSet=En\r\n"), folder.dir.path());
        // No file has been chosen yet, so OK does not accept and the result stays Rejected.
        prompt.findChild<QPushButton *>("BtOk")->click();
        EXPECT_EQ(prompt.result(), QDialog::Rejected);
    }
    {
        TPromtForm prompt(folder.config("[Lang]\r\nSet=En\r\n"), folder.dir.path());
        prompt.chooseFile(folder.dir.path() + "/xvm.xc");
        prompt.findChild<QPushButton *>("BtOk")->click();
        EXPECT_EQ(prompt.result(), QDialog::Accepted);
        EXPECT_EQ(prompt.LangCode(), "En");
        // The folder comes back with native separators and one separator at its end, e.g.
        // /tmp/abc/file.xc gives /tmp/abc/ on Unix.
        EXPECT_EQ(prompt.folder(), QDir::toNativeSeparators(folder.dir.path()) + QDir::separator());
    }
}

TEST(TPromtForm, WithoutLanguageFilesTheCodeStaysRu)
{
    ProgramFolder folder({});
    TPromtForm prompt(folder.config(""), folder.dir.path());
    prompt.chooseFile("/games/xvm/xvm.xc");
    prompt.findChild<QPushButton *>("BtOk")->click();
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    // With no language files there is nothing to choose, yet the code given back is Ru, not an
    // empty string.
    EXPECT_EQ(prompt.LangCode(), "Ru");
}

TEST(TPromtForm, FromTheMenuTheLanguageIsFixedAndTheFolderShown)
{
    ProgramFolder folder({ { "English", "En" } });
    TPromtForm prompt(folder.config(""), folder.dir.path());
    prompt.setFromMenu("/games/xvm/");
    EXPECT_FALSE(prompt.findChild<QComboBox *>("sComboBox1")->isEnabled());
    EXPECT_EQ(prompt.findChild<QLineEdit *>("Edit1")->text(), "/games/xvm/");
}

// At first start the main window that owns the prompt is not shown yet, so
// the prompt places itself in the middle of the screen.
TEST(TPromtForm, OpensInTheMiddleOfTheScreen)
{
    ProgramFolder program({ { "English", "En" } });
    const IniFile config = program.config("");
    // The owner is never shown and sits at the screen's corner, so a prompt centred on its owner
    // would land near that corner and fail this check.
    QWidget hiddenOwner;
    hiddenOwner.setGeometry(0, 0, 100, 100);
    TPromtForm prompt(config, program.dir.path(), &hiddenOwner);
    prompt.show();
    QCoreApplication::processEvents();
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QPoint offset = prompt.frameGeometry().center() - screen->availableGeometry().center();
    // The frame's centre may be at most 4 pixels from the centre of the screen's available area,
    // counting horizontal plus vertical distance.
    EXPECT_LE(offset.manhattanLength(), 4);
}

// At first start the prompt is the first window a player sees: the toolkit's
// texts on it (its buttons, the file chooser) speak the language chosen in it,
// and follow another choice at once. They go with the prompt: the main window
// then speaks the language the player chose. Opened from the menu, where the
// language cannot be changed, the prompt leaves the toolkit's language alone.
TEST(TPromtForm, ToolkitTextsSpeakTheLanguageChosenInIt)
{
    if (!toolkitSpeaksRussian())
        GTEST_SKIP() << "the toolkit's Russian texts are not installed";
    ProgramFolder folder({ { "English", "En" }, { "Русский", "Ru" } });
    const IniFile config = folder.config("[Lang]\r\nSet=Ru\r\n");
    {
        TPromtForm prompt(config, folder.dir.path());
        prompt.show();
        EXPECT_EQ(cancelText(prompt), QStringLiteral("Отмена"));

        QString chooserCancel;
        QStringList chooserFilters;
        // Button1 opens a modal file chooser whose own loop holds the click until it closes, so
        // the inspection is queued first: it runs inside that loop, records the chooser's Cancel
        // label and filters, and rejects it so the click returns.
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                if (auto *chooser
                    = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    chooserCancel = chooser->labelText(QFileDialog::Reject);
                    chooserFilters = chooser->nameFilters();
                    chooser->reject();
                }
            },
            Qt::QueuedConnection);
        prompt.findChild<QPushButton *>("Button1")->click();
        EXPECT_EQ(chooserCancel.remove(QLatin1Char('&')), QStringLiteral("Отмена"));
        ASSERT_EQ(chooserFilters.size(), 1);
        EXPECT_TRUE(chooserFilters.first().startsWith(QStringLiteral("Загрузочный")))
            << chooserFilters.first().toStdString();

        auto *languages = prompt.findChild<QComboBox *>("sComboBox1");
        // Changing the selection retranslates at once, to English and back to Russian, without
        // reopening the prompt.
        languages->setCurrentIndex(languages->findText(QStringLiteral("English")));
        EXPECT_EQ(cancelText(prompt), QStringLiteral("Cancel"));
        languages->setCurrentIndex(languages->findText(QStringLiteral("Русский")));
        EXPECT_EQ(cancelText(prompt), QStringLiteral("Отмена"));
    }
    // The prompt is gone by now, so a fresh message box must speak English again: the Russian left
    // with the prompt.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Yes");

    // The stored choice is still Ru, yet from the menu the prompt's buttons stay English, the
    // toolkit's language left as it was.
    TPromtForm fromMenu(config, folder.dir.path());
    fromMenu.setFromMenu("/games/xvm/");
    fromMenu.show();
    EXPECT_EQ(cancelText(fromMenu), QStringLiteral("Cancel"));
}
