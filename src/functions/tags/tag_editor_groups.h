#pragma once

#include <QList>
#include <QString>

// The groups of the file shown in the editor: each row a name and where it came from. Names are
// compared trimmed and upper-cased (ä, ö, ü included).

// Where a group came from, shown in square brackets after the name: "I" passed in by the caller,
// "D" found in the file's tag, "A" added by an automatic call. A group typed by the user has none.
enum class GroupOrigin : char { Caller = 'I', File = 'D', Automatic = 'A' };

struct TagEditorGroup {
    QString name;
    QString origins;  // the letters, in the order they came: "ID"
    // "[ID]"; empty without origin.
    QString originText() const;
};

class TagEditorGroups {
public:
    const QList<TagEditorGroup>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }
    void clear() { rows_.clear(); }

    // Adds every name of a "/"-separated list text (blank names skipped); a name already there gets
    // the origin letter added instead of a second row.
    void merge(const QString& listText, GroupOrigin origin);
    // Why a typed group cannot be added: "Diese Gruppe ist bereits zugeordnet!" for a name already
    // there, or a name the tag cannot keep (see groupNameRefusal); empty when it can be added.
    QString refusalOf(const QString& name) const;
    // Adds a typed group (trimmed, without origin) when refusalOf gives nothing; else false.
    bool add(const QString& name);
    // False for a row that is not there.
    bool remove(int row);
    // The names joined by "/", as the tag and the caller take them.
    QString listText() const;

    // The form names are compared in.
    static QString key(const QString& name);

private:
    qsizetype find(const QString& name) const;

    QList<TagEditorGroup> rows_;
};

// Why a group name cannot be stored: "/" separates groups in the tag, and the tag stores the names
// in the Windows-1252 code page without control characters. Empty when it can.
QString groupNameRefusal(const QString& name);
