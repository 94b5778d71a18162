/*
 * Tests the texts shown for each file in the duplicate evaluation: the tag line built from the
 * advanced and simple tags, the info line with comparison note, size and stream data, the three
 * rows per file with either a preview or a tag row, and shortening a path from the left. Each
 * fixture test writes its inputs into its own temporary directory through file().
 * ScriptedNotifierScope stays alive for the whole test. pcmWav builds a small WAV file in memory,
 * so the info line can be checked without the external fixture tools. megabytes formats sizes with
 * the default locale, so the expected strings use that locale's decimal separator.
 */
#include "../media/media_fixtures.h"
#include "functions/duplicates/evaluation_rows.h"
#include "functions/duplicates/gui/preview_list.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "support/scripted_notifier.h"
#include "support/test_environment.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
struct EvaluationTexts : ::testing::Test {
    ScriptedNotifierScope messages;
    QTemporaryDir dir;
    TEvaluationTextReader reader;

    QString file(const QString& name, const QByteArray& content)
    {
        writeFile(dir.filePath(name), content);
        return dir.filePath(name);
    }
};

// One second of silence as 16-bit stereo PCM at 44.1 kHz.
QByteArray pcmWav()
{
    // Worked numbers: bytesPerSecond = 44100 * 2 * 2 = 176400, and data has the same value, so the
    // file plays for exactly one second; with the 44-byte header the file is 176444 bytes long,
    // the size the info test divides by 1048576.
    const quint32 rate = 44100, channels = 2, bytesPerSecond = rate * channels * 2, data = bytesPerSecond;
    QByteArray wav(44, '\0');
    // Both lambdas write little-endian integers at fixed offsets of the canonical 44-byte header;
    // they capture wav by reference, so they change the buffer in place.
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, wav.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, wav.data() + at); };
    wav.replace(0, 4, "RIFF");
    // The RIFF size counts everything after its first 8 bytes: 36 more header bytes plus the data,
    // 176436 here.
    put32(4, 36 + data);
    wav.replace(8, 8, "WAVEfmt ");
    // An fmt chunk length of 16 and a format tag of 1 mark plain PCM in the WAV format.
    put32(16, 16);
    put16(20, 1);
    put16(22, channels);
    put32(24, rate);
    put32(28, bytesPerSecond);
    // Block align is channels * 2 = 4 bytes per frame, followed by 16 bits per sample.
    put16(32, channels * 2);
    put16(34, 16);
    wav.replace(36, 4, "data");
    put32(40, data);
    // The appended data bytes are all zero, which is silence, and their length matches the data
    // size in the header exactly.
    return wav + QByteArray(data, '\0');
}

QString megabytes(double value)
{
    QLocale locale;
    // Group separators are turned off, so with an English locale 1234.5 becomes "1234.50 MB" and
    // not "1,234.50 MB".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2) + " MB";
}
}  // namespace

TEST_F(EvaluationTexts, TagLinePrefersTheAdvancedTagAndAddsRatingAndGroups)
{
    // Both tags go into the same file, and the expected line shows that the simple tag's artist is
    // ignored when the advanced tag has one; rating and groups are added with their German labels.
    const QString full = file("full.mp3", QByteArray(3000, 'x'));
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(full, true));
    tag.setArtist("Nena");
    tag.setAlbum("Nena");
    tag.setv_rating(4);
    tag.setv_groups("Party");
    ASSERT_TRUE(tag.savetofile(full, {}, true));
    TSimpleTag v1;
    v1.setTitle("99 Luftballons");  // the advanced tag has no title: the simple tag's is taken
    v1.setArtist("Wrong");
    ASSERT_TRUE(v1.savetofile(full));
    EXPECT_EQ(reader.tagText(full), "99 Luftballons - Nena - Nena - Wertung: 4 - Gruppe: Party");

    const QString onlyV1 = file("v1.mp3", QByteArray(3000, 'x'));
    v1.setTitle("Holiday");
    v1.setArtist("Madonna");
    ASSERT_TRUE(v1.savetofile(onlyV1));
    EXPECT_EQ(reader.tagText(onlyV1), "Holiday - Madonna");
    // A file without either kind of tag gives an empty line, not an error text.
    EXPECT_EQ(reader.tagText(file("plain.txt", "text")), "");

    // A reader that fails puts its reason first.
    const QString broken = file("broken.flac", "not a flac");
    TAdvancedTag failing;
    ASSERT_FALSE(failing.loadfromfile(broken, false));
    // The expected text comes from a separate TAdvancedTag that loads the same file, so the test
    // does not pin down the wording of the error.
    EXPECT_EQ(reader.tagText(broken), failing.Error());
}

TEST_F(EvaluationTexts, InfoLineHasComparisonInfoSizeAndStreamData)
{
    // The last field carries the comparison note; the expected line shows that its surrounding
    // spaces are trimmed.
    REvaluationFile wav{0, file("a.wav", pcmWav()), {}, {}, 1, "  98% gleich  "};
    // Traced for the WAV: 176444 / 1048576 is about 0.17 MB, one second shows as 00:01, and 176400
    // bytes per second / 1024 is about 172 kByte/sec.
    EXPECT_EQ(TEvaluationTextReader::infoText(wav),
              "98% gleich - " + megabytes(176444 / 1048576.0) + ", 00:01, 172 kByte/sec, 44100 Hz, 2 Kanäle");
    // A non-media file gives only its size: 3 * 1048576 bytes is exactly 3.00 MB, and an empty
    // note adds no leading " - ".
    REvaluationFile other{0, file("b.txt", QByteArray(3 * 1048576, 'x')), {}, {}, 1, {}};
    EXPECT_EQ(TEvaluationTextReader::infoText(other), megabytes(3));
}

