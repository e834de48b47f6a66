#include "sectiontestwindow.h"

#include "config/configsyntax.h"
#include "config/textprimitives.h"
#include "sections/colorswatch.h"
#include "sections/controlkinds.h"
#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/pagebuilder.h"
#include "sections/sectionengine.h"
#include "sections/sectionroutines.h"
#include "sections/trackbar.h"
#include "sections/typinglimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QList<const SectionTable *> kAllTables = {
    &kHeaderTable,
    &kBattleTable,
    &kFragCorrelationTable,
    &kExpertPanelTable,
    &kLoginTable,
    &kIconsetTable,
    &kHotkeysTable,
    &kTextsTable,
    &kHitLogTable,
    &kCaptureBarTable,
    &kBattleResultsTable,
    &kPlayersPanelTable,
    &kBattleLoadingTable,
    &kStatisticFormTable,
};
const QList<const SectionTable *> kSavedTables = {
    &kBattleTable,
    &kFragCorrelationTable,
    &kExpertPanelTable,
    &kLoginTable,
    &kIconsetTable,
    &kHotkeysTable,
    &kTextsTable,
    &kHitLogTable,
    &kCaptureBarTable,
    &kBattleResultsTable,
    &kPlayersPanelTable,
    &kBattleLoadingTable,
    &kStatisticFormTable,
};

// The file the test folder names for the table's section.
QString fileOf(const SectionTable &table)
{
    ConfigState names;
    useConfigFolder(names, QString());
    return names.section(table.id).FileName;
}

QWidget *first(const SectionTestWindow &w, const KeyRow &row)
{
    return w.control<QWidget>(row.controls.first);
}

// Changes a control the way a player would, to a value that differs from
// the loaded one.
void edit(const SectionTestWindow &w, const KeyRow &row)
{
    QWidget *control = first(w, row);
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(!box->isChecked());
    } else if (auto *spin = qobject_cast<DecimalSpinEdit *>(control)) {
        spin->setValue(spin->value() == row.spin.min ? row.spin.min + row.spin.step : row.spin.min);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
    } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
        const QString text = row.kind == Kind::ColorEdit ? QStringLiteral("#123456")
                                                         : line->text() + QLatin1Char('x');
        TestSupport::retypeText(line, text);
    } else if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        auto *other = w.control<QRadioButton>(row.controls.second);
        (radio->isChecked() ? other : radio)->setChecked(true);
    }
}

// What a row's first control shows, whether it takes changes and whether
// its bound label looks so, to compare two pages.
QString showing(const SectionTestWindow &w, const KeyRow &row)
{
    QWidget *control = first(w, row);
    if (!control)
        return QStringLiteral("no control");
    QString text = control->isEnabled() ? QStringLiteral("on: ") : QStringLiteral("off: ");
    if (auto *box = qobject_cast<QCheckBox *>(control))
        text += box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    else if (auto *spin = qobject_cast<DecimalSpinEdit *>(control))
        text += spin->text();
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        text += QString::number(combo->currentIndex());
    else if (auto *line = qobject_cast<QLineEdit *>(control))
        text += line->text();
    else if (auto *radio = qobject_cast<QRadioButton *>(control))
        text += radio->isChecked() ? QStringLiteral("chosen") : QStringLiteral("not chosen");
    else if (auto *label = qobject_cast<QLabel *>(control))
        text += label->text();
    if (const QLabel *label = ControlProps::boundLabel(control))
        text += label->isEnabled() ? QStringLiteral(", label on") : QStringLiteral(", label off");
    return text;
}

} // namespace

TEST(SectionEngine, ObjectNamesAreUniqueOverEveryTable)
{
    EXPECT_EQ(SectionEngine::duplicateNames(kAllTables), QStringList());
}

TEST(SectionEngine, EveryTableSizesItsSlotsAndScratchStringsToItsRows)
{
    for (const SectionTable *table : kAllTables) {
        SCOPED_TRACE(table->page);
        int keyRows = 0;
        for (const KeyRow &row : *table) {
            EXPECT_LT(row.slot, table->slotCount) << row.key;
            // An object may take over the slot of the object it starts from.
            const bool takesOver = row.kind == Kind::Object && row.from.slot == row.slot;
            EXPECT_TRUE(row.from.isLine0() || row.from.slot < row.slot || takesOver) << row.key;
            keyRows += row.kind == Kind::Object ? 0 : 1;
        }
        EXPECT_EQ(keyRows, table->scratchCount);
    }
}

TEST(SectionEngine, ReportsANameTwoKeyRowsShare)
{
    static const KeyRow rows[] = {
        { 0, "root", From::line0(), Kind::Object, { "Root" } },
        { 1, "a", From::row(0), Kind::CheckBox, { "Same" } },
        { 2, "b", From::row(0), Kind::CheckBox, { "Same" } },
    };
    const SectionTable table { SectionId::Hangar, "TabSheet4", rows, rowCountOf(rows), 3, 2 };
    EXPECT_EQ(SectionEngine::duplicateNames({ &table }), QStringList { QStringLiteral("Same") });
}

TEST(SectionEngine, EveryRowFindsItsControlOnTheBuiltPages)
{
    SectionTestWindow w;
    for (const SectionTable *table : kAllTables) {
        SCOPED_TRACE(table->page);
        EXPECT_EQ(SectionEngine::missingControls(*table, sectionRoots(*table, w.window.get())),
            QStringList());
    }
}

