#include "platform/gui/dialog_parent.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // No window of the program has the focus (it went to another program, or the window manager has
    // not handed it over yet).
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}
