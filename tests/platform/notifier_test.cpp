/*
 * Checks the message helpers against a scripted notifier, the display form of message texts, and
 * the hand-off of calls from a worker thread to the application thread. In the hand-off tests the
 * main thread must pump events while the worker waits; otherwise the queued call never runs.
 */
#include "platform/cli_notifier.h"
#include "platform/gui_thread.h"
#include "support/scripted_notifier.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

TEST(Notifier, ConvenienceCallsCarryKindTextAndAnswer)
{
    // The scope checks every message against the expected kind and text in order and hands back
    // the scripted reply. The default "EN" given to askText is overridden by "DE".
    ScriptedNotifierScope messages;
    messages->expect(MessageKind::Warning, "a\n\rb")
        .expect(MessageKind::ConfirmYesNo, "Frage?", Reply{false, {}})
        .expect(MessageKind::ConfirmOkAbort, "Weiter?", Reply{true, {}})
        .expect(MessageKind::TextPrompt, "Code:", Reply{true, "DE"});
    showWarning("a\n\rb");
    EXPECT_FALSE(askYesNo("Frage?"));
    EXPECT_TRUE(askOkAbort("Weiter?"));
    EXPECT_EQ(askText("Titel", "Code:", "EN"), std::optional<QString>("DE"));
}

TEST(Notifier, DisplayFormTurnsProgramLineJoinsIntoLineBreaks)
{
    // Each "\n\r" pair and each remaining lone "\r" becomes one "\n". So "c\r\rd" turns into two
    // breaks.
    EXPECT_EQ(messageForDisplay("a\n\rb\n\r\n\rc\r\rd"), "a\nb\n\nc\n\nd");
}

TEST(GuiThread, WorkerCallRunsInTheApplicationThreadAndWaits)
{
    QThread* callerThread = nullptr;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        runInGuiThread([&] { callerThread = QThread::currentThread(); });
        done = true;
    });
    // runInGuiThread blocks the worker until the call has run in the application thread. Without
    // this loop the worker would wait forever.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(callerThread, QCoreApplication::instance()->thread());
}

TEST(GuiThread, AFailureOfTheCallIsRaisedInTheWorker)
{
    std::atomic<bool> done = false;
    std::string caught;
    std::thread worker([&] {
        try {
            // The exception thrown inside the call in the application thread must come out of
            // runInGuiThread in the worker, where it is caught here.
            runInGuiThread([] { throw std::runtime_error("kaputt"); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(caught, "kaputt");
}
