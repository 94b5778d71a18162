// Times reading the stream header and all tags (ID3v1 and ID3v2 without pictures) of many MP3 files
// that carry a 300 KB cover (warm cache, one thread) beside mutagen reading the same (MP3(f): the
// stream info and the tags) in the same run, and counts the bytes each reads per file
// (rchar of /proc/self/io).
//   build/bench/media_tags_bench [files] [folder]
// The files are copies of one second of noise encoded by lame, each with its own title, a full set
// of ID3v2 fields, the program's own rating and groups, a JPEG of about 300 KB and an ID3v1 tag.
#include "bench_timing.h"
#include "media/advanced_tag.h"
#include "media/media_info.h"
#include "media/simple_tag.h"
#include "pictures/qt_picture_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {
const QString titleMarker = QStringLiteral("Titel Nummer 00000");

// One tagged file, then `count` copies of it that differ in their title; their names, one a line,
// in a list file.
QStringList makeFiles(const QString& folder, int count)
{
    const QString source = folder + "/source.wav", base = folder + "/base.mp3", cover = folder + "/cover.jpg";
    if (!runTool("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", "1", "pinknoise"})
        || !runTool("lame", {"--quiet", "-b", "128", source, base})
        || !runTool(
            "ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i",
             "nullsrc=s=560x560,geq=random(1)*255:random(1)*255:random(1)*255", "-frames:v", "1", "-q:v", "3", cover}))
        return {};
    TAdvancedTag tag;
    tag.setsupportedtags({"3/12", titleMarker, "Künstler", "Album", "1999", "Rock", "Kommentar", "Original",
                          "Komponist", "http://example.org", "Label", "lame", "120", "Rock/Pop", 4, 0});
    tag.SetCoverFromFile(cover, 3);
    TSimpleTag v1;
    v1.setTitle(QStringLiteral("Titel"));
    if (!tag.savetofile(base, nullptr, true) || !v1.savetofile(base))
        return {};
    std::printf("one file: %lld bytes, cover %lld bytes\n", static_cast<long long>(QFileInfo(base).size()),
                static_cast<long long>(QFileInfo(cover).size()));

    const QByteArray bytes = [&] {
        QFile in(base);
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }();
    const QByteArray marker(reinterpret_cast<const char*>(titleMarker.utf16()), titleMarker.size() * 2);
    return writeNumberedCopies(
        bytes, marker,
        [](int i) {
            const QString title =
                titleMarker.left(titleMarker.size() - 5) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            return QByteArray(reinterpret_cast<const char*>(title.utf16()), title.size() * 2);
        },
        folder, QStringLiteral("mp3"), count);
}

MeasuredReads readOurs(const QStringList& files)
{
    TSimpleTag v1;
    TAdvancedTag tag;
    qint64 checksum = 0;
    auto pass = [&] {
        for (const QString& file : files) {
            RHeaderinf info;
            TMediaInfo::ReadFrameHeader(file, false, false, nullptr, info);
            v1.loadfromfile(file);
            tag.loadfromfile(file, false);
            checksum +=
                info.Mpeg.bitrate + v1.Title().size() + tag.Title().size() + tag.Artist().size() + tag.v_rating();
        }
    };
    const MeasuredReads measured = measureReads(files.size(), pass);
    if (checksum == 0 || tag.Title().isEmpty())
        std::printf("ERROR: nothing was read\n");
    return measured;
}
}  // namespace

int main(int argc, char** argv)
{
    installPictureCodec(&qtPictureCodec());
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/tags-bench-XXXXXX" : QString());
    const QString folder = temporary.path();
    const QStringList files = makeFiles(folder, count);
    if (files.isEmpty())
        return 1;
    const MeasuredReads ours = readOurs(files);
    const std::optional<MeasuredReads> mutagen = runReadPeer(__FILE__, "media_tags_peer.py", folder);
    if (!mutagen)
        return 1;
    std::printf("%lld MP3 files with a cover, warm cache:\n", static_cast<long long>(files.size()));
    printReadComparison(files.size(), "header + ID3v1 + ID3v2 without pictures", ours, "MP3(f): stream info and tags",
                        *mutagen, "at least 3x faster than mutagen, at most 16 KiB (16384 bytes) read per file");
    return 0;
}
