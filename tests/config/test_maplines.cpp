/*
 * Checks reading of the lines file into style definitions, three row lists and a file-wide enabled
 * flag, and the saving of edits back into its text. Each test reads lines with readMapLines,
 * builds edits from that reading with rowEdit or definitionEdit, and hands them to saveMapLines
 * inside a MapLinesEdits. In that struct, rows slots 0, 1 and 2 hold the vehicle, camera and
 * traverseAngle lists, as the refusal names show. An edit carries its index and loaded text, and a
 * definition edit also carries its name. An edit whose text no longer matches is passed over and
 * named in RefusedValues as the list and a row number counted from 1.
 */
#include "config/maplines.h"
#include "config/sectionfile.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

QStringList linesFixture()
{
    // A fixture that cannot be loaded gives an empty list, so the assertions that follow report it
    // instead of the test ending here.
    const auto loaded
        = SectionFile::load(TestSupport::fixturePath(QStringLiteral("config/lines/lines.xc")));
    return loaded ? loaded->lines : QStringList();
}

// The lines that differ between two lists of equal length.
QList<int> changedLines(const QStringList &before, const QStringList &after)
{
    QList<int> changed;
    // Records a failure when a save changes the number of lines; the loop then compares only the
    // common lines, so neither list is read past its end.
    EXPECT_EQ(before.size(), after.size());
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        if (before.at(i) != after.at(i))
            changed.append(i);
    }
    return changed;
}

// Gives the first line at or after from that holds piece, or -1; from lets a search pass over an
// earlier match, as for the second of two identical definitions.
int lineHolding(const QStringList &lines, const QString &piece, int from = 0)
{
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).contains(piece))
            return i;
    }
    return -1;
}

// Gives an edit that sets nothing for the row at index in the list named by key, carrying the
// row's text as read for the save to check.
MapLineRowEdit rowEdit(const MapLinesFile &file, MapLineListKey key, int index)
{
    MapLineRowEdit edit;
    edit.index = index;
    edit.loadedText = file.list(key).rows.at(index).text;
    return edit;
}

// Like rowEdit, but a definition edit also carries the style name as read.
MapLineDefinitionEdit definitionEdit(const MapLinesFile &file, int index)
{
    MapLineDefinitionEdit edit;
    edit.index = index;
    edit.name = file.definitions.at(index).name;
    edit.loadedText = file.definitions.at(index).text;
    return edit;
}

} // namespace

