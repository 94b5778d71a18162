/*
 * Runs the encoder with its help parameter and captures standard output and error in memory
 * buffers, at most 10 MiB within the given timeout. It writes the output to helpfile.txt in the
 * temporary folder and returns that file's path for the form's viewer, or an empty string after a
 * warning.
 */
#include "functions/conversion/encoder_help.h"

#include "exec/process_runner.h"
#include "exec/system_info.h"
#include "functions/conversion/encoder_choices.h"
#include "platform/notifier.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <exception>

namespace {
constexpr qint64 helpOutputLimit = 10 * 1024 * 1024;
}  // namespace

QString writeEncoderHelp(const CodecSettings& settings, int timeoutMs)
{
    if (settings.ExtEncoderCMD.trimmed().isEmpty()) {
        showWarning(noEncoderText());
        return {};
    }
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::ReadWrite);
    err.open(QIODevice::ReadWrite);
    // The command is one string: the trimmed encoder, a blank, then the help parameter as it
    // stands.
    if (!RunProcessPiped(settings.ExtEncoderCMD.trimmed() + QLatin1Char(' ') + settings.ExtEncoderHelp, out, err,
                         helpOutputLimit, timeoutMs)) {
        showWarning(
            QCoreApplication::translate("EncoderHelp", "Die Hilfe des Encoders konnte nicht abgerufen werden:\n\r")
            + QString::fromLocal8Bit(err.data()).trimmed());
        return {};
    }
    try {
        // Every call writes the same file; Truncate drops the output of an earlier call.
        QFile help(GetTempDir() + QStringLiteral("/helpfile.txt"));
        // Success needs the whole buffer written and flushed; a short write falls through to the
        // warning with the file's error text.
        if (help.open(QIODevice::WriteOnly | QIODevice::Truncate) && help.write(out.data()) == out.size()
            && help.flush())
            return help.fileName();
        showWarning(
            QCoreApplication::translate("EncoderHelp", "Die Hilfe des Encoders konnte nicht gespeichert werden:\n\r")
            + help.errorString());
    } catch (const std::exception& e) {
        showWarning(QStringLiteral("Exception: \n\r") + QString::fromLocal8Bit(e.what()));
    }
    return {};
}
