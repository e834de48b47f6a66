/*
 * Checks how the circle entries of the "view" list are read from a section file's lines, and how
 * edits are written back into those lines. Each test gets lines, from a fixture or built inline,
 * and reads them with readMapCircles. It builds MapCircleEdit values from that reading, passes
 * lines and edits to saveMapCircles, and compares the returned lines with the originals. An edit
 * carries the circle's index and its text as read, and the tests show a circle is written only
 * where both still match the lines given. A value that is not written is listed in the optional
 * RefusedValues by circle number, counted from 1.
 */
#include "config/mapcircles.h"
#include "config/sectionfile.h"

#include "testsupport.h"

#include <gtest/gtest.h>

namespace {

// A fixture that cannot be loaded gives an empty list instead of ending the test, so the found and
// count assertions of the reading tests report it.
QStringList circlesFixture()
{
    const auto loaded
        = SectionFile::load(TestSupport::fixturePath(QStringLiteral("config/circles/circles.xc")));
    return loaded ? loaded->lines : QStringList();
}

int lineHolding(const QStringList &lines, const QString &piece)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(piece))
            return i;
    }
    return -1;
}

// The lines that differ between two lists of equal length.
QList<int> changedLines(const QStringList &before, const QStringList &after)
{
    QList<int> changed;
    // Records a failure when a save adds or drops lines; the test still goes on to compare what it
    // can.
    EXPECT_EQ(before.size(), after.size());
    for (int i = 0; i < before.size() && i < after.size(); ++i) {
        if (before.at(i) != after.at(i))
            changed.append(i);
    }
    return changed;
}

// Gives an edit that sets no value, only the index and the circle's text as read; the save
// compares that text with the lines it is given before it writes anything.
MapCircleEdit editOf(const MapCircleList &list, int index)
{
    MapCircleEdit edit;
    edit.index = index;
    edit.loadedText = list.circles.at(index).place.text;
    return edit;
}

} // namespace

TEST(MapCirclesRead, EveryCircleOfTheListInOrderWithItsValuesReadOrKept)
{
    const MapCircleList list = readMapCircles(circlesFixture());
    ASSERT_TRUE(list.found);
    // The list in the block comment is not the list, and the commented-out
    // circle is no circle; the circle spread over two lines is one.
    ASSERT_EQ(list.circles.size(), 6);

    // The first circle reads every field, and each field has a token position that is not
    // negative, so a save can write any of them.
    const MapCircle &first = list.circles.at(0);
    EXPECT_EQ(first.enabled.value, true);
    EXPECT_EQ(first.distanceText(), QStringLiteral("blindarea"));
    EXPECT_EQ(first.scale.value, 1);
    EXPECT_EQ(first.thickness.value, 0.75);
    EXPECT_EQ(first.alpha.value, 80);
    EXPECT_EQ(first.colorText(), QStringLiteral("#FFFFFF"));
    for (qsizetype at : { first.enabled.at, first.distance.at, first.scale.at, first.thickness.at,
             first.alpha.at, first.color.at })
        EXPECT_GE(at, 0);

    // Circles 1 and 2 have the same text on different lines, so a save cannot find a circle by its
    // text alone; the identical-circles save test relies on this pair.
    EXPECT_EQ(list.circles.at(1).distanceText(), QStringLiteral("50"));
    EXPECT_EQ(list.circles.at(1).place.text, list.circles.at(2).place.text);
    EXPECT_NE(list.circles.at(1).place.line, list.circles.at(2).place.line);

    // Circle 3 keeps its distance name in capitals as written, reads the whole 12 as a decimal
    // thickness and shows its colour reference as written; a scale of 1.5 is no whole number, so
    // only its token is kept.
    const MapCircle &odd = list.circles.at(3);
    EXPECT_EQ(odd.distanceText(), QStringLiteral("MOTION"));
    EXPECT_FALSE(odd.scale.isRead());
    EXPECT_EQ(odd.scale.token, QStringLiteral("1.5"));
    EXPECT_EQ(odd.thickness.value, 12.0);
    EXPECT_EQ(odd.colorText(), QStringLiteral("${\"def.circle\"}"));

    // In circle 4 neither the distance 12.5 nor the quoted thickness reads as a value; the
    // distance is still shown by its text, and the thickness keeps its token.
    const MapCircle &raw = list.circles.at(4);
    EXPECT_FALSE(raw.distance.isRead());
    EXPECT_EQ(raw.distanceText(), QStringLiteral("12.5"));
    EXPECT_FALSE(raw.thickness.isRead());
    EXPECT_EQ(raw.thickness.token, QStringLiteral("\"thin\""));

    // Over two lines: each value has its own token to write into.
    EXPECT_GE(list.circles.at(5).scale.at, 0);
    EXPECT_GE(list.circles.at(5).alpha.at, 0);
    EXPECT_EQ(list.circles.at(5).alpha.value, 100);
}

