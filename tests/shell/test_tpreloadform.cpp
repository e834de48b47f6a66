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
