/*
 * Builds the text of a file's properties from one QFileInfo. fileFactsText first makes sure the
 * path, or at least a dangling symbolic link, is there, then joins nine translated lines with
 * "\n". Small helpers format the times, the nine rights letters and the kind of file, each falling
 * back to a readable word when a value is missing.
 */
#include "exec/file_facts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {
QString timeText(const QDateTime& time)
{
    // An invalid time, such as a birth time the file system does not record, shows as the
    // translated word for unknown.
    return time.isValid() ? time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                          : QCoreApplication::translate("FileFacts", "unbekannt");
}

// rwxr-xr-x, as ls shows them.
QString rightsText(QFileDevice::Permissions p)
{
    // Owner, group and other bits in ls order; each missing bit gives '-', so mode 0644 reads
    // rw-r--r--.
    const struct {
        QFileDevice::Permission permission;
        char letter;
    } rights[] = {{QFileDevice::ReadOwner, 'r'}, {QFileDevice::WriteOwner, 'w'}, {QFileDevice::ExeOwner, 'x'},
                  {QFileDevice::ReadGroup, 'r'}, {QFileDevice::WriteGroup, 'w'}, {QFileDevice::ExeGroup, 'x'},
                  {QFileDevice::ReadOther, 'r'}, {QFileDevice::WriteOther, 'w'}, {QFileDevice::ExeOther, 'x'}};
    QString text;
    for (const auto& right : rights)
        text += p.testFlag(right.permission) ? QLatin1Char(right.letter) : QLatin1Char('-');
    return text;
}

QString kindText(const QFileInfo& info)
{
    // The link test comes first because isDir and isFile follow links: a link to a folder is
    // reported as a link with its target, not as a folder.
    if (info.isSymLink())
        return QCoreApplication::translate("FileFacts", "Symbolische Verknüpfung auf %1")
            .arg(QDir::toNativeSeparators(info.symLinkTarget()));
    if (info.isDir())
        return QCoreApplication::translate("FileFacts", "Ordner");
    // Anything neither folder nor regular file, such as a FIFO, device or socket, counts as a
    // special file.
    return info.isFile() ? QCoreApplication::translate("FileFacts", "Datei")
                         : QCoreApplication::translate("FileFacts", "Sonderdatei");
}
}  // namespace

QString fileFactsText(const QString& file)
{
    const QFileInfo info(file);
    // exists() follows links, so without the isSymLink test a dangling link would be reported as
    // missing.
    if (!info.exists() && !info.isSymLink())
        return QCoreApplication::translate("FileFacts", "Die Datei \"%1\" ist nicht vorhanden.").arg(file);
    const QLocale locale;  // the user's separators
    const qint64 bytes = info.size();
    const QStringList lines = {
        QCoreApplication::translate("FileFacts", "Name: %1").arg(info.fileName()),
        QCoreApplication::translate("FileFacts", "Ordner: %1").arg(info.absolutePath()),
        QCoreApplication::translate("FileFacts", "Art: %1").arg(kindText(info)),
        QCoreApplication::translate("FileFacts", "Größe: %1 Bytes (%2 MB)")
            .arg(locale.toString(bytes), locale.toString(bytes / 1048576.0, 'f', 2)),
        QCoreApplication::translate("FileFacts", "Geändert: %1").arg(timeText(info.lastModified())),
        QCoreApplication::translate("FileFacts", "Letzter Zugriff: %1").arg(timeText(info.lastRead())),
        QCoreApplication::translate("FileFacts", "Erstellt: %1").arg(timeText(info.birthTime())),
        QCoreApplication::translate("FileFacts", "Besitzer: %1, Gruppe: %2").arg(info.owner(), info.group()),
        QCoreApplication::translate("FileFacts", "Rechte: %1").arg(rightsText(info.permissions())),
    };
    return lines.join(QLatin1Char('\n'));
}
