/*
 * Writes the journal of a run and reads its lines back. A step is one tab-separated line: escaped
 * paths, size and modification time in milliseconds, with an optional copy tag, or a path tagged
 * folder. Escaping keeps tabs and line breaks in paths from breaking the fields. MoveJournal opens
 * its file at the first record, with O_EXCL so runs in the same second get their own names, and
 * syncs after every write, so a line is on disk before the step it describes. A preview opens no
 * file; claimed_ holds the names and folders the run would take.
 */
#include "exec/move_journal.h"

#include "exec/file_helpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only backslash, tab, LF and CR change, each to a backslash and a letter: a tab becomes the two
// characters \t.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Nullopt for a trailing lone backslash or an unknown escape, so a damaged line is rejected rather
// than read as a wrong path.
std::optional<QString> unescaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\')) {
            out += text.at(i);
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text.at(i).unicode()) {
            case '\\':
                out += QLatin1Char('\\');
                break;
            case 't':
                out += QLatin1Char('\t');
                break;
            case 'n':
                out += QLatin1Char('\n');
                break;
            case 'r':
                out += QLatin1Char('\r');
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}
}  // namespace

QString journalLine(const JournalStep& step)
{
    // A folder line: the path, a tab, then "folder".
    if (step.folder)
        return escaped(step.from) + QStringLiteral("\tfolder");
    // A file line: from, to, size, modified, and "copy" for a copy, joined by tabs.
    return escaped(step.from) + QLatin1Char('\t') + escaped(step.to) + QLatin1Char('\t') + QString::number(step.size)
        + QLatin1Char('\t') + QString::number(step.modified) + (step.copy ? QStringLiteral("\tcopy") : QString());
}

std::optional<JournalStep> parseJournalLine(const QString& line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    // Escaped paths hold no raw tab, so the field count is exact; a folder line has two fields.
    if (fields.size() == 2 && fields[1] == QLatin1String("folder")) {
        const std::optional<QString> folder = unescaped(fields[0]);
        if (!folder || folder->isEmpty())
            return std::nullopt;
        return JournalStep{.from = *folder, .folder = true};
    }
    // Five fields are valid only with "copy" last; four fields are a move.
    const bool copy = fields.size() == 5 && fields[4] == QLatin1String("copy");
    if (fields.size() != 4 && !copy)
        return std::nullopt;
    const std::optional<QString> from = unescaped(fields[0]);
    const std::optional<QString> to = unescaped(fields[1]);
    bool sizeOk = false, timeOk = false;
    const qint64 size = fields[2].toLongLong(&sizeOk);
    const qint64 modified = fields[3].toLongLong(&timeOk);
    if (!from || !to || from->isEmpty() || to->isEmpty() || !sizeOk || !timeOk)
        return std::nullopt;
    return JournalStep{*from, *to, size, modified, copy};
}

MoveJournal::MoveJournal(QString folder, QString title) : folder_(std::move(folder)), title_(std::move(title)) {}

MoveJournal::MoveJournal(StepPreview show) : preview_(std::move(show)) {}

MoveJournal::~MoveJournal()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool MoveJournal::open()
{
    // An empty folder, or one mkpath cannot make, is reported as ENOENT.
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        errno = ENOENT;
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Tries stamp, stamp-2, stamp-3 ... until O_EXCL creates a new file; any error other than
    // EEXIST stops with path_ empty.
    for (int number = 1; fd_ < 0; ++number) {
        const QString name = number == 1 ? stamp : stamp + QStringLiteral("-%1").arg(number);
        path_ = folder_ + QLatin1Char('/') + name + QStringLiteral(".txt");
        // 0600: only the owner may read or write the journal.
        fd_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST) {
            path_.clear();
            return false;
        }
    }
    // The header line with the escaped title, synced like every step.
    return writeAll(journalHeader + escaped(title_).toUtf8() + '\n');
}