TEST(SectionEngine, EveryRowBuildsAControlOfItsKind)
{
    SectionTestWindow w;
    for (const SectionTable *table : kAllTables) {
        for (const KeyRow &row : *table) {
            SCOPED_TRACE(row.controls.first);
            QWidget *control = first(w, row);
            switch (row.kind) {
            case Kind::Object:
                EXPECT_TRUE(control || !row.controls.first); // an object may have no control
                break;
            case Kind::CheckBox:
                EXPECT_TRUE(qobject_cast<QCheckBox *>(control));
                break;
            case Kind::Edit:
                EXPECT_TRUE(qobject_cast<QLineEdit *>(control));
                EXPECT_TRUE(w.control<QLabel>(row.controls.first) == nullptr);
                break;
            case Kind::ColorEdit:
                ASSERT_TRUE(qobject_cast<QLineEdit *>(control));
                // The limit holds for typing only; a load shows the value whole.
                EXPECT_EQ(TypingLimit::of(qobject_cast<QLineEdit *>(control)), row.maxLength);
                EXPECT_EQ(qobject_cast<QLineEdit *>(control)->maxLength(), QLineEdit().maxLength());
                EXPECT_TRUE(w.control<ColorSwatch>(row.controls.second));
                EXPECT_TRUE(w.control<QWidget>(row.controls.button));
                break;
            case Kind::SpinEdit:
            case Kind::SpinEditBar: {
                auto *spin = qobject_cast<DecimalSpinEdit *>(control);
                ASSERT_TRUE(spin);
                EXPECT_EQ(spin->minValue(), row.spin.min);
                EXPECT_EQ(spin->maxValue(), row.spin.max);
                EXPECT_EQ(spin->increment(), row.spin.step);
                EXPECT_EQ(spin->maxLength(), typedLength(row.spin));
                EXPECT_EQ(spin->allowNegative(), row.spin.allowNegative);
                if (row.kind == Kind::SpinEditBar) {
                    auto *bar = w.control<TrackBar>(row.controls.second);
                    ASSERT_TRUE(bar);
                    EXPECT_EQ(bar->minimum(), row.spin.barMin);
                    EXPECT_EQ(bar->maximum(), row.spin.barMax);
                    EXPECT_EQ(bar->parentWidget(), spin->parentWidget());
                }
                if (row.help.target == Help::Target::Group)
                    EXPECT_EQ(spin->parentWidget()->objectName(), QLatin1String(row.help.name));
                break;
            }
            case Kind::ComboBox:
            case Kind::KeyCode:
                EXPECT_TRUE(qobject_cast<QComboBox *>(control));
                break;
            case Kind::RadioPair:
                EXPECT_TRUE(qobject_cast<QRadioButton *>(control));
                break;
            case Kind::HeaderLabel:
                EXPECT_TRUE(qobject_cast<QLabel *>(control));
                EXPECT_TRUE(w.control<QLabel>(row.controls.second));
                break;
            }
            const bool labelled = row.kind == Kind::Edit || row.kind == Kind::ColorEdit
                || row.kind == Kind::SpinEdit || row.kind == Kind::SpinEditBar
                || row.kind == Kind::ComboBox || row.kind == Kind::KeyCode;
            if (labelled)
                EXPECT_TRUE(ControlProps::boundLabel(control));
        }
    }
}

TEST(SectionEngine, LoadThenSaveOfAnUntouchedFileIsByteIdentical)
{
    for (const SectionTable *table : kSavedTables) {
        SCOPED_TRACE(table->page);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        const QByteArray before = w.bytes(fileOf(*table));
        // Twice: the save button reloads the page, and a reload runs the pair handlers.
        for (int round = 0; round < 2; ++round) {
            SectionCatalog::loadSection(table->id, w.window.get(), w.state);
            QString error;
            ASSERT_TRUE(SectionCatalog::saveSection(table->id, w.window.get(), w.state, &error))
                << error.toStdString();
            EXPECT_EQ(w.bytes(fileOf(*table)), before);
        }
    }
}

// The sample's values that their controls cannot show, each put within its
// range so that the player can edit the row.
struct SampleMend
{
    const char *control;
    const char *from;
    const char *to;
};
const SampleMend kMendedForEditing[] = {
    { "SpinEdit41", "\"x\": -450,", "\"x\": -45," },
};

TEST(SectionEngine, OneEditChangesExactlyTheKeysLine)
{
    for (const SectionTable *table : kSavedTables) {
        for (const KeyRow &row : *table) {
            if (row.kind == Kind::Object)
                continue;
            SCOPED_TRACE(row.controls.first);
            SectionTestWindow w;
            ASSERT_TRUE(w.useSample());
            for (const SampleMend &mend : kMendedForEditing) {
                if (qstrcmp(mend.control, row.controls.first) == 0)
                    ASSERT_TRUE(w.editFile(fileOf(*table), mend.from, mend.to));
            }
            const QByteArray before = w.bytes(fileOf(*table));
            SectionCatalog::loadSection(table->id, w.window.get(), w.state);
            const int line = w.state.section(table->id).KeyLines.value(row.slot);
            ASSERT_GE(line, 0);
            edit(w, row);
            ASSERT_TRUE(SectionCatalog::saveSection(table->id, w.window.get(), w.state, nullptr));
            EXPECT_EQ(changedLines(before, w.bytes(fileOf(*table))), QList<int> { line });
        }
    }
}

