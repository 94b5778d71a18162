#pragma once

#include "fingerprint/afp_comp.h"
#include "media/advanced_tag_records.h"
#include "media/simple_tag.h"

#include <QString>
#include <QStringList>

#include <functional>

// The title search of the tag editor: which files of the fingerprint store hold the same recording
// as a given file, so that the user can take over their tags.

// True when the fingerprint store exists in folder dbpath (never for an empty folder name).
bool DataMemoryExists(const QString& dbpath);

// One search object per editor window: the store is read once (quick series only) and kept for the
// following searches of the same store folder.
class TitleSearch {
public:
    enum class Outcome { Found, NoMatch, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QStringList files;  // the files with the same audio, never the searched file itself
        QString message;    // shown before the search closes: the error, or the no-match text
    };
    // Receives each status text as the search reaches it.
    using StatusReport = std::function<void(const QString& status)>;

    // Fingerprints file with the decoder of the settings file iniName (its "DECODER" section) and
    // compares it with every fingerprint of the store in folder dbPath.
    Result search(const QString& file, const QString& dbPath, const QString& iniName, const StatusReport& status = {});

private:
    bool loadStore(const QString& dbPath);

    TAFPComp fcomparer;
    QString floadedPath;  // the store folder the comparer holds; empty before the first load
};

// Copies the simple and the advanced tag of file into simple and advanced, each only when the file
// carries it; true when at least one was taken. A missing file leaves both unchanged and sets error.
bool takeTagsOfFile(const QString& file, RAdvancedTags& advanced, RSimpleTags& simple, QString& error);
