/*
 * Implements the scripted notifier. expect() queues messages, show() records each message and
 * checks it against the head of the queue, and verifyAllShown() reports what was left unshown. The
 * scope installs a fresh notifier and later puts back the previous one. One mutex guards both the
 * queue and the record.
 */
#include "support/scripted_notifier.h"

#include <gtest/gtest.h>

const char* toString(MessageKind kind)
{
    switch (kind) {
        case MessageKind::Warning:
            return "Warning";
        case MessageKind::Information:
            return "Information";
        case MessageKind::Error:
            return "Error";
        case MessageKind::ConfirmYesNo:
            return "ConfirmYesNo";
        case MessageKind::ConfirmOkAbort:
            return "ConfirmOkAbort";
        case MessageKind::TextPrompt:
            return "TextPrompt";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

ScriptedNotifier& ScriptedNotifier::expect(MessageKind kind, const QString& text, Reply reply)
{
    std::lock_guard lock(mutex_);
    script_.push_back(Expected{kind, text, reply});
    return *this;
}

Reply ScriptedNotifier::show(const Message& message)
{
    std::lock_guard lock(mutex_);
    shown_.push_back(message);
    // An unannounced message fails the test and gets a default Reply at once, instead of waiting
    // for an answer.
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected " << toString(message.kind) << ": " << message.text.toStdString();
        return Reply{};
    }
    Expected next = script_.front();
    // The head is consumed even on a mismatch, so later expectations still line up with later
    // messages.
    script_.pop_front();
    if (next.kind != message.kind || next.text != message.text) {
        ADD_FAILURE() << "expected " << toString(next.kind) << ": " << next.text.toStdString() << "\n     got "
                      << toString(message.kind) << ": " << message.text.toStdString();
        return Reply{};
    }
    return next.reply;
}

std::vector<Message> ScriptedNotifier::shown() const
{
    std::lock_guard lock(mutex_);
    return shown_;
}

void ScriptedNotifier::verifyAllShown()
{
    std::lock_guard lock(mutex_);
    for (const Expected& missing : script_)
        ADD_FAILURE() << "not shown: " << toString(missing.kind) << ": " << missing.text.toStdString();
    script_.clear();
}

// notifier() is read in the initializer list, before the body installs the new one, so previous_
// holds the notifier that was active.
ScriptedNotifierScope::ScriptedNotifierScope() : previous_(&notifier()) { installNotifier(&notifier_); }

ScriptedNotifierScope::~ScriptedNotifierScope()
{
    // The check runs while this notifier is still installed; only then is the previous one
    // restored.
    notifier_.verifyAllShown();
    installNotifier(previous_);
}
