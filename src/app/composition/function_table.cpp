#include "app/composition/function_table.h"

const std::vector<FunctionGroup>& functionGroups()
{
    static const std::vector<FunctionGroup> groups = {
        {"bk1",
         "Doppelte Dateien finden",
         "Findet doppelte Dateien anhand ähnlicher Dateiinformationen, ihres Inhalts oder als exakte Kopien und hilft beim Aufräumen.",
         {{"bf_duplikate_aehnliche", "Doppelte Dateien (ähnlich Dateiinformationen) ",
           "TDI_funktion_dpdateiinformationen", false},
          {"bf_duplikate_inhaltsanalayse", "Doppelte Dateien (Inhaltsanalyse)", "TDI_funktion_dpinhaltsvergleich",
           false},
          {"bf_duplikate_kopien", "Doppelte Dateien (Kopien gleicher Dateien)", "TDI_funktion_dpkopien", false}},
         {}},
        {"bk2",
         "Dateien in Verzeichnisse sortieren",
         "Sortiert Dateien anhand ihrer Tags oder von Teilen ihres Dateinamens in eine Verzeichnisstruktur.",
         {{"bf_verzeichnisseaustags", "Verzeichnisstruktur aus Tags aufbauen", "TDI_funktion_sortierennachtags", false},
          {"bf_verzeichnisseausdateinamen", "Verzeichnisstruktur aus Dateinamen aufbauen",
           "TDI_funktion_sortierennachdateinamen", false}},
         {}},
        {"bk3",
         "Dateinamen und Tags bearbeiten",
         "Benennt Dateien nach ihren Tags, trägt Tags aus Dateinamen ein, bearbeitet, kopiert oder entfernt Tags.",
         {{"bf_dateinamenaustags", "Dateinamen aus Tags  aufbauen", "TDI_funktion_dateinamenaustags", false},
          {"bf_tagsausdateinamen", "Tags eintragen / aus Dateinamen eintragen", "TDI_funktion_tagsausdateinamen",
           false},
          {"bf_dateinamentagsbearbeiten", "Dateinamen und Tags bearbeiten", "TDI_funktion_dateinamentagsbearbeiten",
           false},
          {"bf_tagskopieren", "Tags kopieren oder entfernen", "TDI_funktion_tagskopierenentfernen", false}},
         {}},
        {"bk4",
         "Dateien konvertieren",
         "Wandelt Dateien mit einem externen Encoder in ein anderes Format um.",
         {},
         {"bk4", "Dateien konvertieren", "TDI_funktion_crosscoding", false}},
        {"bk5",
         "Medienbestände synchronisieren",
         "Vergleicht die Bestände zweier Sammlungen und kopiert die fehlenden Dateien.",
         {},
         {"bk5", "Medienbestände synchronisieren", "TDI_funktion_autosyn", true}},
    };
    return groups;
}
