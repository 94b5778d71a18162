/*
 * Keeps the two inventory paths and a pending creation request as values of the synchronisation
 * form and starts inventory creation. beginInventoryCreation records which inventory k is wanted
 * and opens the folder choice; takePendingInventoryCreation later reads and clears that request,
 * so each request is taken at most once. The other functions set the remembered path of slot k
 * when an inventory is created, chosen or replaced by an empty one.
 */
#include "functions/sync/sync_workflow.h"

#include "collection/file_list.h"
#include "functions/sync/inventory_files.h"
#include "functions/sync/inventory_run.h"
#include "platform/notifier.h"
#include "session/session.h"

#include <QCoreApplication>

namespace {
const QString pendingAction = QStringLiteral("autosyn_aktion");

// Slot 2 is stored under "autosyn_bestand2".
QString pathKey(int k) { return QStringLiteral("autosyn_bestand") + QString::number(k); }
}  // namespace

QString rememberedInventoryPath(int k) { return GetCWValue(autosynForm, pathKey(k)); }

void rememberInventoryPath(int k, const QString& path) { SetCWValue(autosynForm, pathKey(k), path); }

bool beginInventoryCreation(int k)
{
    // Refused while another function runs, before the selected function or the request is changed.
    if (IsFunctionActive()) {
        showInformation(functionActiveText());
        return false;
    }
    SetSelectedFunction(autosynForm);
    SetCWValue(autosynForm, pendingAction, QString::number(k));
    VerzeichniswahlZuruecksetzen(session().collection);
    ShowStepForm(QStringLiteral("TDI_Verzeichniswahl"));
    return true;
}

int takePendingInventoryCreation()
{
    // An empty or non-numeric value gives 0, meaning no request.
    const int k = GetCWValue(autosynForm, pendingAction).toInt();
    SetCWValue(autosynForm, pendingAction, QString());
    // k is returned only when the file grid has a non-empty first cell; otherwise the cleared
    // request is dropped.
    return k > 0 && !tables().ar_Dateien.getcell(0, 0).isEmpty() ? k : 0;
}

QString createInventory(int k, const SimilarSearchOptions& options)
{
    const std::optional<QString> name = askInventoryName(k);
    if (!name)
        return {};
    const QString path = dataListPath(*name, inventorySuffix);
    // The path is remembered before the start, even if the start then fails.
    rememberInventoryPath(k, path);
    return startInventoryCreation(*name, options) ? path : QString();
}

bool chooseInventory(int k, const QString& file)
{
    // An empty path or a file without the inventory identifier leaves the remembered path
    // unchanged.
    if (file.isEmpty() || !hasListIdentifier(file, inventoryIdentifier))
        return false;
    rememberInventoryPath(k, file);
    return true;
}

QString useEmptyInventory()
{
    if (!askYesNo(QCoreApplication::translate(
                      "SyncWorkflow",
                      "Wenn Sie den zweiten Bestand leer lassen werden späster alle Dateien des Bestand 1 "
                      "in den Fehlbestand übernommen!")
                  + QStringLiteral("\n\r\n\r") + QCoreApplication::translate("SyncWorkflow", "Sind Sie sicher?")))
        return {};
    // The empty inventory always goes to slot 2; an empty path means writing failed and nothing is
    // remembered.
    const QString path = writeEmptyInventory();
    if (!path.isEmpty())
        rememberInventoryPath(2, path);
    return path;
}
