#pragma once

#include "functions/conversion/conversion_options.h"
#include "media/codec_settings.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The values the conversion form offers, taken from the encoder settings, and its starting choices.

// The entries of one choice box and the selected one.
struct EncoderChoice {
    QStringList items;
    qsizetype selected = -1;
    QString current() const { return selected >= 0 ? items.at(selected) : QString(); }
};

// Fills a choice from a ";"-separated list (entries trimmed, empty ones left out). The last entry
// that contains `vorgabe` (ignoring case) is selected, else the first. An empty list sets fehlt.
EncoderChoice liste_fuellen(const QString& liste, const QString& vorgabe, bool& fehlt);

struct ConversionChoices {
    EncoderChoice formats;        // selected: the last one with "mp3"
    EncoderChoice bitrates;       // "256"
    EncoderChoice samplingrates;  // "44100"
    EncoderChoice channels;       // "2"
    EncoderChoice framerates;     // "25"
    EncoderChoice resolutions;    // the first
    QString offset;               // the start point's default value
    QString limit;                // the end point's
    bool fehlt = false;           // no encoder, or a list is missing: the form warns
};
ConversionChoices conversionChoices(const CodecSettings& settings);

inline QString noEncoderText()
{
    return QCoreApplication::translate(
        "EncoderChoices",
        "Es ist kein Encoder Konfiguriert, ohne diesen kann die Funktion nicht verwendet werden. Bitte prüfen Sie die "
        "Decodereinstellungen unter Konfiguration -> Decodereinstellungen!");
}

// The form's choices when it opens: the selected entries, next to the source, only the bit rate on.
ConversionOptions defaultConversionOptions(const ConversionChoices& choices);
