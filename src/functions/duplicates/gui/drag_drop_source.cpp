/*
 * Holds the files a drag offers and starts the drag. LoadFile stores one file's folder and name,
 * CheckFiles tests that they exist, and StartDragDrop offers the first file.
 */
#include "functions/duplicates/gui/drag_drop_source.h"

#include "exec/gui/file_clipboard.h"

#include <QDrag>
#include <QFileInfo>
#include <QWidget>

void TDragDropSource::LoadFile(const QString& path)
{
    const QFileInfo info(path);
    // info.path() ends in '/' only for a root folder, so "/a.mp3" keeps "/" while "/music/a.mp3"
    // gets "/music/".
    Fdragdropfiles.verzeichnis = info.path().endsWith(QLatin1Char('/')) ? info.path() : info.path() + QLatin1Char('/');
    Fdragdropfiles.dateinamen = {info.fileName()};
}

bool TDragDropSource::CheckFiles() const
{
    if (Fdragdropfiles.dateinamen.isEmpty())
        return false;
    for (const QString& name : Fdragdropfiles.dateinamen)
        if (!QFileInfo::exists(Fdragdropfiles.verzeichnis + name))
            return false;
    return true;
}

void TDragDropSource::StartDragDrop(QWidget* source) const
{
    if (Fdragdropfiles.dateinamen.isEmpty())
        return;
    auto* drag = new QDrag(source);
    drag->setMimeData(fileListMimeData(Fdragdropfiles.verzeichnis + Fdragdropfiles.dateinamen.first()));
    // Blocks until the drop or cancel; copy is the default action.
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}
