#pragma once

#include "functions/duplicates/evaluation_texts.h"

#include <QChar>
#include <QCoreApplication>

#include <array>

// The three rows the evaluation shows for every file of a group: its path ("f"), its tags or a
// picture preview ("t" / "p") and its technical data ("i").
struct REvaluationRow {
    QString label;
    QString value;
    int tableIndex = -1;  // the file's row in the duplicate table
    QChar kind;
};
using REvaluationFileRows = std::array<REvaluationRow, 3>;

inline QString evaluationLoadingText()
{
    return QCoreApplication::translate("EvaluationRows", "- lade Daten, bitte warten -");
}
inline QString evaluationMissingText()
{
    return QCoreApplication::translate("EvaluationRows", "Datei entfernt / verschoben / umbenannt");
}

// Whether the second row of the file is a picture preview.
bool showsPreview(const QString& path, bool previewOn);
// The rows while the file is read.
REvaluationFileRows evaluationLoadingRows(const REvaluationFile& file, bool previewOn);
// The rows with the file's texts; a file that no longer exists says so.
REvaluationFileRows evaluationRows(const REvaluationFile& file, bool previewOn, TEvaluationTextReader& reader);
