/*
 * Tests how the fixture's tag dispatches on file formats and handles covers, and tests the file
 * helpers of TAdvancedDatahandler, all on files the TagFileTest fixture writes into a temporary
 * folder. The extension decides which formats can be read, written, given covers or given ratings.
 * Read-only formats must refuse saving and killing and leave their bytes unchanged. Cover tests
 * load pictures from files and decode them, and the handler tests cover temporary names, chunked
 * copying with progress, and moving, whose failures surface as std::runtime_error messages.
 */
#include "media/advanced_tag.h"

#include "id3v2_test_tags.h"
#include "support/test_environment.h"
#include "tag_file_test.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
using AdvancedTagTest = TagFileTest;

// Saves a 3 by 2 red image into memory in the given format, so the cover tests hold real image
// bytes.
QByteArray encoded(const char* format)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format)) << format;
    return bytes;
}

// The smallest GIF: one transparent pixel (Qt can read GIF, not write it).
const QByteArray gif =
    QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

// Returns the message of a std::runtime_error thrown by the operation, or a fixed text when
// nothing is thrown, so messages can be compared as strings. Other exception types are not caught.
QString errorOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QStringLiteral("(nothing raised)");
}
}  // namespace

TEST_F(AdvancedTagTest, SupportByExtension)
{
    struct Case {
        const char* name;
        bool read, write, cover, rating;
    };
    // Extensions compare case-insensitively, as a.MP2 shows. .midi and .aiff are not supported at
    // all, unlike .mid and .wav, which are read only.
    const Case cases[] = {
        {"a.mp3", true, true, true, true},
        {"a.MP2", true, true, true, true},
        {"a.aac", true, true, true, true},
        {"a.m4a", true, false, false, false},  // MP4: an ID3v2 tag in front would break it
        {"a.wma", true, true, false, true},
        {"a.wmv", true, true, false, true},
        {"a.flac", true, true, true, false},
        {"a.ogg", true, false, false, false},
        {"a.mid", true, false, false, false},
        {"a.wav", true, false, false, false},
        {"a.midi", false, false, false, false},
        {"a.aiff", false, false, false, false},
        {"a.txt", false, false, false, false},
    };
    for (const Case& c : cases) {
        bool read = false, write = false, cover = false, rating = false;
        tag.tagsupport(c.name, read, write, cover, rating);
        EXPECT_EQ((std::array{read, write, cover, rating}), (std::array{c.read, c.write, c.cover, c.rating})) << c.name;
    }
}

TEST_F(AdvancedTagTest, DispatchByExtension)
{
    const QString text = file("Hallo", "a.txt");
    ASSERT_TRUE(tag.loadfromfile(file(id3Tag(3, frame23("TIT2", raw("\0abc"))) + fakeAudio(), "a.mp3"), true));
    ASSERT_EQ(tag.Title(), "abc");
    // Loading a file of an unknown type still succeeds, but it clears what the earlier MP3 load
    // left: no tag is present and no tags are supported.
    EXPECT_TRUE(tag.loadfromfile(text, true));  // starts afresh; nothing to read in a text file
    EXPECT_FALSE(tag.TagPresent());
    EXPECT_EQ(tag.supportedtags(), RAdvancedTags{});

    // Ogg, MIDI, WAV and MP4 (M4A) are read only.
    for (const char* name : {"a.ogg", "a.mid", "a.wav", "a.m4a"}) {
        const QString path = file(fakeAudio(), name);
        tag.setTitle("x");
        // Each read-only type refuses both saving and killing with a file-type error and leaves
        // the file byte for byte as written.
        EXPECT_FALSE(tag.savetofile(path, nullptr, true)) << name;
        EXPECT_EQ(tag.Error(), path + " kann kein Tag geschrieben werden (Dateityp)");
        EXPECT_FALSE(tag.kill(path, nullptr)) << name;
        EXPECT_EQ(readFile(path), fakeAudio()) << name;
    }
    EXPECT_FALSE(tag.savetofile(text, nullptr, true));

    const QString missing = dir.filePath("fehlt.mp3");
    // A missing file gives the same not-found error when loading and when saving.
    EXPECT_FALSE(tag.loadfromfile(missing, true));
    EXPECT_EQ(tag.Error(), missing + " Datei wurde nicht gefunden");
    EXPECT_FALSE(tag.savetofile(missing, nullptr, true));
    EXPECT_EQ(tag.Error(), missing + " Datei wurde nicht gefunden");
    EXPECT_FALSE(tag.kill(missing, nullptr));

    // A file of a format with tags that is not what its name says.
    const QString notAsf = file(fakeAudio(), "a.wma");
    // The .wma name selects the WMA reader, so TagTyp is tt_wma even though reading the fake
    // content fails.
    EXPECT_FALSE(tag.loadfromfile(notAsf, true));
    EXPECT_EQ(tag.Error(), notAsf + " konnte nicht geöffnet werden! (loadfromfile_wma verabeitung)");
    EXPECT_EQ(tag.TagTyp(), tt_wma);
}

