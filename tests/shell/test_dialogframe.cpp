// The dialogs that keep one size offer only a close box: no minimise or
// maximise button, whether or not they have an owner window.

#include "shellfakes.h"

#include "config/configstate.h"
#include "config/inifile.h"
#include "shell/colorpick/tcolorpick.h"
#include "shell/tabout.h"
#include "shell/tedit_xvm.h"
#include "shell/tpromtform.h"
#include "shell/tupdateform.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pairs a trace name with a factory, so that each dialog is built only when its row runs and is
// destroyed before the next.
struct DialogCase
{
    const char *name;
    std::function<std::unique_ptr<QDialog>()> create;
};

} // namespace

TEST(DialogFrame, FixedSizeDialogsOfferOnlyTheirCloseBox)
{
    // The temporary folder serves as the config and update directory for the dialogs that need
    // one, and it is removed when the test ends.
    QTemporaryDir dir;
    const IniFile config(dir.filePath(QStringLiteral("config.ini")));
    ConfigState state;
    ScriptedPrompts prompts;
    // The factories capture locals by reference. They are called only inside the loop below, while
    // those locals still exist.
    const DialogCase cases[] = {
        { "About", [] { return std::make_unique<TAbout>(nullptr, QStringLiteral("1.2.3.4")); } },
        { "Update",
            [&dir, &prompts] {
                return std::make_unique<TUpdateForm>(TUpdateForm::Setup {
                    dir.path(), QStringLiteral("1.2.3.4"), QUrl(), nullptr, &prompts });
            } },
        { "Colour", [] { return std::make_unique<TColorPick>(1); } },
        { "HeaderEditor", [&state] { return std::make_unique<TEdit_XVM>(state, nullptr); } },
        { "FolderPrompt",
            [&config, &dir] { return std::make_unique<TPromtForm>(config, dir.path()); } },
    };
    for (const DialogCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog = c.create();
        // Showing the dialog and processing events lets the window settle its flags and size
        // before they are read.
        dialog->show();
        QApplication::processEvents();
        const Qt::WindowFlags flags = dialog->windowFlags();
        // Spelled out, so that the window system adds no button of its own.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // An equal minimum and maximum size means the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        dialog->hide();
    }
}
