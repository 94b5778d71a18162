#include "media/id3v2_structure.h"

#include "media/tag_integers.h"

std::optional<RId3v2Header> ParseId3v2Header(QByteArrayView head)
{
    if (head.size() < 10 || !head.startsWith("ID3"))
        return std::nullopt;
    RId3v2Header header;
    header.version = static_cast<quint8>(head[3]);
    header.revision = static_cast<quint8>(head[4]);
    header.flags = static_cast<quint8>(head[5]);
    header.bodyLength = SyncsafeToInt(head.sliced(6, 4));
    return header;
}

bool IsFrameId(QByteArrayView trimmedId)
{
    if (trimmedId.isEmpty())
        return false;
    for (const char c : trimmedId)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

QByteArray TrimmedFrameId(QByteArrayView idBytes)
{
    qsizetype begin = 0, end = idBytes.size();
    while (begin < end && static_cast<quint8>(idBytes[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<quint8>(idBytes[end - 1]) <= 0x20)
        --end;
    return idBytes.sliced(begin, end - begin).toByteArray();
}

QByteArray FrameFlagsV24ToV23(quint8 status, quint8 format)
{
    quint8 status23 = 0;
    if (status & 0x40)
        status23 |= 0x80;  // tag alter preservation
    if (status & 0x20)
        status23 |= 0x40;  // file alter preservation
    if (status & 0x10)
        status23 |= 0x20;  // read only
    quint8 format23 = 0;
    if (format & v24Grouped)
        format23 |= v23Grouped;
    const char flags[] = {static_cast<char>(status23), static_cast<char>(format23)};
    return QByteArray(flags, 2);
}

qint64 UndoUnsynchronisation(char* data, qint64 length)
{
    qint64 out = 0;
    for (qint64 in = 0; in < length; ++in) {
        data[out++] = data[in];
        if (static_cast<quint8>(data[in]) == 0xFF && in + 1 < length && data[in + 1] == 0)
            ++in;
    }
    return out;
}
