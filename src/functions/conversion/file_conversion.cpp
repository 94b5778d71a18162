/*
 * Converts one input with the external encoder. plannedOutput derives the target path and reserves
 * it in the run's OutputNames, or gives a reason to skip the input. encode creates the output
 * folder, runs the expanded command into a temporary folder beside the target, and moves the
 * result into place without replacing anything. convertFile joins the two and gives the reserved
 * name back when encoding fails, so only names of outputs in place stay reserved.
 */
#include "functions/conversion/file_conversion.h"

#include "exec/command_line.h"
#include "exec/file_helpers.h"
#include "exec/file_identity.h"
#include "exec/process_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>

namespace {
QString failedText() { return QCoreApplication::translate("FileConversion", "Dateikonvertierung fehlgeschlagen:"); }
QString takenText()
{
    return QCoreApplication::translate("FileConversion", "Ausgabedatei existiert bereits, Datei wird übersprungen.");
}

QString failed(const QString& reason) { return failedText() + QLatin1Char(' ') + reason; }

// A path the encoder cannot take for an option.
QString asArgument(const QString& path)
{
    // A leading '-' would read as an option; "./-a.wav" names the same relative file, and absolute
    // paths starting with '/' are left unchanged.
    return path.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + path : path;
}

// Encodes into `output`'s folder and renames the result into place; the reason when that failed.
QString encode(const ConversionJob& job, const QString& input, const QString& output)
{
    const QFileInfo target(output);
    if (!QDir().mkpath(target.path()))
        return failed(QCoreApplication::translate("FileConversion", "Ausgabeverzeichnis kann nicht angelegt werden: ")
                      + target.path());
    // The work folder lies inside the target's folder, so the final move stays on one file system;
    // QTemporaryDir removes it, with anything left in it, when work goes out of scope.
    QTemporaryDir work(target.path() + QStringLiteral("/.veltrasond-XXXXXX"));
    if (!work.isValid())
        return failed(work.errorString());
    const QString encoded = work.filePath(target.fileName());
    // The encoder writes under the target's file name, but inside the work folder rather than at
    // the target itself.
    const QStringList argv = ExpandCommandTemplate(
        job.commandTemplate, {{QStringLiteral("%i"), asArgument(input)}, {QStringLiteral("%o"), asArgument(encoded)}});
    QString errortext;
    if (!RunProcess(argv, errortext, job.timeoutMs))
        return failed(errortext);
    if (!QFileInfo(encoded).isFile())
        return failed(QCoreApplication::translate("FileConversion", "Der Encoder hat keine Ausgabedatei erzeugt"));
    if (MoveFileSafe(encoded, output, true))
        return {};
    // errno is saved right after the move, before the QFileInfo calls below can change it.
    const int error = errno;
    // An existing target, or a dangling link under its name, gets the "already exists" text; any
    // other failure reports the move's system error.
    return QFileInfo::exists(output) || QFileInfo(output).isSymLink() ? takenText() : failed(SystemErrorText(error));
}
}  // namespace

FileConversion plannedOutput(const ConversionJob& job, const QString& input, OutputNames& names)
{
    const QString wanted = conversionOutputPath(input, job.format, job.outDir);
    // Comparing the strings alone misses another path to the same file, so SameFile is checked as
    // well.
    if (wanted == input || SameFile(input, wanted))
        return {QString(),
                QCoreApplication::translate("FileConversion",
                                            "Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen.")};
    const auto [outcome, output] = names.reserve(wanted);
    if (outcome == OutputNames::Outcome::Taken)
        return {QString(), takenText()};
    // A renamed output is still written; the message tells the log which name it got.
    if (outcome == OutputNames::Outcome::Renamed)
        return {output,
                QCoreApplication::translate("FileConversion", "Gleichnamige Ausgabedatei, gespeichert als: ") + output};
    return {output, QString()};
}

FileConversion convertFile(const ConversionJob& job, const QString& input, OutputNames& names)
{
    const FileConversion planned = plannedOutput(job, input, names);
    if (planned.output.isEmpty())
        return planned;
    const QString reason = encode(job, input, planned.output);
    if (!reason.isEmpty()) {
        // The name is released so another row may take it, and the reason is returned with no
        // output.
        names.release(planned.output);
        return {QString(), reason};
    }
    return planned;
}
