/*
 * Turns I/O failures into std::runtime_error: a translated template is filled with the file name
 * and the system's text for an errno value. writeFully uses it for failed writes.
 */
#include "storage/text_file_error.h"

#include <QCoreApplication>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

void throwFileError(const QString& message) { throw std::runtime_error(message.toStdString()); }

void throwFileError(const char* texttemplate, const QString& file, int error)
{
    // std::generic_category maps the errno value to its message text, which fills %2.
    const QString reason = QString::fromStdString(std::generic_category().message(error));
    throwFileError(QCoreApplication::translate("TextFileError", texttemplate).arg(file, reason));
}

void writeFully(int fd, const char* data, std::size_t size, const QString& file)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwFileError(QT_TRANSLATE_NOOP("TextFileError", "Fehler beim Schreiben der Datei %1: %2"), file, errno);
        }
        // A short write only advances past the bytes written; the loop ends when size reaches
        // zero.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}
