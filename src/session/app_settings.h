#pragma once

#include "media/codec_settings.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class IniFile;

// Every setting the program keeps in its settings file, with its default.
struct AppSettings {
    int instdatum = 0;  // install day, days since 30 December 1899
    QString progvers;   // program version of the last start
    QString userid;
    int ucount = 0;  // number of program starts
    bool debugstart = false;
    bool dpiscaling = true;
    bool barrierefrei = false;
    bool unicodetags = true;
    bool endgueltigloeschen = false;  // delete files for good instead of moving them into the trash
    QChar replacefilechar = QLatin1Char(' ');
    int dpabfragepos = 1;
    QStringList letztezusammenstellung;  // at most 25 entries
    CodecSettings codecs;
};

inline constexpr int maxCompositionEntries = 25;

void loadSettings(const IniFile& ini, AppSettings& settings);
void saveSettings(IniFile& ini, const AppSettings& settings);

// Day number of a date as the settings file keeps it (days since 30 December 1899).
int daySerial(const QDate& date);

// 25 letters 'A'..'Y' drawn with `randomBelow(25)`.
QString makeUserId(const std::function<int(int)>& randomBelow);

// The bookkeeping of every start: counts it, makes the user id once, and on a new program version
// (or a missing install day) sets the install day to today and forgets the main window placement.
void registerProgramStart(IniFile& ini, AppSettings& settings, const QString& programversion, int today,
                          const std::function<int(int)>& randomBelow);
