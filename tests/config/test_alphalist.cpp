/*
 * Checks how the alpha lists are read and saved: named values such as "alphaRating", and threshold
 * tables such as "hp" and "tdv". Each test decodes a fixture into lines and reads a list or a
 * table from them. It then hands the save function edits that carry an index and the text seen at
 * load, and compares the result line by line with the input, so a byte written outside the edited
 * token shows up as an extra changed line. Edits the save cannot place are reported in a
 * RefusedValues list and are not written.
 */
#include "config/alphalist.h"
#include "config/listvalues.h"
#include "config/sectionfile.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// Decodes the fixture afresh on each call, so a test that changes its copy leaves the others
// alone; the encoding written back into the local is not read.
QStringList messyLines()
{
    TextEncoding encoding = TextEncoding::Utf8;
    return SectionFile::decode(
        TestSupport::readBytes(TestSupport::fixturePath("lists/alpha_messy.xc")), &encoding);
}

// The lines that differ between two versions of a file, as "index: text".
QStringList changedLines(const QStringList &before, const QStringList &after)
{
    // Runs to the longer of the two lists, so a line added or dropped at the end also shows, with
    // an empty text where a line is missing.
    QStringList changed;
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        if (before.value(i) != after.value(i))
            changed << QString::number(i) + QStringLiteral(": ") + after.value(i);
    }
    return changed;
}

} // namespace

TEST(AlphaList, ReadsNamedValuesFromTheirOwnObjectOnly)
{
    const AlphaNamedList rating = readAlphaNamedList(messyLines(), "alphaRating");
    ASSERT_TRUE(rating.found);
    // The commented-out "normal" and the block comment's example are no entries.
    ASSERT_EQ(rating.values.size(), 4);
    EXPECT_EQ(rating.values[0].key, "very_bad");
    EXPECT_EQ(rating.values[0].value, 100);
    EXPECT_EQ(rating.values[0].token, "\"100\"");
    EXPECT_EQ(rating.values[0].line, 4);
    // A bare number followed by a comma, and a reference, are kept as written.
    EXPECT_FALSE(rating.values[1].value.has_value());
    EXPECT_EQ(rating.values[1].token, "100");
    // The fourth entry names another list's value, so it has no number and its token is the
    // reference as written.
    EXPECT_FALSE(rating.values[3].value.has_value());
    EXPECT_EQ(rating.values[3].token, "${\"alphaHP.low\"}");

    const AlphaNamedList hp = readAlphaNamedList(messyLines(), "alphaHP");
    ASSERT_EQ(hp.values.size(), 2);
    EXPECT_EQ(hp.values[1].key, "high");

    // A name with no object in the file reads as not found, not as an empty list.
    EXPECT_FALSE(readAlphaNamedList(messyLines(), "alphaMissing").found);
}

TEST(AlphaList, ReadsTableRowsPastCommentsAndAcrossLines)
{
    const AlphaTable hp = readAlphaTable(messyLines(), "hp");
    ASSERT_TRUE(hp.found);
    // Four rows are found although comments stand between them and the last row spreads over two
    // lines; that row's threshold 9999 and alpha 30 stay paired.
    ASSERT_EQ(hp.rows.size(), 4);
    EXPECT_EQ(hp.rows[0].alphaText, "alphaHP.low");
    EXPECT_EQ(hp.rows[0].alphaToken, "${\"alphaHP.low\"}");
    EXPECT_EQ(hp.rows[1].alphaText, "60");
    EXPECT_EQ(hp.rows[2].thresholdToken, "1000");
    EXPECT_EQ(hp.rows[3].thresholdToken, "9999");
    EXPECT_EQ(hp.rows[3].alphaText, "30");

    const AlphaTable tdv = readAlphaTable(messyLines(), "tdv");
    ASSERT_EQ(tdv.rows.size(), 4);
    EXPECT_EQ(tdv.rows[1].thresholdToken, "1.5");
    // A threshold may itself be a reference, and its token keeps it.
    EXPECT_EQ(tdv.rows[3].thresholdToken, "${\"limits.max\"}");
    EXPECT_FALSE(readAlphaTable(messyLines(), "x").found);
}

