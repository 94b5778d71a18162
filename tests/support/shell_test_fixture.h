#pragma once

#include "session/session.h"
#include "session/startup.h"
#include "support/scripted_notifier.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A session of its own with its own program and data folders, settings loaded; nothing of it
// outlives the test.
struct ShellTest : ::testing::Test {
    Session testSession;
    QTemporaryDir program;
    QTemporaryDir data;
    ScriptedNotifierScope messages;

    QByteArray previousData = qgetenv("VELTRASOND_DATA");

    void SetUp() override
    {
        qputenv("VELTRASOND_DATA", data.path().toUtf8());
        preparePaths(program.filePath("veltrasond"));
        ASSERT_TRUE(prepareDataFolders());
        loadProgramSettings();
    }
    void TearDown() override { qputenv("VELTRASOND_DATA", previousData); }
};
