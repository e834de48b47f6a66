#include "sectiontestwindow.h"

#include "sections/decimalspinedit.h"
#include "sections/sectionengine.h"
#include "sections/sectionroutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

// A save writes the values the player changed since the page was loaded, and
// nothing else: not what an untouched control shows, not what the load read
// where another program has changed the file since.

namespace {

const QString kBattle = QStringLiteral("battle.xc");
const QString kLogin = QStringLiteral("login.xc");

struct BattlePage : SectionTestWindow
{
    BattlePage()
    {
        useSample();
        loadAll();
    }
    void loadAll()
    {
        LoadSectionBattle(window.get(), state);
        LoadSectionFragCorrelation(window.get(), state);
        LoadSectionExpertPanel(window.get(), state);
    }
    bool saveAll()
    {
        return SaveSectionBattle(window.get(), state)
            && SaveSectionFragCorrelation(window.get(), state)
            && SaveSectionExpertPanel(window.get(), state);
    }
};

QDateTime modified(const QString &path)
{
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

// Dates the file back, so that a write shows in its modification time.
void ageFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(
        QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
}

} // namespace

TEST(ChangeTracking, ASaveWithNothingChangedLeavesTheFileAlone)
{
    BattlePage w;
    ageFile(w.path(kBattle));
    const QDateTime before = modified(w.path(kBattle));
    ASSERT_TRUE(w.saveAll());
    EXPECT_EQ(modified(w.path(kBattle)), before);
}

TEST(ChangeTracking, AValueChangedAndPutBackWritesNothing)
{
    BattlePage w;
    ageFile(w.path(kBattle));
    const QDateTime before = modified(w.path(kBattle));
    auto *box = w.control<QCheckBox>("CheckBox18");
    box->setChecked(!box->isChecked());
    box->setChecked(!box->isChecked());
    auto *edit = w.control<QLineEdit>("Edit1");
    const QString text = edit->text();
    TestSupport::retypeText(edit, QStringLiteral("H"));
    TestSupport::retypeText(edit, text);
    ASSERT_TRUE(w.saveAll());
    EXPECT_EQ(modified(w.path(kBattle)), before);
}

TEST(ChangeTracking, OutsideChangesToShownKeysSurviveASaveOfAnotherKey)
{
    BattlePage w;
    ASSERT_TRUE(w.editFile(kBattle, "\"clockFormat\": \"H:N\"", "\"clockFormat\": \"N:S\""));
    ASSERT_TRUE(
        w.editFile(kBattle, "\"showPostmortemTips\": true", "\"showPostmortemTips\": false"));
    ASSERT_TRUE(w.editFile(kBattle, "\"scale\": 150", "\"scale\": 120"));
    const QByteArray before = w.bytes(kBattle);
    auto *box = w.control<QCheckBox>("CheckBox18");
    box->setChecked(!box->isChecked());
    ASSERT_TRUE(w.saveAll());
    const QByteArray after = w.bytes(kBattle);
    EXPECT_EQ(changedLines(before, after), QList<int> { 8 });
    EXPECT_TRUE(after.contains("\"clockFormat\": \"N:S\""));
    EXPECT_TRUE(after.contains("\"showPostmortemTips\": false"));
    EXPECT_TRUE(after.contains("\"scale\": 120"));
}

// The spin edit cannot show -100 (its range starts at 0): it shows none.
TEST(ChangeTracking, AValueOutsideTheControlsRangeSurvivesAnUntouchedSave)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    ASSERT_TRUE(w.editFile(kLogin, "\"y\": 2,", "\"y\": -100,"));
    const QByteArray before = w.bytes(kLogin);
    LoadSectionLogin(w.window.get(), w.state);
    ASSERT_FALSE(w.control<DecimalSpinEdit>("sDecimalSpinEdit23")->isEnabled());
    ASSERT_EQ(w.control<DecimalSpinEdit>("sDecimalSpinEdit23")->text(), QString());
    w.control<QCheckBox>("CheckBox25")
        ->setChecked(!w.control<QCheckBox>("CheckBox25")->isChecked());
    ASSERT_TRUE(SaveSectionLogin(w.window.get(), w.state));
    const QByteArray after = w.bytes(kLogin);
    EXPECT_TRUE(after.contains("\"y\": -100,")) << after.constData();
    EXPECT_EQ(changedLines(before, after).size(), 1);
}

