/*
 * Builds paths in the session's writable start folder and reads and writes inventory and
 * missing-list files through TdynGrid, each file checked by its identification line.
 */
#include "functions/sync/inventory_files.h"

#include "exec/path_helpers.h"
#include "platform/notifier.h"
#include "session/session.h"
#include "storage/dyn_grid.h"

#include <QFileInfo>

QString dataListPath(const QString& name, const QString& suffix)
{
    return shell().startpfad_write + QLatin1Char('/') + name + suffix;
}

QString cleanListName(const QString& typed) { return SafeFileName(typed, QLatin1Char('_')).trimmed(); }

bool hasListIdentifier(const QString& path, const QString& identifier)
{
    // A missing path or a folder returns false before any probe grid is created.
    if (!QFileInfo(path).isFile())
        return false;
    TdynGrid probe;
    return probe.checkfileidentifier(path, identifier);
}

QString listBaseName(const QString& path) { return NameWithoutExt(path); }

QString writeEmptyInventory()
{
    TdynGrid empty(emptyInventoryName + inventorySuffix);
    // Takes the current file list's column count, so the empty inventory loads into that table
    // with the same shape.
    empty.setcolcount(tables().ar_Dateien.colcount());
    empty.clearlikestringgrid();
    const QString path = dataListPath(emptyInventoryName, inventorySuffix);
    if (!empty.savetofile(path, inventoryIdentifier))
        return {};
    return path;
}

bool loadListTable(TdynGrid& table, int columns, const QString& path, const QString& identifier)
{
    table.setcolcount(columns);
    table.clearlikestringgrid();
    if (table.loadfromfile(path, identifier))
        return true;
    // Cleared again so a failed or partial load still leaves an empty table.
    table.clearlikestringgrid();
    return false;
}