TEST(MapLinesRead, DefinitionsInTheFixedOrderWhateverTheFileOrder)
{
    const MapLinesFile file = readMapLines(linesFixture());
    QStringList names;
    for (const MapLineDefinition &definition : file.definitions)
        names.append(definition.name);
    // Two "vehicle" styles, the unknown style not at all.
    EXPECT_EQ(names, QStringList({ "vehicle", "vehicle", "camera", "dot", "traverseAngle" }));

    // Index 2 is the camera definition, after the two vehicle styles; its substitution name reads
    // def.camera.
    const MapLineDefinition &camera = file.definitions.at(2);
    EXPECT_EQ(camera.enabled.value, true);
    EXPECT_EQ(camera.inMeters.value, false);
    EXPECT_EQ(camera.colorText(), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(camera.substitutionName(), QStringLiteral("def.camera"));
    // Colours that are no colour are shown as written.
    EXPECT_EQ(file.definitions.at(3).colorText(), QStringLiteral("${\"colors.xc\":\"def.dot\"}"));
    EXPECT_EQ(file.definitions.at(4).colorText(), QStringLiteral("null"));
    EXPECT_EQ(file.globalEnabled.value, false);
}

TEST(MapLinesRead, RowsOfEachListWithCommentsAndSpreadEntries)
{
    const MapLinesFile file = readMapLines(linesFixture());
    // The vehicle list's rows include one entry spread over two lines, which is row 2.
    const MapLineList &vehicle = file.list(MapLineListKey::Vehicle);
    ASSERT_TRUE(vehicle.found);
    // The commented-out row and the list in the block comment are not rows.
    ASSERT_EQ(vehicle.rows.size(), 4);
    EXPECT_EQ(vehicle.rows.at(1).thickness.value, 0.5);
    EXPECT_EQ(vehicle.rows.at(2).to.value, 2000);
    EXPECT_EQ(vehicle.rows.at(3).from.value, 2500);
    // A reference where a number belongs is kept as written.
    EXPECT_FALSE(vehicle.rows.at(3).to.isRead());
    EXPECT_EQ(vehicle.rows.at(3).to.token, QStringLiteral("${\"sizes.xc\":\"far\"}"));

    // The first camera row reads its path, its from and to numbers, its thickness and its alpha.
    const MapLineRow &camera = file.list(MapLineListKey::Camera).rows.at(0);
    EXPECT_EQ(camera.pathText(), QStringLiteral("def.camera"));
    EXPECT_EQ(camera.from.value, 50);
    EXPECT_EQ(camera.to.value, 269);
    EXPECT_EQ(camera.thickness.value, 0.75);
    EXPECT_EQ(camera.alpha.value, 65);
    EXPECT_EQ(file.list(MapLineListKey::TraverseAngle).rows.size(), 1);
}

TEST(MapLinesRead, APathWithoutDotEndsItsListButNotTheOthers)
{
    QStringList lines = linesFixture();
    // After the header and the first two camera rows, a row whose path has no dot is inserted, and
    // then a valid camera row. Reading stops at the first of these, so the camera list keeps two
    // rows and sets its flag, while the traverseAngle list still reads its one row.
    const int camera = lineHolding(lines, QStringLiteral("\"camera\": ["));
    lines.insert(camera + 3,
        QStringLiteral(
            R"(      { "$ref": { "path": "vehicle" }, "from": 1, "to": 2, "thickness": 1, "alpha": 3 },)"));
    lines.insert(camera + 4,
        QStringLiteral(
            R"(      { "$ref": { "path": "def.camera" }, "from": 1, "to": 2, "thickness": 1, "alpha": 3 },)"));
    const MapLinesFile file = readMapLines(lines);
    EXPECT_EQ(file.list(MapLineListKey::Camera).rows.size(), 2);
    EXPECT_TRUE(file.list(MapLineListKey::Camera).stoppedAtPathWithoutDot);
    EXPECT_EQ(file.list(MapLineListKey::TraverseAngle).rows.size(), 1);
}

TEST(MapLinesRead, AFileWithoutDefinitionsOrListsReadsNothing)
{
    const MapLinesFile file = readMapLines({ QStringLiteral("{"), QStringLiteral("  \"lines\": {"),
        QStringLiteral("    \"vehicle\":[ { \"$ref\": { \"path\": \"def.vehicle\" } } ]"),
        QStringLiteral("  }"), QStringLiteral("}") });
    EXPECT_TRUE(file.definitions.isEmpty());
    // No blank between the colon and "[" is a list all the same.
    EXPECT_TRUE(file.list(MapLineListKey::Vehicle).found);
    EXPECT_FALSE(file.list(MapLineListKey::Camera).found);
    // The file has no global enabled key, so the field is absent rather than false.
    EXPECT_FALSE(file.globalEnabled.present);
}

TEST(MapLinesSave, NothingChangedWritesNothing)
{
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    // Every definition edit and the one vehicle row edit set nothing, so the save must return the
    // lines unchanged.
    MapLinesEdits edits;
    for (int i = 0; i < file.definitions.size(); ++i)
        edits.definitions.append(definitionEdit(file, i));
    edits.rows[0].append(rowEdit(file, MapLineListKey::Vehicle, 1));
    EXPECT_TRUE(saveMapLines(lines, edits) == lines);
}

TEST(MapLinesSave, EachRowLandsInItsOwnEntryAroundCommentsAndSpreadEntries)
{
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    // Row alphas become 10 to 13; row 2 also takes to 1999 and thickness 1.0, which is written "1"
    // in the shortest form.
    for (int index = 0; index < 4; ++index) {
        MapLineRowEdit edit = rowEdit(file, MapLineListKey::Vehicle, index);
        edit.alpha = 10 + index;
        if (index == 2) {
            edit.to = 1999;
            edit.thickness = 1.0;
        }
        edits.rows[0].append(edit);
    }
    RefusedValues passed;
    const QStringList saved = saveMapLines(lines, edits, &passed);
    EXPECT_TRUE(passed.isEmpty());

    QStringList expected = lines;
    // Searching from the "lines": { line passes over any earlier line holding the same header
    // text.
    const int header = lineHolding(lines, QStringLiteral("\"vehicle\": ["),
        lineHolding(lines, QStringLiteral("\"lines\": {")));
    // Builds the expected lines by replacing each old token. ASSERT_TRUE returns only from the
    // lambda, so a missing token is reported and the test still reaches the final comparison.
    auto expect = [&](int line, const QString &before, const QString &after) {
        ASSERT_TRUE(expected[line].contains(before)) << line;
        expected[line].replace(before, after);
    };
    expect(header + 1, QStringLiteral("\"alpha\": 45"), QStringLiteral("\"alpha\": 10"));
    expect(header + 3, QStringLiteral("\"alpha\": 75"), QStringLiteral("\"alpha\": 11"));
    // The entry on two lines: its "to" and "alpha" stand on its second line.
    expect(header + 7, QStringLiteral("\"to\": 2000, \"thickness\": 1.0, \"alpha\": 45"),
        QStringLiteral("\"to\": 1999, \"thickness\": 1, \"alpha\": 12"));
    expect(header + 9, QStringLiteral("\"alpha\": 30"), QStringLiteral("\"alpha\": 13"));
    EXPECT_TRUE(saved == expected);
    // Only the four lines holding written tokens change; lines between them, such as the spread
    // entry's first line, stay as they were.
    EXPECT_EQ(
        changedLines(lines, saved), QList<int>({ header + 1, header + 3, header + 7, header + 9 }));
}

TEST(MapLinesSave, ChangedValuesTakeTheirFileForms)
{
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    // The camera row's path is written inside its $ref object and its thickness as 0.5; rows[1] is
    // the camera list.
    MapLineRowEdit camera = rowEdit(file, MapLineListKey::Camera, 0);
    camera.path = QStringLiteral("def.dot");
    camera.thickness = 0.5;
    edits.rows[1].append(camera);
    edits.globalEnabled = true;
    const QStringList saved = saveMapLines(lines, edits);
    const int line = lineHolding(lines, QStringLiteral("\"path\": \"def.camera\" }, \"from\": 50"));
    EXPECT_EQ(saved.at(line),
        QStringLiteral(
            R"(      { "$ref": { "path": "def.dot" }, "from": 50, "to": 269, "thickness": 0.5, "alpha": 65 },)"));
    const int global = lineHolding(lines, QStringLiteral("\"enabled\": false,"), 10);
    EXPECT_EQ(saved.at(global), QStringLiteral("    \"enabled\": true,"));
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ global, line }));
}