TEST_F(AdvancedTagTest, SavingClearsTheReadOnlyMark)
{
    const QString path = file(fakeAudio(), "a.mp3");
    // The file is made read-only first. Saving must still succeed and leave the owner's write
    // permission set.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    tag.setTitle("abc");
    ASSERT_TRUE(tag.savetofile(path, nullptr, false)) << tag.Error().toStdString();
    EXPECT_TRUE(QFileInfo(path).permissions() & QFile::WriteOwner);
    // The file grows by exactly 65 bytes for a tag holding only the title.
    EXPECT_EQ(readFile(path).size(), 65 + fakeAudio().size());
}

TEST_F(AdvancedTagTest, PicturesFromFilesAndTheirDecoding)
{
    struct Case {
        const char* file;
        QByteArray data;
        const char* mime;
        RCoverDecoder decoder;
        const char* format;
    };
    // The MIME type follows the file extension, even for wrong.png holding JPEG bytes. Decoding
    // then falls back to the general decoder and reports the real format.
    const Case cases[] = {
        {"front.JPG", encoded("JPG"), "image/jpeg", RCoverDecoder::Jpeg, "jpeg"},
        {"a.jpeg", encoded("JPG"), "image/jpeg", RCoverDecoder::Jpeg, "jpeg"},
        {"a.png", encoded("PNG"), "image/png", RCoverDecoder::Png, "png"},
        {"a.bmp", encoded("BMP"), "image/bmp", RCoverDecoder::Bitmap, "bmp"},
        {"cover.gif", gif, "image/gif", RCoverDecoder::General, "gif"},
        {"wrong.png", encoded("JPG"), "image/png", RCoverDecoder::General, "jpeg"},  // the named decoder fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        tag.ClearCovers();
        ASSERT_TRUE(tag.SetCoverFromFile(file(c.data, c.file), 4));
        ASSERT_EQ(tag.Covers().size(), 1);
        EXPECT_EQ(tag.Covers()[0].CoverMime, c.mime);
        EXPECT_EQ(tag.Covers()[0].CoverType, 4);
        EXPECT_EQ(tag.Covers()[0].CoverTypeText, "Cover (back)");
        EXPECT_EQ(tag.Covers()[0].CoverStream, c.data);
        // GetNewCoverInstance decodes the stored stream. The GIF is one pixel wide and the others
        // are 3.
        const std::optional<RCoverImage> image = tag.GetNewCoverInstance(0);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->decoder, c.decoder);
        EXPECT_EQ(image->format, c.format);
        EXPECT_EQ(image->width, c.data == gif ? 1 : 3);
    }
    // Indexes outside the stored covers, -1 or past the single cover, return no image.
    EXPECT_FALSE(tag.GetNewCoverInstance(-1));
    EXPECT_FALSE(tag.GetNewCoverInstance(1));
    EXPECT_FALSE(tag.SetCoverFromFile(dir.filePath("fehlt.png"), 3));
    // A missing or empty file adds no cover. Content that is no picture is still stored, and only
    // decoding it at index 1 fails.
    EXPECT_FALSE(tag.SetCoverFromFile(file("", "empty.png"), 3));
    ASSERT_TRUE(tag.SetCoverFromFile(file("kein Bild", "x.png"), 3));
    EXPECT_FALSE(tag.GetNewCoverInstance(1));
    // 20 is the last named type; 21 falls back to Other.
    EXPECT_EQ(CoverTypeText(20), "Publisher/Studio logotype");
    EXPECT_EQ(CoverTypeText(21), "Other");
}

