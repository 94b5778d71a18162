/*
 * Reads the ID3v2 tag header, checks and trims frame ids, moves 2.4 frame flags into their 2.3
 * layout, and undoes unsynchronisation and zlib compression of frame bodies. Each function stands
 * alone and keeps no state, so they can be called in any order.
 */
#include "media/id3v2_structure.h"

#include "media/tag_integers.h"

#include <algorithm>
#include <zlib.h>

std::optional<RId3v2Header> ParseId3v2Header(QByteArrayView head)
{
    // Ten bytes are needed: "ID3", version, revision, flags and four size bytes; fewer bytes or
    // another prefix give nothing.
    if (head.size() < 10 || !head.startsWith("ID3"))
        return std::nullopt;
    RId3v2Header header;
    header.version = static_cast<quint8>(head[3]);
    header.revision = static_cast<quint8>(head[4]);
    header.flags = static_cast<quint8>(head[5]);
    // Only bytes 6 to 9 form the size; it is not checked against the file here.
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
    // Bytes up to 0x20 (controls, blanks, zeros) go from both ends, so "TIT\0" gives "TIT" and
    // four zero bytes give an empty id.
    while (begin < end && static_cast<quint8>(idBytes[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<quint8>(idBytes[end - 1]) <= 0x20)
        --end;
    return idBytes.sliced(begin, end - begin).toByteArray();
}

QByteArray FrameFlagsV24ToV23(quint8 status, quint8 format)
{
    quint8 status23 = 0;
    // Each 2.4 status bit moves one place to the left; other status and format bits are dropped,
    // except grouping.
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
    // Compacts in place: out never passes in, so a byte is never overwritten before it is read. FF
    // 00 E0 (length 3) becomes FF E0 (length 2).
    for (qint64 in = 0; in < length; ++in) {
        data[out++] = data[in];
        if (static_cast<quint8>(data[in]) == 0xFF && in + 1 < length && data[in + 1] == 0)
            ++in;
    }
    return out;
}

std::optional<QByteArray> InflateFrameData(QByteArrayView compressed, qint64 limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out;
    int status = Z_OK;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    // The buffer grows by max(4 × input, 4096), capped at limit + 1 bytes in total. With 100 input
    // bytes and a limit of 10000, it grows to 4096, 8192, then 10001; reaching limit + 1 ends the
    // loop and signals overflow.
    while (status == Z_OK && out.size() <= limit) {
        const qsizetype done = out.size();
        out.resize(done + std::min<qsizetype>(std::max<qsizetype>(compressed.size() * 4, 4096), limit + 1 - done));
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        stream.avail_out = static_cast<uInt>(out.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Shrinks back to the bytes inflate actually wrote.
        out.resize(out.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;  // the stream ends before its end marker
    }
    inflateEnd(&stream);
    // Only a stream that reached its end marker within the limit counts; errors and overflows give
    // nothing.
    if (status != Z_STREAM_END || out.size() > limit)
        return std::nullopt;
    return out;
}
