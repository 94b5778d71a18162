/*
 * Reads and writes text files so that editing only ever sees "\n" line breaks, while the saved
 * file keeps the byte-order mark and line-end style that were read. loadTextDocument records both
 * in a TextDocument and saveTextDocument puts them back; findInText is a search that wraps around
 * to the start.
 */
#include "exec/text_document.h"

#include <QFile>
#include <QSaveFile>

std::optional<TextDocument> loadTextDocument(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    TextDocument document;
    document.byteOrderMark = bytes.startsWith("\xEF\xBB\xBF");
    if (document.byteOrderMark)
        bytes.remove(0, 3);
    // Any CR LF makes the file count as CR LF, so a file with mixed styles also turns every "\n"
    // into CR LF on save. A file with no "\n" at all, such as an empty or one-line file, also gets
    // CR LF.
    document.crlf = bytes.contains("\r\n") || !bytes.contains('\n');
    document.text = QString::fromUtf8(bytes);
    document.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return document;
}

bool saveTextDocument(const QString& path, const TextDocument& document, QString* error)
{
    QString text = document.text;
    if (document.crlf)
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray bytes = document.byteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes += text.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

qsizetype findInText(const QString& text, const QString& needle, qsizetype from, Qt::CaseSensitivity cs)
{
    // An empty needle never matches, rather than matching at `from`.
    if (needle.isEmpty())
        return -1;
    const qsizetype found = text.indexOf(needle, from, cs);
    // Wrap-around example: in "abab", needle "a" from 3 finds nothing, so the second search from 0
    // returns 0.
    return found >= 0 ? found : text.indexOf(needle, 0, cs);
}
