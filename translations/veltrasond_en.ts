<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AddDirectory</name>
    <message>
        <source>Fehler beim Erfassen der Dateien/Verzeichnisse:</source>
        <translation>Error while collecting the files/folders:</translation>
    </message>
    <message>
        <source>Keine Verzeichnisse gefunden, gescannte Verzeichnisliste leer</source>
        <translation>No folders found, the scanned folder list is empty</translation>
    </message>
    <message>
        <source>Keine Dateien gefunden, gescannte Dateiliste leer</source>
        <translation>No files found, the scanned file list is empty</translation>
    </message>
    <message>
        <source>Bitte warten Sie, bis der Verzeichnisscan abgeschlossen ist bevor Sie fortsetzen</source>
        <translation>Please wait until the folder scan has finished before you continue</translation>
    </message>
    <message>
        <source>Sie haben die Funktion &quot;Leere Verzeichnisse entfernen&quot; in der Systemroot gewählt,</source>
        <translation>You chose the function &quot;Delete empty folders&quot; at the root of the file system,</translation>
    </message>
    <message>
        <source>Funktion wurde aus sicherheitsgründen deaktiviert!</source>
        <translation>the function was switched off for safety reasons!</translation>
    </message>
    <message>
        <source>Diesen Pfad wurde schon hinzugefügt!</source>
        <translation>This path has already been added!</translation>
    </message>
</context>
<context>
    <name>AdvancedDatahandler</name>
    <message>
        <source>Fehler beim Copy/Move</source>
        <translation>Error while copying/moving</translation>
    </message>
    <message>
        <source>Datei existiert nicht</source>
        <translation>File does not exist</translation>
    </message>
    <message>
        <source>Fehler beim entfernen/überschreiben der Datei %s !</source>
        <translation>Error while removing/overwriting the file %s !</translation>
    </message>
    <message>
        <source>Fehler beim kopieren der Daten</source>
        <translation>Error while copying the data</translation>
    </message>
</context>
<context>
    <name>AdvancedTag</name>
    <message>
        <source>Datei wurde nicht gefunden</source>
        <translation>File was not found</translation>
    </message>
</context>
<context>
    <name>AdvancedVorbis</name>
    <message>
        <source>Metadatenblock reicht über das Dateiende hinaus</source>
        <translation>Metadata block reaches beyond the end of the file</translation>
    </message>
    <message>
        <source>mehrere Kommentarblöcke</source>
        <translation>several comment blocks</translation>
    </message>
    <message>
        <source>beschädigter Kommentarblock</source>
        <translation>damaged comment block</translation>
    </message>
    <message>
        <source>Bilder nicht gelesen</source>
        <translation>pictures not read</translation>
    </message>
    <message>
        <source>beschädigter Bildblock</source>
        <translation>damaged picture block</translation>
    </message>
    <message>
        <source>Kommentarpaket unvollständig</source>
        <translation>comment packet incomplete</translation>
    </message>
</context>
<context>
    <name>AdvancedWma</name>
    <message>
        <source>%s konnte nicht geöffnet werden!</source>
        <translation>%s could not be opened!</translation>
    </message>
    <message>
        <source>beschädigter ASF-Header</source>
        <translation>damaged ASF header</translation>
    </message>
    <message>
        <source>Die Attribute wurden nicht vollständig gelesen (%1) und werden nicht überschrieben</source>
        <translation>The attributes were not read completely (%1) and are not overwritten</translation>
    </message>
    <message>
        <source>Bearbeiten fehlgeschlagen</source>
        <translation>Editing failed</translation>
    </message>
    <message>
        <source> (beschädigter ASF-Header)</source>
        <translation> (damaged ASF header)</translation>
    </message>
</context>
<context>
    <name>AfpComp</name>
    <message>
        <source>Übereinstimmung in größeren Datei bei Position</source>
        <translation>Match in the larger file at position</translation>
    </message>
    <message>
        <source>Übereinstimmung durch kleineren Datei bei Position</source>
        <translation>Match through the smaller file at position</translation>
    </message>
</context>
<context>
    <name>AfpDecoder</name>
    <message>
        <source>Datei %1 kann nicht geöffnet werden</source>
        <translation>File %1 cannot be opened</translation>
    </message>
</context>
<context>
    <name>AfpMemory</name>
    <message>
        <source>datamemory Datenbank konnte nicht angelegt werden!</source>
        <translation>The fingerprint database could not be created!</translation>
    </message>
    <message>
        <source>Bereits gespeicherte Informationen müssen leider verworfen und alle Dateien neun eingelesen werden. Dies ist leider nötig da etwas gändert/verbessert wurde.</source>
        <translation>The information stored so far has to be discarded and all files have to be read again. This is necessary because something was changed or improved.</translation>
    </message>
    <message>
        <source>Keine Informationen zum Löschen vorhanden!</source>
        <translation>There is no information to delete!</translation>
    </message>
    <message>
        <source>Sind Sie wirklich sicher? Alle Informationen müssen dann erneut eingelesen werden!</source>
        <translation>Are you really sure? All information will then have to be read again!</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen des Backupverzeichnis</source>
        <translation>Error while creating the backup folder</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei!</source>
        <translation>Error while deleting the file!</translation>
    </message>
</context>
<context>
    <name>AutoSelection</name>
    <message>
        <source>automatische Auswahl</source>
        <translation>automatic selection</translation>
    </message>
    <message>
        <source>vorbereiten 1</source>
        <translation>preparing 1</translation>
    </message>
    <message>
        <source>vorbereiten 2</source>
        <translation>preparing 2</translation>
    </message>
    <message>
        <source>vorbereiten 3</source>
        <translation>preparing 3</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei %1</source>
        <translation>Error while deleting the file %1</translation>
    </message>
    <message>
        <source>Automatische Auswahl konnte nicht gestartet werden!</source>
        <translation>The automatic selection could not be started!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Automatische Auswahl abgeschlossen!</source>
        <translation>Automatic selection finished!</translation>
    </message>
    <message>
        <source>%1 Dateien (%2 MB) wurden zum Entfernen vorgemerkt.</source>
        <translation>%1 files (%2 MB) were marked for removal.</translation>
    </message>
</context>
<context>
    <name>ConfigReset</name>
    <message>
        <source>Achtung: Ihre aktuelle Konfiguration sowie gespeicherte Zustände werden gelöscht!</source>
        <translation>Attention: your current configuration and all saved states will be deleted!</translation>
    </message>
    <message>
        <source>Das Programm hat beim nächstn Start wieder seine urprüngliche Programmkonfiguration.</source>
        <translation>The program will start with its original configuration next time.</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Konfigurationsdatei. Bitte Anwendung schließen und Datei manuell löschen</source>
        <translation>Error while deleting the configuration file. Please close the application and delete the file by hand</translation>
    </message>
    <message>
        <source>Fehler beim Löschen von %1</source>
        <translation>Error while deleting %1</translation>
    </message>
    <message>
        <source>Konfiguration wurde entfernt, Startkonfiguration wird wiederhergestellt !</source>
        <translation>The configuration was removed, the initial configuration will be restored!</translation>
    </message>
    <message>
        <source>Bitte Anwendung neu starten !</source>
        <translation>Please restart the application!</translation>
    </message>
</context>
<context>
    <name>ContentSearch</name>
    <message>
        <source>Suche Doppelte über Inhaltsanalyse</source>
        <translation>Searching duplicates by content analysis</translation>
    </message>
    <message>
        <source>Vergleiche Daten</source>
        <translation>Comparing data</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Das Einlesen wurde abgebrochen, möchten Sie den Vergleich mit den bereits eingelesenen Daten starten?</source>
        <translation>Reading was cancelled. Do you want to start the comparison with the data read so far?</translation>
    </message>
    <message>
        <source>Der Decoder wurde nicht richtig konfiguriert, bitte prüfen Sie die Einstellungen</source>
        <translation>The decoder is not configured correctly, please check the settings</translation>
    </message>
    <message>
        <source>Vorbereitung</source>
        <translation>Preparing</translation>
    </message>
    <message>
        <source>Decoden/Analysieren</source>
        <translation>Decoding/analysing</translation>
    </message>
    <message>
        <source>Decoden/Analysiere Dateien</source>
        <translation>Decoding/analysing files</translation>
    </message>
</context>
<context>
    <name>ConversionCommand</name>
    <message>
        <source>Es muss ein Ausgabeformat gewählt werden!</source>
        <translation>An output format must be chosen!</translation>
    </message>
    <message>
        <source>Es muss ein Ausgabeverzeichnis gewählt werden oder die Option deaktiviert werden!</source>
        <translation>An output folder must be chosen, or the option must be switched off!</translation>
    </message>
    <message>
        <source>Bitte gewählte Paramter ausfüllen!</source>
        <translation>Please fill in the chosen parameters!</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>Formatumwandlung</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!</source>
        <translation>At least one drive to process must be given!</translation>
    </message>
    <message>
        <source>Wollen die gewählte Funktion jetzt starten?</source>
        <translation>Do you want to start the chosen function now?</translation>
    </message>
</context>
<context>
    <name>CopySearch</name>
    <message>
        <source>Dateigrößen einlesen</source>
        <translation>Reading file sizes</translation>
    </message>
    <message>
        <source>Dateigrößen einlesen </source>
        <translation>Reading file sizes </translation>
    </message>
    <message>
        <source>Suche Kopien gleicher Dateien (1/2 - Datenerfassung)</source>
        <translation>Searching copies of identical files (1/2 - collecting data)</translation>
    </message>
    <message>
        <source>Suche Kopien gleicher Dateien (2/2 - Datenvergleich)</source>
        <translation>Searching copies of identical files (2/2 - comparing data)</translation>
    </message>
    <message>
        <source>Daten vergleichen</source>
        <translation>Comparing data</translation>
    </message>
    <message>
        <source>Suche Dateien mit gleicher Größe</source>
        <translation>Searching files of the same size</translation>
    </message>
    <message>
        <source>Suche Kopien gleicher Dateien</source>
        <translation>Searching copies of identical files</translation>
    </message>
    <message>
        <source>Dateigrößen vergleichen</source>
        <translation>Comparing file sizes</translation>
    </message>
    <message>
        <source>Dateikopien suchen: (gleiche Größen)</source>
        <translation>Searching file copies: (same sizes)</translation>
    </message>
    <message>
        <source>Dateikopien suchen: (Inhalt vergleichen)</source>
        <translation>Searching file copies: (comparing contents)</translation>
    </message>
</context>
<context>
    <name>CopyTags</name>
    <message>
        <source>Es ist ein Fehler beim </source>
        <translation>An error occurred while </translation>
    </message>
    <message>
        <source> des Tags </source>
        <translation> the tag </translation>
    </message>
    <message>
        <source> aufgetreten:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren des Covers nach </source>
        <translation>Error while exporting the cover to </translation>
    </message>
    <message>
        <source>Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 zu ID3v1 kopieren!</source>
        <translation>Invalid setting: copy ID3v1 to ID3v2 + copy ID3v2 to ID3v1!</translation>
    </message>
    <message>
        <source>Fehlerhafte Einstellung: ID3v1 zu ID3v2 kopieren + ID3v2 löschen!</source>
        <translation>Invalid setting: copy ID3v1 to ID3v2 + delete ID3v2!</translation>
    </message>
    <message>
        <source>Fehlerhafte Einstellung: ID3v2 zu ID3v1 kopieren + ID3v1 löschen!</source>
        <translation>Invalid setting: copy ID3v2 to ID3v1 + delete ID3v1!</translation>
    </message>
    <message>
        <source>Einzeltag kopieren falsch ausgefüllt (quelle=ziel)!</source>
        <translation>Copying a single tag is filled in wrongly (source = target)!</translation>
    </message>
    <message>
        <source>Einzeltag kopieren unvollständig ausgefüllt!</source>
        <translation>Copying a single tag is not filled in completely!</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Tag-Bearbeitung</source>
        <translation>Tag editing</translation>
    </message>
    <message>
        <source>Tag laden (V1/simple)</source>
        <translation>Loading tag (V1/simple)</translation>
    </message>
    <message>
        <source>Tag schreiben (V1/simple)</source>
        <translation>Writing tag (V1/simple)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>saving</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>deleting</translation>
    </message>
    <message>
        <source>Tag schreiben (V2/advanced)</source>
        <translation>Writing tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Wollen Sie jetzt wirklich beginnen?</source>
        <translation>Do you really want to start now?</translation>
    </message>
    <message>
        <source>Tag entfernen</source>
        <translation>Remove tag</translation>
    </message>
    <message>
        <source>Cover entfernen: %1</source>
        <translation>Remove covers: %1</translation>
    </message>
    <message>
        <source>Bitmap nicht erzeugt</source>
        <translation>bitmap not created</translation>
    </message>
</context>
<context>
    <name>DbDynGrid</name>
    <message>
        <source>db_createfile: %1 existiert bereits, überschreiben?!</source>
        <translation>db_createfile: %1 already exists, overwrite?!</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Es muss eine Datenkonvertierung durchgeführt werden. Dieser Vorgang passiert voll automatisch, benötigt aber einige Zeit!
<byte value="xd"/>
<byte value="xd"/>Nach Abschluss der Konvertierung können Sie wie gewohnt weiter arbeiten.</source>
        <translation>
<byte value="xd"/>The data has to be converted. This happens fully automatically but takes some time!
<byte value="xd"/>
<byte value="xd"/>When the conversion has finished you can continue working as usual.</translation>
    </message>
    <message>
        <source>Achtung: ein anderer Prozess blockiert den Schreibzugriff auf %1! Die Datei wurde im Lesemodus geöffnet (Rückschreiben von Daten ist nicht möglich)!</source>
        <translation>Attention: another process blocks write access to %1! The file was opened read-only (data cannot be written back)!</translation>
    </message>
    <message>
        <source>Sie haben mehrere Dateien mit unterschiedlichem CC geladen, laden Sie die Datein einzeln!</source>
        <translation>You loaded several files with different column counts, please load the files one by one!</translation>
    </message>
    <message>
        <source>Warnung beim Laden von %1: %2 unvollständige Datensätze wurden übersprungen!</source>
        <translation>Warning while loading %1: %2 incomplete records were skipped!</translation>
    </message>
    <message>
        <source>Warnung beim Laden von %1: Datenanzahl stimmt nicht! (ist/sol) %2 %3</source>
        <translation>Warning while loading %1: the number of records does not match! (actual/expected) %2 %3</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Fehler wurde korrigiert!</source>
        <translation>
<byte value="xd"/>The error was corrected!</translation>
    </message>
</context>
<context>
    <name>DbRevisionImport</name>
    <message>
        <source>Datenkonvertierung von %1 fehlgeschlagen</source>
        <translation>Converting the data of %1 failed</translation>
    </message>
    <message>
        <source>Die Altdaten konnten nicht konvertiert werden, ein Backup der Daten wird in der Datei %1 gehalten!</source>
        <translation>The old data could not be converted, a backup of the data is kept in the file %1!</translation>
    </message>
</context>
<context>
    <name>DebugLog</name>
    <message>
        <source>Debug_Done Fehler!</source>
        <translation>Debug_Done error!</translation>
    </message>
    <message>
        <source>Debug_Init konnte nicht gestartet werden!</source>
        <translation>Debug_Init could not be started!</translation>
    </message>
    <message>
        <source>Debug_Init Fehler!</source>
        <translation>Debug_Init error!</translation>
    </message>
    <message>
        <source>Debug_Done Fehler beim Löschen der Debugdatei!</source>
        <translation>Debug_Done error while deleting the debug file!</translation>
    </message>
