/*
 * Tests the expert panel page, whose keys live in "battle.xc". A load fills two spin edits and
 * tags two help images with the lines of their keys, and a save writes back only changed values. A
 * value below a spin edit's range leaves that edit disabled and empty and keeps the file's text. A
 * reload searches the file anew instead of reusing old line numbers, and a "-1" file name makes
 * load and save do nothing.
 */
#include "sectiontestwindow.h"

#include "sections/controlprops.h"
#include "sections/decimalspinedit.h"
#include "sections/helpimage.h"
#include "sections/sectionroutines.h"

#include <gtest/gtest.h>

TEST(SectionExpertPanel, LoadShowsTheValuesAndGivesTheHelpImagesTheirLines)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    LoadSectionExpertPanel(w.window.get(), w.state);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit1")->value(), 15);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit2")->value(), 150);
    // No decimal places, so the delay is edited as a whole number.
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit1")->decimalPlaces(), 0);
    // Each help image's tag is its key's line: 40 is the "delay" line, and 43 is the line that a
    // change to SpinEdit2 rewrites.
    EXPECT_EQ(ControlProps::tag(w.control<HelpImage>("Image5")), 40);
    EXPECT_EQ(ControlProps::tag(w.control<HelpImage>("Image6")), 43);
}

// The spin edit takes no negative number: -5 is not shown as another number,
// and stays in the file as written when another value is saved.
TEST(SectionExpertPanel, NegativeDelayIsGreyedAndKeptWhenAnotherValueIsSaved)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // -5 lies below the spin edit's range, which takes no negative number.
    ASSERT_TRUE(w.editFile(QStringLiteral("battle.xc"), "\"delay\": 15", "\"delay\": -5"));
    const QByteArray before = w.bytes(QStringLiteral("battle.xc"));
    LoadSectionExpertPanel(w.window.get(), w.state);
    auto *delay = w.control<DecimalSpinEdit>("SpinEdit1");
    EXPECT_FALSE(ControlProps::ownEnabled(delay));
    EXPECT_EQ(delay->text(), QString());
    ASSERT_TRUE(SaveSectionExpertPanel(w.window.get(), w.state));
    EXPECT_EQ(w.bytes(QStringLiteral("battle.xc")), before);
    w.control<DecimalSpinEdit>("SpinEdit2")->setValue(100);
    ASSERT_TRUE(SaveSectionExpertPanel(w.window.get(), w.state));
    EXPECT_EQ(changedLines(before, w.bytes(QStringLiteral("battle.xc"))), QList<int> { 43 });
    EXPECT_EQ(w.lines(QStringLiteral("battle.xc")).value(40), QByteArray("    \"delay\": -5,\r"));
}

TEST(SectionExpertPanel, ReloadFindsTheKeysAfterLinesWereAddedAboveTheSection)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    LoadSectionExpertPanel(w.window.get(), w.state);
    const QByteArray text = w.bytes(QStringLiteral("battle.xc"));
    TestSupport::writeBytes(w.path(QStringLiteral("battle.xc")),
        QByteArray("// added\r\n// by another program\r\n") + text);
    LoadSectionExpertPanel(w.window.get(), w.state);
    EXPECT_EQ(w.state.section(SectionId::ExpertPanel).KeyLines, (QVector<int> { 39, 42, 45 }));
}

TEST(SectionExpertPanel, WithoutAReferenceLoadAndSaveDoNothing)
{
    SectionTestWindow w;
    ASSERT_TRUE(w.useSample());
    // A "-1" file name marks a missing reference: the load leaves SpinEdit2 at 0 and records no
    // key lines, and the save still reports success.
    w.state.section(SectionId::ExpertPanel).FileName = QStringLiteral("-1");
    LoadSectionExpertPanel(w.window.get(), w.state);
    EXPECT_EQ(w.control<DecimalSpinEdit>("SpinEdit2")->value(), 0);
    EXPECT_TRUE(w.state.section(SectionId::ExpertPanel).KeyLines.isEmpty());
    EXPECT_TRUE(SaveSectionExpertPanel(w.window.get(), w.state));
}
