// The structure of a joined text found in one pass: what is code, string,
// reference or comment, which bracket closes which, and the items of a block.

#include "config/textplaces.h"

#include <gtest/gtest.h>

namespace {

using Kind = TextPlaces::Kind;

// The text between the bracket at the first `open` after `from` and its partner.
QString blockText(const TextPlaces &places, const QString &from, QChar open = QLatin1Char('{'))
{
    // The bracket searched for is the first open character at or after the first occurrence of
    // from in the text.
    const qsizetype at = places.text().indexOf(open, places.text().indexOf(from));
    // closer returns -1 for a bracket that is never closed; the helper then gives an empty string
    // instead of a slice.
    const qsizetype close = places.closer(at);
    // The slice includes both the opening and the closing bracket, hence the + 1.
    return close < 0 ? QString() : places.text().mid(at, close - at + 1);
}

// Renders each item as text for comparison: a member as key=value, with the value empty when it
// has none; a keyless object as "object"; a comment as "comment:" followed by its inner text.
QStringList keysOf(const TextPlaces &places, const QVector<TextItem> &items)
{
    QStringList keys;
    for (const TextItem &item : items) {
        switch (item.kind) {
        case TextItem::Kind::Member:
            keys << item.key + QLatin1Char('=')
                    + places.text().mid(item.start, item.hasValue() ? item.length() : 0);
            break;
        case TextItem::Kind::Object:
            keys << QStringLiteral("object");
            break;
        case TextItem::Kind::Comment:
            keys << QStringLiteral("comment:") + places.text().mid(item.start, item.length());
            break;
        }
    }
    return keys;
}

} // namespace

TEST(TextPlaces, BlocksEndAtTheirOwnBracketWhateverStringsReferencesAndCommentsHold)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *from; // the block opens at the first bracket after this
        const char *block;
    };
    // In each case a brace or bracket inside a string, a ${...} reference, a line comment or a
    // block comment must not close the block. A string left open stops at the end of its line, so
    // the brace on the next line still closes the block.
    const Case cases[] = {
        { "reference_with_blanks", R"("a": { "x": ${ "def.ally" }, "y": 1 } })", "\"a\"",
            R"({ "x": ${ "def.ally" }, "y": 1 })" },
        { "macro_in_a_string", R"("a": { "e": "{{cellsize=100?true|false}}" } })", "\"a\"",
            R"({ "e": "{{cellsize=100?true|false}}" })" },
        { "escaped_quote_in_a_string", R"("a": { "e": "x\"}" } })", "\"a\"", R"({ "e": "x\"}" })" },
        { "brace_in_a_reference_string", R"("a": { "e": ${"b}c"} } })", "\"a\"",
            R"({ "e": ${"b}c"} })" },
        { "line_comment", "\"a\": { // }\n \"e\": 1 } }", "\"a\"", "{ // }\n \"e\": 1 }" },
        { "block_comment", "\"a\": { /* } */ \"e\": 1 } }", "\"a\"", "{ /* } */ \"e\": 1 }" },
        { "nested_object_in_a_row", R"([ { "t": { "c": 1 }, "v": 2 } ])", "[",
            R"({ "t": { "c": 1 }, "v": 2 })" },
        { "string_never_closed_ends_with_its_line", "\"a\": { \"e\": \"x}\n } }", "\"a\"",
            "{ \"e\": \"x}\n }" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextPlaces places(QString::fromUtf8(c.text));
        EXPECT_EQ(blockText(places, QString::fromUtf8(c.from)), QString::fromUtf8(c.block));
    }
}