TEST(AlphaList, WritesEachChangeIntoItsOwnTokenAndNothingElse)
{
    struct Case
    {
        const char *name;
        QVector<AlphaRowEdit> rows;
        QVector<AlphaNamedEdit> named;
        const char *table;
        QStringList expected;
    };
    const QStringList lines = messyLines();
    const AlphaTable hp = readAlphaTable(lines, "hp");
    const AlphaTable tdv = readAlphaTable(lines, "tdv");
    // Each case expects exactly one changed line, which also proves that no neighbouring line
    // moved. A case with a null table saves the "alphaRating" named list instead. A row edit gives
    // an index, the row text seen at load, then a threshold and an alpha text, either of which may
    // be empty.
    const Case cases[] = {
        { "ThresholdWithOneDecimal", { { 1, tdv.rows[1].text, QString("1.7"), {} } }, {}, "tdv",
            { "27:       { \"value\": 1.7, \"alpha\": 80 }," } },
        { "WholeThresholdAsTyped", { { 2, tdv.rows[2].text, QString("2"), {} } }, {}, "tdv",
            { "28:       { \"value\": 2, \"alpha\": 70 }," } },
        { "NameBecomesAReference", { { 1, hp.rows[1].text, {}, QString("alphaHP.high") } }, {},
            "hp", { "17:       { \"value\": 400,  \"alpha\": ${\"alphaHP.high\"} }," } },
        { "NumberReplacesAReferenceBare", { { 0, hp.rows[0].text, {}, QString("15") } }, {}, "hp",
            { "15:       { \"value\": 200,  \"alpha\": 15 }," } },
        { "RowAfterATwoLineComment", { { 2, hp.rows[2].text, QString("1200"), {} } }, {}, "hp",
            { "20:       { \"value\": 1200, \"alpha\": 40 }," } },
        { "RowSpreadOverTwoLines", { { 3, hp.rows[3].text, {}, QString("35") } }, {}, "hp",
            { "23:         \"alpha\": 35 }" } },
        { "NamedValueIsQuoted", {}, { { 1, "bad", 90 } }, nullptr,
            { "5:       \"bad\":      \"90\"," } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList saved = c.table ? saveAlphaTable(lines, QLatin1String(c.table), c.rows)
                                          : saveAlphaNamedList(lines, "alphaRating", c.named);
        // Comparing only the changed lines keeps each case independent of the fixture's length.
        EXPECT_EQ(changedLines(lines, saved), c.expected);
    }
}

TEST(AlphaList, ChangesWhoseEntryMovedAwayAreNotWrittenAnywhere)
{
    QStringList lines = messyLines();
    const AlphaTable hp = readAlphaTable(lines, "hp");
    // Another program put a row in front of the list and a key in front of "bad".
    lines.insert(15, QStringLiteral("      { \"value\": 100,  \"alpha\": 90 },"));
    lines.insert(5, QStringLiteral("      \"worse\": \"100\","));
    RefusedValues skipped;
    // Row index 1 now holds the text that was row 0, so it no longer matches the loaded text and
    // is refused.
    QStringList saved
        = saveAlphaTable(lines, "hp", { { 1, hp.rows[1].text, QString("450"), {} } }, &skipped);
    // The named edit's index 1 now finds "worse", not "bad". Because both saves share one skipped
    // list, both refusals gather in call order, and the labels count from one, so row index 1
    // reads "hp #2".
    saved = saveAlphaNamedList(saved, "alphaRating", { { 1, "bad", 10 } }, &skipped);
    EXPECT_EQ(saved, lines);
    EXPECT_EQ(skipped,
        (RefusedValues { { "hp #2", RefusedValue::Reason::Changed, {} },
            { "alphaRating.bad", RefusedValue::Reason::Changed, {} } }));
}

TEST(AlphaList, RowsLeftFromALongerLoadAreNeverWritten)
{
    const QStringList lines = messyLines();
    RefusedValues skipped;
    // Index 7 lies past the four rows the table holds; the edit is refused as Changed under the
    // label "hp #8" and is not appended.
    const QStringList saved = saveAlphaTable(
        lines, "hp", { { 7, "{ \"value\": 1, \"alpha\": 2 }", QString("5"), {} } }, &skipped);
    EXPECT_EQ(saved, lines);
    EXPECT_EQ(skipped, (RefusedValues { { "hp #8", RefusedValue::Reason::Changed, {} } }));
}

// A row is read by its keys, as XVM reads it: a threshold typed into a row
// written with "alpha" first goes into "value", not over the transparency.
TEST(AlphaList, ARowIsReadAndWrittenByItsKeysWhateverTheirOrder)
{
    const QStringList lines = QString::fromUtf8("{\n  \"hp\": [\n"
                                                "    { \"alpha\": 40, \"value\": 200 },\n"
                                                "    { \"value\": 1000, \"alpha\": 90 }\n  ]\n}")
                                  .split(QLatin1Char('\n'));
    const AlphaTable table = readAlphaTable(lines, QStringLiteral("hp"));
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows.at(0).thresholdToken, QStringLiteral("200"));
    EXPECT_EQ(table.rows.at(0).alphaText, QStringLiteral("40"));
    AlphaRowEdit edit;
    edit.index = 0;
    edit.loadedText = table.rows.at(0).text;
    edit.threshold = QStringLiteral("250");
    edit.alphaText = QStringLiteral("30");
    RefusedValues skipped;
    // Both tokens are found by key, so "value" gets 250 and "alpha" 30 even though alpha comes
    // first.
    const QStringList saved = saveAlphaTable(lines, QStringLiteral("hp"), { edit }, &skipped);
    EXPECT_TRUE(skipped.isEmpty());
    QStringList expected = lines;
    expected[2] = QStringLiteral("    { \"alpha\": 30, \"value\": 250 },");
    EXPECT_EQ(saved, expected);
}

