/*
 * Tests the header editor of the main configuration file @xvm.xc. HeaderWindow copies the sample
 * configuration into a scratch folder, builds the first page, loads the header into the shared
 * state and fills the editor from it, in that order. Saves go through BtSaveClick, which reports
 * in a modal box, or through SaveSectionHeader, which hands back its error text. After each save
 * the file's exact bytes are compared. A modal box, or the editor that the real window opens, is
 * inspected by a lambda queued on the application; it runs once the modal loop starts and closes
 * what it finds.
 */
#include "keyinput.h"
#include "samplewindow.h"
#include "testsupport.h"

#include "config/configstate.h"
#include "config/inifile.h"
#include "sections/controlprops.h"
#include "sections/helpimage.h"
#include "sections/sectioncatalog.h"
#include "sections/sectionroutines.h"
#include "shell/balloonhint.h"
#include "shell/tedit_xvm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QValidator>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The file the header is read from and written to, and also the name that hints and balloons must
// show.
const QString kMain = QStringLiteral("@xvm.xc");

// The main window's first page, the editor as its child, and a scratch copy
// of the sample configuration.
struct HeaderWindow
{
    HeaderWindow()
    {
        // Only the default folder is copied, so the scratch folder itself is the configuration
        // folder.
        TestSupport::copyTree(TestSupport::sampleXvmDir() + QStringLiteral("/default"), dir.path());
        // The folder is kept with a trailing '/', with the main file named relative to it; the
        // tests build the full path by joining the two with '/' themselves.
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.MainConfigFile = kMain;
        // SectionCatalog fills this TabSheet1 page. Loading then sets its labels, such as
        // sLabel16, which the save test reads back from the window.
        auto *sheet = new QWidget(&window);
        sheet->setObjectName(QStringLiteral("TabSheet1"));
        SectionCatalog::buildPage(sheet);
        // Parented to window, and working on the same state that the load fills.
        editor = new TEdit_XVM(state, &window);
        LoadSectionHeader(&window, state);
        // Filling must follow the load, because a field shows what the state holds at this call.
        // Tests that rewrite the file therefore load and fill again.
        editor->fillFromHeader();
    }
    QLineEdit *field(const char *name) const
    {
        return editor->findChild<QLineEdit *>(QLatin1String(name));
    }
    QByteArray bytes() const
    {
        return TestSupport::readBytes(dir.path() + QLatin1Char('/') + kMain);
    }

    QWidget window;
    QTemporaryDir dir;
    ConfigState state;
    TEdit_XVM *editor = nullptr; // owned by window
};

} // namespace

TEST(TEdit_XVM, HasItsNamedFieldsHelpImagesAndButtonsAsDirectChildren)
{
    HeaderWindow w;
    for (const char *name :
        { "Edit1", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "sDateEdit1" }) {
        SCOPED_TRACE(name);
        QLineEdit *field = w.field(name);
        ASSERT_TRUE(field);
        // Each field sits directly under the editor, not in a nested frame, and has a label bound
        // to it.
        EXPECT_EQ(field->parentWidget(), w.editor);
        EXPECT_TRUE(ControlProps::boundLabel(field));
    }
    for (const char *name : { "sImage1", "sImage3", "sImage4", "sImage5", "sImage6", "sImage7",
             "sImage8", "sImage9", "sImage10" })
        EXPECT_TRUE(w.editor->findChild<HelpImage *>(QLatin1String(name))) << name;
    EXPECT_TRUE(w.editor->findChild<QPushButton *>(QStringLiteral("BtSave")));
    EXPECT_TRUE(w.editor->findChild<QPushButton *>(QStringLiteral("BtCancel")));
    EXPECT_EQ(w.editor->objectName(), QStringLiteral("Edit_XVM"));
}

TEST(TEdit_XVM, StartsFromTheLoadedHeaderWithTheHelpImagesOnTheirLines)
{
    HeaderWindow w;
    // Values come from the sample's @xvm.xc; the date is shown as day, month and year joined by
    // dots.
    EXPECT_EQ(w.field("Edit1")->text(), QStringLiteral("6.1.0"));
    EXPECT_EQ(w.field("Edit7")->text(), QStringLiteral("Plindor sample"));
    EXPECT_EQ(w.field("sDateEdit1")->text(), QStringLiteral("13.12.2026"));
    // The mask takes digits only, with escaped literal dots, so typing 01022027 shows as
    // 01.02.2027.
    EXPECT_EQ(w.field("sDateEdit1")->inputMask(), QStringLiteral("99\\.99\\.9999"));
    EXPECT_EQ(ControlProps::tag(w.editor->findChild<HelpImage *>(QStringLiteral("sImage1"))), 7);
    // sImage7's hint is the main file's name, the file its balloon names.
    EXPECT_EQ(
        ControlProps::hint(w.editor->findChild<HelpImage *>(QStringLiteral("sImage7"))), kMain);
}

