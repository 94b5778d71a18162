#pragma once

#include "platform/notifier.h"

#include <QTextStream>

#include <mutex>

// Messages of the command line: printed to stderr, confirmations answered from a flag (--yes),
// text prompts answered with their preset when confirming, else cancelled.
class CliNotifier : public Notifier {
public:
    enum class Answer { No, Yes };
    explicit CliNotifier(Answer answer);
    Reply show(const Message& message) override;

private:
    Answer answer_;
    std::mutex mutex_;
};

// The display form of a message: the program's "\n\r" and "\r" joins become plain line breaks.
QString messageForDisplay(const QString& text);
QString messageKindLabel(MessageKind kind);