TEST(MapCirclesRead, ListsThatAreNotThereFindNoCircles)
{
    // From these cases, a list header is found only when written as "view": with one blank before
    // "["; no blank, or a blank before the colon, finds nothing, as does a key other than view. An
    // empty list is found with no circles.
    const struct
    {
        const char *text;
        bool found;
        int count;
    } cases[] = {
        { "\"circles\": { \"enabled\": true }", false, 0 },
        { "\"view\":[\r\n { \"enabled\": true }\r\n]", false, 0 },
        { "\"view\" : [\r\n { \"enabled\": true }\r\n]", false, 0 },
        { "\"view\": []", true, 0 },
        // The first circle follows "[" directly: it is a circle all the same.
        { "\"view\": [{ \"alpha\": 1 }, { \"alpha\": 2 }]", true, 2 },
    };
    for (const auto &c : cases) {
        // Each text is split at CRLF into the lines a loaded file would give.
        const MapCircleList list
            = readMapCircles(QString::fromLatin1(c.text).split(QStringLiteral("\r\n")));
        EXPECT_EQ(list.found, c.found) << c.text;
        EXPECT_EQ(list.circles.size(), c.count) << c.text;
    }
    // Two circles on one line are read in order, each with its own alpha.
    const MapCircleList both = readMapCircles({ "\"view\": [{ \"alpha\": 1 }, { \"alpha\": 2 }]" });
    ASSERT_EQ(both.circles.size(), 2);
    EXPECT_EQ(both.circles.first().alpha.value, 1);
    EXPECT_EQ(both.circles.last().alpha.value, 2);
}

TEST(MapCirclesSave, NoEditLeavesEveryLineAsItWas)
{
    const QStringList lines = circlesFixture();
    const MapCircleList list = readMapCircles(lines);
    // Every circle gets an edit that sets nothing, so the save must return the lines unchanged
    // instead of rewriting them in a form of its own.
    QVector<MapCircleEdit> edits;
    for (int i = 0; i < list.circles.size(); ++i)
        edits.append(editOf(list, i));
    EXPECT_EQ(saveMapCircles(lines, edits), lines);
}

TEST(MapCirclesSave, IdenticalCirclesEachTakeTheirOwnValues)
{
    const QStringList lines = circlesFixture();
    const MapCircleList list = readMapCircles(lines);
    // Circle 2 shares its text with circle 1, so only its own line may change; the second save
    // shows circle 1 stands on the line just above it.
    MapCircleEdit second = editOf(list, 2);
    second.alpha = 35;
    const QStringList saved = saveMapCircles(lines, { second });
    const int line = list.circles.at(2).place.line;
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ line }));
    EXPECT_EQ(saved.at(line),
        QStringLiteral("      { \"enabled\": false, \"distance\": 50, \"scale\": 1, "
                       "\"thickness\": 1.1, \"alpha\": 35, \"color\": \"0xFFCC66\" },"));

    MapCircleEdit first = editOf(list, 1);
    first.enabled = true;
    // With both edits, each lands on its own line: circle 1 takes enabled true, and circle 2 keeps
    // enabled false.
    const QStringList both = saveMapCircles(lines, { first, second });
    EXPECT_EQ(changedLines(lines, both), QList<int>({ line - 1, line }));
    EXPECT_TRUE(
        both.at(line - 1).contains(QStringLiteral("{ \"enabled\": true, \"distance\": 50")));
    EXPECT_TRUE(both.at(line).contains(QStringLiteral("{ \"enabled\": false, \"distance\": 50")));
}

