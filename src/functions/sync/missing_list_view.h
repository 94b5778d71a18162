#pragma once

#include "functions/sync/missing_levels.h"

#include <QString>
#include <QStringList>

#include <vector>

// The lower half of the synchronisation form without its window: the opened missing list, the shown
// level with its rows, the sums of the list and of a selection, going down and up, re-rooting.
class MissingListView {
public:
    // Opens a list file; false (after the message) when it is no missing list or holds no file.
    bool open(const QString& file);
    void clear();
    bool isOpen() const { return !entries_.empty(); }

    const std::vector<MissingEntry>& entries() const { return entries_; }
    const QString& level() const { return level_; }
    const std::vector<LevelRow>& rows() const { return rows_; }

    // "N MB" and "N Dateien" of the whole list.
    QString totalMegabytesLabel() const;
    QString totalFilesLabel() const;
    // The same of the chosen rows.
    QString chosenMegabytesLabel(const std::vector<int>& rows) const;
    QString chosenFilesLabel(const std::vector<int>& rows) const;

    // A double click on a row: a folder row shows its folders, the back row the level above.
    void activate(int row);
    // Asks for the new root and the optional restriction and puts the list under it (in memory).
    void askAndReroot();

    // The chosen folders of the shown level (the back row is no folder).
    QStringList chosenFolders(const std::vector<int>& rows) const;

private:
    void show(const QString& level);

    std::vector<MissingEntry> entries_;
    QString level_;
    std::vector<LevelRow> rows_;
};