// A refresh shows the file as it stands now, whatever the player changed on
// screen and whatever the refreshes before it found, and tracks changes
// afresh from there.
TEST(SectionEngine, ARefreshShowsTheFileAsItStandsNow)
{
    struct Case
    {
        const SectionTable *table;
        const char *before; // a number (on the battle page, a text) another program changes
        const char *after;
    };
    const Case cases[] = {
        { &kPlayersPanelTable, "\"alpha\": 80,", "\"alpha\": 60," },
        { &kLoginTable, "\"alpha\": 80,", "\"alpha\": 60," },
        { &kBattleTable, "\"clockFormat\": \"H:N\"", "\"clockFormat\": \"N:S\"" },
    };
    for (const auto &[table, changedBefore, changedAfter] : cases) {
        SCOPED_TRACE(table->page);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        const QString file = fileOf(*table);
        // The page as opened, then refreshed with nothing changed.
        SectionCatalog::loadSection(table->id, w.window.get(), w.state);
        SectionCatalog::loadSection(table->id, w.window.get(), w.state);
        for (const KeyRow &row : *table) {
            if (row.kind != Kind::Object)
                edit(w, row);
        }
        // Another program changes the file, then the player refreshes.
        ASSERT_TRUE(w.editFile(file, "true", "false"));
        ASSERT_TRUE(w.editFile(file, changedBefore, changedAfter));
        SectionCatalog::loadSection(table->id, w.window.get(), w.state);

        SectionTestWindow fresh;
        ASSERT_TRUE(fresh.useFolder(w.dir.path()));
        SectionCatalog::loadSection(table->id, fresh.window.get(), fresh.state);
        for (const KeyRow &row : *table) {
            if (row.kind != Kind::Object)
                EXPECT_EQ(showing(w, row), showing(fresh, row)) << row.controls.first;
        }
        const QByteArray before = w.bytes(file);
        ASSERT_TRUE(SectionCatalog::saveSection(table->id, w.window.get(), w.state, nullptr));
        EXPECT_EQ(w.bytes(file), before);
    }
}

// --- the frame itself, on a table of its own --------------------------------

