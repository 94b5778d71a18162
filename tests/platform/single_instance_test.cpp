#include "platform/single_instance.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The runtime folder of the locks, for the time of one test.
struct RuntimeFolder {
    QTemporaryDir folder;
    QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8()); }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", saved); }
};
}  // namespace

TEST(SingleInstance, AHeldLockAndALockFileThatCannotBeOpenedAreToldApart)
{
    RuntimeFolder runtime;
    SingleInstance first("veltrasond");
    ASSERT_TRUE(first.acquired());
    EXPECT_EQ(first.refusal(), "");
    SingleInstance second("veltrasond");
    EXPECT_FALSE(second.acquired());
    EXPECT_EQ(second.refusal(), "Anwendung \"veltrasond\" läuft bereits!");

    // A folder where the lock file should be: it cannot be opened, whoever runs the test.
    ASSERT_TRUE(QDir(runtime.folder.path()).mkdir("veltrasond-cli.lock"));
    SingleInstance blocked("veltrasond-cli");
    EXPECT_FALSE(blocked.acquired());
    EXPECT_EQ(blocked.refusal(), "Die Sperrdatei " + runtime.folder.filePath("veltrasond-cli.lock")
                                     + " kann nicht angelegt werden, die Anwendung \"veltrasond-cli\" wird nicht "
                                       "gestartet:\n\rIs a directory");
}
