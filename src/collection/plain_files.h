#pragma once

#include <QString>
#include <QStringList>

// File names without their folder, as the hand-pick dialog returns them.
using RDateiliste = QStringList;

struct PlainFileListing {
    RDateiliste names;       // sorted
    QStringList unstorable;  // names the file list cannot hold, printable (storable_name.h)
};

// The regular files of one folder, for picking by hand: no folders, symbolic links, FIFOs, sockets
// or device nodes, and no kind filter.
PlainFileListing listPlainFiles(const QString& folder);
