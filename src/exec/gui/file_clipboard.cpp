/*
 * Builds one QMimeData holding the file as a URL, in the GNOME copied-files form and as text;
 * FileToClipboard hands it to the clipboard, which takes ownership of it.
 */
#include "exec/gui/file_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

QMimeData* fileListMimeData(const QString& path)
{
    auto* data = new QMimeData;
    const QUrl url = QUrl::fromLocalFile(path);
    data->setUrls({url});
    // The GNOME form is the word "copy", a newline, then the encoded file URL.
    data->setData(QStringLiteral("x-special/gnome-copied-files"), "copy\n" + url.toEncoded());
    data->setText(path);
    return data;
}

void FileToClipboard(const QString& path) { QGuiApplication::clipboard()->setMimeData(fileListMimeData(path)); }
