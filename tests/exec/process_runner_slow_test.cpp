#include "exec/process_runner.h"
#include "support/hang_limit.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <gtest/gtest.h>

// The largest output callers accept (a decoded file): 250 MiB on stdout while the child also writes
// several pipe buffers to stderr, so both pipes must be drained at the same time: a child left stalled
// on a full pipe ends only by the time-out, far beyond the time even a loaded machine needs.
TEST(ProcessRunnerSlow, Captures250MiBCompletelyWhileStderrIsWrittenToo)
{
    constexpr qint64 kSize = 262144000;
    constexpr qint64 kErrSize = 8000000;
    const QByteArray line = "0123456789abcdefghijklmnopqrstuvwxyz\n";
    const QString script = QString("yes %1 | head -c %2 & yes stderr-line | head -c %3 >&2; wait")
                               .arg(QString::fromLatin1(line.trimmed()))
                               .arg(kSize)
                               .arg(kErrSize);
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::ReadWrite);
    err.open(QIODevice::ReadWrite);
    ASSERT_TRUE(RunProcessPiped(QStringList{"sh", "-c", script}, out, err, kSize, kHangLimitMs))
        << err.data().left(200).toStdString();

    QCryptographicHash expected(QCryptographicHash::Sha256);
    const QByteArray block = line.repeated(100000);
    for (qint64 done = 0; done < kSize; done += block.size())
        expected.addData(QByteArrayView(block).first(std::min<qint64>(block.size(), kSize - done)));
    ASSERT_EQ(out.data().size(), kSize);
    EXPECT_EQ(QCryptographicHash::hash(out.data(), QCryptographicHash::Sha256), expected.result());
    EXPECT_EQ(err.data(), QByteArray("stderr-line\n").repeated(kErrSize / 12 + 1).left(kErrSize));
}
