#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TTextFileWriter;

// The list file of the automatic selection: comment lines ("# " + text), blank lines and path lines
// (a full path, nothing else). Each group ends with the comment naming the file it keeps; the delete
// and move runs rely on it to protect that file. The user may edit the list before it is applied.

inline const QString keptFileComment = QStringLiteral("Behaltene Datei: %1");

enum class ListLine { Path = 0, Comment = 1, Blank = 2 };

// Appends to the list while the selection writes it. A line that cannot be written is reported in
// the status frame's log and the selection goes on; the list is then incomplete, which close() tells.
class AutoSelectionListWriter {
public:
    explicit AutoSelectionListWriter(const QString& path);
    ~AutoSelectionListWriter();
    AutoSelectionListWriter(const AutoSelectionListWriter&) = delete;
    AutoSelectionListWriter& operator=(const AutoSelectionListWriter&) = delete;

    void autowahl_log(ListLine art, const QString& text);
    // False when any line is missing from the file.
    bool close();

private:
    void failed(const char* reason);

    QString path_;
    std::unique_ptr<TTextFileWriter> writer_;
    bool failed_ = false;
};

// The path lines up to the comment that names their kept file. A block ends at that comment or at a
// blank line; a block the user has cut from its comment names no kept file.
struct SelectionListBlock {
    QStringList paths;
    std::optional<QString> kept;  // as written, even when empty; none without the comment
};

// The blocks of the list as the user left it: lines blank after trimming and lines starting with '#'
// are no paths; every other line is a path exactly as written (a CR at its end and the byte-order
// mark are not part of it). Empty with the system's reason in error when it cannot be read.
std::optional<std::vector<SelectionListBlock>> readSelectionList(const QString& path, QString* error = nullptr);
