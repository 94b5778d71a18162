#pragma once

#include "platform/notifier.h"

// Shows every message as a modal message box in the GUI thread; calls from worker threads are
// marshalled there and wait for the answer.
class QtNotifier : public Notifier {
public:
    Reply show(const Message& message) override;
};
