#pragma once

#include "platform/notifier.h"

#include <deque>
#include <mutex>
#include <vector>

// The notifier of the tests: every message must have been announced with expect(), in order, with
// its exact kind and text. An unexpected message fails the test and is answered No / cancelled, so
// a test never hangs on a dialog. Install one per test with ScriptedNotifierScope.
class ScriptedNotifier : public Notifier {
public:
    ScriptedNotifier& expect(MessageKind kind, const QString& text, Reply reply = Reply{true, {}});
    Reply show(const Message& message) override;

    std::vector<Message> shown() const;
    // Fails the test for every announced message that was not shown; clears the script.
    void verifyAllShown();

private:
    struct Expected {
        MessageKind kind;
        QString text;
        Reply reply;
    };
    mutable std::mutex mutex_;
    std::deque<Expected> script_;
    std::vector<Message> shown_;
};

// Installs a fresh scripted notifier for the lifetime of the scope and verifies it at the end.
class ScriptedNotifierScope {
public:
    ScriptedNotifierScope();
    ~ScriptedNotifierScope();
    ScriptedNotifier* operator->() { return &notifier_; }
    ScriptedNotifier& get() { return notifier_; }

private:
    ScriptedNotifier notifier_;
    Notifier* previous_;
};

const char* toString(MessageKind kind);
