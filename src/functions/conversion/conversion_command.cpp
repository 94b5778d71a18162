/*
 * Builds the encoder command template from the codec settings and the form's choices, refusing
 * with a warning when the encoder, the format, an output folder or a switched-on option's value is
 * missing. Parts are joined with single blanks in a fixed order: program, free part, input part,
 * then the options as bitrate, sampling rate, channels, frame rate, scale, offset and limit, then
 * the user's free parameters and the output part.
 */
#include "functions/conversion/conversion_command.h"

#include "functions/conversion/encoder_choices.h"
#include "platform/notifier.h"

#include <QCoreApplication>

#include <utility>

std::optional<QString> kommando_bauen(const CodecSettings& s, const ConversionOptions& o)
{
    if (s.ExtEncoderCMD.trimmed().isEmpty()) {
        showWarning(noEncoderText());
        return std::nullopt;
    }
    if (o.format.trimmed().isEmpty()) {
        showWarning(QCoreApplication::translate("ConversionCommand", "Es muss ein Ausgabeformat gewählt werden!"));
        return std::nullopt;
    }
    // The folder is required only when outputs do not go next to their sources.
    if (!o.nextToSource && o.destpath.trimmed().isEmpty()) {
        showWarning(QCoreApplication::translate(
            "ConversionCommand", "Es muss ein Ausgabeverzeichnis gewählt werden oder die Option deaktiviert werden!"));
        return std::nullopt;
    }
    const QString blank = QStringLiteral(" ");
    QString cmd = s.ExtEncoderCMD + blank + s.ExtEncoderParamFrei + blank + s.ExtEncoderParamIn + blank;
    const std::pair<const QString&, const EncoderOption&> options[] = {
        {s.ExtEncoderParamBitrate, o.bitrate},   {s.ExtEncoderParamSamplingrate, o.samplingrate},
        {s.ExtEncoderParamChannels, o.channels}, {s.ExtEncoderParamFramerate, o.framerate},
        {s.ExtEncoderParamScale, o.resolution},  {s.ExtEncoderParamOffset, o.offset},
        {s.ExtEncoderParamLimit, o.limit},
    };
    for (const auto& [optionText, option] : options) {
        if (!option.on)
            continue;
        // A value made only of blanks counts as missing, and a checked option with such a value
        // stops the whole build instead of being left out.
        if (option.value.trimmed().isEmpty()) {
            showWarning(QCoreApplication::translate("ConversionCommand", "Bitte gewählte Paramter ausfüllen!"));
            return std::nullopt;
        }
        cmd += optionText + blank + option.value + blank;
    }
    // Unlike the options, an empty free parameter is simply left out with no warning, while one
    // made of blanks alone is still added.
    if (o.userParameter.on && !o.userParameter.value.isEmpty())
        cmd += blank + o.userParameter.value + blank;
    return cmd + s.ExtEncoderParamOut;
}
