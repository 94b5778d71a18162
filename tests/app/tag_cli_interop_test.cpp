/*
 * Exercises the tag command of the command line program on the advanced tag. It sets text fields,
 * a rating, a genre and pictures in MP3, FLAC and WMA files, clears pictures, removes the whole
 * tag, and is refused on Ogg. Results are read back through info --json, and, where useful,
 * through raw frame bytes, mid3v2 or metaflac. Every test works on copies in a temporary folder.
 * The MP3 test also shows that removing the tag gives back the original bytes. The last test runs
 * a copy of the program placed apart from its picture module and checks that it still writes the
 * tag.
 */
#include "../media/media_fixtures.h"
#include "cli_run.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {
// headerRead: the stream header is read too (info ends with 1 for a format whose header is not).
QJsonObject advancedTag(const QString& file, bool headerRead = true)
{
    // Only the first file's AdvancedTag object is returned. For WMA and Ogg the callers pass false
    // and expect exit 1 while the tag fields are still in the JSON.
    const CliRun run = cli({"info", "--json", file});
    EXPECT_EQ(run.exitCode, headerRead ? 0 : 1) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).array()[0].toObject()["AdvancedTag"].toObject();
}

// The encoding byte of a text frame of a version 2.3 tag.
char textEncoding(const QByteArray& file, const char* id)
{
    // indexOf takes the first occurrence anywhere in the file. A frame that is not found gives
    // char(-1).
    const qsizetype at = file.indexOf(id);
    // In a version 2.3 frame the four-byte id, four-byte size and two flag bytes come before the
    // data, so the encoding byte sits 10 bytes after the id. For example, an id at offset 20 gives
    // byte 30.
    return at < 0 ? char(-1) : file[at + 10];
}
}  // namespace

TEST(TagCli, SetsFieldsAndPicturesKeepsTheRestAndKills)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    if (findTool("mid3v2").isEmpty())
        GTEST_SKIP() << "mid3v2 is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    const QString file = dir.filePath("a.mp3");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("vbr.mp3"), file));
    const QByteArray audio = readFile(file);
    // An 8 by 8 red PNG is a small known picture. Its file size is compared with the stored
    // cover's size below.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath("front.png");
    ASSERT_TRUE(image.save(picture));

    // The "3:" prefix picks picture type 3, which is read back below as "Cover (front)". A type of
    // 21, or no type at all, is refused further down.
    CliRun run = cli({"tag", file, "--set", "Title=Hällo", "--set", "v_rating=4", "--set", "GENRE=Rock", "--cover-add",
                      "3:" + picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Encoding byte 1 is UTF-16 in ID3v2, and 0 is ISO-8859-1.
    EXPECT_EQ(textEncoding(readFile(file), "TIT2"), '\x01');  // Unicode by default
    // --no-unicode affects only the frames written in this call. TPE1 gets 0, while TIT2, written
    // earlier, keeps 1.
    ASSERT_EQ(cli({"tag", file, "--set", "artist=Band", "--no-unicode"}).exitCode, 0);
    EXPECT_EQ(textEncoding(readFile(file), "TPE1"), '\0');
    EXPECT_EQ(textEncoding(readFile(file), "TIT2"), '\x01');  // a field not changed keeps its frame
    // mid3v2 adds a user text frame that the program did not write. Info must list its id under
    // moretags.
    toolOutput("mid3v2", {"--TXXX", "Quelle:Test", file});    // a frame of another program

    QJsonObject tag = advancedTag(file);
    EXPECT_TRUE(tag["result"].toBool());
    EXPECT_TRUE(tag["TagPresent"].toBool());
    EXPECT_EQ(tag["Title"].toString(), "Hällo");
    EXPECT_EQ(tag["Artist"].toString(), "Band");
    EXPECT_EQ(tag["genre"].toString(), "Rock");
    EXPECT_EQ(tag["v_rating"].toInt(), 4);
    ASSERT_EQ(tag["Covers"].toArray().size(), 1);
    EXPECT_EQ(tag["Covers"][0]["CoverType"].toInt(), 3);
    EXPECT_EQ(tag["Covers"][0]["CoverTypeText"].toString(), "Cover (front)");
    EXPECT_EQ(tag["Covers"][0]["CoverMime"].toString(), "image/png");
    EXPECT_EQ(tag["Covers"][0]["size"].toInt(), readFile(picture).size());
    EXPECT_EQ(tag["moretags"], QJsonArray{"TXXX"});
    const CliRun text = cli({"info", file});
    // The text form flattens nested keys with dots and array positions, as "Covers.0.CoverMime"
    // shows.
    EXPECT_TRUE(text.out.contains("\n  AdvancedTag.moretags: TXXX\n")) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains("\n  AdvancedTag.Covers.0.CoverMime: image/png\n")) << text.out.toStdString();

    // Clearing the pictures must keep the text fields.
    ASSERT_EQ(cli({"tag", file, "--covers-clear"}).exitCode, 0);
    tag = advancedTag(file);
    EXPECT_EQ(tag["Covers"].toArray().size(), 0);
    EXPECT_EQ(tag["Title"].toString(), "Hällo");

    ASSERT_EQ(cli({"tag", file, "--kill"}).exitCode, 0);
    EXPECT_FALSE(advancedTag(file)["TagPresent"].toBool());
    // Removing the tag restores the file byte for byte to the copied audio.
    EXPECT_EQ(readFile(file), audio);

    struct Case {
        QStringList args;
        int exitCode;
    };
    // Wrong usage exits with 2: no action, an unknown field, a rating that is not a number,
    // picture type 21, a picture with no type, or --set with --kill. A missing input file or
    // picture exits with 1.
    const Case wrong[] = {
        {{"tag", file}, 2},
        {{"tag", file, "--set", "rating=5"}, 2},
        {{"tag", file, "--set", "v_rating=viel"}, 2},
        {{"tag", file, "--cover-add", "21:" + picture}, 2},
        {{"tag", file, "--cover-add", picture}, 2},
        {{"tag", file, "--set", "Title=x", "--kill"}, 2},
        {{"tag", dir.filePath("a.ogg"), "--set", "Title=x"}, 1},
        {{"tag", file, "--cover-add", "3:" + dir.filePath("fehlt.png")}, 1},
        {{"tag", dir.filePath("fehlt.mp3"), "--kill"}, 1},
    };
    for (const Case& c : wrong) {
        const CliRun result = cli(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty());
    }
    // The file, now without a tag, must still equal the original audio after all the rejected
    // calls.
    EXPECT_EQ(readFile(file), audio);
}

