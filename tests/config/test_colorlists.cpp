// The colours file's named values and threshold tables: what a load reads
// and which bytes a save writes.

#include "config/colorlists.h"
#include "config/configsection.h"
#include "config/sectionfile.h"
#include "testsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The names of the three named lists the tests read; in kFile, "system" and "vtype" stand inside
// "colors".
const QString kDef = QStringLiteral("def");
const QString kSystem = QStringLiteral("system");
const QString kVtype = QStringLiteral("vtype");

// A table is named by a plain text; the helper only converts it.
QString tablePattern(const char *name)
{
    return QLatin1String(name);
}

QStringList linesOf(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// The lines that differ, as "index: text".
QStringList changedLines(const QStringList &before, const QStringList &after)
{
    QStringList changed;
    // Only the indexes of `after` are compared, and the expectations give each changed line by its
    // index in the saved text.
    for (int i = 0; i < after.size(); ++i) {
        if (before.value(i) != after.at(i))
            changed << QString::number(i) + QLatin1String(": ") + after.at(i);
    }
    return changed;
}

const char *const kFile = R"({
  "def": {
    "al": "0x96FF00",
    //"old": "0x111111",
    // "blind": "0x6699FF",
    "lit": ${"def.al"},
    "bare": 0x000000,
    "bad": "0xGG0000",
    "heal": "0x00FF99", "dmg": "0xFF6600",
    "next":
      "0xABCDEF",
    "colorRating": {
      "good": "0x60FF00"
    }
  },
  "colors": {
    "system": {
      "ally_alive": ${"def.al"},
      "enemy_alive": "0xF50800"
},
    "vtype": {
      "LT":  "0xA2FF9A",
      "MT":  "0xFFF198",
      "HT":  "0xFFACAC",
      "SPG": "0xEFAEFF",
      "TD":  "0xA0CFFF",
      "usingInHangar":false
    },
    "hp":[
      { "value": 201,  "color": ${"def.al"} },
      // a comment line
      //{ "value": 300, "color": "0x000000" },
      { "value": 1001, "color": "0xFFCC22" }
    ],
    "wn8effd": [
      { "value": 0.6, "color": "0x111111" }
    ],
    "damageRating": [
      { "value": 20, "color": "0x222222" }
    ],
    "hitsRatio": [
      { "value": 47.5, "color": "0x333333" }
    ]
  }
})";

} // namespace

TEST(ColorLists, ReadsTheDefListAsShownColours)
{
    // "def" is read up to "colorRating"; the "good" nested in that object is no entry of the list.
    const NamedColorList list = readNamedColors(linesOf(kFile), kDef);
    ASSERT_TRUE(list.found);
    QStringList keys;
    for (const NamedColor &entry : list.entries)
        keys << entry.key;
    // "//" right before the quote takes no place; "// " with a blank is shown.
    EXPECT_EQ(keys.join(QLatin1Char(' ')), QStringLiteral("al blind lit bare bad heal dmg next"));

    const NamedColor &al = list.entries.at(0);
    EXPECT_EQ(al.shown.text, QStringLiteral("#96FF00"));
    ASSERT_TRUE(al.shown.color.has_value());
    EXPECT_EQ(*al.shown.color, HexToTColor(QStringLiteral("#96FF00")).value());
    EXPECT_TRUE(al.shown.readable);
    EXPECT_FALSE(al.commented);

    EXPECT_TRUE(list.entries.at(1).commented);
    // A reference is shown as the bare name with no colour. An unquoted 0x value shows as a lone
    // "#" and is unreadable. A quoted value with letters that are no hex digits keeps its text but
    // has no colour.
    EXPECT_EQ(list.entries.at(2).shown.text, QStringLiteral("def.al"));
    EXPECT_TRUE(list.entries.at(2).shown.isReference);
    EXPECT_FALSE(list.entries.at(2).shown.color.has_value());
    EXPECT_EQ(list.entries.at(3).shown.text, QStringLiteral("#"));
    EXPECT_FALSE(list.entries.at(3).shown.readable);
    EXPECT_EQ(list.entries.at(4).shown.text, QStringLiteral("#GG0000"));
    EXPECT_FALSE(list.entries.at(4).shown.color.has_value());
    // "dmg" shares its line with "heal", and "next"'s value stands on the following line; both are
    // read.
    EXPECT_EQ(list.entries.at(6).shown.text, QStringLiteral("#FF6600"));
    EXPECT_EQ(list.entries.at(7).shown.text, QStringLiteral("#ABCDEF"));
}