TEST(MapLinesSave, IdenticalDefinitionsEachGoIntoTheirOwnLine)
{
    // The two vehicle definitions have identical text, so the edit with index 1 must reach the
    // second line, found as the next line after the first that holds the same header.
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    ASSERT_EQ(file.definitions.at(0).text, file.definitions.at(1).text);
    MapLinesEdits edits;
    MapLineDefinitionEdit second = definitionEdit(file, 1);
    second.color = QStringLiteral("#00FF00");
    second.inMeters = false;
    edits.definitions.append(second);
    const QStringList saved = saveMapLines(lines, edits);
    const int first = lineHolding(lines, QStringLiteral("\"vehicle\":       {"));
    const int own = lineHolding(lines, QStringLiteral("\"vehicle\":       {"), first + 1);
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ own }));
    // Colour #00FF00 is written as "0x00FF00" and inmeters as false, while the rest of the line
    // keeps its spacing.
    EXPECT_EQ(saved.at(own),
        QStringLiteral(
            R"(    "vehicle":       { "enabled": true,  "inmeters": false,  "color": "0x00FF00" },)"));
}

TEST(MapLinesSave, DefinitionColoursKeepTheirReferencesAndTakeNoTypedName)
{
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    // The reference and null are left as they are; a typed name is no colour
    // the lines page writes: it is passed over and named, null stays.
    MapLineDefinitionEdit dot = definitionEdit(file, 3);
    // Dot changes only enabled, so its colour reference is written back as it stood.
    dot.enabled = true;
    MapLineDefinitionEdit traverse = definitionEdit(file, 4);
    traverse.color = QStringLiteral("def.traverse");
    edits.definitions = { dot, traverse };
    RefusedValues passed;
    const QStringList saved = saveMapLines(lines, edits, &passed);
    const int dotLine = lineHolding(lines, QStringLiteral("\"dot\":"));
    EXPECT_EQ(saved.at(dotLine),
        QStringLiteral(
            R"(    "dot":           { "enabled": true, "inmeters": true,  "color": ${"colors.xc":"def.dot"} },)"));
    // The line after dot's is left unchanged.
    EXPECT_EQ(saved.at(dotLine + 1), lines.at(dotLine + 1));
    // A definition refusal names the definition by its style, here def.traverseAngle, with the
    // typed text as the detail.
    EXPECT_EQ(passed,
        (RefusedValues {
            { "def.traverseAngle", RefusedValue::Reason::StyleNameAsColor, "def.traverse" } }));
}

