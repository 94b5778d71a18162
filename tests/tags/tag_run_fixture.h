#pragma once

// What the tests of the tag and file-name functions share: a session with a file list of media
// files written in a temporary folder, their tags set through the tag classes, and the status
// frame's log recorded.

#include "collection/file_list.h"
#include "exec/processing_status.h"
#include "media/advanced_tag.h"
#include "media/id3v2_test_tags.h"
#include "media/simple_tag.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <optional>

// The status frame of a test: its log lines as "file | message" (a new run clears them, as the
// window does); with abortOnFirstLog the user aborts as soon as something is logged.
class RecordingFrame : public ProcessingStatus {
public:
    QStringList lines;
    bool abortOnFirstLog = false;

protected:
    void logAppended(const QString& datei, const QString& meldung) override
    {
        lines << datei + " | " + meldung;
        if (abortOnFirstLog)
            closedByUser();
    }
    void logCleared() override { lines.clear(); }
};

struct TagRunTest : ShellTest {
    QTemporaryDir files;
    RecordingFrame frame;

    void SetUp() override
    {
        ShellTest::SetUp();
        testSession.installStatusFrame(&frame);
    }
    void TearDown() override
    {
        testSession.installStatusFrame(nullptr);
        ShellTest::TearDown();
    }

    // A stand-in MP3 file (a thousand bytes of frame-like audio) at a path below the temporary
    // folder, with an advanced tag of these fields when any is set, and an ID3v1 tag when given.
    QString mp3(const QString& relative, const RAdvancedTags& v2, const std::optional<RSimpleTags>& v1 = {})
    {
        const QString path = files.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, fakeAudio());
        if (v2 != RAdvancedTags{}) {
            TAdvancedTag tag;
            tag.setsupportedtags(v2);
            EXPECT_TRUE(tag.savetofile(path, {}, true)) << tag.Error().toStdString();
        }
        if (v1) {
            TSimpleTag tag;
            tag.setsupportedtags(*v1);
            EXPECT_TRUE(tag.savetofile(path)) << tag.error().toStdString();
        }
        return path;
    }
    // The same, added to the file list.
    QString listed(const QString& relative, const RAdvancedTags& v2, const std::optional<RSimpleTags>& v1 = {})
    {
        const QString path = mp3(relative, v2, v1);
        appendToFileList(tables().ar_Dateien, path);
        return path;
    }
    static RAdvancedTags artistTitle(const QString& artist, const QString& title)
    {
        RAdvancedTags tags;
        tags.Artist = artist;
        tags.Title = title;
        return tags;
    }
    // The question of a start answered Yes, and the end's "Fertig!".
    void expectRun(const QString& question)
    {
        messages->expect(MessageKind::ConfirmYesNo, question).expect(MessageKind::Information, "Fertig!");
    }
    // Every file below the temporary folder, relative, sorted.
    QStringList tree() const
    {
        QStringList paths;
        QDirIterator it(files.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << QDir(files.path()).relativeFilePath(it.next());
        paths.sort();
        return paths;
    }
};
