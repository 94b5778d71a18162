#pragma once

#include <QString>

// "Ersetzen" of the evaluation: a file of a group is replaced by another member, or gets its tags.
enum class TErsetzenOption {
    DateiUndTag = 1,   // the member's file with its tag
    DateiOhneTag = 2,  // the member's file with the old file's tags
    NurTag = 3,        // the old file with the member's tags
};

struct RReplaceOutcome {
    bool changed = false;   // something on disk changed
    bool complete = false;  // every step succeeded
};

// Builds the new file as a hidden copy in the target's folder (the source's file, or the selected
// one for NurTag), writes the tags into that copy and only then renames it into place; the selected
// file under its old extension is deleted last. Any failure is shown and leaves the selected file as
// it was. With different extensions the file takes the source's extension (after a note).
RReplaceOutcome ReplaceEvaluationFile(const QString& selected, const QString& source, TErsetzenOption option,
                                      bool writeunicode);
