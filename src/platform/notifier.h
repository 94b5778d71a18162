#pragma once

#include <QString>

#include <optional>

// Every modal message of the program goes through one notifier: the desktop program shows a
// message box in the GUI thread, the command line prints to stderr, the tests check the exact text.
// Texts are passed exactly as the program writes them ("\n\r" joins included); only the
// desktop implementation turns line breaks into display form.

enum class MessageKind {
    Warning,
    Information,
    Error,
    ConfirmYesNo,
    ConfirmOkAbort,
    TextPrompt,
};

struct Message {
    MessageKind kind = MessageKind::Information;
    QString text;
    QString title;   // caption of a text prompt
    QString preset;  // initial value of a text prompt
};

struct Reply {
    bool accepted = false;  // Yes / OK / a confirmed prompt
    QString text;           // the answer of a text prompt
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // May be called from any thread; returns when the user has answered.
    virtual Reply show(const Message& message) = 0;
};

// The process-wide notifier. Not owned; the installer keeps it alive while it is installed.
// Without an installed one, messages go to stderr and confirmations are answered No.
void installNotifier(Notifier* notifier);
Notifier& notifier();

void showWarning(const QString& text);
void showInformation(const QString& text);
void showError(const QString& text);
bool askYesNo(const QString& text);    // true = Yes
bool askOkAbort(const QString& text);  // true = OK
std::optional<QString> askText(const QString& title, const QString& prompt, const QString& preset);
