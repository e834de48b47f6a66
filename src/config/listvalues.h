#pragma once

#include "config/refusedvalue.h"
#include "config/textplaces.h"
#include "config/textprimitives.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The values of list entries, read from the file and written back.
//
// Reading never fails: every field keeps the token as the file writes it and,
// when the token is in the form the editor accepts, the value it reads as. A
// field that is not read is shown as written and left in the file as it is
// unless the player changes it.
//
// How a list model uses it: find its list in the text's structure
// (TextPlaces::findBlock(), itemsOf()), read each value of an entry with
// memberField() and a read...() function below, and on save turn only the
// values the player changed into tokens (the file...() functions) and put
// each over its own token with replaceTokens(), which writes nothing that
// would not stand there as one value token (fitsAsToken()).
template <typename T> struct ListField
{
    bool present = false; // the key was found in the entry
    QString token; // the value token as written, trimmed; empty when missing
    std::optional<T> value; // what the token reads as; none: kept as written
    // Where the token stands in the joined text, when a saver may write
    // there (a value token on one line); -1 otherwise.
    qsizetype at = -1;

    bool isRead() const { return value.has_value(); }
};

// "true" or "false".
ListField<bool> readBoolean(const std::optional<QString> &token);
// A 32-bit whole number, with an optional "-".
ListField<int> readWholeNumber(const std::optional<QString> &token);
// A number with "." as decimal point ("0.75", "1", "-2").
ListField<double> readDecimal(const std::optional<QString> &token);
// A string in double quotes (not a reference): its contents.
ListField<QString> readQuoted(const std::optional<QString> &token);
// "0x" and six hexadecimal digits in double quotes.
ListField<TColor> readHexColor(const std::optional<QString> &token);

// The file forms of values.
QString fileBoolean(bool value);
// The shortest general form with "." as decimal point (1.0 is written 1).
QString fileNumber(double value);
// "0xRRGGBB" in double quotes.
QString fileColor(TColor color);
// A colour edit's text in the file's form: "#RRGGBB" (or "0xRRGGBB") as a
// colour, "null" as null, and a name of `names`, the names the page offers
// (see offeredName()), as a reference that holds that name alone; empty, which
// no save writes, for any other text.
QString fileColorText(const QString &editText, const QStringList &names);
// What a name a page does not offer stands for in the file, as XVM follows a
// reference without a file name: key by key from the file's outermost object
// (the first key, when that object lacks it, wherever the file gives it as
// an object or a list, as the pages find their lists).
enum class NameInFile {
    Missing, // the file defines no such name
    Value, // one value
    Group, // an object or a list: a group of values
    Elsewhere, // it runs through a reference, or names another file: not known here
};
NameInFile nameInFile(const TextPlaces &places, const QString &name);

// Why fileColorText() gives no token for a colour edit's text, for the value
// `name`: left empty (FieldEmpty with `field`, the value's key in its entry,
// when given; else Empty); a name (in a reference, or a text with letters
// that is no hexadecimal colour) that is none of `names`: a group of colours
// or a name the page does not offer when `file` defines it so (nameInFile()),
// else one the file lacks; else no colour.
RefusedValue refusedColorText(const QString &name, const QString &editText,
    const QStringList &names, const TextPlaces *file = nullptr, const QString &field = {});
// The same on a page that offers no colour names: any name is refused for
// `nameReason` (StyleNameAsColor, DistanceNameAsColor), with the name.
RefusedValue refusedPlainColorText(const QString &name, const QString &editText,
    RefusedValue::Reason nameReason, const QString &field = {});
// Why a text to be written as a number or as a name of `names` is neither:
// left empty (as refusedColorText() says it), a name that is none of them
// (a group of transparencies, a name the page does not offer, or one the
// file lacks, as for a colour), or no number JSON reads.
RefusedValue refusedNumberText(const QString &name, const QString &text, const QStringList &names,
    const TextPlaces *file = nullptr, const QString &field = {});
// Why a threshold typed into a table row is no number a save writes bare
// (isThresholdText(), in the form JSON writes a number): left empty
// (ThresholdEmpty), or no such number; none when it is one.
std::optional<RefusedValue> refusedThreshold(const QString &name, const QString &text);
// The name of `names` that a typed or picked text stands for: the text
// itself (with or without "#" in front, as the colour edits' key filter puts
// one there) or a reference that holds it alone, equal to the name without
// regard to letter case; empty when it names none of them. A reference is
// written only for a name the file defines, so that XVM can resolve it.
QString offeredName(const QString &text, const QStringList &names);
// True for a number as JSON writes one ("5", "-0.5", "1e3"; not "05", "1.").
bool isNumberToken(const QString &text);
// True for one whole reference: "${", what it refers to, "}".
bool isReferenceToken(const QString &text);
// The name a reference gives, its last quoted name: "def.al" of both
// ${"def.al"} and ${"colors.xc":"def.al"}; empty when it quotes none.
QString referenceName(const QString &token);
// The first quoted text of a token, blanks trimmed ("0xFF0000" of
// "\"0xFF0000\""); empty when it quotes none (an unclosed quote runs to the end).
QString quotedName(const QString &token);
// A name as a reference: ${"name"}.
QString fileReference(const QString &name);
// True for an optional "-" and digits.
bool isWholeNumberText(const QString &text);
// True for a threshold of a table row as the file may hold it and a save
// writes it bare, as typed: digits with an optional "-" and decimal part.
bool isThresholdText(const QString &text);

