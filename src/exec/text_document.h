#pragma once

#include <QString>

#include <optional>

// A text file as the editor handles it: edited with plain "\n" line breaks, written back in the
// form it was read (byte-order mark, CR LF line ends). New files get both, like every text file
// the program writes.
struct TextDocument {
    QString text;
    bool byteOrderMark = true;
    bool crlf = true;
};

std::optional<TextDocument> loadTextDocument(const QString& path, QString* error = nullptr);
// Replaces the file atomically: a failed write leaves the old file as it was.
bool saveTextDocument(const QString& path, const TextDocument& document, QString* error = nullptr);
// Position of the next occurrence at or after `from`, continuing from the start; -1 when there is none.
qsizetype findInText(const QString& text, const QString& needle, qsizetype from, Qt::CaseSensitivity cs);
