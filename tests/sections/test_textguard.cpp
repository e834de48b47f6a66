#include "sectiontestwindow.h"

#include "sections/sectionroutines.h"
#include "sections/textguard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

// What the player types or pastes never breaks the quoted value it becomes.

namespace {

// Sends only a key press per character, with the character as the event text, so the guard sees
// each keystroke on its own.
void type(QLineEdit *edit, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void paste(QLineEdit *edit, const QString &text)
{
    // Overwrites whatever the application clipboard held, since QLineEdit::paste reads from it.
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}

// The name labels a failing row through SCOPED_TRACE; expected is the whole edit text after the
// paste.
struct GuardCase
{
    const char *name;
    const char *start;
    const char *pasted;
    const char *expected;
};

} // namespace

TEST(TextGuard, PlainTextRefusesQuotesAndLineBreaksTypedOrPasted)
{
    // clang-format off
    const GuardCase cases[] = {
        { "quote",            "H:N", "\"",        "H:N" },
        { "quoted word",      "H:N", " \"x\"",    "H:N" },
        { "line break",       "H:N", "a\nb",      "H:N" },
        { "carriage return",  "H:N", "a\rb",      "H:N" },
        { "escaped quote",    "H",   "\\\"N",     "H\\\"N" },
        { "plain text",       "H",   ":N:S",      "H:N:S" },
        { "lone backslash",   "end", "\\",        "end" },
        { "backslash before a letter", "C:", "\\dir", "C:" },
        { "escaped backslash", "a",  "\\\\",      "a\\\\" },
        { "line escape",      "a",   "\\n",       "a\\n" },
        { "unicode escape",   "a",   "\\u2605",   "a\\u2605" },
        { "short unicode escape", "a", "\\u26",   "a" },
        { "reference closed", "${\"a.xc\":\"b\"", "}", "${\"a.xc\":\"b\"}" },
    };
    // clang-format on
    for (const GuardCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        TextGuard::guardPlainText(&edit);
        edit.setText(QString::fromUtf8(c.start));
        // Moves the cursor to the end without selecting, so the paste appends instead of replacing
        // the start text.
        edit.end(false);
        paste(&edit, QString::fromUtf8(c.pasted));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected));
    }
    QLineEdit edit;
    TextGuard::guardPlainText(&edit);
    edit.setText(QStringLiteral("H"));
    edit.end(false);
    // Filtering is per keystroke: "\"N" on "H" drops only the quote, giving "HN", and a trailing
    // typed backslash is dropped too, giving "HNend".
    type(&edit, QStringLiteral("\"N"));
    EXPECT_EQ(edit.text(), QStringLiteral("HN"));
    type(&edit, QStringLiteral("end\\"));
    EXPECT_EQ(edit.text(), QStringLiteral("HNend"));
}

TEST(TextGuard, ColourEditTakesAPasteOnlyWhenItIsAColourOrASubstitutionName)
{
    // clang-format off
    const GuardCase cases[] = {
        { "colour",            "",        "#FFCCAA",     "#FFCCAA" },
        { "file form",         "",        "0xffccaa",    "#FFCCAA" },
        { "substitution name", "",        "def.al",      "def.al" },
        { "quote",             "#FFC",    "\"ab",        "#FFC" },
        { "words",             "#FFC",    "hello world", "#FFC" },
        { "line break",        "#FF",     "CC\nAA",      "#FF" },
        { "reference kept",    "${\"colors.xc\":\"def.al\"}", "", "${\"colors.xc\":\"def.al\"}" },
        { "lone backslash",    "${\"colors.xc\":\"def.al\"}", "\\", "${\"colors.xc\":\"def.al\"}" },
    };
    // clang-format on
    for (const GuardCase &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit;
        TextGuard::guardColorText(&edit);
        edit.setText(QString::fromUtf8(c.start));
        edit.end(false);
        // An empty pasted string skips the paste, so the row checks only that the guard keeps a
        // start text set in code.
        if (*c.pasted)
            paste(&edit, QString::fromUtf8(c.pasted));
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected));
    }
}

// Through the page: a quote pasted into the clock format or a colour edit
// never reaches the file.
TEST(TextGuard, APastedQuoteNeverReachesTheFile)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    LoadSectionBattle(w.window.get(), w.state);
    LoadSectionLogin(w.window.get(), w.state);
    for (const char *name : { "Edit1", "sEdit8" }) {
        auto *edit = w.control<QLineEdit>(name);
        ASSERT_TRUE(edit) << name;
        edit->end(false);
        paste(edit, QStringLiteral("\"ab"));
    }
    // Bytes are read before saving; equal bytes afterwards show the refused paste left nothing new
    // to write.
    const QByteArray battle = w.bytes(QStringLiteral("battle.xc"));
    const QByteArray login = w.bytes(QStringLiteral("login.xc"));
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state));
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(QStringLiteral("battle.xc")), battle);
    EXPECT_EQ(w.bytes(QStringLiteral("login.xc")), login);
}
