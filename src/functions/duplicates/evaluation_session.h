#pragma once

#include "functions/duplicates/evaluation_result.h"

// Where the manual evaluation stands: the current group of the result and the way from group to
// group. The position is kept in the settings, so the evaluation can be continued later.
class TEvaluationSession {
public:
    explicit TEvaluationSession(TEvaluationResult result) : result_(std::move(result)) {}

    // Finds the largest group. Without one: releases the working memory, reports "Funktion
    // abgeschlossen - keine Dateien gefunden!" and returns false. Otherwise starts at group 1, or
    // with usestoredpos at the stored position when it lies within the result.
    bool start(bool usestoredpos);

    int trnr() const { return ftrnr_; }
    int maxtrnr() const { return fmaxtrnr_; }
    const TEvaluationResult& result() const { return result_; }
    void renameFile(int tableIndex, const QString& path) { result_.rename(tableIndex, path); }

    // The files of the current group. Logs the load and stores the group as the position to
    // continue at.
    QList<REvaluationFile> enterGroup() const;
    // The window caption for a group of this many files.
    static QString captionFor(int fileCount);

    // What the window does after a navigation request.
    enum class Step { Stay, Load, Close };
    Step zurueck();
    // Asks for the group to go to; a position outside the result is refused with a note.
    Step springen();
    // The next group; after the last one: "Keine weiteren Dateien!", the memory is released and
    // the window closes.
    Step naechstes();

    // The file to select after an action on file `acted` of a group: itself while it exists, else the
    // next one that exists, else the nearest existing one before it; -1 when none exists.
    static int fileAfterAction(const QStringList& paths, int acted);

private:
    TEvaluationResult result_;
    int ftrnr_ = 0;
    int fmaxtrnr_ = 0;
};
