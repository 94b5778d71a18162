#pragma once

#include <QString>
#include <QStringList>

// What the windows show at the moment an unexpected error is caught.
struct ErrorContext {
    QStringList visibleForms;
    QString activeContent;
    QString activeControl;
    QString activeControlClass;
};

// The report text: the message, the debug log's last actions and what was on screen.
QString buildErrorReport(const QString& message, const ErrorContext& context);

// The body of the report mail: a place for the user's words, then system, version, user and report.
QString buildReportMailBody(const QString& report, const QString& osText, int today);

// "mailto:<address>?subject=<subject>&body=<body>", subject and body percent-encoded.
QString buildMailLink(const QString& address, const QString& subject, const QString& body);

// The global error handler's dialog: logs the error, asks whether to send a report, and on Yes
// opens a prepared mail to the support address. Returns the mail link it opened (empty on No).
QString handleUnexpectedError(const QString& message, const ErrorContext& context);
