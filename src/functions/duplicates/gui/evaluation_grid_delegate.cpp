/*
 * Paints the grid cells in two layers. It draws the normal cell first, then the row's marker or
 * preview and the file separator line, all taken from callbacks that map a row to its data.
 */
#include "functions/duplicates/gui/evaluation_grid_delegate.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int markerSize = 12;
constexpr int previewMargin = 8;
}  // namespace

TEvaluationGridDelegate::TEvaluationGridDelegate(Callbacks callbacks, QObject* parent)
    : QStyledItemDelegate(parent),
      callbacks_(std::move(callbacks))
{}

// Draws on a 12 by 12 transparent pixmap. The triangle runs from (2,1) to (11,6) to (2,11), and
// the dot is a 6 by 6 circle at (3,3). Marker::None yields an empty transparent image.
QPixmap TEvaluationGridDelegate::markerImage(Marker marker)
{
    QPixmap image(markerSize, markerSize);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (marker == Marker::OpenedFile) {  // a green "play" triangle
        QPainterPath triangle;
        triangle.moveTo(2, 1);
        triangle.lineTo(markerSize - 1, markerSize / 2.0);
        triangle.lineTo(2, markerSize - 1);
        triangle.closeSubpath();
        p.fillPath(triangle, QColor(0x2e, 0x9e, 0x3e));
    } else if (marker == Marker::OtherFile) {  // a grey dot
        p.setBrush(QColor(0x9a, 0x9a, 0x9a));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(3, 3, markerSize - 6, markerSize - 6));
    }
    return image;
}

void TEvaluationGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // The base text is painted first, so markers and previews sit on top of it.
    QStyledItemDelegate::paint(painter, option, index);
    const QRect cell = option.rect;
    const int row = index.row();
    painter->save();
    if (index.column() == 0) {
        const Marker marker = callbacks_.markerOf(row);
        if (marker != Marker::None)
            painter->drawPixmap(cell.left() + 4, cell.top() + (cell.height() - markerSize) / 2, markerImage(marker));
    } else if (index.column() == 1) {
        const QImage preview = callbacks_.previewOf(row);
        if (!preview.isNull())
            painter->drawImage(cell.right() - previewMargin - preview.width() + 1, cell.top(), preview);
    }
    // The separator is drawn in every column of a file's first row; save/restore keeps the black
    // pen out of later cells.
    if (callbacks_.startsFile(row)) {
        painter->setPen(Qt::black);
        painter->drawLine(cell.topLeft(), cell.topRight());
    }
    painter->restore();
}