TEST(ColorLists, FindsTheLastEntryBeforeABraceInColumnZero)
{
    const NamedColorList list = readNamedColors(linesOf(kFile), kSystem);
    // The brace in column zero ends "system" after its second entry.
    ASSERT_EQ(list.entries.size(), 2);
    EXPECT_EQ(list.entries.at(1).key, QStringLiteral("enemy_alive"));
    EXPECT_EQ(list.entries.at(1).shown.text, QStringLiteral("#F50800"));
}

TEST(ColorLists, FiveColoursThenABooleanWithoutABlank)
{
    const QStringList lines = linesOf(kFile);
    const NamedColorList list = readNamedColors(lines, kVtype);
    // Five colours and the boolean make six entries.
    ASSERT_EQ(list.entries.size(), 6);
    EXPECT_TRUE(list.entries.at(5).isBoolean);
    EXPECT_FALSE(list.entries.at(5).boolean);

    // The boolean edit changes only "false" to "true" and keeps the missing blank after the colon.
    const QStringList saved = saveNamedColors(lines, kVtype, { { "usingInHangar", 0, {}, true } });
    EXPECT_EQ(changedLines(lines, saved),
        QStringList { QStringLiteral("26:       \"usingInHangar\":true") });
}

TEST(ColorLists, NothingToWriteLeavesEveryLine)
{
    const QStringList lines = linesOf(kFile);
    // An empty edit list hands back the input lines, for a named list and for a table alike.
    EXPECT_EQ(saveNamedColors(lines, kDef, {}), lines);
    EXPECT_EQ(saveColorTable(lines, tablePattern("hp"), {}), lines);
}

TEST(ColorLists, WritesEachValueAtItsOwnToken)
{
    struct Case
    {
        const char *name;
        NamedColorEdit edit;
        QString line;
    };
    // Each case saves one edit to "def", and an empty expected text means no line changed, so
    // writing the same colour back leaves even the token's spelling. A typed colour becomes a
    // quoted "0x" token that keeps the case as typed, and a name becomes ${"..."}.
    const Case cases[] = {
        { "unchanged_colour_writes_the_same_token", { "al", 0, QStringLiteral("#96FF00"), {} },
            QString() },
        { "typed_colour_becomes_quoted_0x", { "al", 0, QStringLiteral("#12ab3C"), {} },
            QStringLiteral("2:     \"al\": \"0x12ab3C\",") },
        { "name_becomes_a_reference", { "bare", 0, QStringLiteral("def.al"), {} },
            QStringLiteral("6:     \"bare\": ${\"def.al\"},") },
        { "second_value_of_a_line", { "dmg", 0, QStringLiteral("#000001"), {} },
            QStringLiteral("8:     \"heal\": \"0x00FF99\", \"dmg\": \"0x000001\",") },
        { "value_on_the_next_line", { "next", 0, QStringLiteral("#000002"), {} },
            QStringLiteral("10:       \"0x000002\",") },
    };
    const QStringList lines = linesOf(kFile);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RefusedValues notWritten;
        const QStringList saved = saveNamedColors(lines, kDef, { c.edit }, &notWritten);
        // Joining with '|' makes the changes one text, so a case with no change expects an empty
        // one.
        EXPECT_EQ(changedLines(lines, saved).join(QLatin1Char('|')), c.line);
        EXPECT_TRUE(notWritten.isEmpty());
    }
}

TEST(ColorLists, WritesNothingIntoCommentsOrForTextThatIsNoColour)
{
    const QStringList lines = linesOf(kFile);
    RefusedValues notWritten;
    // Three refusals, none of which writes a byte: "blind" stands in a comment, "#12\"}" is no
    // colour, and "gone" has no key in the list.
    const QStringList saved = saveNamedColors(lines, kDef,
        { { "blind", 0, QStringLiteral("#000000"), {} }, { "al", 0, QStringLiteral("#12\"}"), {} },
            { "gone", 0, QStringLiteral("#000000"), {} } },
        &notWritten);
    EXPECT_EQ(saved, lines);
    EXPECT_EQ(notWritten,
        (RefusedValues { { "blind", RefusedValue::Reason::Changed, {} },
            { "al", RefusedValue::Reason::NotAColor, QStringLiteral("#12\"}") },
            { "gone", RefusedValue::Reason::KeyGone, {} } }));
}

