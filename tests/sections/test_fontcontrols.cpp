#include "sections/fontcontrols.h"

#include <gtest/gtest.h>

// The font system tells apart the foundries of one family by a tag in square
// brackets; the lists offer each family once under its own name.
TEST(FontControls, PlainFamilyNamesDropTheFoundryTag)
{
    struct Case
    {
        const char *name;
        QStringList families;
        QStringList plain;
    };
    const Case cases[] = {
        { "two_foundries", { "C059 [UKWN]", "C059 [URW]" }, { "C059" } },
        { "tag_and_plain", { "Nimbus Sans", "Nimbus Sans [URW]" }, { "Nimbus Sans" } },
        { "brackets_inside_kept", { "Foo [Bar] Baz" }, { "Foo [Bar] Baz" } },
        { "sorted_ignoring_case", { "b", "a [x]", "C" }, { "a", "b", "C" } },
        { "untouched", { "DejaVu Sans", "DejaVu Sans Mono" },
            { "DejaVu Sans", "DejaVu Sans Mono" } },
        { "only_a_tag", { "[UKWN]" }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FontControls::plainFamilyNames(c.families), c.plain);
    }
}
