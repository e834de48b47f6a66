/*
 * Checks the about box, which is built from a language file, a version string and an optional
 * discussion page. With a language file, its title, labels and note come from that file's info
 * section; with none, it keeps its own texts. Its link is shown, and opens the page, only when a
 * page is given. Opening goes through an opener the test sets with setLinkOpener, so each click is
 * recorded in a list that the test then compares.
 */
#include "shell/tabout.h"

#include "config/inifile.h"

#include "testsupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TAbout, TakesItsTextsFromTheLanguageFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/En.lng";
    TestSupport::writeBytes(
        path, "[info]\r\nabout=About Plindor\r\nver=Version\r\nsite=Discuss\r\n");
    const IniFile lang(path);
    TAbout about(&lang, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Plindor"));
    EXPECT_EQ(about.findChild<QLabel *>("Label3")->text(), QStringLiteral("Version - 1.2.3.4"));
    EXPECT_EQ(about.findChild<QLabel *>("Label4")->text(), QStringLiteral("Discuss"));
}

TEST(TAbout, WithoutLanguageFileKeepsItsOwnTexts)
{
    // With a null language file the box keeps its own title. Only containment of the version is
    // checked, since the text around it is the box's own.
    TAbout about(nullptr, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Plindor"));
    EXPECT_TRUE(about.findChild<QLabel *>("Label3")->text().contains("1.2.3.4"));
}

namespace {

void clickLink(TAbout &about)
{
    // A single left-button release inside Label4 stands for a click; the link test shows that this
    // alone reaches the opener.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(about.findChild<QLabel *>("Label4"), &release);
}

} // namespace

TEST(TAbout, LinkOpensTheDiscussionPageTheBuildNames)
{
    const QUrl page(QStringLiteral("https://forum.example.org/plindor"));
    const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng"));
    // An empty version, and the page as the third argument: the discussion page the build names.
    TAbout about(&lang, QString(), page);
    QList<QUrl> opened;
    // The opener only records, so after one click opened must hold the page exactly once.
    about.setLinkOpener([&opened](const QUrl &url) { opened.append(url); });
    auto *link = about.findChild<QLabel *>("Label4");
    EXPECT_TRUE(link->isVisibleTo(&about));
    EXPECT_TRUE(link->toolTip().endsWith(page.toString()));
    clickLink(about);
    EXPECT_EQ(opened, QList<QUrl> { page });
    // With a page, the note is the DonateText entry as the language file holds it; the box without
    // a page is checked against DonateTextNoLink below.
    EXPECT_EQ(about.findChild<QPlainTextEdit *>("Memo1")->toPlainText(),
        lang.readString("info", "DonateText"));
}

// A build without a discussion page shows no link, whose click could open
// an address the project does not have.
TEST(TAbout, WithoutADiscussionPageShowsNoLink)
{
    const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/En.lng"));
    // Runs once with the English texts and once with none, because the link stays hidden either
    // way. The cast gives the initializer list a single element type.
    for (const IniFile *texts : { &lang, static_cast<const IniFile *>(nullptr) }) {
        SCOPED_TRACE(texts ? "with texts" : "without texts");
        TAbout about(texts, QStringLiteral("1.2.3.4"));
        QList<QUrl> opened;
        about.setLinkOpener([&opened](const QUrl &url) { opened.append(url); });
        EXPECT_FALSE(about.findChild<QLabel *>("Label4")->isVisibleTo(&about));
        // The hidden link is still clicked: nothing may be opened even if the release reaches it.
        clickLink(about);
        EXPECT_TRUE(opened.isEmpty());
        // Nor does the note send the player to a page the build has not.
        const QString note = about.findChild<QPlainTextEdit *>("Memo1")->toPlainText();
        EXPECT_FALSE(note.contains(QStringLiteral("discussion page"))) << note.toStdString();
    }
}

TEST(TAbout, CreditsReadInTheChosenLanguage)
{
    // Each language builds its own box, and every control must equal that file's entry exactly.
    for (const char *file : { "Ru.lng", "En.lng" }) {
        SCOPED_TRACE(file);
        const IniFile lang(QStringLiteral(PLINDOR_LOCALE_DIR "/") + QLatin1String(file));
        TAbout about(&lang, QStringLiteral("1.2.3.4"));
        struct Case
        {
            const char *control;
            const char *key;
        };
        const Case cases[] = { { "Label5", "Credits" }, { "Label10", "ColorPickDialogCredits" },
            { "Memo1", "DonateTextNoLink" } };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.control);
            const QString expected = lang.readString("info", QLatin1String(c.key));
            // An empty entry would let a box that shows nothing pass, so each key must exist in
            // both files.
            ASSERT_FALSE(expected.isEmpty());
            QWidget *control = about.findChild<QWidget *>(QLatin1String(c.control));
            ASSERT_TRUE(control);
            const auto *label = qobject_cast<QLabel *>(control);
            const auto *memo = qobject_cast<QPlainTextEdit *>(control);
            // Labels are compared by their text and Memo1 by its plain text. Every listed control
            // is one of the two, since memo is dereferenced whenever label is null.
            EXPECT_EQ(label ? label->text() : memo->toPlainText(), expected);
        }
    }
}
