/*
 * Tests of the balloon hint shown under a control. Each test builds its own shown window holding
 * one button at a fixed place, has the balloon show a text below that button, and then checks what
 * the balloon exposes: its text and text format, its width, its frame position and its hide timer.
 * The tests also cover switching the balloon off, hiding it, and showing a new text over one
 * already showing.
 */
#include "shell/balloonhint.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so `window` exists before the button and the balloon
// take it as parent. Showing the window in the constructor gives `mapToGlobal` real screen
// positions.
struct Window
{
    QWidget window;
    QPushButton *control = new QPushButton(QStringLiteral("control"), &window);
    BalloonHint balloon { &window };

    Window()
    {
        window.resize(400, 300);
        control->setGeometry(100, 100, 120, 30);
        window.show();
    }
};

} // namespace

TEST(BalloonHint, ShowsTextPlainEvenWhenItLooksLikeMarkup)
{
    Window w;
    // Tags, backslashes and an ampersand must come back unchanged, which holds only for plain
    // text.
    const QString text = QStringLiteral("<b>C:\\XVM\\<i>default</i></b> & <a href=x>y</a>");

    w.balloon.showBelow(w.control, text);

    EXPECT_TRUE(w.balloon.isVisible());
    EXPECT_EQ(w.balloon.textFormat(), Qt::PlainText);
    EXPECT_EQ(w.balloon.text(), text);
}

TEST(BalloonHint, ShowsLineBreaksOfTheFilesAsLineBreaks)
{
    Window w;
    w.balloon.showBelow(w.control, QStringLiteral("one\r\ntwo"));
    // A "\r\n" line end as the files write it must reach the balloon as a single "\n".
    EXPECT_EQ(w.balloon.text(), QStringLiteral("one\ntwo"));
}

TEST(BalloonHint, IsAtMostFiveHundredPixelsWide)
{
    Window w;
    w.balloon.showBelow(w.control, QStringLiteral("a long help text ").repeated(60));
    EXPECT_LE(w.balloon.width(), BalloonHint::MaxWidth);
    EXPECT_EQ(BalloonHint::MaxWidth, 500);
}

TEST(BalloonHint, StandsBelowTheBottomCentreOfTheControl)
{
    Window w;
    w.balloon.showBelow(w.control, QStringLiteral("short"));

    // The anchor is in screen coordinates: for the 120×30 button it is the local point (60, 30).
    const QPoint anchor
        = w.control->mapToGlobal(QPoint(w.control->width() / 2, w.control->height()));
    const QRect shown = w.balloon.frameGeometry();
    EXPECT_EQ(shown.top(), anchor.y());
    // The centre may be off by one pixel either way.
    EXPECT_LE(qAbs(shown.center().x() - anchor.x()), 1);
}

TEST(BalloonHint, HidesItselfAfterFiveSeconds)
{
    Window w;
    w.balloon.showBelow(w.control, QStringLiteral("text"));
    EXPECT_TRUE(w.balloon.isHideTimerRunning());
    EXPECT_EQ(w.balloon.hideTimerInterval(), 5000);
}

TEST(BalloonHint, ShowsNothingWhileInactive)
{
    Window w;
    w.balloon.setActive(false);
    w.balloon.showBelow(w.control, QStringLiteral("text"));
    EXPECT_FALSE(w.balloon.isVisible());
    EXPECT_FALSE(w.balloon.isHideTimerRunning());
}

TEST(BalloonHint, SwitchingOffOrHidingRemovesTheShowingBalloon)
{
    struct Case
    {
        const char *name;
        void (*hide)(BalloonHint &);
    };
    const Case cases[] = {
        { "SwitchedOff", [](BalloonHint &b) { b.setActive(false); } },
        { "HideBaloonHint", [](BalloonHint &b) { b.HideBaloonHint(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window, so one case's balloon state cannot carry into the next.
        Window w;
        w.balloon.showBelow(w.control, QStringLiteral("text"));
        c.hide(w.balloon);
        EXPECT_FALSE(w.balloon.isVisible());
        EXPECT_FALSE(w.balloon.isHideTimerRunning());
    }
}

TEST(BalloonHint, NewTextReplacesTheShowingOne)
{
    Window w;
    w.balloon.showBelow(w.control, QStringLiteral("first"));
    w.balloon.showBelow(w.control, QStringLiteral("second"));
    EXPECT_TRUE(w.balloon.isVisible());
    EXPECT_EQ(w.balloon.text(), QStringLiteral("second"));
}