</context>
<context>
    <name>DecoderCheck</name>
    <message>
        <source>Die Deocoder Ausgabedatei konnte nicht gelesen werden</source>
        <translation>The decoder&apos;s output file could not be read</translation>
    </message>
    <message>
        <source>Decode Fehler</source>
        <translation>Decode error</translation>
    </message>
    <message>
        <source>Der Deocoder wurde erfolgreich getestet. (Ausgabedaten sind PCM)<byte value="xd"/>(%1 s)</source>
        <translation>The decoder was tested successfully. (The output data is PCM)<byte value="xd"/>(%1 s)</translation>
    </message>
    <message>
        <source>Der Deocoder erzeugt kein PCM, Formattag ist kein WAVE_FORMAT_PCM(0x0001) : 0x</source>
        <translation>The decoder does not produce PCM, the format tag is not WAVE_FORMAT_PCM(0x0001) : 0x</translation>
    </message>
    <message>
        <source>Das Angegebene Verzeichnis %1 existiert nicht!</source>
        <translation>The given folder %1 does not exist!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der temporären Datei</source>
        <translation>Error while deleting the temporary file</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen des Befehls: </source>
        <translation>Error while running the command: </translation>
    </message>
    <message>
        <source>Kein externer Decoder konfiguriert</source>
        <translation>No external decoder configured</translation>
    </message>
</context>
<context>
    <name>DirectoryScanner</name>
    <message>
        <source>Hinweis &quot;%1&quot; wird nicht erfasst.</source>
        <translation>Note: &quot;%1&quot; is not included.</translation>
    </message>
    <message>
        <source>Dateien und Unterverzeichnisse werden ermittelt...</source>
        <translation>Collecting files and subfolders...</translation>
    </message>
    <message>
        <source>Fehler beim Einlesen (Status %1 ) von &quot;%2&quot; bei &quot;%3&quot;</source>
        <translation>Error while reading (status %1 ) of &quot;%2&quot; at &quot;%3&quot;</translation>
    </message>
    <message>
        <source>entferne leeres Verzeichnis</source>
        <translation>removing empty folder</translation>
    </message>
    <message>
        <source>Fehler beim Entfernen von Verzeichnis &quot;%1&quot;</source>
        <translation>Error while removing the folder &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DirectorySelection</name>
    <message>
        <source>Es wurde keine gespeicherte Zusammenstellung gefunden!</source>
        <translation>No saved selection was found!</translation>
    </message>
    <message>
        <source>Es wurden keine Dateitypen gewählt, trotzdem schließen (die Standardeinstellung wird angewendet)?</source>
        <translation>No file types were chosen, close anyway (the default setting will be used)?</translation>
    </message>
    <message>
        <source>Es wurden keine Verzeichnisse gewählt, trotzdem schließen?</source>
        <translation>No folders were chosen, close anyway?</translation>
    </message>
    <message>
        <source>keine Dateien gewählt</source>
        <translation>no files chosen</translation>
    </message>
    <message>
        <source>Datei(n)</source>
        <translation>file(s)</translation>
    </message>
</context>
<context>
    <name>DuplicateSearchRun</name>
    <message>
        <source>Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!</source>
        <translation>At least one drive to process must be given!</translation>
    </message>
    <message>
        <source>Bitte Eingabe (Zusatzoptionen) vervollständigen</source>
        <translation>Please complete the input (additional options)</translation>
    </message>
    <message>
        <source>Das Ergebnis der vorherigen Duplikatsuche wurde noch nicht ausgewertet und wird beim Start verworfen, trotzdem fortfahren?</source>
        <translation>The result of the previous duplicate search has not been evaluated yet and will be discarded at the start. Continue anyway?</translation>
    </message>
    <message>
        <source>Wollen die gewählte Funktion jetzt starten?</source>
        <translation>Do you want to start the chosen function now?</translation>
    </message>
    <message>
        <source>Fehler beim löschen der Datei %1</source>
        <translation>Error while deleting the file %1</translation>
    </message>
    <message>
        <source>Abgeschlossen</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Prozess konnte nicht gespeichert werden!</source>
        <translation>The process could not be saved!</translation>
    </message>
</context>
<context>
    <name>DynGridFile</name>
    <message>
        <source>Datei %1 existiert nicht!</source>
        <translation>File %1 does not exist!</translation>
    </message>
    <message>
        <source>Datei ist keine %1 Datei!</source>
        <translation>The file is not a %1 file!</translation>
    </message>
</context>
<context>
    <name>EncoderChoices</name>
    <message>
        <source>Es ist kein Encoder Konfiguriert, ohne diesen kann die Funktion nicht verwendet werden. Bitte prüfen Sie die Decodereinstellungen unter Konfiguration -&gt; Decodereinstellungen!</source>
        <translation>No encoder is configured; the function cannot be used without one. Please check the decoder settings under Configuration -&gt; Decoder settings!</translation>
    </message>
</context>
<context>
    <name>EncoderHelp</name>
    <message>
        <source>Die Hilfe des Encoders konnte nicht abgerufen werden:
<byte value="xd"/></source>
        <translation>The help of the encoder could not be retrieved:
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Die Hilfe des Encoders konnte nicht gespeichert werden:
<byte value="xd"/></source>
        <translation>The help of the encoder could not be saved:
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Es ist folgendes Problem aufgetreten:</source>
        <translation>The following problem occurred:</translation>
    </message>
    <message>
        <source>Wollen Sie das Problem zur allgemeinen Programmverbesserung an die Entwicklung schicken?</source>
        <translation>Do you want to send the problem to the developers to help improve the program?</translation>
    </message>
    <message>
        <source>Bitte überprüfen Sie bei Problemen immer ob eine neuere Programmversion vorliegt.</source>
        <translation>If you have problems, always check whether a newer version of the program is available.</translation>
    </message>
</context>
<context>
    <name>EvaluationActions</name>
    <message>
        <source>Datei &quot;%1&quot; wurde nicht gefunden, möglicherweise wurde sie gelöscht oder verschoben!</source>
        <translation>File &quot;%1&quot; was not found, it may have been deleted or moved!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Datei %1</source>
        <translation>Error while deleting the file %1</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; konnte nicht geöffnet werden, es wurde kein Programm zum Öffnen gefunden!</source>
        <translation>File &quot;%1&quot; could not be opened, no program was found to open it!</translation>
    </message>
    <message>
        <source>Verzeichnis &quot;%1&quot; konnte nicht angezeigt werden, es wurde kein Dateimanager gefunden!</source>
        <translation>Folder &quot;%1&quot; could not be shown, no file manager was found!</translation>
    </message>
    <message>
        <source>Wollen Sie &quot;%1&quot; wirklich unwiederruflich löschen?</source>
        <translation>Do you really want to delete &quot;%1&quot; permanently?</translation>
    </message>
    <message>
        <source>Wollen Sie &quot;%1&quot; wirklich in den Papierkorb verschieben?</source>
        <translation>Do you really want to move &quot;%1&quot; to the trash?</translation>
    </message>
    <message>
        <source>(Shortcut:ENTF-Taste)</source>
        <translation>(Shortcut: Delete key)</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
    <message>
        <source>Datei kann nicht auf sich selbst geschoben werden, bitte wählen Sie einen anderen Ordner</source>
        <translation>A file cannot be moved onto itself, please choose another folder</translation>
    </message>
    <message>
        <source>Wollen Sie die Datei wirklich nach %1 verschieben?</source>
        <translation>Do you really want to move the file to %1?</translation>
    </message>
    <message>
        <source>Zieldatei: &quot;%1&quot; existiert bereits, wollen Sie die Datei ersetzen?</source>
        <translation>Target file &quot;%1&quot; already exists, do you want to replace it?</translation>
    </message>
    <message>
        <source>Datei konnte nicht verschoben werden!</source>
        <translation>The file could not be moved!</translation>
    </message>
    <message>
        <source>Es existiert bereits nurnoch diese eine Datei!</source>
        <translation>Only this one file is left!</translation>
    </message>
    <message>
        <source>unwiederruflich löschen?</source>
        <translation>delete the others permanently?</translation>
    </message>
    <message>
        <source>in den Papierkorb verschieben?</source>
        <translation>move the others to the trash?</translation>
    </message>
    <message>
        <source>Wollen Sie wirklich nur dieses Datei behalten und die anderen </source>
        <translation>Do you really want to keep only this file and </translation>
    </message>
    <message>
        <source>(Shortcut:EINF-Taste)</source>
        <translation>(Shortcut: Insert key)</translation>
    </message>
    <message>
        <source>Wollen Sie mit den unten angegebenen Optionen folgende Dateien ersetzen?</source>
        <translation>Do you want to replace the following files with the options below?</translation>
    </message>
    <message>
        <source>&quot;
<byte value="xd"/>durch
<byte value="xd"/>&quot;</source>
        <translation>&quot;
<byte value="xd"/>with
<byte value="xd"/>&quot;</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>EvaluationReplace</name>
    <message>
        <source>Fehler beim Löschen der Datei %1</source>
        <translation>Error while deleting the file %1</translation>
    </message>
    <message>
        <source>Die Dateien haben verschiedene Dateitypen, da die Zieldatei die alte Dateierweiterung behält wird sie hier im Menü nach Abschluss der Funktion nicht mehr angezeigt!</source>
        <translation>The files have different file types. Since the target file keeps its old extension, it will no longer be shown in this menu once the function has finished!</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden!</source>
        <translation>The file could not be copied!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern des Tag</source>
        <translation>Error while saving the tag</translation>
    </message>
</context>
<context>
    <name>EvaluationRows</name>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>Tags:</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
    </message>
    <message>
        <source>- lade Daten, bitte warten -</source>
        <translation>- loading data, please wait -</translation>
    </message>
    <message>
        <source>Datei entfernt / verschoben / umbenannt</source>
        <translation>File removed / moved / renamed</translation>
    </message>
</context>
<context>
    <name>EvaluationSession</name>
    <message>
        <source>Auswerten: Transaktion %1/%2 laden (%3)</source>
        <translation>Evaluation: loading group %1/%2 (%3)</translation>
    </message>
    <message>
        <source>Funktion abgeschlossen - keine Dateien gefunden!</source>
        <translation>Function finished - no files found!</translation>
    </message>
    <message>
        <source>Keine Daten</source>
        <translation>No data</translation>
    </message>
    <message>
        <source>Datei entsprechen Suchparametern gefunden</source>
        <translation>Files matching the search parameters found</translation>
    </message>
    <message>
        <source>Doppelte Dateien gefunden</source>
        <translation>Duplicate files found</translation>
    </message>
    <message>
        <source>Springe zu anderer Abfrageposition</source>
        <translation>Jump to another position</translation>
    </message>
    <message>
        <source>Bitte neue Abfrageposition eingeben:</source>
        <translation>Please enter the new position:</translation>
    </message>
    <message>
        <source>Die Abfrageposition &quot;%1&quot; gibt es nicht, bitte geben Sie eine Zahl von 1 bis %2 ein!</source>
        <translation>Position &quot;%1&quot; does not exist, please enter a number from 1 to %2!</translation>
    </message>
    <message>
        <source>Keine weiteren Dateien!</source>
        <translation>No more files!</translation>
    </message>
</context>
<context>
    <name>EvaluationTexts</name>
    <message>
        <source>%1 kByte/sec, %2 Hz, %3 Kanäle</source>
        <translation>%1 kByte/sec, %2 Hz, %3 channels</translation>
    </message>
    <message>
        <source>%1 Hz, %2 Kanäle</source>
        <translation>%1 Hz, %2 channels</translation>
    </message>
    <message>
        <source>%1 kBit, %2 Hz, %3 Kanäle %4</source>
        <translation>%1 kBit, %2 Hz, %3 channels %4</translation>
    </message>
    <message>
        <source>Wertung: </source>
        <translation>Rating: </translation>
    </message>
    <message>
        <source>Gruppe: </source>
        <translation>Group: </translation>
    </message>
    <message>
        <source>Größe %1 x %2, Erstellt %3</source>
        <translation>Size %1 x %2, created %3</translation>
    </message>
</context>
<context>
    <name>FileConversion</name>
    <message>
        <source>Dateikonvertierung fehlgeschlagen:</source>
        <translation>File conversion failed:</translation>
    </message>
    <message>
        <source>Ausgabedatei existiert bereits, Datei wird übersprungen.</source>
        <translation>The output file already exists, the file is skipped.</translation>
    </message>
    <message>
        <source>Ausgabeverzeichnis kann nicht angelegt werden: </source>
        <translation>The output folder cannot be created: </translation>
    </message>
    <message>
        <source>Der Encoder hat keine Ausgabedatei erzeugt</source>
        <translation>The encoder did not create an output file</translation>
    </message>
    <message>
        <source>Ausgabedatei ist gleich der Eingabedatei, Datei wird übersprungen.</source>
        <translation>The output file is the same as the input file, the file is skipped.</translation>
    </message>
    <message>
        <source>Gleichnamige Ausgabedatei, gespeichert als: </source>
        <translation>An output file of that name exists, saved as: </translation>
    </message>
</context>
<context>
    <name>FileDeletion</name>
    <message>
        <source>Löschen: </source>
        <translation>Delete: </translation>
    </message>
    <message>
        <source>Papierkorb: </source>
        <translation>Trash: </translation>
    </message>
</context>
<context>
    <name>FileFacts</name>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Symbolische Verknüpfung auf %1</source>
        <translation>Symbolic link to %1</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sonderdatei</source>
        <translation>Special file</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist nicht vorhanden.</source>
        <translation>The file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>Name: %1</translation>
    </message>
    <message>
        <source>Ordner: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Art: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>Größe: %1 Bytes (%2 MB)</source>
        <translation>Size: %1 bytes (%2 MB)</translation>
    </message>
    <message>
        <source>Geändert: %1</source>
        <translation>Modified: %1</translation>
    </message>
    <message>
        <source>Letzter Zugriff: %1</source>
        <translation>Last accessed: %1</translation>
    </message>
    <message>
        <source>Erstellt: %1</source>
        <translation>Created: %1</translation>
    </message>
    <message>
        <source>Besitzer: %1, Gruppe: %2</source>
        <translation>Owner: %1, group: %2</translation>
    </message>
    <message>
        <source>Rechte: %1</source>
        <translation>Permissions: %1</translation>
    </message>
</context>
<context>
    <name>FileRemoval</name>
    <message>
        <source>Der Papierkorb kann &quot;%1&quot; nicht aufnehmen.</source>
        <translation>The trash cannot take &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Wollen Sie die Datei stattdessen endgültig löschen?</source>
        <translation>Do you want to delete the file permanently instead?</translation>
    </message>
</context>
<context>
    <name>FlacTagWriter</name>
    <message>
        <source>Metadatenblock größer als 16 MiB (%1 Bytes)</source>
        <translation>Metadata block larger than 16 MiB (%1 bytes)</translation>
    </message>
    <message>
        <source> ist keine FLAC-Datei mit vollständigen Metadaten</source>
        <translation> is not a FLAC file with complete metadata</translation>
    </message>
    <message>
        <source>Fehler beim kopieren der Daten</source>
        <translation>Error while copying the data</translation>
    </message>
