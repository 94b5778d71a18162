#pragma once

#include "session/gui/cw_interfaces.h"

#include <QString>

#include <functional>

class QWidget;

// Hosting of one form at a time in the menu panel and in the content panel. Forms are named by
// their class name; the program's composition root registers a factory for each in the session.

using FormFactory = std::function<QWidget*(QWidget* container)>;
void registerForm(const QString& formClass, FormFactory factory);
bool isFormRegistered(const QString& formClass);

// The main window the host works with (set by the main window itself).
void setMainInterface(iMainInterface* main);
iMainInterface* mainInterface();

// Creates the form in the container unless one of that class is already there. The forms already
// in the container are asked first and closed; if one refuses, nothing changes. Raises
// std::runtime_error when the class is unknown or its creation fails.
void CreateCW(QWidget* container, const QString& formClass);
void ShowMenuCW(const QString& formClass);
void ShowCW(const QString& formClass);
// The form in the content (menu) panel when it matches the class (empty = any).
iCWInterface* GetCW(const QString& formClass = QString());
iCWInterface* GetMenuCW(const QString& formClass = QString());
iCWDragDropInterface* GetCWDragDrop(const QString& formClass = QString());
// Closes the form of the content panel and shows the fallback form in its place, so that the panel
// never stays empty. The fallback form itself is not closed.
void CloseCW();
// The form that takes the place of a closed one (the function chooser of the wizard); empty for none.
void setFallbackContentForm(const QString& formClass);
bool isFallbackContentForm(const QString& formClass);