namespace {

// clang-format off
const KeyRow kFrameRows[] = {
    { 0, "root",   From::line0(), Kind::Object,   { "Root" },   {}, NotFound::stop() },
    { 1, "a",      From::row(0),  Kind::CheckBox, { "A" } },
    { 2, "inner",  From::row(0),  Kind::Object,   { "Inner" } },
    { 3, "b",      From::row(2),  Kind::CheckBox, { "B" } },
    { 4, "deeper", From::row(2),  Kind::Object,   { "Deeper" } },
    { 5, "c",      From::row(4),  Kind::CheckBox, { "C" } },
    { 6, "d",      From::row(0),  Kind::CheckBox, { "D" } },
    { 7, "jump",   From::row(0),  Kind::Object,   { "Jump" },   {}, NotFound::goOnAt(9) },
    { 8, "e",      From::row(7),  Kind::CheckBox, { "E" } },
    { 9, "f",      From::row(0),  Kind::CheckBox, { "F" } },
};
// clang-format on
const SectionTable kFrameTable { SectionId::Hangar, "FramePage", kFrameRows, rowCountOf(kFrameRows),
    10, 7 };

struct FrameCase
{
    const char *name;
    const char *text; // lines joined by "|"
    QVector<int> keyLines; // after the load
    const char *disabled; // controls disabled by the load, joined by "|"
};

const FrameCase kFrameCases[] = {
    { "AllFound",
        "{|\"root\": {|\"a\": true,|\"inner\": {|\"b\": true,|\"deeper\": {|\"c\": "
        "true|}|},|\"d\": true,|\"jump\": {|\"e\": true|},|\"f\": true|}|}",
        { 1, 2, 3, 4, 5, 6, 9, 10, 11, 13 }, "" },
    { "MissingSectionKeyStops", "{|\"other\": {|\"a\": true|}|}",
        { -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }, "Root" },
    { "MissingObjectSkipsItsRowsAndGoesOn",
        "{|\"root\": {|\"a\": true,|\"d\": true,|\"jump\": {|\"e\": true|},|\"f\": true|}|}",
        { 1, 2, -1, -1, -1, -1, 3, 4, 5, 7 }, "Inner" },
    { "MissingObjectGoesOnAtTheRowItNames",
        "{|\"root\": {|\"a\": true,|\"inner\": {|\"b\": true,|\"deeper\": {|\"c\": "
        "true|}|},|\"d\": true,|\"f\": true|}|}",
        { 1, 2, 3, 4, 5, 6, 9, -1, -1, 10 }, "Jump" },
    { "KeyMissingFromItsObjectTakesALaterLine",
        "{|\"root\": {|\"inner\": {|\"b\": true,|\"deeper\": {|\"c\": true|}|},|\"d\": "
        "true,|\"jump\": {|\"e\": true|},|\"a\": false,|\"f\": true|}|}",
        { 1, 12, 2, 3, 4, 5, 8, 9, 10, 13 }, "" },
    { "CommentedKeyIsNotFound",
        "{|\"root\": {|// \"a\": true,|\"inner\": {|\"b\": true,|\"deeper\": {|\"c\": "
        "true|}|},|\"d\": true,|\"jump\": {|\"e\": true|},|\"f\": true|}|}",
        { 1, -1, 3, 4, 5, 6, 9, 10, 11, 13 }, "A" },
};

// A page built from `table` as the program builds its pages, and the file
// its section reads.
struct FramePage
{
    explicit FramePage(const SectionTable &table = kFrameTable)
    {
        page.setObjectName(QStringLiteral("FramePage"));
        PageBuilder builder(&page);
        builder.build(PagePart { "FramePage", &table });
        builder.finish();
        state.ConfigDir = dir.path() + QLatin1Char('/');
        state.section(SectionId::Hangar).FileName = QStringLiteral("frame.xc");
    }
    void write(const QString &text)
    {
        TestSupport::writeBytes(dir.path() + QStringLiteral("/frame.xc"),
            text.split(QLatin1Char('|')).join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    }
    QByteArray bytes() const
    {
        return TestSupport::readBytes(dir.path() + QStringLiteral("/frame.xc"));
    }
    QWidget *control(const QString &name) const { return page.findChild<QWidget *>(name); }

    QWidget page;
    QTemporaryDir dir;
    ConfigState state;
};

} // namespace

TEST(SectionEngine, OwnerRowIsTheObjectARowStartsFrom)
{
    // Row index to the index of its object row; the section key starts from line 0.
    const int expected[] = { -1, 0, 0, 2, 2, 4, 0, 0, 7, 0 };
    ASSERT_EQ(std::size(expected), kFrameTable.rowCount);
    for (int i = 0; i < int(kFrameTable.rowCount); ++i) {
        SCOPED_TRACE(kFrameRows[i].key);
        EXPECT_EQ(SectionEngine::ownerRow(kFrameTable, i), expected[i]);
    }
}

// An object that takes over its section key's slot, and two objects beside
// it that are searched from its line: they lie in the section, not in it,
// and without it none of them is found.
TEST(SectionEngine, ObjectsSearchedAfterASiblingLieBesideIt)
{
    // clang-format off
    static const KeyRow rows[] = {
        { 0, "root",   From::line0(),  Kind::Object,   { "Root" },   {}, NotFound::stop() },
        { 0, "first",  From::row(0),   Kind::Object,   { "First" },  {}, NotFound::goOnAt(2) },
        { 1, "a",      From::row(0),   Kind::CheckBox, { "A" } },
        { 2, "second", From::after(0), Kind::Object,   { "Second" }, {}, NotFound::stop() },
        { 3, "b",      From::row(2),   Kind::CheckBox, { "B" } },
    };
    // clang-format on
    const SectionTable table { SectionId::Hangar, "FramePage", rows, rowCountOf(rows), 4, 2 };
    const int owners[] = { -1, 0, 1, 0, 3 };
    for (int i = 0; i < int(std::size(owners)); ++i)
        EXPECT_EQ(SectionEngine::ownerRow(table, i), owners[i]) << rows[i].key;

    QWidget page;
    page.setObjectName(QStringLiteral("FramePage"));
    PageBuilder builder(&page);
    builder.build(PagePart { "FramePage", &table });
    builder.finish();
    auto *second = page.findChild<QGroupBox *>(QStringLiteral("Second"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->parentWidget(), page.findChild<QGroupBox *>(QStringLiteral("Root")));

    const QStringList found = QStringList { QStringLiteral("{"), QStringLiteral("\"root\": {"),
        QStringLiteral("\"first\": { \"a\": true },"), QStringLiteral("\"second\": {"),
        QStringLiteral("\"b\": true"), QStringLiteral("}"), QStringLiteral("}") };
    EXPECT_EQ(SectionEngine::findSlots(table, found), (QVector<int> { 2, 2, 3, 4 }));
    QStringList withoutFirst = found;
    withoutFirst.removeAt(2);
    EXPECT_EQ(SectionEngine::findSlots(table, withoutFirst), QVector<int>(4, -1));
}

TEST(SectionEngine, LoadFrameFindsRowsInOrderAndDisablesWhatIsMissing)
{
    for (const FrameCase &c : kFrameCases) {
        SCOPED_TRACE(c.name);
        FramePage p;
        p.write(QString::fromLatin1(c.text));
        SectionEngine::load(kFrameTable, { &p.page }, p.state);
        EXPECT_EQ(p.state.section(SectionId::Hangar).KeyLines, c.keyLines);
        EXPECT_EQ(SectionEngine::findSlots(kFrameTable, p.state.section(SectionId::Hangar).Lines),
            c.keyLines);
        const QStringList disabled
            = QString::fromLatin1(c.disabled).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const KeyRow &row : kFrameTable) {
            const QString name = QLatin1String(row.controls.first);
            EXPECT_EQ(ControlProps::ownEnabled(p.control(name)), !disabled.contains(name))
                << name.toStdString();
        }
    }
}

TEST(SectionEngine, KeyMissingFromItsObjectIsSavedIntoTheLaterLine)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[4].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")))->setChecked(true);
    const QByteArray before = p.bytes();
    ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
    EXPECT_EQ(changedLines(before, p.bytes()), QList<int> { 12 });
    EXPECT_EQ(p.bytes().split('\n').value(12), QByteArray("\"a\": true,\r"));
}

TEST(SectionEngine, ReloadAfterTheSectionKeyWasRemovedSavesNothing)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[0].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    p.write(QString::fromLatin1(kFrameCases[0].text)
                .replace(QLatin1String("root"), QLatin1String("gone")));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    EXPECT_EQ(p.state.section(SectionId::Hangar).KeyLines, QVector<int>(10, -1));
    auto *a = qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")));
    ASSERT_TRUE(ControlProps::ownEnabled(a));
    a->setChecked(false);
    const QByteArray before = p.bytes();
    ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
    EXPECT_EQ(p.bytes(), before);
}