TEST(ChangeTracking, AChangedKeyNoLongerInTheFileIsNamedAndTheRestIsSaved)
{
    BattlePage w;
    w.type("Edit1", QStringLiteral("H:N:S"));
    auto *box = w.control<QCheckBox>("CheckBox18");
    box->setChecked(!box->isChecked());
    // Another program comments the clock format out.
    ASSERT_TRUE(w.editFile(kBattle, "\"clockFormat\"", "//\"clock\""));
    const QByteArray before = w.bytes(kBattle);
    QString error;
    ASSERT_TRUE(SaveSectionBattle(w.window.get(), w.state, &error));
    EXPECT_TRUE(error.contains(QLatin1String("clockFormat"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(w.path(kBattle)))) << error.toStdString();
    EXPECT_EQ(changedLines(before, w.bytes(kBattle)), QList<int> { 8 });
}

// A file read while another program rewrote it (empty, or cut short) is
// never written back over the whole file that stands there at save time.
TEST(ChangeTracking, AFileReadTornIsNeverWrittenBack)
{
    for (const int keep : { 0, 20 }) {
        SCOPED_TRACE(keep);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        const QByteArray whole = w.bytes(kBattle);
        QList<QByteArray> lines = whole.split('\n');
        ASSERT_TRUE(TestSupport::writeBytes(w.path(kBattle), lines.mid(0, keep).join('\n')));
        LoadSectionBattle(w.window.get(), w.state);
        LoadSectionExpertPanel(w.window.get(), w.state);
        ASSERT_TRUE(TestSupport::writeBytes(w.path(kBattle), whole));
        // Touches every control, as a player clicking around would.
        for (const char *name : { "CheckBox18", "CheckBox21", "CheckBox23" }) {
            auto *box = w.control<QCheckBox>(name);
            box->setChecked(!box->isChecked());
        }
        w.control<DecimalSpinEdit>("SpinEdit2")->setValue(111);
        SaveSectionBattle(w.window.get(), w.state);
        SaveSectionExpertPanel(w.window.get(), w.state);
        const QList<int> changed = changedLines(whole, w.bytes(kBattle));
        // Only keys the torn read held (line 8 lies in the first 20 lines) may change.
        for (int line : changed)
            EXPECT_LT(line, keep);
    }
}

// The battle page's three sections share one file: a page save reads it once,
// builds each section's changes on the others' and writes it once at the end.
TEST(ChangeTracking, SectionsSharingAFileWriteItOncePerPageSave)
{
    BattlePage w;
    const QByteArray before = w.bytes(kBattle);
    w.control<QCheckBox>("CheckBox18")->setChecked(false);
    w.control<QCheckBox>("CheckBox23")->setChecked(false);
    w.control<DecimalSpinEdit>("SpinEdit2")->setValue(200);
    SectionEngine::PageSave pageSave;
    ASSERT_TRUE(w.saveAll());
    EXPECT_EQ(w.bytes(kBattle), before);
    QStringList failures;
    QStringList notes;
    EXPECT_EQ(pageSave.commit(&failures, &notes), QStringList());
    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(notes, QStringList());
    EXPECT_EQ(changedLines(before, w.bytes(kBattle)), (QList<int> { 8, 33, 43 }));
}

TEST(ChangeTracking, APageSaveThatChangesNothingWritesNoFile)
{
    BattlePage w;
    ageFile(w.path(kBattle));
    const QDateTime before = modified(w.path(kBattle));
    SectionEngine::PageSave pageSave;
    ASSERT_TRUE(w.saveAll());
    EXPECT_EQ(pageSave.commit(), QStringList());
    EXPECT_EQ(modified(w.path(kBattle)), before);
}

// A reload takes what the file now holds as the new starting point.
TEST(ChangeTracking, AReloadStartsTrackingAfresh)
{
    BattlePage w;
    auto *box = w.control<QCheckBox>("CheckBox18");
    box->setChecked(!box->isChecked());
    ASSERT_TRUE(w.saveAll());
    w.loadAll();
    ASSERT_TRUE(
        w.editFile(kBattle, "\"mirroredVehicleIcons\": false", "\"mirroredVehicleIcons\": true"));
    const QByteArray before = w.bytes(kBattle);
    ASSERT_TRUE(w.saveAll());
    EXPECT_EQ(w.bytes(kBattle), before);
}

// Read as another encoding, such a file shows none of its keys, and a save
// (whatever the player touched) leaves it byte for byte.
TEST(ChangeTracking, AUtf16FileWithoutAMarkIsNotRewritten)
{
    BattlePage w;
    const QString text = QString::fromUtf8(w.bytes(kBattle));
    QByteArray utf16;
    for (const QChar c : text) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    ASSERT_TRUE(TestSupport::writeBytes(w.path(kBattle), utf16));
    w.loadAll();
    for (const char *name : { "CheckBox18", "CheckBox21", "CheckBox23" }) {
        auto *box = w.control<QCheckBox>(name);
        box->setChecked(!box->isChecked());
    }
    w.type("Edit1", QStringLiteral("H"));
    w.saveAll();
    EXPECT_EQ(w.bytes(kBattle), utf16);
}