TEST(TEdit_XVM, SaveWithoutChangesLeavesTheMainFileAsItWas)
{
    HeaderWindow w;
    const QByteArray before = w.bytes();
    // Calls the click slot directly, with no field changed; the file must match byte for byte,
    // line ends included.
    w.editor->BtSaveClick();
    EXPECT_EQ(w.bytes(), before);
}

TEST(TEdit_XVM, SaveWritesTheChangedFieldsAndRefreshesTheHeader)
{
    HeaderWindow w;
    TestSupport::retypeText(w.field("Edit6"), QStringLiteral("1.25.0"));
    // Eight digits typed into the masked field, which the save writes back as 01.02.2027.
    TestSupport::retypeText(w.field("sDateEdit1"), QStringLiteral("01022027"));
    w.editor->BtSaveClick();
    // Splitting on '\n' leaves each line's '\r', so the expectations end with it. Indices 16 and
    // 17 are where date and gameVersion sit in the sample file.
    const QList<QByteArray> lines = w.bytes().split('\n');
    EXPECT_EQ(lines.value(16), QByteArray("    \"date\": \"01.02.2027\",\r"));
    EXPECT_EQ(lines.value(17), QByteArray("    \"gameVersion\": \"1.25.0\",\r"));
    // The page's label and the state's scratch value at index 6 both take the new game version, so
    // the page shows the saved value without a reload.
    EXPECT_EQ(
        w.window.findChild<QLabel *>(QStringLiteral("sLabel16"))->text(), QStringLiteral("1.25.0"));
    EXPECT_EQ(w.state.section(SectionId::Header).Scratch.value(6), QStringLiteral("1.25.0"));
}

TEST(TEdit_XVM, FieldsRefuseDoubleQuotes)
{
    HeaderWindow w;
    int position = 0;
    QString text = QStringLiteral("say \"hi\"");
    // Invalid, not Intermediate: a double quote, which would end the quoted value in the file,
    // cannot be typed at all.
    EXPECT_EQ(w.field("Edit8")->validator()->validate(text, position), QValidator::Invalid);
}

TEST(TEdit_XVM, LongValuesShowFromTheirBeginning)
{
    HeaderWindow w;
    const QList<QLineEdit *> fields = w.editor->findChildren<QLineEdit *>();
    ASSERT_FALSE(fields.isEmpty());
    for (const QLineEdit *field : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Every field's cursor sits at 0 after filling, so a value wider than its field shows its
        // start.
        EXPECT_EQ(field->cursorPosition(), 0);
    }
}

TEST(TEdit_XVM, FailedSaveIsReportedInThePlayersLanguageAndKeepsTheEditorOpen)
{
    HeaderWindow w;
    const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/Ru.lng"));
    // Giving the editor the Russian texts makes the message check prove that translated texts are
    // used, not built-in ones.
    w.editor->FormCreate(lang);
    w.editor->show();
    // A folder where the main file should be: it can be neither read nor written.
    QFile::remove(w.dir.path() + QLatin1Char('/') + kMain);
    // Replacing the file with a folder of the same name makes both reading and writing it fail.
    QDir().mkpath(w.dir.path() + QLatin1Char('/') + kMain);

    QString shown;
    // BtSaveClick blocks in a modal box. This queued lambda runs inside that box's loop, takes its
    // text and closes it, so the click returns.
    QMetaObject::invokeMethod(
        qApp,
        [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->close();
            }
        },
        Qt::QueuedConnection);
    w.editor->BtSaveClick();

    // The message must carry both the not-saved text and the text saying the editor stays open.
    for (const char *key : { "NotSaved", "NotSavedKept" }) {
        SCOPED_TRACE(key);
        const QString text = lang.readString("Message", QLatin1String(key));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(shown.contains(text));
    }
    // The editor is still shown after the failure, so the typed values are not lost.
    EXPECT_TRUE(w.editor->isVisible());
}

