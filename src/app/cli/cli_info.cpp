/*
 * Reports the stream header (MPEG, FLAC or WAV), the ID3v1 tag and the advanced tag of each file
 * given. run() reads all three for every file and gathers them into one QJsonObject. It then
 * either collects these objects into a compact JSON array, or flattens each one into indented
 * "key: value" lines with appendLines(). The helpers above run() each turn one record into JSON.
 * The exit code depends only on the header and ID3v1 reads.
 */
#include "app/cli/cli_arguments.h"
#include "app/cli/cli_command.h"
#include "app/cli/cli_output.h"
#include "media/advanced_tag.h"
#include "media/advanced_tag_fields.h"
#include "media/media_info.h"
#include "media/simple_tag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
// Copies any container with data() and size() into a QByteArray and hex-encodes it; for example
// the bytes {0xFF, 0xFB} become "fffb".
QString hex(const auto& bytes) { return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()).toHex(); }

QString formatName(RHeaderInfFormat format)
{
    switch (format) {
        case HIF_MPEG:
            return QStringLiteral("HIF_MPEG");
        case HIF_FLAC:
            return QStringLiteral("HIF_FLAC");
        case HIF_WAV:
            return QStringLiteral("HIF_WAV");
        case HIF_UNKNOWN:
            break;
    }
    return QStringLiteral("HIF_UNKNOWN");
}

QJsonObject mpegJson(const RHeaderInfMpeg& m)
{
    // Positions and counts are passed as double, the number type that JSON values carry.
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
    // "result" is the return of loadfromfile(), passed in by the caller, because the tag object
    // itself does not carry it.
    return {{"result", ok},         {"error", tag.error()},    {"tagPresent", tag.tagPresent()}, {"Track", tag.Track()},
            {"Title", tag.Title()}, {"Artist", tag.Artist()},  {"Album", tag.Album()},           {"Year", tag.Year()},
            {"genre", tag.genre()}, {"comment", tag.comment()}};
}

// The advanced tag: result, kind, the sixteen fields, the kept frames by id and the pictures.
QJsonObject advancedTagJson(const TAdvancedTag& tag, bool ok)
{
    QJsonObject object{{"result", ok},
                       {"error", tag.Error()},
                       {"TagTyp", TagTypText(tag.TagTyp(), tag.TagVers(), tag.TagSize())},
                       {"TagVers", tag.TagVers()},
                       {"TagSize", tag.TagSize()},
                       {"TagPresent", tag.TagPresent()}};
    // Each entry of AdvancedTagFields() points either to a text member or to a number member of
    // supportedtags(). A non-null text pointer picks the text member; otherwise the number member
    // is read.
    for (const RAdvancedTagField& field : AdvancedTagFields())
        object.insert(QLatin1String(field.name),
                      field.text != nullptr ? QJsonValue(tag.supportedtags().*field.text)
                                            : QJsonValue(tag.supportedtags().*field.number));
    QJsonArray frames;
    // Only the frame ids of the kept frames are listed, not their contents.
    for (const RAdvancedRawTag& frame : tag.moretags())
        frames.append(frame.framename);
    QJsonArray pictures;
    for (const RCover& cover : tag.Covers())
        pictures.append(QJsonObject{{"CoverType", cover.CoverType},
                                    {"CoverTypeText", cover.CoverTypeText},
                                    {"CoverMime", cover.CoverMime},
                                    {"size", double(cover.CoverStream.size())}});
    object.insert(QStringLiteral("moretags"), frames);
    object.insert(QStringLiteral("Covers"), pictures);
    return object;
}

// "key: value" lines, the plain fields first; nested records as "Mpeg.bitrate: 128", lists of
// plain values on one line, lists of records one per line ("Covers.0.CoverMime: image/png").
void appendLines(QString& text, const QJsonObject& object, const QString& prefix)
{
    const auto plain = [](const QJsonValue& value) { return !value.isObject() && !value.isArray(); };
    // First pass: scalars and lists of scalars, so every plain line of a level comes before its
    // nested records. QJsonObject iterates its keys in sorted order, so lines appear
    // alphabetically within each pass. std::all_of is true for an empty list, so an empty list
    // prints as "key: " with nothing after the colon.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonArray list = it->toArray();
        if (plain(*it))
            text += QStringLiteral("  %1%2: %3\n").arg(prefix, it.key(), it->toVariant().toString());
        else if (it->isArray() && std::all_of(list.begin(), list.end(), plain))
            text += QStringLiteral("  %1%2: %3\n")
                        .arg(prefix, it.key(),
                             list.toVariantList().isEmpty() ? QString() : it->toVariant().toStringList().join(", "));
    }
    // Second pass: nested objects recurse with the prefix "Key.", and object elements of a list
    // recurse with "Key.i.". For example the first cover gives "Covers.0.CoverMime: image/png".
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isObject())
            appendLines(text, it->toObject(), prefix + it.key() + QLatin1Char('.'));
        if (!it->isArray())
            continue;
        const QJsonArray list = it->toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list[i].isObject())
                appendLines(text, list[i].toObject(), prefix + it.key() + QStringLiteral(".%1.").arg(i));
    }
}

