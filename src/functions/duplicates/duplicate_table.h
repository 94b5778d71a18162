#pragma once

#include <QString>

// The duplicate table "ar_doppelt" that every duplicate search fills and the evaluation reads. One row
// per file: path, info text, size, group number, deletion priority ("9999" from a search), comparison
// info. It always ends with one empty row; group numbers are never reused or merged; a file is in it
// at most once.

inline constexpr int duplicateTableColumns = 6;

void ar_doppelt_init();
void ar_doppelt_clear();
// Adds a pair (or a single file when datei2 is empty): both unknown -> a new group; one known -> the
// other joins its group; both known -> nothing, even when their groups differ. A file is never
// paired with itself. Safe to call from any thread.
void ar_doppelt_add(const QString& datei1, const QString& info1, const QString& groesse1, const QString& datei2,
                    const QString& info2, const QString& groesse2, const QString& vglinfo1 = QString(),
                    const QString& vglinfo2 = QString());
