#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The few rules of the configuration files' syntax that reach beyond one
// value token on one line: strings and their escapes, comments, and what a
// whole reference is. Nothing here parses a file as a whole; every function
// is a pure function of its arguments.

// True when `text` is one whole reference, as a value token holds it:
// ${"name"} or ${"file":"name"}, blanks allowed around the quoted parts.
bool isWholeReference(const QString &text);

// True when every backslash of `text` begins an escape that a string may
// hold: \" \\ \/ \b \f \n \r \t, or \u and four hexadecimal digits.
bool hasOnlyValidEscapes(const QString &text);

// A character a string may not hold raw (U+0000 to U+001F): a tab, a line
// break, U+0001...
inline bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20;
}

// `text` as the contents of a quoted string: a double quote that no
// backslash escapes gets one, a backslash that begins no valid escape is
// doubled and a control character is escaped ("\t", "\u0001"); valid escapes
// stay as written.
QString escapedStringContents(const QString &text);

// The value token that an edit's text is written as: a whole reference and
// "null" bare, any other text as a quoted string that a reader takes whole.
QString textToken(const QString &text);

// The lines with the characters of every comment ("//" to the line's end,
// "/*" to "*/", across lines) replaced by blanks, strings kept as they are:
// the text a reader of the file takes as written, at the same positions.
QStringList withoutComments(const QStringList &lines);
