#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// Widget tests need a QApplication; test discovery runs this binary at build
// time on machines without a display, so fall back to the offscreen platform.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