</context>
<context>
    <name>FunctionRun</name>
    <message>
        <source>Abgeschlossen</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Abgebrochen</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>FunctionTable</name>
    <message>
        <source>Doppelte Dateien finden</source>
        <translation>Find duplicate files</translation>
    </message>
    <message>
        <source>Findet doppelte Dateien anhand ähnlicher Dateiinformationen, ihres Inhalts oder als exakte Kopien und hilft beim Aufräumen.</source>
        <translation>Finds duplicate files by similar file information, by their content or as exact copies, and helps you clean up.</translation>
    </message>
    <message>
        <source>Doppelte Dateien (ähnlich Dateiinformationen) </source>
        <translation>Duplicate files (similar file information) </translation>
    </message>
    <message>
        <source>Doppelte Dateien (Inhaltsanalyse)</source>
        <translation>Duplicate files (content analysis)</translation>
    </message>
    <message>
        <source>Doppelte Dateien (Kopien gleicher Dateien)</source>
        <translation>Duplicate files (copies of identical files)</translation>
    </message>
    <message>
        <source>Dateien in Verzeichnisse sortieren</source>
        <translation>Sort files into folders</translation>
    </message>
    <message>
        <source>Sortiert Dateien anhand ihrer Tags oder von Teilen ihres Dateinamens in eine Verzeichnisstruktur.</source>
        <translation>Sorts files into a folder structure by their tags or by parts of their file names.</translation>
    </message>
    <message>
        <source>Verzeichnisstruktur aus Tags aufbauen</source>
        <translation>Build a folder structure from tags</translation>
    </message>
    <message>
        <source>Verzeichnisstruktur aus Dateinamen aufbauen</source>
        <translation>Build a folder structure from file names</translation>
    </message>
    <message>
        <source>Dateinamen und Tags bearbeiten</source>
        <translation>Edit file names and tags</translation>
    </message>
    <message>
        <source>Benennt Dateien nach ihren Tags, trägt Tags aus Dateinamen ein, bearbeitet, kopiert oder entfernt Tags.</source>
        <translation>Renames files after their tags, fills in tags from file names, edits, copies or removes tags.</translation>
    </message>
    <message>
        <source>Dateinamen aus Tags  aufbauen</source>
        <translation>Build file names from tags</translation>
    </message>
    <message>
        <source>Tags eintragen / aus Dateinamen eintragen</source>
        <translation>Fill in tags / from file names</translation>
    </message>
    <message>
        <source>Tags kopieren oder entfernen</source>
        <translation>Copy or remove tags</translation>
    </message>
    <message>
        <source>Dateien konvertieren</source>
        <translation>Convert files</translation>
    </message>
    <message>
        <source>Wandelt Dateien mit einem externen Encoder in ein anderes Format um.</source>
        <translation>Converts files to another format with an external encoder.</translation>
    </message>
    <message>
        <source>Medienbestände synchronisieren</source>
        <translation>Synchronise media collections</translation>
    </message>
    <message>
        <source>Vergleicht die Bestände zweier Sammlungen und kopiert die fehlenden Dateien.</source>
        <translation>Compares the inventories of two collections and copies the missing files.</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Fehler beim Ausführen der Prozessorzuordnung</source>
        <translation>Error while setting the processor affinity</translation>
    </message>
</context>
<context>
    <name>Id3v2Reader</name>
    <message>
        <source>beschädigter Frame bei Byte %1</source>
        <translation>damaged frame at byte %1</translation>
    </message>
    <message>
        <source>ID3v2.2-Frame %1 hat keine Entsprechung in ID3v2.3</source>
        <translation>ID3v2.2 frame %1 has no counterpart in ID3v2.3</translation>
    </message>
    <message>
        <source>Bilder und Binärframes nicht gelesen</source>
        <translation>pictures and binary frames not read</translation>
    </message>
    <message>
        <source>ID3v2.2-Frame %1 lässt sich nicht umsetzen</source>
        <translation>ID3v2.2 frame %1 cannot be converted</translation>
    </message>
    <message>
        <source>Frame %1 ist verschlüsselt</source>
        <translation>Frame %1 is encrypted</translation>
    </message>
    <message>
        <source>Frame %1 lässt sich nicht entpacken</source>
        <translation>Frame %1 cannot be unpacked</translation>
    </message>
    <message>
        <source>Tag größer als der Puffer</source>
        <translation>Tag larger than the buffer</translation>
    </message>
    <message>
        <source>Tag reicht über das Dateiende hinaus</source>
        <translation>Tag reaches beyond the end of the file</translation>
    </message>
    <message>
        <source>beschädigter erweiterter Header</source>
        <translation>damaged extended header</translation>
    </message>
</context>
<context>
    <name>Id3v2Writer</name>
    <message>
        <source>Das ID3v2-Tag wurde nicht vollständig gelesen (%1) und wird nicht überschrieben</source>
        <translation>The ID3v2 tag was not read completely (%1) and is not overwritten</translation>
    </message>
    <message>
        <source>ID3v2-Tag reicht über das Dateiende hinaus</source>
        <translation>ID3v2 tag reaches beyond the end of the file</translation>
    </message>
    <message>
        <source> ist eine MP4-Datei, ein ID3v2-Tag würde sie unbrauchbar machen</source>
        <translation> is an MP4 file, an ID3v2 tag would make it unusable</translation>
    </message>
</context>
<context>
    <name>InventoryRun</name>
    <message>
        <source>Bitte wählen Sie mindestens ein Verzeichnis aus für das eine Bestandsdatei erstellt werden soll!</source>
        <translation>Please choose at least one folder to create an inventory file for!</translation>
    </message>
    <message>
        <source>Bestand einlesen</source>
        <translation>Read inventory</translation>
    </message>
    <message>
        <source>Bitte Namen für Bestandsliste eingeben:</source>
        <translation>Please enter a name for the inventory list:</translation>
    </message>
    <message>
        <source>Es muss ein Name angegeben werden</source>
        <translation>A name must be given</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Daten einlesen</source>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>Bestandsdatei erstellt und gespeichert als %1 in %2</source>
        <translation>Inventory file created and saved as %1 in %2</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Bestandsdatei</source>
        <translation>Error while saving the inventory file</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten </source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>Funktion kann nicht gestartet werden!</source>
        <translation>The function cannot be started!</translation>
    </message>
</context>
<context>
    <name>JournalUndo</name>
    <message>
        <source>Übersprungen, Original fehlt: %1</source>
        <translation>Skipped, the original is missing: %1</translation>
    </message>
    <message>
        <source>Fehler beim Entfernen der Kopie: %1 %2</source>
        <translation>Error while removing the copy: %1 %2</translation>
    </message>
    <message>
        <source>Kopie in den Papierkorb: %1</source>
        <translation>Copy moved to the trash: %1</translation>
    </message>
    <message>
        <source>Übersprungen, Datei ist nicht mehr dort: %1</source>
        <translation>Skipped, the file is no longer there: %1</translation>
    </message>
    <message>
        <source>Übersprungen, Datei wurde seitdem verändert: %1</source>
        <translation>Skipped, the file has been changed since: %1</translation>
    </message>
    <message>
        <source>Übersprungen, alter Name ist belegt: %1</source>
        <translation>Skipped, the old name is taken: %1</translation>
    </message>
    <message>
        <source>Fehler beim Zurückverschieben: %1 %2</source>
        <translation>Error while moving back: %1 %2</translation>
    </message>
    <message>
        <source>Leeren Ordner entfernen: %1</source>
        <translation>Removing empty folder: %1</translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>Damit diese Änderung gültig wird, müssen Sie die Software neu starten!</source>
        <translation>You have to restart the program for this change to take effect!</translation>
    </message>
    <message>
        <source>Unicode Tags bieten die Möglichkeit beliebige Sprachen und Zeichensätze in den Tags zu verwenden.</source>
        <translation>Unicode tags let you use any language and character set in the tags.</translation>
    </message>
    <message>
        <source>Deaktivieren Sie diese Funktion nur wenn Sie ältere Programme verwenden die dies nicht unterstützen!</source>
        <translation>Only switch this function off if you use older programs that do not support it!</translation>
    </message>
    <message>
        <source>Diese Funktion verbessert die Barrierefreiheit durch zusätzliche Bedienelemente oder Texte in einigen Dialogen.</source>
        <translation>This function improves accessibility with additional controls or texts in some dialogs.</translation>
    </message>
    <message>
        <source>Die Änderung der Skalierung der Oberfläche wird erst nach dem Neustart der Software aktiv</source>
        <translation>The change of the interface scaling takes effect only after the program is restarted</translation>
    </message>
    <message>
        <source>Sie haben den Debug Modus deaktiviert.</source>
        <translation>You switched the debug mode off.</translation>
    </message>
    <message>
        <source>Diese Funktion sollte nur in Absprache mit dem techischen Support aktiviert werden!</source>
        <translation>This function should only be switched on in agreement with technical support!</translation>
    </message>
    <message>
        <source>Sie haben den Debug Modus aktiviert.</source>
        <translation>You switched the debug mode on.</translation>
    </message>
    <message>
        <source>Das Programm wurde aus folgendem Pfad gestartet:</source>
        <translation>The program was started from the following path:</translation>
    </message>
    <message>
        <source>Daten werden derzeit in folgendem Verzeichnis abgelegt:</source>
        <translation>Data is currently stored in the following folder:</translation>
    </message>
    <message>
        <source>(Datenpfad wahlweise DATA im Programmverzeichnis oder $XDG_DATA_HOME/</source>
        <translation>(data path either DATA in the program folder or $XDG_DATA_HOME/</translation>
    </message>
    <message>
        <source>/DATA, mit VELTRASOND_DATA abweichend)</source>
        <translation>/DATA, or VELTRASOND_DATA if set)</translation>
    </message>
    <message>
        <source>Ihre UserID lautet:</source>
        <translation>Your user ID is:</translation>
    </message>
    <message>
        <source>(diese sollten Sie ggf. bei Anfragen an den technischen Support angeben)</source>
        <translation>(please give it when you contact technical support)</translation>
    </message>
    <message>
        <source>Sprache %1 wurde eingestellt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird</source>
        <translation>Language %1 was set, please restart the application for the change to take effect</translation>
    </message>
    <message>
        <source>Sprachcode eingeben</source>
        <translation>Enter a language code</translation>
    </message>
    <message>
        <source>Bitte Sprachcode eingeben (zweistellig):</source>
        <translation>Please enter the language code (two letters):</translation>
    </message>
    <message>
        <source>Die Spracheeinstellung wurde zurückgesetzt, bitte starten Sie die Anwendung neu damit die Änderung wirksam wird</source>
        <translation>The language setting was reset, please restart the application for the change to take effect</translation>
    </message>
    <message>
        <source>Die Hilfedatei %1 wurde im Programmverzeichnis nicht gefunden!</source>
        <translation>The help file %1 was not found in the program folder!</translation>
    </message>
    <message>
        <source>Die Hilfedatei &quot;%1&quot; konnte nicht geöffnet werden, es wurde kein Programm zum Anzeigen gefunden!</source>
        <translation>The help file &quot;%1&quot; could not be opened, no program was found to show it!</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>zukünftig nicht mehr anzeigen (Ja)</source>
        <translation>don&apos;t show again (Yes)</translation>
    </message>
    <message>
        <source>zukünftig nicht mehr anzeigen</source>
        <translation>don&apos;t show again</translation>
    </message>
</context>
<context>
    <name>MissingCopy</name>
    <message>
        <source>Pfad führt aus dem Zielverzeichnis heraus: %1</source>
        <translation>Path leads out of the target folder: %1</translation>
    </message>
    <message>
        <source>Verzeichnis anlegen: %1</source>
        <translation>Creating folder: %1</translation>
    </message>
    <message>
        <source>Fehler beim Verzeichnis anlegen: %1</source>
        <translation>Error while creating the folder: %1</translation>
    </message>
    <message>
        <source>Zielverzeichnis existiert nicht: %1</source>
        <translation>Target folder does not exist: %1</translation>
    </message>
    <message>
        <source>Zieldatei existiert schon: %1</source>
        <translation>Target file already exists: %1</translation>
    </message>
    <message>
        <source>Quelldatei existiert nicht: %1</source>
        <translation>Source file does not exist: %1</translation>
    </message>
    <message>
        <source>Datei kann nicht auf sich selbst kopiert werden: %1</source>
        <translation>A file cannot be copied onto itself: %1</translation>
    </message>
    <message>
        <source>Fehler beim kopieren der Datei %1 =&gt; %2</source>
        <translation>Error while copying the file %1 =&gt; %2</translation>
    </message>
    <message>
        <source> existiert nicht!</source>
        <translation> does not exist!</translation>
    </message>
    <message>
        <source>Kopiere Fehlbestand nach %1</source>
        <translation>Copying the missing files to %1</translation>
    </message>
    <message>
        <source>Verzeichnisstuktur des Quelllaufwerks wird erzeugt</source>
        <translation>Creating the folder structure of the source drive</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten </source>
        <translation>An error occurred</translation>
    </message>
</context>
<context>
    <name>MissingInput</name>
    <message>
        <source>%1 von %2 Dateien der Liste sind nicht mehr vorhanden (gelöscht, verschoben oder das Laufwerk ist nicht verbunden)!</source>
        <translation>%1 of %2 files of the list no longer exist (deleted, moved, or the drive is not connected)!</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>Nicht mehr vorhandene Verzeichnisse:</source>
        <translation>
<byte value="xd"/>Folders that no longer exist:</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>Mit den vorhandenen Dateien fortfahren (Nein: zurück zur Auswahl)?</source>
        <translation>
<byte value="xd"/>
<byte value="xd"/>Continue with the existing files (No: back to the selection)?</translation>
    </message>
</context>
<context>
    <name>MissingLevels</name>
    <message>
        <source>Fehler beim Laden der Fehlbestandsdatei!</source>
        <translation>Error while loading the missing-files list!</translation>
    </message>
    <message>
        <source>Die Fehlbestandsdatei scheint leer zu sein, möglicherweise wurde kein Fehlbestand ermittelt!</source>
        <translation>The missing-files list seems to be empty, perhaps no missing files were determined!</translation>
    </message>
    <message>
        <source>Im gewählten Ordner gibt es keine Unterordner mehr, die Sie wählen können. Bitte gehen Sie eine Ebene zurück!</source>
        <translation>The chosen folder has no further subfolders to choose. Please go back one level!</translation>
    </message>
    <message>
        <source>Eingabe fehlerhaft</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>Eingabe muss mit einem Delimiter enden!</source>
        <translation>The input must end with a delimiter!</translation>
    </message>
</context>
<context>
    <name>MissingListRun</name>
    <message>
        <source>Bitte wählen Sie zwei unterschiedliche Bestandsdateien aus!</source>
        <translation>Please choose two different inventory files!</translation>
    </message>
    <message>
        <source>Fehlbestand einlesen</source>
        <translation>Read missing files</translation>
    </message>
    <message>
        <source>Bitte Namen für Fehlbestandsliste eingeben:</source>
        <translation>Please enter a name for the missing-files list:</translation>
    </message>
    <message>
        <source>Es muss ein Name angegeben werden</source>
        <translation>A name must be given</translation>
    </message>
    <message>
        <source>Bestand1, Bestand2 oder Ziel Fehlbestand ist nicht definiert!</source>
        <translation>Inventory 1, inventory 2 or the target missing-files list is not defined!</translation>
    </message>
    <message>
        <source>Beide Bestandsdateien müssen existieren!</source>
        <translation>Both inventory files must exist!</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Bestandsdatei</source>
        <translation>Error while loading the inventory file</translation>
    </message>
    <message>
        <source>Bestandsdatei erstellt und gespeichert als %1 in %2</source>
        <translation>Inventory file created and saved as %1 in %2</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Fehlbestandsdatei</source>
        <translation>Error while saving the missing-files list</translation>
    </message>
    <message>
        <source>Vergleiche Dateien - Bitte warten</source>
        <translation>Comparing files - please wait</translation>
    </message>
    <message>
        <source>Daten Vergleichen</source>
        <translation>Comparing data</translation>
    </message>
    <message>
        <source>Bitte zunächst beide Bestandsdateien erstellen oder laden!</source>
        <translation>Please create or load both inventory files first!</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten </source>
        <translation>An error occurred</translation>
    </message>