TEST(ColorLists, ASystemReferenceIsWrittenBackAsAReference)
{
    const QStringList lines = linesOf(kFile);
    const NamedColorList list = readNamedColors(lines, kSystem);
    EXPECT_EQ(list.entries.at(0).shown.text, QStringLiteral("def.al"));
    // A "def" name may be written into "system"; it goes in as a reference.
    const QStringList saved
        = saveNamedColors(lines, kSystem, { { "enemy_alive", 0, QStringLiteral("def.lit"), {} } });
    EXPECT_EQ(changedLines(lines, saved),
        QStringList { QStringLiteral("18:       \"enemy_alive\": ${\"def.lit\"}") });
}

TEST(ColorLists, AKeyInsertedOutsideTheProgramMovesNoValue)
{
    const QStringList loaded = linesOf(kFile);
    QStringList now = loaded;
    now.insert(3, QStringLiteral("    \"new\": \"0x000000\","));
    const QStringList saved
        = saveNamedColors(now, kDef, { { "lit", 0, QStringLiteral("#ABABAB"), {} } });
    EXPECT_EQ(
        changedLines(now, saved), QStringList { QStringLiteral("6:     \"lit\": \"0xABABAB\",") });
}

TEST(ColorLists, KeysWithPatternCharactersAreMatchedAsText)
{
    const QStringList lines = linesOf("{\n \"def\": {\n  \"a(b).c+\": \"0x000000\",\n  \"abxc\": "
                                      "\"0x000000\",\n  \"colorRating\": {}\n }\n}");
    const NamedColorList list = readNamedColors(lines, kDef);
    ASSERT_EQ(list.entries.size(), 2);
    const QStringList saved
        = saveNamedColors(lines, kDef, { { "a(b).c+", 0, QStringLiteral("#FFFFFF"), {} } });
    EXPECT_EQ(changedLines(lines, saved),
        QStringList { QStringLiteral("2:   \"a(b).c+\": \"0xFFFFFF\",") });
}

TEST(ColorLists, ReadsTableRowsAlsoUnderAHeaderWithoutTheBlank)
{
    // "hp":[ has no blank after the colon and is still found.
    const ColorTable table = readColorTable(linesOf(kFile), tablePattern("hp"));
    ASSERT_TRUE(table.found);
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows.at(0).threshold, QStringLiteral("201"));
    EXPECT_EQ(table.rows.at(0).shown.text, QStringLiteral("def.al"));
    EXPECT_TRUE(table.rows.at(1).commented);
    EXPECT_EQ(table.rows.at(2).shown.text, QStringLiteral("#FFCC22"));
}

TEST(ColorLists, TableRowsGoIntoTheirOwnLinesOnly)
{
    const QStringList lines = linesOf(kFile);
    const ColorTable table = readColorTable(lines, tablePattern("hp"));
    RefusedValues notWritten;
    // Refusal labels count from one: index 1, the commented row, is "2", and index 3, past the
    // three rows, is "4".
    const QStringList saved = saveColorTable(lines, tablePattern("hp"),
        { { 2, table.rows.at(2).text, QStringLiteral("1500"), QStringLiteral("def.al") },
            { 1, table.rows.at(1).text, QStringLiteral("5"), {} },
            { 3, QStringLiteral("{ leftover }"), QStringLiteral("5"), {} } },
        &notWritten);
    // The header without its blank leaves the top lines alone; the commented
    // row and a row left over from a longer earlier load write nothing.
    EXPECT_EQ(changedLines(lines, saved),
        QStringList { QStringLiteral("32:       { \"value\": 1500, \"color\": ${\"def.al\"} }") });
    EXPECT_EQ(notWritten,
        (RefusedValues { { "2", RefusedValue::Reason::Changed, {} },
            { "4", RefusedValue::Reason::Changed, {} } }));
}

TEST(ColorLists, ARowThatChangedSinceTheLoadOrATypedQuoteIsNotWritten)
{
    const QStringList lines = linesOf(kFile);
    const ColorTable table = readColorTable(lines, tablePattern("hp"));
    RefusedValues notWritten;
    // This loaded text does not match row 0's line, so the row counts as changed. The typed
    // "1\"\n" is refused as no number, and no line changes.
    const QStringList saved = saveColorTable(lines, tablePattern("hp"),
        { { 0, QStringLiteral("\"value\": 200, \"color\": ${\"def.al\"}"), QStringLiteral("1"),
              {} },
            { 2, table.rows.at(2).text, QStringLiteral("1\"\n"), {} } },
        &notWritten);
    EXPECT_EQ(saved, lines);
    EXPECT_EQ(notWritten,
        (RefusedValues { { "1", RefusedValue::Reason::Changed, {} },
            { "3", RefusedValue::Reason::NotANumber, QStringLiteral("1\"\n") } }));
}

