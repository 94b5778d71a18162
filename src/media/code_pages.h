#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text to bytes and back by Windows code page number, as tags store their texts.
// 0 is the system ANSI code page, which is Windows-1252 here; 1200 is UTF-16LE, 1201 UTF-16BE,
// 1252 Windows-1252, 65001 UTF-8. Any other number goes through iconv (see iconv_code_page.h).

constexpr int cp_ansi = 0;
constexpr int cp_utf16le = 1200;
constexpr int cp_utf16be = 1201;
constexpr int cp_windows1252 = 1252;
constexpr int cp_utf8 = 65001;

// The bytes of the text; withBOM puts the byte-order mark of UTF-8 and UTF-16 in front (other code
// pages never get one). Empty text, and a code page nobody knows, give no bytes.
QByteArray StringToBytes(const QString& text, int codepage, bool withBOM);

// The text of the bytes. codepage <= 0: a leading byte-order mark (UTF-8, UTF-16LE, UTF-16BE) is
// detected and skipped, bytes without one are read as the ANSI code page. codepage > 0: that code
// page, a mark not treated specially; an unknown code page gives empty text.
QString BytesToString(QByteArrayView bytes, int codepage);

// UTF-8 when the bytes are valid UTF-8, otherwise the ANSI code page: the texts of formats that never
// say their encoding (RIFF INFO, MIDI).
QString BytesToStringUtf8OrAnsi(QByteArrayView bytes);
