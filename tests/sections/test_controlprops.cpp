#include "sections/controlprops.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ControlProps, MarkAttachedAnswersTrueOncePerControlAndMark)
{
    QWidget first;
    QWidget second;
    EXPECT_TRUE(ControlProps::markAttached(&first, "plindorTestHandler"));
    EXPECT_FALSE(ControlProps::markAttached(&first, "plindorTestHandler"));
    EXPECT_TRUE(ControlProps::markAttached(&first, "plindorOtherHandler"));
    EXPECT_TRUE(ControlProps::markAttached(&second, "plindorTestHandler"));
    EXPECT_FALSE(ControlProps::markAttached(nullptr, "plindorTestHandler"));
}

TEST(ControlProps, UnsetFactsReadAsTheirDefaults)
{
    QWidget control;
    EXPECT_EQ(ControlProps::tag(&control), 0);
    EXPECT_EQ(ControlProps::hint(&control), QString());
    EXPECT_EQ(ControlProps::boundLabel(&control), nullptr);
    EXPECT_TRUE(ControlProps::ownEnabled(&control));
    EXPECT_EQ(ControlProps::tag(nullptr), 0);
    EXPECT_FALSE(ControlProps::ownEnabled(nullptr));
}

TEST(ControlProps, OwnEnabledIgnoresADisabledParent)
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    parent.setEnabled(false);
    EXPECT_FALSE(child->isEnabled());
    EXPECT_TRUE(ControlProps::ownEnabled(child));
    child->setEnabled(false);
    parent.setEnabled(true);
    EXPECT_FALSE(ControlProps::ownEnabled(child));
}
