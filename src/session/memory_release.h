#pragma once

#include <QString>

// Frees the working memory between runs: the result tables are emptied and the work columns of the
// file list cleared. A full release also empties the file list, the current composition and the
// directory scanner's tables.
void Speicherfreigabe(bool full, const QString& reason);
