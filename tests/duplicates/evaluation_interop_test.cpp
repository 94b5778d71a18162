/*
 * Checks replacing and the info text against external tools: sox and lame make tagged MP3s, ffmpeg
 * hashes the audio stream alone and ffprobe reads tags and stream values. Each replace builds its
 * own two-row group and actions with default services, while the notifier answers the question and
 * expects the closing "OK !". A test is skipped when any of the tools is missing.
 */
#include "../media/media_fixtures.h"
#include "functions/duplicates/evaluation_actions.h"
#include "functions/duplicates/evaluation_texts.h"
#include "session/session.h"
#include "storage/dyn_grid.h"
#include "support/scripted_notifier.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The evaluation's replacing and its info row, checked with ffmpeg and ffprobe on files made by lame.

namespace {
struct EvaluationInterop : ::testing::Test {
    Session testSession;  // its settings say whether a replaced file goes into the trash
    ScriptedNotifierScope messages;
    QTemporaryDir dir;

    void SetUp() override
    {
        // GTEST_SKIP in SetUp skips the test body that follows.
        for (const char* tool : {"sox", "lame", "ffmpeg", "ffprobe"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
    }
    // An MP3 of a tone (or noise) with an ID3v2 title and artist.
    QString encode(const QString& name, const QStringList& synth, const QString& title, const QString& artist)
    {
        const QString wav = dir.filePath(name + ".wav");
        // Four seconds of 44.1 kHz, 16-bit stereo made from the synth arguments; lame then encodes
        // at 160 kbit/s with an ID3v2 title and artist.
        toolOutput("sox", QStringList{"-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "4"} + synth);
        const QString mp3 = dir.filePath(name + ".mp3");
        toolOutput("lame", {"--quiet", "-b", "160", "--add-id3v2", "--tt", title, "--ta", artist, wav, mp3});
        return mp3;
    }
    static QString audioMd5(const QString& path)
    {
        // The audio stream is copied unchanged into ffmpeg's md5 output, so the hash follows the
        // audio and ignores the tags.
        return toolOutput("ffmpeg", {"-v", "error", "-i", path, "-map", "0:a", "-c", "copy", "-f", "md5", "-"});
    }
    static QString tags(const QString& path)
    {
        return toolOutput("ffprobe",
                          {"-v", "error", "-show_entries", "format_tags=title,artist", "-of", "default=nw=1", path});
    }
    void replace(const QString& selected, const QString& source, TErsetzenOption option)
    {
        TdynGrid table;
        table.setcolcount(6);
        // Two rows of group 1 plus the trailing empty row.
        table.setrowcount(3);
        table.setcell(0, 0, selected);
        table.setcell(3, 0, "1");
        table.setcell(0, 1, source);
        table.setcell(3, 1, "1");
        const TEvaluationResult result = TEvaluationResult::copyOf(table);
        TEvaluationActions actions(result, TEvaluationServices{});
        messages
            ->expect(MessageKind::ConfirmYesNo,
                     "Wollen Sie mit den unten angegebenen Optionen folgende Dateien ersetzen?\n\r\"" + selected
                         + "\"\n\rdurch\n\r\"" + source + "\"")
            .expect(MessageKind::Information, "OK !");
        actions.ersetzen(selected, 1, option, true);
    }
};
}  // namespace

TEST_F(EvaluationInterop, FileWithoutTagTakesTheMembersAudioAndKeepsItsTagsOnlyTagKeepsItsAudio)
{
    const QString old = encode("old", {"sine", "440"}, "Alt", "Interpret Alt");
    const QString member = encode("member", {"pinknoise"}, "Neu", "Interpret Neu");
    const QString oldAudio = audioMd5(old), memberAudio = audioMd5(member);
    const QString oldTags = tags(old), memberTags = tags(member);
    ASSERT_NE(oldAudio, memberAudio);
    const QString copy = dir.filePath("copy.mp3");
    // The copy keeps the old audio and tags for the tag-only case after old itself has been
    // changed.
    ASSERT_TRUE(QFile::copy(old, copy));

    replace(old, member, TErsetzenOption::DateiOhneTag);
    EXPECT_EQ(audioMd5(old), memberAudio);
    EXPECT_EQ(tags(old), oldTags);

    replace(copy, member, TErsetzenOption::NurTag);
    EXPECT_EQ(audioMd5(copy), oldAudio);
    EXPECT_EQ(tags(copy), memberTags);
    // The member only gives its audio or tags and stays unchanged.
    EXPECT_EQ(audioMd5(member), memberAudio);
}

TEST_F(EvaluationInterop, InfoRowAgreesWithFfprobe)
{
    const QString mp3 = encode("tone", {"sine", "440"}, "Titel", "Interpret");
    const QStringList probe =
        toolOutput("ffprobe",
                   {"-v", "error", "-select_streams", "a:0", "-show_entries",
                    "stream=sample_rate,channels,bit_rate:format=duration", "-of", "default=nw=1:nk=1", mp3})
            .split('\n');
    ASSERT_EQ(probe.size(), 4);  // sample rate, channels, bit rate, duration
    // Duration in whole seconds; e.g. 4.03 s becomes 4, shown as "00:04".
    const int seconds = qRound(probe[3].toDouble());
    const QString expected = QStringLiteral(", %1:%2, %3 kBit, %4 Hz, %5 Kanäle ")
                                 .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                                 .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                                 .arg(probe[2].toInt() / 1000)
                                 .arg(probe[0])
                                 .arg(probe[1]);
    const QString info = TEvaluationTextReader::infoText(REvaluationFile{0, mp3, {}, {}, 1, {}});
    // The info text must contain this part; on failure both texts are printed.
    EXPECT_TRUE(info.contains(expected)) << info.toStdString() << " / " << expected.toStdString();
}
