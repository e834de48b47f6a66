// Every page of the program on the sample configuration: pressing every Save
// button, on every inner page, without changing anything writes no file.

#include "samplewindow.h"

#include "shell/pagetree.h"

#include <QDirIterator>
#include <QHash>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Equality needs the same bytes, inode and modification time, so a rewrite with identical content
// (a new inode after a rename, or a fresh timestamp) still counts as a change.
struct FileState
{
    QByteArray bytes;
    ino_t inode = 0;
    qint64 modified = 0;

    bool operator==(const FileState &other) const
    {
        return bytes == other.bytes && inode == other.inode && modified == other.modified;
    }
};

QHash<QString, FileState> filesBelow(const QString &folder)
{
    QHash<QString, FileState> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat info
        {
        };
        ::stat(path.toLocal8Bit().constData(), &info);
        // The modification time becomes one nanosecond count: 5 s and 200 ns gives 5000000200.
        files.insert(path,
            { TestSupport::readBytes(path), info.st_ino,
                qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec });
    }
    return files;
}

} // namespace

TEST(UntouchedSave, EverySaveButtonOnEveryPageLeavesEveryFileAlone)
{
    SampleWindow w;
    ASSERT_TRUE(w.copied);
    ASSERT_FALSE(w.window->endRequested());
    const QHash<QString, FileState> before = filesBelow(w.configDir());
    // At least 20 files, so an empty or wrong folder cannot pass unnoticed.
    ASSERT_GE(before.size(), 20);

    int pressed = 0;
    const QList<QTabWidget *> pageControls = w.window->findChildren<QTabWidget *>();
    for (QTabWidget *pages : pageControls) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            for (int number : PageTree::pageButtonNumbers()) {
                const QByteArray name = "BtSave" + QByteArray::number(number);
                // A page with no button of this number yields null and is skipped.
                if (auto *save = w.control<QPushButton>(name.constData())) {
                    save->click();
                    ++pressed;
                }
            }
        }
    }
    // More than 100 presses shows the loop really reached the buttons.
    EXPECT_GT(pressed, 100);
    // Any prompt means a save reported something; the messages are printed on failure.
    EXPECT_TRUE(w.prompts->messages.isEmpty()) << w.prompts->messages.join('\n').toStdString();
    const QHash<QString, FileState> after = filesBelow(w.configDir());
    // Equal counts mean no file was created or removed; each earlier file is then compared.
    ASSERT_EQ(after.keys().size(), before.keys().size());
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
}
