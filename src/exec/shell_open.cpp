/*
 * Maps shell-style open requests onto desktop helper programs started as separate processes.
 * ShellOpen checks the verb, then either runs file as a program with split parameters or hands an
 * existing path or a link to xdg-open. OpenInExplorer and ShowFileProperties first ask the
 * FileManager1 D-Bus service through dbus-send or gdbus, run by RunProcess with a timeout. If that
 * fails, OpenInExplorer falls back to xdg-open on the folder. Results are the integer codes of the
 * header.
 */
#include "exec/shell_open.h"

#include "exec/command_line.h"
#include "exec/process_runner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// Longer than the 4-second reply timeout passed to dbus-send and gdbus, so the tool's own timeout
// fires first.
constexpr int kFileManagerTimeoutMs = 5000;

// The caller picks what a failed start means: a missing program when file is run with parameters,
// no association when xdg-open itself cannot start.
int startDetached(const QString& program, const QStringList& arguments, const QString& workingfolder, int failureCode)
{
    return QProcess::startDetached(program, arguments, workingfolder) ? kShellOpenStarted : failureCode;
}

// What xdg-open is given: an existing path made absolute (so it can never look like an option),
// or a link as written. Empty when it is neither.
QString openTarget(const QString& file)
{
    // A relative file is resolved against the process's current folder, not against workingfolder.
    const QFileInfo info(file);
    if (info.exists())
        return info.absoluteFilePath();
    // A one-letter scheme such as the "c" of "c:\x" is not taken for a link. A string without a
    // scheme gives an empty result, which ShellOpen reports as FileNotFound.
    return QUrl(file).scheme().size() > 1 ? file : QString();
}

// A file URI with everything but unreserved characters and '/' percent-encoded, so that neither
// dbus-send (which splits arrays at commas) nor gdbus (which parses quotes) can misread it.
QString fileUri(const QString& absolutePath)
{
    return QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(absolutePath, "/"));
}

bool askFileManager(const QString& method, const QString& uri)
{
    const QString service = QStringLiteral("org.freedesktop.FileManager1");
    const QString object = QStringLiteral("/org/freedesktop/FileManager1");
    const QString member = service + u'.' + method;
    QStringList argv;
    // dbus-send wins when both tools exist. The trailing empty string is the startup id that the
    // FileManager1 methods take after the URI array.
    if (const QString dbusSend = QStandardPaths::findExecutable("dbus-send"); !dbusSend.isEmpty())
        argv = {dbusSend,
                "--session",
                "--print-reply",
                "--reply-timeout=4000",
                "--dest=" + service,
                "--type=method_call",
                object,
                member,
                "array:string:" + uri,
                "string:"};
    else if (const QString gdbus = QStandardPaths::findExecutable("gdbus"); !gdbus.isEmpty())
        argv = {gdbus,  "call",     "--session", "--timeout",       "4", "--dest", service, "--object-path",
                object, "--method", member,      "['" + uri + "']", "''"};  // GVariant text
    else
        return false;
    // The error text is discarded: any failure reported by RunProcess counts as no file manager
    // answering.
    QString errortext;
    return RunProcess(argv, errortext, kFileManagerTimeoutMs);
}

}  // namespace

int ShellOpen(const QString& verb, const QString& file, const QString& parameters, int showmode,
              const QString& workingfolder)
{
    // Checked before the verb, so an empty verb gives NothingDone rather than NoAssociation.
    if (verb.isEmpty() || file.isEmpty())
        return kShellOpenNothingDone;
    if (verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return kShellOpenNoAssociation;
    // With parameters, openTarget is skipped, so a missing program shows up only as a failed
    // start.
    if (!parameters.isEmpty())
        return startDetached(file, SplitCommandLine(parameters), workingfolder, kShellOpenFileNotFound);
    const QString target = openTarget(file);
    if (target.isEmpty())
        return kShellOpenFileNotFound;
    // Detached, so an xdg-open that starts but finds no application still returns
    // kShellOpenStarted.
    return startDetached("xdg-open", {target}, workingfolder, kShellOpenNoAssociation);
}

int OpenWithDefaultApp(const QString& file) { return ShellOpen("open", file, {}, kShowNormal, {}); }

int OpenInExplorer(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists())
        return kShellOpenFileNotFound;
    const QString path = info.absoluteFilePath();
    // Files go through ShowItems so the manager selects them in their folder; folders go through
    // ShowFolders.
    if (askFileManager(info.isDir() ? "ShowFolders" : "ShowItems", fileUri(path)))
        return kShellOpenStarted;
    // For a file, its containing folder is opened, since xdg-open on the file would open the file
    // itself.
    return OpenWithDefaultApp(info.isDir() ? path : info.absolutePath());
}

bool ShowFileProperties(const QString& file)
{
    const QFileInfo info(file);
    // Short-circuits before any D-Bus call for an empty or missing file. There is no xdg-open
    // fallback here.
    return !file.isEmpty() && info.exists() && askFileManager("ShowItemProperties", fileUri(info.absoluteFilePath()));
}
