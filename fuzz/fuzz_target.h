#pragma once

// The body of every libFuzzer target here: the input becomes a scratch file with the extension the
// reader dispatches on (on /dev/shm when there is one), and a broken promise aborts with its text.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline int RunFuzzInput(const char* extension, QString (*check)(const QString&), const uint8_t* data, size_t size)
{
    static QTemporaryDir scratch(QDir("/dev/shm").exists()
                                     ? QStringLiteral("/dev/shm/veltrasond-fuzz-XXXXXX")
                                     : QDir::tempPath() + QStringLiteral("/veltrasond-fuzz-XXXXXX"));
    const QString file = scratch.filePath(QStringLiteral("input.") + QLatin1String(extension));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        std::abort();
    out.close();
    if (const QString problem = check(file); !problem.isEmpty()) {
        std::fprintf(stderr, "broken promise: %s\n", problem.toUtf8().constData());
        std::abort();
    }
    return 0;
}
