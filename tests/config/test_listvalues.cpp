#include "config/alphalist.h"
#include "config/listvalues.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

TEST(ListValues, EveryFieldIsReadOrKeptAsWritten)
{
    auto t = [](const char *text) { return std::optional<QString>(QString::fromLatin1(text)); };
    EXPECT_EQ(readBoolean(t("true")).value, true);
    EXPECT_EQ(readBoolean(t(" false ")).value, false);
    EXPECT_FALSE(readBoolean(t("1")).isRead());
    EXPECT_FALSE(readBoolean(std::nullopt).present);

    EXPECT_EQ(readWholeNumber(t("-12")).value, -12);
    EXPECT_FALSE(readWholeNumber(t("1.5")).isRead());
    EXPECT_FALSE(readWholeNumber(t("99999999999")).isRead());
    EXPECT_EQ(readWholeNumber(t("99999999999")).token, QStringLiteral("99999999999"));

    EXPECT_EQ(readDecimal(t("0.75")).value, 0.75);
    EXPECT_EQ(readDecimal(t("12")).value, 12.0);
    EXPECT_FALSE(readDecimal(t("${\"x\":\"y\"}")).isRead());
    EXPECT_FALSE(readDecimal(t("0,5")).isRead());

    EXPECT_EQ(readQuoted(t("\"motion\"")).value, QStringLiteral("motion"));
    EXPECT_FALSE(readQuoted(t("motion")).isRead());

    EXPECT_EQ(readHexColor(t("\"0xFF0000\"")).value, TColor(0x0000FF));
    EXPECT_FALSE(readHexColor(t("null")).isRead());
    EXPECT_FALSE(readHexColor(t("\"0xFF00\"")).isRead());
    EXPECT_FALSE(readHexColor(t("${\"def.a\"}")).isRead());
}

// A saver writes a token only where it stands as one value token: closed,
// on one line, and not running on into the text after it.
TEST(ListValues, ATokenIsWrittenOnlyWhereItStandsAsOneToken)
{
    const QString text = QStringLiteral("{ \"a\": \"x\"y, \"b\": 1 }");
    const TextPlaces places(text);
    const qsizetype a = text.indexOf(QLatin1String("\"x\""));
    const qsizetype b = text.indexOf(QLatin1Char('1'));
    struct Case
    {
        const char *token;
        qsizetype at;
        qsizetype length;
        bool fits;
    };
    const Case cases[] = {
        { "2", b, 1, true }, { "\"two\"", b, 1, true }, { "${\"def.x\"}", b, 1, true },
        { "${ \"def.x\" }", b, 1, true }, { "\"a\"b\"", b, 1, false }, { "\"open", b, 1, false },
        { "${\"open\"", b, 1, false }, { "1 2", b, 1, false }, { "1,", b, 1, false },
        { "1//", b, 1, false }, { "1\n", b, 1, false }, { "", b, 1, false },
        { "\"z\"", a, 3, true }, { "5", a, 3, false }, // would read "5y"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.token);
        EXPECT_EQ(fitsAsToken(places, c.at, c.length, QString::fromUtf8(c.token)), c.fits);
    }
}

