/*
 * Checks that setting only the title and artist through the command-line tool leaves every other
 * ID3v2 frame as mutagen reads it. Tags come from three writers: a mutagen script (2.2, 2.3 and
 * 2.4), eyeD3 (2.3 and 2.4) and the id3v2 tool. framesOf turns every frame into its mutagen repr
 * string, keyed by frame key, plus a "version" entry. The test snapshots the frames, runs the
 * write, and snapshots again. It then expects a 2.3 tag with the new TIT2 and TPE1, while every
 * remaining key and repr must match the earlier snapshot.
 */
#include "../app/cli_run.h"
#include "media_fixtures.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>

// A title and artist write through veltrasond-cli leaves every other frame of tags written by
// mutagen, eyeD3 and id3v2 as mutagen read it before, frame by frame.

namespace {
// Writes a tag of version 2.2, 2.3 or 2.4 in front of the audio, its frame bodies made by mutagen
// (which writes neither 2.2 nor compressed frames itself): lyrics, an album artist, several
// comments, user URLs, ratings of other players with play counters, TXXX, the iTunes frames of 2.2,
// and the picture compressed in 2.3 and 2.4.
const char* const mutagenTag = R"py(import struct, sys, zlib
from mutagen.id3 import (TIT2, TPE1, TPE2, TALB, TPOS, TCON, TXXX, USLT, COMM, WXXX, POPM, APIC, TSOP, TDRC, TYER,
                         TT2, TP1, TP2, TAL, TPA, TCO, TXX, ULT, COM, WXX, POP, PIC, TYE, TDA, TIM, TCP, TST, TSP, TS2)
from mutagen.id3._util import ID3SaveConfig

def syncsafe(n):
    return bytes([(n >> 21) & 0x7F, (n >> 14) & 0x7F, (n >> 7) & 0x7F, n & 0x7F])

audio, out, version, picture = sys.argv[1], sys.argv[2], int(sys.argv[3]), open(sys.argv[4], "rb").read()
config = ID3SaveConfig(4 if version == 4 else 3, "/")
enc = 3 if version == 4 else 1
lyrics = "Erste Zeile\nZweite Zeile"
if version == 2:
    frames = [TT2(encoding=1, text="Alter Titel"), TP1(encoding=1, text="Alte Band"), TP2(encoding=1, text="Album-Künstler"),
              TAL(encoding=0, text="Album"), TPA(encoding=0, text="1/2"), TCO(encoding=0, text="(17)"),
              TXX(encoding=1, desc="Quelle", text="CD"), ULT(encoding=1, lang="deu", desc="", text=lyrics),
              COM(encoding=1, lang="eng", desc="", text="Kommentar"), COM(encoding=0, lang="eng", desc="iTunNORM", text=" 0000000A"),
              COM(encoding=1, lang="deu", desc="", text="Deutsch"), WXX(encoding=1, desc="Shop", url="http://shop.example"),
              WXX(encoding=0, desc="", url="http://home.example"), POP(email="rating@winamp.com", rating=196, count=12),
              POP(email="Windows Media Player 9 Series", rating=64, count=3),
              PIC(encoding=1, mime="PNG", type=3, desc="Vorne", data=picture), TYE(encoding=0, text="2001"),
              TDA(encoding=0, text="0305"), TIM(encoding=0, text="1230"), TCP(encoding=0, text="1"),
              TST(encoding=1, text="Titel, Alter"), TSP(encoding=1, text="Band, Alte"), TS2(encoding=1, text="Künstler, Album")]
else:
    frames = [TIT2(encoding=enc, text="Alter Titel"), TPE1(encoding=enc, text="Alte Band"), TPE2(encoding=enc, text="Album-Künstler"),
              TALB(encoding=enc, text="Album"), TPOS(encoding=0, text="1/2"), TCON(encoding=0, text="(17)" if version == 3 else "17"),
              TXXX(encoding=enc, desc="Quelle", text="CD"), USLT(encoding=enc, lang="deu", desc="", text=lyrics),
              COMM(encoding=enc, lang="eng", desc="", text="Kommentar"), COMM(encoding=0, lang="eng", desc="iTunNORM", text=" 0000000A"),
              COMM(encoding=enc, lang="deu", desc="", text="Deutsch"), WXXX(encoding=enc, desc="Shop", url="http://shop.example"),
              WXXX(encoding=0, desc="", url="http://home.example"), POPM(email="rating@winamp.com", rating=196, count=12),
              POPM(email="Windows Media Player 9 Series", rating=64, count=3),
              APIC(encoding=enc, mime="image/png", type=3, desc="Vorne", data=picture)]
    frames += [TYER(encoding=0, text="2001")] if version == 3 else [TDRC(encoding=0, text="2001-05-03"), TSOP(encoding=enc, text="Band, Alte")]

def frame(f):
    data = f._writeData(config)
    name = type(f).__name__.encode()
    if version == 2:
        return name + struct.pack(">I", len(data))[1:] + data
    flags = 0
    if isinstance(f, APIC):  # the picture compressed, as some writers store it
        packed = zlib.compress(data)
        data, flags = (struct.pack(">I", len(data)) + packed, 0x0080) if version == 3 else (syncsafe(len(data)) + packed, 0x0009)
    size = struct.pack(">I", len(data)) if version == 3 else syncsafe(len(data))
    return name + size + struct.pack(">H", flags) + data

body = b"".join(frame(f) for f in frames) + b"\0" * 256
open(out, "wb").write(b"ID3" + bytes([version, 0, 0]) + syncsafe(len(body)) + body + open(audio, "rb").read())
)py";

