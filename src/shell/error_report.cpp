/*
 * Builds and sends the report for an unexpected error. handleUnexpectedError logs the message and
 * asks the user whether to send it. On Yes it chains three builders: buildErrorReport (message,
 * debug dump, visible forms and focus), then buildReportMailBody (system, version and user
 * counters), then buildMailLink. The resulting mailto link is opened with the default application.
 * The builders only read the shared shell state and the debug dump, so they can also be called on
 * their own.
 */
#include "shell/error_report.h"

#include "exec/debug_log.h"
#include "exec/shell_open.h"
#include "exec/system_info.h"
#include "platform/notifier.h"
#include "session/app_settings.h"
#include "session/session.h"
#include "shell/product_links.h"

#include <QCoreApplication>
#include <QDate>
#include <QUrl>

QString buildErrorReport(const QString& message, const ErrorContext& context)
{
    QString dump;
    // DebugDump fills the string with the debug log's recent entries, which go between the message
    // and the screen context.
    DebugDump(dump);
    QString report = QStringLiteral("Exception: ") + message + "\n\r\n\r" + dump + "\n\r\n\r";
    for (const QString& form : context.visibleForms)
        report += form + QStringLiteral(" / ");
    report += QStringLiteral("\n\r") + "Aktiver Content: " + context.activeContent + "\n\r"
        + "Aktive Control: " + context.activeControl + " [" + context.activeControlClass + "]" + "\n\r";
    return report;
}

QString buildReportMailBody(const QString& report, const QString& osText, int today)
{
    const ShellState& s = shell();
    // The user field joins the id, the use count and the days since installation: with today 1000
    // and instdatum 940 it ends in "_D60".
    return QStringLiteral("<Ihre Nachricht>\r\n\r\n------------------------------------------\r\nBetriebssystem: ")
        + osText + "\r\n" + "Programmversion: " + productname + " " + s.programversion + "\r\n"
        + "User: " + s.settings.userid + "_U" + QString::number(s.settings.ucount) + "_D"
        + QString::number(today - s.settings.instdatum) + "\r\n" + "Report:" + "\r\n" + report;
}

QString buildMailLink(const QString& address, const QString& subject, const QString& body)
{
    // Everything but unreserved characters is encoded, so '&', '?', '#' and line breaks of the
    // report cannot end the body early.
    const auto encode = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    // The address is inserted as given; only subject and body pass through the encoder.
    return QStringLiteral("mailto:%1?subject=%2&body=%3").arg(address, encode(subject), encode(body));
}

QString handleUnexpectedError(const QString& message, const ErrorContext& context)
{
    DebugLog(QStringLiteral("Exception Report: ") + message);
    const bool send = askYesNo(
        QCoreApplication::translate("ErrorReport", "Es ist folgendes Problem aufgetreten:") + "\n\r" + message
        + "\n\r\n\r\n\r"
        + QCoreApplication::translate(
            "ErrorReport", "Wollen Sie das Problem zur allgemeinen Programmverbesserung an die Entwicklung schicken?"));
    // This hint is shown on both answers, before the No case returns.
    showInformation(QCoreApplication::translate(
        "ErrorReport", "Bitte überprüfen Sie bei Problemen immer ob eine neuere Programmversion vorliegt."));
    if (!send)
        return {};
    int major = 0, minor = 0;
    QString osText;
    GetOSVersionText(major, minor, osText);
    const QString link =
        buildMailLink(productlinks::supportMail, QStringLiteral("ExceptionReport"),
                      buildReportMailBody(buildErrorReport(message, context), osText, daySerial(QDate::currentDate())));
    OpenWithDefaultApp(link);
    // On Yes the opened link is returned; on No the result is an empty string.
    return link;
}
