#include "asf_bytes.h"
#include "id3v2_test_tags.h"
#include "media/advanced_tag.h"
#include "support/test_environment.h"
#include "vorbis_bytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A write that fails midway, in every format that is written, leaves the original as it was and
// no temporary file.
namespace {
struct WrittenFormat {
    const char* name;          // file name, its extension choosing the format
    QByteArray (*original)();  // a file with a tag, large enough to be copied in several writes
    const char* copyStep;      // the progress step of the audio copy
    const char* errorPrefix;   // what every error of the writer begins with
};

const WrittenFormat writtenFormats[] = {
    {"a.mp3", [] { return id3Tag(3, frame23("TIT2", QByteArray("\0alt", 4)), 50) + fakeAudio().repeated(40); },
     "(copy data)", "savtofileid3v2: "},
    {"a.flac",
     [] {
         return "fLaC" + flacStreamInfo() + flacBlock(4, vorbisComments({"TITLE=alt"}))
             + flacBlock(1, QByteArray(100, '\0'), true) + flacFrames().repeated(40);
     },
     "CopyAudioData", "savtofileid3v2: "},
    {"a.wma",
     [] {
         return asfFile({asfPropertiesObject(), asfContent({"alt", "", "", "", ""})}, asfData().repeated(40));
     },
     "CopyAudioData", ""},
};

struct TagWriteFailure : ::testing::TestWithParam<WrittenFormat> {
    QTemporaryDir dir;
    TAdvancedTag tag;
    QByteArray original;
    QString path;
    void SetUp() override
    {
        original = GetParam().original();
        path = dir.filePath(GetParam().name);
        writeFile(path, original);
        ASSERT_TRUE(tag.loadfromfile(path, true)) << tag.Error().toStdString();
        tag.setTitle("neu");
        const QString cover = dir.filePath("cover.png");
        writeFile(cover, QByteArray(20000, 'c'));
        ASSERT_TRUE(tag.SetCoverFromFile(cover, 3));
        QFile::remove(cover);
    }
    void expectUntouched()
    {
        EXPECT_EQ(readFile(path), original);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()});
    }
    bool errorIs(const QString& text) const
    {
        return tag.Error().startsWith(QLatin1String(GetParam().errorPrefix)) && tag.Error().contains(text);
    }
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Formats, TagWriteFailure, ::testing::ValuesIn(writtenFormats), [](const auto& format) {
    return std::string(QFileInfo(format.param.name).suffix().toStdString());
});

TEST_P(TagWriteFailure, ReadOnlyFolder)
{
    // The folder refuses new files; as root, only after giving up root's right to ignore that.
    const QString folder = dir.filePath("ro");
    QDir(dir.path()).mkdir("ro");
    const QString inside = folder + "/" + GetParam().name;
    ASSERT_TRUE(QFile::rename(path, inside));
    path = inside;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const bool saved = tag.savetofile(path, nullptr, true);
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(errorIs("Temporäre Datei " + folder + "/a.")) << tag.Error().toStdString();
    expectUntouched();
}

TEST_P(TagWriteFailure, FullDisk)
{
    // A file size limit makes every write past it fail as a full disk would.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = old;
    limit.rlim_cur = static_cast<rlim_t>(original.size() / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const bool saved = tag.savetofile(path, nullptr, true);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(errorIs("Fehler beim Schreiben der Datei ") && tag.Error().contains(": File too large"))
        << tag.Error().toStdString();
    expectUntouched();
}

TEST_P(TagWriteFailure, CopyError)
{
    const QString step = QLatin1String(GetParam().copyStep);
    const bool saved = tag.savetofile(
        path,
        [&step](qint64 total, qint64, const QString& inf) {
            if (inf == step && total > 0)
                throw std::runtime_error("Lesefehler");
        },
        true);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(errorIs("Lesefehler")) << tag.Error().toStdString();
    expectUntouched();
}