</context>
<context>
    <name>MissingListView</name>
    <message>
        <source>Keine Daten zum Konvertieren vorhanden, bitte Laden Sie zunächst eine Fehlbestandsdatei</source>
        <translation>There is no data to convert, please load a missing-files list first</translation>
    </message>
    <message>
        <source>Quelllaufwerk ändern</source>
        <translation>Change source drive</translation>
    </message>
    <message>
        <source>Bitte neues Quelllaufwerk eingeben:</source>
        <translation>Please enter the new source drive:</translation>
    </message>
    <message>
        <source>Einträge mit folgendem Inhalt ändern:</source>
        <translation>Change entries containing:</translation>
    </message>
    <message>
        <source>Hier können Sie eine optionale Einschränkung eingeben (z.B. C:\)</source>
        <translation>You can enter an optional restriction here (e.g. C:\)</translation>
    </message>
    <message>
        <source>(Lassen Sie dieses Feld einfach leer um alle Dateieinträge zu konvertieren)</source>
        <translation>(Simply leave this field empty to convert all file entries)</translation>
    </message>
</context>
<context>
    <name>MoveJournal</name>
    <message>
        <source>Kopie: </source>
        <translation>Copy: </translation>
    </message>
</context>
<context>
    <name>MulticoreExecuter</name>
    <message>
        <source>Funktion nicht im Status Run möglich</source>
        <translation>Function not possible while running</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>NamesFromTags</name>
    <message>
        <source>Einer der benötigten Separatoren wurde nicht angegeben !</source>
        <translation>One of the required separators was not given!</translation>
    </message>
    <message>
        <source>Für die Option &quot;Nur Dateinamensreparatur&quot; müssen Sie genau ein Zeichen wählen!</source>
        <translation>For the option &quot;Repair file names only&quot; you must choose exactly one character!</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Dateinamen nachtragen</source>
        <translation>Filling in file names</translation>
    </message>
    <message>
        <source>Daten verarbeiten</source>
        <translation>Processing data</translation>
    </message>
    <message>
        <source>Datei umbenennen</source>
        <translation>Renaming file</translation>
    </message>
    <message>
        <source>nach</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen der Datei!</source>
        <translation>Error while renaming the file!</translation>
    </message>
    <message>
        <source>Wollen Sie jetzt wirklich beginnen?</source>
        <translation>Do you really want to start now?</translation>
    </message>
</context>
<context>
    <name>PictureCodec</name>
    <message>
        <source>Die Bildbibliothek konnte nicht geladen werden, Bilder werden nicht gelesen: %1</source>
        <translation>The picture library could not be loaded, pictures are not read: %1</translation>
    </message>
</context>
<context>
    <name>ProcessingStatus</name>
    <message>
        <source>Pause      </source>
        <translation>Pause      </translation>
    </message>
    <message>
        <source>int. Verarbeitung</source>
        <translation>int. processing</translation>
    </message>
    <message>
        <source>Weiter     </source>
        <translation>Continue   </translation>
    </message>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
</context>
<context>
    <name>ResultStep</name>
    <message>
        <source>Funktion abgeschlossen - keine Dateien gefunden!</source>
        <translation>Function finished - no files found!</translation>
    </message>
    <message>
        <source>wählen Sie eine der folgenden Möglichkeiten:</source>
        <translation>choose one of the following options:</translation>
    </message>
    <message>
        <source>Die Suche wurde abgebrochen!</source>
        <translation>The search was cancelled!</translation>
    </message>
    <message>
        <source>Die Suche ist fehlgeschlagen, Einzelheiten stehen im Protokoll des Statusfensters!</source>
        <translation>The search failed, details are in the log of the status window!</translation>
    </message>
    <message>
        <source>Duplikate gefunden, </source>
        <translation>Duplicates found, </translation>
    </message>
    <message>
        <source>Es wurden keine Duplikate gefunden!</source>
        <translation>No duplicates were found!</translation>
    </message>
    <message>
        <source>Die bis dahin gefundenen Duplikate wurden als Teilergebnis behalten, </source>
        <translation>The duplicates found up to then were kept as a partial result, </translation>
    </message>
    <message>
        <source>Bis dahin wurden keine Duplikate gefunden, es wurde kein Teilergebnis behalten.</source>
        <translation>No duplicates had been found up to then, no partial result was kept.</translation>
    </message>
    <message>
        <source>%1 Gruppen mit %2 Dateien, zusammen %3 MB</source>
        <translation>%1 groups with %2 files, %3 MB in total</translation>
    </message>
    <message>
        <source>Fehler beim Laden des Prozesses!</source>
        <translation>Error while loading the process!</translation>
    </message>
    <message>
        <source>Auswertung abschließen (Fortsetzen nicht mehr möglich)?</source>
        <translation>Finish the evaluation (it cannot be resumed afterwards)?</translation>
    </message>
    <message>
        <source>(wenn Sie später fortsetzen wollen, schließen Sie das Menü einfach)</source>
        <translation>(if you want to resume later, simply close the menu)</translation>
    </message>
    <message>
        <source>Fehler beim Verschieben/Umbenennen</source>
        <translation>Error while moving/renaming</translation>
    </message>
    <message>
        <source>Keine Daten für die gewählte Verarbeitung gefunden, möglicherweise wurde die vorherige Funktion nicht ausgeführt oder lieferte kein Ergebnis.</source>
        <translation>No data found for the chosen processing; perhaps the previous function was not run or gave no result.</translation>
    </message>
</context>
<context>
    <name>ScanRunner</name>
    <message>
        <source>Übergebenes Startverzeichnis muss existieren!</source>
        <translation>The given start folder must exist!</translation>
    </message>
</context>
<context>
    <name>SchemaRun</name>
    <message>
        <source>Es ist ein Fehler beim Speichern des Tags </source>
        <translation>An error occurred while saving the tag </translation>
    </message>
    <message>
        <source> aufgetreten:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen zu %1</source>
        <translation>Error while renaming to %1</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Tag &quot;Titel&quot;</source>
        <translation>Tag &quot;Title&quot;</translation>
    </message>
    <message>
        <source>Tag &quot;Artist&quot;</source>
        <translation>Tag &quot;Artist&quot;</translation>
    </message>
    <message>
        <source>Tag &quot;Album&quot;</source>
        <translation>Tag &quot;Album&quot;</translation>
    </message>
    <message>
        <source>Tag &quot;Kommentar&quot;</source>
        <translation>Tag &quot;Comment&quot;</translation>
    </message>
    <message>
        <source>Bitte Bearbeitung wählen!</source>
        <translation>Please choose what to edit!</translation>
    </message>
    <message>
        <source>Dateiname ändern von auf:</source>
        <translation>Change the file name from/to:</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Lese Tag (V1/simple)</source>
        <translation>Reading tag (V1/simple)</translation>
    </message>
    <message>
        <source>Schreibe Tag (V1/simple)</source>
        <translation>Writing tag (V1/simple)</translation>
    </message>
    <message>
        <source>Schreibe Tag (V2/advanced)</source>
        <translation>Writing tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Wollen die gewählte Funktion jetzt starten?</source>
        <translation>Do you want to start the chosen function now?</translation>
    </message>
</context>
<context>
    <name>SearchOptionsFooter</name>
    <message>
        <source>% PC-Leistung verwenden</source>
        <translation>% of the computer&apos;s power to use</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Bei Modifikation der Einstellungen sollten Sie stets vorsichtig vorgehen.</source>
        <translation>Always be careful when you change these settings.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SelectionListRun</name>
    <message>
        <source>Übersprungen, behaltene Datei:</source>
        <translation>Skipped, kept file:</translation>
    </message>
    <message>
        <source>Fehler beim Verzeichnis anlegen: %1</source>
        <translation>Error while creating the folder: %1</translation>
    </message>
    <message>
        <source>Fehler beim Verschieben/Umbenennen</source>
        <translation>Error while moving/renaming</translation>
    </message>
    <message>
        <source>Fehler beim Löschen</source>
        <translation>Error while deleting</translation>
    </message>
    <message>
        <source>Gruppe übersprungen, behaltene Datei fehlt:</source>
        <translation>Group skipped, the kept file is missing:</translation>
    </message>
    <message>
        <source>Gruppe übersprungen, Datei ist die behaltene Datei:</source>
        <translation>Group skipped, the file is the kept file:</translation>
    </message>
    <message>
        <source>Betroffene Dateien: %1</source>
        <translation>Files affected: %1</translation>
    </message>
    <message>
        <source>Vorgang läuft ...</source>
        <translation>Running ...</translation>
    </message>
    <message>
        <source>Fehler beim Löschen der Prozessdatei/Logdatei!</source>
        <translation>Error while deleting the process file/log file!</translation>
    </message>
    <message>
        <source>*** Vorgang abgeschlossen</source>
        <translation>*** Finished</translation>
    </message>
    <message>
        <source>ACHTUNG: Die Dateien werden NICHT in den Papierkorb geschoben!</source>
        <translation>ATTENTION: the files will NOT be moved to the trash!</translation>
    </message>
    <message>
        <source>Die Dateien werden in den Papierkorb geschoben.</source>
        <translation>The files will be moved to the trash.</translation>
    </message>
    <message>
        <source>Diese Funktion löscht alle Dateien die als doppelt erkannt worden sind. (Inhalt %1)</source>
        <translation>This function deletes all files that were recognised as duplicates. (content %1)</translation>
    </message>
    <message>
        <source>Wollen Sie jetzt diese Funktion jetzt starten?</source>
        <translation>Do you want to start this function now?</translation>
    </message>
    <message>
        <source>Diese Funktion verschiebt alle Dateien die als doppelt erkannt worden sind. (Inhalt %1)</source>
        <translation>This function moves all files that were recognised as duplicates. (content %1)</translation>
    </message>
</context>
<context>
    <name>ShellLifecycle</name>
    <message>
        <source>Es ist derzeit eine Programmfunktion aktiv!</source>
        <translation>A program function is currently running!</translation>
    </message>
    <message>
        <source>Soll die Funktion abgebrochen und das Programm danach beendet werden?</source>
        <translation>Should the function be cancelled and the program quit afterwards?</translation>
    </message>
</context>
<context>
    <name>SimilarSearch</name>
    <message>
        <source>Duplikatsuche (3/3 - Suche Duplikate)</source>
        <translation>Duplicate search (3/3 - searching duplicates)</translation>
    </message>
    <message>
        <source>Duplikate suchen</source>
        <translation>Searching duplicates</translation>
    </message>
    <message>
        <source>Duplikatsuche (2/3 - Überprüfe Dateigrößen)</source>
        <translation>Duplicate search (2/3 - checking file sizes)</translation>
    </message>
    <message>
        <source>Dateigrößen prüfen</source>
        <translation>Checking file sizes</translation>
    </message>
    <message>
        <source>Abgeschlossen, einen Moment bitte</source>
        <translation>Finished, one moment please</translation>
    </message>
    <message>
        <source>Duplikatsuche (1/3 - Lese Dateien)</source>
        <translation>Duplicate search (1/3 - reading files)</translation>
    </message>
    <message>
        <source>Daten einlesen</source>
        <translation>Reading data</translation>
    </message>
</context>
<context>
    <name>SimpleTag</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Die Sperrdatei %1 kann nicht angelegt werden, die Anwendung &quot;%2&quot; wird nicht gestartet:
<byte value="xd"/>%3</source>
        <translation>The lock file %1 cannot be created, the application &quot;%2&quot; will not be started:
<byte value="xd"/>%3</translation>
    </message>
    <message>
        <source>Anwendung &quot;%1&quot; läuft bereits!</source>
        <translation>The application &quot;%1&quot; is already running!</translation>
    </message>
</context>
<context>
    <name>SortByNames</name>
    <message>
        <source>Es muss mindestens ein Trennzeichen eingegeben werden!</source>
        <translation>At least one separator must be entered!</translation>
    </message>
    <message>
        <source>Es muss die Mindestanzahl der Zeichen vor dem Trennzeichen angegeben werden !</source>
        <translation>The minimum number of characters before the separator must be given!</translation>
    </message>
    <message>
        <source>Verzeichnis erstellen</source>
        <translation>Creating folder</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Dateien sortieren</source>
        <translation>Sorting files</translation>
    </message>
    <message>
        <source>Wollen die gewählte Funktion jetzt starten?</source>
        <translation>Do you want to start the chosen function now?</translation>
    </message>
</context>
<context>
    <name>SortByTags</name>
    <message>
        <source>Es muss mindestens ein Sortierfeld angegeben werden!</source>
        <translation>At least one sort field must be given!</translation>
    </message>
    <message>
        <source>Verzeichnis anlegen</source>
        <translation>Creating folder</translation>
    </message>
    <message>
        <source>Lese Dateien - Bitte warten</source>
        <translation>Reading files - please wait</translation>
    </message>
    <message>
        <source>Dateien sortieren</source>
        <translation>Sorting files</translation>
    </message>
    <message>
        <source>Tag lesen</source>
        <translation>Reading tag</translation>
    </message>
    <message>
        <source>Achtung: Diese Funktion benötigt etwas Zeit, wollen Sie jetzt beginnen ?</source>
        <translation>Attention: this function takes some time, do you want to start now?</translation>
    </message>
</context>
<context>
    <name>SortPlacement</name>
    <message>
        <source>Das von Ihnen angegebene Zielverzeichnis existiert nicht!</source>
        <translation>The target folder you gave does not exist!</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen des Verzeichnisses!</source>
        <translation>Error while creating the folder!</translation>
    </message>
    <message>
        <source>Datei verschieben</source>
        <translation>Moving file</translation>
    </message>
    <message>
        <source>Fehler beim Verschieben der Datei %1 nach %2</source>
        <translation>Error while moving the file %1 to %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Interner Fehler: Es konnte kein Datenpfad gefunden/erzeugt werden!</source>
        <translation>Internal error: no data path could be found or created!</translation>
    </message>
    <message>
        <source>Sollte dieses Problem permanent auftreten, wenden Sie sich bitte an den technischen Support!</source>
        <translation>If this problem persists, please contact technical support!</translation>
    </message>
    <message>
        <source>Fehler: Verzeichnisstuktur konnte nicht angelegt werden!</source>
        <translation>Error: the folder structure could not be created!</translation>
    </message>
</context>
<context>
    <name>StatusEstimate</name>
    <message>
        <source> Tag(e)</source>
        <translation> day(s)</translation>
    </message>
</context>
<context>
    <name>StatusThread</name>
    <message>
        <source>Funktion nicht im Status Run möglich</source>
        <translation>Function not possible while running</translation>
    </message>
</context>
<context>
    <name>StorableName</name>
    <message>
        <source>Hinweis: &quot;%1&quot; in &quot;%2&quot; wird nicht erfasst (Name mit Steuerzeichen, &apos;¡&apos; oder ungültigem UTF-8)</source>
        <translation>Note: &quot;%1&quot; in &quot;%2&quot; is not included (name with control characters, &apos;¡&apos; or invalid UTF-8)</translation>
    </message>
    <message>
        <source>Folgende Dateien werden nicht erfasst, weil ihr Name Steuerzeichen, &apos;¡&apos; oder ungültiges UTF-8 enthält:</source>
        <translation>The following files are not included because their names contain control characters, &apos;¡&apos; or invalid UTF-8:</translation>
    </message>
</context>
<context>
    <name>SyncWorkflow</name>
    <message>
        <source>Wenn Sie den zweiten Bestand leer lassen werden späster alle Dateien des Bestand 1 in den Fehlbestand übernommen!</source>
        <translation>If you leave the second inventory empty, all files of inventory 1 will later be taken into the missing files!</translation>
    </message>
    <message>
        <source>Sind Sie sicher?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!</source>
        <translation>A function is currently running, so the requested function cannot be carried out!</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>Linux Version nicht ermittelbar</source>
        <translation>Linux version cannot be determined</translation>
    </message>
