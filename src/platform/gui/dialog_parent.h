#pragma once

class QWidget;

// The window a new dialog, message box or file dialog belongs to: the modal window the user works in,
// else the active window, else the program's visible main window. A dialog made its child is
// transient for it, so the window manager keeps it in front of that window; a dialog without a
// parent may open behind a window the user is working in and block it unseen.
QWidget* dialogParent();