// A file without its section key leaves no control of the section usable,
// wherever the control lies: a group on another tab than the section's (the
// hangar's ping servers) is disabled with the rest, and a save writes nothing.
TEST(SectionEngine, FileWithoutItsSectionKeyLeavesNoControlUsable)
{
    const QList<const SectionTable *> tables = kSavedTables
        + QList<const SectionTable *> { &kHangarTable, &kCarouselTable, &kUserInfoTable,
              &kSquadTable, &kMinimapTable, &kMinimapAltTable };
    for (const SectionTable *table : tables) {
        SCOPED_TRACE(table->page);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        const QString file = fileOf(*table);
        const QByteArray key = QByteArray("\"") + table->rows[0].key;
        ASSERT_TRUE(w.editFile(file, key + '"', key + "Gone\""));
        SectionCatalog::loadSection(table->id, w.window.get(), w.state);
        for (const KeyRow &row : *table) {
            for (const char *name :
                { row.controls.first, row.controls.second, row.controls.button }) {
                if (QWidget *control = name ? w.control<QWidget>(name) : nullptr)
                    EXPECT_FALSE(control->isEnabled()) << name;
            }
        }
        for (const KeyRow &row : *table) {
            if (row.kind != Kind::Object)
                edit(w, row);
        }
        const QByteArray before = w.bytes(file);
        ASSERT_TRUE(SectionCatalog::saveSection(table->id, w.window.get(), w.state, nullptr));
        EXPECT_EQ(w.bytes(file), before);
    }
}

// A first load leaves a spin edit whose value it cannot edit (on the line
// after its key, or its key gone) greyed out and empty, not showing the
// layout's 0,00 as if the file held it; a save then writes nothing.
TEST(SectionEngine, AFirstLoadShowsNoValueInASpinEditItCannotEdit)
{
    struct Case
    {
        const char *name;
        QByteArray from;
        QByteArray to;
        const char *spin;
    };
    const Case cases[] = {
        { "ValueOnTheNextLine", "\"scale\": 150", "\"scale\":\r\n      150", "SpinEdit2" },
        { "KeyGone", "\"delay\": 15,", "\"delayOld\": 15,", "SpinEdit1" },
    };
    const QString file = QStringLiteral("battle.xc");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SectionTestWindow w;
        ASSERT_TRUE(w.useSample());
        ASSERT_TRUE(w.editFile(file, c.from, c.to));
        auto *spin = w.control<DecimalSpinEdit>(c.spin);
        ASSERT_EQ(spin->text(), QStringLiteral("0,00"));
        LoadSectionExpertPanel(w.window.get(), w.state);
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(spin->text(), QString());
        const QByteArray before = w.bytes(file);
        ASSERT_TRUE(SaveSectionExpertPanel(w.window.get(), w.state));
        EXPECT_EQ(w.bytes(file), before);
    }
}

TEST(SectionEngine, SaveFindsKeysAgainInAFileChangedSinceTheLoad)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[0].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    // Another program adds two lines above everything.
    p.write(QStringLiteral("// one|// two|") + QString::fromLatin1(kFrameCases[0].text));
    qobject_cast<QCheckBox *>(p.control(QStringLiteral("F")))->setChecked(false);
    const QByteArray before = p.bytes();
    ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
    EXPECT_EQ(changedLines(before, p.bytes()), QList<int> { 15 });
}