TEST(TextPlaces, KnowsWhatEachCharacterIs)
{
    // The text mixes a key, a reference with a quoted name, a line comment ending in CRLF, a key
    // holding an escaped quote, and a block comment, so every character kind is sampled.
    const QString text = QStringLiteral("{\"k\": ${ \"r\" }, // c\r\n\"s\\\"\": 1 /* b */}");
    const TextPlaces places(text);
    auto at = [&](const char *piece, int plus = 0) {
        return places.kind(text.indexOf(QLatin1String(piece)) + plus);
    };
    EXPECT_EQ(at("\"k\""), Kind::Quote);
    EXPECT_EQ(at("\"k\"", 1), Kind::String);
    EXPECT_EQ(at("${"), Kind::ReferenceStart);
    EXPECT_EQ(at("\"r\""), Kind::Reference);
    // The brace that ends a reference still counts as part of the reference, not as code.
    EXPECT_EQ(at("}, //"), Kind::Reference);
    EXPECT_EQ(at("// c"), Kind::Comment);
    EXPECT_EQ(at("\r\n"), Kind::Code);
    // Both the backslash and the quote it escapes stay inside the string.
    EXPECT_EQ(at("\\\""), Kind::String);
    EXPECT_EQ(at("\\\"", 1), Kind::String);
    EXPECT_EQ(at(": 1"), Kind::Code);
    EXPECT_EQ(at("b */"), Kind::Comment);
    EXPECT_EQ(at("*/}", 2), Kind::Code);
    EXPECT_EQ(places.closer(0), text.size() - 1);
}

TEST(TextPlaces, UnmatchedBracketsCloseTheNearestBlockTheyCan)
{
    // A list holds an object that is never closed. The "]" meant for the list arrives while the
    // inner object is still open.
    const QString text = QStringLiteral("{ \"a\": [ { \"b\": 1 ] } ] }");
    const TextPlaces places(text);
    const qsizetype object = text.indexOf(QLatin1String("{ \"b\""));
    const qsizetype list = text.indexOf(QLatin1Char('['));
    // "]" closes the list; the object inside it is never closed.
    EXPECT_EQ(places.closer(list), text.indexOf(QLatin1Char(']')));
    EXPECT_EQ(places.closer(object), -1);
    // blockEnd falls back to its second argument when the block has no closer.
    EXPECT_EQ(places.blockEnd(object, 99), 99);
    EXPECT_EQ(places.parentBlock(object), list);
    // Offset 0 is the outer object, which is the parent of the list.
    EXPECT_EQ(places.parentBlock(list), 0);
    // The first "}" after the list closes the outer object; the brackets
    // after it close nothing.
    EXPECT_EQ(places.closer(0), text.indexOf(QLatin1String("} ]")));
    EXPECT_EQ(places.closer(text.indexOf(QLatin1Char('"'))), -1); // no bracket
}

TEST(TextPlaces, FindsABlockByItsKeyOutsideCommentsAndStrings)
{
    // "hp" appears inside a block comment, inside a string with escaped quotes, as a key with a
    // number value, and inside the longer key "colorHP". Only the last "hp", whose "[" follows a
    // line comment and a CRLF, opens a list.
    const QString text = QStringLiteral(
        "/* \"hp\": [ 1 ] */ { \"note\": \"\\\"hp\\\": [\", \"hp\": 5, \"colorHP\": [ 0 ],\r\n"
        "  \"hp\" : // the table\r\n  [ 2 ] }");
    const TextPlaces places(text);
    const qsizetype open = places.findBlock(QStringLiteral("hp"), QLatin1Char('['));
    EXPECT_EQ(open, text.indexOf(QLatin1String("[ 2")));
    EXPECT_EQ(places.keyOf(open), QStringLiteral("hp"));
    // No "hp" key opens an object, so asking for "{" finds nothing.
    EXPECT_EQ(places.findBlock(QStringLiteral("hp"), QLatin1Char('{')), -1);
    // The outer object stands at the start of the text with no key before it, so its key is empty.
    EXPECT_EQ(places.keyOf(0), QString());
}

