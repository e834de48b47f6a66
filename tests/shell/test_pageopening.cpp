// Pages built when the player first opens them, on the sample configuration:
// what a page that is not open yet gives the others is there from the start.

#include "samplewindow.h"

#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

TEST(PageOpening, ColourNamesAreKnownBeforeTheColoursPageIsOpened)
{
    SampleWindow w(false);
    ASSERT_TRUE(w.copied);
    ASSERT_FALSE(w.window->endRequested());
    ASSERT_EQ(w.control<QWidget>("ScrollBox1"), nullptr); // the colours page is not built
    const QStringList before = w.window->state().ColorSubstList.entries();
    EXPECT_GT(before.size(), 10);
    EXPECT_TRUE(before.filter(QRegularExpression(QStringLiteral("^def\\.[^=]+=\\S"))).size()
        == before.size())
        << before.join(' ').toStdString();

    w.control<QTabWidget>("PageControl0")->setCurrentWidget(w.control<QWidget>("TabSheet11"));
    ASSERT_NE(w.control<QWidget>("ScrollBox1"), nullptr);
    EXPECT_EQ(w.window->state().ColorSubstList.entries(), before);
}
