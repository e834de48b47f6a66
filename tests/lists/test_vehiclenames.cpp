// The vehicle-names model on its own: which lines become rows, what the cells
// show, and the bytes a save writes back.

#include "config/configsection.h"
#include "config/sectionfile.h"
#include "config/vehiclenames.h"
#include "config/vehiclenamesmodel.h"
#include "testsupport.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Model = VehicleNamesModel;
const QString kFile = QStringLiteral("vehicleNames.xc");

// A file's bytes given in the test itself.
struct FileBytes
{
    QByteArray bytes;
};

// A scratch configuration folder holding one vehicle-names file, loaded
// into a model.
struct Fixture
{
    explicit Fixture(const char *fixture = "lists/vehiclenames_messy.xc")
        : Fixture(
            FileBytes { TestSupport::readBytes(TestSupport::fixturePath(QLatin1String(fixture))) })
    { }
    explicit Fixture(const FileBytes &file)
    {
        original = file.bytes;
        TestSupport::writeBytes(path(), original);
        section.FileName = kFile;
        loaded = model.load(section, configDir());
    }
    QString configDir() const { return dir.path() + QLatin1Char('/'); }
    QString path() const { return dir.filePath(kFile); }
    QByteArray bytes() const { return TestSupport::readBytes(path()); }
    QString cell(int row, int column) const
    {
        return model.data(model.index(row, column)).toString();
    }
    bool edit(int row, int column, const QString &text)
    {
        return model.setData(model.index(row, column), text);
    }
    bool save(QString *error = nullptr) { return model.save(section, configDir(), error); }
    // The original bytes with one text replaced, which must occur once.
    QByteArray originalWith(const QByteArray &from, const QByteArray &to) const
    {
        EXPECT_EQ(original.count(from), 1) << from.constData();
        QByteArray expected = original;
        return expected.replace(from, to);
    }

    QTemporaryDir dir;
    QByteArray original;
    ConfigSection section;
    Model model;
    bool loaded = false;
};

enum { Id = Model::IdentifierColumn, Name = Model::NameColumn, Short = Model::ShortColumn };

} // namespace

// ------------------------------------------------------------------ loading

TEST(VehicleNamesLoad, ShowsEveryVehicleLineInFileOrder)
{
    Fixture f;
    ASSERT_TRUE(f.loaded);
    EXPECT_EQ(f.model.sectionLine(), 5); // the commented line above it is skipped
    struct Row
    {
        const char *id;
        const char *name;
        const char *shortName;
    };
    // clang-format off
    const Row expected[] = {
        {"ussr-T-34",     "(default)",      "Т-34"},
        {"ussr-IS-7",     "Семёрка",        "(default)"},
        {"germany-Maus",  "#1",             "7"},          // a bare number as written
        {"germany-E-100", "0x1F",           "(default)"},  // no colour rule for names
        {"usa-T110E5",    "(default)",      ""},           // no "short" key
        {"china-113",     "A \"short\" name", "short"},
        {"japan-STB_1",   "(default)",      "(default)"},
        {"ussr-T-34",     "Twin",           "(default)"},  // this and the next: after the section's object
        {"uk-FV4005",     "(default)",      "(default)"},
        {"note",          "",               ""},           // "uk-" inside another value
    };
    // clang-format on
    ASSERT_EQ(f.model.rowCount(), int(std::size(expected)));
    for (int r = 0; r < f.model.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.cell(r, Id), QString::fromUtf8(expected[r].id));
        EXPECT_EQ(f.cell(r, Name), QString::fromUtf8(expected[r].name));
        EXPECT_EQ(f.cell(r, Short), QString::fromUtf8(expected[r].shortName));
    }
}