TEST(TextPlaces, ItemsOfABlockInOrder)
{
    // The block holds a quoted value, a reference split across lines, a line comment, a nested
    // object, a bare value, a keyless object, a block comment, a number and a key with no value
    // before the closing brace.
    const QString text = QStringLiteral("{ \"a\": \"0x1\", \"b\":\n  ${ \"def.x\" }, // \"c\": 1\n"
                                        "  \"d\": { \"e\": 1 }, \"f\": true, { \"g\": 2 }, "
                                        "/* x */ \"h\": 12.5, \"i\": }");
    const TextPlaces places(text);
    EXPECT_EQ(keysOf(places, places.itemsOf(0)),
        (QStringList { "a=\"0x1\"", "b=${ \"def.x\" }", "comment: \"c\": 1", "d={ \"e\": 1 }",
            "f=true", "object", "comment: x ", "h=12.5", "i=" }));
    const QVector<TextItem> items = places.itemsOf(0);
    // Item 3 is "d", whose value is an object; item 4 is "f", whose value is a bare word.
    EXPECT_TRUE(items.at(3).nested);
    EXPECT_FALSE(items.at(4).nested);
    ASSERT_NE(TextPlaces::member(items, QLatin1String("h")), nullptr);
    // member looks only at the items given, so "e", which is a key inside "d", is not found.
    EXPECT_EQ(TextPlaces::member(items, QLatin1String("e")), nullptr);
}

TEST(TextPlaces, ValueTokensEndWhereTheFileEndsThem)
{
    struct Case
    {
        const char *text;
        qsizetype length;
    };
    // Each length is where the value token starting at offset 0 ends. A quoted string or a
    // reference runs through its closing character; a bare token stops at a brace, comment, line
    // break or comma. A comma at the start gives 0, and an unclosed string runs to the end.
    const Case cases[] = {
        { "\"0xFFFFFF\", x", 10 },
        { "${ \"a\" } x", 8 },
        { "12.5}", 4 },
        { "true// c", 4 },
        { "null\r\n", 4 },
        { "-3,", 2 },
        { ", 1", 0 },
        { "\"open", 5 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const TextPlaces places(QString::fromUtf8(c.text));
        EXPECT_EQ(places.tokenEnd(0, places.size()), c.length);
    }
}

TEST(TextPlaces, LineSpanFindsTheLineOfAnOffset)
{
    const TextPlaces places(joinListText({ QStringLiteral("a"), QStringLiteral("  {x}"),
        QStringLiteral("{y"), QStringLiteral("}") }));
    const LineSpan x = places.lineSpan(places.text().indexOf(QLatin1Char('x')), 1);
    EXPECT_EQ(x.line, 1);
    EXPECT_EQ(x.column, 3);
    EXPECT_TRUE(x.singleLine);
    // The span of 4 characters from "y" reaches past the end of its line, so it is not
    // single-line.
    const LineSpan y = places.lineSpan(places.text().indexOf(QLatin1Char('y')), 4);
    EXPECT_EQ(y.line, 2);
    EXPECT_FALSE(y.singleLine);
    EXPECT_EQ(places.lineStart(2), places.text().indexOf(QLatin1String("{y")));
    EXPECT_EQ(places.lineStart(4), -1);
}

TEST(TextPlaces, CommentsAreKnownOutsideStrings)
{
    // "//" inside the quoted URL is part of a string, so "{e}" after it is still code; the block
    // comment opened after "{e}" spans the CRLF and covers "{g}".
    const TextPlaces places(QStringLiteral(
        "/* a {b} */ {c} // {d}\r\n\"url\": \"http://x\", {e} /* {f}\r\n{g} */ {h}"));
    auto at = [&places](const char *piece) {
        return places.inComment(places.text().indexOf(QLatin1String(piece)));
    };
    EXPECT_TRUE(at("{b}"));
    EXPECT_FALSE(at("{c}"));
    EXPECT_TRUE(at("{d}"));
    EXPECT_FALSE(at("{e}"));
    EXPECT_TRUE(at("{f}"));
    EXPECT_TRUE(at("{g}"));
    EXPECT_FALSE(at("{h}"));
    // nextCode skips the whole block comment and the blank after it, landing on "{h}".
    EXPECT_EQ(places.nextCode(places.text().indexOf(QLatin1String("/* {f}"))),
        places.text().indexOf(QLatin1String("{h}")));
}
