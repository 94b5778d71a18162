#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class IniFile;

// Where a window was and how big it was, as kept in the section "FORM_" + form name.
struct WindowPlacement {
    bool maximized = false;
    int monitor = 0;
    int top = 100;
    int left = 100;
    int height = 0;
    int width = 0;
    int dpi = 96;
    bool scaled = false;
};

// Reads the stored placement; sizes not stored stay 0, position defaults to 100/100.
WindowPlacement readWindowPlacement(const IniFile& ini, const QString& formName, bool scalingForm);
void writeWindowPlacement(IniFile& ini, const QString& formName, const WindowPlacement& placement);

// The size to open a window with: the fixed size for a fixed window, else the stored size (converted
// from the stored DPI to the monitor's for a scaling form), else the default.
QSize restoredWindowSize(const WindowPlacement& placement, QSize defaultSize, bool fixedSize, int monitorDpi);

// Moves a window fully into the work area: first so that its right and bottom edges are inside, then
// so that its left and top edges are, which keeps the title bar reachable when it is too big.
QRect fitIntoWorkArea(QRect window, const QRect& workArea);

// Where a window of the given size opens beside another (a status window beside the main window):
// to its right, else to its left, else over its right part; always inside the work area.
QRect besideWindow(const QRect& other, QSize size, const QRect& workArea);
