#pragma once

#include "support/hang_limit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

// Acts once on the modal window of type Window that the code under test opens, from inside the window's
// event loop, as soon as it is up and ready (or once the hang limit has passed, so that a fault fails the
// checks instead of hanging). Polled: no fixed delay is sure to find the window on a loaded machine, and
// an event loop that runs before the window opens would find none.
template <typename Window>
class WhenModal {
public:
    explicit WhenModal(
        std::function<void(Window*)> act, std::function<bool(Window*)> ready = [](Window*) { return true; })
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, act = std::move(act), ready = std::move(ready)] {
            auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
            if (window == nullptr || !(ready(window) || limit_.hasExpired()))
                return;
            poll_.stop();
            act(window);
        });
        poll_.start(10);
    }

private:
    QTimer poll_;
    QDeadlineTimer limit_{kHangLimitMs};
};