TEST(MapLinesSave, ARowNoLongerInTheFileIsPassedOverAndNotCarriedToTheNext)
{
    QStringList loaded = linesFixture();
    const MapLinesFile file = readMapLines(loaded);
    // Since the load, the first camera row was deleted from the file.
    QStringList now = loaded;
    const int first = lineHolding(now, QStringLiteral("\"path\": \"def.camera\" }, \"from\": 50"));
    now[first] = QStringLiteral("      // gone");
    MapLinesEdits edits;
    MapLineRowEdit firstEdit = rowEdit(file, MapLineListKey::Camera, 0);
    firstEdit.alpha = 5;
    MapLineRowEdit secondEdit = rowEdit(file, MapLineListKey::Camera, 1);
    secondEdit.alpha = 6;
    edits.rows[1] = { firstEdit, secondEdit };
    RefusedValues passed;
    const QStringList saved = saveMapLines(now, edits, &passed);
    // Row 1 found no entry with its text; row 2 is now entry 1 and has a
    // different index: both are passed over, nothing lands elsewhere.
    EXPECT_TRUE(saved == now);
    EXPECT_EQ(passed,
        (RefusedValues { { "camera 1", RefusedValue::Reason::Changed, {} },
            { "camera 2", RefusedValue::Reason::Changed, {} } }));
}

TEST(MapLinesSave, RowsBeyondTheListAreNeverWritten)
{
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    // Index 1 is past traverseAngle's single row, so the edit is refused as "traverseAngle 2" and
    // nothing is written, even though its loaded text matches row 0.
    MapLineRowEdit leftover = rowEdit(file, MapLineListKey::TraverseAngle, 0);
    leftover.index = 1; // a group left from a longer earlier load
    leftover.alpha = 1;
    edits.rows[2].append(leftover);
    RefusedValues passed;
    EXPECT_TRUE(saveMapLines(lines, edits, &passed) == lines);
    EXPECT_EQ(passed, (RefusedValues { { "traverseAngle 2", RefusedValue::Reason::Changed, {} } }));
}

