/*
 * Bounded slicing of, and writing into, the byte buffers tags are built in. The read helpers share
 * slice, and StringToBuf turns text into ANSI bytes and hands them to BytesToBuf.
 */
#include "media/tag_buffers.h"

#include "media/code_pages.h"

#include <algorithm>
#include <cstring>

namespace {
QByteArrayView slice(QByteArrayView buffer, qint64 index, qint64 length)
{
    // A slice starting past the end is empty, and one running past it is cut: index 8 with length
    // 5 in 10 bytes gives the last 2 bytes.
    if (index < 0 || length <= 0 || index >= buffer.size())
        return {};
    return buffer.sliced(static_cast<qsizetype>(index),
                         static_cast<qsizetype>(std::min(length, buffer.size() - index)));
}
}  // namespace

QString BufToString(QByteArrayView buffer, qint64 index, qint64 length, int codepage)
{
    return BytesToString(slice(buffer, index, length), codepage);
}

QString BufToRawString(QByteArrayView buffer, qint64 index, qint64 length)
{
    return QString::fromLatin1(slice(buffer, index, length));
}

QByteArray BufToBytes(QByteArrayView buffer, qint64 index, qint64 length)
{
    return slice(buffer, index, length).toByteArray();
}

bool BytesToBuf(QByteArrayView bytes, QByteArray& buffer, qint64& position, char padbyte, qint64 length)
{
    if (position < 0)
        return false;
    // An empty input returns before any padding, so a fixed-length field is not filled with
    // padbyte and position does not move.
    if (bytes.isEmpty())
        return true;
    const qint64 count = length > 0 ? length : bytes.size();
    if (count > buffer.size() - position)
        return false;
    // The bytes ab written with length 4 and pad zero give a, b, 0, 0 and move position by 4; a
    // longer input is cut to 4 bytes.
    const qint64 copied = std::min<qint64>(count, bytes.size());
    char* target = buffer.data() + position;
    memcpy(target, bytes.data(), static_cast<size_t>(copied));
    memset(target + copied, padbyte, static_cast<size_t>(count - copied));
    position += count;
    return true;
}

bool StringToBuf(const QString& text, QByteArray& buffer, qint64& position, char padbyte, qint64 length)
{
    return BytesToBuf(StringToBytes(text, cp_ansi, false), buffer, position, padbyte, length);
}

QByteArray ConcatBytes(QByteArrayView first, QByteArrayView second)
{
    QByteArray bytes = first.toByteArray();
    bytes.append(second);
    return bytes;
}

QByteArray AddByte(char byte, QByteArrayView bytes, BytePlace where)
{
    return where == BytePlace::Front ? byte + bytes.toByteArray() : bytes.toByteArray() + byte;
}

QByteArray StringToRawBytes(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = static_cast<char>(text.at(i).unicode() & 0xFF);
    return bytes;
}
