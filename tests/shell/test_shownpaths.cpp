// What the player reads of a configuration file's path and of the values a
// save could not write, on the real window and sample configuration, whose
// configuration folder the boot file names with "/" and the program joins
// with "\": every path in the system's own separators, every character as
// the language file and the save wrote it.

#include "samplewindow.h"

#include "shell/balloonhint.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Characters no message holds: control characters other than the line end
// (a character built through the wrong encoding shows as such).
bool readable(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('\n') && c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The help balloon the window shows when the mouse enters `target`.
QString balloonOver(const SampleWindow &w, QWidget *target)
{
    if (!target)
        return QStringLiteral("<no control>");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(target, &enter);
    return w.window->sAlphaHints1()->text();
}

} // namespace

// A save that could not write some values names each with the file and why,
// joined by a dash that reads as one.
TEST(ShownPaths, AValuesMessageReadsAsItIsWritten)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    w.showInnerPage("PageControl3", "TabSheet3_3");
    w.type("Edit11", QStringLiteral("{{nick}}"));
    // Another program drops the edited key.
    w.write("squad.xc",
        replaced(w.bytes("squad.xc"), "\"formatInfoField\": \"{{rlevel}} {{vehicle}}\",", ""));
    w.press("BtSave4");

    ASSERT_EQ(w.prompts->messages.size(), 1);
    const QString message = w.prompts->messages.first();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(w.configDir())
        + QStringLiteral("squad.xc: formatInfoField \u2014 the key is no longer")))
        << message.toStdString();
    EXPECT_TRUE(readable(message)) << message.toStdString();
}

// Paths in messages and help balloons: the folder of the configuration and
// the file, joined in the system's separators whatever the program joined
// them with.
TEST(ShownPaths, PathsInMessagesAndBalloonsUseTheSystemsSeparator)
{
    struct Case
    {
        const char *name;
        std::function<QString(SampleWindow &)> shown;
        const char *file; // what the text names, in the configuration folder
    };
    const Case cases[] = {
        { "BalloonOverABoundControl",
            [](SampleWindow &w) {
                w.open({ "TabSheet2" });
                return balloonOver(w, w.control<QCheckBox>("CheckBox18"));
            },
            "battle.xc" },
        { "ColourNotWritten",
            [](SampleWindow &w) {
                w.open({ "TabSheet11", "TabSheet10_2", "TabSheet10_2_1" });
                // Another program changes the colour after the load.
                w.write("colors.xc",
                    replaced(w.bytes("colors.xc"), "\"ally_alive\":          ${\"def.al\"}",
                        "\"ally_alive\":          \"0x777777\""));
                w.type("Color_ValueScrollBox40", QStringLiteral("#ABCDEF"));
                w.press("BtSave19");
                return w.prompts->messages.value(0);
            },
            "colors.xc" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, true);
        ASSERT_TRUE(w.copied);
        const QString shown = c.shown(w);
        const QString path = QStringLiteral("default/") + QLatin1String(c.file);
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << shown.toStdString();
        const QChar other
            = QDir::separator() == QLatin1Char('/') ? QLatin1Char('\\') : QLatin1Char('/');
        EXPECT_FALSE(shown.contains(QString(other) + QLatin1String(c.file))) << shown.toStdString();
    }
}
