/*
 * Maps AppSettings onto sections of the settings file and keeps the start bookkeeping.
 * loadSettings reads every field with its default and saveSettings writes them back; the codec
 * settings are handled by their own helpers after the rest. registerProgramStart updates the
 * install day, version, user id and start count, then saves through saveSettings.
 */
#include "session/app_settings.h"

#include "storage/ini_file.h"

#include <QDate>

namespace {
const QString konfig = QStringLiteral("KONFIG");
const QString manual = QStringLiteral("MANUELLEAUSWAHL");
const QString compositions = QStringLiteral("VERZEICHNISAUTOMATIK");

// Keys are 1-based: entry 1 is stored as verz1.
QString compositionKey(int number) { return QStringLiteral("verz%1").arg(number); }
}  // namespace

void loadSettings(const IniFile& ini, AppSettings& s)
{
    s.instdatum = ini.readInteger(konfig, QStringLiteral("INSTDATUM"), 0);
    s.progvers = ini.readString(konfig, QStringLiteral("PROGVERS"), QString());
    s.userid = ini.readString(konfig, QStringLiteral("userid"), QString());
    s.ucount = ini.readInteger(konfig, QStringLiteral("UCOUNT"), 0);
    s.debugstart = ini.readBool(konfig, QStringLiteral("DebugStart"), false);
    s.dpiscaling = ini.readBool(konfig, QStringLiteral("DPIscaling"), true);
    s.barrierefrei = ini.readBool(konfig, QStringLiteral("Barrierefrei"), false);
    s.unicodetags = ini.readBool(konfig, QStringLiteral("UnicodeTagsErzeugen"), true);
    s.endgueltigloeschen = ini.readBool(konfig, QStringLiteral("EndgueltigLoeschen"), false);
    const QString replace = ini.readString(konfig, QStringLiteral("ReplaceFileChar"), QStringLiteral(" "));
    // An empty stored value falls back to a space, so replacefilechar always holds one character;
    // of a longer value only the first character is kept.
    s.replacefilechar = replace.isEmpty() ? QLatin1Char(' ') : replace.at(0);
    s.dpabfragepos = ini.readInteger(manual, QStringLiteral("dpabfragepos"), 1);

    // Read until the first empty value: a gap ends the composition.
    s.letztezusammenstellung.clear();
    // Example: verz1 and verz2 set, verz3 empty and verz4 set gives two entries; at most
    // maxCompositionEntries keys are tried.
    for (int number = 1; number <= maxCompositionEntries; ++number) {
        const QString entry = ini.readString(compositions, compositionKey(number), QString());
        if (entry.isEmpty())
            break;
        s.letztezusammenstellung << entry;
    }
    loadCodecSettings(ini, s.codecs);
}

void saveSettings(IniFile& ini, const AppSettings& s)
{
    ini.writeInteger(konfig, QStringLiteral("INSTDATUM"), s.instdatum);
    ini.writeString(konfig, QStringLiteral("PROGVERS"), s.progvers);
    ini.writeString(konfig, QStringLiteral("userid"), s.userid);
    ini.writeInteger(konfig, QStringLiteral("UCOUNT"), s.ucount);
    ini.writeBool(konfig, QStringLiteral("DebugStart"), s.debugstart);
    ini.writeBool(konfig, QStringLiteral("DPIscaling"), s.dpiscaling);
    ini.writeBool(konfig, QStringLiteral("Barrierefrei"), s.barrierefrei);
    ini.writeBool(konfig, QStringLiteral("UnicodeTagsErzeugen"), s.unicodetags);
    ini.writeBool(konfig, QStringLiteral("EndgueltigLoeschen"), s.endgueltigloeschen);
    ini.writeString(konfig, QStringLiteral("ReplaceFileChar"), QString(s.replacefilechar));
    ini.writeInteger(manual, QStringLiteral("dpabfragepos"), s.dpabfragepos);

    // An empty composition leaves the stored one alone, so it is not lost by a start without "Weiter".
    if (!s.letztezusammenstellung.isEmpty()) {
        // Erasing first keeps no stale entries beyond the new count: 10 stored entries replaced by
        // 3 leave only verz1 to verz3.
        ini.eraseSection(compositions);
        const int count = std::min<int>(static_cast<int>(s.letztezusammenstellung.size()), maxCompositionEntries);
        for (int i = 0; i < count; ++i)
            ini.writeString(compositions, compositionKey(i + 1), s.letztezusammenstellung.at(i));
    }
    saveCodecSettings(ini, s.codecs);
}

// Example: 31 December 1899 gives 1 and 1 January 1900 gives 2; earlier dates give negative
// numbers.
int daySerial(const QDate& date) { return static_cast<int>(QDate(1899, 12, 30).daysTo(date)); }

QString makeUserId(const std::function<int(int)>& randomBelow)
{
    QString id;
    // With randomBelow returning 0..24, each character lies in 'A'..'Y'.
    for (int i = 0; i < 25; ++i)
        id += QChar(u'A' + randomBelow(25));
    return id;
}

void registerProgramStart(IniFile& ini, AppSettings& s, const QString& programversion, int today,
                          const std::function<int(int)>& randomBelow)
{
    // A missing install day alone resets the day but keeps the main window placement; only a
    // version change erases FORM_Mainform.
    if (s.instdatum == 0 || s.progvers != programversion) {
        if (s.progvers != programversion)
            ini.eraseSection(QStringLiteral("FORM_Mainform"));
        s.instdatum = today;
        s.progvers = programversion;
    }
    if (s.userid.isEmpty())
        s.userid = makeUserId(randomBelow);
    ++s.ucount;
    // Saving here stores the new count, and any new id or install day, in one step.
    saveSettings(ini, s);
}
