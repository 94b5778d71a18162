#pragma once

// Audio files made by the real encoders, once per test program, in a temporary folder: the source
// is 10 s of amplitude-modulated pink noise (so that VBR encodings really vary).

#include "support/test_environment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

// Standard output of a tool that must succeed (the test fails otherwise).
inline QString toolOutput(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The first block after the FLAC marker swapped with the second, so STREAMINFO is not first.
inline QByteArray streamInfoSecond(const QByteArray& flac)
{
    const qint64 second = 4 + 4 + 34;
    const qint64 secondLength = 4 + (qFromBigEndian<quint32>(flac.constData() + second) & 0xFFFFFF);
    return "fLaC" + flac.mid(second, secondLength) + flac.mid(4, 38) + flac.mid(second + secondLength);
}

// A chunk of odd size (with its pad byte, as RIFF wants it) put before the data chunk of a plain
// 44-byte-header WAV.
inline QByteArray withOddListChunk(const QByteArray& wav)
{
    QByteArray list = "LIST" + QByteArray(4, '\0') + "INFOICMT" + QByteArray("\x03\0\0\0", 4) + "abc";
    qToLittleEndian<quint32>(static_cast<quint32>(list.size() - 8), list.data() + 4);
    list += '\0';
    QByteArray result = wav.left(36) + list + wav.mid(36);
    qToLittleEndian<quint32>(static_cast<quint32>(result.size() - 8), result.data() + 4);
    return result;
}

class MediaFixtures {
public:
    // Tools the fixtures need; a test skips when one is missing.
    static QString missingTool()
    {
        for (const char* tool : {"sox", "lame", "flac", "ffmpeg"})
            if (findTool(tool).isEmpty())
                return QString::fromLatin1(tool);
        return {};
    }

    static const MediaFixtures& instance()
    {
        static const MediaFixtures fixtures;
        return fixtures;
    }

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Every fixture, for the tests that treat them all alike.
    QStringList all() const
    {
        QStringList paths;
        for (const char* name : names)
            paths << path(name);
        return paths;
    }

    static constexpr const char* names[] = {
        "cbr.mp3",          // 128 kbit/s, ID3v2 tag in front, no Info frame
        "vbr.mp3",          // -V2 with a Xing frame
        "mpeg2.mp3",        // MPEG-2 at 22.05 kHz, 64 kbit/s
        "stereo16.flac",    // 44.1 kHz, 16 bit
        "surround24.flac",  // 96 kHz, 24 bit, 6 channels
        "streaminfo-second.flac",
        "sox.wav",          // plain 16-bit stereo
        "odd-list.wav",     // sox.wav with a LIST chunk of odd size before the data
        "ffmpeg-info.wav",  // a LIST INFO chunk written by ffmpeg
        "ffmpeg-6ch.wav",   // WAVE_FORMAT_EXTENSIBLE, 6 channels, 48 kHz
    };

private:
    MediaFixtures()
    {
        if (!missingTool().isEmpty())
            return;
        const QString source = path("source.wav");
        toolOutput(
            "sox",
            {"-n", "-r", "44100", "-c", "2", "-b", "16", source, "synth", "10", "pinknoise", "tremolo", "0.5", "80"});
        toolOutput("lame", {"--quiet", "-b", "128", "-t", "--add-id3v2", "--tt", "Titel", source, path("cbr.mp3")});
        toolOutput("lame", {"--quiet", "-V2", source, path("vbr.mp3")});
        toolOutput("lame", {"--quiet", "--resample", "22.05", "-b", "64", source, path("mpeg2.mp3")});
        toolOutput("flac", {"-s", "-f", source, "-o", path("stereo16.flac")});
        const QString surround = path("surround.wav");
        toolOutput("sox", {"-n", "-r", "96000", "-c", "6", "-b", "24", surround, "synth", "3", "sine", "440"});
        toolOutput("flac", {"-s", "-f", surround, "-o", path("surround24.flac")});
        writeFile(path("streaminfo-second.flac"), streamInfoSecond(readFile(path("stereo16.flac"))));
        toolOutput("sox", {source, path("sox.wav")});
        writeFile(path("odd-list.wav"), withOddListChunk(readFile(path("sox.wav"))));
        toolOutput("ffmpeg",
                   {"-v", "error", "-y", "-i", source, "-metadata", "title=abcd", "-c:a", "pcm_s16le",
                    path("ffmpeg-info.wav")});
        toolOutput("ffmpeg",
                   {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3:sample_rate=48000", "-ac",
                    "6", path("ffmpeg-6ch.wav")});
    }

    QTemporaryDir dir_;
};

#define SKIP_WITHOUT_FIXTURE_TOOLS()                                                      \
    do {                                                                                  \
        if (const QString tool = MediaFixtures::missingTool(); !tool.isEmpty())           \
            GTEST_SKIP() << tool.toStdString() << " is not installed (scripts/setup.sh)"; \
    } while (0)
