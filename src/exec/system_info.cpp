/*
 * Answers version, system and environment queries from compile-time version constants, uname,
 * /etc/os-release and sysconf. Only GetTempDir keeps state: one temporary folder created on the
 * first call and reused for the life of the process.
 */
#include "exec/system_info.h"

#include "app_version_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>
#include <sys/utsname.h>
#include <unistd.h>

namespace {
QString osPrettyName()
{
    QFile release(QStringLiteral("/etc/os-release"));
    // Without the file the name is empty and the OS text ends in "[]".
    if (!release.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(release.readAll());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^PRETTY_NAME=\"?([^\"\\n]*)\"?$"), QRegularExpression::MultilineOption)
            .match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}
}  // namespace

QString FormatAppVersion(int major, int minor, int release, int build, bool longForm)
{
    const auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    if (longForm)
        return QStringLiteral("%1.%2.%3.%4").arg(major).arg(twoDigits(minor), twoDigits(release), twoDigits(build));
    QString text = QStringLiteral("%1.%2").arg(major).arg(twoDigits(minor));
    // Release 1 gives 'a' and 2 gives 'b'; release 0 adds no letter.
    if (release > 0)
        text += QChar(u'a' + release - 1);
    return text;
}

QString GetAppVersionStr(bool longForm)
{
    return FormatAppVersion(VELTRASOND_VERSION_MAJOR, VELTRASOND_VERSION_MINOR, VELTRASOND_VERSION_RELEASE,
                            VELTRASOND_VERSION_BUILD, longForm);
}

bool GetOSVersionText(int& major, int& minor, QString& text)
{
    struct utsname names {};
    // Example: a kernel release "6.1.0-13-amd64" gives major 6 and minor 1. On failure, major may
    // already hold a parsed value.
    if (::uname(&names) != 0 || std::sscanf(names.release, "%d.%d", &major, &minor) != 2) {
        text = QCoreApplication::translate("SystemInfo", "Linux Version nicht ermittelbar");
        return false;
    }
    text = QStringLiteral("%1 %2.%3 [%4]")
               .arg(QString::fromLocal8Bit(names.sysname))
               .arg(major)
               .arg(minor)
               .arg(osPrettyName());
    return true;
}

bool IsWine() { return false; }

bool NoSystemDecoder() { return false; }

int GetProcessorCount()
{
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf gives -1 on error; at least 1 is always returned.
    return count > 0 ? static_cast<int>(count) : 1;
}

QString GetTempDir()
{
    // Static: created on first call, the XXXXXX replaced by random characters, and removed when
    // the process exits.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/veltrasond-XXXXXX"));
    // The folder is never created again, so an invalid one throws on every call.
    if (!folder.isValid())
        throw std::runtime_error(folder.errorString().toStdString());
    return folder.path();
}

QString GetProgramFilesDir() { return QStringLiteral("/usr/bin"); }
