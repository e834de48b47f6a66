// A page Save whose file cannot be written, on the real window and sample
// configuration: the write runs out of room (the process may write no more
// than a few bytes to a file: a file size limit, as `ulimit -f` sets), so the
// program must go on, the old file stay whole, the player's change stay on
// screen and the message name the file and the limit. A save whose final
// replace of the file fails says so too. And what such a message says, in the
// player's language, when the file has become a folder or a changed key has
// gone from it.

#include "samplewindow.h"

#include "keyinput.h"
#include "sections/decimalspinedit.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

// One page: its file, the inner page to show, the player's change, what the
// control must still show after the failed save, and the page's Save button.
struct SaveCase
{
    const char *name;
    const char *file;
    const char *pageControl;
    const char *sheet;
    std::function<void(const SampleWindow &)> change;
    std::function<QString(const SampleWindow &)> shown;
    QString expectedShown;
    const char *saveButton;
};

DecimalSpinEdit *lineThickness(const SampleWindow &w)
{
    // The thickness of the third row of the vehicle lines.
    auto *group = w.control<QWidget>("sScrollBox11")->findChild<QGroupBox *>("MapLine2");
    return group ? group->findChild<DecimalSpinEdit *>("Thck_SpnEdtMapLine2") : nullptr;
}

// Presses the Save button with the file size of the process limited to far
// less than the file needs, and says what differs from what a failed save
// must leave: empty when nothing does.
QStringList saveWithLittleRoom(const SampleWindow &w, const SaveCase &c)
{
    const QString path = w.configDir() + QLatin1String(c.file);
    const QByteArray before = w.bytes(c.file);
    const QStringList filesBefore = QDir(w.configDir()).entryList(QDir::Files | QDir::Hidden);
    const rlimit limit { 256, 256 };
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return { QStringLiteral("the size limit could not be set") };
    w.press(c.saveButton);

    QStringList problems;
    if (w.bytes(c.file) != before)
        problems << QStringLiteral("the file changed");
    if (QDir(w.configDir()).entryList(QDir::Files | QDir::Hidden) != filesBefore)
        problems << QStringLiteral("the folder's files changed");
    const QString shown = c.shown(w);
    if (shown != c.expectedShown)
        problems << QStringLiteral("the page shows \"%1\"").arg(shown);
    const QStringList &messages = w.prompts->messages;
    if (messages.size() != 1
        || !messages.first().contains(QDir::toNativeSeparators(path)
            + QStringLiteral(": the new contents are larger than the file size limit")))
        problems << QStringLiteral("the messages were: ") + messages.join(QStringLiteral(" | "));
    return problems;
}

} // namespace

TEST(PageSaveDeathTest, AWriteThatFailsLeavesTheFileKeepsTheChangeAndNamesTheFile)
{
    const SaveCase cases[] = {
        { "battle page", "battle.xc", nullptr, nullptr,
            [](const SampleWindow &w) { w.type("Edit1", QStringLiteral("H:N:S")); },
            [](const SampleWindow &w) { return w.control<QLineEdit>("Edit1")->text(); },
            QStringLiteral("H:N:S"), "BtSave2" },
        { "minimap lines page", "lines.xc", "PageControl9", "TabSheet9_3",
            [](const SampleWindow &w) {
                if (DecimalSpinEdit *thickness = lineThickness(w))
                    thickness->setValue(0.8);
            },
            [](const SampleWindow &w) {
                DecimalSpinEdit *thickness = lineThickness(w);
                return thickness ? thickness->formattedValue() : QStringLiteral("<no row>");
            },
            QStringLiteral("0,80"), "BtSave15" },
    };
    // The window has threads of its own: the child starts afresh rather
    // than as a fork of them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w;
        ASSERT_TRUE(w.copied);
        if (c.pageControl)
            w.showInnerPage(c.pageControl, c.sheet);
        c.change(w);
        ASSERT_EQ(c.shown(w), c.expectedShown);
        // In a child process, which checks what the save left: the size
        // limit stays there.
        const auto save = [&] {
            const QStringList problems = saveWithLittleRoom(w, c);
            std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
            std::_Exit(problems.isEmpty() ? 0 : 1);
        };
        EXPECT_EXIT(save(), ::testing::ExitedWithCode(0), "");
    }
}

// The message of a page Save that could not write everything is the
// player's language throughout: its lines around the file's name, and the
// words saying what happened to the file.
TEST(PageSave, WhatWentWrongIsSaidInThePlayersLanguage)
{
    const struct
    {
        const char *name;
        std::function<QByteArray(QByteArray)> outside; // the file's new bytes; none: a folder
        const char *messageKeys[3];
    } cases[] = {
        { "FileBecameAFolder", {}, { "NotSaved", "FileIsFolder", "NotSavedKept" } },
        { "KeyGone",
            [](QByteArray bytes) {
                return bytes.replace("\"mirroredVehicleIcons\"", "\"mirroredVehicles\"");
            },
            { "KeysNotFound", "KeysGone", "PageShowsFile" } },
    };
    const IniFile russian(QStringLiteral(PLINDOR_LOCALE_DIR "/Ru.lng"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SampleWindow w(true, false, "Ru");
        ASSERT_TRUE(w.copied);
        w.control<QCheckBox>("CheckBox18")->click();
        const QString path = w.configDir() + QStringLiteral("battle.xc");
        if (c.outside) {
            w.write("battle.xc", c.outside(w.bytes("battle.xc")));
        } else {
            QFile::remove(path);
            QDir().mkpath(path);
        }
        w.press("BtSave2");

        ASSERT_EQ(w.prompts->messages.size(), 1);
        const QString message = w.prompts->messages.first();
        for (const char *key : c.messageKeys) {
            const QString words = russian.readString(QStringLiteral("Message"), QLatin1String(key));
            EXPECT_FALSE(words.isEmpty()) << key;
            EXPECT_TRUE(message.contains(words)) << key << ": " << message.toStdString();
        }
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    }
}

// The new contents are written whole beside the file, but the final step,
// their taking the old file's place, fails (here: the file is a mount point,
// which nothing can replace). The save says the file could not be written,
// leaves it and no temporary file, and keeps the change on the page.
TEST(PageSave, AFailedReplaceOfTheFileIsReportedAndLeavesTheFileWhole)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    const QByteArray path = QFile::encodeName(w.configDir() + QStringLiteral("battle.xc"));
    if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "a file cannot be mounted on itself here";
    struct Unmount
    {
        const QByteArray &at;
        ~Unmount() { ::umount(at.constData()); }
    } unmount { path };
    const QByteArray before = w.bytes("battle.xc");
    const QStringList filesBefore = QDir(w.configDir()).entryList(QDir::Files | QDir::Hidden);
    auto *edit = w.control<QLineEdit>("Edit1");
    TestSupport::retypeText(edit, QStringLiteral("H:N:S"));
    w.press("BtSave2");

    EXPECT_EQ(w.bytes("battle.xc"), before);
    EXPECT_EQ(QDir(w.configDir()).entryList(QDir::Files | QDir::Hidden), filesBefore);
    EXPECT_EQ(edit->text(), QStringLiteral("H:N:S"));
    ASSERT_EQ(w.prompts->messages.size(), 1);
    EXPECT_TRUE(w.prompts->messages.first().contains(
        QLatin1String("battle.xc: the file could not be written.")))
        << w.prompts->messages.first().toStdString();
}
