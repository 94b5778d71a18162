/*
 * A wait dialog that the executor drives through iMcaWaitWindow. showWait shows, raises and
 * activates it; closeWait only hides it, so the same dialog can be shown again for a later run.
 * The hourglass is painted in code. The destructor clears the executor's wait-window slot when it
 * still points at this dialog, so the executor never keeps a pointer to a destroyed window.
 */
#include "exec/gui/mca_wait_dialog.h"

#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
// An hourglass, drawn so that it needs no font or image file.
QPixmap hourglassPicture()
{
    // The 32 by 40 picture starts transparent, so only the drawn glass shows over the dialog
    // background.
    QPixmap picture(32, 40);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 60, 20), 2));
    painter.drawLine(4, 2, 28, 2);
    painter.drawLine(4, 38, 28, 38);
    // The outline runs from the top edge to the waist at x 15 to 17, y 20, and out to the bottom
    // edge, forming two bulbs that meet in the middle.
    QPainterPath glass;
    glass.moveTo(7, 3);
    glass.lineTo(25, 3);
    glass.lineTo(17, 20);
    glass.lineTo(25, 37);
    glass.lineTo(7, 37);
    glass.lineTo(15, 20);
    glass.closeSubpath();
    painter.setBrush(QColor(220, 235, 250));
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(225, 180, 70));
    // The sand: a triangle narrowing towards the waist in the upper bulb and a heap on the floor
    // of the lower one.
    painter.drawPolygon(QPolygonF({QPointF(11, 11), QPointF(21, 11), QPointF(16, 19)}));
    painter.drawPolygon(QPolygonF({QPointF(16, 28), QPointF(23, 36), QPointF(9, 36)}));
    return picture;
}
}  // namespace

Tmcawaitdlg::Tmcawaitdlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("mcawaitdlg"));
    setWindowTitle(tr("Bitte warten"));
    auto* row = new QHBoxLayout(this);
    auto* hourglass = new QLabel(this);
    hourglass->setPixmap(hourglassPicture());
    row->addWidget(hourglass, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* patience = new QLabel(
        tr("Bitte haben Sie einen Moment Geduld bis alle noch laufenden Vorgänge abgeschlossen oder abgebrochen sind."),
        this);
    patience->setWordWrap(true);
    texts->addWidget(patience);
    texts->addWidget(new QLabel(tr("Dieser Vorgang kann etwas Zeit in Anspruch nehmen."), this));
    row->addLayout(texts, 1);
    resize(420, 120);
    TFormHook::hook(this);
}

Tmcawaitdlg::~Tmcawaitdlg()
{
    // The slot is cleared only when it still holds this dialog, so a wait window installed later
    // stays registered.
    if (session().executor.waitWindow() == this)
        session().executor.installWaitWindow(nullptr);
}

void Tmcawaitdlg::showWait()
{
    show();
    raise();
    // raise and activateWindow bring the dialog in front even when it was already visible behind
    // the main window.
    activateWindow();
}

void Tmcawaitdlg::closeWait() { hide(); }
