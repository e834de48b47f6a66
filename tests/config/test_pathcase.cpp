/*
 * Checks PathCase on a temporary tree whose folders and files are spelled in mixed case. toNative
 * only turns backslashes into slashes. resolve matches each path component against what is on disk
 * regardless of letter case and returns the spelling found there, keeping trailing and doubled
 * separators. When a component is missing, resolve returns the native form of the input. exists
 * and fileExists use the same lookup, and fileExists is false for folders.
 */
#include "config/pathcase.h"

#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using TestSupport::writeBytes;

namespace {

// One toNative input with its expected output; name only labels the trace.
struct NativeCase
{
    const char *name;
    const char *text;
    const char *native;
};

// clang-format off
const NativeCase kNativeCases[] = {
    {"backslashes_become_slashes", "xvm\\default\\@xvm.xc", "xvm/default/@xvm.xc"},
    {"mixed_separators",           "xvm\\default/battle.xc", "xvm/default/battle.xc"},
    {"slashes_kept",               "/home/p/xvm/",           "/home/p/xvm/"},
    {"empty",                      "",                       ""},
};
// clang-format on

class PathCaseTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The upper-case "@XVM" lets a lower-case request prove that the on-disk spelling is
        // returned.
        ASSERT_TRUE(writeBytes(path("Res_Mods/Configs/Default/@XVM.xc"), "x"));
        ASSERT_TRUE(writeBytes(path("Res_Mods/Configs/Default/battle.xc"), "x"));
    }
    // Joins a relative path to the scratch folder, which is removed together with the fixture.
    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }
    QString root() const { return m_dir.path(); }

    QTemporaryDir m_dir;
};

} // namespace

TEST(PathCase, TurnsTextSeparatorsIntoSlashes)
{
    for (const NativeCase &c : kNativeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PathCase::toNative(QString::fromUtf8(c.text)), QString::fromUtf8(c.native));
    }
}

TEST_F(PathCaseTree, ResolvesEveryComponentRegardlessOfCase)
{
    // Backslashes and a wrong case in every component, including the extension, still give the
    // stored spelling.
    EXPECT_EQ(PathCase::resolve(root() + QStringLiteral("\\res_mods\\CONFIGS\\default\\@xvm.XC")),
        path("Res_Mods/Configs/Default/@XVM.xc"));
    // The trailing slash survives resolution.
    EXPECT_EQ(PathCase::resolve(root() + QStringLiteral("/res_mods/configs/default/")),
        path("Res_Mods/Configs/Default/"));
    EXPECT_TRUE(
        PathCase::fileExists(root() + QStringLiteral("/RES_MODS/configs/DEFAULT/Battle.xc")));
}

TEST_F(PathCaseTree, KeepsAnExactSpellingAndDoubleSeparators)
{
    const QString exact = root() + QStringLiteral("/Res_Mods/Configs/Default//battle.xc");
    // A path already spelled as on disk comes back unchanged, double slash included.
    EXPECT_EQ(PathCase::resolve(exact), exact);
    EXPECT_TRUE(
        PathCase::fileExists(root() + QStringLiteral("/res_mods\\configs\\default\\\\battle.xc")));
}

TEST_F(PathCaseTree, PrefersTheExactSpellingAmongCaseVariants)
{
    // BATTLE.xc now sits beside battle.xc, so two names match without regard to case.
    ASSERT_TRUE(writeBytes(path("Res_Mods/Configs/Default/BATTLE.xc"), "upper"));
    EXPECT_EQ(PathCase::resolve(path("Res_Mods/Configs/Default/BATTLE.xc")),
        path("Res_Mods/Configs/Default/BATTLE.xc"));
    // For the lower-case request, battle.xc is the exact spelling of the last component and wins
    // over BATTLE.xc.
    EXPECT_EQ(PathCase::resolve(path("res_mods/configs/default/battle.xc")),
        path("Res_Mods/Configs/Default/battle.xc"));
}

TEST_F(PathCaseTree, MissingComponentGivesTheNativePath)
{
    const QString missing = root() + QStringLiteral("\\res_mods\\nothing\\battle.xc");
    // "nothing" does not exist, so only the separators change.
    EXPECT_EQ(PathCase::resolve(missing), PathCase::toNative(missing));
    EXPECT_FALSE(PathCase::exists(missing));
    EXPECT_FALSE(PathCase::fileExists(missing));
}

TEST_F(PathCaseTree, FolderIsNoFile)
{
    // exists accepts a folder, but fileExists does not.
    EXPECT_TRUE(PathCase::exists(root() + QStringLiteral("/res_mods/configs")));
    EXPECT_FALSE(PathCase::fileExists(root() + QStringLiteral("/res_mods/configs")));
}
