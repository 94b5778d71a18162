/*
 * Tests error reporting. buildErrorReport joins the message, the debug log's header and last
 * action, and a description of the active windows, content and control. buildMailLink
 * percent-encodes the subject and body into a mailto link. handleUnexpectedError asks whether to
 * send, shows the update hint either way, and returns the link or an empty string. FakeOpener puts
 * a do-nothing xdg-open first in PATH for its lifetime and restores PATH when destroyed, so
 * opening the link starts no program.
 */
#include "shell/error_report.h"

#include "exec/debug_log.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString question =
    "Es ist folgendes Problem aufgetreten:\n\rboom & more\n\r\n\r\n\r"
    "Wollen Sie das Problem zur allgemeinen Programmverbesserung an die Entwicklung schicken?";
const QString hint = "Bitte überprüfen Sie bei Problemen immer ob eine neuere Programmversion vorliegt.";

// A stand-in for xdg-open first in PATH, so that no real mail program starts.
struct FakeOpener {
    QTemporaryDir bin;
    // A member initializer, so PATH is saved before the constructor body changes it.
    QByteArray savedPath = qgetenv("PATH");
    FakeOpener()
    {
        writeFile(bin.filePath("xdg-open"), "#!/bin/sh\nexit 0\n");
        // Execute permission for the owner lets the shell run the script when it is found in PATH.
        QFile::setPermissions(bin.filePath("xdg-open"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("PATH", bin.path().toUtf8() + ":" + savedPath);
    }
    ~FakeOpener() { qputenv("PATH", savedPath); }
};
}  // namespace

using ErrorReport = ShellTest;

TEST_F(ErrorReport, ReportTextHoldsMessageLogAndScreen)
{
    QTemporaryDir logFolder;
    // The header "Kopf" and the last logged action reappear right after the exception line of the
    // report.
    ASSERT_TRUE(DebugStart("Kopf", logFolder.path()));
    DebugLog("Aktion");
    const QString report =
        buildErrorReport("boom", {{"Mainform", "TInfoDialog"}, "TDI_Verzeichniswahl", "btnWeiter", "QPushButton"});
    DebugStop(true);
    EXPECT_TRUE(report.startsWith("Exception: boom\n\r\n\rKopf\r\nletzte aktion: Aktion\r\n"));
    EXPECT_TRUE(
        report.endsWith("\n\r\n\rMainform / TInfoDialog / \n\rAktiver Content: TDI_Verzeichniswahl\n\r"
                        "Aktive Control: btnWeiter [QPushButton]\n\r"))
        << report.toStdString();
}

TEST_F(ErrorReport, MailLinkEncodesSubjectAndBody)
{
    const QString link = buildMailLink("support@x.example", "ExceptionReport", "a b&c=d?%\r\n#e");
    // Each special character is percent-encoded: space %20, & %26, = %3D, ? %3F, % %25, CR LF
    // %0D%0A, # %23.
    EXPECT_EQ(link, "mailto:support@x.example?subject=ExceptionReport&body=a%20b%26c%3Dd%3F%25%0D%0A%23e");
}

TEST_F(ErrorReport, NoSendsNothingYesOpensAMailWithTheReport)
{
    FakeOpener opener;
    // First call answers No: the hint still appears and no link is returned.
    messages->expect(MessageKind::ConfirmYesNo, question, Reply{false, {}}).expect(MessageKind::Information, hint);
    EXPECT_EQ(handleUnexpectedError("boom & more", {}), "");

    messages->expect(MessageKind::ConfirmYesNo, question).expect(MessageKind::Information, hint);
    const QString link = handleUnexpectedError("boom & more", {});
    // The body is decoded back through QUrlQuery so it can be compared as plain text.
    const QUrlQuery query(QUrl(link).query());
    EXPECT_TRUE(link.startsWith("mailto:support@veltrasond.example?subject=ExceptionReport&body="));
    const QString body = query.queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.startsWith(
        "<Ihre Nachricht>\r\n\r\n------------------------------------------\r\nBetriebssystem: Linux "));
    EXPECT_TRUE(body.contains("\r\nProgrammversion: Veltrasond_Portable " + shell().programversion + "\r\nUser: "
                              + shell().settings.userid + "_U1_D0\r\nReport:\r\nException: boom & more\n\r"))
        << body.toStdString();
}