TEST(MapCirclesSave, ChangedValuesTakeTheirFileForms)
{
    const QStringList lines = circlesFixture();
    const MapCircleList list = readMapCircles(lines);
    // Circle 3's distance is written quoted, thickness 1 as 1.0, and colour #12ab34 as "0x12ab34"
    // with its case kept; its unread scale of 1.5 stays as written.
    MapCircleEdit edit = editOf(list, 3);
    edit.distance = QStringLiteral("MOTION");
    edit.thickness = 1;
    edit.color = QStringLiteral("#12ab34");
    const QStringList saved = saveMapCircles(lines, { edit });
    EXPECT_EQ(saved.at(list.circles.at(3).place.line),
        QStringLiteral("      { \"enabled\": true, \"distance\": \"MOTION\", \"scale\": 1.5, "
                       "\"thickness\": 1.0, \"alpha\": 40, \"color\": \"0x12ab34\" },"));

    // Circle 0 takes the bare number 75, thickness 10 and scale 3, while the double blank after
    // its enabled value is kept.
    MapCircleEdit typed = editOf(list, 0);
    typed.distance = QStringLiteral("75");
    typed.thickness = 10;
    typed.scale = 3;
    // A name is no colour the circles page writes: the circle keeps its
    // colour, its other values are written, and the save names it.
    typed.color = QStringLiteral("def.circle");
    RefusedValues notWritten;
    EXPECT_EQ(saveMapCircles(lines, { typed }, &notWritten).at(list.circles.at(0).place.line),
        QStringLiteral("      { \"enabled\": true,  \"distance\": 75, \"scale\": 3, "
                       "\"thickness\": 10, \"alpha\": 80, \"color\": \"0xFFFFFF\" },"));
    // The refusal names the circle by its index plus one, so index 0 is "view 1".
    EXPECT_EQ(notWritten,
        (RefusedValues { { "view 1", RefusedValue::Reason::DistanceNameAsColor, "def.circle" } }));
}

TEST(MapCirclesSave, CirclesNobodyMayWriteStayAsTheyAre)
{
    const QStringList lines = circlesFixture();
    const MapCircleList list = readMapCircles(lines);
    QVector<MapCircleEdit> edits;
    // An edit whose loaded text differs from the circle in the lines, and one with index 6 where
    // the list has six circles (0 to 5), are both left unwritten; no refusal list is asked for
    // here.
    MapCircleEdit moved = editOf(list, 0);
    moved.loadedText = QStringLiteral("another text");
    moved.alpha = 1;
    edits.append(moved);
    MapCircleEdit beyond;
    beyond.index = 6;
    beyond.alpha = 1;
    edits.append(beyond);
    EXPECT_EQ(saveMapCircles(lines, edits), lines);
}

TEST(MapCirclesSave, TwoCirclesOnOneLineKeepTheirOwnValues)
{
    const QStringList lines { QStringLiteral("\"view\": ["),
        QStringLiteral(" { \"alpha\": 1, \"color\": ${\"a\"} }, { \"alpha\": 2 }"),
        QStringLiteral("]") };
    const MapCircleList list = readMapCircles(lines);
    ASSERT_EQ(list.circles.size(), 2);
    MapCircleEdit first = editOf(list, 0);
    first.color = QStringLiteral("#000000");
    first.alpha = 100;
    MapCircleEdit second = editOf(list, 1);
    second.alpha = 20;
    EXPECT_EQ(saveMapCircles(lines, { first, second }).at(1),
        QStringLiteral(" { \"alpha\": 100, \"color\": \"0x000000\" }, { \"alpha\": 20 }"));
}

