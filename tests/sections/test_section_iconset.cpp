/*
 * Checks the iconset section against the sample iconset.xc. A load fills eight folder edits with
 * each value as written, hides their help images and records a line per key in the section state.
 * A save rewrites only the lines whose edits changed. The Iconset fixture copies the sample in and
 * loads once, and each test then drives controls by object name and compares the file's bytes or
 * split lines. Renaming the section's own key covers the other path: the group is disabled and a
 * save leaves the file alone.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/helpimage.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("iconset.xc");
const QString kContour
    = QStringLiteral("../../../../res_mods/mods/shared_resources/xvm/res/contour/default/");

struct Iconset : SectionTestWindow
{
    // useSample must come first so that the load reads the sample copy; a test that edits the file
    // afterwards loads again itself.
    Iconset()
    {
        useSample();
        LoadSectionIconset(window.get(), state);
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    // value() gives an empty array for an index past the end, so a missing line fails its
    // comparison instead of crashing.
    QByteArray line(int index) const { return lines(kFile).value(index); }
};

} // namespace

TEST(SectionIconset, LoadShowsEveryFolderAndReferencesAsWritten)
{
    Iconset w;
    struct Case
    {
        const char *edit;
        const char *image;
        QString text;
    };
    const QString contour = QStringLiteral("${\"iconset.xc\":\"def.contour\"}");
    const QString contourHd = QStringLiteral("${\"iconset.xc\":\"def.contourHD\"}");
    // References are shown unexpanded, exactly as the file writes them, and each edit is paired
    // with the help image checked beside it.
    const Case cases[] = {
        { "Edit12", "Image35", contour },
        { "Edit13", "Image36", contour },
        { "Edit14", "Image37", kContour },
        { "Edit15", "Image38", kContour },
        { "Edit16", "Image39", kContour },
        { "Edit17", "Image40", kContour },
        { "Edit18", "Image41", contourHd },
        { "Edit19", "Image42", contourHd },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edit);
        EXPECT_EQ(w.edit(c.edit)->text(), c.text);
        EXPECT_TRUE(ControlProps::ownEnabled(w.edit(c.edit)));
        EXPECT_TRUE(w.control<HelpImage>(c.image)->isHidden());
        EXPECT_EQ(ControlProps::hint(w.edit(c.edit)), kFile);
    }
    // Nine slots hold file line indices. Eight of them follow the edits in table order: the next
    // test finds Edit13's key at index 16 and Edit17's at index 22.
    EXPECT_EQ(w.state.section(SectionId::Iconset).KeyLines,
        (QVector<int> { 13, 15, 16, 18, 19, 21, 22, 24, 25 }));
}

TEST(SectionIconset, EditedFoldersAreWrittenIntoTheirOwnLines)
{
    Iconset w;
    const QByteArray before = w.bytes(kFile);
    w.type("Edit13", QStringLiteral("contour/enemy/"));
    w.type("Edit17", QString());
    ASSERT_TRUE(SaveSectionIconset(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 16, 22 }));
    EXPECT_EQ(w.line(16), QByteArray("    \"battleLoadingEnemy\": \"contour/enemy/\",\r"));
    // An emptied edit is written as an empty quoted string rather than dropped. The trailing \r on
    // each split line is the CR of the file's CRLF ends, which the save keeps.
    EXPECT_EQ(w.line(22), QByteArray("    \"playersPanelEnemy\": \"\",\r"));
    // The file keeps its mark and its line ends.
    EXPECT_TRUE(w.bytes(kFile).startsWith("\xEF\xBB\xBF/**\r\n"));
}

TEST(SectionIconset, FileWithoutTheSectionKeyDisablesTheGroupAndSavesNoLine)
{
    Iconset w;
    // Renaming the section's key leaves the load no object to search in.
    ASSERT_TRUE(w.editFile(kFile, "\"iconset\": {", "\"icons\": {"));
    LoadSectionIconset(w.window.get(), w.state);
    EXPECT_FALSE(ControlProps::ownEnabled(w.control<QGroupBox>("GroupBox47")));
    EXPECT_EQ(w.state.section(SectionId::Iconset).KeyLines, QVector<int>(9, -1));
    w.type("Edit12", QStringLiteral("other/"));
    const QByteArray before = w.bytes(kFile);
    ASSERT_TRUE(SaveSectionIconset(w.window.get(), w.state));
    // Even with an edit typed, a save without key lines leaves every byte as it was.
    EXPECT_EQ(w.bytes(kFile), before);
}
