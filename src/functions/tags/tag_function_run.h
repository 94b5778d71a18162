#pragma once

#include "platform/notifier.h"

#include <QString>

#include <functional>
#include <optional>

class FunctionRun;

// The frame every tag and file-name function shares: the start button's checks and question, the
// run marked active, the file list walked file by file in the GUI thread with the status frame (pause
// and abort honoured), and the end ("Fertig!").

// Why a start is refused: the form's message.
struct StartRefusal {
    MessageKind kind = MessageKind::Warning;
    QString text;
};

// What a run did; the command line's exit code comes from it.
struct TagRunTally {
    int files = 0;   // rows handled
    int errors = 0;  // lines logged, and a failure that ended the run
    bool aborted = false;
};

// The status frame's log of one run, counted.
class TagRunLog {
public:
    void add(const QString& datei, const QString& meldung);
    int count() const { return count_; }

private:
    int count_ = 0;
};

// What an exception thrown while a row is handled does.
enum class RowFailure {
    Propagate,       // leaves the run; the start shows it
    LogAndStop,      // its message is logged with the row's path and the run ends
    LogAndContinue,  // logged with the row's path as: Exception: "message" ; the next row follows
};

struct FileByFile {
    QString caption;
    QString aktion;
    QString debugPrefix;         // the debug line of a row is this + the path
    bool aktionEachRow = false;  // shows aktion again before each row
    bool onlyExistingFiles = false;
    RowFailure onFailure = RowFailure::Propagate;
};

// Every row of the file list in order: progress (1-based), pause, the debug line; rows whose path is
// blank (or, with onlyExistingFiles, whose file is gone) are passed over; work gets the others (in a
// preview with a number of first files, only so many). The
// frame is closed at the end, which leaves it open when something was logged.
using RowWork = std::function<void(const QString& path, TagRunLog& log)>;
TagRunTally runFileByFile(FunctionRun& run, const FileByFile& loop, const RowWork& work);

struct TagFunctionStart {
    std::function<std::optional<StartRefusal>()> check;  // the form's checks, after the file list's; may be empty
    QString question;
    std::function<TagRunTally(FunctionRun& run)> run;
    std::function<void()> closeForm;  // may be empty
    // Before the question, the moves and renames of the run over this many first files are shown
    // (as the command line's --dry-run prints them); 0 shows none.
    int previewFiles = 0;
};

// How many first files a form's preview covers.
inline constexpr int formPreviewFiles = 10;

// The start button: a file list is needed (information "Es muß mindestens ein zu bearbeitendes
// Laufwerk angegeben werden!"), then the form's checks, then the question. On Yes the run, marked
// active, with the working memory released at its start and end; an exception escaping it is shown
// as "Exception: \n\r" + its message. Then the form is closed and "Fertig!" shown. Nothing when the
// start was refused or answered No.
std::optional<TagRunTally> startTagFunction(const TagFunctionStart& start);

void showRefusal(const StartRefusal& refusal);
