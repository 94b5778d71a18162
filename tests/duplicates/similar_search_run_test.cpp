/*
 * Runs the similar-file duplicate search end to end and checks the groups it saves. The fixture
 * writes files of random bytes, tags them through TAdvancedTag or TSimpleTag, and appends each
 * file to the session's file list. search queues the start confirmation and starts the search with
 * the given thread count. It then serves the event loop until both the function and the executor
 * are idle, for at most 30 seconds, and reads back dp_work.tmp. groups reduces each saved row to
 * file name and group number.
 */
#include "collection/file_list.h"
#include "collection/ignore_words.h"
#include "exec/executor.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/similar_search.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
struct SimilarSearchRun : ShellTest {
    QTemporaryDir files;
    // A fixed seed makes the noise, and so the saved result, the same on each run of the test.
    QRandomGenerator random{9};

    // A file of noise with an ID3v2 tag (artist, title), or an ID3v1 tag when asked.
    QString file(const QString& name, const QString& artist, const QString& title, int bytes = 20000,
                 bool id3v1 = false)
    {
        const QString path = files.filePath(name);
        QByteArray noise(bytes, Qt::Uninitialized);
        for (char& c : noise)
            c = static_cast<char>(random.bounded(256));
        writeFile(path, noise);
        if (id3v1) {
            TSimpleTag tag;
            tag.setArtist(artist);
            tag.setTitle(title);
            EXPECT_TRUE(tag.savetofile(path)) << tag.error().toStdString();
        } else if (!artist.isEmpty() || !title.isEmpty()) {
            TAdvancedTag tag;
            EXPECT_TRUE(tag.loadfromfile(path, true));
            tag.setArtist(artist);
            tag.setTitle(title);
            EXPECT_TRUE(tag.savetofile(path, {}, true)) << tag.Error().toStdString();
        }
        appendToFileList(tables().ar_Dateien, path);
        return path;
    }
    QByteArray search(int threads, bool useTags = true)
    {
        QFile::remove(shell().startpfad_write + "/dp_work.tmp");  // no earlier result to discard
        messages->expect(MessageKind::ConfirmYesNo, "Wollen die gewählte Funktion jetzt starten?");
        SimilarSearchOptions options;
        options.threads = threads;
        options.useTags = useTags;
        EXPECT_TRUE(beginDuplicateSearch(true, [&](const auto& run) { return startSimilarSearch(run, options); }));
        QElapsedTimer clock;
        clock.start();
        while ((IsFunctionActive() || mca_runactive()) && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(IsFunctionActive());
        return readFile(shell().startpfad_write + "/dp_work.tmp");
    }
    // "path|group" per row of the saved result.
    static QStringList groups(const QByteArray& saved)
    {
        QStringList rows;
        // The first line is skipped, and each other row is split at U+00A1; cell 0 holds the path
        // and cell 3 the group.
        for (const QString& line : QString::fromUtf8(saved).split("\r\n", Qt::SkipEmptyParts).mid(1)) {
            const QStringList cells = line.split(QChar(0xA1));
            rows << QFileInfo(cells.at(0)).fileName() + "|" + cells.at(3);
        }
        return rows;
    }
};
}  // namespace

TEST_F(SimilarSearchRun, TagsSizesKindsAndIgnoreWords)
{
    file("small.mp3", "Nena", "99 Luftballons", 1500);  // too small: a group of its own
    file("a.mp3", "Madonna", "Holiday");
    file("part1.mp3", "Artist Song", "Part 1");
    file("Madonna Holiday.mp4", "", "");              // its name; video never pairs with audio
    file("b.mp3", "Madona", "Holiday", 20000, true);  // ID3v1 only
    file("nena.mp3", "Nena", "99 Luftballons");       // joins the small file's group
    file("part2.mp3", "Artist Song", "Part 2");       // differs only in a number
    file("unknown1.mp3", "Unknown", "Holiday Song");  // holds an ignore word
    file("unknown2.mp3", "Unknown", "Holiday Song");
    file("Madonna Holiday.xyz", "", "");  // neither kind
    const QByteArray oneThread = search(1);
    // Only two groups form. The part files differ in a number, the unknown pair holds an ignore
    // word, the .mp4 is video and the .xyz is neither kind, so none of these pair up.
    EXPECT_EQ(groups(oneThread), (QStringList{"small.mp3|1", "nena.mp3|1", "a.mp3|2", "b.mp3|2"}));
    // Two threads must save, byte for byte, what one thread saved.
    EXPECT_EQ(search(2), oneThread);
    EXPECT_EQ(session().state<IgnoreWordFields>().words[0], "VARIOUS");  // the words are upper-cased by the search
}

TEST_F(SimilarSearchRun, WithoutTagsTheFileNamesAreCompared)
{
    file("Madonna - Holiday.mp3", "Abba", "Waterloo");
    file("Madona - Holiday.mp3", "Kraftwerk", "Autobahn");
    file("Nena - Irgendwie.mp3", "Queen", "Innuendo");
    EXPECT_TRUE(groups(search(2, true)).isEmpty());  // their tags are all different
    // With useTags false the tags are ignored, and the two names, which differ by one letter, form
    // group 1.
    EXPECT_EQ(groups(search(2, false)), (QStringList{"Madonna - Holiday.mp3|1", "Madona - Holiday.mp3|1"}));
}