TEST_F(AdvancedTagTest, TemporaryFileNameAndCreation)
{
    TAdvancedDatahandler handler;
    // The name keeps the folder, drops the last extension, and adds a 17-digit stamp starting with
    // 20 followed by .tmp. A name with no extension gets the stamp appended to it.
    const QRegularExpression stamp("^" + QRegularExpression::escape(dir.path()) + "/a\\.b\\.20\\d{15}\\.tmp$");
    EXPECT_TRUE(stamp.match(handler.FIO_createtmpfilename(dir.filePath("a.b.mp3"))).hasMatch());
    EXPECT_TRUE(handler.FIO_createtmpfilename(dir.filePath("ohne")).startsWith(dir.filePath("ohne.20")));
    // Beside the file a link points to, so that the rename replaces that file.
    QDir(dir.path()).mkdir("real");
    const QString real = file("x", "real/t.mp3");
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.mp3")));
    EXPECT_TRUE(handler.FIO_createtmpfilename(dir.filePath("link.mp3")).startsWith(dir.filePath("real/t.20")));

    const QString existing = file("alt", "vorhanden.tmp");
    // Creating a temporary file over an existing one throws and leaves that file's content
    // untouched.
    EXPECT_TRUE(errorOf([&] {
                    handler.FIO_createtmpfilestream(existing);
                }).startsWith("Temporäre Datei " + existing + " kann nicht angelegt werden"));
    EXPECT_EQ(readFile(existing), "alt");
}

TEST_F(AdvancedTagTest, CopyInChunksWithProgress)
{
    TAdvancedDatahandler handler;
    // 12 MiB plus 100 bytes of a varying pattern, so a copy from the wrong offset shows up.
    QByteArray data(12 * 1024 * 1024 + 100, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 / 5);
    QFile source(file(data, "source.bin"));
    QFile target(dir.filePath("target.bin"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly));
    QList<std::array<qint64, 2>> reports;
    const auto progress = [&](qint64 total, qint64 done, const QString& inf) {
        EXPECT_EQ(inf, "x");
        reports.append({total, done});
    };
    const qint64 length = 12 * 1024 * 1024;
    // Copies 12 MiB starting at byte 100. Progress reports 0/0 first, then the total with 0 done,
    // then again after each 5242881 bytes, with no report at the very end.
    ASSERT_TRUE(handler.FIO_copyfiledata(source, target, "x", progress, 100, length));
    target.close();
    EXPECT_EQ(readFile(target.fileName()), data.mid(100, length));
    EXPECT_EQ(reports, (QList<std::array<qint64, 2>>{{0, 0}, {length, 0}, {length, 5242881}, {length, 10485762}}));

    // A range the source does not hold fails instead of copying less.
    EXPECT_FALSE(handler.FIO_copyfiledata(source, target, "x", nullptr, 100, data.size()));
    // A start past the end of the source fails even with a length of 0.
    EXPECT_FALSE(handler.FIO_copyfiledata(source, target, "x", nullptr, data.size() + 1, 0));
}

TEST_F(AdvancedTagTest, MoveErrors)
{
    TAdvancedDatahandler handler;
    const QString source = file("neu", "a.tmp");
    // An empty source, a missing source and a target in a missing folder each throw a different
    // message.
    EXPECT_EQ(errorOf([&] { handler.FIO_movefile("", source); }), "Fehler beim Copy/Move");
    EXPECT_EQ(errorOf([&] { handler.FIO_movefile(dir.filePath("fehlt"), source); }), "Datei existiert nicht");
    const QString unreachable = dir.filePath("kein/Ordner.mp3");
    EXPECT_EQ(errorOf([&] { handler.FIO_movefile(source, unreachable); }),
              unreachable + " Fehler beim entfernen/überschreiben der Datei " + source + " !");
    const QString target = file("alt", "b.mp3");
    // A successful move replaces the target's content with the source's and removes the source.
    EXPECT_TRUE(handler.FIO_movefile(source, target));
    EXPECT_EQ(readFile(target), "neu");
    EXPECT_FALSE(QFileInfo::exists(source));
}