int run(const CliArguments& args)
{
    const bool scan = args.isSet(QStringLiteral("scan"));
    const bool json = args.isSet(QStringLiteral("json"));
    // Progress lines go to the error output, so standard output holds only the report.
    const PcbStatus progress = [](const QString& status) { printError(status + QLatin1Char('\n')); };
    int exitCode = 0;
    QJsonArray results;
    QString text;
    TSimpleTag tag;
    TAdvancedTag advanced;
    for (const QString& file : args.positionals()) {
        RHeaderinf info;
        // Progress is reported only with --scan, when every MPEG frame is read.
        const bool headerOk = TMediaInfo::ReadFrameHeader(file, scan, false, scan ? progress : PcbStatus(), info);
        const bool tagOk = tag.loadfromfile(file);
        // Reported in its own record; the exit code stays that of the stream header and ID3v1.
        const bool advancedOk = advanced.loadfromfile(file, true);
        // Once set to 1 the exit code stays 1, so any failing file makes the whole run end with 1.
        if (!headerOk || !tagOk)
            exitCode = 1;
        QJsonObject result{{"file", file},
                           {"result", headerOk},
                           {"Format", formatName(info.Format)},
                           {"FormatReadOk", info.FormatReadOk},
                           {"TimeSec", info.TimeSec},
                           {"isScan", info.isScan},
                           {"isVBR", info.isVBR}};
        // The text branch indexes these arrays with Format - 1, so their order must follow the
        // enum, starting with HIF_MPEG at 1.
        const QJsonObject records[] = {mpegJson(info.Mpeg), flacJson(info.Flac), waveJson(info.Wave)};
        const QString names[] = {QStringLiteral("Mpeg"), QStringLiteral("Flac"), QStringLiteral("Wave")};
        // JSON output always carries all three records, whatever format was read.
        if (json) {
            for (int i = 0; i < 3; ++i)
                result.insert(names[i], records[i]);
            result.insert(QStringLiteral("ID3v1"), id3v1Json(tag, tagOk));
            result.insert(QStringLiteral("AdvancedTag"), advancedTagJson(advanced, advancedOk));
            results.append(result);
            continue;
        }
        // As text only the record of the format that was read.
        if (info.Format != HIF_UNKNOWN)
            result.insert(names[info.Format - 1], records[info.Format - 1]);
        result.insert(QStringLiteral("ID3v1"), id3v1Json(tag, tagOk));
        result.insert(QStringLiteral("AdvancedTag"), advancedTagJson(advanced, advancedOk));
        // The file name becomes a heading line and is removed from the object, so it is not
        // printed again as a field.
        text += file + QLatin1Char('\n');
        result.remove(QStringLiteral("file"));
        appendLines(text, result, QString());
    }
    // Compact JSON puts the whole array on one line.
    printOut(json ? QString::fromUtf8(QJsonDocument(results).toJson(QJsonDocument::Compact)) + QLatin1Char('\n')
                  : text);
    return exitCode;
}
}  // namespace

const CliCommand infoCommand = {
    "info",
    "[--scan] [--json] DATEI...",
    "Zeigt die Stream-Informationen (MPEG, FLAC, WAV), das ID3v1-Tag und das erweiterte Tag (Felder, weitere Frames, "
    "Bilder) jeder Datei; --scan liest alle MPEG-Frames.",
    {{"scan", {}, "liest alle MPEG-Frames, nicht nur die ersten; der Fortschritt steht auf der Fehlerausgabe"},
     {"json", {}, "gibt JSON aus: eine Liste mit einem Eintrag je Datei, Schlüssel wie die Felder der Datensätze"}},
    {{"DATEI", "die Mediendateien", true}},
    run};
