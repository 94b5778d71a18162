/*
 * Picks output paths for conversions and keeps the outputs of one run from colliding.
 * conversionOutputPath derives the target name. OutputNames::reserve checks it under a mutex
 * against names already reserved in this run and against names on disk. release returns a name
 * when its row made nothing, so a later row can take it.
 */
#include "functions/conversion/conversion_output.h"

#include <QFile>

#include <sys/stat.h>

namespace {
// Anything under the name counts, a dangling link included.
bool nameExists(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// "/a/b.mp3" -> "/a/b (n).mp3"
QString numbered(const QString& path, int n)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot right after the slash (a hidden name) or before it is not an extension: "/a/.x"
    // becomes "/a/.x (1)".
    const qsizetype at = dot > slash + 1 ? dot : path.size();
    return path.left(at) + QStringLiteral(" (%1)").arg(n) + path.mid(at);
}
}  // namespace

QString conversionOutputPath(const QString& input, const QString& format, const QString& outDir)
{
    QString ext = format.trimmed();
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    const qsizetype slash = input.lastIndexOf(QLatin1Char('/'));
    const QString name = input.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0 keeps a leading dot as part of the name: ".cfg" with format "mp3" becomes
    // ".cfg.mp3".
    const QString newName = (dot > 0 ? name.left(dot) : name) + QLatin1Char('.') + ext;
    QString folder = outDir.trimmed();
    // An empty outDir means the input's own folder, kept with its trailing slash; an input without
    // a slash gives an empty folder, so the result is a bare name.
    if (folder.isEmpty())
        folder = input.left(slash + 1);
    else if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + newName;
}

std::pair<OutputNames::Outcome, QString> OutputNames::reserve(const QString& wanted)
{
    std::lock_guard lock(mutex_);
    // A name not yet reserved but present on disk is refused outright; numbered names are used
    // only between inputs of the same run.
    if (!reserved_.contains(wanted)) {
        if (nameExists(wanted))
            return {Outcome::Taken, QString()};
        reserved_.insert(wanted);
        return {Outcome::Free, wanted};
    }
    // Numbering starts at 1 and skips names that are reserved or on disk; the loop ends only when
    // it finds a free one.
    for (int n = 1;; ++n) {
        const QString candidate = numbered(wanted, n);
        if (!reserved_.contains(candidate) && !nameExists(candidate)) {
            reserved_.insert(candidate);
            return {Outcome::Renamed, candidate};
        }
    }
}

void OutputNames::release(const QString& name)
{
    std::lock_guard lock(mutex_);
    reserved_.remove(name);
}
