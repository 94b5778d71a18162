#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The files a drag offers: their folder (with its trailing '/') and their names.
struct RDragdropfiles {
    QString verzeichnis;
    QStringList dateinamen;
};

// Lets the user drag a file out of a window into a file manager or another program (the way a file
// manager offers a file: its address, in the GNOME list form and as text).
class TDragDropSource {
public:
    // Offers this one file from now on.
    void LoadFile(const QString& path);
    void KillFiles() { Fdragdropfiles = {}; }
    // True when files are offered and all of them exist.
    bool CheckFiles() const;
    // Runs the drag of the offered file from source until it is dropped or the drag is cancelled
    // (Escape).
    void StartDragDrop(QWidget* source) const;

    RDragdropfiles Fdragdropfiles;
};
