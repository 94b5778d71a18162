#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Reading texts out of, and writing them into, the byte buffers that tags are built in.
// A slice [index, index + length) is cut to what the buffer holds; nothing reads or writes
// outside the buffer.

// The text of a slice through BytesToString (code page rules there); empty for a negative index
// or a length <= 0.
QString BufToString(QByteArrayView buffer, qint64 index, qint64 length, int codepage);
// Each byte of the slice as the character of the same number (ISO 8859-1).
QString BufToRawString(QByteArrayView buffer, qint64 index, qint64 length);
// A copy of the slice.
QByteArray BufToBytes(QByteArrayView buffer, qint64 index, qint64 length);

// Writes the text in the ANSI code page at position: exactly `length` bytes, cut or filled with
// padbyte (length <= 0: as many as the text has), and advances position past them. An empty text
// writes nothing and leaves position alone. False, with nothing written, when position is negative
// or the bytes would not fit into the buffer.
bool StringToBuf(const QString& text, QByteArray& buffer, qint64& position, char padbyte, qint64 length);
// The same for bytes.
bool BytesToBuf(QByteArrayView bytes, QByteArray& buffer, qint64& position, char padbyte, qint64 length);

QByteArray ConcatBytes(QByteArrayView first, QByteArrayView second);
enum class BytePlace { Front = 0, Back = 1 };
QByteArray AddByte(char byte, QByteArrayView bytes, BytePlace where);
// The low byte of each character.
QByteArray StringToRawBytes(const QString& text);
