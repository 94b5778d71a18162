#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// The external decoder and encoder (sections DECODER and ENCODER of the settings file).
struct CodecSettings {
    bool ExtDecoderVerwenden = false;
    bool ExtDecoderPipeModus = false;
    QString ExtDecoderCMD;
    QString ExtDecoderPipeoutParam;
    QString ExtDecoderTempDir;

    QString ExtEncoderCMD;
    QString ExtEncoderParamFrei;
    QString ExtEncoderParamIn;
    QString ExtEncoderParamOut;
    QString ExtEncoderFormats;
    QString ExtEncoderHelp;
    QString ExtEncoderParamOffset;
    QString ExtEncoderAuswahlOffset;
    QString ExtEncoderParamLimit;
    QString ExtEncoderAuswahlLimit;
    QString ExtEncoderParamSamplingrate;
    QString ExtEncoderAuswahlSamplingrate;
    QString ExtEncoderParamChannels;
    QString ExtEncoderAuswahlChannels;
    QString ExtEncoderParamBitrate;
    QString ExtEncoderAuswahlBitrate;
    QString ExtEncoderParamFramerate;
    QString ExtEncoderAuswahlFramerate;
    QString ExtEncoderParamScale;
    QString ExtEncoderAuswahlScale;

    bool operator==(const CodecSettings&) const = default;
};

// How a string key is kept in the settings file: most store '"' as '#', the scale keys store '='
// as '$', the help parameter is stored unchanged. Reading maps back, so '#' or '$' typed by the
// user comes back as '"' or '='.
enum class CodecValueEscape { QuoteAsHash, EqualsAsDollar, None };
CodecValueEscape codecValueEscape(const QString& key);
QString escapeCodecValue(const QString& value, CodecValueEscape escape);
QString unescapeCodecValue(const QString& stored, CodecValueEscape escape);

// The keys whose value would come back changed from the settings file (a '#' where '"' is stored
// as '#', a '$' where '=' is stored as '$'), in the order of the file.
QStringList unstorableCodecKeys(const CodecSettings& settings);

void loadCodecSettings(const IniFile& ini, CodecSettings& settings);
void saveCodecSettings(IniFile& ini, const CodecSettings& settings);
