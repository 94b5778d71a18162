/*
 * Runs the widget tests: isolates the environment, selects the offscreen platform before
 * QApplication exists, starts the dispatcher and runs all tests.
 */
#include "platform/gui_thread.h"
#include "support/test_environment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startGuiThreadDispatcher();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
