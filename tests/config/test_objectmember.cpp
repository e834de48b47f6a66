/*
 * Checks memberLine, which is given file lines, the zero-based index of the line holding an
 * object's key, that key and a member name, and returns the index of the line where that object's
 * own member stands, or -1. The table expects -1 for the member when it sits only in entries of a
 * list, in a nested object, in comments or inside string values. When the member is given twice on
 * separate lines, the table expects the later line. An unknown key, a line index outside the list
 * or an object left unclosed also give -1.
 */
#include "config/objectmember.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct MemberCase
{
    const char *name;
    const char *text; // lines joined by "\n"; the object's key stands on line 1
    // Zero-based index into the split lines: in OwnKeyBeforeTheList the lines are "{", the circles
    // key, then the enabled member, so the expected value is 2.
    int line; // of the object's own "enabled"; -1: none
};

// clang-format off
const MemberCase kMemberCases[] = {
    {"OwnKeyBeforeTheList",
     "{\n \"circles\": {\n  \"enabled\": false,\n  \"view\": [ { \"enabled\": true } ]\n }\n}", 2},
    {"OwnKeyAfterTheList",
     "{\n \"circles\": {\n  \"view\": [\n   { \"enabled\": true }\n  ],\n  \"enabled\": false\n }\n}", 5},
    {"OnlyTheEntriesHaveOne",
     "{\n \"circles\": {\n  \"view\": [\n   { \"enabled\": true }\n  ]\n },\n \"enabled\": true\n}", -1},
    {"InANestedObject",
     "{\n \"circles\": {\n  \"shell\": { \"enabled\": true },\n  \"special\": []\n }\n}", -1},
    {"InLineComments",
     "{\n \"circles\": {\n  // \"enabled\": true,\n  \"view\": []\n }\n}", -1},
    {"InABlockComment",
     "{\n \"circles\": { /* old switch:\n  \"enabled\": true,\n  */\n  \"view\": []\n }\n}", -1},
    {"AfterABlockCommentOnItsLine",
     "{\n \"circles\": {\n  /* on */ \"enabled\": true,\n  \"view\": []\n }\n}", 2},
    {"AsAValueOnly",
     "{\n \"circles\": {\n  \"name\": \"enabled\",\n  \"view\": []\n }\n}", -1},
    {"InsideAMacroString",
     "{\n \"circles\": {\n  \"f\": \"{{a?\\\"enabled\\\": b|}}\",\n  \"enabled\": true\n }\n}", 3},
    {"InsideAReferenceOnTheValue",
     "{\n \"circles\": {\n  \"x\": ${\"f.xc\":\"enabled\"},\n  \"enabled\": true\n }\n}", 3},
    {"ObjectOpenedOnTheNextLine",
     "{\n \"circles\":\n {\n  \"enabled\": true\n }\n}", 3},
    {"ValueIsAReferenceToAnotherFile",
     "{\n \"circles\": ${\"circles.xc\":\"circles\"},\n \"enabled\": true\n}", -1},
    {"KeyEarlierOnTheSameLine",
     "{\n \"circles\": {\n  \"view\": [ { \"enabled\": true } ], \"enabled\": false\n }\n}", -1},
    {"WholeObjectOnOneLine",
     "{\n \"circles\": { \"enabled\": true, \"view\": [] }\n}", 1},
    {"GivenAgainAfterTheList",
     "{\n \"circles\": {\n  \"enabled\": true,\n  \"view\": [],\n  \"enabled\": false\n }\n}", 4},
    {"GivenAgainOnItsLine",
     "{\n \"circles\": {\n  \"enabled\": true, \"enabled\": false,\n  \"view\": []\n }\n}", -1},
};
// clang-format on

} // namespace

TEST(MemberLine, FindsOnlyTheObjectsOwnKey)
{
    for (const MemberCase &c : kMemberCases) {
        // Names the failing case in the output, since every case runs in one test.
        SCOPED_TRACE(c.name);
        // Splits on "\n" only; the table's texts contain no CR.
        const QStringList lines = QString::fromUtf8(c.text).split(QLatin1Char('\n'));
        EXPECT_EQ(
            memberLine(lines, 1, QStringLiteral("\"circles\""), QStringLiteral("\"enabled\"")),
            c.line);
    }
}

TEST(MemberLine, NoObjectLineFindsNothing)
{
    const QStringList lines { QStringLiteral("{ \"circles\": { \"enabled\": true } }") };
    // A negative key line finds nothing, even though the single line holds the member.
    EXPECT_EQ(
        memberLine(lines, -1, QStringLiteral("\"circles\""), QStringLiteral("\"enabled\"")), -1);
    EXPECT_EQ(
        memberLine(lines, 1, QStringLiteral("\"circles\""), QStringLiteral("\"enabled\"")), -1);
    EXPECT_EQ(
        memberLine(lines, 0, QStringLiteral("\"minimap\""), QStringLiteral("\"enabled\"")), -1);
    // An object left open at the end of the file.
    const QStringList open { QStringLiteral("\"circles\": {"), QStringLiteral("  \"view\": [") };
    EXPECT_EQ(
        memberLine(open, 0, QStringLiteral("\"circles\""), QStringLiteral("\"enabled\"")), -1);
}
