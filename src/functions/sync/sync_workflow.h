#pragma once

#include "collection/similar_search_options.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The steps of the upper half of the synchronisation form that span several wizard visits: the
// inventory paths and a pending inventory creation survive the trip through the directory step in
// the shell's per-form values.

inline const QString autosynForm = QStringLiteral("TDI_funktion_autosyn");
inline QString functionActiveText()
{
    return QCoreApplication::translate(
               "SyncWorkflow",
               "Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!")
        + QStringLiteral("\n\r");
}

QString rememberedInventoryPath(int k);
void rememberInventoryPath(int k, const QString& path);

// "Erstellen" of inventory k: remembers the action and shows the directory step with a fresh
// choice. False (after the message) while a function runs.
bool beginInventoryCreation(int k);
// The inventory whose creation waits for the naming step (and forgets it): 1 or 2, 0 for none or
// when the file list is empty.
int takePendingInventoryCreation();
// The naming step and the run for inventory k; the new path, empty when nothing started.
QString createInventory(int k, const SimilarSearchOptions& options);

// "Wählen": takes the file as inventory k when it is one. False (the field unchanged) otherwise.
bool chooseInventory(int k, const QString& file);
// "Leer": after the confirmation writes the empty inventory and makes it inventory 2; its path, empty
// when the user said no or it could not be written.
QString useEmptyInventory();