// A colour or transparency edit's text becomes a token only as a colour, a
// number (transparencies), or a name the page offers, written as a reference
// in the form the page offers it; any other text, a name the file does not
// define included, gives no token, which no save writes.
TEST(ListValues, ATypedTextIsWrittenAsAReferenceOnlyForANameOffered)
{
    const QStringList names { QStringLiteral("alphaHP.low"), QStringLiteral("def.al"),
        QStringLiteral("def.colorRatingNew.good") };
    struct Case
    {
        const char *name;
        const char *text;
        const char *color; // fileColorText()
        const char *alpha; // alphaValueToken()
    };
    // clang-format off
    const Case cases[] = {
        {"Colour",                "#00aaCC",                   "\"0x00aaCC\"",                    ""},
        {"ColourInFileForm",      "0x00AACC",                  "\"0x00AACC\"",                    ""},
        {"Null",                  "null",                      "null",                            ""},
        {"OfferedName",           "def.al",                    "${\"def.al\"}",                   "${\"def.al\"}"},
        {"OfferedNameAfterHash",  "#def.al",                   "${\"def.al\"}",                   "${\"def.al\"}"},
        {"NameInOtherCase",       "DEF.ColorRatingNew.GOOD",   "${\"def.colorRatingNew.good\"}",  "${\"def.colorRatingNew.good\"}"},
        {"ReferenceToAName",      "${ \"alphaHP.low\" }",      "${\"alphaHP.low\"}",              "${\"alphaHP.low\"}"},
        {"NameCutShort",          "#def.a",                    "",                                ""},
        {"NameNotDefined",        "def.alphaHP.nosuch",        "",                                ""},
        {"ReferenceToAFile",      "${\"colors.xc\":\"def.al\"}", "",                              ""},
        {"LonePoint",             ".",                         "",                                ""},
        {"Decimal",               "1.5",                       "",                                "1.5"},
        {"DecimalTransparency",   "50.5",                      "",                                "50.5"},
        {"WholeNumber",           "40",                        "",                                "40"},
        {"LeadingZero",           "007",                       "",                                ""},
        {"PointAtTheEnd",         "50.",                       "",                                ""},
        {"Nothing",               "",                          "",                                ""},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(fileColorText(text, names), QString::fromUtf8(c.color));
        EXPECT_EQ(alphaValueToken(text, names), QString::fromUtf8(c.alpha));
    }
    // A page that offers no names (circles, lines) writes colours only.
    EXPECT_EQ(fileColorText(QStringLiteral("#def.al"), {}), QString());
}

namespace {

// A refusal as "Reason detail", for short tables.
std::string said(const std::optional<RefusedValue> &refused)
{
    if (!refused)
        return "written";
    static const char *const words[] = { "KeyGone", "Changed", "UndefinedName", "NotAColor",
        "ReferenceLoop", "NotANumber", "Empty", "NotOneValue", "OffItsLine", "NotInFile",
        "NotEncodable", "ColorGroup", "AlphaGroup", "NotOffered", "StyleNameAsColor",
        "DistanceNameAsColor", "ReferenceAsDistance", "ThresholdEmpty", "FieldEmpty" };
    static_assert(std::size(words) == size_t(kLastRefusalReason) + 1);
    std::string text = words[int(refused->reason)];
    if (!refused->detail.isEmpty())
        text += ' ' + refused->detail.toStdString();
    return text;
}

} // namespace

