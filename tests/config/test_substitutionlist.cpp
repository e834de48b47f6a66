/*
 * Checks SubstitutionList, which holds substitution entries with one entry per name. Entries that
 * differ only in letter case count as duplicates. The list stays sorted by a case-folded,
 * character-by-character collation, and the first spelling added is the one kept. An entry's name
 * is the text before its first "=", and lookups by name also ignore case.
 */
#include "config/substitutionlist.h"

#include <gtest/gtest.h>

TEST(SubstitutionList, KeepsOneSortedEntryPerNameIgnoringCase)
{
    SubstitutionList list;
    // "DEF.ENEMY" and "def.ally" repeat earlier entries in another case, so nine adds leave seven
    // entries.
    for (const char *entry : { "def.enemy", "def.Ally", "def.ally", "alphaHP.x", "def_x", "def.z",
             "DEF.ENEMY", "def.b", "def.C" })
        list.add(QString::fromLatin1(entry));
    // One collation: case folded, character by character ("." before "_").
    EXPECT_EQ(list.entries(),
        QStringList({ "alphaHP.x", "def.Ally", "def.b", "def.C", "def.enemy", "def.z", "def_x" }));
}

TEST(SubstitutionList, AddTellsWhetherTheEntryWasNew)
{
    SubstitutionList list;
    EXPECT_TRUE(list.add(QStringLiteral("def.a=#FF0000")));
    // This entry differs from the first only in case, so add reports it as not new and the list
    // keeps one entry.
    EXPECT_FALSE(list.add(QStringLiteral("DEF.A=#ff0000")));
    EXPECT_TRUE(list.contains(QStringLiteral("def.A=#FF0000")));
    EXPECT_EQ(list.size(), 1);
    // The first spelling stays.
    EXPECT_EQ(list.entries().first(), QStringLiteral("def.a=#FF0000"));
}

TEST(SubstitutionList, NamePartIsTheTextBeforeTheFirstEquals)
{
    SubstitutionList list;
    list.add(QStringLiteral("def.b=def.a"));
    list.add(QStringLiteral("def.a=#00FF00"));
    list.add(QStringLiteral("alpha.x"));
    EXPECT_EQ(list.names(), QStringList({ "alpha.x", "def.a", "def.b" }));
    EXPECT_EQ(list.entryNamed(QStringLiteral("DEF.B")), QStringLiteral("def.b=def.a"));
    // "def" is only a prefix of the stored names, so no entry matches and the result is empty.
    EXPECT_TRUE(list.entryNamed(QStringLiteral("def")).isEmpty());
    // Only the first "=" splits the name from the rest, so "a=b=c" has the name "a".
    EXPECT_EQ(SubstitutionList::nameOf(QStringLiteral("a=b=c")), QStringLiteral("a"));
}
