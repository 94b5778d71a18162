/*
 * Routes every message and question through one process-wide Notifier: each helper builds a
 * Message, hands it to whichever notifier is installed at that moment, and reads the accepted flag
 * or text from the Reply. Without an installed notifier, a function-local CliNotifier answering No
 * is used.
 */
#include "platform/notifier.h"

#include "platform/cli_notifier.h"

#include <atomic>

namespace {
std::atomic<Notifier*> installed{nullptr};

Reply ask(MessageKind kind, const QString& text, const QString& title = {}, const QString& preset = {})
{
    return notifier().show(Message{kind, text, title, preset});
}
}  // namespace

void installNotifier(Notifier* n) { installed.store(n); }

Notifier& notifier()
{
    if (Notifier* n = installed.load())
        return *n;
    static CliNotifier fallback(CliNotifier::Answer::No);
    return fallback;
}

void showWarning(const QString& text) { ask(MessageKind::Warning, text); }
void showInformation(const QString& text) { ask(MessageKind::Information, text); }
void showError(const QString& text) { ask(MessageKind::Error, text); }
bool askYesNo(const QString& text) { return ask(MessageKind::ConfirmYesNo, text).accepted; }
bool askOkAbort(const QString& text) { return ask(MessageKind::ConfirmOkAbort, text).accepted; }

std::optional<QString> askText(const QString& title, const QString& prompt, const QString& preset)
{
    Reply reply = ask(MessageKind::TextPrompt, prompt, title, preset);
    // A cancelled prompt gives nullopt, so an accepted empty answer stays distinct from a refusal.
    if (!reply.accepted)
        return std::nullopt;
    return reply.text;
}