bool MoveJournal::writeAll(const QByteArray& bytes)
{
    // Loops over partial writes and retries on EINTR; a write of 0 bytes fails, so the loop cannot
    // spin forever.
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    // The sync makes the caller's move follow a line that is already on the disk.
    return ::fdatasync(fd_) == 0;
}

bool MoveJournal::record(const QString& from, const QString& to, bool copy)
{
    if (fd_ < 0 && !open())
        return false;
    struct stat facts {};
    JournalStep step{from, to, 0, 0, copy};
    // The facts are taken before the step; undoStep later compares them with the file at `to`. A
    // `from` that cannot be stat'ed records 0 and 0.
    if (::stat(QFile::encodeName(from).constData(), &facts) == 0) {
        step.size = facts.st_size;
        // Truncated to milliseconds as modifiedMs in journal_undo does, so the numbers compare
        // exactly.
        step.modified = qint64(facts.st_mtim.tv_sec) * 1000 + facts.st_mtim.tv_nsec / 1000000;
    }
    return writeAll(journalLine(step).toUtf8() + '\n');
}

bool MoveJournal::recordFolder(const QString& folder)
{
    if (fd_ < 0 && !open())
        return false;
    return writeAll(journalLine({.from = folder, .folder = true}).toUtf8() + '\n');
}

bool MoveJournal::makeFolder(const QString& folder, bool parents)
{
    // A preview only claims the folder and touches neither the disk nor the journal.
    if (previewing()) {
        claimed_.insert(QDir::cleanPath(folder));
        return true;
    }
    QStringList missing;  // the levels to make, the uppermost first
    // Climbs from the folder to its first existing ancestor; a root's path equals itself, which
    // ends the climb there.
    for (QString level = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); !QFileInfo(level).isDir();
         level = QFileInfo(level).path()) {
        if (QFileInfo(level).path() == level)
            break;
        missing.prepend(level);
    }
    // Without parents, more than one missing level means a missing parent, so it fails with ENOENT
    // as mkdir would.
    if (!parents && missing.size() > 1) {
        errno = ENOENT;
        return false;
    }
    for (const QString& level : missing) {
        // Only a level this call made is recorded; one someone else made meanwhile is theirs.
        if (::mkdir(QFile::encodeName(level).constData(), 0777) != 0) {
            // A level someone else made between the check and mkdir is neither recorded nor an
            // error.
            if (errno == EEXIST && QFileInfo(level).isDir())
                continue;
            return false;
        }
        if (!recordFolder(level))
            return false;
    }
    // Also covers the case where no level was missing.
    return QFileInfo(folder).isDir();
}

bool MoveJournal::folderExists(const QString& folder) const
{
    // In a preview, claimed folders count as existing.
    return claimed_.contains(QDir::cleanPath(folder)) || QFileInfo(folder).isDir();
}

bool MoveFileJournaled(MoveJournal& journal, const QString& from, const QString& to)
{
    if (journal.previewing())
        return journal.previewStep(from, to);
    // The journal comes first: the move happens only once its line is synced, and nothing moves if
    // recording fails.
    return journal.record(from, to) && MoveFileSafe(from, to, true);
}

bool CopyFileJournaled(MoveJournal& journal, const QString& from, const QString& to)
{
    // The preview prefixes the source with "Kopie: " so the shown line marks a copy.
    if (journal.previewing())
        return journal.previewStep(QCoreApplication::translate("MoveJournal", "Kopie: ") + from, to);
    return journal.record(from, to, true) && CopyFileSafe(from, to, true);
}

bool MoveJournal::previewStep(const QString& from, const QString& to)
{
    // As the real step, a preview never takes a name that is taken.
    if (claimed(to) || QFileInfo::exists(to) || QFileInfo(to).isSymLink()) {
        errno = EEXIST;
        return false;
    }
    preview_(from, to);
    // `to` is claimed as given, not cleaned, and claimed() looks it up the same way.
    claimed_.insert(to);
    return true;
}
