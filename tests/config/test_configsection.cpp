/*
 * Tests of ConfigSection, which loads a configuration file's lines from a folder and saves them
 * back. A load records the text's encoding and splits the text into Lines. A save writes Lines
 * back in that encoding. A failed load leaves Lines untouched.
 */
#include "config/configsection.h"

#include "testsupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using TestSupport::readBytes;
using TestSupport::writeBytes;

TEST(ConfigSection, LoadsAndSavesItsFileBelowTheConfigurationFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(writeBytes(
        folder.filePath(QStringLiteral("cfg/Hangar.xc")), "\xEF\xBB\xBF{\n  \"hangar\": {}\n}"));
    ConfigSection section;
    section.FileName = QStringLiteral("hangar.xc");
    // The folder is given with backslashes, and FileName differs in case from the file on disk,
    // yet load still finds cfg/Hangar.xc.
    const QString configDir = folder.path() + QStringLiteral("\\cfg\\");
    QString error;
    ASSERT_TRUE(section.load(configDir, &error)) << error.toStdString();
    EXPECT_EQ(section.Encoding, TextEncoding::Utf8Bom);
    ASSERT_EQ(section.Lines.size(), 3);
    section.Lines[1] = QStringLiteral("  \"hangar\": { \"enabled\": false }");
    ASSERT_TRUE(section.save(configDir, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("cfg/Hangar.xc"))),
        QByteArray("\xEF\xBB\xBF{\n  \"hangar\": { \"enabled\": false }\n}"));
}

TEST(ConfigSection, SavesNothingWithoutAFileAndKeepsLinesOnAFailedLoad)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    ConfigSection section;
    // With the name "-1", save must fail with a message and create no file of that name.
    section.FileName = QStringLiteral("-1");
    section.Lines = QStringList { QStringLiteral("kept") };
    QString error;
    EXPECT_FALSE(section.save(dir, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("-1")));

    section.FileName = QStringLiteral("gone.xc");
    EXPECT_FALSE(section.load(dir, &error));
    EXPECT_EQ(section.Lines, QStringList { QStringLiteral("kept") });
}

TEST(ConfigSection, ResetSlotsSetsEverySlotToMinusOne)
{
    ConfigSection section;
    section.KeyLines = { 3, 4 };
    section.Scratch = QStringList { QStringLiteral("old") };
    // resetSlots(10, 9) drops the old contents, sizes KeyLines to 10 entries of -1 and sizes
    // Scratch to 9 empty strings.
    section.resetSlots(10, 9);
    EXPECT_EQ(section.KeyLines, QVector<int>(10, -1));
    EXPECT_EQ(section.Scratch, QStringList(9, QString()));
}