TEST_F(EvaluationTexts, InfoLineOfEncodedFiles)
{
    // The encoded files come from MediaFixtures, so without its tools the test is skipped.
    SKIP_WITHOUT_FIXTURE_TOOLS();
    const MediaFixtures& media = MediaFixtures::instance();
    const auto info = [&](const char* name) {
        return TEvaluationTextReader::infoText(REvaluationFile{0, media.path(name), {}, {}, 1, {}});
    };
    const QString size = megabytes(QFileInfo(media.path("cbr.mp3")).size() / 1048576.0);
    // Only the start of the constant bit rate line is checked; when it fails, the streamed text
    // prints the whole line.
    EXPECT_TRUE(info("cbr.mp3").startsWith(size + ", 00:10, 128 kBit, 44100 Hz, 2 Kanäle "))
        << info("cbr.mp3").toStdString();
    EXPECT_TRUE(info("vbr.mp3").endsWith(" [VBR]"));
    // The FLAC line ends with duration, sample rate and channel count and has no bit rate part.
    EXPECT_TRUE(info("surround24.flac").endsWith(", 00:03, 96000 Hz, 6 Kanäle"));
}

TEST_F(EvaluationTexts, RowsOfFilesPicturesAndMissingFiles)
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath("cover.png");
    ASSERT_TRUE(picture.save(png));
    // The modification time is read back from disk in the format the tag row uses, so the expected
    // text does not depend on when the test runs.
    const QString modified = QFileInfo(png).lastModified().toString("dd.MM.yyyy hh:mm:ss");

    const REvaluationFile image{4, png, {}, {}, 2, {}};
    // The first field, 4, shows up again as the Info row's tableIndex; with preview on, the
    // picture's second row is a preview row of kind 'p' with an empty value.
    const REvaluationFileRows withPreview = evaluationRows(image, true, reader);
    EXPECT_EQ(withPreview[0].label, "       Datei:");
    EXPECT_EQ(withPreview[0].value, png);
    EXPECT_EQ(withPreview[1].label, "       Vorschau");
    EXPECT_EQ(withPreview[1].kind, 'p');
    EXPECT_EQ(withPreview[1].value, "");
    EXPECT_EQ(withPreview[2].label, "       Info:");
    EXPECT_EQ(withPreview[2].tableIndex, 4);
    const REvaluationFileRows withoutPreview = evaluationRows(image, false, reader);
    EXPECT_EQ(withoutPreview[1].label, "       Tags:");
    EXPECT_EQ(withoutPreview[1].kind, 't');
    // The size is shown as height x width: the 30-wide, 20-high picture reads "20 x 30".
    EXPECT_EQ(withoutPreview[1].value, "Größe 20 x 30, Erstellt " + modified);

    // Loading rows keep the same layout, preview row included, and put a waiting text in the Info
    // row before any data is read.
    const REvaluationFileRows loading = evaluationLoadingRows(image, true);
    EXPECT_EQ(loading[1].kind, 'p');
    EXPECT_EQ(loading[2].value, "- lade Daten, bitte warten -");

    // For a file that does not exist, the second and third rows both carry the removal text, and
    // the second row falls back to kind 't' even with preview on.
    const REvaluationFileRows gone =
        evaluationRows(REvaluationFile{7, dir.filePath("gone.png"), {}, {}, 2, {}}, true, reader);
    EXPECT_EQ(gone[1].kind, 't');
    EXPECT_EQ(gone[1].value, "Datei entfernt / verschoben / umbenannt");
    EXPECT_EQ(gone[2].value, "Datei entfernt / verschoben / umbenannt");

    TPreviewList previews;
    previews.add(png);
    previews.add(file("fake.jpg", "not a picture"));
    const TPreviewItem* item = previews.ItemByFilename(png);
    ASSERT_NE(item, nullptr);
    // The 30x20 picture comes out at 150x100, five times its size in both directions.
    EXPECT_EQ(item->fpreviewbitmap.size(), QSize(150, 100));
    // A file that cannot be decoded gets no item, and a path that was never added also returns
    // null.
    EXPECT_EQ(previews.ItemByFilename(dir.filePath("fake.jpg")), nullptr);
    EXPECT_EQ(previews.ItemByFilename(dir.filePath("other.png")), nullptr);
}

TEST(ShortenPathFromLeft, DropsLeadingCharactersUntilTheRestFits)
{
    // Width is measured as a character count, so each case's width is a number of characters.
    const auto length = [](const QString& s) { return static_cast<int>(s.size()); };
    const struct {
        const char* path;
        int width;
        const char* shown;
    } cases[] = {
        {"/music/a.mp3", 12, "/music/a.mp3"},
        {"/music/a.mp3", 11, "..sic/a.mp3"},  // ".." and the last 9 characters
        {"/music/a.mp3", 7, "..a.mp3"},
        {"/music/a.mp3", 1, ".."},
    };
    // Traced: the 12-character path fits width 12 unchanged; at 11, ".." plus the last 9
    // characters fill exactly 11; at 7 it is ".." plus 5 characters; at 1 only ".." remains, even
    // though that is wider than the limit.
    for (const auto& c : cases)
        EXPECT_EQ(ShortenPathFromLeft(c.path, c.width, length), c.shown) << c.path << " " << c.width;
}
