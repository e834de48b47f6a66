/*
 * Checks the facts ControlProps keeps for each control: a tag, a hint, a bound label, named values
 * and attach marks. Unset facts read as defaults, and a null control reads as zero or false. A
 * fact set again replaces what it held, value and type alike. Facts leave with their control, so a
 * control made later at the same address starts empty.
 */
#include "sections/controlprops.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A mark is answered true only the first time for a given control and mark name, so a caller can
// attach a handler once.
TEST(ControlProps, MarkAttachedAnswersTrueOncePerControlAndMark)
{
    QWidget first;
    QWidget second;
    EXPECT_TRUE(ControlProps::markAttached(&first, "plindorTestHandler"));
    EXPECT_FALSE(ControlProps::markAttached(&first, "plindorTestHandler"));
    EXPECT_TRUE(ControlProps::markAttached(&first, "plindorOtherHandler"));
    EXPECT_TRUE(ControlProps::markAttached(&second, "plindorTestHandler"));
    // A null control is never marked.
    EXPECT_FALSE(ControlProps::markAttached(nullptr, "plindorTestHandler"));
}

TEST(ControlProps, UnsetFactsReadAsTheirDefaults)
{
    QWidget control;
    EXPECT_EQ(ControlProps::tag(&control), 0);
    EXPECT_EQ(ControlProps::hint(&control), QString());
    EXPECT_EQ(ControlProps::boundLabel(&control), nullptr);
    // An untouched control counts as enabled by its own setting; a null one does not.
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
    // The parent's disabled state makes isEnabled false, but the control's own setting still reads
    // true.
    EXPECT_TRUE(ControlProps::ownEnabled(child));
    child->setEnabled(false);
    parent.setEnabled(true);
    // The reverse: the parent enabled again, the control's own false setting shows.
    EXPECT_FALSE(ControlProps::ownEnabled(child));
}

TEST(ControlProps, FactsBelongToTheirControlAndGoWithIt)
{
    auto *control = new QWidget;
    auto *label = new QLabel;
    ControlProps::setTag(control, 7);
    ControlProps::setHint(control, QStringLiteral("battle.xc"));
    ControlProps::setBoundLabel(control, label);
    ControlProps::setValue(control, "plindorTestValue", QStringLiteral("shown"));
    // Setting the tag again replaces 7 with 8 and leaves the other facts as they were.
    ControlProps::setTag(control, 8);
    EXPECT_EQ(ControlProps::tag(control), 8);
    EXPECT_EQ(ControlProps::hint(control), QStringLiteral("battle.xc"));
    EXPECT_EQ(ControlProps::boundLabel(control), label);
    EXPECT_EQ(ControlProps::value(control, "plindorTestValue").toString(), QStringLiteral("shown"));
    // A name never set reads as an invalid value.
    EXPECT_FALSE(ControlProps::value(control, "plindorOtherValue").isValid());
    // A name is its text, wherever that text is kept.
    const QByteArray sameName("plindorTestValue");
    // The lookup goes by the text of the name, not the pointer, so a copy held in another buffer
    // finds the same value.
    EXPECT_EQ(
        ControlProps::value(control, sameName.constData()).toString(), QStringLiteral("shown"));
    // A label that is gone is no longer given out.
    delete label;
    // The bound label is not kept alive by the control; once deleted, the control reads null.
    EXPECT_EQ(ControlProps::boundLabel(control), nullptr);
    // A control made after another was deleted starts with no facts, whatever
    // its address.
    delete control;
    // Sixteen fresh controls in turn must each read no tag and no value, whichever address they
    // get.
    for (int i = 0; i < 16; ++i) {
        QWidget fresh;
        EXPECT_EQ(ControlProps::tag(&fresh), 0);
        EXPECT_FALSE(ControlProps::value(&fresh, "plindorTestValue").isValid());
    }
}

// A fact set again to what it holds stays as it is; an equal value of
// another type, or another value, takes its place.
TEST(ControlProps, AFactSetAgainHoldsTheLastValueAndType)
{
    QWidget control;
    ControlProps::setValue(&control, "plindorTestValue", 1);
    ControlProps::setValue(&control, "plindorTestValue", 1);
    // Setting the same int twice keeps the int type.
    EXPECT_EQ(
        ControlProps::value(&control, "plindorTestValue").metaType(), QMetaType::fromType<int>());
    // true equals 1 but is another type, so it replaces the int.
    ControlProps::setValue(&control, "plindorTestValue", true);
    EXPECT_EQ(
        ControlProps::value(&control, "plindorTestValue").metaType(), QMetaType::fromType<bool>());
    ControlProps::setValue(&control, "plindorTestValue", QStringLiteral("1"));
    EXPECT_EQ(ControlProps::value(&control, "plindorTestValue"), QVariant(QStringLiteral("1")));
    ControlProps::setValue(&control, "plindorTestValue", QStringLiteral("2"));
    EXPECT_EQ(ControlProps::value(&control, "plindorTestValue"), QVariant(QStringLiteral("2")));
    // An invalid value clears the fact.
    ControlProps::setValue(&control, "plindorTestValue", QVariant());
    EXPECT_FALSE(ControlProps::value(&control, "plindorTestValue").isValid());
    // A help target's file and line, set together, replace what each held.
    ControlProps::setHintAndTag(&control, QStringLiteral("login.xc"), 12);
    // Setting the same file and line twice changes nothing; another pair replaces both.
    ControlProps::setHintAndTag(&control, QStringLiteral("login.xc"), 12);
    EXPECT_EQ(ControlProps::hint(&control), QStringLiteral("login.xc"));
    EXPECT_EQ(ControlProps::tag(&control), 12);
    ControlProps::setHintAndTag(&control, QStringLiteral("battle.xc"), 3);
    EXPECT_EQ(ControlProps::hint(&control), QStringLiteral("battle.xc"));
    EXPECT_EQ(ControlProps::tag(&control), 3);
}

// Facts of many controls asked for in turn stay apart, and a control deleted
// among them takes its facts along, whatever comes at its address.
TEST(ControlProps, FactsOfControlsAskedInTurnStayApart)
{
    std::vector<std::unique_ptr<QWidget>> controls;
    for (int i = 0; i < 6; ++i) {
        controls.push_back(std::make_unique<QWidget>());
        ControlProps::setTag(controls.back().get(), i + 1);
    }
    // Reading all six twice checks that a lookup of one control does not disturb what another
    // answers.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ControlProps::tag(controls[size_t(i)].get()), i + 1);
    }
    ControlProps::setHint(controls[4].get(), QStringLiteral("gone.xc"));
    EXPECT_TRUE(ControlProps::markAttached(controls[4].get(), "plindorTestHandler"));
    // The fifth control is deleted with a tag, a hint and a mark on it.
    controls[4].reset();
    for (int i = 0; i < 16; ++i) {
        QWidget fresh;
        EXPECT_EQ(ControlProps::tag(&fresh), 0);
        EXPECT_EQ(ControlProps::hint(&fresh), QString());
        // The deleted control's mark does not carry over, so a fresh control is marked for the
        // first time.
        EXPECT_TRUE(ControlProps::markAttached(&fresh, "plindorTestHandler"));
    }
    // The sixth control, made before the deletion, still reads its own tag.
    EXPECT_EQ(ControlProps::tag(controls[5].get()), 6);
}
