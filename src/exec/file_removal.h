#pragma once

#include <QString>

#include <functional>
#include <optional>

// Deleting a user's file: into the freedesktop trash (the home trash, or the .Trash-UID folder of
// another file system), or for good when the user chose that in the settings. Where the trash can't
// take a file, it is deleted for good only after the user agreed.

struct RemovedFile {
    bool removed = false;
    QString trashPath;  // where the file now lies in the trash; empty when it was deleted for good
    int error = 0;      // errno of the refusal when nothing was removed
};

class FileRemover {
public:
    // Asked with the path when the trash refused a file; true deletes it for good. The answer
    // counts for every later file of this remover.
    using PermanentConsent = std::function<bool(const QString& path)>;

    // With preview set nothing is removed: each file goes to preview and counts as removed.
    FileRemover(bool permanently, PermanentConsent consent, std::function<void(const QString& path)> preview = {});

    // Removes a file (a symbolic link itself, not its target); a folder is refused (EISDIR).
    RemovedFile remove(const QString& path);
    bool permanently() const { return permanently_; }

private:
    bool permanently_;
    PermanentConsent consent_;
    std::function<void(const QString& path)> preview_;
    std::optional<bool> consented_;
};

// The question a remover asks when the trash refused a file.
QString noTrashQuestion(const QString& path);
