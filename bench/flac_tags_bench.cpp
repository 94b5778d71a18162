// Times reading the stream header and all text fields of many FLAC files that carry a 300 KB
// picture (warm cache, one thread, pictures not asked for) beside mutagen reading the same
// (FLAC(f): stream info and comments) in the same run, and counts the bytes each reads per file
// (rchar of /proc/self/io).
//   build/bench/flac_tags_bench [files] [folder]
// The files are copies of a fifth of a second of noise encoded by flac, each with its own title, a
// full set of comments and a JPEG of about 300 KB, written by our own FLAC writer.
#include "bench_timing.h"
#include "media/advanced_tag.h"
#include "media/media_info.h"
#include "pictures/qt_picture_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
const QString titleMarker = QStringLiteral("Titel Nummer 00000");

// One tagged file, then `count` copies of it that differ in their title; their names, one a line,
// in a list file.
QStringList makeFiles(const QString& folder, int count)
{
    const QString source = folder + "/source.wav", base = folder + "/base.flac", cover = folder + "/cover.jpg";
    if (!runTool("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", "0.2", "pinknoise"})
        || !runTool("flac", {"-s", "-f", source, "-o", base})
        || !runTool(
            "ffmpeg",
            {"-v", "error", "-y", "-f", "lavfi", "-i",
             "nullsrc=s=560x560,geq=random(1)*255:random(1)*255:random(1)*255", "-frames:v", "1", "-q:v", "3", cover}))
        return {};
    TAdvancedTag tag;
    tag.setsupportedtags({"3/12", titleMarker, "Künstler", "Album", "1999", "Rock", "Kommentar", "Original",
                          "Komponist", "", "Label", "flac", "120", "", 0, 0});
    tag.SetCoverFromFile(cover, 3);
    if (!tag.savetofile(base, nullptr, true))
        return {};
    std::printf("one file: %lld bytes, cover %lld bytes\n", static_cast<long long>(QFileInfo(base).size()),
                static_cast<long long>(QFileInfo(cover).size()));
    QFile in(base);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const QByteArray marker = titleMarker.toUtf8();
    return writeNumberedCopies(
        bytes, marker,
        [&marker](int i) { return marker.left(marker.size() - 5) + QByteArray::number(i).rightJustified(5, '0'); },
        folder, QStringLiteral("flac"), count);
}

MeasuredReads readOurs(const QStringList& files)
{
    TAdvancedTag tag;
    qint64 checksum = 0;
    const MeasuredReads measured = measureReads(files.size(), [&] {
        for (const QString& file : files) {
            RHeaderinf info;
            TMediaInfo::ReadFrameHeader(file, false, false, nullptr, info);
            tag.loadfromfile(file, false);
            checksum += info.Flac.samlingRate + tag.Title().size() + tag.Artist().size() + tag.Composer().size();
        }
    });
    if (checksum == 0 || tag.Title().isEmpty())
        std::printf("ERROR: nothing was read\n");
    return measured;
}
}  // namespace

int main(int argc, char** argv)
{
    installPictureCodec(&qtPictureCodec());
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/flac-tags-bench-XXXXXX" : QString());
    const QStringList files = makeFiles(temporary.path(), count);
    if (files.isEmpty())
        return 1;
    const MeasuredReads ours = readOurs(files);
    const std::optional<MeasuredReads> mutagen = runReadPeer(__FILE__, "flac_tags_peer.py", temporary.path());
    if (!mutagen)
        return 1;
    std::printf("%lld FLAC files with a picture, warm cache:\n", static_cast<long long>(files.size()));
    printReadComparison(files.size(), "header + comments without pictures", ours, "FLAC(f): stream info and comments",
                        *mutagen, "at least 5x faster than mutagen, at most 16 KiB (16384 bytes) read per file");
    return 0;
}
