/*
 * Takes a per-user single-instance lock. The constructor picks the lock folder, opens or creates
 * the lock file and tries a non-blocking exclusive flock, keeping the descriptor open while the
 * lock is held. The destructor closes the descriptor, which gives the lock up. refusal() turns the
 * stored descriptor and errno into the warning text.
 */
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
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

SingleInstance::SingleInstance(const QString& executableName) : executableName_(executableName.trimmed())
{
    const QString base = lockFolder();
    // A shared temporary folder holds the locks of all users: keep them apart.
    const QString suffix = base == QDir::tempPath() ? QStringLiteral("-%1").arg(::getuid()) : QString();
    // Example: with XDG_RUNTIME_DIR unset and user id 1000, a program named tool locks
    // <tempPath>/tool-1000.lock; with the runtime folder set there is no suffix.
    lockFile_ = base + QLatin1Char('/') + executableName_ + suffix + QStringLiteral(".lock");
    fd_ = ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    // When the lock is refused, openError_ stays 0, so refusal() reports an already running
    // instance rather than an open failure.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

QString SingleInstance::refusal() const
{
    if (acquired())
        return {};
    if (openError_ != 0)
        return QCoreApplication::translate(
                   "SingleInstance",
                   "Die Sperrdatei %1 kann nicht angelegt werden, die Anwendung \"%2\" wird nicht gestartet:\n\r%3")
            .arg(lockFile_, executableName_, qt_error_string(openError_));
    return QCoreApplication::translate("SingleInstance", "Anwendung \"%1\" läuft bereits!").arg(executableName_);
}

SingleInstance::~SingleInstance()
{
    if (fd_ >= 0)
        ::close(fd_);
}
