/*
 * Runs calls from worker threads in the GUI thread and waits for them. A worker queues a pointer
 * to its call, wakes the dispatcher's thread through an eventfd watched by a QSocketNotifier, and
 * then blocks until the call is marked done. startGuiThreadDispatcher must run in the GUI thread
 * before any worker call.
 */
#include "platform/gui_thread.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace {
// Lives on the worker's stack; the worker waits until done is set, so the queued pointer stays
// valid for as long as the GUI thread uses it.
struct PendingCall {
    const std::function<void()>* call;
    std::exception_ptr failure;
    bool done = false;
};

class Dispatcher {
public:
    Dispatcher() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), notifier_(fd_, QSocketNotifier::Read)
    {
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { drain(); });
    }
    ~Dispatcher() { ::close(fd_); }

    void run(const std::function<void()>& call)
    {
        PendingCall pending{&call, nullptr, false};
        {
            std::lock_guard guard(lock_);
            queue_.push_back(&pending);
        }
        const quint64 one = 1;
        [[maybe_unused]] ssize_t written = ::write(fd_, &one, sizeof one);
        std::unique_lock guard(lock_);
        finished_.wait(guard, [&] { return pending.done; });
        if (pending.failure)
            std::rethrow_exception(pending.failure);
    }

private:
    void drain()
    {
        // One read empties the eventfd counter, and the loop then serves every queued call, so
        // several writes can share one wakeup.
        quint64 count = 0;
        [[maybe_unused]] ssize_t got = ::read(fd_, &count, sizeof count);
        for (;;) {
            PendingCall* next = nullptr;
            {
                std::lock_guard guard(lock_);
                if (queue_.empty())
                    return;
                next = queue_.front();
                queue_.pop_front();
            }
            std::exception_ptr failure;
            // The call runs without the lock held, so other workers can queue their calls in the
            // meantime.
            try {
                (*next->call)();
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard guard(lock_);
            next->failure = std::move(failure);  // the worker alone releases the exception
            next->done = true;
            // Every waiting worker wakes up and checks its own done flag.
            finished_.notify_all();
        }
    }

    int fd_;
    QSocketNotifier notifier_;
    std::mutex lock_;
    std::condition_variable finished_;
    std::deque<PendingCall*> queue_;
};

Dispatcher* dispatcher = nullptr;
}  // namespace

void startGuiThreadDispatcher()
{
    if (dispatcher == nullptr)
        dispatcher = new Dispatcher;  // lives as long as the process
}

bool isGuiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application instance every thread counts as the GUI thread, so calls run
    // directly.
    return app == nullptr || QThread::currentThread() == app->thread();
}

void runInGuiThread(const std::function<void()>& call)
{
    // Calls from the GUI thread run at once, because queuing them would wait for a drain that only
    // this thread could run.
    if (isGuiThread()) {
        call();
        return;
    }
    if (dispatcher == nullptr)
        throw std::logic_error("GUI-thread dispatcher not started");
    dispatcher->run(call);
}