// Every frame as mutagen reads it (without translating to 2.4), the 2.2 image formats as the MIME
// types they stand for.
const char* const mutagenFrames = R"py(import json, sys
from mutagen.id3 import ID3
tags = ID3(sys.argv[1], translate=False)
mimes = {"PNG": "image/png", "JPG": "image/jpeg"}
out = {"version": "%d.%d" % tags.version[:2]}
for key, frame in tags.items():
    if frame.FrameID == "APIC" and frame.mime in mimes:
        frame.mime = mimes[frame.mime]
    out[key] = repr(frame)
print(json.dumps(out))
)py";

// The mutagen script prints one JSON object on standard output. If that output is not valid JSON,
// QJsonDocument yields an empty object, and the size check in the loop then fails.
QJsonObject framesOf(const QString& file)
{
    return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {"-c", mutagenFrames, file}).toUtf8()).object();
}

// The name both labels the trace and becomes the file name. The callback gets the target file, the
// cover picture path and the lyrics file path, and each writer uses only what it needs.
struct Source {
    const char* name;
    std::function<void(const QString& file, const QString& picture, const QString& lyrics)> tag;
};
}  // namespace

TEST(Id3v2RewriteInterop, ATitleAndArtistWriteKeepsEveryOtherFrame)
{
    // Each writer is an external program, so the test is skipped rather than failed when one is
    // not installed.
    SKIP_WITHOUT_FIXTURE_TOOLS();
    for (const char* tool : {"eyeD3", "id3v2", "mutagen-inspect"})
        if (findTool(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    const QString picture = dir.filePath("vorne.png");
    // The cover is a small solid image. QImage picks the PNG format from the ".png" suffix when
    // saving.
    QImage cover(40, 30, QImage::Format_RGB32);
    cover.fill(Qt::darkCyan);
    ASSERT_TRUE(cover.save(picture));
    // Only eyeD3 reads lyrics from this file; the mutagen script uses its own lyrics string, and
    // the id3v2 call passes its text inline.
    const QString lyrics = dir.filePath("lyrics.txt");
    writeFile(lyrics, "Erste Zeile\nZweite Zeile\n");
    const QString audio = MediaFixtures::instance().path("vbr.mp3");

    // The outer lambda picks the tag version. The returned callback copies audio and the version
    // literal, then runs the script, which writes the audio with the new tag in front into the
    // given file.
    const auto mutagen = [&](const char* version) {
        return [=](const QString& file, const QString& image, const QString&) {
            toolOutput("/usr/bin/python3", {"-c", mutagenTag, audio, file, version, image});
        };
    };
    // eyeD3 tags a file in place, so the audio is copied to the target first. QFile::copy fails if
    // the target already exists, which is why every source needs its own file name.
    const auto eyeD3 = [&](const char* version) {
        return [=](const QString& file, const QString& image, const QString& text) {
            ASSERT_TRUE(QFile::copy(audio, file));
            toolOutput("eyeD3",
                       {"-Q",
                        version,
                        "-t",
                        "Alter Titel",
                        "-a",
                        "Alte Band",
                        "-A",
                        "Album",
                        "-b",
                        "Album-Künstler",
                        "-G",
                        "Rock",
                        "-n",
                        "3",
                        "--add-comment",
                        "Kommentar",
                        "--add-comment",
                        "Deutsch::deu",
                        "--add-comment",
                        " 0000000A:iTunNORM:eng",
                        "--add-lyrics",
                        text + "::deu",
                        "--user-url-frame",
                        "Shop:http://shop.example",
                        "--add-popularity",
                        "rating@winamp.com:196:12",
                        "--user-text-frame",
                        "Quelle:CD",
                        "--add-image",
                        image + ":FRONT_COVER:Vorne",
                        file});
        };
    };
    // Six sources in all, covering each writer and each tag version it produces here.
    const Source sources[] = {
        {"mutagen 2.2", mutagen("2")},
        {"mutagen 2.3", mutagen("3")},
        {"mutagen 2.4", mutagen("4")},
        {"eyeD3 2.3", eyeD3("--to-v2.3")},
        {"eyeD3 2.4", eyeD3("--to-v2.4")},
        {"id3v2",
         [&](const QString& file, const QString&, const QString&) {
             // The id3v2 tool also edits in place, and it ignores the picture and lyrics paths.
             ASSERT_TRUE(QFile::copy(audio, file));
             toolOutput("id3v2",
                        {"-2",
                         "-t",
                         "Alter Titel",
                         "-a",
                         "Alte Band",
                         "-A",
                         "Album",
                         "-y",
                         "2001",
                         "-g",
                         "17",
                         "-T",
                         "3/12",
                         "-c",
                         "iTunNORM: 0000000A:eng",
                         "--TPE2",
                         "Album-Künstler",
                         "--TXXX",
                         "Quelle:CD",
                         "--TCOM",
                         "Komponist",
                         "--WOAR",
                         "http://x.example",
                         "--USLT",
                         "Zeilen",
                         file});
         }},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        // For example, "mutagen 2.2" becomes "mutagen-2.2.mp3" in the temporary directory.
        const QString file = dir.filePath(QString::fromLatin1(source.name).replace(' ', '-') + ".mp3");
        source.tag(file, picture, lyrics);
        QJsonObject before = framesOf(file);
        // More than 8 entries, counting "version", shows that the writer produced a full tag, not
        // just a title and artist.
        ASSERT_TRUE(before.contains("TIT2") && before.contains("TPE1") && before.size() > 8) << source.name;

        const CliRun run = cli({"tag", file, "--set", "Title=Neuer Titel", "--set", "Artist=Neue Band"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonObject after = framesOf(file);
        // The tool writes version 2.3 whatever version the source tag had, including 2.2 and 2.4
        // sources.
        EXPECT_EQ(after["version"].toString(), "2.3");
        EXPECT_TRUE(after["TIT2"].toString().contains("text=['Neuer Titel']"))
            << after["TIT2"].toString().toStdString();
        EXPECT_TRUE(after["TPE1"].toString().contains("text=['Neue Band']")) << after["TPE1"].toString().toStdString();
        // These entries are expected to change, so they are dropped from both snapshots before the
        // frame-by-frame comparison.
        for (const char* written : {"version", "TIT2", "TPE1"}) {
            before.remove(written);
            after.remove(written);
        }
        // The repr holds every decoded attribute, such as text, encoding, description, language,
        // flags and picture data. Any change the rewrite makes to one of them therefore fails with
        // the frame key.
        for (auto frame = before.begin(); frame != before.end(); ++frame)
            EXPECT_EQ(after[frame.key()].toString(), frame->toString()) << frame.key().toStdString();
        // The loop only visits keys from before the write, so this check catches frames that
        // appear only after it.
        EXPECT_EQ(after.keys(), before.keys());
    }
}