// A header value that a save cannot write over (on the line after its key,
// behind a comment, an object) has its field shown disabled, and a save that
// gets a change of it anyway names the key with why and leaves the line as
// it is: the save never writes over the comment or the object's bracket.
TEST(TEdit_XVM, AValueASaveCannotReachIsDisabledAndNamedWithWhy)
{
    struct Case
    {
        const char *name;
        const char *to;
        const char *why;
    };
    // Reason shared by the two cases where the string value no longer sits right after its key on
    // the same line.
    const char *offItsLine = "the file holds its value in a form a save does not write into";
    const Case cases[] = {
        { "OnTheNextLine", "\"description\":\r\n      \"Default", offItsLine },
        { "BehindAComment", "\"description\": /* en, ru */ \"Default", offItsLine },
        { "AnObject", "\"description\": { \"en\": \"Default\" }, \"old\": \"Default",
            "changed in the file by another program" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeaderWindow w;
        const QString path = w.dir.path() + QLatin1Char('/') + kMain;
        QByteArray main = w.bytes();
        const QByteArray from = "\"description\": \"Default";
        // The pattern must occur exactly once; otherwise the replace would alter other text and
        // the case would test something else.
        ASSERT_EQ(main.count(from), 1);
        main.replace(from, c.to);
        ASSERT_TRUE(TestSupport::writeBytes(path, main));
        // Reloads and refills from the rewritten file, so the editor meets the moved value as it
        // would on opening.
        LoadSectionHeader(&w.window, w.state);
        w.editor->fillFromHeader();
        // Only the description field is disabled; the game version, still on its own line, stays
        // editable.
        EXPECT_FALSE(w.field("Edit8")->isEnabled());
        EXPECT_TRUE(w.field("Edit6")->isEnabled());

        // A disabled field takes no typing, so the text and the modified flag are set directly,
        // and the save must still refuse them.
        w.field("Edit8")->setText(QStringLiteral("x"));
        w.field("Edit8")->setModified(true);
        QString error;
        // The save reports success while naming the left-out key in error.
        EXPECT_TRUE(SaveSectionHeader(w.editor, w.state, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("description \u2014 ") + QLatin1String(c.why)))
            << error.toStdString();
        // The file is byte-identical to what the test wrote before the save.
        EXPECT_EQ(w.bytes(), main);
    }
}

// A key the main file did not hold when the editor opened is named as one
// the file has none of, which a save never adds; one another program took
// out since is named as gone. The file is left as it is either way. (The
// field of a key the file lacks is greyed and takes no typing: it gets its
// text here as the program would give it one.)
TEST(TEdit_XVM, AKeyTheFileLacksIsNotCalledGone)
{
    struct Case
    {
        const char *name;
        bool missingAtLoad;
        const char *why;
    };
    const Case cases[] = {
        { "MissingAtLoad", true,
            "url \u2014 the file has no such key, and a save writes only over a value the file "
            "holds." },
        { "TakenOutSince", false,
            "url \u2014 the key is no longer in the file (another program changed it)." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeaderWindow w;
        const QString path = w.dir.path() + QLatin1Char('/') + kMain;
        // The url key and its value are cut out. The same bytes are written either before the load
        // or after the edit, depending on the case.
        const QByteArray withoutUrl
            = w.bytes().replace("\"url\": \"https://example.org/plindor/sample\",", "");
        if (c.missingAtLoad) {
            ASSERT_TRUE(TestSupport::writeBytes(path, withoutUrl));
            LoadSectionHeader(&w.window, w.state);
            w.editor->fillFromHeader();
            // A key missing at load leaves its field disabled, so the text is set the way the
            // program would set it.
            ASSERT_FALSE(w.field("Edit9")->isEnabled());
            w.field("Edit9")->setText(QStringLiteral("https://example.org/mine"));
            w.field("Edit9")->setModified(true);
        } else {
            // Typed while the key still exists; the key is then removed behind the editor's back
            // before the save.
            TestSupport::retypeText(w.field("Edit9"), QStringLiteral("https://example.org/mine"));
        }
        if (!c.missingAtLoad)
            ASSERT_TRUE(TestSupport::writeBytes(path, withoutUrl));
        QString error;
        EXPECT_TRUE(SaveSectionHeader(w.editor, w.state, &error));
        // The error is exactly the file's path in the system's separators, a colon, and the key
        // with its reason.
        EXPECT_EQ(error,
            QDir::toNativeSeparators(path) + QStringLiteral(": ") + QString::fromUtf8(c.why));
        // Neither case adds the key back.
        EXPECT_EQ(w.bytes(), withoutUrl);
    }
}

// A save that leaves a value out names it with why and says whether the
// file took the other changes, as a page's save does.
TEST(TEdit_XVM, AValueLeftOutIsNamedAndTheMessageSaysWhetherTheRestWasSaved)
{
    struct Case
    {
        bool otherChange;
    };
    // Runs with the description change alone and with a game version change beside it, because the
    // message's closing sentence differs.
    for (const Case c : { Case { true }, Case { false } }) {
        SCOPED_TRACE(c.otherChange ? "with another change" : "alone");
        HeaderWindow w;
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng"));
        w.editor->FormCreate(lang);
        w.editor->show();
        TestSupport::retypeText(w.field("Edit8"), QStringLiteral("Mine"));
        if (c.otherChange)
            TestSupport::retypeText(w.field("Edit6"), QStringLiteral("1.25.0"));
        // Another program puts the description on the line after its key.
        const QString path = w.dir.path() + QLatin1Char('/') + kMain;
        // Moves the description value onto the next line after the editor has loaded, so the save
        // finds it off its key's line.
        const QByteArray moved
            = w.bytes().replace("\"description\": \"", "\"description\":\r\n      \"");
        ASSERT_TRUE(TestSupport::writeBytes(path, moved));

        QString shown;
        QMetaObject::invokeMethod(
            qApp,
            [&shown] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    shown = box->text();
                    box->close();
                }
            },
            Qt::QueuedConnection);
        w.editor->BtSaveClick();

        // With another change the ending is OtherChangesSaved, a space, then PageShowsFile; alone
        // it is PageShowsFile only.
        const QString after = c.otherChange ? lang.readString("Message", "OtherChangesSaved")
                + QLatin1Char(' ') + lang.readString("Message", "PageShowsFile")
                                            : lang.readString("Message", "PageShowsFile");
        // The whole message: the KeysNotFound heading, a blank line, the path with key and reason,
        // another blank line, then the ending.
        EXPECT_EQ(shown,
            lang.readString("Message", "KeysNotFound") + QStringLiteral("\n\n")
                + QDir::toNativeSeparators(path) + QStringLiteral(": description \u2014 ")
                + lang.readString("Message", "ValueOffItsLine") + QStringLiteral("\n\n") + after);
        // Only the game version is rewritten in the moved file; the description stays on its new
        // line.
        EXPECT_EQ(w.bytes(),
            c.otherChange ? QByteArray(moved).replace(
                "\"gameVersion\": \"1.24.0\"", "\"gameVersion\": \"1.25.0\"")
                          : moved);
    }
}

