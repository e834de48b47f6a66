#pragma once

#include "config/listpattern.h"
#include "config/textprimitives.h"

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
// How the next editor uses it: cut its entries with ListPattern, place each
// with placeEntries() (which line holds it, whether a saver may write there),
// read each value with entryToken() and a read...() function below, and on
// save turn only the values the player changed into tokens (the file...()
// functions) and put them in with replaceEntryToken().
template <typename T> struct ListField
{
    bool present = false; // the key was found in the entry
    QString token; // the value token as written, trimmed; empty when missing
    std::optional<T> value; // what the token reads as; none: kept as written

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
// A colour edit's text in the file's form: "#RRGGBB" as a colour, "null" as
// null, a reference as typed, and a substitution name ("def.enemy", with or
// without "#" in front) as a reference that holds the name alone.
QString fileColorText(const QString &editText);
// A name as a reference: ${"name"}.
QString fileReference(const QString &name);
// True for an optional "-" and digits.
bool isWholeNumberText(const QString &text);

// Where one entry lies in the section's lines.
struct EntryPlace
{
    QString text; // the entry's text as cut
    int line = -1; // the line that holds the entry's first character
    int column = 0; // where the entry begins in that line
    bool writable = false; // the whole entry is on that line, outside comments
};

// The places of group `group` of each match, in order.
QVector<EntryPlace> placeEntries(
    const QString &joinedText, const QVector<ListMatch> &matches, int group = 1);

// The trimmed value token after `quotedKey` ("\"alpha\"") when the key lies
// inside the entry; the token may run past the entry's end, as a reference's
// closing brace does. None when the entry lacks the key.
std::optional<QString> entryToken(const QString &joinedText, qsizetype entryStart,
    qsizetype entryLength, const QString &quotedKey);

// `line` with the token after `quotedKey` replaced by `token`, the key being
// searched only inside the entry at `column`..`column + length`. The line
// comes back unchanged when the entry lacks the key.
QString replaceEntryToken(
    const QString &line, int column, int length, const QString &quotedKey, const QString &token);

// A value token to put where the joined text holds [start, start + length).
struct TokenReplacement
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString token;
};

// The lines with each replacement made, the last in the text first so that
// one never moves another of the same line. A piece that does not lie on one
// line, or no longer reads as it did in the joined text, is left alone.
QStringList replaceTokens(
    const QStringList &lines, const QString &joinedText, QVector<TokenReplacement> replacements);

// The key text searched for a key name: the name in double quotes.
QString quotedKey(const char *key);
