#pragma once

#include "exec/file_removal.h"
#include "functions/duplicates/evaluation_replace.h"
#include "functions/duplicates/evaluation_result.h"
#include "functions/duplicates/remembered_answers.h"

#include <functional>

// What the evaluation needs from the desktop: its dialogs and programs. The window fills them in.
struct TEvaluationServices {
    TMessageDlgPresenter messageDialog = askThroughNotifier;
    // The chosen folder, empty when the user cancelled.
    std::function<QString(const QString& prompt, const QString& startFolder)> chooseFolder;
    // Whether a program could be started for the file, the file manager for the folder.
    std::function<bool(const QString& path)> openFile;
    std::function<bool(const QString& folder)> openFolder;
    std::function<void(const QString& path)> toClipboard;
    // The tag editor on the file: its new path when the editor renamed it, else empty. Without it the
    // evaluation offers no tag editor.
    std::function<QString(const QString& path)> editTags;
};

// The actions of the evaluation on the file the user selected. Each acts on the path shown and
// checks it at the moment it acts: a file that no longer exists is reported and left alone, and no
// other member is copied to its old place. A file is never removed in favour of another name of
// itself, and the last copy of a group is never deleted unasked. Every failure says why.
class TEvaluationActions {
public:
    TEvaluationActions(const TEvaluationResult& result, TEvaluationServices services);

    // Each returns true when the group is to be shown again because files may have changed;
    // oeffnen returns whether the file was opened.
    bool oeffnen(const QString& path);
    void verzeichnis(const QString& path);
    void zwischenablage(const QString& path);
    // The file's new path when the tag editor renamed it, else empty.
    QString tageditor(const QString& path);
    bool offersTagEditor() const { return static_cast<bool>(services_.editTags); }
    bool loeschen(const QString& path, int group);
    bool verschieben(const QString& path);
    bool behalten(const QString& path, int group);
    bool ersetzen(const QString& path, int group, TErsetzenOption option, bool writeunicode);

    // Whether any action changed a file since the evaluation started.
    bool changed() const { return changed_; }
    void forgetAnswers() { answers_.forget(); }
    // The folder "Verschieben" last moved to; its folder dialog starts there.
    const QString& zielPfad() const { return fZielPfad_; }
    void setZielPfad(const QString& folder) { fZielPfad_ = folder; }

private:
    // True when the file exists; otherwise warns that it was not found.
    static bool present(const QString& path);
    // The other files of the group that exist now and are not the file itself under another name.
    QStringList otherCopies(const QString& path, int group) const;
    bool deleteFile(FileRemover& remover, const QString& path);

    const TEvaluationResult& result_;
    TEvaluationServices services_;
    TRememberedAnswers answers_;
    QString fZielPfad_;
    bool changed_ = false;
};
