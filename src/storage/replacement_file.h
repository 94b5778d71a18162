#pragma once

#include <QByteArray>
#include <QString>

// The new version of a file, written into a temporary file created exclusively beside it and
// renamed over it only when complete and synced. Until commit() succeeds the old file stays as it
// was; a replacement that is dropped uncommitted removes its temporary file. Failures raise
// std::runtime_error.
class TReplacementFile {
public:
    explicit TReplacementFile(const QString& target);
    ~TReplacementFile();
    TReplacementFile(const TReplacementFile&) = delete;
    TReplacementFile& operator=(const TReplacementFile&) = delete;

    int fd() const { return ffd; }
    // Syncs and closes the temporary file, then renames it over the target.
    void commit();

private:
    QString ftarget;
    QByteArray fdestination;  // the target with a symbolic link resolved, so the link stays
    QByteArray ftemp;
    int ffd = -1;
    bool fcommitted = false;
};