</context>
<context>
    <name>TDI_Menue</name>
    <message>
        <source>Schritt 1</source>
        <translation>Step 1</translation>
    </message>
    <message>
        <source>Funktion wählen</source>
        <translation>Choose function</translation>
    </message>
    <message>
        <source>:1:  Funktion wählen</source>
        <translation>:1:  Choose function</translation>
    </message>
    <message>
        <source>Schritt 2</source>
        <translation>Step 2</translation>
    </message>
    <message>
        <source>Verzeichnis(e) wählen</source>
        <translation>Choose folder(s)</translation>
    </message>
    <message>
        <source>:2:  Verzeichnisse wählen</source>
        <translation>:2:  Choose folders</translation>
    </message>
    <message>
        <source>Schritt 3</source>
        <translation>Step 3</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>:3:  Einstellungen</source>
        <translation>:3:  Settings</translation>
    </message>
    <message>
        <source>Schritt 4</source>
        <translation>Step 4</translation>
    </message>
    <message>
        <source>Funktion ausführen</source>
        <translation>Run function</translation>
    </message>
    <message>
        <source>:4:  Funktion ausführen</source>
        <translation>:4:  Run function</translation>
    </message>
    <message>
        <source>Schritt 5</source>
        <translation>Step 5</translation>
    </message>
    <message>
        <source>Ergebnis
(Duplikatsuche)</source>
        <translation>Result
(duplicate search)</translation>
    </message>
    <message>
        <source>:5:  Ergebnis einsehen/bearbeiten. Dieser Schritt wird nur für die Duplikatsuche benötigt</source>
        <translation>:5:  View/edit the result. This step is needed only for the duplicate search</translation>
    </message>
    <message>
        <source>Ein Ergebnis der Duplikatsuche wartet auf die Auswertung</source>
        <translation>A result of the duplicate search is waiting to be evaluated</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>TDI_Verzeichniswahl</name>
    <message>
        <source>Verzeichnis hinzufügen</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>Hinzufügen eines Verzeichnisses zum durchsuchen</source>
        <translation>Add a folder to search</translation>
    </message>
    <message>
        <source>Dateiauswahl hinzufügen</source>
        <translation>Add a file selection</translation>
    </message>
    <message>
        <source>Zusammenstellung wiederholen</source>
        <translation>Repeat the selection</translation>
    </message>
    <message>
        <source>Neu beginnen</source>
        <translation>Start over</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Verzeichnisse lesen</source>
        <translation>Reading folders</translation>
    </message>
    <message>
        <source>mit Unterverzeichnissen lesen</source>
        <translation>read with subfolders</translation>
    </message>
    <message>
        <source>nur Dateien in gewähltem Verz.</source>
        <translation>only files in the chosen folder</translation>
    </message>
    <message>
        <source>leere Verzeichnisse löschen</source>
        <translation>delete empty folders</translation>
    </message>
    <message>
        <source>Dateitypen</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Alle (auch nicht registrierte)</source>
        <translation>All (including unregistered)</translation>
    </message>
    <message>
        <source>Folgende Verzeichnisse sind ausgewählt:</source>
        <translation>The following folders are chosen:</translation>
    </message>
    <message>
        <source>Verzeichniswahl</source>
        <translation>Folder selection</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
</context>
<context>
    <name>TDI_aktionsauswahl</name>
    <message>
        <source>Funktion wählen</source>
        <translation>Choose function</translation>
    </message>
