/*
 * Shows the wait dialog and checks its German title and two label texts, then checks that
 * closeWait hides it. A Session object lives for the whole test.
 */
#include "exec/gui/mca_wait_dialog.h"
#include "session/session.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(McaWaitDialog, ShowsItsTextsWhileTheExecutorWaits)
{
    Session testSession;
    Tmcawaitdlg dialog;
    dialog.showWait();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Bitte warten");
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(
        "Bitte haben Sie einen Moment Geduld bis alle noch laufenden Vorgänge abgeschlossen oder abgebrochen sind."));
    EXPECT_TRUE(texts.contains("Dieser Vorgang kann etwas Zeit in Anspruch nehmen."));
    dialog.closeWait();
    EXPECT_FALSE(dialog.isVisible());
}
