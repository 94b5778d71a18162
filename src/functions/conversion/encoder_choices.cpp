/*
 * Turns the ';'-separated lists of the encoder settings into the entries and starting selections
 * of the conversion form's choice boxes, and from those builds the form's default options. Each
 * list goes through liste_fuellen, and all calls share one fehlt flag, so any empty list, or a
 * blank encoder command, marks the choices as incomplete.
 */
#include "functions/conversion/encoder_choices.h"

EncoderChoice liste_fuellen(const QString& liste, const QString& vorgabe, bool& fehlt)
{
    EncoderChoice choice;
    for (const QString& entry : liste.split(QLatin1Char(';'))) {
        const QString item = entry.trimmed();
        if (item.isEmpty())
            continue;
        // A later match overwrites an earlier one, so the last matching entry wins. The index is
        // taken before appending, so it is that entry's position: "128;256;320" with "256" selects
        // 1.
        if (!vorgabe.isEmpty() && item.contains(vorgabe, Qt::CaseInsensitive))
            choice.selected = choice.items.size();
        choice.items << item;
    }
    // fehlt is only ever set, never cleared, so it adds up across the calls of conversionChoices.
    if (choice.items.isEmpty())
        fehlt = true;
    else if (choice.selected < 0)
        choice.selected = 0;
    return choice;
}

ConversionChoices conversionChoices(const CodecSettings& settings)
{
    ConversionChoices c;
    c.fehlt = settings.ExtEncoderCMD.trimmed().isEmpty();
    c.formats = liste_fuellen(settings.ExtEncoderFormats, QStringLiteral("mp3"), c.fehlt);
    c.bitrates = liste_fuellen(settings.ExtEncoderAuswahlBitrate, QStringLiteral("256"), c.fehlt);
    c.samplingrates = liste_fuellen(settings.ExtEncoderAuswahlSamplingrate, QStringLiteral("44100"), c.fehlt);
    c.channels = liste_fuellen(settings.ExtEncoderAuswahlChannels, QStringLiteral("2"), c.fehlt);
    c.framerates = liste_fuellen(settings.ExtEncoderAuswahlFramerate, QStringLiteral("25"), c.fehlt);
    // Resolutions have no preferred entry, so the first one is selected.
    c.resolutions = liste_fuellen(settings.ExtEncoderAuswahlScale, QString(), c.fehlt);
    c.offset = settings.ExtEncoderAuswahlOffset;
    c.limit = settings.ExtEncoderAuswahlLimit;
    return c;
}

ConversionOptions defaultConversionOptions(const ConversionChoices& choices)
{
    ConversionOptions o;
    // current() is empty for an empty list, so a missing format list gives an empty format, which
    // kommando_bauen refuses.
    o.format = choices.formats.current();
    o.bitrate.value = choices.bitrates.current();
    o.samplingrate.value = choices.samplingrates.current();
    o.channels.value = choices.channels.current();
    o.framerate.value = choices.framerates.current();
    o.resolution.value = choices.resolutions.current();
    o.offset.value = choices.offset;
    o.limit.value = choices.limit;
    return o;
}