</context>
<context>
    <name>TDI_dpAuswerten</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Autom. Auswahl starten</source>
        <translation>Start automatic selection</translation>
    </message>
    <message>
        <source>Duplikate betrachten</source>
        <translation>View duplicates</translation>
    </message>
    <message>
        <source>Duplikate löschen</source>
        <translation>Delete duplicates</translation>
    </message>
    <message>
        <source>Duplikate verschieben</source>
        <translation>Move duplicates</translation>
    </message>
    <message>
        <source>Verzeichnisstruktur im Zielpfad erzeugen</source>
        <translation>Create the folder structure in the target path</translation>
    </message>
    <message>
        <source>Man. Auswahl fortsetzen</source>
        <translation>Continue manual selection</translation>
    </message>
    <message>
        <source>Abschließen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>autom. Auswahl</source>
        <translation>automatic selection</translation>
    </message>
    <message>
        <source>Mit dieser Funktion können Sie automatisch eine Liste aller  entfernbaren Duplikate erstellen lassen. Es wird nichts automatisch gelöscht!</source>
        <translation>With this function you can have a list of all removable duplicates made automatically. Nothing is deleted automatically!</translation>
    </message>
    <message>
        <source>Die erstellte Liste können Sie dann betrachten und dann entscheiden ob Sie die Dateien wirklich löschen oder auch verschieben wollen.</source>
        <translation>You can then look at the list and decide whether you really want to delete or move the files.</translation>
    </message>
    <message>
        <source>man. Auswahl</source>
        <translation>manual selection</translation>
    </message>
    <message>
        <source>Mit dieser Funktion können Sie über Dialogauswahl selbst bestimmen, welche der Duplikate Sie behalten möchten, und welche nicht.</source>
        <translation>With this function you decide yourself, in a dialog, which of the duplicates you want to keep and which not.</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
    <message>
        <source>Ergebnis der Duplikatsuche auswerten</source>
        <translation>Evaluate the result of the duplicate search</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_autosyn</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Wählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Leer</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>komplexer Vergleich</source>
        <translation>complex comparison</translation>
    </message>
    <message>
        <source>komplexer Vergleich zum kopieren ohne doppelte Mediendateien</source>
        <translation>complex comparison, to copy without duplicate media files</translation>
    </message>
    <message>
        <source>Diese Funktion ermöglicht das Abgleichen von Medienbeständen ohne Duplikate.</source>
        <translation>This function lets you reconcile media collections without duplicates.</translation>
    </message>
    <message>
        <source>Sie müssen zunächst für beide Mediendateibestände je eine Bestandsdatei erstellen, dies bildet die Grundlage für die spätere Fehlbestandsermittlung für beide Bestände.</source>
        <translation>First create an inventory file for each of the two media collections; it is the basis for determining the missing files of both collections later.</translation>
    </message>
    <message>
        <source>Zuerst müssen die Bestandsdateien beider Bestände erstellen und wählen</source>
        <translation>First the inventory files of both collections must be created and chosen</translation>
    </message>
    <message>
        <source>Bestand 1:</source>
        <translation>Inventory 1:</translation>
    </message>
    <message>
        <source>Bestand 2:</source>
        <translation>Inventory 2:</translation>
    </message>
    <message>
        <source>Als nächstes müssen die Bestände vergleichen werden um den Fehlbedestand zu ermitteln</source>
        <translation>Next the inventories must be compared to determine the missing files</translation>
    </message>
    <message>
        <source>Fehlbestand 1:</source>
        <translation>Missing files 1:</translation>
    </message>
    <message>
        <source>Fehlbestand 2:</source>
        <translation>Missing files 2:</translation>
    </message>
    <message>
        <source>Fehlbestand kopieren</source>
        <translation>Copy missing files</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Dateien</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Quelllaufwerk ändern</source>
        <translation>Change source drive</translation>
    </message>
    <message>
        <source>Verzeichnisstrukturen auf Ziellaufwerk erzeugen</source>
        <translation>Create the folder structures on the target drive</translation>
    </message>
    <message>
        <source>Dateien kopieren</source>
        <translation>Copy files</translation>
    </message>
    <message>
        <source>Fehlbestand:</source>
        <translation>Missing files:</translation>
    </message>
    <message>
        <source>markiert:</source>
        <translation>marked:</translation>
    </message>
    <message>
        <source>Nun können die jeweiligen Fehlbestände kopiert werden</source>
        <translation>Now the missing files of each side can be copied</translation>
    </message>
    <message>
        <source>Zielpfad:</source>
        <translation>Target path:</translation>
    </message>
    <message>
        <source>Autosyn Bestand (*.Bestand *.bestand)</source>
        <translation>Autosyn inventory (*.Bestand *.bestand)</translation>
    </message>
    <message>
        <source>Autosyn Fehlbestand (*.Fehlbestand *.fehlbestand)</source>
        <translation>Autosyn missing files (*.Fehlbestand *.fehlbestand)</translation>
    </message>
    <message>
        <source>Bitte Zielpfad wählen!</source>
        <translation>Please choose a target path!</translation>
    </message>
    <message>
        <source>Wollen Sie die gewählten Fehlbestände jetzt kopieren?</source>
        <translation>Do you want to copy the chosen missing files now?</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten </source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>automatisches Synchronisieren zweier Bestände ohne doppelte Dateien zu kopieren</source>
        <translation>automatic synchronisation of two collections without copying duplicate files</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_crosscoding</name>
    <message>
        <source>Quellverzeichnis der Mediendateien</source>
        <translation>Source folder of the media files</translation>
    </message>
    <message>
        <source>Wählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Audio Bitrate</source>
        <translation>Audio bitrate</translation>
    </message>
    <message>
        <source>Audio: Samplingrate</source>
        <translation>Audio: sampling rate</translation>
    </message>
    <message>
        <source>Audio: Kanalanzahl </source>
        <translation>Audio: channels </translation>
    </message>
    <message>
        <source>Video: Bilder/Sekunde</source>
        <translation>Video: frames/second</translation>
    </message>
    <message>
        <source>Video: Auflösung</source>
        <translation>Video: resolution</translation>
    </message>
    <message>
        <source>Startpunkt </source>
        <translation>Start point </translation>
    </message>
    <message>
        <source>Endpunkt</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>Frei-Parameter</source>
        <translation>Free parameters</translation>
    </message>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diese Funktion ermöglicht es Dateien in verschiedene Formate Umzuwandeln. Dies ist manchmal nötig da nicht alle Abspielgeräte mit allen Formaten korrekt umgehen können. Zusätzlich können noch einige Einstellungen am Zielformat vorgenommen werden. Die Originaldatei bleibt unverändert.</source>
        <translation>This function converts files into other formats. This is sometimes necessary because not all players handle all formats correctly. Some settings of the target format can be adjusted as well. The original file stays unchanged.</translation>
    </message>
    <message>
        <source>Ausgabeformat:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source>Ausgabeverzeichnis:</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>(freie Eingabe möglich)</source>
        <translation>(free input possible)</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
    <message>
        <source>Dateien umwandeln / Formatkonvertierung</source>
        <translation>Convert files / format conversion</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_dateinamenaustags</name>
    <message>
        <source>Ändern von Dateinamen aus den Tags</source>
        <translation>Change file names from the tags</translation>
    </message>
    <message>
        <source>Trenner mit Leerzeichen umschließen (davor und dahinter)</source>
        <translation>Surround separators with spaces (before and after)</translation>
    </message>
    <message>
        <source>Datei auch dann umbenennen, wenn nicht alle gewählten Informationen in den Mediendateien vorhanden sind</source>
        <translation>Rename the file even if not all chosen information is present in the media files</translation>
    </message>
    <message>
        <source>Funktion nur ausführen wenn folgendes Zeichen im Dateinamen existiert:</source>
        <translation>Run the function only if the following character is in the file name:</translation>
    </message>
    <message>
        <source>Diese Funktion gibt allen Dateien einheitliche Dateinamen (benennt sie um) sofern die Mediendateien Tags beinhalten.</source>
        <translation>This function gives all files uniform file names (renames them) as far as the media files contain tags.</translation>
    </message>
    <message>
        <source>Aufbau der neuen Dateinamen:</source>
        <translation>Structure of the new file names:</translation>
    </message>
    <message>
        <source>(ist keiner der oben gewählten Einträge vorhanden, wird die Datei übersprungen)</source>
        <translation>(if none of the entries chosen above is present, the file is skipped)</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_dateinamentagsbearbeiten</name>
    <message>
        <source>erste</source>
        <translation>first</translation>
    </message>
    <message>
        <source>letzte</source>
        <translation>last</translation>
    </message>
    <message>
        <source>jede</source>
        <translation>every</translation>
    </message>
    <message>
        <source>Ändern von Dateinamen / Tags nach definiertem Schema</source>
        <translation>Change file names / tags by a defined scheme</translation>
    </message>
    <message>
        <source>auch unveränderte Tags rückschreiben</source>
        <translation>write back unchanged tags as well</translation>
    </message>
    <message>
        <source>erstes</source>
        <translation>first</translation>
    </message>
    <message>
        <source>letztes</source>
        <translation>last</translation>
    </message>
    <message>
        <source>jedes</source>
        <translation>every</translation>
    </message>
    <message>
        <source>Groß- Kleinschreibung ignorieren</source>
        <translation>Ignore upper/lower case</translation>
    </message>
    <message>
        <source>A&lt;&gt;a</source>
        <translation>A&lt;&gt;a</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>up to</translation>
    </message>
    <message>
        <source>ab</source>
        <translation>from</translation>
    </message>
    <message>
        <source>addiere</source>
        <translation>add</translation>
    </message>
    <message>
        <source>subtr.</source>
        <translation>subtract</translation>
    </message>
    <message>
        <source>Nummern</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>leere Klammern</source>
        <translation>empty brackets</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>everything</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>at the front</translation>
    </message>
    <message>
        <source>generell</source>
        <translation>everywhere</translation>
    </message>
    <message>
        <source>aufeinanderfolgende Leerzeichen entfernen</source>
        <translation>remove consecutive spaces</translation>
    </message>
    <message>
        <source>erstes Wort groß beginnen</source>
        <translation>capitalise the first word</translation>
    </message>
    <message>
        <source>jedes Wort groß beginnen</source>
        <translation>capitalise every word</translation>
    </message>
    <message>
        <source>alles großschreiben</source>
        <translation>all upper case</translation>
    </message>
    <message>
        <source>alles kleinschreiben</source>
        <translation>all lower case</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>at the end</translation>
    </message>
    <message>
        <source>erstes und letztes Elemente tauschen (Trenner)</source>
        <translation>swap the first and last elements (separator)</translation>
    </message>
    <message>
        <source>Werbung (Weblink) entfernen</source>
        <translation>remove advertising (web link)</translation>
    </message>
    <message>
        <source>Funktion ausführen, </source>
        <translation>Run the function, </translation>
    </message>
    <message>
        <source>ändern wie eingestellt</source>
        <translation>change as set</translation>
    </message>
    <message>
        <source>Diese Funktion ermöglicht das automatisierte Modifizieren von Dateinamen und Tags nach festgelegtem Schema.</source>
        <translation>This function modifies file names and tags automatically by a fixed scheme.</translation>
    </message>
    <message>
        <source>Ersetze</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>durch</source>
        <translation>with</translation>
    </message>
    <message>
        <source>Trenner (wenn erkannt) ersetzen durch</source>
        <translation>Replace the separator (if recognised) with</translation>
    </message>
    <message>
        <source>Entferne von</source>
        <translation>Remove from</translation>
    </message>
    <message>
        <source>Entferne</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nummer (wenn vorhanden)</source>
        <translation>number (if present)</translation>
    </message>
    <message>
        <source>-stellig</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Entklammere</source>
        <translation>Unbracket</translation>
    </message>
    <message>
        <source>Füge vor jedem Großbuchstaben ein</source>
        <translation>Insert before every capital letter</translation>
    </message>
    <message>
        <source>Füge hinzu</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Lösche Zeichen Nr.</source>
        <translation>Delete character no.</translation>
    </message>
    <message>
        <source>wenn</source>
        <translation>if</translation>
    </message>
    <message>
        <source>Füge ein nach Zeichen Nr.</source>
        <translation>Insert after character no.</translation>
    </message>
    <message>
        <source> Testen</source>
        <translation> Test</translation>
    </message>
    <message>
        <source>Bitte neue Abfrageposition eingeben:</source>
        <translation>Please enter the new position:</translation>
    </message>
    <message>
        <source>Bitte Testdateiname eingeben (muss nicht existieren)</source>
        <translation>Please enter a test file name (it need not exist)</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_dpdateiinformationen</name>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>      Einstellungen</source>
        <translation>      Settings</translation>
    </message>
    <message>
        <source>Einschränkungen</source>
        <translation>Restrictions</translation>
    </message>
    <message>
        <source>Diese Funktion liest Dateinamen sowie Tags und alle anderen verfügbaren Daten der Mediendateien aus, wertet diese Informationen aus und sucht nach mehrfach vorhandenen Dateien über Ähnlichkeiten.</source>
        <translation>This function reads file names, tags and all other available data of the media files, evaluates this information and searches for files that exist more than once by their similarity.</translation>
    </message>
    <message>
        <source>Suche nach doppelten (auch ähnlichen) Mediendateien über Dateiinformationen</source>
        <translation>Search for duplicate (also similar) media files by file information</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_dpinhaltsvergleich</name>
    <message>
        <source>Es ist kein Encoder konfiguriert, ohne diesen können einige wenige Standardformate verarbeitet werden. Bitte prüfen Sie die Decodereinstellungen unter Konfiguration -&gt; Decodereinstellungen.</source>
        <translation>No encoder is configured; without one only a few standard formats can be processed. Please check the decoder settings under Configuration -&gt; Decoder settings.</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Diese Funktion &quot;hört&quot;/&quot;sieht&quot; sich alle Mediendateien an und sucht nach doppelt vorhandenen Dateien.</source>
        <translation>This function &quot;listens to&quot;/&quot;looks at&quot; all media files and searches for files that exist more than once.</translation>
    </message>
    <message>
        <source>Von jeder Datei wird ein Fingerabdruck erstellt und für spätere Verwendung gespeichert . Diese MAFPs werden dann miteinander vergleichen um Duplikate zu ermitteln. Diese Funktion ist sehr genau aber auch sehr zeitintensiv. </source>
        <translation>A fingerprint is made of every file and stored for later use. These fingerprints are then compared with each other to find duplicates. This function is very accurate but also very time-consuming. </translation>
    </message>
    <message>
        <source>Suche nach doppelten Mediendateien über Inhaltsanalyse</source>
        <translation>Search for duplicate media files by content analysis</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_dpkopien</name>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Diese Funktion zeigt alle Dateien, die je nach Einstellung, die selbe Dateigröße und/oder den gleichen Inhalt haben. Damit können Sie versehentlich erstellte Duplikate auffinden. Die Taginformationen können hierbei von dem Vergleich ausgeschlossen werden und so auch Dateikopien mit modifiziertem Tag finden.</source>
        <translation>Depending on the settings, this function shows all files that have the same file size and/or the same content. This lets you find duplicates created by accident. The tag information can be left out of the comparison to find file copies with a modified tag as well.</translation>
    </message>
    <message>
        <source>Suche Kopien gleicher Dateien über Inhaltsvergleich</source>
        <translation>Search copies of identical files by comparing contents</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_sortierennachdateinamen</name>
    <message>
        <source>Mediendateien nach Teilen der Dateinamen sortieren (Verzeichnisse erzeugen)</source>
        <translation>Sort media files by parts of the file names (create folders)</translation>
    </message>
    <message>
        <source>Trennzeichen: </source>
        <translation>Separators: </translation>
    </message>
    <message>
        <source>Mindestens </source>
        <translation>At least </translation>
    </message>
    <message>
        <source>Zeichen vor dem Trennzeichen nötig.</source>
        <translation>characters needed before the separator.</translation>
    </message>
    <message>
        <source>Seperatoren nur gültig mit Leerzeichen davor und dahinter</source>
        <translation>Separators valid only with a space before and after</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_sortierennachtags</name>
    <message>
        <source>Mediendateien nach den Tags sortieren (Verzeichnisse erzeugen)</source>
        <translation>Sort media files by their tags (create folders)</translation>
    </message>
    <message>
        <source>nur erster Buchstabe</source>
        <translation>first letter only</translation>
    </message>
    <message>
        <source>Sortieren nach:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>zusätzlich Unterverzeichnis erzeugen</source>
        <translation>create a subfolder as well</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_tagsausdateinamen</name>
    <message>
        <source>Eintragen von ID3-Tags / aus Dateinamen</source>
        <translation>Fill in ID3 tags / from file names</translation>
    </message>
    <message>
        <source>Dateinamen nach folgendem Schema zerlegten Dateinamen und in Tag eintragen:</source>
        <translation>Split file names by the following scheme and fill in the tag:</translation>
    </message>
    <message>
        <source>Seperatoren nur gültig mit Leerzeichen davor und dahinter</source>
        <translation>Separators valid only with a space before and after</translation>
    </message>
    <message>
        <source>letzte Verzeichnisebene als Album eintragen (wenn CDxx / DISCxx dann vorletzte Ebene)</source>
        <translation>fill in the last folder level as album (for CDxx / DISCxx the level above)</translation>
    </message>
    <message>
        <source>Album eintragen</source>
        <translation>Fill in album</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Genre eintragen</source>
        <translation>Fill in genre</translation>
    </message>
    <message>
        <source>Wertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Cover eintragen</source>
        <translation>Fill in cover</translation>
    </message>
    <message>
        <source>erste im Ordner</source>
        <translation>first in folder</translation>
    </message>
    <message>
        <source>wählen</source>
        <translation>choose</translation>
    </message>
    <message>
        <source>neue Informationen mit vorhandenen Tags zusammenführen (nur neue Felder überschreiben)</source>
        <translation>merge the new information with the existing tags (overwrite new fields only)</translation>
    </message>
    <message>
        <source>zusätzlich ID3v2 Tag erzeugen</source>
        <translation>create an ID3v2 tag as well</translation>
    </message>
    <message>
        <source>ggf. vorhandene ID3v2-Tags entfernen</source>
        <translation>remove existing ID3v2 tags</translation>
    </message>
    <message>
        <source>Diese Funktion ermöglicht es den Dateinamen zu zerlegen und in die Tags einzutragen. Zusätzlich können weitere Tags mit festgelegten Werden bestückt werden.</source>
        <translation>This function splits the file name and fills the parts into the tags. In addition, further tags can be filled with fixed values.</translation>
    </message>
    <message>
        <source>Wenn überhaupt kein Separator gefunden werden kann, Ergebniss speichern in </source>
        <translation>If no separator can be found at all, store the result in </translation>
    </message>
    <message>
        <source>Zusätzlich folgende Informationen in den Tag eintragen:</source>
        <translation>Additionally fill the following information into the tag:</translation>
    </message>
    <message>
        <source>und Gruppe </source>
        <translation>and group </translation>
    </message>
    <message>
        <source>eintragen</source>
        <translation>fill in</translation>
    </message>
    <message>
        <source>Die Autocover Funktion übernimmt die erste gefundene Bilddatei im Ordner der Mediendatei als Cover.</source>
        <translation>The auto cover function takes the first image file found in the media file&apos;s folder as the cover.</translation>
    </message>
    <message>
        <source>Alternativ können Sie auch einen Dateinamen angeben (z.B. Cover.jpg)</source>
        <translation>Alternatively you can give a file name (e.g. Cover.jpg)</translation>
    </message>
    <message>
        <source>Coverbild</source>
        <translation>Cover image</translation>
    </message>
    <message>
        <source>Coverbild (*.jpg *.jpeg *.png *.bmp);;JPEG-Grafikdatei (*.jpg) (*.jpg *.jpeg);;Portable Network Graphics (*.png) (*.png);;Bitmaps (*.bmp) (*.bmp)</source>
        <translation>Cover image (*.jpg *.jpeg *.png *.bmp);;JPEG image (*.jpg) (*.jpg *.jpeg);;Portable Network Graphics (*.png) (*.png);;Bitmaps (*.bmp) (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TDI_funktion_tagskopierenentfernen</name>
    <message>
        <source>ID3-Tags kopieren oder entfernen</source>
        <translation>Copy or remove ID3 tags</translation>
    </message>
    <message>
        <source>ID3v1 Tag (wenn vorhanden) vollständig in den ID3v2 Tag kopieren</source>
        <translation>Copy the ID3v1 tag (if present) completely into the ID3v2 tag</translation>
    </message>
    <message>
        <source>ID3v2 Tag (wenn vorhanden) vollständig in den ID3v1 Tag kopieren</source>
        <translation>Copy the ID3v2 tag (if present) completely into the ID3v1 tag</translation>
    </message>
    <message>
        <source>ID3v1 Tag löschen</source>
        <translation>Delete the ID3v1 tag</translation>
    </message>
    <message>
        <source>ID3v2 Tag löschen</source>
        <translation>Delete the ID3v2 tag</translation>
    </message>
    <message>
        <source>Cover löschen</source>
        <translation>Delete the cover</translation>
    </message>
    <message>
        <source>Cover exportieren und als Bilddatei abspeichern</source>
        <translation>Export the cover and save it as an image file</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>kopieren in</source>
        <translation>copy to</translation>
    </message>
    <message>
        <source>verschieben in</source>
        <translation>move to</translation>
    </message>
    <message>
        <source>tauschen mit</source>
        <translation>swap with</translation>
    </message>
    <message>
        <source>Diese Funktion ermöglicht es den ganzen Tag oder auch einzelne Tags zu kopieren oder zu entfernen.</source>
        <translation>This function copies or removes the whole tag or single tags.</translation>
    </message>
    <message>
        <source>Vorgang für ein einzelnes Tag: (ID3v1 und ID3v2)</source>
        <translation>Action for a single tag: (ID3v1 and ID3v2)</translation>
    </message>
</context>
<context>
    <name>TInfoDialog</name>
    <message>
        <source>Programminformationen</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Webseite</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Spenden</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>Datenschutzerklärung</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>Support: </source>
        <translation>Support: </translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>auf Update prüfen</source>
        <translation>Check for updates</translation>
    </message>
</context>
<context>
    <name>TMainform</name>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Letzte Umbenennung/Verschiebung rückgängig machen</source>
        <translation>Undo the last rename/move</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Konfiguration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Unicode Tags erzeugen</source>
        <translation>Write Unicode tags</translation>
    </message>
    <message>
        <source>Nicht zulässige Zeichen für Dateinamen durch Unterstrich ersetzen</source>
        <translation>Replace characters not allowed in file names by an underscore</translation>
    </message>
    <message>
        <source>Zusätzliche Bedienelemente für Barrierefreiheit aktivieren</source>
        <translation>Show additional controls for accessibility</translation>
    </message>
    <message>
        <source>Anpassung an hochauflösende Bildschirme</source>
        <translation>Adapt to high-resolution screens</translation>
    </message>
    <message>
        <source>Decoder-/Encodereinstellungen</source>
        <translation>Decoder/encoder settings</translation>
    </message>
    <message>
        <source>Programmdebug</source>
        <translation>Program debug log</translation>
    </message>
    <message>
        <source>Programmkonfiguration zurücksetzen</source>
        <translation>Reset the program configuration</translation>
    </message>
    <message>
        <source>Informationen zu den Programmverzeichnissen</source>
        <translation>About the program folders</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Sprachcode eingeben</source>
        <translation>Enter a language code</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Programmdokumentation</source>
        <translation>Program documentation</translation>
    </message>
    <message>
        <source>Programminformationen</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Benutzerinformationen</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>Speicherinformationen</source>
        <translation>Memory information</translation>
    </message>
    <message>
        <source>Funktions Assistent</source>
        <translation>Function wizard</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Die Bildschirmauflösung unterscheitet die Breite von 800 und/oder die Höhe von 600! In diesem Modus können nicht alle Formular richtig dargestellt werden!</source>
        <translation>The screen resolution is below a width of 800 and/or a height of 600! In this mode not all windows can be shown correctly!</translation>
    </message>
    <message>
        <source>Mediendatei öffnen</source>
        <translation>Open media file</translation>
    </message>
    <message>
        <source>Mediendateien (*.mp3 *.mp2 *.flac *.ogg *.wav *.aac *.wma *.mid *.midi *.aif *.aiff);;Alle Dateien (*)</source>
        <translation>Media files (*.mp3 *.mp2 *.flac *.ogg *.wav *.aac *.wma *.mid *.midi *.aif *.aiff);;All files (*)</translation>
    </message>
    <message>
        <source>Mediendatei-Info / TAG-Editor...</source>
        <translation>Media file info / tag editor...</translation>
    </message>
</context>
<context>
    <name>TMemoryWindow</name>
    <message>
        <source>Speicherinformationen</source>
        <translation>Memory information</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>TSortTargetPanel</name>
    <message>
        <source>Quellverzeichnis der Mediendateien</source>
        <translation>Source folder of the media files</translation>
    </message>
    <message>
        <source>Wählen</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>auch einzelne Dateien verschieben (wenn nur eine  Datei des gewählten Sortierkriteriums vorhanden)</source>
        <translation>move single files as well (if only one file of the chosen sort criterion exists)</translation>
    </message>
    <message>
        <source>erst sortieren wenn mehrere Dateien des gewählten Sortierkriteriums vorhanden sind oder das Zielverzeichnis bereits existiert.</source>
        <translation>sort only when several files of the chosen sort criterion exist or the target folder already exists.</translation>
    </message>
    <message>
        <source>Anderes:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
</context>
<context>
    <name>TStatusdlg</name>
    <message>
        <source>Fortsetzung:</source>
        <translation>Continued:</translation>
    </message>
</context>
<context>
    <name>TTagEditorCoverDlg</name>
    <message>
        <source>Cover hinzufügen/ändern</source>
        <translation>Add/change cover</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TTageditor</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Abwärtskompatibler Tag</source>
        <translation>Backward-compatible tag</translation>
    </message>
    <message>
        <source>Tag (weitere)</source>
        <translation>Tag (more)</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Dateinamen kopieren</source>
        <translation>Copy file name</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Mehr</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Format Informationen</source>
        <translation>Format information</translation>
    </message>
    <message>
        <source>Scannen</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Bewertung / Gruppierung</source>
        <translation>Rating / grouping</translation>
    </message>
    <message>
        <source>Wertung</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>hinzuf.</source>
        <translation>add</translation>
    </message>
    <message>
        <source>entf.</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Synch. Pos.:</source>
        <translation>Sync. pos.:</translation>
    </message>
    <message>
        <source>Unicode Tags</source>
        <translation>Unicode tags</translation>
    </message>
    <message>
        <source>Kopiere zu komp. Tag</source>
        <translation>Copy to compat. tag</translation>
    </message>
    <message>
        <source>Kopiere zu Tag</source>
        <translation>Copy to tag</translation>
    </message>
    <message>
        <source>Aus Dateiname</source>
        <translation>From file name</translation>
    </message>
    <message>
        <source>Titel &lt;-&gt; Artist</source>
        <translation>Title &lt;-&gt; Artist</translation>
    </message>
    <message>
        <source>Album = Ordner</source>
        <translation>Album = folder</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
    <message>
        <source>Alle Löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Erkennen</source>
        <translation>Identify</translation>
    </message>
    <message>
        <source>Titel über den Fingerabdruck im Datenspeicher suchen</source>
        <translation>Find the title by its fingerprint in the fingerprint database</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Gruppe aus, die Sie der Datei zuordnen möchten!</source>
        <translation>Please choose a group to assign to the file!</translation>
    </message>
    <message>
        <source>Wollen Sie jetzt eine neue Gruppe anlegen und dieser Datei zuordnen?</source>
        <translation>Do you want to create a new group now and assign it to this file?</translation>
    </message>
    <message>
        <source>Gruppenname</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Bitte neuen Gruppennamen eingeben:</source>
        <translation>Please enter the new group name:</translation>
    </message>
    <message>
        <source>Cover hinzufügen/ändern</source>
        <translation>Add/change cover</translation>
    </message>
    <message>
        <source>Bilder (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff);;Alle Dateien (*)</source>
        <translation>Pictures (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff);;All files (*)</translation>
    </message>
    <message>
        <source>Cover exportieren</source>
        <translation>Export cover</translation>
    </message>
    <message>
        <source>Datei existiert bereits, überschreiben?</source>
        <translation>The file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Tag vollständig löschen? (wird sofort ausgeführt)</source>
        <translation>Delete the whole tag? (done at once)</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?</source>
        <translation>Do you want to make a new file name from the tag (if possible)?</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Bitte neuen Namen eingeben:</source>
        <translation>Please enter the new name:</translation>
    </message>
    <message>
        <source>Sollen die Änderungen an der Datei gespeichert werden?</source>
        <translation>Save the changes to the file?</translation>
    </message>
</context>
<context>
    <name>TTageditorFingerprintDlg</name>
    <message>
        <source>Titelsuche</source>
        <translation>Title search</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Doppelklick übernimmt die Tags der Datei</source>
        <translation>Double-click takes over the tags of the file</translation>
    </message>
</context>
<context>
    <name>TTextEditor</name>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Weitersuchen</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden!</source>
        <translation>File %1 cannot be opened!</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gespeichert werden!</source>
        <translation>File %1 cannot be saved!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde nicht gefunden.</source>
        <translation>&quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>TZusatzoptionen_doppeltesuchenaehnliche</name>
    <message>
        <source>Ja </source>
        <translation>Yes </translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zur Duplikatsuche</source>
        <translation>Duplicate search settings</translation>
    </message>
    <message>
        <source>Mindestübereinstimmung in Prozent</source>
        <translation>Minimum match in percent</translation>
    </message>
    <message>
        <source>Die Verwendung der Tags, die Sie grade abgeschaltet haben, erhöht erheblich die Trefferquote und sollte nur in Sonderfällen abgeschaltet werden!!</source>
        <translation>Using the tags, which you have just switched off, considerably raises the hit rate; they should only be switched off in special cases!!</translation>
    </message>
    <message>
        <source>Datenvergleich</source>
        <translation>Data comparison</translation>
    </message>
    <message>
        <source>Übereinstimmung &gt;=</source>
        <translation>Match &gt;=</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>90% ist die ein guter Wert um auch in einem nicht vollständig richtig getaggtem Archiv Duplikate aufzuspüren. Fehler sind bei dieser Einstellung möglich, aber selten.</source>
        <translation>90% is a good value to track down duplicates even in an archive that is not tagged entirely correctly. Mistakes are possible with this setting, but rare.</translation>
    </message>
    <message>
        <source>Tags verwenden wenn verfügbar:</source>
        <translation>Use tags when available:</translation>
    </message>
    <message>
        <source>Erkennung ungültiger / zu kleiner Dateien</source>
        <translation>Detection of invalid / too small files</translation>
    </message>
    <message>
        <source>Dateigröße &lt; =</source>
        <translation>File size &lt; =</translation>
    </message>
    <message>
        <source>KB (1MB = 1024 KB)</source>
        <translation>KB (1MB = 1024 KB)</translation>
    </message>
    <message>
        <source>Normale Songs haben eine Größe von mehreren MB, Sounds (Geräusche und ähnliches) können aber u.U.  sogar kleiner als 10KB sein. </source>
        <translation>Normal songs are several MB in size, but sounds (noises and the like) can even be smaller than 10KB. </translation>
    </message>
</context>
<context>
    <name>TZusatzoptionen_doppeltesuchenafp</name>
    <message>
        <source>Mindesübereinstimmung in Prozent</source>
        <translation>Minimum match in percent</translation>
    </message>
    <message>
        <source>Übereinstimmung &gt;=</source>
        <translation>Match &gt;=</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>bereits analysierte Dateien nicht erneut einlesen sondern gespeicherte Informationen verwenden.</source>
        <translation>do not read already analysed files again but use the stored information.</translation>
    </message>
    <message>
        <source>Alle Dateien erneut analysieren (Zeitintensiv)</source>
        <translation>Analyse all files again (time-consuming)</translation>
    </message>
    <message>
        <source>Gespeicherte Informationen löschen</source>
        <translation>Delete stored information</translation>
    </message>
    <message>
        <source>Einstellungen Inhaltsanalyse</source>
        <translation>Content analysis settings</translation>
    </message>
    <message>
        <source>gespeicherte Daten verwenden</source>
        <translation>use stored data</translation>
    </message>
    <message>
        <source>Problembehebung:</source>
        <translation>Troubleshooting:</translation>
    </message>
    <message>
        <source>Richtwerte:</source>
        <translation>Guide values:</translation>
    </message>
    <message>
        <source>Inhaltsanalyse Audiodateien</source>
        <translation>Content analysis of audio files</translation>
    </message>
    <message>
        <source>90% findet ggf. sehr schlechte Aufzeichnungen nicht, hat aber eine Fehlerquote von so gut wie 0.</source>
        <translation>90% may miss very poor recordings, but has an error rate of practically 0.</translation>
    </message>
    <message>
        <source>85% findet auch sehr schlechte Aufzeichnungen, hat aber eine Fehlerquote von ca. 0,5-1%.</source>
        <translation>85% also finds very poor recordings, but has an error rate of about 0.5-1%.</translation>
    </message>
    <message>
        <source>Die Übereinstimmung bezieht sich immer auf die kürzere Datei, somit werden auch Ausschnitte von Dateien gefunden.</source>
        <translation>The match always refers to the shorter file, so excerpts of files are found as well.</translation>
    </message>
    <message>
        <source>Inhaltsanalyse Bilddateien</source>
        <translation>Content analysis of image files</translation>
    </message>
    <message>
        <source>95% findet stark veränderte Dateien nicht, hat aber dafür eine  Fehlerquote von so gut wie 0. Für das Ausschließen von Serienbildern muss ein höherer Wert  verwendet werden.</source>
        <translation>95% misses strongly altered files, but in return has an error rate of practically 0. To exclude burst shots a higher value must be used.</translation>
    </message>
    <message>
        <source>90% findet auch stärker veränderte Bilder sowie sehr ähnliche Fotos.</source>
        <translation>90% also finds more strongly altered images and very similar photos.</translation>
    </message>
    <message>
        <source>Leistungseinstellung</source>
        <translation>Performance setting</translation>
    </message>
</context>
<context>
    <name>TagEditorFields</name>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artist:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Kommentar:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Jahr:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Track:</translation>
    </message>
    <message>
        <source>Composer:</source>
        <translation>Composer:</translation>
    </message>
    <message>
        <source>Orig. Artist:</source>
        <translation>Orig. artist:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Encoded v.:</source>
        <translation>Encoded by:</translation>
    </message>
    <message>
        <source>BPM:</source>
        <translation>BPM:</translation>
    </message>
</context>
<context>
    <name>TagEditorGroups</name>
    <message>
        <source>Diese Gruppe ist bereits zugeordnet!</source>
        <translation>This group is already assigned!</translation>
    </message>
    <message>
        <source>Gruppennamen dürfen kein &quot;/&quot; enthalten, es trennt die Gruppen im Tag!</source>
        <translation>Group names must not contain &quot;/&quot;, it separates the groups in the tag!</translation>
    </message>
    <message>
        <source>Der Gruppenname enthält Zeichen, die im Tag nicht gespeichert werden können!</source>
        <translation>The group name contains characters that cannot be stored in the tag!</translation>
    </message>
</context>
<context>
    <name>TagEditorInfo</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Spielzeit:</source>
        <translation>Playing time:</translation>
    </message>
    <message>
        <source>kBit</source>
        <translation>kbit</translation>
    </message>
    <message>
        <source> (Scan)</source>
        <translation> (scan)</translation>
    </message>
    <message>
        <source> (VBR)</source>
        <translation> (VBR)</translation>
    </message>
    <message>
        <source>Frames gelesen</source>
        <translation>frames read</translation>
    </message>
    <message>
        <source>Bytes/Frame</source>
        <translation>bytes/frame</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Layer </source>
        <translation>Layer </translation>
    </message>
    <message>
        <source>CRC:</source>
        <translation>CRC:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Padding:</translation>
    </message>
    <message>
        <source>Private:</source>
        <translation>Private:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Original:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bit rate:</translation>
    </message>
    <message>
        <source>Samplerate:</source>
        <translation>Sample rate:</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Kanalmodus:</source>
        <translation>Channel mode:</translation>
    </message>
    <message>
        <source>Mode Extension:</source>
        <translation>Mode extension:</translation>
    </message>
    <message>
        <source>Emphasis:</source>
        <translation>Emphasis:</translation>
    </message>
    <message>
        <source> (Audio)</source>
        <translation> (audio)</translation>
    </message>
    <message>
        <source> (Video)</source>
        <translation> (video)</translation>
    </message>
    <message>
        <source> (Image)</source>
        <translation> (image)</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Geändert:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Kanäle:</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>channels</translation>
    </message>
    <message>
        <source>Datenrate:</source>
        <translation>Data rate:</translation>
    </message>
    <message>
        <source>kByte/sec</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Länge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>samples</translation>
    </message>
</context>
<context>
    <name>TagEditorModel</name>
    <message>
        <source>Es ist ein Fehler beim Laden aufgetreten</source>
        <translation>An error occurred while loading</translation>
    </message>
    <message>
        <source>Es ist ein Fehler beim Speichern aufgetreten</source>
        <translation>An error occurred while saving</translation>
    </message>
    <message>
        <source>Fehler beim Umbenennen der Datei</source>
        <translation>Error renaming the file</translation>
    </message>
    <message>
        <source>Lese Frameheader</source>
        <translation>Reading frame headers</translation>
    </message>
    <message>
        <source> (simple tag)</source>
        <translation> (simple tag)</translation>
    </message>
    <message>
        <source> (n.v.)</source>
        <translation> (none)</translation>
    </message>
    <message>
        <source> (advanced tag)</source>
        <translation> (advanced tag)</translation>
    </message>
    <message>
        <source>compressed/encrypted</source>
        <translation>compressed/encrypted</translation>
    </message>
    <message>
        <source>Tageditor mit Aktion aufgerufen, aber keine Gruppe und Wertung übergeben!</source>
        <translation>Tag editor called with an action, but neither a group nor a rating was passed!</translation>
    </message>
    <message>
        <source>Dateiinformationen / Tageditor</source>
        <translation>File information / tag editor</translation>
    </message>
    <message>
        <source> (geändert)</source>
        <translation> (changed)</translation>
    </message>
    <message>
        <source>Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!</source>
        <translation>Please first choose the group this file is to be removed from!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Tags</source>
        <translation>Error deleting the tag</translation>
    </message>
    <message>
        <source>Fehler beim Exportieren des Covers nach </source>
        <translation>Error while exporting the cover to </translation>
    </message>
    <message>
        <source>Eine Datei dieses Namens existiert bereits</source>
        <translation>A file of this name already exists</translation>
    </message>
    <message>
        <source>interner Fehler: geladener Dateiname ungbekannt!</source>
        <translation>Internal error: the loaded file name is unknown!</translation>
    </message>
    <message>
        <source>interner Fehler: geladener Dateiname existiert nicht!</source>
        <translation>Internal error: the loaded file does not exist!</translation>
    </message>
    <message>
        <source>Speichern wird vorbreitet</source>
        <translation>Preparing to save</translation>
    </message>
    <message>
        <source>Aktualisieren der Datei</source>
        <translation>Updating the file</translation>
    </message>
    <message>
        <source>Aktualisieren der Datei (einfacher Tag)</source>
        <translation>Updating the file (simple tag)</translation>
    </message>
    <message>
        <source>Aktualisieren der Datei (erweiterter Tag)</source>
        <translation>Updating the file (advanced tag)</translation>
    </message>
    <message>
        <source>Aktualisiere Tag: </source>
        <translation>Updating tag: </translation>
    </message>
    <message>
        <source>Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen anderen Dateityp</source>
        <translation>Error while loading the cover; please choose another file or another file type</translation>
    </message>
</context>
<context>
    <name>TagEditorNames</name>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
</context>
<context>
    <name>TagEditorWalk</name>
    <message>
        <source>Datei %1 von %2</source>
        <translation>File %1 of %2</translation>
    </message>
</context>
<context>
    <name>TagFields</name>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>TagFunctionForm</name>
    <message>
        <source>Beginnen</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TagFunctionRun</name>
    <message>
        <source>Es muß mindestens ein zu bearbeitendes Laufwerk angegeben werden!</source>
        <translation>At least one drive to process must be given!</translation>
    </message>
    <message>
        <source>Vorschau für die ersten %1 Dateien:</source>
        <translation>Preview of the first %1 files:</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Done!</translation>
    </message>
</context>
<context>
    <name>TagValues</name>
    <message>
        <source>Fehler beim Laden des Tag </source>
        <translation>Error while loading the tag </translation>
    </message>
</context>
<context>
    <name>TagsFromNames</name>
    <message>
        <source>Es ist ein Fehler beim </source>
        <translation>An error occurred while </translation>
    </message>
    <message>
        <source> aufgetreten:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Einer der benötigten Separatoren wurde nicht angegeben !</source>
        <translation>One of the required separators was not given!</translation>
    </message>
    <message>
        <source>Tags nachtragen</source>
        <translation>Filling in tags</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Lese Tag (V1/simple)</source>
        <translation>Reading tag (V1/simple)</translation>
    </message>
    <message>
        <source>Lese Tag (V2/advanced)</source>
        <translation>Reading tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Das Cover konnte nicht gelesen werden: </source>
        <translation>The cover could not be read: </translation>
    </message>
    <message>
        <source>Schreibe Tag (V1/simple)</source>
        <translation>Writing tag (V1/simple)</translation>
    </message>
    <message>
        <source>Speichern des Tags (V1/simple)</source>
        <translation>saving the tag (V1/simple)</translation>
    </message>
    <message>
        <source>Schreibe Tag (V2/advanced)</source>
        <translation>Writing tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Speichern des Tags (V2/advanced)</source>
        <translation>saving the tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Tag (V2/advanced) löschen</source>
        <translation>Deleting tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Löschen des Tags (V2/advanced)</source>
        <translation>deleting the tag (V2/advanced)</translation>
    </message>
    <message>
        <source>Wollen die gewählte Funktion jetzt starten?</source>
        <translation>Do you want to start the chosen function now?</translation>
    </message>
</context>
<context>
    <name>Tauswerten</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Verzeichnis</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Tag-Editor    </source>
        <translation>Tag editor    </translation>
    </message>
    <message>
        <source>Zwischenabl.</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Behalten</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Datei + Tag</source>
        <translation>File + tag</translation>
    </message>
    <message>
        <source>Datei - Tag</source>
        <translation>File - tag</translation>
    </message>
    <message>
        <source>nur Tag</source>
        <translation>tag only</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Springen</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>Nächstes</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ergebnis einer Aufräumfunktion abarbeiten</source>
        <translation>Work through the result of a clean-up function</translation>
    </message>
    <message>
        <source>Datei mit Tag vollständig ersetzen</source>
        <translation>Replace the file completely, including its tag</translation>
    </message>
    <message>
        <source>Datei ersetzen, aber Tag behalten</source>
        <translation>Replace the file but keep the tag</translation>
    </message>
    <message>
        <source>nur Tag ersetzen </source>
        <translation>replace the tag only </translation>
    </message>
    <message>
        <source>Dieser Vorgang kann jederzeit unterbrochen und zu einem späteren Zeitpunkt fortgesetzt werden.</source>
        <translation>You can interrupt this process at any time and continue it later.</translation>
    </message>
    <message>
        <source>Laden abgebrochen!</source>
        <translation>Loading cancelled!</translation>
    </message>
    <message>
        <source>Funktion nicht möglich solange noch Daten geladen werden!</source>
        <translation>Not possible while data is still being loaded!</translation>
    </message>
</context>
<context>
    <name>Tdateiwahl_simple</name>
    <message>
        <source>Auswahl wählen</source>
        <translation>Check selection</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Dateien wählen</source>
        <translation>Choose files</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst das Verzeichnis, die Dateiauswahl folgt im Anschluss:</source>
        <translation>Please choose the folder first, the file selection follows:</translation>
    </message>
    <message>
        <source>%1 Dateien</source>
        <translation>%1 files</translation>
    </message>
    <message>
        <source>%1 gewählt</source>
        <translation>%1 chosen</translation>
    </message>
</context>
<context>
    <name>TextFileError</name>
    <message>
        <source>Temporäre Datei für %1 kann nicht angelegt werden: %2</source>
        <translation>Temporary file for %1 cannot be created: %2</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei %1: %2</source>
        <translation>Error while writing the file %1: %2</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht ersetzt werden: %2</source>
        <translation>File %1 cannot be replaced: %2</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geöffnet werden: %2</source>
        <translation>File %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Datei %1: %2</source>
        <translation>Error while reading the file %1: %2</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht angelegt werden: %2</source>
        <translation>File %1 cannot be created: %2</translation>
    </message>
</context>
<context>
    <name>TextFileReader</name>
    <message>
        <source>Datei %1 hat eine falsche Zeichenkodierung und kann daher nicht geladen werden!</source>
        <translation>File %1 has a wrong character encoding and therefore cannot be loaded!</translation>
    </message>
</context>
<context>
    <name>TfrmKonfig</name>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Freiparameter</source>
        <translation>Free parameters</translation>
    </message>
    <message>
        <source>Eingabedatei</source>
        <translation>Input file</translation>
    </message>
    <message>
        <source>Ausgabedatei</source>
        <translation>Output file</translation>
    </message>
    <message>
        <source>Ausgabeformate</source>
        <translation>Output formats</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Startpunkt</source>
        <translation>Start point</translation>
    </message>
    <message>
        <source>Endpunkt</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Samplingrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <source>Kanäle</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Audio-/Video dateien (*)</source>
        <translation>Audio/video files (*)</translation>
    </message>
    <message>
        <source>Akustischer Fingerabdruck</source>
        <translation>Acoustic fingerprint</translation>
    </message>
    <message>
        <source>Formatumwandlung</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dateien endgültig löschen statt in den Papierkorb</source>
        <translation>Delete files permanently instead of moving them to the trash</translation>
    </message>
    <message>
        <source>Standard Decoder des Betriebssystems verwenden</source>
        <translation>Use the operating system&apos;s standard decoder</translation>
    </message>
    <message>
        <source>Externen Decoder verwenden</source>
        <translation>Use an external decoder</translation>
    </message>
    <message>
        <source>Einstellungen für externer Decoder</source>
        <translation>Settings for the external decoder</translation>
    </message>
    <message>
        <source>Einstellungen testen</source>
        <translation>Test settings</translation>
    </message>
    <message>
        <source>Decoderaufruf, verwenden Sie folgende Platzhalter: %i=Eingabedatei %o=Ausgabedatei</source>
        <translation>Decoder command, use the following placeholders: %i=input file %o=output file</translation>
    </message>
    <message>
        <source>Performance- und Speichereinstellung</source>
        <translation>Performance and memory setting</translation>
    </message>
    <message>
        <source>Hohe Performance, Decoderdaten im Speicher ablegen</source>
        <translation>High performance, keep decoder data in memory</translation>
    </message>
    <message>
        <source>Niedrige Performance, Decoderdaten auf der Festplatte ablegen</source>
        <translation>Low performance, keep decoder data on disk</translation>
    </message>
    <message>
        <source>Arbeitsverzeichnis</source>
        <translation>Working folder</translation>
    </message>
    <message>
        <source>Der Decoder wird zum Zugriff auf die Audiodaten der verschiedenen Dateiformat benötigt.  Sie können hier optional einen externen Decoder konfigurieren der es Ihnen ermöglicht weitere Formate zu verarbeiten die mit Windows normalerweise nicht lesen kann.</source>
        <translation>The decoder is needed to access the audio data of the various file formats.  Here you can optionally configure an external decoder that lets you process further formats that Windows normally cannot read.</translation>
    </message>
    <message>
        <source>Es werden keine weiteren Einstellungen benötigt, installierte ACM Decoder werden verwendet.</source>
        <translation>No further settings are needed, installed ACM decoders are used.</translation>
    </message>
    <message>
        <source>Veltrasond Voreinstellungen anwenden</source>
        <translation>Apply Veltrasond presets</translation>
    </message>
    <message>
        <source>Ein möglicher externer Decoder ist FFmpeg (ebenfalls kostenlos). Dieser ermöglicht es RADA basierende Funktionen wie die Duplikatsuche mit nahezu jedem beliebigen Audio- und Videoformat zu verwenden. </source>
        <translation>One possible external decoder is FFmpeg (also free). It lets you use fingerprint-based functions such as the duplicate search with almost any audio and video format. </translation>
    </message>
    <message>
        <source>FFmpeg Download</source>
        <translation>FFmpeg download</translation>
    </message>
    <message>
        <source>Klicken Sie auf das Konfigurationsbutton für den Encoder, alle nötigen Einstellungen werden damit automatisch eingetragen.</source>
        <translation>Click the configuration button for the encoder; all necessary settings are then filled in automatically.</translation>
    </message>
    <message>
        <source>Tuning Tipp: Verwenden Sie die 64 Bit Version dieser Anwendung und des Decoders sowie von Veltrasond.</source>
        <translation>Tuning tip: use the 64-bit version of this application and of the decoder as well as of Veltrasond.</translation>
    </message>
    <message>
        <source>Diese Einstellungen enthalten ein Zeichen, das die Einstellungsdatei nicht speichern kann (&quot;#&quot;, bei der Skalierung &quot;$&quot;):
<byte value="xd"/></source>
        <translation>These settings contain a character that the settings file cannot store (&quot;#&quot;, for the scaling &quot;$&quot;):
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Mediendatei eines beliebigen Formates um den Decoder zu testen</source>
        <translation>Please choose a media file of any format to test the decoder</translation>
    </message>
    <message>
        <source>Tuning Tipp: Legen Sie diesen Pfad auf ein möglichst schnelles lokales Laufwerk damit die Verarbeitung nicht durch langsame Festplattenzugriffe für temporäre Decoderdaten ausgebremst wird. Derzeit konfiguriert ist %1</source>
        <translation>Tuning tip: put this path on a local drive that is as fast as possible, so that processing is not slowed down by slow disk access for temporary decoder data. Currently configured is %1</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
    <message>
        <source>Aufruf für Decoder/Encoder wurde eingefügt. Nach der Installation des externen Decoders sollten Sie die Konfiguration über das &quot;Testen&quot; Button überprüfen.</source>
        <translation>The decoder/encoder command was filled in. After installing the external decoder you should check the configuration with the &quot;Test&quot; button.</translation>
    </message>
</context>
<context>
    <name>TitleSearch</name>
    <message>
        <source>Analysiere Datei</source>
        <translation>Analysing file</translation>
    </message>
    <message>
        <source>Datei konnte nicht gelesen werden, bitte prüfen Sie die Decodereinstellungen</source>
        <translation>The file could not be read; please check the decoder settings</translation>
    </message>
    <message>
        <source>Es konnte kein gültiger Fingerabdruck erstellt werden</source>
        <translation>No valid fingerprint could be made</translation>
    </message>
    <message>
        <source>Lade Daten</source>
        <translation>Loading data</translation>
    </message>
    <message>
        <source>Fehler beim Laden der Datenbank</source>
        <translation>Error while loading the database</translation>
    </message>
    <message>
        <source>Durchsuche Datenbank</source>
        <translation>Searching the database</translation>
    </message>
    <message>
        <source>Keine Übereinstimmung gefunden</source>
        <translation>No match found</translation>
    </message>
    <message>
        <source>Es wurde leider kein Treffer in der Datenbank gefunden</source>
        <translation>Sorry, no match was found in the database</translation>
    </message>
    <message>
        <source>Identische Titel gefunden</source>
        <translation>Identical titles found</translation>
    </message>
    <message>
        <source>Datei %1 existiert nicht, daher konnte kein Tag übernommen werden</source>
        <translation>File %1 does not exist, so no tag could be taken over</translation>
    </message>
</context>
<context>
    <name>Tmcawaitdlg</name>
    <message>
        <source>Bitte warten</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Bitte haben Sie einen Moment Geduld bis alle noch laufenden Vorgänge abgeschlossen oder abgebrochen sind.</source>
        <translation>Please be patient until all running operations have finished or been cancelled.</translation>
    </message>
    <message>
        <source>Dieser Vorgang kann etwas Zeit in Anspruch nehmen.</source>
        <translation>This may take a while.</translation>
    </message>
</context>
<context>
    <name>Tstatusframe</name>
    <message>
        <source>zu verarbeitende Dateien:</source>
        <translation>files to process:</translation>
    </message>
    <message>
        <source>davon schon verarbeitet:</source>
        <translation>already processed:</translation>
    </message>
    <message>
        <source>=&gt; verbleibende Dateien:</source>
        <translation>=&gt; remaining files:</translation>
    </message>
    <message>
        <source>letzte verarbeitete Datei:</source>
        <translation>last processed file:</translation>
    </message>
    <message>
        <source>letzte Aktion:</source>
        <translation>last action:</translation>
    </message>
    <message>
        <source>Dauer pro Datei:</source>
        <translation>time per file:</translation>
    </message>
    <message>
        <source>Dateien pro Minute:</source>
        <translation>files per minute:</translation>
    </message>
    <message>
        <source>Restzeit:</source>
        <translation>time left:</translation>
    </message>
    <message>
        <source>ca.</source>
        <translation>approx.</translation>
    </message>
    <message>
        <source>ausblenden</source>
        <translation>hide</translation>
    </message>
    <message>
        <source>Hiermit können Sie die Performance auf langsameren PCs erhöhen</source>
        <translation>This can improve performance on slower computers</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Tsubdirectory</name>
    <message>
        <source>Aktuelles Verzeichnis</source>
        <translation>Current folder</translation>
    </message>
    <message>
        <source>abbrechen</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Lese Verzeichnisse</source>
        <translation>Reading folders</translation>
    </message>
    <message>
        <source>Verzeichnisscanner wird gestartet...</source>
        <translation>Starting the folder scanner...</translation>
    </message>
    <message>
        <source>Lese Verzeichnisse (abgeschlossen)</source>
        <translation>Reading folders (finished)</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>close</translation>
    </message>
    <message>
        <source>Verzeichnisse und Dateien wurden erfasst.</source>
        <translation>Folders and files were collected.</translation>
    </message>
    <message>
        <source>Aufgrund von Berechtigungsbeschränkungen nicht eingelesene Verzeichnisse werden angezeigt!</source>
        <translation>Folders that could not be read because of missing permissions are shown!</translation>
    </message>
</context>
<context>
    <name>Tzusatzoptionen_autowahl</name>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen zur automatischen Auswahl</source>
        <translation>Automatic selection settings</translation>
    </message>
    <message>
        <source>Hier können Sie die automatische Auswahl beeinflussen, welche ohne weitere Einstellung jeweils die bessere Datei erhält.</source>
        <translation>Here you can influence the automatic selection, which without further settings always keeps the better file.</translation>
    </message>
    <message>
        <source>in folgenden Verzeichnissen bevorzugt löschen</source>
        <translation>preferably delete in the following folders</translation>
    </message>
    <message>
        <source>(erster Eintrag hat die höchste Löschpriorität)</source>
        <translation>(the first entry has the highest deletion priority)</translation>
    </message>
    <message>
        <source>In folgenden Verzeichnissen möglichst nicht löschen</source>
        <translation>Avoid deleting in the following folders</translation>
    </message>
    <message>
        <source>In folgenden Verzeichnissen überhauptnichts löschen</source>
        <translation>Never delete anything in the following folders</translation>
    </message>
    <message>
        <source>Alle Verzeichnisangaben gelten incl. ihren Unterverzeichnisen !</source>
        <translation>All folders include their subfolders!</translation>
    </message>
    <message>
        <source>Hinzufügen eines bevorzugten Löschverzeichnisses</source>
        <translation>Add a preferred folder for deleting</translation>
    </message>
    <message>
        <source>Bitte Verzeichnis wählen</source>
        <translation>Please choose a folder</translation>
    </message>
</context>
<context>
    <name>Tzusatzoptionen_dateienignorieren</name>
    <message>
        <source>Dateien ausschließen</source>
        <translation>Exclude files</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dateien ignorieren, die folgende Tags beinhalten:</source>
        <translation>Ignore files that contain the following tags:</translation>
    </message>
</context>
<context>
    <name>Tzusatzoptionen_kopienfinden</name>
    <message>
        <source>Dateien nur als doppelt ausgeben wenn die Inhalte der Dateien vollkommen identisch sind</source>
        <translation>Report files as duplicates only if their contents are completely identical</translation>
    </message>
    <message>
        <source>vollständigen Inhalt überprüfen</source>
        <translation>check the complete content</translation>
    </message>
    <message>
        <source>Inhalt ohne Tags vergeleichen</source>
        <translation>compare the content without tags</translation>
    </message>
    <message>
        <source>Einstellungen zum Auffinden von Dateikopien</source>
        <translation>Settings for finding file copies</translation>
    </message>
    <message>
        <source>(sonst wird nur nach identischer Dateigröße gesucht - dies ist sehr unsicher)</source>
        <translation>(otherwise only identical file sizes are searched - this is very unreliable)</translation>
    </message>
</context>
<context>
    <name>UndoRun</name>
    <message>
        <source>Es gibt keine Umbenennung oder Verschiebung, die rückgängig gemacht werden kann.</source>
        <translation>There is no rename or move that can be undone.</translation>
    </message>
    <message>
        <source>Es gibt keinen Vorgang %1.</source>
        <translation>There is no run %1.</translation>
    </message>
    <message>
        <source>  (%1 Dateien)</source>
        <translation>  (%1 files)</translation>
    </message>
    <message>
        <source>  rückgängig gemacht</source>
        <translation>  undone</translation>
    </message>
    <message>
        <source>Wollen Sie &quot;%1&quot; vom %2 (%3 Dateien) rückgängig machen?</source>
        <translation>Do you want to undo &quot;%1&quot; of %2 (%3 files)?</translation>
    </message>
    <message>
        <source>Zurückbenannt: %1, übersprungen: %2, Fehler: %3</source>
        <translation>Renamed back: %1, skipped: %2, errors: %3</translation>
    </message>
    <message>
        <source>Vorschau, nichts wurde geändert. Zurückbenannt würden: %1, übersprungen: %2</source>
        <translation>Preview, nothing was changed. Would be renamed back: %1, skipped: %2</translation>
    </message>
</context>
<context>
    <name>VeltrasondApplication</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Derzeit ist eine Funktion aktiv, daher kann die gewünschte Funktion nicht ausgeführt werden!</source>
        <translation>A function is currently running, so the requested function cannot be carried out!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Funktion!</source>
        <translation>Please choose a function first!</translation>
    </message>
    <message>
        <source>Die Ausführung der Funktion wird automatisch aus dem vorherigen Schritt gestartet!</source>
        <translation>The function is started automatically from the previous step!</translation>
    </message>
    <message>
        <source>Derzeit ist eine Funktion aktiv, daher kann die Verzeichniswahl derzeit nicht aufgerufen werden!</source>
        <translation>A function is currently running, so the folder selection cannot be opened now!</translation>
    </message>
</context>
</TS>
