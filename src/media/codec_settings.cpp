/*
 * Loads and saves CodecSettings in the DECODER and ENCODER sections of an IniFile. The two
 * booleans are handled directly. Every string member goes through the stringKeys table, which ties
 * a section and key name to a member pointer, so load, save and the unstorable check all walk the
 * same list in the same order. Each string is escaped on write and unescaped on read, by the rule
 * codecValueEscape picks from its key name.
 */
#include "media/codec_settings.h"

#include "storage/ini_file.h"

namespace {
struct StringKey {
    const char* section;
    const char* key;
    // Points to the QString member that this key reads and writes.
    QString CodecSettings::*member;
};

// A string member added to CodecSettings needs a row here, or it is neither loaded nor saved.
const StringKey stringKeys[] = {
    {"DECODER", "ExtDecoderCMD", &CodecSettings::ExtDecoderCMD},
    {"DECODER", "ExtDecoderPipeoutParam", &CodecSettings::ExtDecoderPipeoutParam},
    {"DECODER", "ExtDecoderTempDir", &CodecSettings::ExtDecoderTempDir},
    {"ENCODER", "ExtEncoderCMD", &CodecSettings::ExtEncoderCMD},
    {"ENCODER", "ExtEncoderParamFrei", &CodecSettings::ExtEncoderParamFrei},
    {"ENCODER", "ExtEncoderParamIn", &CodecSettings::ExtEncoderParamIn},
    {"ENCODER", "ExtEncoderParamOut", &CodecSettings::ExtEncoderParamOut},
    {"ENCODER", "ExtEncoderFormats", &CodecSettings::ExtEncoderFormats},
    {"ENCODER", "ExtEncoderHelp", &CodecSettings::ExtEncoderHelp},
    {"ENCODER", "ExtEncoderParamOffset", &CodecSettings::ExtEncoderParamOffset},
    {"ENCODER", "ExtEncoderAuswahlOffset", &CodecSettings::ExtEncoderAuswahlOffset},
    {"ENCODER", "ExtEncoderParamLimit", &CodecSettings::ExtEncoderParamLimit},
    {"ENCODER", "ExtEncoderAuswahlLimit", &CodecSettings::ExtEncoderAuswahlLimit},
    {"ENCODER", "ExtEncoderParamSamplingrate", &CodecSettings::ExtEncoderParamSamplingrate},
    {"ENCODER", "ExtEncoderAuswahlSamplingrate", &CodecSettings::ExtEncoderAuswahlSamplingrate},
    {"ENCODER", "ExtEncoderParamChannels", &CodecSettings::ExtEncoderParamChannels},
    {"ENCODER", "ExtEncoderAuswahlChannels", &CodecSettings::ExtEncoderAuswahlChannels},
    {"ENCODER", "ExtEncoderParamBitrate", &CodecSettings::ExtEncoderParamBitrate},
    {"ENCODER", "ExtEncoderAuswahlBitrate", &CodecSettings::ExtEncoderAuswahlBitrate},
    {"ENCODER", "ExtEncoderParamFramerate", &CodecSettings::ExtEncoderParamFramerate},
    {"ENCODER", "ExtEncoderAuswahlFramerate", &CodecSettings::ExtEncoderAuswahlFramerate},
    {"ENCODER", "ExtEncoderParamScale", &CodecSettings::ExtEncoderParamScale},
    {"ENCODER", "ExtEncoderAuswahlScale", &CodecSettings::ExtEncoderAuswahlScale},
};

const QString decoder = QStringLiteral("DECODER");
const QString useKey = QStringLiteral("ExtDecoderVerwenden");
const QString pipeKey = QStringLiteral("ExtDecoderPipeModus");
}  // namespace

CodecValueEscape codecValueEscape(const QString& key)
{
    // Key names compare without regard to case. ExtEncoderHelp is the only key stored unchanged;
    // the two scale keys map '=', and every other key maps '"'.
    if (key.compare(QLatin1String("ExtEncoderHelp"), Qt::CaseInsensitive) == 0)
        return CodecValueEscape::None;
    if (key.compare(QLatin1String("ExtEncoderParamScale"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("ExtEncoderAuswahlScale"), Qt::CaseInsensitive) == 0)
        return CodecValueEscape::EqualsAsDollar;
    return CodecValueEscape::QuoteAsHash;
}

QString escapeCodecValue(const QString& value, CodecValueEscape escape)
{
    // Both directions trim first, so leading and trailing spaces never survive a save and load.
    QString stored = value.trimmed();
    switch (escape) {
        case CodecValueEscape::QuoteAsHash:
            return stored.replace(QLatin1Char('"'), QLatin1Char('#'));
        case CodecValueEscape::EqualsAsDollar:
            return stored.replace(QLatin1Char('='), QLatin1Char('$'));
        case CodecValueEscape::None:
            return stored;
    }
    return stored;
}

QString unescapeCodecValue(const QString& stored, CodecValueEscape escape)
{
    QString value = stored.trimmed();
    switch (escape) {
        case CodecValueEscape::QuoteAsHash:
            return value.replace(QLatin1Char('#'), QLatin1Char('"'));
        case CodecValueEscape::EqualsAsDollar:
            return value.replace(QLatin1Char('$'), QLatin1Char('='));
        case CodecValueEscape::None:
            return value;
    }
    return value;
}

QStringList unstorableCodecKeys(const CodecSettings& settings)
{
    QStringList keys;
    for (const StringKey& k : stringKeys) {
        const QString key = QString::fromLatin1(k.key);
        const QString& value = settings.*k.member;
        // Simulates a save and a load and compares the result with the trimmed value, so
        // whitespace alone never flags a key. For example, a value containing '#' under
        // QuoteAsHash stays '#' when escaped but comes back as '"', so its key is listed.
        if (unescapeCodecValue(escapeCodecValue(value, codecValueEscape(key)), codecValueEscape(key))
            != value.trimmed())
            keys << key;
    }
    return keys;
}

void loadCodecSettings(const IniFile& ini, CodecSettings& settings)
{
    // A missing boolean reads as false. A missing string reads as empty text, which unescapes to
    // empty.
    settings.ExtDecoderVerwenden = ini.readBool(decoder, useKey, false);
    settings.ExtDecoderPipeModus = ini.readBool(decoder, pipeKey, false);
    for (const StringKey& k : stringKeys) {
        const QString key = QString::fromLatin1(k.key);
        settings.*k.member =
            unescapeCodecValue(ini.readString(QString::fromLatin1(k.section), key, QString()), codecValueEscape(key));
    }
}

void saveCodecSettings(IniFile& ini, const CodecSettings& settings)
{
    ini.writeBool(decoder, useKey, settings.ExtDecoderVerwenden);
    ini.writeBool(decoder, pipeKey, settings.ExtDecoderPipeModus);
    for (const StringKey& k : stringKeys) {
        const QString key = QString::fromLatin1(k.key);
        // Values are escaped after trimming, and the booleans are written before the strings.
        ini.writeString(QString::fromLatin1(k.section), key,
                        escapeCodecValue(settings.*k.member, codecValueEscape(key)));
    }
}
