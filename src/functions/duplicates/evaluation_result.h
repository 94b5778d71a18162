#pragma once

#include <QList>
#include <QString>

#include <optional>

class TdynGrid;

// One file of a duplicate result as the evaluation saw it when it started.
struct REvaluationFile {
    int tableIndex = -1;  // its row in the duplicate table
    QString path;
    QString info;     // column 1
    QString size;     // column 2
    int group = 0;    // column 3; 0 when the cell holds no number
    QString vglinfo;  // column 5, the comparison info
};

// The evaluation's own copy of the duplicate table. A search, a memory release or a reload of the
// table elsewhere never changes which file a row of the evaluation means.
class TEvaluationResult {
public:
    static TEvaluationResult copyOf(const TdynGrid& table);

    // The largest group number; 0 when no row holds one.
    int maxGroup() const;
    // The files of group n in table order.
    QList<REvaluationFile> group(int n) const;
    std::optional<REvaluationFile> file(int tableIndex) const;
    // The file of row tableIndex now has another name (the tag editor renamed it).
    void rename(int tableIndex, const QString& path);

private:
    QList<REvaluationFile> files_;
};
