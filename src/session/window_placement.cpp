/*
 * Maps a form's placement to and from its "FORM_" section of an IniFile and computes where a
 * window opens: restoredWindowSize picks and rescales the size, fitIntoWorkArea pulls a rectangle
 * inside a work area, and besideWindow places a window next to another. The size keys carry
 * "_SCALED" by a flag, so scaled and unscaled sizes are kept apart.
 */
#include "session/window_placement.h"

#include "storage/ini_file.h"

#include <cmath>

namespace {
QString sectionOf(const QString& formName) { return QStringLiteral("FORM_") + formName; }
}  // namespace

WindowPlacement readWindowPlacement(const IniFile& ini, const QString& formName, bool scalingForm)
{
    const QString section = sectionOf(formName);
    WindowPlacement p;
    // Only a stored 2 reads as maximized; writing stores only 0 or 2.
    p.maximized = ini.readInteger(section, QStringLiteral("WINDOWSTATE"), 0) == 2;
    p.monitor = ini.readInteger(section, QStringLiteral("MONITOR"), 0);
    p.top = ini.readInteger(section, QStringLiteral("TOP"), 100);
    p.left = ini.readInteger(section, QStringLiteral("LEFT"), 100);
    // Reading chooses the size keys by the caller's scaling mode, but writing chooses them by
    // p.scaled, so after the mode changes no size is found and both stay 0.
    const QString suffix = scalingForm ? QStringLiteral("_SCALED") : QString();
    p.height = ini.readInteger(section, QStringLiteral("HEIGHT") + suffix, 0);
    p.width = ini.readInteger(section, QStringLiteral("WIDTH") + suffix, 0);
    p.dpi = ini.readInteger(section, QStringLiteral("DPI"), 96);
    p.scaled = ini.readBool(section, QStringLiteral("SCALED"), scalingForm);
    return p;
}

void writeWindowPlacement(IniFile& ini, const QString& formName, const WindowPlacement& p)
{
    const QString section = sectionOf(formName);
    ini.writeInteger(section, QStringLiteral("WINDOWSTATE"), p.maximized ? 2 : 0);
    ini.writeInteger(section, QStringLiteral("MONITOR"), p.monitor);
    ini.writeInteger(section, QStringLiteral("TOP"), p.top);
    ini.writeInteger(section, QStringLiteral("LEFT"), p.left);
    const QString suffix = p.scaled ? QStringLiteral("_SCALED") : QString();
    ini.writeInteger(section, QStringLiteral("HEIGHT") + suffix, p.height);
    ini.writeInteger(section, QStringLiteral("WIDTH") + suffix, p.width);
    ini.writeInteger(section, QStringLiteral("DPI"), p.dpi);
    ini.writeBool(section, QStringLiteral("SCALED"), p.scaled);
}

QSize restoredWindowSize(const WindowPlacement& p, QSize defaultSize, bool fixedSize, int monitorDpi)
{
    if (fixedSize || p.width <= 0 || p.height <= 0)
        return defaultSize;
    if (!p.scaled || p.dpi <= 0 || monitorDpi <= 0)
        return QSize(p.width, p.height);
    // A stored 800x600 at 96 DPI opened on a 144 DPI monitor gives a factor of 1.5 and a size of
    // 1200x900.
    const double factor = static_cast<double>(monitorDpi) / p.dpi;
    return QSize(static_cast<int>(std::lround(p.width * factor)), static_cast<int>(std::lround(p.height * factor)));
}

QRect fitIntoWorkArea(QRect window, const QRect& workArea)
{
    // With a work area 0 to 999 wide, a window 1200 wide first gets right 999 (left -200), then
    // left 0, so it overhangs on the right and its title bar stays on screen.
    if (window.right() > workArea.right())
        window.moveRight(workArea.right());
    if (window.bottom() > workArea.bottom())
        window.moveBottom(workArea.bottom());
    if (window.left() < workArea.left())
        window.moveLeft(workArea.left());
    if (window.top() < workArea.top())
        window.moveTop(workArea.top());
    return window;
}

QRect besideWindow(const QRect& other, QSize size, const QRect& workArea)
{
    constexpr int gap = 8;
    QRect window(QPoint(other.right() + gap, other.top()), size);
    if (window.right() > workArea.right()) {
        // The left position is used only when it starts inside the work area; otherwise the right
        // position is kept and fitIntoWorkArea pulls it back over the other window.
        const QRect left(QPoint(other.left() - gap - size.width(), other.top()), size);
        if (left.left() >= workArea.left())
            window = left;
    }
    return fitIntoWorkArea(window, workArea);
}
