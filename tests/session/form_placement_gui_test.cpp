/*
 * Checks restoring a window's stored size and position from the settings file, including pulling
 * it back onto the screen, and storing it back again.
 */
#include "session/gui/form_placement.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

using FormPlacement = ShellTest;

TEST_F(FormPlacement, RestoredInsideTheScreenAndStoredBack)
{
    IniFile& ini = *shell().settingsFile;
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    ini.writeInteger("FORM_Dialog", "LEFT", work.right() + 500);  // on a monitor that is gone
    ini.writeInteger("FORM_Dialog", "TOP", 40);
    ini.writeInteger("FORM_Dialog", "MONITOR", 7);
    ini.writeInteger("FORM_Dialog", "WIDTH_SCALED", 300);
    ini.writeInteger("FORM_Dialog", "HEIGHT_SCALED", 200);
    // The stored DPI equals the screen's own, so the scaled size comes back without any
    // conversion.
    ini.writeInteger("FORM_Dialog", "DPI", static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    ini.writeInteger("FORM_Dialog", "SCALED", 1);

    QWidget dialog;
    restoreFormPlacement(&dialog, "Dialog", QSize(100, 100), false);
    EXPECT_EQ(dialog.size(), QSize(300, 200));
    // Left lay beyond the work area on a monitor number that does not exist. The position is moved
    // in until the 300-wide window's right edge meets work.right().
    EXPECT_EQ(dialog.pos(), QPoint(work.right() - 299, 40));

    QWidget fixed;
    // No section exists for this name, so the default size applies and the position falls back to
    // 100, 100.
    restoreFormPlacement(&fixed, "Fixed", QSize(640, 480), true);
    EXPECT_EQ(fixed.pos(), QPoint(100, 100));  // nothing stored: the default position

    dialog.move(50, 60);
    storeFormPlacement(&dialog, "Dialog");
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "LEFT", -1), 50);
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "TOP", -1), 60);
    // A normal, not maximized, window is stored as state 0. The unchanged size is written back
    // under the scaled key.
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "WINDOWSTATE", -1), 0);
    EXPECT_EQ(ini.readInteger("FORM_Dialog", "WIDTH_SCALED", -1), 300);
}