TEST(MapLinesSave, ThicknessInItsShortestForm)
{
    // Unlike the circle thickness, a whole 1.0 is written "1".
    EXPECT_EQ(mapLineThicknessToken(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(mapLineThicknessToken(1.0), QStringLiteral("1"));
    EXPECT_EQ(mapLineThicknessToken(0.75), QStringLiteral("0.75"));
}

// A macro with braces in a string ("{{...}}") ends no entry: every row
// reads its own values, and a save writes each into its own token.
TEST(MapLinesRead, MacrosWithBracesEndNoEntry)
{
    // Row 0's to and row 1's alpha are quoted macros holding braces; they are kept as tokens, and
    // each entry still ends at its own closing brace.
    const QStringList lines { QStringLiteral("{"), QStringLiteral("  \"lines\": {"),
        QStringLiteral("    \"vehicle\": ["),
        QStringLiteral(
            R"(      { "$ref": { "path": "def.vehicle" }, "from": 50, "to": "{{py:sum({{a}},1)}}", "thickness": 1.2, "alpha": 45 },)"),
        QStringLiteral(
            R"(      { "$ref": { "path": "def.vehicle" }, "from": 229, "to": 231, "thickness": 0.5, "alpha": "{{a?1|2}}" })"),
        QStringLiteral("    ]"), QStringLiteral("  }"), QStringLiteral("}") };
    const MapLinesFile file = readMapLines(lines);
    const MapLineList &vehicle = file.list(MapLineListKey::Vehicle);
    ASSERT_EQ(vehicle.rows.size(), 2);
    EXPECT_FALSE(vehicle.rows.at(0).to.isRead());
    EXPECT_EQ(vehicle.rows.at(0).to.token, QStringLiteral("\"{{py:sum({{a}},1)}}\""));
    EXPECT_EQ(vehicle.rows.at(0).thickness.value, 1.2);
    EXPECT_EQ(vehicle.rows.at(0).alpha.value, 45);
    EXPECT_EQ(vehicle.rows.at(1).from.value, 229);
    EXPECT_FALSE(vehicle.rows.at(1).alpha.isRead());

    // Row 0's alpha and row 1's thickness are written beside the macros, which stay as they were.
    MapLinesEdits edits;
    MapLineRowEdit first = rowEdit(file, MapLineListKey::Vehicle, 0);
    first.alpha = 46;
    MapLineRowEdit second = rowEdit(file, MapLineListKey::Vehicle, 1);
    second.thickness = 0.75;
    edits.rows[0] = { first, second };
    RefusedValues passed;
    const QStringList saved = saveMapLines(lines, edits, &passed);
    EXPECT_TRUE(passed.isEmpty());
    QStringList expected = lines;
    expected[3].replace(QStringLiteral("\"alpha\": 45"), QStringLiteral("\"alpha\": 46"));
    expected[4].replace(
        QStringLiteral("\"thickness\": 0.5"), QStringLiteral("\"thickness\": 0.75"));
    EXPECT_TRUE(saved == expected);
}

// A path without "." would end the reading of its list at that row: the
// save passes it over and names the row, writing its other values.
TEST(MapLinesSave, APathWithoutDotIsNotWritten)
{
    // The path change is refused as UndefinedName while alpha 64 is still written, so the saved
    // file still reads both camera rows.
    const QStringList lines = linesFixture();
    const MapLinesFile file = readMapLines(lines);
    MapLinesEdits edits;
    MapLineRowEdit camera = rowEdit(file, MapLineListKey::Camera, 0);
    camera.path = QStringLiteral("camera");
    camera.alpha = 64;
    edits.rows[1].append(camera);
    RefusedValues passed;
    const QStringList saved = saveMapLines(lines, edits, &passed);
    EXPECT_EQ(
        passed, (RefusedValues { { "camera 1", RefusedValue::Reason::UndefinedName, "camera" } }));
    const int line = lineHolding(lines, QStringLiteral("\"path\": \"def.camera\" }, \"from\": 50"));
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ line }));
    EXPECT_TRUE(saved.at(line).contains(QStringLiteral("\"path\": \"def.camera\" }")));
    EXPECT_TRUE(saved.at(line).contains(QStringLiteral("\"alpha\": 64 }")));
    EXPECT_EQ(readMapLines(saved).list(MapLineListKey::Camera).rows.size(), 2);
}
