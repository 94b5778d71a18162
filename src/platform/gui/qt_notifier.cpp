/*
 * Shows messages as Qt dialogs. Each kind maps to a standard message box or an input dialog whose
 * parent is dialogParent(). show() sends the work to the GUI thread and returns the reply given
 * there.
 */
#include "platform/gui/qt_notifier.h"

#include "platform/cli_notifier.h"
#include "platform/gui/dialog_parent.h"
#include "platform/gui_thread.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
Reply showInGuiThread(const Message& message)
{
    // The boxes carry the application name as their title; only the text prompt uses the message's
    // own title.
    const QString caption = QCoreApplication::applicationName();
    const QString text = messageForDisplay(message.text);
    Reply reply;
    switch (message.kind) {
        case MessageKind::Warning:
            QMessageBox::warning(dialogParent(), caption, text);
            reply.accepted = true;
            break;
        case MessageKind::Information:
            QMessageBox::information(dialogParent(), caption, text);
            reply.accepted = true;
            break;
        case MessageKind::Error:
            QMessageBox::critical(dialogParent(), caption, text);
            reply.accepted = true;
            break;
        case MessageKind::ConfirmYesNo:
            // Yes is the default button, and any other way of closing counts as no.
            reply.accepted = QMessageBox::question(dialogParent(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                                   QMessageBox::Yes)
                == QMessageBox::Yes;
            break;
        case MessageKind::ConfirmOkAbort:
            // Abort is the default button here, so pressing Enter without reading cancels.
            reply.accepted = QMessageBox::warning(dialogParent(), caption, text, QMessageBox::Ok | QMessageBox::Abort,
                                                  QMessageBox::Abort)
                == QMessageBox::Ok;
            break;
        case MessageKind::TextPrompt: {
            bool ok = false;
            reply.text =
                QInputDialog::getText(dialogParent(), message.title, text, QLineEdit::Normal, message.preset, &ok);
            reply.accepted = ok;
            break;
        }
    }
    return reply;
}
}  // namespace

Reply QtNotifier::show(const Message& message)
{
    Reply reply;
    // Capturing by reference works because runInGuiThread returns only after the call has run, or
    // rethrows what the call threw.
    runInGuiThread([&] { reply = showInGuiThread(message); });
    return reply;
}