// A text that gives no token is refused with the reason a player can act
// on: left empty, a name the file does not define (or any name, on a page
// that offers no colour names), no colour, no number JSON reads.
TEST(ListValues, ATextThatIsNoValueIsRefusedWithItsReason)
{
    const QStringList names { QStringLiteral("def.al"), QStringLiteral("alphaHP.low") };
    struct Case
    {
        const char *name;
        const char *text;
        const char *color; // refusedColorText() with the names
        const char *colorWithoutNames; // refusedPlainColorText() on the lines page
        const char *number; // refusedNumberText()
        const char *threshold; // refusedThreshold()
    };
    // clang-format off
    const Case cases[] = {
        {"NameCutShort", "def.a", "UndefinedName def.a", "StyleNameAsColor def.a",
         "UndefinedName def.a", "NotANumber def.a"},
        {"NameAfterHash", "#def.a", "UndefinedName def.a", "StyleNameAsColor def.a",
         "NotANumber #def.a", "NotANumber #def.a"},
        {"ReferenceToANameNotDefined", "${\"def.nosuch\"}", "UndefinedName def.nosuch",
         "StyleNameAsColor def.nosuch", "UndefinedName def.nosuch",
         "NotANumber ${\"def.nosuch\"}"},
        {"ReferenceToAFile", "${\"colors.xc\":\"def.al\"}", "NotAColor ${\"colors.xc\":\"def.al\"}",
         "StyleNameAsColor def.al", "NotANumber ${\"colors.xc\":\"def.al\"}",
         "NotANumber ${\"colors.xc\":\"def.al\"}"},
        {"ShortColour", "#ff00", "NotAColor #ff00", "NotAColor #ff00", "NotANumber #ff00",
         "NotANumber #ff00"},
        {"Decimal", "1.5", "NotAColor 1.5", "NotAColor 1.5", "written", "written"},
        {"LeadingZero", "05", "NotAColor 05", "NotAColor 05", "NotANumber 05", "NotANumber 05"},
        {"LonePoint", ".", "NotAColor .", "NotAColor .", "NotANumber .", "NotANumber ."},
        {"Nothing", "", "Empty", "Empty", "Empty", "ThresholdEmpty"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        const auto refusedUnlessWritten = [&](const QString &token, const RefusedValue &why) {
            return token.isEmpty() ? std::optional<RefusedValue>(why) : std::nullopt;
        };
        EXPECT_EQ(said(refusedUnlessWritten(
                      fileColorText(text, names), refusedColorText("v", text, names))),
            c.color);
        EXPECT_EQ(said(refusedPlainColorText("v", text, RefusedValue::Reason::StyleNameAsColor)),
            c.colorWithoutNames);
        EXPECT_EQ(said(refusedUnlessWritten(
                      alphaValueToken(text, names), refusedNumberText("v", text, names))),
            c.number);
        EXPECT_EQ(said(refusedThreshold("v", text)), c.threshold);
    }
}

// A name the page does not offer is refused for what the file makes of it,
// followed key by key from the file's outermost object as XVM follows a
// reference: a group of values (an object or a list) where one value
// belongs, a value of another group, a name through a reference or of
// another file, which the page does not offer; only a name the file lacks
// is called undefined. An empty field of an entry names its key.
TEST(ListValues, ANameTheFileDefinesIsRefusedForWhatItIs)
{
    const TextPlaces file(
        QStringLiteral("\xFEFF/* colours */\r\n"
                       "{\r\n"
                       "  \"def\": {\r\n"
                       "    \"al\": \"0x96FF00\", // \"ghost\": {}\r\n"
                       "    \"note\": \"\\\"fake\\\": { }\",\r\n"
                       "    \"colorRating\": { \"good\": \"0x60FF00\" },\r\n"
                       "    \"colorHP\": { \"low\": \"0xDD4444\" }\r\n"
                       "  },\r\n"
                       "  \"colors\": {\r\n"
                       "    \"system\": { \"ally_alive\": ${\"def.al\"} },\r\n"
                       "    \"hp\": [ { \"value\": 1, \"color\": ${\"def.colorHP.low\"} } ],\r\n"
                       "    \"damage\": ${\"damage.xc\":\"damage\"}\r\n"
                       "  },\r\n"
                       "  \"alpha\": { \"alphaHP\": { \"low\": \"75\" } }\r\n"
                       "}\r\n"));
    const QStringList names { QStringLiteral("def.al"), QStringLiteral("def.colorRating.good"),
        QStringLiteral("alphaHP.low") };
    struct Case
    {
        const char *name;
        const char *text;
        const char *color; // refusedColorText()
        const char *number; // refusedNumberText()
    };
    // clang-format off
    const Case cases[] = {
        {"Object", "def.colorRating", "ColorGroup def.colorRating", "AlphaGroup def.colorRating"},
        {"ObjectReferred", "${\"def.colorHP\"}", "ColorGroup def.colorHP",
         "AlphaGroup def.colorHP"},
        {"ObjectOfTheColourGroups", "colors.system", "ColorGroup colors.system",
         "AlphaGroup colors.system"},
        {"List", "colors.hp", "ColorGroup colors.hp", "AlphaGroup colors.hp"},
        {"ListFoundWhereItStands", "alphaHP", "ColorGroup alphaHP", "AlphaGroup alphaHP"},
        {"ValueOfAnotherGroup", "colors.system.ally_alive", "NotOffered colors.system.ally_alive",
         "NotOffered colors.system.ally_alive"},
        {"ValueNotOffered", "def.note", "NotOffered def.note", "NotOffered def.note"},
        {"ThroughAReference", "colors.damage.fire", "NotOffered colors.damage.fire",
         "NotOffered colors.damage.fire"},
        {"AnotherFile", "${\"other.xc\":\"def.nosuch\"}", "NotOffered def.nosuch",
         "NotOffered def.nosuch"},
        {"Missing", "def.nosuch", "UndefinedName def.nosuch", "UndefinedName def.nosuch"},
        {"InAComment", "def.ghost", "UndefinedName def.ghost", "UndefinedName def.ghost"},
        {"InAString", "def.fake", "UndefinedName def.fake", "UndefinedName def.fake"},
        {"PastAValue", "def.al.x", "UndefinedName def.al.x", "UndefinedName def.al.x"},
        {"IntoAList", "colors.hp.value", "UndefinedName colors.hp.value",
         "UndefinedName colors.hp.value"},
        {"EmptyKey", "def..al", "UndefinedName def..al", "UndefinedName def..al"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(said(refusedColorText("v", text, names, &file)), c.color);
        EXPECT_EQ(said(refusedNumberText("v", text, names, &file)), c.number);
    }
    EXPECT_EQ(said(refusedColorText("v", QString(), names, &file, QStringLiteral("color"))),
        "FieldEmpty color");
    EXPECT_EQ(
        said(refusedNumberText("v", QStringLiteral(" "), names, &file, QStringLiteral("alpha"))),
        "FieldEmpty alpha");
    EXPECT_EQ(said(refusedPlainColorText(
                  "v", QString(), RefusedValue::Reason::DistanceNameAsColor, "color")),
        "FieldEmpty color");
    EXPECT_EQ(said(refusedPlainColorText(
                  "v", QStringLiteral("${\"def.x\"}"), RefusedValue::Reason::DistanceNameAsColor)),
        "DistanceNameAsColor def.x");
}

// An object that gives a key more than once is read by XVM with the last:
// a list whose key stands again further on in its object, or in an object
// around it, is not the one XVM reads.
TEST(ListValues, AListGivenAgainLaterInItsObjectIsReplaced)
{
    struct Case
    {
        const char *name;
        const char *text;
        const char *list;
        QChar open;
        const char *shown; // what the block found begins with; none: no list
        const char *replacedBy; // the later key; none: the list is live
        int line;
    };
    // clang-format off
    const Case cases[] = {
        {"LaterReference", "{\n \"colors\": {\n  \"damage\": { \"a\": \"0x1\" },\n  \"damage\":\n   ${\"d.xc\":\"damage\"}\n }\n}",
         "damage", '{', "{ \"a\"", "damage", 3},
        {"LaterListOfTheSameKind", "{\n \"hp\": [ { \"value\": 1 } ],\n \"hp\": [ { \"value\": 2 } ]\n}",
         "hp", '[', "[ { \"value\": 2", nullptr, -1},
        {"ObjectAroundGivenAgain", "{\n \"def\": {\n  \"alphaHP\": { \"low\": \"75\" }\n },\n \"def\": ${\"n.xc\":\"def\"}\n}",
         "alphaHP", '{', "{ \"low\"", "def", 4},
        {"SameKeyInAnotherObject", "{\n \"a\": { \"x\": [ 1 ] },\n \"b\": { \"x\": 2 }\n}",
         "x", '[', "[ 1 ]", nullptr, -1},
        {"LaterKeyInAComment", "{\n \"damage\": { \"a\": 1 }\n // \"damage\": ${\"d.xc\":\"damage\"}\n}",
         "damage", '{', "{ \"a\"", nullptr, -1},
        {"LaterKeyInAString", "{\n \"damage\": { \"a\": 1 },\n \"note\": \"\\\"damage\\\": 2\"\n}",
         "damage", '{', "{ \"a\"", nullptr, -1},
        {"NoSuchList", "{\n \"damage\": 1\n}", "damage", '{', nullptr, nullptr, -1},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TextPlaces places(QString::fromUtf8(c.text));
        const ListBlock block = findListBlock(places, QLatin1String(c.list), c.open);
        ASSERT_EQ(block.found(), c.shown != nullptr);
        if (!c.shown)
            continue;
        EXPECT_TRUE(places.text().mid(block.open).startsWith(QLatin1String(c.shown)))
            << qPrintable(places.text().mid(block.open, 20));
        EXPECT_EQ(block.replacedBy.key, QLatin1String(c.replacedBy));
        EXPECT_EQ(block.replacedBy.line, c.line);
    }
}

// Of a key given twice in one object, the later value is the one read, and
// the earlier is replaced by it.
TEST(ListValues, OfAKeyGivenTwiceTheLaterValueIsRead)
{
    const TextPlaces places(
        QStringLiteral("{ \"alpha\": 40,\r\n  \"color\": \"0xFF0000\", \"alpha\": 60 }"));
    const QVector<TextItem> items = places.itemsIn(1, places.size() - 1);
    EXPECT_EQ(memberField<int>(places, items, "alpha", readWholeNumber).value, 60);
    const QVector<LaterMember> replacing = replacingMembers(places, items);
    ASSERT_EQ(replacing.size(), 3);
    EXPECT_EQ(replacing.at(0).key, QStringLiteral("alpha"));
    EXPECT_EQ(replacing.at(0).line, 1);
    EXPECT_FALSE(replacing.at(1).exists());
    EXPECT_FALSE(replacing.at(2).exists());
}
