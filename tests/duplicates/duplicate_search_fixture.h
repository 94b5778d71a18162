#pragma once

#include "collection/file_list.h"
#include "exec/executor.h"
#include "session/session.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// A session with files of its own in the file list, for the searches that run on the executor.
struct DuplicateSearchTest : ShellTest {
    QTemporaryDir files;

    QString file(const char* name, const QByteArray& bytes)
    {
        const QString path = files.filePath(name);
        writeFile(path, bytes);
        appendToFileList(tables().ar_Dateien, path);
        return path;
    }
    // Serves the GUI-thread calls of the run until the function has ended.
    void waitForTheEnd()
    {
        QElapsedTimer clock;
        clock.start();
        while ((IsFunctionActive() || mca_runactive()) && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(IsFunctionActive());
    }
    QByteArray result() const { return readFile(shell().startpfad_write + "/dp_work.tmp"); }
};