// Where one entry lies in the section's lines.
struct EntryPlace
{
    QString text; // the entry's text as cut
    int line = -1; // the line that holds the entry's first character
    int column = 0; // where the entry begins in that line
};

// A value token to put where the joined text holds [start, start + length).
struct TokenReplacement
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString token;
};

// The key text searched for a key name: the name in double quotes.
QString quotedKey(const char *key);

// Reading and writing through the structure of the text (TextPlaces).
//
// A member's value token as written, and where it stands when a saver may
// write there (on one line, and `writable`: not read from a comment's text);
// none for a member whose value is an object or a list, or missing.
struct ValueToken
{
    QString text;
    qsizetype at = -1;
};
std::optional<ValueToken> memberToken(
    const TextPlaces &places, const TextItem &item, bool writable = true);
// The threshold and value tokens of the table row `object`: its members
// "value" and `valueKey` ("color", "alpha") when it holds both with a token,
// whatever their order (the later of a key given twice); otherwise the first
// two members that have one, in the order written. Fewer when it holds fewer.
QVector<ValueToken> rowTokens(
    const TextPlaces &places, const TextItem &object, QLatin1String valueKey, bool writable = true);
//
// The value token of member `key` among `items` (an entry's members), read
// by `read`; its place is kept when the token lies on one line.
template <typename T>
ListField<T> memberField(const TextPlaces &places, const QVector<TextItem> &items, const char *key,
    ListField<T> (*read)(const std::optional<QString> &))
{
    const TextItem *item = TextPlaces::member(items, QLatin1String(key));
    if (!item)
        return read(std::nullopt);
    const QString token
        = item->hasValue() ? places.text().mid(item->start, item->length()) : QString();
    ListField<T> field = read(token);
    if (item->hasValue() && !item->nested
        && places.lineSpan(item->start, item->length()).singleLine)
        field.at = item->start;
    return field;
}

// True when `token` is one value token on one line, wherever it stands (see
// fitsAsToken()): false for a text that would break the file's structure.
bool isValueToken(const QString &token);
// True when `token`, put in place of text[start, start + length), stands there
// as one value token on one line: a closed string or reference, or a bare
// token that the text after it does not run on into. A saver writes nothing
// else, so that no typed text can break the file's structure.
bool fitsAsToken(const TextPlaces &places, qsizetype start, qsizetype length, const QString &token);

// The lines with each replacement made, the last in the text first so that
// one never moves another of the same line. A replacement that does not lie
// on one line, no longer reads as it did in the text, or would not stand
// there as one value token is left out.
QStringList replaceTokens(
    const QStringList &lines, const TextPlaces &places, QVector<TokenReplacement> replacements);

// The member of an object that replaces an earlier member of its key: an
// object that gives a key more than once is read by XVM with the last.
struct LaterMember
{
    QString key;
    int line = -1; // the later member's line (0-based); -1: nothing replaces it

    bool exists() const { return line >= 0; }
};

// Where a list stands in the text, as XVM reads it.
struct ListBlock
{
    qsizetype open = -1; // the list's "{" or "["; -1: the text holds no such list
    // A list XVM does not read, because the object that holds it, or an
    // object around that, gives the key again further on: that later key.
    // Such a list is shown, and never written.
    LaterMember replacedBy;

    bool found() const { return open >= 0; }
};

// The list `key` whose block opens with `open` ("{" or "["): the first
// member of that key whose value opens such a block (TextPlaces::findBlock()),
// or, when the object that holds it gives the key again, the last of them,
// which XVM reads: that one when its value opens such a block too, else the
// first, replaced.
ListBlock findListBlock(const TextPlaces &places, const QString &key, QChar open);
// The same for a block already found at `open` (-1: none).
ListBlock listBlockAt(const TextPlaces &places, qsizetype open);
// For each of `items` (the items of one object), the later member of its
// key that replaces it, the last of them; none for an item no later member
// replaces (comments and objects included).
QVector<LaterMember> replacingMembers(const TextPlaces &places, const QVector<TextItem> &items);

// The names references give the values of a named list (a "def" list of
// colours, "alphaRating", ...) are its key and a dot, behind "def." when the
// list stands inside "def" ("def.alphaRating.bad"): the prefix of the named
// list `name` whose block opens at `open`.
QString namedListPrefix(const TextPlaces &places, qsizetype open, const QString &name);
// One named list of a file: its key, the "{" of its object and its prefix.
struct NamedBlock
{
    QString name;
    qsizetype open = -1;
    QString prefix;
};
// The named lists whose values references name: the lists `names`
// ("colorRating", "alphaHP", ...) wherever they stand, then every other list
// inside "def" ("def.colorRatingNew."), in the order "def" holds them;
// each as XVM reads it (findListBlock()): of a list given twice in its
// object the later one, and none that a later member of its key replaces
// with a value of another kind.
QVector<NamedBlock> namedBlocks(const TextPlaces &places, const QStringList &names);
// The prefixes of the named lists (namedBlocks()) that the text holds, by name.
QHash<QString, QString> namedListPrefixes(const TextPlaces &places, const QStringList &names);
// A referenced name in the form the file's own lists give it: with or
// without "def." in front as the list of `prefixes` it names stands; any
// other name as it is.
QString nameInFileForm(const QString &name, const QHash<QString, QString> &prefixes);
