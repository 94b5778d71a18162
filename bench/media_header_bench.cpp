// Times reading the stream header and the ID3v1 tag of many MP3 files (warm cache, one thread)
// beside mutagen reading the same (MP3(f).info and the ID3v1 fields) in the same run.
//   build/bench/media_header_bench [files] [folder]
// The files are copies of noise encoded by lame, each with its own ID3v1 tag: one second at a
// constant 128 kbit/s (the header reader stops after 10 frames, so the length does not matter), and
// a fiftieth as many 30-second -V2 files (VBR is read to the end; mutagen reads the Xing frame).
#include "bench_timing.h"
#include "media/media_info.h"
#include "media/simple_tag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {
// `count` copies of one encoding, each with its own ID3v1 tag; their names, one a line, in a list file.
QStringList makeFiles(const QString& folder, const QString& source, const QStringList& lameOptions, int count)
{
    const QString base = folder + "/base.mp3";
    if (!runTool("lame", QStringList{"--quiet"} + lameOptions + QStringList{source, base}))
        return {};
    QStringList files;
    TSimpleTag tag;
    for (int i = 0; i < count; ++i) {
        const QString file = QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        if (!QFile::copy(base, file))
            return {};
        tag.setTitle(QStringLiteral("Titel Nummer %1").arg(i));
        tag.setArtist(QStringLiteral("Künstler %1").arg(i % 97));
        tag.setTrack(QString::number(i % 20 + 1));
        tag.setgenre(QStringLiteral("Rock"));
        tag.savetofile(file);
        files << file;
    }
    QFile::remove(base);
    QFile listing(folder + "/files.txt");
    listing.open(QIODevice::WriteOnly);
    listing.write(files.join('\n').toUtf8());
    return files;
}

double readOurs(const QStringList& files)
{
    TSimpleTag tag;
    double checksum = 0;
    auto pass = [&] {
        for (const QString& file : files) {
            RHeaderinf info;
            TMediaInfo::ReadFrameHeader(file, false, false, nullptr, info);
            tag.loadfromfile(file);
            checksum += info.TimeSec + info.Mpeg.bitrate + tag.Title().size();
        }
    };
    pass();  // warms the cache
    const double time = best(3, pass);
    if (checksum == 0)
        std::printf("ERROR: nothing was read\n");
    return time;
}

void compare(const char* kind, const QString& folder, const QStringList& files, const QString& peerScript)
{
    const double ours = readOurs(files);
    QByteArray peerOutput;
    if (!runTool("/usr/bin/python3", {peerScript, folder + "/files.txt"}, &peerOutput))
        return;
    const double peer = peerOutput.trimmed().toDouble();
    std::printf("%s, %lld files:\n", kind, static_cast<long long>(files.size()));
    std::printf("  ours:    %.3f s  (%.0f files/s, header + ID3v1)\n", ours, files.size() / ours);
    std::printf("  mutagen: %.3f s  (%.0f files/s, MP3(f).info + ID3v1 fields)\n", peer, files.size() / peer);
    std::printf("  ours is %.1fx as fast as mutagen\n", peer / ours);
}
}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir temporary(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/media-bench-XXXXXX" : QString());
    const QString root = temporary.path();
    const QString peerScript = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/media_header_peer.py";
    struct Set {
        const char* kind;
        const char* seconds;
        QStringList lame;
        int count;
    };
    const Set sets[] = {{"CBR 128 kbit/s, 1 s", "1", {"-b", "128"}, count},
                        {"VBR -V2, 30 s (read to the end)", "30", {"-V2"}, std::max(1, count / 50)}};
    for (const Set& set : sets) {
        const QString folder = root + "/" + QString::fromLatin1(set.kind).section(' ', 0, 0);
        QDir().mkpath(folder);
        const QString source = folder + "/source.wav";
        if (!runTool("sox",
                     {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", set.seconds, "pinknoise", "tremolo",
                      "0.5", "20"}))
            return 1;
        const QStringList files = makeFiles(folder, source, set.lame, set.count);
        if (files.isEmpty())
            return 1;
        compare(set.kind, folder, files, peerScript);
    }
    std::printf("goal: at least 5x faster than mutagen on the constant-bitrate set\n");
    return 0;
}