TEST(AlphaList, FileForms)
{
    // Named values are written quoted, while the alpha values in rows stay bare.
    EXPECT_EQ(alphaNamedToken(80), "\"80\"");
    // A threshold is written as typed, when it is a number.
    EXPECT_TRUE(isThresholdText("1.5"));
    EXPECT_TRUE(isThresholdText("2"));
    // Only a plain dotted or whole number passes: "1,5" and "1." do not.
    EXPECT_FALSE(isThresholdText("1,5"));
    EXPECT_FALSE(isThresholdText("1."));
    const QStringList names { "alphaHP.low" };
    EXPECT_EQ(alphaValueToken("40", names), "40");
    // A text found in the given names becomes a reference token; a number stays bare.
    EXPECT_EQ(alphaValueToken("alphaHP.low", names), "${\"alphaHP.low\"}");
    // A decimal is a number, not a name.
    EXPECT_EQ(alphaValueToken("4.5", names), "4.5");
}

namespace {

QStringList defLines()
{
    // No encoding out-parameter is passed here, since only the lines are used.
    return SectionFile::decode(
        TestSupport::readBytes(TestSupport::fixturePath("lists/alpha_def.xc")), nullptr);
}

} // namespace

TEST(AlphaList, NamedValuesTakeTheirNamesFromWhereTheyStand)
{
    const AlphaNamedList rating = readAlphaNamedList(defLines(), "alphaRating");
    ASSERT_TRUE(rating.found);
    // The prefix follows where the list stands: under "def" it is "def." plus the name, at the top
    // it is the name and a dot.
    EXPECT_EQ(rating.prefix, "def.alphaRating.");
    ASSERT_EQ(rating.values.size(), 2);
    EXPECT_EQ(rating.values[1].value, 80);
    EXPECT_EQ(readAlphaNamedList(defLines(), "alphaHP").prefix, "def.alphaHP.");
    EXPECT_EQ(readAlphaNamedList(messyLines(), "alphaRating").prefix, "alphaRating.");

    // A row names a value with or without "def."; it is shown as the file's
    // list names it.
    const AlphaTable hp = readAlphaTable(defLines(), "hp");
    ASSERT_EQ(hp.rows.size(), 3);
    EXPECT_EQ(hp.rows[0].alphaText, "def.alphaHP.low");
    EXPECT_EQ(hp.rows[1].alphaText, "def.alphaHP.low");
    // This row's reference leaves out "def." and has blanks inside ${ }, yet it is shown under the
    // full name while its token keeps the written form.
    EXPECT_EQ(hp.rows[1].alphaToken, "${ \"alphaHP.low\" }");
    EXPECT_EQ(readAlphaTable(messyLines(), "hp").rows[0].alphaText, "alphaHP.low");
}

TEST(AlphaList, ATextThatWouldNotStandAsOneTokenIsNotWritten)
{
    const QStringList lines = messyLines();
    const AlphaTable hp = readAlphaTable(lines, "hp");
    RefusedValues skipped;
    // The alpha text holds a quote and the threshold is "inf". Each fails for its own reason, both
    // are reported with the typed text, and no line changes.
    const QStringList saved = saveAlphaTable(lines, "hp",
        { { 1, hp.rows[1].text, {}, QString("a\"b") }, { 2, hp.rows[2].text, QString("inf"), {} } },
        &skipped);
    EXPECT_EQ(saved, lines);
    EXPECT_EQ(skipped,
        (RefusedValues { { "hp #2", RefusedValue::Reason::UndefinedName, "a\"b" },
            { "hp #3", RefusedValue::Reason::NotANumber, "inf" } }));
}