// The editor is built when the player first opens it, after the header was
// loaded: its help images show their help from that first opening on.
TEST(TEdit_XVM, HelpImagesShowTheirHelpFromTheFirstOpening)
{
    // The real window, whose Image1 opens the editor as a modal dialog that the queued lambda then
    // finds.
    SampleWindow w(false, true);
    ASSERT_TRUE(w.copied);
    const IniFile hints(QStringLiteral(PLINDOR_LOCALE_DIR "/Hint_En.hlp"));
    QStringList silent;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            auto *editor = qobject_cast<TEdit_XVM *>(QApplication::activeModalWidget());
            if (!editor)
                return;
            for (HelpImage *image : editor->findChildren<HelpImage *>()) {
                // Hides the balloon before each image, so a text left over from the previous image
                // cannot pass for this one.
                w.window->sAlphaHints1()->HideBaloonHint();
                QEvent enter(QEvent::Enter);
                QCoreApplication::sendEvent(image, &enter);
                // The balloon must hold the first 20 characters of the image's hint entry and name
                // the main file. Each image that fails either check is listed with what it showed.
                const QString own
                    = hints.readString(QStringLiteral("Hint"), image->objectName()).left(20);
                const QString shown = w.window->sAlphaHints1()->text();
                if (own.isEmpty() || !shown.contains(own) || !shown.contains(kMain))
                    silent << image->objectName() + QStringLiteral(": ") + shown;
            }
            // Rejecting the editor ends its modal loop, so press returns.
            editor->reject();
        },
        Qt::QueuedConnection);
    w.press("Image1");

    EXPECT_TRUE(silent.isEmpty()) << qPrintable(silent.join(QLatin1Char('\n')));
}

