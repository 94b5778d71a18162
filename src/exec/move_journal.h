#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The journal of one run that renames or moves files, so that the run can be undone file by file:
// before each step a line with the old path, the new path, the file's size and modification time,
// synced to the disk, so that even a run cut short by a crash leaves a complete journal.

// One step as the journal keeps it.
struct JournalStep {
    QString from;
    QString to;
    qint64 size = 0;
    qint64 modified = 0;  // milliseconds since the epoch
    bool copy = false;    // a copy was made (undone by putting the copy into the trash)
    bool folder = false;  // the run made the folder `from` (undone by removing it while it is empty)
};

// The line of a step and back; tabs, line breaks and backslashes in paths are escaped.
QString journalLine(const JournalStep& step);
std::optional<JournalStep> parseJournalLine(const QString& line);

class MoveJournal {
public:
    // A journal in folder (made when missing); its file is created at the first step and named after
    // that moment ("20261213-115012.txt"). title names the function in the list of runs.
    MoveJournal(QString folder, QString title);
    // A preview of a run (--dry-run): nothing is written, made or moved; every step goes to show, and
    // the folders and names it would take count as made and taken for the rest of the run.
    using StepPreview = std::function<void(const QString& from, const QString& to)>;
    explicit MoveJournal(StepPreview show);
    ~MoveJournal();
    MoveJournal(const MoveJournal&) = delete;
    MoveJournal& operator=(const MoveJournal&) = delete;

    // Records the step about to happen. False (errno set) when it could not be written: the step
    // must not happen then, it could not be undone.
    bool record(const QString& from, const QString& to, bool copy = false);
    bool recordFolder(const QString& folder);
    // The journal's file; empty before the first step.
    const QString& path() const { return path_; }
    bool previewing() const { return bool(preview_); }
    // Makes a folder for the run's steps, with all missing parents or only its last level. Each level
    // it makes is recorded once made, so that the undo removes it again when empty, never a folder that
    // was there before. False (errno set) when a level could not be made or recorded.
    bool makeFolder(const QString& folder, bool parents);
    bool folderExists(const QString& folder) const;
    // Whether a preview's earlier step took this name.
    bool claimed(const QString& path) const { return claimed_.contains(path); }

private:
    friend bool MoveFileJournaled(MoveJournal& journal, const QString& from, const QString& to);
    friend bool CopyFileJournaled(MoveJournal& journal, const QString& from, const QString& to);
    // A preview's step: refused (EEXIST) when the name is taken, else shown and the name claimed.
    bool previewStep(const QString& from, const QString& to);
    bool open();
    bool writeAll(const QByteArray& bytes);

    QString folder_;
    QString title_;
    QString path_;
    int fd_ = -1;
    StepPreview preview_;
    QSet<QString> claimed_;  // a preview's new names and folders
};

// Records the step, then moves the file without ever replacing anything (MoveFileSafe). False when
// the journal could not be written or the move failed (errno set). A preview only shows it, and
// refuses a name that is taken (EEXIST) as the move would.
bool MoveFileJournaled(MoveJournal& journal, const QString& from, const QString& to);

// Records the copy, then copies without ever replacing anything (CopyFileSafe); as MoveFileJournaled.
bool CopyFileJournaled(MoveJournal& journal, const QString& from, const QString& to);

// The first line of every journal file, followed by the title.
inline constexpr char journalHeader[] = "# Veltrasond-Journal: ";