TEST(VehicleNamesLoad, OnlyNamesThatTheLineHoldsCanBeEdited)
{
    Fixture f;
    EXPECT_FALSE(f.model.flags(f.model.index(0, Id)) & Qt::ItemIsEditable);
    EXPECT_TRUE(f.model.flags(f.model.index(0, Name)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.model.flags(f.model.index(4, Short)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.edit(4, Short, QStringLiteral("T110")));
    EXPECT_EQ(f.model.data(f.model.index(0, Id), Qt::TextAlignmentRole).toInt(),
        int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(
        f.model.data(f.model.index(0, Name), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

TEST(VehicleNamesLoad, AFileWithoutTheSectionKeyShowsNoRows)
{
    Fixture f("lists/vehiclenames_nokey.xc");
    EXPECT_FALSE(f.loaded);
    EXPECT_EQ(f.model.sectionLine(), -1);
    EXPECT_EQ(f.model.rowCount(), 0);
}

TEST(VehicleNamesLoad, AFileThatCanNoLongerBeReadCountsAsWithoutTheSection)
{
    Fixture f;
    QFile::remove(f.path());
    EXPECT_FALSE(f.model.load(f.section, f.configDir()));
    EXPECT_EQ(f.model.rowCount(), 0);
}

TEST(VehicleNamesLines, WhichLinesAreVehicleLines)
{
    const struct
    {
        const char *line;
        bool vehicle;
    } cases[] = {
        { R"(    "ussr-T-34": { "name": null })", true },
        { R"(  "france-AMX": {})", true },
        { R"(    //"usa-T23": { "name": null })", false },
        { R"(  // uk- tanks)", false },
        { "   ", false },
        { R"("note": "Duke-of-uk-")", true },
        { R"("USSR-T-34": {})", false }, // the prefixes are lower case
        { R"("poland-50TP": {})", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(VehicleNames::isVehicleLine(QString::fromUtf8(c.line)), c.vehicle);
    }
}

// Every nation's vehicle is a vehicle line by its key, a nation's name and
// the vehicle's code, whose value is an object; a line without such a key is
// one of the known nations' only when it holds their prefix.
TEST(VehicleNamesLines, EveryNationsIdentifierMakesAVehicleLine)
{
    using Kind = VehicleNames::VehicleLineKind;
    const struct
    {
        const char *line;
        Kind kind;
    } cases[] = {
        { R"(    "sweden-S01_Strv_74_A2": { "name": null, "short": null },)", Kind::OtherNation },
        { R"(    "czech-Cz04_T50_51":{"name":null,"short":null},)", Kind::OtherNation },
        { R"(  "italy-It08_Progetto_M40_mod_65" : {)", Kind::OtherNation },
        { R"(  "sweden-S01_Strv_74_A2":)", Kind::OtherNation }, // its object on the next line
        { R"(	"poland-Pl15_60TP_Lewandowskiego": { "name": "60TP", "short": null } // Pl)",
            Kind::OtherNation },
        { R"(    , "sweden-S16_Kranvagn": { "name": "uk-like" })", Kind::OtherNation },
        { R"(    "czech_Cz04_T50_51": { "name": null })", Kind::OtherNation }, // older files
        { R"(    "uk-GB01_Medium_Mark_I": { "name": null, "short": null },)", Kind::KnownNation },
        { R"(    "usa-A01_T1_Cunningham": { "name": null },)", Kind::KnownNation },
        { R"(    "china-Ch01_Type59": { "short": "59" },)", Kind::KnownNation },
        { R"(    "japan-J01_NC27": {},)", Kind::KnownNation },
        { R"(    "germany-G04_PzVI_Tiger_I": { "name": "Tiger" },)", Kind::KnownNation },
        { R"(    "ussr-R07_T-34-85": { "name": null },)", Kind::KnownNation },
        { R"(    "france-F01_RenaultFT": { "name": null },)", Kind::KnownNation },
        // Keys that are no vehicles.
        { R"(  "vehicleNames": {)", Kind::None },
        { R"(    "sweden": { "name": null },)", Kind::None },
        { R"(    "sweden-S01_Strv_74_A2": null,)", Kind::None },
        { R"(    "x-scale": { "value": 1 },)", Kind::None },
        { R"(    "my_settings": { "name": null },)", Kind::None },
        { R"(    "$ref": { "file": "sweden-S01.xc" },)", Kind::None },
        { R"(    "note": "poland-Pl15 is renamed below",)", Kind::None },
        { R"(    "Sweden-S01_Strv_74_A2": { "name": null },)", Kind::None },
        { R"(    // "sweden-S01_Strv_74_A2": { "name": null },)", Kind::None },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(VehicleNames::vehicleLineKind(QString::fromUtf8(c.line)), c.kind);
    }
}

TEST(VehicleNamesLines, KeysAreFoundOutsideStringsAndComments)
{
    const QString line = QStringLiteral(
        R"(  "uk-X": { "name": "short", /* "short": 1 */ "short": ${"a.xc":"b"} })");
    const VehicleNames::VehicleLine parsed = VehicleNames::parseLine(line);
    EXPECT_EQ(parsed.identifier, QStringLiteral("uk-X"));
    EXPECT_EQ(VehicleNames::tokenAt(line, parsed.name), QStringLiteral("\"short\""));
    EXPECT_EQ(VehicleNames::tokenAt(line, parsed.shortName), QStringLiteral("${\"a.xc\":\"b\"}"));

    const QString unclosed = QStringLiteral(R"(  "uk-X)");
    EXPECT_EQ(VehicleNames::parseLine(unclosed).identifier, QString());
}

// Of a key the vehicle's object gives twice, the later one counts, as XVM
// reads it; a second vehicle on the line lends the first none of its keys.
TEST(VehicleNamesLines, TheLaterKeyOfTheVehiclesOwnObjectCounts)
{
    struct Case
    {
        const char *line;
        const char *name;
        const char *shortName;
    };
    // clang-format off
    const Case cases[] = {
        {R"(  "uk-X": { "name": null, "short": null, "name": "Later" },)", "\"Later\"", "null"},
        {R"(  "uk-X": { "short": "S", "name": "N", "short": ${"a.xc":"b"} })", "\"N\"", "${\"a.xc\":\"b\"}"},
        {R"(  "uk-X": { "name": "X" }, "uk-Y": { "name": "Y", "short": "Y" },)", "\"X\"", ""},
        {R"(  "uk-X": { "name": "{{a?b|c}}", "short": "}" }, "name": "outside")", "\"{{a?b|c}}\"", "\"}\""},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromUtf8(c.line);
        const VehicleNames::VehicleLine parsed = VehicleNames::parseLine(line);
        EXPECT_EQ(VehicleNames::tokenAt(line, parsed.name), QString::fromUtf8(c.name));
        EXPECT_EQ(VehicleNames::tokenAt(line, parsed.shortName), QString::fromUtf8(c.shortName));
    }
}

TEST(VehicleNamesLines, CellTextsAndTheTokensTheyAreWrittenAs)
{
    const struct
    {
        const char *token;
        const char *cell;
        const char *written; // the token an edit to this text writes
    } cases[] = {
        { "null", "(default)", "null" },
        { "\"Tiger\"", "Tiger", "\"Tiger\"" },
        { "\"#1\"", "#1", "\"#1\"" },
        { "\"0x1F\"", "0x1F", "\"0x1F\"" },
        { "\"a \\\"b\\\" c\"", "a \"b\" c", "\"a \\\"b\\\" c\"" },
        { "\"C:\\\\tanks\"", "C:\\tanks", "\"C:\\\\tanks\"" },
        { "\"\\u0054-34\"", "T-34", "\"T-34\"" },
        { "\"\"", "", "\"\"" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(VehicleNames::cellText(QString::fromUtf8(c.token)), QString::fromUtf8(c.cell));
        EXPECT_EQ(
            VehicleNames::tokenForCell(QString::fromUtf8(c.cell)), QString::fromUtf8(c.written));
    }
    // Bare tokens show as written.
    EXPECT_EQ(VehicleNames::cellText(QStringLiteral("7")), QStringLiteral("7"));
}

// ------------------------------------------------------------------ saving

TEST(VehicleNamesSave, AnUnchangedSaveDoesNotTouchTheFile)
{
    Fixture f;
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(f.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    // Edits that end where they started count as no change.
    f.edit(2, Name, QStringLiteral("#2"));
    f.edit(2, Name, QStringLiteral("#1"));
    f.edit(0, Name, QStringLiteral("null"));

    EXPECT_FALSE(f.model.hasChanges());
    EXPECT_TRUE(f.save());
    EXPECT_EQ(f.bytes(), f.original);
    EXPECT_EQ(
        QFileInfo(f.path()).lastModified().toUTC().toSecsSinceEpoch(), past.toSecsSinceEpoch());
}

TEST(VehicleNamesSave, ARenamedVehicleIsWrittenQuotedIntoItsOwnLine)
{
    Fixture f;
    ASSERT_TRUE(f.edit(0, Name, QStringLiteral("Тридцатьчетвёрка")));
    ASSERT_TRUE(f.save());
    EXPECT_EQ(f.bytes(),
        f.originalWith(R"("ussr-T-34":    { "name": null,)",
            R"("ussr-T-34":    { "name": "Тридцатьчетвёрка",)"));
}

TEST(VehicleNamesSave, ANameIsNeverWrittenAsAColour)
{
    Fixture f;
    // Only the short name changes: "#1" and the bare 7's neighbours stay.
    ASSERT_TRUE(f.edit(2, Short, QStringLiteral("#7")));
    ASSERT_TRUE(f.edit(3, Short, QStringLiteral("E")));
    ASSERT_TRUE(f.save());
    QByteArray expected
        = f.originalWith(R"({ "name": "#1", "short": 7 })", R"({ "name": "#1", "short": "#7" })");
    expected.replace(R"({ "name": "0x1F", "short": null })", R"({ "name": "0x1F", "short": "E" })");
    EXPECT_EQ(f.bytes(), expected);
}

TEST(VehicleNamesSave, AnEmptiedCellShowsDefaultAndSavesNull)
{
    Fixture f;
    ASSERT_TRUE(f.edit(1, Name, QString()));
    EXPECT_EQ(f.cell(1, Name), QStringLiteral("(default)"));
    ASSERT_TRUE(f.edit(5, Short, QStringLiteral("null")));
    EXPECT_EQ(f.cell(5, Short), QStringLiteral("(default)"));
    ASSERT_TRUE(f.save());
    QByteArray expected = f.originalWith(
        R"({ "name": "Семёрка", "short": null })", R"({ "name": null, "short": null })");
    expected.replace(R"("short": "short" },)", R"("short": null },)");
    EXPECT_EQ(f.bytes(), expected);
}

TEST(VehicleNamesSave, QuotesInANameAreEscapedAndKeysInsideValuesAreNotTouched)
{
    Fixture f;
    ASSERT_TRUE(f.edit(5, Name, QStringLiteral("Type \"113\"")));
    ASSERT_TRUE(f.save());
    EXPECT_EQ(f.bytes(),
        f.originalWith(R"({ "name": "A \"short\" name", "short": "short" })",
            R"({ "name": "Type \"113\"", "short": "short" })"));
    ASSERT_TRUE(f.model.load(f.section, f.configDir()));
    EXPECT_EQ(f.cell(5, Name), QStringLiteral("Type \"113\""));
}

TEST(VehicleNamesSave, AVehicleLineAddedBeforeTheSaveDoesNotShiftNames)
{
    Fixture f;
    ASSERT_TRUE(f.edit(1, Short, QStringLiteral("IS")));
    ASSERT_TRUE(f.edit(6, Name, QStringLiteral("STB")));
    // Another program adds a vehicle above them and removes one below.
    const QByteArray added = "    \"usa-M6\":       { \"name\": null, \"short\": null },\r\n";
    QByteArray changed = f.original;
    changed.replace(
        "    \"ussr-T-34\":    { \"name\": null", added + "    \"ussr-T-34\":    { \"name\": null");
    changed.replace("    \"usa-T110E5\":   { \"name\": null },\r\n", "");
    ASSERT_TRUE(TestSupport::writeBytes(f.path(), changed));

    ASSERT_TRUE(f.save());
    QByteArray expected = changed;
    expected.replace(R"("ussr-IS-7":    { "name": "Семёрка", "short": null })",
        R"("ussr-IS-7":    { "name": "Семёрка", "short": "IS" })");
    expected.replace(R"({"name":null,"short":null})", R"({"name":"STB","short":null})");
    EXPECT_EQ(f.bytes(), expected);
}

TEST(VehicleNamesSave, ASecondLineOfAnIdentifierTakesTheSecondRow)
{
    Fixture f;
    ASSERT_TRUE(f.edit(7, Short, QStringLiteral("T2")));
    ASSERT_TRUE(f.save());
    EXPECT_EQ(f.bytes(),
        f.originalWith(
            R"({ "name": "Twin", "short": null })", R"({ "name": "Twin", "short": "T2" })"));
}

TEST(VehicleNamesSave, AVehicleGoneFromTheFileIsNamedAndTheOtherLinesStayAsTheyAre)
{
    Fixture f;
    ASSERT_TRUE(f.edit(8, Name, QStringLiteral("Gone")));
    QByteArray changed = f.original;
    changed.replace("  \"uk-FV4005\": { \"name\": null, \"short\": null },\r\n", "");
    ASSERT_TRUE(TestSupport::writeBytes(f.path(), changed));
    QDateTime past = QDateTime::currentDateTimeUtc().addDays(-1);
    {
        QFile file(f.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(past, QFileDevice::FileModificationTime));
    }
    QString error;
    // The save itself succeeds: the page then shows the file.
    EXPECT_TRUE(f.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("uk-FV4005"))) << error.toStdString();
    EXPECT_EQ(f.bytes(), changed);
    EXPECT_EQ(
        QFileInfo(f.path()).lastModified().toUTC().toSecsSinceEpoch(), past.toSecsSinceEpoch());
}

// Another program puts a vehicle's value on a line of its own after the
// load, or takes its key out: the changed cell can no longer be written into
// its line, and the save names the vehicle with what became of the value
// instead of dropping the change without a word.
TEST(VehicleNamesSave, AValueMovedOffItsLineOrTakenOutIsNamedWithWhy)
{
    struct Case
    {
        const char *name;
        const char *to;
        const char *why;
    };
    const Case cases[] = {
        { "MovedOffItsLine", "\"ussr-T-34\":    {\r\n  \"name\": null,",
            "ussr-T-34 \u2014 the file holds its value in a form a save does not write into" },
        { "KeyTakenOut", "\"ussr-T-34\":    {",
            "ussr-T-34 \u2014 the key is no longer in the file" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        ASSERT_TRUE(f.edit(0, Name, QStringLiteral("T34")));
        const QByteArray changed = f.originalWith(R"("ussr-T-34":    { "name": null,)", c.to);
        ASSERT_TRUE(TestSupport::writeBytes(f.path(), changed));
        QString error;
        // The save itself succeeds: the page then shows the file.
        EXPECT_TRUE(f.save(&error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.why))) << error.toStdString();
        EXPECT_EQ(f.bytes(), changed);
    }
}

TEST(VehicleNamesSave, AFileThatLostItsSectionIsLeftAloneAndReported)
{
    Fixture f;
    ASSERT_TRUE(f.edit(0, Name, QStringLiteral("T")));
    const QByteArray changed = TestSupport::readBytes(
        TestSupport::fixturePath(QStringLiteral("lists/vehiclenames_nokey.xc")));
    ASSERT_TRUE(TestSupport::writeBytes(f.path(), changed));
    QString error;
    EXPECT_FALSE(f.save(&error));
    EXPECT_TRUE(error.contains(f.path())) << qPrintable(error);
    EXPECT_EQ(f.bytes(), changed);
    EXPECT_TRUE(f.model.hasChanges()); // the player's edit is still there
}

TEST(VehicleNamesSave, AFileThatCannotBeReadIsReportedAndTheEditKept)
{
    Fixture f;
    ASSERT_TRUE(f.edit(0, Name, QStringLiteral("T")));
    QFile::remove(f.path());
    QString error;
    EXPECT_FALSE(f.save(&error));
    EXPECT_TRUE(error.contains(f.path())) << qPrintable(error);
    EXPECT_FALSE(QFile::exists(f.path()));
    EXPECT_EQ(f.cell(0, Name), QStringLiteral("T"));
}

TEST(VehicleNamesSave, LineEndsEncodingAndMarkOfTheFileAreKept)
{
    // The fixture's text with other line ends, in other encodings: a rename
    // changes the bytes of its own line and nothing else.
    const struct
    {
        const char *name;
        const char *lineEnd;
        bool finalLineEnd;
        TextEncoding encoding;
    } cases[] = {
        { "LF only, no final line end", "\n", false, TextEncoding::Utf8 },
        { "lone CR", "\r", true, TextEncoding::Utf8Bom },
        { "Windows-1251", "\r\n", false, TextEncoding::Windows1251 },
        { "UTF-16 LE", "\n", true, TextEncoding::Utf16LeBom },
        { "UTF-16 BE", "\r\n", false, TextEncoding::Utf16BeBom },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const QStringList lines = SectionFile::decode(f.original, nullptr);
        auto bytesOf = [&](const QStringList &text) {
            QString joined = text.join(QLatin1String(c.lineEnd));
            if (c.finalLineEnd)
                joined += QLatin1String(c.lineEnd);
            QByteArray bytes = SectionFile::encode({ joined }, c.encoding);
            bytes.chop(
                c.encoding == TextEncoding::Utf16LeBom || c.encoding == TextEncoding::Utf16BeBom
                    ? 4
                    : 2); // encode() ends the one line with CR LF
            return bytes;
        };
        ASSERT_TRUE(TestSupport::writeBytes(f.path(), bytesOf(lines)));
        ASSERT_TRUE(f.model.load(f.section, f.configDir()));
        ASSERT_EQ(f.cell(0, Id), QStringLiteral("ussr-T-34"));
        ASSERT_TRUE(f.edit(0, Name, QStringLiteral("Т")));
        ASSERT_TRUE(f.save());

        QStringList expected = lines;
        expected[7].replace(QStringLiteral("\"name\": null"), QStringLiteral("\"name\": \"Т\""));
        EXPECT_EQ(f.bytes(), bytesOf(expected));
    }
}

// ------------------------------------------------------------------ finding

TEST(VehicleNamesFind, ColumnByColumnFromTheHeaderDownIgnoringCase)
{
    Fixture f;
    f.model.setHeaderData(Id, Qt::Horizontal, QStringLiteral("Vehicle"));
    f.model.setHeaderData(Name, Qt::Horizontal, QStringLiteral("Name"));
    f.model.setHeaderData(Short, Qt::Horizontal, QStringLiteral("Short name"));

    // "short" is in a name, a short name and the header of column 2; the
    // name column comes first, the header of a column before its rows.
    QVector<Model::Cell> found;
    for (auto cell = f.model.find(QStringLiteral("SHORT")); cell;
         cell = f.model.find(QStringLiteral("SHORT"), cell))
        found.append(*cell);
    const QVector<Model::Cell> expected = { { Name, 5 }, { Short, -1 }, { Short, 5 } };
    EXPECT_EQ(found, expected);

    // A text in an identifier and in a name is found in the identifier first.
    f.edit(1, Name, QStringLiteral("Maus II"));
    const auto first = f.model.find(QStringLiteral("maus"));
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (Model::Cell { Id, 2 }));
    const auto next = f.model.find(QStringLiteral("maus"), first);
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, (Model::Cell { Name, 1 }));
    EXPECT_FALSE(f.model.find(QStringLiteral("maus"), next));

    EXPECT_FALSE(f.model.find(QStringLiteral("no such tank")));
    EXPECT_FALSE(f.model.find(QString()));
}

// Older files name vehicles with "_" after the nation ("china_Ch01_Type59"):
// every such vehicle is a row, and a rename is written into its own line.
TEST(VehicleNamesSave, IdentifiersWithAnUnderscoreAfterTheNationAreReadAndWritten)
{
    Fixture f(
        FileBytes { "{\n  \"vehicleNames\": {\n"
                    "    \"china_Ch01_Type59\": { \"name\": null, \"short\": null },\n"
                    "    \"ussr_R04_T-34\":     { \"name\": null, \"short\": \"T-34\" },\n"
                    "    \"germany_G04_PzVI_Tiger_I\": { \"name\": \"Tiger\", \"short\": null }\n"
                    "  }\n}\n" });
    ASSERT_TRUE(f.loaded);
    ASSERT_EQ(f.model.rowCount(), 3);
    EXPECT_EQ(f.cell(0, Id), QStringLiteral("china_Ch01_Type59"));
    EXPECT_EQ(f.cell(1, Short), QStringLiteral("T-34"));
    EXPECT_EQ(f.cell(2, Name), QStringLiteral("Tiger"));

    ASSERT_TRUE(f.edit(1, Name, QStringLiteral("Тридцатьчетвёрка")));
    QString error;
    ASSERT_TRUE(f.save(&error)) << error.toStdString();
    EXPECT_EQ(f.bytes(),
        f.originalWith("\"ussr_R04_T-34\":     { \"name\": null,",
            "\"ussr_R04_T-34\":     { \"name\": \"Тридцатьчетвёрка\","));
}

// Two copies of the program rename two vehicles of one file at the same
// moment, round after round: every save succeeds and the file holds both
// names after each round, the later save having made its change again on the
// file the other left.
TEST(VehicleNamesSave, TwoCopiesSavingOneFileAtOnceKeepBothChanges)
{
    Fixture f;
    ASSERT_TRUE(f.loaded);
    constexpr int kRounds = 20;
    struct Copy
    {
        int row;
        TestSupport::Pipe go;
        TestSupport::Pipe done;
        pid_t pid = -1;
    };
    Copy copies[] = { { 0, {}, {}, -1 }, { 2, {}, {}, -1 } };
    for (Copy &copy : copies) {
        ASSERT_TRUE(copy.go.ok && copy.done.ok);
        copy.pid = ::fork();
        ASSERT_GE(copy.pid, 0);
        if (copy.pid == 0) {
            for (int round = 0; round < kRounds && copy.go.receive() == 'g'; ++round) {
                f.edit(copy.row, Name, QStringLiteral("r%1").arg(round));
                const bool saved = f.save();
                // As the grid does after a save: it shows the file anew.
                f.model.load(f.section, f.configDir());
                copy.done.send(saved ? 'k' : 'f');
            }
            std::_Exit(0);
        }
    }
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (const Copy &copy : copies)
            copy.go.send('g');
        for (const Copy &copy : copies)
            EXPECT_EQ(copy.done.receive(), 'k') << copy.row;
        Model read;
        ConfigSection section;
        section.FileName = kFile;
        ASSERT_TRUE(read.load(section, f.configDir()));
        bool both = true;
        for (const Copy &copy : copies) {
            const QString name = read.index(copy.row, Name).data().toString();
            EXPECT_EQ(name, QStringLiteral("r%1").arg(round)) << copy.row;
            both = both && name == QStringLiteral("r%1").arg(round);
        }
        if (!both)
            break;
    }
    for (const Copy &copy : copies) {
        copy.go.send('q');
        int status = 0;
        ::waitpid(copy.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

// An old line kept in a block comment over several lines is no row: the
// grid shows the live line alone, and an edit is written there.
TEST(VehicleNamesSave, AVehicleLineInABlockCommentIsNoRow)
{
    Fixture f(FileBytes { "{\n  \"vehicleNames\": {\n    /*\n"
                          "    \"ussr-T-34\": { \"name\": null, \"short\": \"old\" },\n"
                          "    */\n"
                          "    \"ussr-T-34\": { \"name\": null, \"short\": \"T-34\" }\n"
                          "  }\n}\n" });
    ASSERT_TRUE(f.loaded);
    ASSERT_EQ(f.model.rowCount(), 1);
    EXPECT_EQ(f.cell(0, Short), QStringLiteral("T-34"));
    ASSERT_TRUE(f.edit(0, Short, QStringLiteral("NEW")));
    ASSERT_TRUE(f.save());
    EXPECT_EQ(f.bytes(),
        f.originalWith(
            "{ \"name\": null, \"short\": \"T-34\" }", "{ \"name\": null, \"short\": \"NEW\" }"));
}

// A file that holds vehicles of nations beyond the seven known ones, mixed
// with them: every vehicle is a row, the known nations' in file order first,
// then the others in file order; keys that are no vehicles make no row, and a
// rename of another nation's vehicle is written into its own line.
TEST(VehicleNamesSave, EveryNationsVehiclesAreRowsAndAreWritten)
{
    Fixture f(FileBytes {
        "\xEF\xBB\xBF{\n  \"vehicleNames\": {\n"
        "    \"ussr-R07_T-34-85\":          { \"name\": null, \"short\": null },\n"
        "    \"sweden-S01_Strv_74_A2\":     { \"name\": null, \"short\": \"Strv 74\" },\n"
        "    \"germany-G04_PzVI_Tiger_I\":  { \"name\": \"Tiger\", \"short\": null },\n"
        "    \"czech-Cz04_T50_51\":         { \"name\": null, \"short\": null },\n"
        "    // \"poland-Pl15_60TP_Lewandowskiego\": { \"name\": \"old\", \"short\": null },\n"
        "    \"sweden\": { \"name\": null },\n"
        "    \"italy-It08_Progetto_M40_mod_65\": { \"name\": null, \"short\": null },\n"
        "    \"poland-Pl15_60TP_Lewandowskiego\": { \"name\": null, \"short\": \"60TP\" },\n"
        "    \"uk-GB01_Medium_Mark_I\":     { \"name\": null, \"short\": null }\n"
        "  }\n}" });
    ASSERT_TRUE(f.loaded);
    const char *const ids[] = { "ussr-R07_T-34-85", "germany-G04_PzVI_Tiger_I",
        "uk-GB01_Medium_Mark_I", "sweden-S01_Strv_74_A2", "czech-Cz04_T50_51",
        "italy-It08_Progetto_M40_mod_65", "poland-Pl15_60TP_Lewandowskiego" };
    ASSERT_EQ(f.model.rowCount(), int(std::size(ids)));
    for (int r = 0; r < f.model.rowCount(); ++r)
        EXPECT_EQ(f.cell(r, Id), QLatin1String(ids[r])) << r;
    EXPECT_EQ(f.cell(3, Short), QStringLiteral("Strv 74"));
    EXPECT_EQ(f.cell(6, Short), QStringLiteral("60TP"));

    ASSERT_TRUE(f.edit(6, Name, QStringLiteral("60TP Lewandowskiego")));
    ASSERT_TRUE(f.edit(3, Short, QStringLiteral("Strv")));
    ASSERT_TRUE(f.edit(2, Short, QStringLiteral("Mk I")));
    QString error;
    ASSERT_TRUE(f.save(&error)) << error.toStdString();
    QByteArray expected = f.originalWith(
        R"("poland-Pl15_60TP_Lewandowskiego": { "name": null, "short": "60TP" })",
        R"("poland-Pl15_60TP_Lewandowskiego": { "name": "60TP Lewandowskiego", "short": "60TP" })");
    expected.replace(
        R"({ "name": null, "short": "Strv 74" })", R"({ "name": null, "short": "Strv" })");
    expected.replace(R"("uk-GB01_Medium_Mark_I":     { "name": null, "short": null })",
        R"("uk-GB01_Medium_Mark_I":     { "name": null, "short": "Mk I" })");
    EXPECT_EQ(f.bytes(), expected);
}
