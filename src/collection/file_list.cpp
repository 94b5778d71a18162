#include "collection/file_list.h"

#include "shell/global_tables.h"
#include "shell/shell_state.h"

bool isFileListEmpty() { return tables().ar_Dateien.getcell(0, 0).trimmed().isEmpty(); }

void appendToFileList(const QString& path)
{
    TdynGrid& list = tables().ar_Dateien;
    int last = list.rowcount() - 1;
    if (last < 0 || !list.getcell(0, last).trimmed().isEmpty()) {
        list.setrowcount(list.rowcount() + 1);
        last = list.rowcount() - 1;
    }
    list.setcell(0, last, path);
}

void VerzeichniswahlZuruecksetzen()
{
    shell().lastChosenFolder.clear();
    tables().ar_Dateien.clearlikestringgrid();
    shell().verzeichnisliste.clear();
}
