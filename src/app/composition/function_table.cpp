/*
 * Holds the chooser's table of five function groups, each with an id, a translatable title and
 * description, and either a list of function buttons or a single function of its own. Each
 * function names its form by class-name text, and registerAllForms registers forms under those
 * same names, so a renamed form class needs its entry here changed too.
 */
#include "app/composition/function_table.h"

#include <QCoreApplication>

// The first three groups (bk1 to bk3) carry a list of function entries and an empty single entry;
// bk4 and bk5 carry no list and a single entry whose id equals the group id. Each entry holds an
// id, button text, form class name and a flag that is true only for the synchronisation entry.
const std::vector<FunctionGroup>& functionGroups()
{
    // A function-local static is built once, on the first call, and the same vector is returned by
    // reference afterwards. QT_TRANSLATE_NOOP only marks each text for translation under the
    // context FunctionTable, so the table stores the German source text.
    static const std::vector<FunctionGroup> groups = {
        {"bk1",
         QT_TRANSLATE_NOOP("FunctionTable", "Doppelte Dateien finden"),
         QT_TRANSLATE_NOOP(
             "FunctionTable",
             "Findet doppelte Dateien anhand ähnlicher Dateiinformationen, ihres Inhalts oder als exakte Kopien und hilft beim Aufräumen."),
         {{"bf_duplikate_aehnliche",
           QT_TRANSLATE_NOOP("FunctionTable", "Doppelte Dateien (ähnlich Dateiinformationen) "),
           "TDI_funktion_dpdateiinformationen", false},
          {"bf_duplikate_inhaltsanalayse", QT_TRANSLATE_NOOP("FunctionTable", "Doppelte Dateien (Inhaltsanalyse)"),
           "TDI_funktion_dpinhaltsvergleich", false},
          {"bf_duplikate_kopien", QT_TRANSLATE_NOOP("FunctionTable", "Doppelte Dateien (Kopien gleicher Dateien)"),
           "TDI_funktion_dpkopien", false}},
         {}},
        {"bk2",
         QT_TRANSLATE_NOOP("FunctionTable", "Dateien in Verzeichnisse sortieren"),
         QT_TRANSLATE_NOOP(
             "FunctionTable",
             "Sortiert Dateien anhand ihrer Tags oder von Teilen ihres Dateinamens in eine Verzeichnisstruktur."),
         {{"bf_verzeichnisseaustags", QT_TRANSLATE_NOOP("FunctionTable", "Verzeichnisstruktur aus Tags aufbauen"),
           "TDI_funktion_sortierennachtags", false},
          {"bf_verzeichnisseausdateinamen",
           QT_TRANSLATE_NOOP("FunctionTable", "Verzeichnisstruktur aus Dateinamen aufbauen"),
           "TDI_funktion_sortierennachdateinamen", false}},
         {}},
        {"bk3",
         QT_TRANSLATE_NOOP("FunctionTable", "Dateinamen und Tags bearbeiten"),
         QT_TRANSLATE_NOOP(
             "FunctionTable",
             "Benennt Dateien nach ihren Tags, trägt Tags aus Dateinamen ein, bearbeitet, kopiert oder entfernt Tags."),
         {{"bf_dateinamenaustags", QT_TRANSLATE_NOOP("FunctionTable", "Dateinamen aus Tags  aufbauen"),
           "TDI_funktion_dateinamenaustags", false},
          {"bf_tagsausdateinamen", QT_TRANSLATE_NOOP("FunctionTable", "Tags eintragen / aus Dateinamen eintragen"),
           "TDI_funktion_tagsausdateinamen", false},
          {"bf_dateinamentagsbearbeiten", QT_TRANSLATE_NOOP("FunctionTable", "Dateinamen und Tags bearbeiten"),
           "TDI_funktion_dateinamentagsbearbeiten", false},
          {"bf_tagskopieren", QT_TRANSLATE_NOOP("FunctionTable", "Tags kopieren oder entfernen"),
           "TDI_funktion_tagskopierenentfernen", false}},
         {}},
        {"bk4",
         QT_TRANSLATE_NOOP("FunctionTable", "Dateien konvertieren"),
         QT_TRANSLATE_NOOP("FunctionTable", "Wandelt Dateien mit einem externen Encoder in ein anderes Format um."),
         {},
         {"bk4", QT_TRANSLATE_NOOP("FunctionTable", "Dateien konvertieren"), "TDI_funktion_crosscoding", false}},
        {"bk5",
         QT_TRANSLATE_NOOP("FunctionTable", "Medienbestände synchronisieren"),
         QT_TRANSLATE_NOOP("FunctionTable",
                           "Vergleicht die Bestände zweier Sammlungen und kopiert die fehlenden Dateien."),
         {},
         {"bk5", QT_TRANSLATE_NOOP("FunctionTable", "Medienbestände synchronisieren"), "TDI_funktion_autosyn", true}},
    };
    return groups;
}
