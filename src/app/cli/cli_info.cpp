#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "media/media_info.h"
#include "media/simple_tag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {
QString hex(const auto& bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()).toHex(); }

QString formatName(RHeaderInfFormat format)
{
    switch (format) {
    case HIF_MPEG: return QStringLiteral("HIF_MPEG");
    case HIF_FLAC: return QStringLiteral("HIF_FLAC");
    case HIF_WAV: return QStringLiteral("HIF_WAV");
    case HIF_UNKNOWN: break;
    }
    return QStringLiteral("HIF_UNKNOWN");
}

QJsonObject mpegJson(const RHeaderInfMpeg& m)
{
    return {{"headerposfirst", double(m.headerposfirst)},
            {"headerbuffirst", hex(m.headerbuffirst)},
            {"headerbuflastread", hex(m.headerbuflastread)},
            {"headerreadcount", double(m.headerreadcount)},
            {"framegr", m.framegr},
            {"framezeit", m.framezeit},
            {"vers", m.vers},
            {"layer", m.layer},
            {"prot", m.prot},
            {"bitrate", m.bitrate},
            {"samplingrate", m.samplingrate},
            {"padding", m.padding},
            {"privatebit", m.privatebit},
            {"channels", m.channels},
            {"channelmode", m.channelmode},
            {"modeextension", m.modeextension},
            {"copyright", m.copyright},
            {"original", m.original},
            {"emphasis", m.emphasis}};
}

QJsonObject flacJson(const RHeaderInfFLAC& f)
{
    return {{"datapos", double(f.datapos)},
            {"minBlockSize", f.minBlockSize},
            {"maxBlockSize", f.maxBlockSize},
            {"minFrameSize", f.minFrameSize},
            {"maxFrameSize", f.maxFrameSize},
            {"samlingRate", f.samlingRate},
            {"channels", f.channels},
            {"bitsPerSample", f.bitsPerSample},
            {"totalNumberOfSamples", double(f.totalNumberOfSamples)},
            {"md5AudioData", hex(f.md5AudioData)}};
}

QJsonObject waveJson(const RHeaderInfWav& w)
{
    const tWAVEFORMATEX& f = w.WaveFormatEx;
    return {{"datapos", double(w.datapos)},
            {"WaveFormatEx",
             QJsonObject{{"wFormatTag", f.wFormatTag},
                         {"nChannels", f.nChannels},
                         {"nSamplesPerSec", double(f.nSamplesPerSec)},
                         {"nAvgBytesPerSec", double(f.nAvgBytesPerSec)},
                         {"nBlockAlign", f.nBlockAlign},
                         {"wBitsPerSample", f.wBitsPerSample},
                         {"cbSize", f.cbSize}}}};
}

QJsonObject id3v1Json(const TSimpleTag& tag, bool ok)
{
    return {{"result", ok},        {"error", tag.error()},   {"tagPresent", tag.tagPresent()},
            {"Track", tag.Track()}, {"Title", tag.Title()},   {"Artist", tag.Artist()},
            {"Album", tag.Album()}, {"Year", tag.Year()},     {"genre", tag.genre()},
            {"comment", tag.comment()}};
}

// "key: value" lines, the plain fields first; nested records as "Mpeg.bitrate: 128".
void appendLines(QString& text, const QJsonObject& object, const QString& prefix)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!it->isObject())
            text += QStringLiteral("  %1%2: %3\n").arg(prefix, it.key(), it->toVariant().toString());
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it->isObject())
            appendLines(text, it->toObject(), prefix + it.key() + QLatin1Char('.'));
}

struct InfoOptions {
    bool scan = false;
    bool json = false;
    QStringList files;
};

std::optional<InfoOptions> parse(const QStringList& args)
{
    InfoOptions options;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--scan"))
            options.scan = true;
        else if (arg == QLatin1String("--json"))
            options.json = true;
        else if (!arg.isEmpty() && !arg.startsWith(QLatin1String("--")))
            options.files << arg;
        else
            return std::nullopt;
    }
    if (options.files.isEmpty())
        return std::nullopt;
    return options;
}

int run(const QStringList& args)
{
    const std::optional<InfoOptions> options = parse(args);
    if (!options) {
        printError(QStringLiteral("Aufruf: veltrasond-cli info [--scan] [--json] DATEI...\n"));
        return 2;
    }
    const bool scan = options->scan;
    const bool json = options->json;
    const PcbStatus progress = [](const QString& status) { printError(status + QLatin1Char('\n')); };
    int exitCode = 0;
    QJsonArray results;
    QString text;
    TSimpleTag tag;
    for (const QString& file : options->files) {
        RHeaderinf info;
        const bool headerOk = TMediaInfo::ReadFrameHeader(file, scan, false, scan ? progress : PcbStatus(), info);
        const bool tagOk = tag.loadfromfile(file);
        if (!headerOk || !tagOk)
            exitCode = 1;
        QJsonObject result{{"file", file},
                           {"result", headerOk},
                           {"Format", formatName(info.Format)},
                           {"FormatReadOk", info.FormatReadOk},
                           {"TimeSec", info.TimeSec},
                           {"isScan", info.isScan},
                           {"isVBR", info.isVBR}};
        const QJsonObject records[] = {mpegJson(info.Mpeg), flacJson(info.Flac), waveJson(info.Wave)};
        const QString names[] = {QStringLiteral("Mpeg"), QStringLiteral("Flac"), QStringLiteral("Wave")};
        if (json) {
            for (int i = 0; i < 3; ++i)
                result.insert(names[i], records[i]);
            result.insert(QStringLiteral("ID3v1"), id3v1Json(tag, tagOk));
            results.append(result);
            continue;
        }
        // As text only the record of the format that was read.
        if (info.Format != HIF_UNKNOWN)
            result.insert(names[info.Format - 1], records[info.Format - 1]);
        result.insert(QStringLiteral("ID3v1"), id3v1Json(tag, tagOk));
        text += file + QLatin1Char('\n');
        result.remove(QStringLiteral("file"));
        appendLines(text, result, QString());
    }
    printOut(json ? QString::fromUtf8(QJsonDocument(results).toJson(QJsonDocument::Compact)) + QLatin1Char('\n') : text);
    return exitCode;
}
}  // namespace

const CliCommand infoCommand = {"info", "[--scan] [--json] DATEI...",
                                "Zeigt die Stream-Informationen (MPEG, FLAC, WAV) und das ID3v1-Tag jeder Datei; "
                                "--scan liest alle MPEG-Frames.",
                                run};
