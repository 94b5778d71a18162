/*
 * Declares the --target and --single options shared by both sorting commands and reads them into a
 * SortTarget.
 */
#include "app/cli/cli_sort_target.h"

#include "app/cli/cli_arguments.h"

#include <QFileInfo>

QList<CliOption> cliSortTargetOptions()
{
    return {{QStringLiteral("target"), QStringLiteral("VERZEICHNIS"),
             QStringLiteral("legt die Ordner in diesem Verzeichnis an (Vorgabe: im Verzeichnis jeder Datei)")},
            {QStringLiteral("single"), {}, QStringLiteral("verschiebt auch die einzige Datei eines Ordners")}};
}

SortTarget readSortTarget(const CliArguments& args)
{
    SortTarget target;
    target.einzeldateiensortieren = args.isSet(QStringLiteral("single"));
    if (args.isSet(QStringLiteral("target"))) {
        target.usequell = false;
        // A given folder turns usequell off and is made absolute against the current directory.
        target.zielverzeichnis = QFileInfo(args.value(QStringLiteral("target"))).absoluteFilePath();
    }
    return target;
}
