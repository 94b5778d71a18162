/*
 * Restores a form's window placement from the settings file of the shell state when it opens and
 * stores it when it closes, with TFormHook's scaling setting choosing which size keys are used.
 * Both do nothing while no settings file is loaded.
 */
#include "session/gui/form_placement.h"

#include "session/gui/form_hook.h"
#include "session/session.h"
#include "session/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void restoreFormPlacement(QWidget* form, const QString& formName, QSize defaultSize, bool fixedSize)
{
    if (!shell().settingsFile)
        return;
    const WindowPlacement p = readWindowPlacement(*shell().settingsFile, formName, TFormHook::GetFormScaleable());
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A stored monitor index outside the current screen list falls back to the primary screen.
    QScreen* screen =
        p.monitor >= 0 && p.monitor < screens.size() ? screens.at(p.monitor) : QGuiApplication::primaryScreen();
    // With no screen at all the stored DPI is used, which gives a scaling factor of 1.
    const int monitorDpi = screen ? static_cast<int>(screen->logicalDotsPerInch()) : p.dpi;
    const QSize size = restoredWindowSize(p, defaultSize, fixedSize, monitorDpi);
    if (!fixedSize)
        form->resize(size);
    const QRect frame(QPoint(p.left, p.top), size);
    form->move(screen ? fitIntoWorkArea(frame, screen->availableGeometry()).topLeft() : frame.topLeft());
    if (p.maximized && !fixedSize)
        form->setWindowState(form->windowState() | Qt::WindowMaximized);
}

void storeFormPlacement(const QWidget* form, const QString& formName)
{
    if (!shell().settingsFile)
        return;
    WindowPlacement p;
    p.maximized = form->isMaximized();
    p.monitor = static_cast<int>(QGuiApplication::screens().indexOf(form->screen()));
    // A maximized form stores its normal geometry, so the next restore gets the size it had before
    // it was maximized.
    const QRect normal = form->isMaximized() ? form->normalGeometry() : QRect(form->pos(), form->size());
    p.top = normal.y();
    p.left = normal.x();
    p.height = normal.height();
    p.width = normal.width();
    p.dpi = static_cast<int>(form->logicalDpiY());
    p.scaled = TFormHook::GetFormScaleable();
    writeWindowPlacement(*shell().settingsFile, formName, p);
}