TEST(SectionEngine, SaveOfAFileThatCannotBeReadWritesNothingAndNamesTheFile)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[0].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    p.state.section(SectionId::Hangar).FileName = QStringLiteral("vanished.xc");
    QString error;
    EXPECT_FALSE(SectionEngine::save(kFrameTable, { &p.page }, p.state, &error));
    EXPECT_TRUE(error.contains(QLatin1String("vanished.xc"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(p.dir.path() + QStringLiteral("/vanished.xc")));
}

// A file that reads as cut short (another program writing it half-way) is
// not built on: nothing is written and the message says why.
TEST(SectionEngine, AFileReadAsCutShortIsNotWritten)
{
    FramePage p;
    const QString whole = QString::fromLatin1(kFrameCases[0].text);
    p.write(whole);
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")))->setChecked(false);
    p.write(whole.left(whole.indexOf(QLatin1String("\"d\""))));
    const QByteArray half = p.bytes();
    QString error;
    EXPECT_FALSE(SectionEngine::save(kFrameTable, { &p.page }, p.state, &error));
    EXPECT_EQ(p.bytes(), half);
    EXPECT_TRUE(error.contains(QLatin1String("frame.xc: the file seems to be being written")))
        << error.toStdString();
}

// Another program writes the file between a page save's read and its write:
// the save reads it again and makes its change on what that program wrote.
TEST(SectionEngine, AFileWrittenBetweenTheSavesReadAndWriteKeepsBothChanges)
{
    FramePage p;
    const QString whole = QString::fromLatin1(kFrameCases[0].text);
    p.write(whole);
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")))->setChecked(false);
    QString theirs = whole;
    theirs.replace(QLatin1String("\"f\": true"), QLatin1String("\"f\": false"));
    theirs.prepend(QLatin1String("// saved by another program|"));
    QStringList failures;
    QStringList notes;
    bool wrote = false;
    {
        SectionEngine::PageSave pageSave;
        ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
        p.write(theirs);
        EXPECT_TRUE(pageSave.commit(&failures, &notes, &wrote).isEmpty());
    }
    QString both = theirs;
    both.replace(QLatin1String("\"a\": true"), QLatin1String("\"a\": false"));
    EXPECT_EQ(
        p.bytes(), both.split(QLatin1Char('|')).join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
    EXPECT_TRUE(wrote);
}

// Another program writes the file between a page save's read and its write,
// with as many bytes and within the same tick of the modification time: the
// save tells the change by the bytes and makes its own on what that program
// wrote.
TEST(SectionEngine, AFileRewrittenAtTheSameSizeAndTimeKeepsBothChanges)
{
    FramePage p;
    const QString whole = QString::fromLatin1(kFrameCases[0].text);
    p.write(whole);
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")))->click();
    QString theirs = whole;
    theirs.replace(QLatin1String("\"e\": true"), QLatin1String("\"e\": null"));
    const QByteArray path = QFile::encodeName(p.dir.path() + QStringLiteral("/frame.xc"));
    QStringList failures;
    {
        SectionEngine::PageSave pageSave;
        ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
        struct stat read
        {
        };
        ASSERT_EQ(::stat(path.constData(), &read), 0);
        p.write(theirs);
        const struct timespec times[2] = { read.st_atim, read.st_mtim };
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
        struct stat now
        {
        };
        ASSERT_EQ(::stat(path.constData(), &now), 0);
        ASSERT_EQ(now.st_size, read.st_size);
        ASSERT_EQ(now.st_mtim.tv_sec, read.st_mtim.tv_sec);
        ASSERT_EQ(now.st_mtim.tv_nsec, read.st_mtim.tv_nsec);
        EXPECT_TRUE(pageSave.commit(&failures).isEmpty());
    }
    QString both = theirs;
    both.replace(QLatin1String("\"a\": true"), QLatin1String("\"a\": false"));
    EXPECT_EQ(
        p.bytes(), both.split(QLatin1Char('|')).join(QLatin1String("\r\n")).toUtf8() + "\r\n");
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// A list editor's change that the file's encoding cannot hold leaves its
// line as it was and is named with its key; the other changes are written.
TEST(SectionEngine, AListChangeTheFilesEncodingCannotHoldIsNamedAndNotWritten)
{
    QTemporaryDir dir;
    ConfigState state;
    state.ConfigDir = dir.path() + QLatin1Char('/');
    ConfigSection &section = state.section(SectionId::Lines);
    section.FileName = QStringLiteral("lines.xc");
    const QByteArray cp1251(
        "{\r\n  \"a\": \"\xC0\",\r\n  \"b\": { \"c\": 1, \"d\": \"x\" }\r\n}\r\n");
    ASSERT_TRUE(TestSupport::writeBytes(dir.filePath(QStringLiteral("lines.xc")), cp1251));
    ASSERT_TRUE(section.load(state.ConfigDir));
    ASSERT_EQ(section.Encoding, TextEncoding::Windows1251);
    const auto patch = [](const QStringList &lines, RefusedValues *) {
        QStringList patched = lines;
        patched[1].replace(QChar(0x0410), QChar(0x0429)); // А to Щ
        patched[2].replace(QLatin1String("\"x\""), QStringLiteral("\"\u2605\""));
        return patched;
    };
    QString notes;
    EXPECT_TRUE(SectionEngine::saveLines(section, state.ConfigDir, patch, &notes));
    EXPECT_EQ(TestSupport::readBytes(dir.filePath(QStringLiteral("lines.xc"))),
        QByteArray("{\r\n  \"a\": \"\xD9\",\r\n  \"b\": { \"c\": 1, \"d\": \"x\" }\r\n}\r\n"));
    EXPECT_TRUE(notes.contains(QStringLiteral("lines.xc: d \u2014 the file's encoding")))
        << notes.toStdString();
}

namespace {

// The warnings logged while it lives.
class LoggedWarnings
{
public:
    LoggedWarnings() { m_previous = qInstallMessageHandler(&LoggedWarnings::note); }
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    static QStringList &logged()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void note(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            logged() << message;
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// A row whose control the page lacks (a programming error, which
// missingControls() names for the generic table tests) is left out in every
// build: the load disables those of its controls that are there and logs
// what is missing, the save writes nothing for it, and the other rows load
// and save as ever.
TEST(SectionEngine, ARowWithoutItsControlIsLeftOutDisabledAndLogged)
{
    // The page, built without the bar of "b" and without the check box of "c".
    static const KeyRow built[] = {
        { 0, "root", From::line0(), Kind::Object, { "Root" } },
        { 1, "a", From::row(0), Kind::CheckBox, { "A" } },
        { 2, "b", From::row(0), Kind::SpinEdit, { "SpinB" }, {}, {},
            SpinDesign::range(0, 10, 1, 0) },
    };
    static const KeyRow rows[] = {
        { 0, "root", From::line0(), Kind::Object, { "Root" } },
        { 1, "a", From::row(0), Kind::CheckBox, { "A" } },
        { 2, "b", From::row(0), Kind::SpinEditBar, { "SpinB", "NoSuchBar" }, {}, {},
            SpinDesign::range(0, 10, 1, 0) },
        { 3, "c", From::row(0), Kind::CheckBox, { "NoSuchBox" } },
    };
    const SectionTable pageTable { SectionId::Hangar, "FramePage", built, rowCountOf(built), 3, 2 };
    const SectionTable table { SectionId::Hangar, "FramePage", rows, rowCountOf(rows), 4, 3 };
    FramePage p(pageTable);
    p.write(QStringLiteral("{|\"root\": {|\"a\": false,|\"b\": 4,|\"c\": true|}|}"));
    EXPECT_EQ(SectionEngine::missingControls(table, { &p.page }),
        (QStringList { QStringLiteral("NoSuchBar"), QStringLiteral("NoSuchBox") }));

    LoggedWarnings warnings;
    SectionEngine::load(table, { &p.page }, p.state);
    auto *a = qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")));
    QWidget *spin = p.control(QStringLiteral("SpinB"));
    ASSERT_TRUE(a && spin);
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(spin->isEnabled());
    const QString logged = LoggedWarnings::logged().join(QLatin1Char('\n'));
    EXPECT_TRUE(logged.contains(QLatin1String("NoSuchBar"))) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QLatin1String("NoSuchBox"))) << logged.toStdString();

    a->click();
    const QByteArray before = p.bytes();
    ASSERT_TRUE(SectionEngine::save(table, { &p.page }, p.state));
    EXPECT_EQ(p.bytes(), QByteArray(before).replace("\"a\": false", "\"a\": true"));
}

// A combo whose items carry codes selects the item whose code equals the
// value and writes the code of the item the player picks.
TEST(SectionEngine, CodedComboSelectsAndWritesCodes)
{
    static const char *const items[]
        = { "MODIFIER_SHIFT = 1", "MODIFIER_CTRL = 2", "KEY_1 = 2", "KEY_Y = 21" };
    static const char *const codes[] = { "1", "2", "2", "21" };
    static const KeyRow rows[] = {
        { 0, "root", From::line0(), Kind::Object, { "Root" } },
        { 1, "key", From::row(0), Kind::ComboBox, { "Keys" }, Help::image("KeysImage"), {}, {},
            { items, 4, 0, codes } },
    };
    const SectionTable table { SectionId::Hangar, "FramePage", rows, rowCountOf(rows), 2, 1 };
    FramePage p(table);
    p.write(QStringLiteral("{|\"root\": {|\"key\": 2|}|}"));
    SectionEngine::load(table, { &p.page }, p.state);
    auto *combo = qobject_cast<QComboBox *>(p.control(QStringLiteral("Keys")));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), QStringLiteral("MODIFIER_CTRL = 2"));
    combo->setCurrentIndex(3);
    ASSERT_TRUE(SectionEngine::save(table, { &p.page }, p.state));
    EXPECT_EQ(p.bytes().split('\n').value(2), QByteArray("\"key\": 21\r"));
}

TEST(SectionEngine, AControlBuiltAnewUnderItsNameIsTheOneLoadedAndSaved)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[0].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    // One control replaced by a new one of the same name, another renamed
    // with a new one taking its name: both new ones are bound from now on.
    QWidget *oldA = p.control(QStringLiteral("A"));
    QWidget *parent = oldA->parentWidget();
    delete oldA;
    auto *newA = new QCheckBox(parent);
    newA->setObjectName(QStringLiteral("A"));
    p.control(QStringLiteral("F"))->setObjectName(QStringLiteral("FormerF"));
    auto *newF = new QCheckBox(parent);
    newF->setObjectName(QStringLiteral("F"));

    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    EXPECT_TRUE(newA->isChecked());
    EXPECT_TRUE(newF->isChecked());
    newA->setChecked(false);
    newF->setChecked(false);
    const QByteArray before = p.bytes();
    ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
    EXPECT_EQ(changedLines(before, p.bytes()), (QList<int> { 2, 13 }));
}

// A control that gives its name away and takes it back is bound again, and
// the one that held the name meanwhile is left alone.
TEST(SectionEngine, AControlRenamedBackIsTheOneLoadedAgain)
{
    FramePage p;
    p.write(QString::fromLatin1(kFrameCases[0].text));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    auto *oldF = qobject_cast<QCheckBox *>(p.control(QStringLiteral("F")));
    ASSERT_TRUE(oldF);
    oldF->setObjectName(QStringLiteral("FormerF"));
    auto *newF = new QCheckBox(oldF->parentWidget());
    newF->setObjectName(QStringLiteral("F"));
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    EXPECT_TRUE(newF->isChecked());

    newF->setObjectName(QStringLiteral("Other"));
    oldF->setObjectName(QStringLiteral("F"));
    oldF->setChecked(false);
    newF->setChecked(false);
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    EXPECT_TRUE(oldF->isChecked());
    EXPECT_FALSE(newF->isChecked());
}

TEST(SectionEngine, APageLoadReadsTheFileItsSectionsShareOnce)
{
    FramePage p;
    // A second section on the same file, with a page of its own.
    static const KeyRow otherRows[] = {
        { 0, "root", From::line0(), Kind::Object, { "OtherRoot" }, {}, NotFound::stop() },
        { 1, "d", From::row(0), Kind::CheckBox, { "OtherD" } },
    };
    static const SectionTable other { SectionId::UserInfo, "OtherPage", otherRows,
        rowCountOf(otherRows), 2, 1 };
    QWidget otherPage;
    otherPage.setObjectName(QStringLiteral("OtherPage"));
    PageBuilder builder(&otherPage);
    builder.build(PagePart { "OtherPage", &other });
    builder.finish();
    auto *otherD = otherPage.findChild<QCheckBox *>(QStringLiteral("OtherD"));
    ASSERT_TRUE(otherD);
    p.state.section(SectionId::UserInfo).FileName = QStringLiteral("frame.xc");
    const QString dTrue = QString::fromLatin1(kFrameCases[0].text);
    const QString dFalse
        = QString(dTrue).replace(QLatin1String("\"d\": true"), QLatin1String("\"d\": false"));
    ASSERT_NE(dTrue, dFalse);

    p.write(dTrue);
    {
        SectionEngine::PageLoad pageLoad;
        SectionEngine::load(kFrameTable, { &p.page }, p.state);
        // Changed by another program between the two loads of one click: the
        // page shows the file as the click read it.
        p.write(dFalse);
        SectionEngine::load(other, { &otherPage }, p.state);
        EXPECT_TRUE(otherD->isChecked());
        EXPECT_EQ(
            p.state.section(SectionId::UserInfo).Lines, p.state.section(SectionId::Hangar).Lines);
    }
    // The next click reads the file as it stands now.
    {
        SectionEngine::PageLoad pageLoad;
        SectionEngine::load(other, { &otherPage }, p.state);
        EXPECT_FALSE(otherD->isChecked());
    }
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    EXPECT_FALSE(qobject_cast<QCheckBox *>(p.control(QStringLiteral("D")))->isChecked());

    // A file that cannot be read shows as a file without the sections, for
    // every section of the click.
    {
        SectionEngine::PageLoad pageLoad;
        ASSERT_TRUE(QFile::remove(p.dir.path() + QStringLiteral("/frame.xc")));
        SectionEngine::load(kFrameTable, { &p.page }, p.state);
        p.write(dTrue);
        SectionEngine::load(other, { &otherPage }, p.state);
        EXPECT_FALSE(ControlProps::ownEnabled(p.control(QStringLiteral("Root"))));
        EXPECT_FALSE(
            ControlProps::ownEnabled(otherPage.findChild<QWidget *>(QStringLiteral("OtherRoot"))));
    }
    // Without a page load, every load reads the file.
    SectionEngine::load(other, { &otherPage }, p.state);
    EXPECT_TRUE(
        ControlProps::ownEnabled(otherPage.findChild<QWidget *>(QStringLiteral("OtherRoot"))));
    EXPECT_TRUE(otherD->isChecked());
}

TEST(SectionEngine, APageLoadAroundASaveLoadsTheFileAsTheSaveLeftIt)
{
    FramePage p;
    const QString text = QString::fromLatin1(kFrameCases[0].text);
    p.write(text);
    SectionEngine::load(kFrameTable, { &p.page }, p.state);
    auto *a = qobject_cast<QCheckBox *>(p.control(QStringLiteral("A")));
    a->setChecked(false);
    const QByteArray before = p.bytes();
    QByteArray saved;
    {
        SectionEngine::PageLoad pageLoad;
        {
            SectionEngine::PageSave pageSave;
            ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
            EXPECT_TRUE(pageSave.commit().isEmpty());
        }
        saved = p.bytes();
        EXPECT_EQ(changedLines(before, saved), QList<int> { 2 });
        // The reload of the click takes the lines the save wrote.
        p.write(text);
        SectionEngine::load(kFrameTable, { &p.page }, p.state);
        EXPECT_FALSE(a->isChecked());
        EXPECT_EQ(SectionFile::encode(p.state.section(SectionId::Hangar).Lines,
                      p.state.section(SectionId::Hangar).Encoding,
                      p.state.section(SectionId::Hangar).Ends),
            saved);
    }
    // Untouched since that load, the box writes nothing on the next save.
    const QByteArray onDisk = p.bytes();
    ASSERT_TRUE(SectionEngine::save(kFrameTable, { &p.page }, p.state));
    EXPECT_EQ(p.bytes(), onDisk);
}

TEST(SectionEngine, KeysAreFoundOnTheLinesALineByLineSearchFindsOutsideComments)
{
    // Each key row searches from the object's line; the answer must be the
    // one Search_Line gives on the lines with their comments blanked,
    // however the key's text sits on its line.
    static const KeyRow rows[] = {
        { 0, "root", From::line0(), Kind::Object, { "Root" } },
        { 1, "a", From::row(0), Kind::CheckBox, { "A" } },
        { 2, "ab", From::row(0), Kind::CheckBox, { "Ab" } },
        { 3, "b", From::row(0), Kind::CheckBox, { "B" } },
        { 4, "c", From::row(0), Kind::CheckBox, { "C" } },
        { 5, "d", From::row(0), Kind::CheckBox, { "D" } },
        { 6, "e", From::row(0), Kind::CheckBox, { "E" } },
        { 7, "", From::row(0), Kind::CheckBox, { "Empty" } },
    };
    const SectionTable table { SectionId::Hangar, "FramePage", rows, rowCountOf(rows), 8, 7 };
    const QStringList texts[] = {
        { "{", "\"a\": 1,", "\"root\": {", "\"ab\": 1, \"a\": 2", "\"b\"", "}" },
        { "\"root\": {", "  // \"a\": 1", "/* \"b\": 1", "\"a\": \"\\\"b\\\"\" */",
            "\"x\" \"c\"\"d\": 1", "\"e\" // \"e\"", "\"ab\"\"a\": 0" },
        { "\"root\": { \"a\": true, \"b\": \"\", \"c\":\"c\" }", "\t", "\"\"", "\"d\"\"e\"" },
        { "{", "\"other\": { \"a\": 1 }", "\"d\": 1" },
        { "\"root\"", "\"a", "a\"", "\"\"\"a\"", "\" \"b\" \"", "\"c\"d\"", "'d'", "\"e\"\"" },
    };
    for (const QStringList &lines : texts) {
        SCOPED_TRACE(lines.join(QLatin1Char('|')).toStdString());
        const QVector<int> found = SectionEngine::findSlots(table, lines);
        const QStringList code = withoutComments(lines);
        const int root = Search_Line(0, SectionEngine::keyText("root"), code);
        EXPECT_EQ(found.value(0), root);
        for (const KeyRow &row : table) {
            if (row.kind == Kind::Object)
                continue;
            SCOPED_TRACE(row.key);
            const int expected
                = root < 0 ? -1 : Search_Line(root, SectionEngine::keyText(row.key), code);
            EXPECT_EQ(found.value(row.slot), expected);
        }
    }
}
