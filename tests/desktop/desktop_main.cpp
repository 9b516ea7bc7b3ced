// Test main for the desktop suites: a QApplication on the X11 platform of the
// virtual X server that withxvfb.sh starts, with real windows, the real drag
// and the real opener.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
