/*
 * Answers messages on the command line. Each message is written to stderr as one line, with a
 * German label for its kind, and confirmations and prompts get the answer fixed at construction.
 */
#include "platform/cli_notifier.h"

#include <cstdio>

CliNotifier::CliNotifier(Answer answer) : answer_(answer) {}

QString messageForDisplay(const QString& text)
{
    QString shown = text;
    // The order matters: "a\n\rb" becomes "a\nb" here, whereas replacing every single '\r' first
    // would leave "a\n\nb".
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString messageKindLabel(MessageKind kind)
{
    switch (kind) {
        case MessageKind::Warning:
            return QStringLiteral("Warnung");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Error:
            return QStringLiteral("Fehler");
        case MessageKind::ConfirmYesNo:
        case MessageKind::ConfirmOkAbort:
            // Both confirmation kinds share one label; only the answer appended to the line tells
            // them apart.
            return QStringLiteral("Bestätigung");
        case MessageKind::TextPrompt:
            return QStringLiteral("Eingabe");
    }
    // A value outside the enumeration gets an empty label.
    return {};
}

Reply CliNotifier::show(const Message& message)
{
    const bool yes = answer_ == Answer::Yes;
    Reply reply;
    QString line = messageKindLabel(message.kind) + QStringLiteral(": ") + messageForDisplay(message.text);
    switch (message.kind) {
        case MessageKind::ConfirmYesNo:
            line += yes ? QStringLiteral(" -> Ja") : QStringLiteral(" -> Nein");
            reply.accepted = yes;
            break;
        case MessageKind::ConfirmOkAbort:
            line += yes ? QStringLiteral(" -> OK") : QStringLiteral(" -> Abbrechen");
            reply.accepted = yes;
            break;
        case MessageKind::TextPrompt:
            reply.accepted = yes;
            // The preset comes back as the text even when the prompt counts as cancelled.
            reply.text = message.preset;
            line += yes ? QStringLiteral(" -> ") + message.preset : QStringLiteral(" -> Abbrechen");
            break;
        default:
            // Warnings, information and errors always count as accepted.
            reply.accepted = true;
            break;
    }
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // The line is built before the lock, which only keeps whole lines from different threads from
    // interleaving; the flush makes each line appear at once.
    std::lock_guard lock(mutex_);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
    return reply;
}
