/*
 * Reads and writes FLAC metadata framing. WalkFlacBlocks steps from header to header using only
 * the 24-bit lengths, records where the audio starts, and stops at the last flag, an invalid type,
 * an audio frame sync, or a length reaching past the end. FlacBlockHeader builds a header, and
 * ParseFlacPicture and BuildFlacPicture convert a PICTURE body to and from its fields, with the
 * parser checking every length before slicing.
 */
#include "media/flac_metadata.h"

#include "media/device_reads.h"

#include <QtEndian>

namespace {
bool isFrameSync(const char* p)
{
    // FLAC frame sync is 0xFF followed by a byte whose top six bits are 111110.
    return static_cast<quint8>(p[0]) == 0xFF && (static_cast<quint8>(p[1]) & 0xFC) == 0xF8;
}

void appendBe32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Reads a 32-bit number at `at`, moving on; false when the body does not hold it.
bool takeBe32(QByteArrayView body, qint64& at, quint32& value)
{
    // Comparing with size minus 4 means at + 4 is never computed; a 3-byte body gives -1, so even
    // offset 0 fails.
    if (at > body.size() - 4)
        return false;
    value = qFromBigEndian<quint32>(body.data() + at);
    at += 4;
    return true;
}

// Reads a 32-bit length and that many bytes, moving on; false when they do not fit.
bool takeBytes(QByteArrayView body, qint64& at, QByteArray& bytes)
{
    quint32 length = 0;
    // The remaining size is compared as unsigned, so any 32-bit length can be checked against it
    // without overflow.
    if (!takeBe32(body, at, length) || length > static_cast<quint64>(body.size() - at))
        return false;
    bytes = body.sliced(at, length).toByteArray();
    at += length;
    return true;
}
}  // namespace

std::optional<RFlacBlocks> WalkFlacBlocks(QIODevice& file)
{
    const qint64 size = file.size();
    RFlacBlocks walk;
    qint64 position = 4;
    // The walk stops when fewer than four bytes remain; audioStart is then where the last whole
    // block ended.
    while (position <= size - flacBlockHeaderSize) {
        char header[flacBlockHeaderSize];
        if (!ReadExactlyAt(file, position, header, flacBlockHeaderSize))
            return std::nullopt;
        const int type = header[0] & 0x7F;
        if (isFrameSync(header) || type == flacInvalid)
            break;
        // The header's big-endian 32-bit value masked to 24 bits is the body length. A block at
        // offset 4 with length 34 has its body at 8 and the next header at 42.
        const RFlacBlock block{type, (header[0] & 0x80) != 0, position, qFromBigEndian<quint32>(header) & 0xFFFFFF};
        if (block.length > size - block.body()) {
            walk.damaged = true;
            break;
        }
        walk.blocks.append(block);
        position = block.body() + block.length;
        // endedWithLast is set only here, right after an append, so a true value implies at least
        // one block.
        if (block.last) {
            walk.endedWithLast = true;
            break;
        }
    }
    walk.audioStart = position;
    return walk;
}

QByteArray FlacBlockHeader(int type, bool last, qint64 length)
{
    QByteArray header(flacBlockHeaderSize, '\0');
    // The length fills the low three bytes, and the first byte is then overwritten with the flag
    // and the type. STREAMINFO flagged last with length 34 gives 80 00 00 22.
    qToBigEndian(static_cast<quint32>(length & flacBlockLargest), header.data());
    header[0] = static_cast<char>((last ? 0x80 : 0) | (type & 0x7F));
    return header;
}

std::optional<RFlacPicture> ParseFlacPicture(QByteArrayView body)
{
    RFlacPicture picture;
    qint64 at = 0;
    if (!takeBe32(body, at, picture.type) || !takeBytes(body, at, picture.mime)
        || !takeBytes(body, at, picture.description) || !takeBe32(body, at, picture.width)
        || !takeBe32(body, at, picture.height) || !takeBe32(body, at, picture.depth)
        || !takeBe32(body, at, picture.colours) || !takeBytes(body, at, picture.data))
        return std::nullopt;
    return picture;
}

QByteArray BuildFlacPicture(const RFlacPicture& picture)
{
    QByteArray out;
    // The 32 covers the eight 32-bit numbers; the write order matches what ParseFlacPicture reads.
    out.reserve(32 + picture.mime.size() + picture.description.size() + picture.data.size());
    appendBe32(out, picture.type);
    appendBe32(out, static_cast<quint32>(picture.mime.size()));
    out += picture.mime;
    appendBe32(out, static_cast<quint32>(picture.description.size()));
    out += picture.description;
    for (quint32 value : {picture.width, picture.height, picture.depth, picture.colours})
        appendBe32(out, value);
    appendBe32(out, static_cast<quint32>(picture.data.size()));
    out += picture.data;
    return out;
}