TEST(MapCirclesSave, TokenForms)
{
    // Thickness tokens as these cases give them: 1 becomes "1.0" and 0 becomes "0.0", yet 10 stays
    // "10"; fractions are written as they are.
    EXPECT_EQ(mapCircleThicknessToken(1), QStringLiteral("1.0"));
    EXPECT_EQ(mapCircleThicknessToken(0), QStringLiteral("0.0"));
    EXPECT_EQ(mapCircleThicknessToken(10), QStringLiteral("10"));
    EXPECT_EQ(mapCircleThicknessToken(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(mapCircleThicknessToken(0.05), QStringLiteral("0.05"));
    // A distance of digits, with or without a point, is written bare; a name is quoted.
    EXPECT_EQ(mapCircleDistanceToken(QStringLiteral("75")), QStringLiteral("75"));
    EXPECT_EQ(mapCircleDistanceToken(QStringLiteral("motion")), QStringLiteral("\"motion\""));
    EXPECT_EQ(mapCircleDistanceToken(QStringLiteral("12.5")), QStringLiteral("12.5"));
    // A distance is written as a number or a name, never as a reference.
    EXPECT_EQ(mapCircleDistanceToken(QStringLiteral("${\"def.distance\"}")), QString());
    // null passes through as a colour even on a page that offers no names.
    EXPECT_EQ(fileColorText(QStringLiteral("null"), {}), QStringLiteral("null"));
    // The circles page offers no colour names: a name is no colour it writes.
    EXPECT_EQ(fileColorText(QStringLiteral("#def.x"), {}), QString());
}

namespace {

// Loads a second fixture of circles with comments and macros; like circlesFixture, it gives an
// empty list if the file cannot be loaded.
QStringList realCircles()
{
    const auto loaded
        = SectionFile::load(TestSupport::fixturePath(QStringLiteral("lists/circles_real.xc")));
    return loaded ? loaded->lines : QStringList();
}

} // namespace

// Circles in comments ("// {", "/* ... */") are no circles, and a macro
// with braces in a string ends no circle: each circle reads whole, and a
// value that is no value of its kind is kept as written.
TEST(MapCirclesRead, CommentedOutCirclesAndMacrosWithBraces)
{
    const QStringList lines = realCircles();
    const MapCircleList list = readMapCircles(lines);
    ASSERT_EQ(list.circles.size(), 4);
    // The first circle's enabled value is a quoted macro, not a boolean, so only its token is
    // kept; its other fields read as usual.
    const MapCircle &macro = list.circles.at(0);
    EXPECT_FALSE(macro.enabled.isRead());
    EXPECT_EQ(macro.enabled.token, QStringLiteral("\"{{cellsize=100?true|false}}\""));
    EXPECT_EQ(macro.distanceText(), QStringLiteral("blindarea"));
    EXPECT_EQ(macro.alpha.value, 80);
    EXPECT_EQ(macro.colorText(), QStringLiteral("#3EB5F1"));
    // A macro distance is shown as its text.
    EXPECT_EQ(list.circles.at(1).distanceText(), QStringLiteral("{{my-vtype-key=SPG?0|564}}"));
    EXPECT_EQ(list.circles.at(1).thickness.value, 1.1);
    EXPECT_GE(list.circles.at(2).alpha.at, 0); // over three lines
    EXPECT_EQ(list.circles.at(2).scale.value, 2);
    EXPECT_EQ(list.circles.at(3).thickness.value, 1.5);

    // Only alpha and colour are set, so the save rewrites just those two tokens and leaves the
    // macro token on the same line as it was.
    MapCircleEdit edit = editOf(list, 0);
    edit.alpha = 81;
    edit.color = QStringLiteral("#000001");
    const QStringList saved = saveMapCircles(lines, { edit });
    const int line = list.circles.at(0).place.line;
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ line }));
    EXPECT_EQ(saved.at(line),
        QStringLiteral("      { \"enabled\": \"{{cellsize=100?true|false}}\", \"distance\": "
                       "\"blindarea\", \"scale\": 1, \"thickness\": 0.75, \"alpha\": 81, "
                       "\"color\": \"0x000001\" },"));
}

// Every circle whose change is not written is named once, by its number.
TEST(MapCirclesSave, EditsThatCannotBeWrittenAreNamed)
{
    const QStringList lines = realCircles();
    const MapCircleList list = readMapCircles(lines);
    // Four edits that cannot all be written: a distance holding a quote, which is no single token;
    // a circle over three lines; loaded text that no longer matches; and index 4, past the last of
    // four circles.
    MapCircleEdit quote = editOf(list, 1);
    quote.distance = QStringLiteral("a\"b");
    quote.alpha = 1;
    MapCircleEdit spread = editOf(list, 2);
    spread.alpha = 1;
    MapCircleEdit changed = editOf(list, 3);
    changed.loadedText = QStringLiteral("another text");
    changed.alpha = 1;
    MapCircleEdit gone;
    gone.index = 4;
    gone.alpha = 1;
    RefusedValues notWritten;
    const QStringList saved = saveMapCircles(lines, { quote, spread, changed, gone }, &notWritten);
    // The numbers are indexes plus one; the circle over three lines is not named, because its
    // alpha is written.
    EXPECT_EQ(notWritten,
        (RefusedValues { { "view 2", RefusedValue::Reason::NotOneValue, "a\"b" },
            { "view 4", RefusedValue::Reason::Changed, {} },
            { "view 5", RefusedValue::Reason::Changed, {} } }));
    // The distance with a quote would break the line: only the circle's
    // alpha is written, and so is that of the circle over three lines.
    const int line = list.circles.at(1).place.line;
    // The spread circle's alpha stands two lines below the first line of circle 1, and no other
    // line changes.
    EXPECT_EQ(changedLines(lines, saved), QList<int>({ line, line + 2 }));
    EXPECT_TRUE(saved.at(line).contains(QStringLiteral("\"thickness\": 1.1, \"alpha\": 1,")));
    EXPECT_TRUE(saved.at(line + 2).contains(QStringLiteral("\"thickness\": 1, \"alpha\": 1,")));
}