// info and tag on the other formats of the advanced tag: FLAC and WMA are written, Ogg only read.
TEST(TagCli, FlacWmaAndOgg)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    if (findTool("oggenc").isEmpty())
        GTEST_SKIP() << "oggenc is not installed (scripts/setup.sh)";
    QTemporaryDir dir;
    // The FLAC is copied from a fixture. ffmpeg encodes one second of sox.wav to WMA, and oggenc
    // encodes the same source to Ogg with a title.
    const QString flac = dir.filePath("a.flac"), wma = dir.filePath("a.wma"), ogg = dir.filePath("a.ogg");
    const QString source = MediaFixtures::instance().path("sox.wav");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("stereo16.flac"), flac));
    toolOutput("ffmpeg", {"-v", "error", "-i", source, "-t", "1", "-c:a", "wmav2", wma});
    toolOutput("oggenc", {"-Q", "-t", "Ogg-Titel", source, "-o", ogg});
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath("front.png");
    ASSERT_TRUE(image.save(picture));

    CliRun run =
        cli({"tag", flac, "--set", "Title=Flac-Titel", "--set", "composer=Bach", "--cover-add", "3:" + picture});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject tag = advancedTag(flac);
    EXPECT_EQ(tag["Title"].toString(), "Flac-Titel");
    EXPECT_EQ(tag["composer"].toString(), "Bach");
    EXPECT_EQ(tag["Covers"].toArray().size(), 1);
    // The picture block's size comes from decoding the picture, which the command line program does
    // through the picture module it loads on first use: it starts without the graphics libraries.
    const QString block = toolOutput("metaflac", {"--list", "--block-type=PICTURE", flac});
    // A width and height of 8 show the picture was decoded. The test without the picture module
    // expects width 0 instead.
    EXPECT_TRUE(block.contains("width: 8") && block.contains("height: 8")) << block.toStdString();
    // The build's binary must not link the Qt Gui library directly.
    EXPECT_FALSE(toolOutput("ldd", {VELTRASOND_BUILD_DIR "/veltrasond-cli"}).contains("libQt6Gui"));

    run = cli({"tag", wma, "--set", "Title=Wma-Titel", "--set", "v_rating=5"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The WMA header is not read, so info ends with 1 while still giving the tag fields just
    // written.
    tag = advancedTag(wma, false);
    EXPECT_EQ(tag["Title"].toString(), "Wma-Titel");
    EXPECT_EQ(tag["v_rating"].toInt(), 5);

    EXPECT_EQ(advancedTag(ogg, false)["Title"].toString(), "Ogg-Titel");
    const QByteArray before = readFile(ogg);
    // Ogg is only read: the tag command exits with 1 and leaves the bytes as they were.
    EXPECT_EQ(cli({"tag", ogg, "--set", "Title=x"}).exitCode, 1);
    EXPECT_EQ(readFile(ogg), before);
}

// A program installed without its picture module says so and goes on: the tag is written, only
// what needs the decoded picture (its size in a FLAC picture block) stays unknown.
TEST(TagCli, WithoutThePictureModuleAWarningAndTheTagIsStillWritten)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    QTemporaryDir dir;
    const QString program = dir.filePath("veltrasond-cli"), flac = dir.filePath("a.flac");
    // Only the binary is copied into the folder, so it runs without the picture module beside it.
    ASSERT_TRUE(QFile::copy(VELTRASOND_BUILD_DIR "/veltrasond-cli", program));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().path("stereo16.flac"), flac));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString picture = dir.filePath("front.png");
    ASSERT_TRUE(image.save(picture));

    QProcess process;
    // The copy is started directly, with a 30-second limit.
    process.start(program, {"tag", flac, "--set", "Title=Ohne Bildbibliothek", "--cover-add", "3:" + picture});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << err.toStdString();
    // The warning must appear exactly once.
    EXPECT_EQ(err.count("Die Bildbibliothek konnte nicht geladen werden"), 1) << err.toStdString();
    EXPECT_EQ(advancedTag(flac)["Title"].toString(), "Ohne Bildbibliothek");
    // With no decoded picture, the FLAC picture block records a width of 0.
    EXPECT_TRUE(toolOutput("metaflac", {"--list", "--block-type=PICTURE", flac}).contains("width: 0"));
}
