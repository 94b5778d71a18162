/*
 * Test helper that starts the command-line program from the build folder and returns its exit code
 * together with stdout and stderr, each decoded as UTF-8.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built veltrasond-cli and collects what it printed.
struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

inline CliRun cli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(VELTRASOND_BUILD_DIR "/veltrasond-cli"), args);
    // The wait is limited to 30 seconds, and its result is not checked.
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
