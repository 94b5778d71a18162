#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <mutex>

class MoveJournal;
class TdynGrid;

// The pending table "ar_sortlist" of the sorting functions: the first file of a group waits here
// (column 0 the group's target folder, 1 the file, 2 its target path) until a second file of the
// group comes, and is then moved with it. Rows stay after their file moved (columns 1 and 2
// emptied), so the group stays known. Groups are found through an index by the normalised folder
// (trimmed, upper case), which gives what a scan of every row would give at a cost independent of
// the table's length.
class TSortList {
public:
    // Empties the table and starts a new index.
    explicit TSortList(TdynGrid& table);

    // Appends a waiting file.
    void ar_sortlist_add(const QString& zielordner, const QString& quelle, const QString& ziel);
    // Whether a row of this group exists.
    bool ar_sortlist_exists(const QString& zielordner) const;
    // Moves every waiting file of the group (its folder made first, nothing replaced, each move
    // recorded in the journal first). Stops at the
    // first failure with "Pfad anlegen:" + folder + "; " or "Verschieben:" + the source's folder + "; "
    // appended to fehler; false then.
    bool ar_sortlist_flush(const QString& zielordner, MoveJournal& journal, QString& fehler);
    // The group's folder as its first row spells it (the group is matched ignoring case, folders
    // are not); zielordner itself for a new group.
    QString groupFolder(const QString& zielordner) const;

private:
    static QString normalised(const QString& zielordner);

    TdynGrid& table_;
    QHash<QString, QList<int>> rowsByFolder_;
    std::mutex addLock_;
};