// A field whose key the main file lacks is greyed, shows nothing (the date
// not even its mask) and says why as the page's label of the key does, in
// the window's language; its help mark still says what the key is. Once the
// file holds the keys again, the fields take their values and the reasons go.
TEST(TEdit_XVM, AFieldForAKeyTheFileLacksIsGreyedAndSaysWhy)
{
    struct Field
    {
        const char *name;
        const char *mark;
        const char *en;
        const char *ru;
    };
    // Each field with its help mark and the reason expected in each language.
    const Field greyed[] = {
        { "Edit5", "sImage5", "The key \"region\" is not in @xvm.xc.",
            "Ключа «region» нет в файле @xvm.xc." },
        { "Edit9", "sImage10", "The key \"url\" is not in the object \"definition\" of @xvm.xc.",
            "Ключа «url» нет в объекте «definition» файла @xvm.xc." },
        { "sDateEdit1", "sImage7",
            "The key \"date\" is not in the object \"definition\" of @xvm.xc.",
            "Ключа «date» нет в объекте «definition» файла @xvm.xc." },
    };
    struct Shown
    {
        bool enabled = false;
        QString text;
        QString toolTip;
        QString labelToolTip;
        QString balloon;
    };
    for (const char *language : { "En", "Ru" }) {
        SCOPED_TRACE(language);
        const bool english = language == std::string("En");
        SampleWindow w(false, true, language);
        ASSERT_TRUE(w.copied);
        const IniFile hints(
            QStringLiteral(PLINDOR_LOCALE_DIR "/Hint_%1.hlp").arg(QLatin1String(language)));
        const QByteArray mended = w.bytes("@xvm.xc");
        // Renaming the three keys leaves the file without them, while mended keeps the original
        // bytes for the second pass.
        QByteArray lacking = replaced(mended, "\"region\":", "\"area\":");
        lacking = replaced(lacking, "\"url\":", "\"site\":");
        lacking = replaced(lacking, "\"date\":", "\"day\":");
        ASSERT_FALSE(lacking.isEmpty());

        // The lacking file comes first, then the mended one in the same window, so the greyed
        // state must clear once the keys return.
        for (const QByteArray &main : { lacking, mended }) {
            const bool isLacking = main == lacking;
            SCOPED_TRACE(isLacking ? "lacking" : "mended");
            w.write("@xvm.xc", main);
            // Reloads the header from the written file before each opening, because the editor is
            // filled from the loaded header.
            LoadSectionHeader(w.window.get(), w.window->state());
            std::map<std::string, Shown> shown;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    auto *editor = qobject_cast<TEdit_XVM *>(QApplication::activeModalWidget());
                    if (!editor)
                        return;
                    for (const Field &f : greyed) {
                        auto *field = editor->findChild<QLineEdit *>(QLatin1String(f.name));
                        // Records everything inside the modal loop, because the dialog is closed
                        // before the checks run.
                        Shown &s = shown[f.name];
                        s.enabled = field->isEnabled();
                        s.text = field->text();
                        s.toolTip = field->toolTip();
                        s.labelToolTip = ControlProps::boundLabel(field)->toolTip();
                        w.window->sAlphaHints1()->HideBaloonHint();
                        QEvent enter(QEvent::Enter);
                        QCoreApplication::sendEvent(
                            editor->findChild<QWidget *>(QLatin1String(f.mark)), &enter);
                        s.balloon = w.window->sAlphaHints1()->text();
                    }
                    editor->reject();
                },
                Qt::QueuedConnection);
            w.press("Image1");

            for (const Field &f : greyed) {
                SCOPED_TRACE(f.name);
                ASSERT_EQ(shown.count(f.name), 1u);
                const Shown &s = shown[f.name];
                // While the keys are missing, the reason is both the field's tooltip and its bound
                // label's; once mended, both are empty.
                const QString why
                    = isLacking ? QString::fromUtf8(english ? f.en : f.ru) : QString();
                EXPECT_EQ(s.enabled, !isLacking);
                EXPECT_EQ(s.toolTip, why);
                EXPECT_EQ(s.labelToolTip, why);
                const QString own = hints.readString(QStringLiteral("Hint"), QLatin1String(f.mark));
                ASSERT_FALSE(own.isEmpty());
                // A missing key's mark shows exactly its hint entry. With the key present, the
                // balloon ends with that entry and also names @xvm.xc.
                if (isLacking) {
                    EXPECT_EQ(s.text, QString());
                    EXPECT_EQ(s.balloon, own);
                } else {
                    EXPECT_NE(s.text, QString());
                    EXPECT_TRUE(s.balloon.endsWith(own)) << s.balloon.toStdString();
                    EXPECT_TRUE(s.balloon.contains(QLatin1String("@xvm.xc")));
                }
            }
        }
    }
}
