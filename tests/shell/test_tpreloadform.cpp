#include "shell/tpreloadform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include <gtest/gtest.h>

TEST(TPreLoadForm, MaximumIsMainPagesPlusElevenAndStepsStopThere)
{
    TPreLoadForm splash(15);
    EXPECT_EQ(splash.maximum(), 26);
    EXPECT_EQ(splash.position(), 0);
    for (int i = 0; i < 30; ++i)
        splash.step();
    EXPECT_EQ(splash.position(), 26);
}

TEST(TPreLoadForm, ShowsItsTextAsPlainText)
{
    TPreLoadForm splash(1);
    splash.setText(QStringLiteral("Loading <b>battle.xc</b>"));
    auto *label = splash.findChild<QLabel *>("Label1");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(splash.text(), QStringLiteral("Loading <b>battle.xc</b>"));
    EXPECT_TRUE(splash.findChild<QProgressBar *>("ProgressBar1"));
}

// A click or a key in the main window while the load runs would be lost when
// the load fills the page: the window takes no input until the splash closes.
TEST(TPreLoadForm, TheWindowsBehindItTakeNoInputWhileItShows)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    TPreLoadForm splash(1);
    splash.show();
    EXPECT_EQ(QApplication::activeModalWidget(), &splash);
    splash.close();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(edit->isEnabled());
}

namespace {

// Counts the events posted to it that have run.
class EventCounter final : public QObject
{
public:
    int seen = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            ++seen;
        return QObject::event(event);
    }
};

} // namespace

// A load quicker than the eye shows no splash, and no event runs before the
// load ends: nothing can reach the window behind it.
TEST(TPreLoadForm, AQuickLoadShowsNothingAndRunsNoEvents)
{
    EventCounter counter;
    TPreLoadForm splash(15);
    splash.setShowAfter(60 * 1000);
    splash.begin();
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    for (int i = 0; i < 5; ++i)
        splash.step();
    splash.letEventsRun();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(counter.seen, 0);
    EXPECT_EQ(splash.position(), 5);
    QCoreApplication::sendPostedEvents(&counter);
}

// A longer load shows the splash, modal, from the first step after the time
// has passed, and lets events run while it shows.
TEST(TPreLoadForm, ALongerLoadShowsTheSplashAndLetsEventsRun)
{
    EventCounter counter;
    qint64 now = 5000;
    TPreLoadForm splash(15);
    splash.setClock([&now] { return now; });
    splash.setShowAfter(200);
    splash.begin();
    now += 199;
    splash.step();
    EXPECT_FALSE(splash.isVisible());
    now += 1;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    splash.step();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &splash);
    EXPECT_EQ(counter.seen, 1);
    EXPECT_EQ(splash.position(), 2);
}
