/*
 * Wraps every event delivery so that an exception escaping a receiver is caught and reported with
 * a snapshot of the screen: the visible top-level windows, the hosted content form and the focused
 * control. reportUnexpectedError takes the same snapshot for callers outside event delivery.
 */
#include "shell/gui/veltrasond_application.h"

#include "session/gui/content_host.h"
#include "shell/error_report.h"

#include <QWidget>

#include <exception>

namespace {
// Windows are listed by object name, or by class name when the object name is empty.
ErrorContext currentContext()
{
    ErrorContext context;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            context.visibleForms << (widget->objectName().isEmpty()
                                         ? QString::fromLatin1(widget->metaObject()->className())
                                         : widget->objectName());
    if (iCWInterface* content = GetCW())
        context.activeContent = QString::fromLatin1(content->formWidget()->metaObject()->className());
    if (QWidget* focus = QApplication::focusWidget()) {
        context.activeControl = focus->objectName();
        context.activeControlClass = QString::fromLatin1(focus->metaObject()->className());
    }
    return context;
}
}  // namespace

VeltrasondApplication::VeltrasondApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VeltrasondApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportUnexpectedError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportUnexpectedError(tr("Unbekannter Fehler"));
    }
    // After a reported exception the event counts as not handled, and the application keeps
    // running.
    return false;
}

void reportUnexpectedError(const QString& message) { handleUnexpectedError(message, currentContext()); }
