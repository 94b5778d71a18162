#pragma once

#include <QString>

class QWidget;

// How hosted forms and the main window talk to each other.

// Implemented by the main window.
class iMainInterface {
public:
    virtual ~iMainInterface() = default;
    virtual void refreshMain() = 0;
    virtual QWidget* menuPanel() = 0;
    virtual QWidget* contentPanel() = 0;
};

// Implemented by every form hosted in the menu or the content panel.
class iCWInterface {
public:
    virtual ~iCWInterface() = default;
    // True only for a function's settings form (wizard step 3).
    virtual bool isFunctionCW() const = 0;
    virtual void statusrefresh() = 0;
    virtual QString captionText() const = 0;
    virtual bool isCWEnabled() const = 0;
    virtual void setCWEnabled(bool enabled) = 0;
    virtual QWidget* formWidget() = 0;
    // False when the form refuses to be closed now.
    virtual bool closeQuery() = 0;
};

// Optional on a hosted form: it takes files dropped onto the main window.
class iCWDragDropInterface {
public:
    virtual ~iCWDragDropInterface() = default;
    virtual void addDroppedPath(const QString& path) = 0;
    virtual void endOfDrop() = 0;
};
