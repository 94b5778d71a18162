/*
 * Runs the non-GUI tests under a QCoreApplication, after isolating the environment and starting
 * the GUI thread dispatcher.
 */
#include "platform/gui_thread.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    prepareTestEnvironment();
    QCoreApplication app(argc, argv);
    startGuiThreadDispatcher();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