TEST(ColorLists, RowsOfTheLastThreeTablesAreSavedIntoTheirOwnTables)
{
    const QStringList lines = linesOf(kFile);
    QStringList saved = lines;
    // Each table is read from the text the previous save returned, so the three saves build on one
    // another, and each table must hold exactly one row.
    for (const char *name : { "wn8effd", "damageRating", "hitsRatio" }) {
        const ColorTable table = readColorTable(saved, tablePattern(name));
        ASSERT_EQ(table.rows.size(), 1) << name;
        saved = saveColorTable(saved, tablePattern(name),
            { { 0, table.rows.at(0).text, QStringLiteral("9"), QStringLiteral("#ABCDEF") } });
    }
    EXPECT_EQ(changedLines(lines, saved),
        (QStringList { QStringLiteral("35:       { \"value\": 9, \"color\": \"0xABCDEF\" }"),
            QStringLiteral("38:       { \"value\": 9, \"color\": \"0xABCDEF\" }"),
            QStringLiteral("41:       { \"value\": 9, \"color\": \"0xABCDEF\" }") }));
}

TEST(ColorLists, ABlockInACommentIsNoBlock)
{
    // The first line is a block comment that looks like a "def" object; only the real one after it
    // gives entries.
    const QStringList lines
        = linesOf("/* \"def\": { \"x\": \"0x000000\", \"colorRating\" */\n{\n "
                  "\"def\": {\n  \"al\": \"0x96FF00\",\n  \"colorRating\": {}\n}");
    const NamedColorList list = readNamedColors(lines, kDef);
    ASSERT_EQ(list.entries.size(), 1);
    EXPECT_EQ(list.entries.at(0).key, QStringLiteral("al"));
}

TEST(ColorLists, NamesAreResolvedByTheirOwnEntry)
{
    SubstitutionList names;
    // Each entry is "name=value", and a value may be another name.
    names.add(QStringLiteral("def.a=def.b"));
    names.add(QStringLiteral("def.b=#102030"));
    names.add(QStringLiteral("def.loop=def.loop"));
    EXPECT_EQ(colorOfName(names, QStringLiteral("def.a")), HexToTColor(QStringLiteral("#102030")));
    // The lookup ignores case. A name that loops back to itself gives no colour, and so does
    // "def", which has no entry of its own.
    EXPECT_EQ(colorOfName(names, QStringLiteral("DEF.B")), HexToTColor(QStringLiteral("#102030")));
    EXPECT_FALSE(colorOfName(names, QStringLiteral("def.loop")).has_value());
    EXPECT_FALSE(colorOfName(names, QStringLiteral("def")).has_value());
}

TEST(ColorLists, PatchingAFileKeepsItsLineEndsAndMissingFinalLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.xc"));
    // Line ends are mixed, "\n" with one "\r\n", and the text has no final line end.
    const QByteArray bytes("{\n \"def\": {\r\n  \"al\": \"0x96FF00\"\n }\n}");
    ASSERT_TRUE(TestSupport::writeBytes(path, bytes));
    ConfigSection section;
    section.FileName = QStringLiteral("colors.xc");
    const QString dirPath = dir.path() + QLatin1Char('/');
    // load and save both take the directory with its trailing slash and join FileName to it.
    ASSERT_TRUE(section.load(dirPath));
    ASSERT_TRUE(section.save(dirPath));
    // A load followed by a save with no edit must give back the very same bytes, line ends
    // included.
    EXPECT_EQ(TestSupport::readBytes(path), bytes);
    section.Lines
        = saveNamedColors(section.Lines, kDef, { { "al", 0, QStringLiteral("#000000"), {} } });
    ASSERT_TRUE(section.save(dirPath));
    // After the edit only the colour digits differ; the "\r\n" and the missing final line end
    // remain.
    EXPECT_EQ(TestSupport::readBytes(path),
        QByteArray("{\n \"def\": {\r\n  \"al\": \"0x000000\"\n }\n}"));
}

