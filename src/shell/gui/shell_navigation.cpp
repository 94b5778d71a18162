/*
 * Forwards the wizard's navigation to the content-host functions and skips any form class that is
 * not registered.
 */
#include "shell/gui/shell_navigation.h"

#include "session/gui/content_host.h"

#include <QWidget>

void ShellNavigation::showContent(const QString& formClass)
{
    if (isFormRegistered(formClass))
        ShowCW(formClass);
}

void ShellNavigation::closeContent() { CloseCW(); }

// The content form is identified by its Qt class name; empty when nothing is hosted.
QString ShellNavigation::contentForm() const
{
    iCWInterface* form = GetCW();
    return form ? QString::fromLatin1(form->formWidget()->metaObject()->className()) : QString();
}
