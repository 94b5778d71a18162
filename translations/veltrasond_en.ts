<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</context>
</TS>
