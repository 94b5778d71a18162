#pragma once

#include "session/global_tables.h"
#include "session/shell_state.h"
#include "session/startup.h"
#include "support/scripted_notifier.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A shell with its own program and data folders, settings loaded; restores a clean state after.
struct ShellTest : ::testing::Test {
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
    void TearDown() override
    {
        ShellState& s = shell();
        s.settings = AppSettings{};
        s.settingsFile.reset();
        s.verzeichnisliste.clear();
        s.cwvalues.clear();
        s.selectedfunction.clear();
        s.functionactive = false;
        s.host = nullptr;
        for (TdynGrid* table : {&tables().ar_Dateien, &tables().ar_doppelt, &tables().ar_sortlist,
                                &tables().ar_Dateien2_1, &tables().ar_Dateien2_2, &tables().ar_Dateien_copy})
            table->clearlikestringgrid();
        qputenv("VELTRASOND_DATA", previousData);
    }
};
