#pragma once

#include <QStringList>

// Whether a configuration text closes every brace and bracket it opens, in
// order, counting none inside strings or comments. A file another program
// is writing reads, half-way, as a text that does not: a save must not build
// on it.
namespace BracketBalance {

// True when every "{" and "[" outside strings and comments is closed by its
// own kind, no closer comes without its opener, and no block comment is left
// open at the end.
bool isBalanced(const QStringList &lines);

// True when `now` reads as `loaded` cut short: the loaded text held an object
// or a list, and `now` holds neither, leaves more of them open than `loaded`
// did, or ends inside a block comment where `loaded` did not. A text cut short
// keeps every closer it has, so a stray one in the loaded text (a few
// players' files have one) hides nothing.
bool readsAsCutShort(const QStringList &now, const QStringList &loaded);

} // namespace BracketBalance
