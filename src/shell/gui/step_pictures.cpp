/*
 * Paints the wizard's three indicator pictures on a fresh transparent 18 x 18 pixmap with
 * antialiasing: an orange arrow, a green check mark, and a red disc with a white exclamation mark.
 * Each call draws a new pixmap.
 */
#include "shell/gui/step_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
// Matches the 18 x 18 indicator labels of the wizard menu.
constexpr int side = 18;

QPixmap canvas()
{
    QPixmap pixmap(side, side);
    // Transparent, so that only the drawn shape covers the label's background.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
}  // namespace

QPixmap activeStepPicture()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xF0, 0x8A, 0x00));
    painter.setPen(QPen(QColor(0xA0, 0x5A, 0x00), 1));
    QPainterPath arrow;
    arrow.moveTo(4, 3);
    arrow.lineTo(15, 9);
    arrow.lineTo(4, 15);
    arrow.closeSubpath();
    painter.drawPath(arrow);
    return pixmap;
}

QPixmap doneStepPicture()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1E, 0x8C, 0x2E), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(3, 9.5), QPointF(7.5, 14), QPointF(15, 4)}));
    return pixmap;
}

QPixmap resultPendingPicture()
{
    QPixmap pixmap = canvas();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.setPen(Qt::NoPen);
    // Inset by 1 px on each side, so the 16 px disc stays inside the canvas.
    painter.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(9, 4.5), QPointF(9, 10.5));
    painter.drawPoint(QPointF(9, 13.8));
    return pixmap;
}