// A reference written with blanks (${ "def.ally" }) ends no list, nor does a
// macro with braces in a string.
TEST(ColorLists, AReferenceWithBlanksOrAMacroEndsNoList)
{
    const QStringList lines
        = linesOf("{\n  \"def\": { \"ally\": \"0x96FF00\", \"enemy\": \"0xF50800\" },\n"
                  "  \"system\": {\n"
                  "    \"ally_alive\": ${ \"def.ally\" },\n"
                  "    \"label\": \"{{hp<50?0xFF0000|0x00FF00}}\",\n"
                  "    \"enemy_alive\": \"0xF50800\"\n  },\n"
                  "  \"damage\": { \"x\": \"0x000000\" }\n}");
    const NamedColorList list = readNamedColors(lines, kSystem);
    // The three entries are the reference written with blanks, the macro label, which is
    // unreadable, and "enemy_alive"; "damage" after the list is not read.
    ASSERT_EQ(list.entries.size(), 3);
    EXPECT_EQ(list.entries.at(0).shown.text, QStringLiteral("def.ally"));
    EXPECT_TRUE(list.entries.at(0).shown.readable);
    EXPECT_FALSE(list.entries.at(1).shown.readable);
    EXPECT_EQ(list.entries.at(2).key, QStringLiteral("enemy_alive"));

    const QStringList saved = saveNamedColors(lines, kSystem,
        { { "ally_alive", 0, QStringLiteral("def.enemy"), {} },
            { "enemy_alive", 0, QStringLiteral("#000001"), {} } });
    EXPECT_EQ(changedLines(lines, saved),
        (QStringList { QStringLiteral("3:     \"ally_alive\": ${\"def.enemy\"},"),
            QStringLiteral("5:     \"enemy_alive\": \"0x000001\"") }));
}

// A row is read by its keys, as XVM reads it: whatever their order, or
// with another member before them, the threshold edit gets "value" and a
// typed threshold never lands on the colour; an object of the row's own
// ("textFormat": { "color": ... }) is no value of it.
TEST(ColorLists, ARowIsReadAndWrittenByItsKeysWhateverTheirOrder)
{
    struct Case
    {
        const char *name;
        const char *row;
        const char *saved;
    };
    // clang-format off
    const Case cases[] = {
        {"ColourFirst",
         "{ \"color\": \"0x111111\", \"value\": 16 }",
         "{ \"color\": \"0xABCDEF\", \"value\": 20 }"},
        {"AnotherMemberFirst",
         "{ \"enabled\": true, \"value\": 16, \"color\": \"0x111111\" }",
         "{ \"enabled\": true, \"value\": 20, \"color\": \"0xABCDEF\" }"},
        {"AnObjectInsideTheRow",
         "{ \"value\": 16, \"textFormat\": { \"color\": \"0xF4EFE8\", \"size\": 15 }, \"color\": \"0x111111\" }",
         "{ \"value\": 20, \"textFormat\": { \"color\": \"0xF4EFE8\", \"size\": 15 }, \"color\": \"0xABCDEF\" }"},
        {"ValueGivenTwice",
         "{ \"value\": 5, \"color\": \"0x111111\", \"value\": 16 }",
         "{ \"value\": 5, \"color\": \"0xABCDEF\", \"value\": 20 }"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList lines = linesOf((QByteArray("{\n  \"x\": [\n    ") + c.row
            + ",\n    { \"value\": 34, \"color\": "
              "\"0x222222\" }\n  ]\n}")
                                              .constData());
        const ColorTable table = readColorTable(lines, QStringLiteral("x"));
        ASSERT_EQ(table.rows.size(), 2);
        EXPECT_EQ(table.rows.at(0).threshold, QStringLiteral("16"));
        EXPECT_EQ(table.rows.at(0).shown.text, QStringLiteral("#111111"));
        RefusedValues notWritten;
        const QStringList saved = saveColorTable(lines, QStringLiteral("x"),
            { { 0, table.rows.at(0).text, QStringLiteral("20"), QStringLiteral("#ABCDEF") } },
            &notWritten);
        EXPECT_TRUE(notWritten.isEmpty());
        EXPECT_EQ(changedLines(lines, saved),
            QStringList { QStringLiteral("2:     ") + QLatin1String(c.saved) + QLatin1Char(',') });
    }
}

// The names references may give are those of the lists XVM reads: of a list
// an object gives twice the later one, and none of a list a later reference
// replaces, whose names may stand for anything.
TEST(ColorLists, NamesAreThoseOfTheListsXvmReads)
{
    const QStringList lines = linesOf(R"({
  "def": {
    "al": "0x96FF00",
    "colorRatingNew": { "old": "0x111111", "good": "0x222222" },
    "colorFlag": { "red": "0xFF0000" },
    "colorRatingNew": { "good": "0x333333" }
  },
  "colorHP": { "low": "0x444444" },
  "colorHP": ${"other.xc":"colorHP"}
})");
    // The first "colorRatingNew" gives way to the later one, so "old" and its "good" are gone.
    // "colorHP" gives no names at all, since a later reference replaces it.
    EXPECT_EQ(colorNames(TextPlaces(joinListText(lines))).entries(),
        (QStringList {
            "def.al=#96FF00", "def.colorFlag.red=#FF0000", "def.colorRatingNew.good=#333333" }));
}

