#include "platform/single_instance.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
QString lockFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists())
        return QString::fromLocal8Bit(runtime);
    return QDir::tempPath();
}
}  // namespace

SingleInstance::SingleInstance(const QString& executableName)
{
    const QString base = lockFolder();
    // A shared temporary folder holds the locks of all users: keep them apart.
    const QString suffix = base == QDir::tempPath() ? QStringLiteral("-%1").arg(::getuid()) : QString();
    lockFile_ = base + QLatin1Char('/') + executableName.trimmed() + suffix + QStringLiteral(".lock");
    fd_ = ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

SingleInstance::~SingleInstance()
{
    if (fd_ >= 0)
        ::close(fd_);
}
