/*
 * Tests the texts page, which reads two groups from texts.xc: the vehicle type names and the
 * marks. The Texts fixture loads the sample folder, optionally replaces texts.xc with a fixture
 * file, then loads the page. keyLines gives the twelve recorded lines: slot 0 for the section key,
 * slots 1 to 6 for the type names' keys and slots 7 to 11 for the marks. The tests check which
 * group stays enabled when a key is missing, and which lines a save rewrites.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/sectionroutines.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

const QString kFile = QStringLiteral("texts.xc");

struct Texts : SectionTestWindow
{
    explicit Texts(const char *fixture = nullptr)
    {
        useSample();
        // The fixture file replaces texts.xc before the first load, so the page never sees the
        // sample's texts.
        if (fixture)
            replaceFile(kFile, QLatin1String(fixture));
        LoadSectionTexts(window.get(), state);
    }
    QString text(const char *name) const { return control<QLineEdit>(name)->text(); }
    bool enabled(const char *name) const
    {
        return ControlProps::ownEnabled(control<QWidget>(name));
    }
    QByteArray line(int index) const { return lines(kFile).value(index); }
    // This returns a reference into state, so it always reflects the most recent load.
    const QVector<int> &keyLines() const { return state.section(SectionId::Texts).KeyLines; }
};

} // namespace

TEST(SectionTexts, LoadShowsTheTypeNamesAndTheMarks)
{
    Texts w;
    EXPECT_TRUE(w.enabled("GroupBox52"));
    EXPECT_TRUE(w.enabled("sGroupBox2"));
    EXPECT_EQ(w.text("Edit20"), QStringLiteral("ЛТ"));
    EXPECT_EQ(w.text("Edit23"), QStringLiteral("САУ"));
    EXPECT_EQ(w.text("Edit24"), QStringLiteral("ПТ"));
    EXPECT_EQ(w.text("sEdit2"), QString());
    // The text is shown exactly as the file holds it, with nothing substituted.
    EXPECT_EQ(w.text("sEdit3"), QStringLiteral("${\"texts.xc\":\"def.star\"}"));
    EXPECT_EQ(w.text("sEdit5"), QStringLiteral("★★★"));
    EXPECT_EQ(w.keyLines(), (QVector<int> { 10, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24 }));
}

TEST(SectionTexts, EditedTextsAreWrittenIntoTheirOwnLines)
{
    Texts w;
    const QByteArray before = w.bytes(kFile);
    w.type("Edit22", QStringLiteral("Тяж"));
    w.type("sEdit2", QStringLiteral("-"));
    ASSERT_TRUE(SaveSectionTexts(w.window.get(), w.state));
    // Only the two edited lines change; every other line keeps its bytes.
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), (QList<int> { 15, 21 }));
    EXPECT_EQ(w.line(15), QByteArray("      \"HT\":  \"Тяж\",\r"));
    EXPECT_EQ(w.line(21), QByteArray("      \"_0\": \"-\",\r"));
}

// The marks have a group of their own and still load; the type names'
// group is disabled and not written.
TEST(SectionTexts, WithoutVtypeTheMarksStillLoad)
{
    Texts w("sections/texts_no_vtype.xc");
    EXPECT_FALSE(w.enabled("GroupBox52"));
    EXPECT_TRUE(w.enabled("sGroupBox2"));
    EXPECT_NE(w.control<QGroupBox>("sGroupBox2")->parentWidget(), w.control<QWidget>("GroupBox52"));
    EXPECT_EQ(w.text("sEdit4"), QStringLiteral("2"));
    EXPECT_EQ(w.keyLines(), (QVector<int> { 1, -1, -1, -1, -1, -1, -1, 4, 5, 6, 7, 8 }));
    const QByteArray before = w.bytes(kFile);
    w.type("Edit20", QStringLiteral("light"));
    w.type("sEdit5", QStringLiteral("3!"));
    ASSERT_TRUE(SaveSectionTexts(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(kFile)), QList<int> { 8 });
    // The rest of the line, with no trailing comma, is kept as the file had it.
    EXPECT_EQ(w.line(8), QByteArray("      \"_3\": \"3!\"\r"));
}

TEST(SectionTexts, MarksBeforeTheTypeNamesAreFoundFromTheirOwnLine)
{
    Texts w("sections/texts_marks_first.xc");
    EXPECT_TRUE(w.enabled("GroupBox52"));
    EXPECT_EQ(w.keyLines(), (QVector<int> { 1, 3, 4, 5, 6, 7, 8, 2, 2, 2, 2, 2 }));
    EXPECT_EQ(w.text("sEdit2"), QStringLiteral("-"));
    EXPECT_EQ(w.text("sEdit5"), QStringLiteral("III"));
    EXPECT_EQ(w.text("Edit23"), QStringLiteral("arty"));
}

TEST(SectionTexts, WithoutTheSectionKeyBothGroupsAreDisabled)
{
    Texts w;
    ASSERT_TRUE(w.editFile(kFile, "\"texts\": {", "\"strings\": {"));
    LoadSectionTexts(w.window.get(), w.state);
    EXPECT_FALSE(w.enabled("GroupBox52"));
    EXPECT_FALSE(w.enabled("sGroupBox2"));
    // All twelve slots are -1 once the section key is renamed.
    EXPECT_EQ(w.keyLines(), QVector<int>(12, -1));
}