// A named colour may refer to another name, but not to itself nor round a
// loop of names back to itself, which XVM cannot resolve. The loops are
// those of the file as the save writes it: an edit refused for any reason
// takes no part, and of two edits that would make a loop together the first
// is written and the second, which would close the loop, refused.
TEST(ColorLists, ANameThatLeadsBackToItsOwnEntryIsNotWritten)
{
    using Reason = RefusedValue::Reason;
    struct Case
    {
        const char *name;
        QVector<NamedColorEdit> edits;
        QStringList changed;
        RefusedValues notWritten;
    };
    // Traced against kFile, where "lit" refers to "def.al": al → def.lit would make al → lit → al,
    // a loop. heal → def.lit gives heal → lit → al, which ends in a colour, so it is written. In
    // LoopOfTwoEdits heal is written first, and dmg → heal → dmg would then close a loop.
    const Case cases[] = {
        { "Itself", { { "al", 0, QStringLiteral("def.al"), {} } }, {},
            { { "al", Reason::ReferenceLoop, {} } } },
        { "RoundALoop", { { "al", 0, QStringLiteral("def.lit"), {} } }, {},
            { { "al", Reason::ReferenceLoop, {} } } },
        { "ToANameOfAName", { { "heal", 0, QStringLiteral("def.lit"), {} } },
            { QStringLiteral("8:     \"heal\": ${\"def.lit\"}, \"dmg\": \"0xFF6600\",") }, {} },
        { "LoopOfTwoEdits",
            { { "heal", 0, QStringLiteral("def.dmg"), {} },
                { "dmg", 0, QStringLiteral("def.heal"), {} } },
            { QStringLiteral("8:     \"heal\": ${\"def.dmg\"}, \"dmg\": \"0xFF6600\",") },
            { { "dmg", Reason::ReferenceLoop, {} } } },
        // The one referring to itself is refused; the other refers to the
        // colour its name keeps.
        { "BesideOneReferringToItself",
            { { "al", 0, QStringLiteral("def.al"), {} },
                { "heal", 0, QStringLiteral("def.al"), {} } },
            { QStringLiteral("8:     \"heal\": ${\"def.al\"}, \"dmg\": \"0xFF6600\",") },
            { { "al", Reason::ReferenceLoop, {} } } },
        // "lit" keeps its reference to "al", so "al" may not refer to it.
        { "BesideARefusedOneThatWouldBreakTheLoop",
            { { "al", 0, QStringLiteral("def.lit"), {} },
                { "lit", 0, QStringLiteral("def.nosuch"), {} } },
            {},
            { { "al", Reason::ReferenceLoop, {} },
                { "lit", Reason::UndefinedName, QStringLiteral("def.nosuch") } } },
        // Once "lit" refers to "heal", "al" may refer to "lit".
        { "BesideAWrittenOneThatBreaksTheLoop",
            { { "al", 0, QStringLiteral("def.lit"), {} },
                { "lit", 0, QStringLiteral("def.heal"), {} } },
            { QStringLiteral("2:     \"al\": ${\"def.lit\"},"),
                QStringLiteral("5:     \"lit\": ${\"def.heal\"},") },
            {} },
    };
    const QStringList lines = linesOf(kFile);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RefusedValues notWritten;
        // Each case saves from the same kFile lines, and its refusals are listed in the order the
        // edits were given.
        const QStringList saved = saveNamedColors(lines, kDef, c.edits, &notWritten);
        EXPECT_EQ(changedLines(lines, saved), c.changed);
        EXPECT_EQ(notWritten, c.notWritten);
    }
}
