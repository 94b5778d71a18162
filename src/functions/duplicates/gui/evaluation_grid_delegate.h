#pragma once

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>

// Paints the evaluation grid over the cell texts: a marker in the label column (the file opened
// last, the other files of the group), a preview picture in a preview row, and a black line above
// the first row of every file.
class TEvaluationGridDelegate : public QStyledItemDelegate {
public:
    enum class Marker { None, OtherFile, OpenedFile };
    struct Callbacks {
        std::function<Marker(int row)> markerOf;
        std::function<QImage(int row)> previewOf;  // a null image when the row shows none
        std::function<bool(int row)> startsFile;
    };

    TEvaluationGridDelegate(Callbacks callbacks, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The two images of the grid's image list that are used: 1 for the other files, 4 for the file
    // opened last.
    static QPixmap markerImage(Marker marker);

private:
    Callbacks callbacks_;
};
