/*
 * Both checks join the lines, cut them into TextPlaces and go only by what it reports about blocks
 * and comments.
 */
#include "bracketbalance.h"

#include "textplaces.h"

namespace BracketBalance {

bool isBalanced(const QStringList &lines)
{
    return TextPlaces(joinListText(lines)).isBalanced();
}

bool readsAsCutShort(const QStringList &now, const QStringList &loaded)
{
    const TextPlaces before(joinListText(loaded));
    // A loaded text with no object or list gives nothing to compare with, so it never reads as cut
    // short.
    if (!before.hasBlocks())
        return false;
    const TextPlaces after(joinListText(now));
    return !after.hasBlocks() || after.unclosedBlocks() > before.unclosedBlocks()
        || (after.endsInBlockComment() && !before.endsInBlockComment());
}

} // namespace BracketBalance
