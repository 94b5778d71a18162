/*
 * Drives the progress frame and the status dialog through their widgets, found by object name, and
 * checks the texts and states each call leaves behind. The frame's clock is the lambda reading the
 * fixture's `now`, so a test sets elapsed time by assigning to it before calling pos. A run goes
 * showframe, setaktion and pos updates, then closeframe, and whether the frame stays open
 * afterwards depends on whether addlog was called. The dialog test covers when the progress
 * position resets and how the log is capped in length.
 */
#include "exec/gui/status_dialog.h"
#include "exec/gui/status_frame_window.h"
#include "session/session.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
struct StatusFrameWindowTest : ::testing::Test {
    // Declared before the frame, so it is constructed first and destroyed last, outliving the
    // widgets.
    Session testSession;
    double now = 0;
    Tstatusframe frame{nullptr, [this] { return now; }};

    template <typename T>
    T* child(const char* name) const
    {
        // A missing widget records a failure that names it, and null is still returned to the
        // caller.
        T* widget = frame.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    QPushButton* pauseButton() const { return child<QPushButton>("btnPause"); }
    QPushButton* closeButton() const { return child<QPushButton>("btnAbbruchSchliessen"); }
};
}  // namespace

TEST_F(StatusFrameWindowTest, ShowsTheRunAndEndsForReadingTheLog)
{
    frame.showframe("Duplikatsuche");
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.windowTitle(), "Duplikatsuche");
    frame.setaktion("Lese Tags");
    frame.pos({.akt = 0, .max = 1000});
    EXPECT_TRUE(pauseButton()->isVisible());
    // The padding is part of the expected text: "Pause" and "Weiter" are both filled out to 11
    // characters.
    EXPECT_EQ(pauseButton()->text(), "Pause      ");
    EXPECT_EQ(closeButton()->text(), "Abbrechen");
    now = 2;
    frame.pos({.akt = 300, .max = 1000, .datei = "/musik/b/lied.mp3"});
    EXPECT_EQ(label("zahl_ges"), "1000");
    EXPECT_EQ(label("zahl_verarbeitet"), "300");
    EXPECT_EQ(label("zahl_rest"), "700");
    EXPECT_EQ(label("aktuelledatei"), "lied.mp3");
    EXPECT_EQ(label("aktion").trimmed(), "Lese Tags");
    // Two seconds for 300 of 1000 items puts the remaining 700 at about 4.7 s at that pace; the
    // label shows whole seconds.
    EXPECT_EQ(label("zahlstat_restzeit"), "00:00:04 (lin.)");
    EXPECT_EQ(child<QProgressBar>("ProgressBar_fortschritt")->value(), 300);
    EXPECT_EQ(child<QProgressBar>("ProgressBar_fortschritt")->maximum(), 1000);

    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    EXPECT_TRUE(frame.checkpaused());
    EXPECT_EQ(pauseButton()->text(), "Weiter     ");
    QTest::mouseClick(pauseButton(), Qt::LeftButton);
    EXPECT_FALSE(frame.checkpaused());

    frame.addlog("/musik/b/kaputt.mp3", "Tag nicht lesbar");
    // With a log entry present, closing keeps the frame open for reading the log: the button
    // becomes Schließen and the pause button is hidden.
    frame.closeframe();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(closeButton()->text(), "Schließen");
    EXPECT_FALSE(pauseButton()->isVisible());
    EXPECT_EQ(label("zahlstat_dpd"), "--");
    EXPECT_EQ(child<QPlainTextEdit>("log_memo")->toPlainText(), "/musik/b/kaputt.mp3\n>Tag nicht lesbar\n");

    frame.showframe("Nächste");
    frame.pos({.akt = 0, .max = 3});
    frame.closeframe();
    EXPECT_FALSE(frame.isVisible());  // nothing logged: closes itself
    EXPECT_FALSE(frame.checkabbruch());
}

TEST_F(StatusFrameWindowTest, TheAbortButtonClosesTheFrameAndAbortsTheRun)
{
    frame.showframe("Konvertierung");
    frame.pos({.akt = 1, .max = 1});
    frame.addlog("a", "b");
    // Clicked while the run is active, Abbrechen hides the frame, sets the abort flag, empties the
    // log and resets the action label.
    QTest::mouseClick(closeButton(), Qt::LeftButton);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(frame.checkabbruch());
    EXPECT_TRUE(child<QPlainTextEdit>("log_memo")->toPlainText().isEmpty());
    EXPECT_EQ(label("aktion"), "--");
}

TEST_F(StatusFrameWindowTest, AusblendenBlanksTheDetails)
{
    frame.showframe("Suche");
    frame.pos({.akt = 0, .max = 10, .datei = "/a/b.mp3"});
    frame.setaktion("Lese");
    child<QCheckBox>("c_ausblenden")->click();
    for (const char* name : {"zahl_ges", "zahl_verarbeitet", "zahl_rest", "aktion", "aktuelledatei"})
        EXPECT_EQ(label(name), "--") << name;
    // Later updates keep the labels blanked while the box is checked.
    frame.pos({.akt = 4, .max = 10, .datei = "/a/c.mp3"});
    EXPECT_EQ(label("zahl_verarbeitet"), "--");
}

TEST(StatusDialog, ProgressAndLogRollover)
{
    Session testSession;
    TStatusdlg dialog;
    dialog.Clear(true);
    EXPECT_FALSE(dialog.progressVisible());
    EXPECT_EQ(dialog.logText(), "");
    EXPECT_EQ(dialog.ProgressMax(), 100);

    dialog.setProgress(40);
    EXPECT_TRUE(dialog.progressVisible());
    dialog.setProgressMax(500);
    EXPECT_EQ(dialog.Progress(), 0);  // a new maximum starts over
    EXPECT_EQ(dialog.ProgressMax(), 500);
    dialog.setProgress(250);
    dialog.setProgressMax(500);
    EXPECT_EQ(dialog.Progress(), 250);  // the same maximum keeps the position

    dialog.AddLog("erste Zeile");
    // Each entry is prefixed with a newline, the first one included.
    EXPECT_EQ(dialog.logText(), "\nerste Zeile");
    // 100 lines of 999 characters add 100,000 characters, newlines counted, to the 12 already
    // there, which passes the cap: earlier text is dropped and the kept part starts at a whole
    // line after the Fortsetzung marker.
    const QString line(999, 'x');
    for (int i = 0; i < 100; ++i)
        dialog.AddLog(line);
    const QString text = dialog.logText();
    EXPECT_LE(text.size(), 100000);
    EXPECT_TRUE(text.startsWith("Fortsetzung:\n" + line)) << text.left(40).toStdString();
    EXPECT_TRUE(text.endsWith(line));
}
