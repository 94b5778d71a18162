#pragma once

#include "collection/plain_files.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class TDirectoryScanRunner;
struct FileCollection;

// The choices of the directory step's form, with their defaults.
struct DirectorySelectionOptions {
    bool mitUnterverz = true;  // "mit Unterverzeichnissen lesen" (else "nur Dateien in gewähltem Verz.")
    bool leereUnterverzLoeschen = false;
    bool audio = true;
    bool video = true;
    bool image = false;
    bool allFiles = false;  // "Alle (auch nicht registrierte)": no filter at all
};

// What the directory step (wizard step 2) does with the file list and the composition, behind its
// buttons and drops. The form only shows it; a test drives it without a window. While a directory
// scan runs, every operation that would change the list is refused (scanBusyText).
class TDirectorySelection {
public:
    // The scanner's collection is the one the step composes; savedComposition is the setting
    // "letztezusammenstellung" that "Zusammenstellung wiederholen" reads and "Weiter" writes.
    TDirectorySelection(TDirectoryScanRunner& scanner, QStringList& savedComposition);

    DirectorySelectionOptions options;

    // The concatenated kind lists of the ticked kinds; empty when "Alle" is ticked.
    QString kindFilter() const;

    // "Verzeichnis hinzufügen", with the folder the dialog returned: remembered for the next dialog.
    void addChosenDirectory(const QString& folder);
    // "Dateiauswahl hinzufügen", with the names ticked in the hand-pick dialog (no duplicate check).
    void addPickedFiles(const QString& folder, const RDateiliste& names);
    // A path dropped onto the form: an existing regular file not yet listed (links resolved), or a
    // folder read with every file kind. Names the list cannot hold are reported at the end.
    void addDroppedPath(const QString& path);
    void endOfDrop();
    // "Zusammenstellung wiederholen": the saved composition read again with the current kinds.
    void repeatComposition();
    // "Neu beginnen".
    void restart();
    // "Weiter" up to closing the form: asks when no kinds or no folders are chosen, then saves the
    // composition. False when the form stays.
    bool confirmContinue();

    // "=> N Datei(n)" or "=> keine Dateien gewählt".
    QString fileCountText() const;
    // The composition as the form lists it ("Folgende Verzeichnisse sind ausgewählt:").
    QStringList chosenDirectories() const;
    bool hasSavedComposition() const;
    bool scanActive() const;
    // The folder the hand-pick dialog opens with; kept while the session runs.
    QString& handPickFolder();
    // Where the folder dialog opens.
    const QString& lastChosenFolder() const;

private:
    // Shows the refusal and returns true while a scan runs.
    bool refusedWhileScanning() const;
    void addManualSelectionEntry();

    TDirectoryScanRunner& scanner_;
    FileCollection& files_;
    QStringList& savedComposition_;
    std::optional<QSet<QString>> listedPaths_;  // column 0 during a drop, made on first need
    QStringList unstorableDrops_;
    bool dropRefused_ = false;
};
