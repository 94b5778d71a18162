/*
 * Finds the byte range of MPEG audio between the tags. A RIFF wrapper skips a fixed 44-byte
 * header; otherwise consecutive ID3v2 tags at the start are skipped. Then ID3v1, APE and
 * ID3v2-footer tags are peeled from the end one at a time until none is recognised.
 */
#include "media/mpeg_audio_range.h"

#include "media/device_reads.h"
#include "media/id3v2_structure.h"

#include <QtEndian>

#include <cstring>

namespace {
constexpr qint64 riffHeaderLength = 44;
constexpr qint64 id3v1Length = 128;
constexpr qint64 apeFooterLength = 32;
constexpr quint32 apeHasHeader = 0x80000000u;

// The length of the tag that ends at `end`, 0 when none does.
qint64 trailingTagLength(QIODevice& file, qint64 begin, qint64 end)
{
    char bytes[apeFooterLength];
    // Because of this order, an ID3v1 tag behind an APE tag is removed first, and the next pass of
    // the caller's loop then finds the APE footer.
    if (end - begin >= id3v1Length && ReadExactlyAt(file, end - id3v1Length, bytes, 3) && memcmp(bytes, "TAG", 3) == 0)
        return id3v1Length;
    if (end - begin >= apeFooterLength && ReadExactlyAt(file, end - apeFooterLength, bytes, apeFooterLength)
        && memcmp(bytes, "APETAGEX", 8) == 0) {
        // The size counts the items and the footer; a header in front adds 32 bytes.
        const quint32 flags = qFromLittleEndian<quint32>(bytes + 20);
        const qint64 length =
            qint64(qFromLittleEndian<quint32>(bytes + 12)) + (flags & apeHasHeader ? apeFooterLength : 0);
        // A size below the footer's own length, or one reaching before begin, yields 0, which
        // stops the trailing loop instead of moving end out of range.
        return length >= apeFooterLength && length <= end - begin ? length : 0;
    }
    if (end - begin >= 20 && ReadExactlyAt(file, end - 10, bytes, 10) && memcmp(bytes, "3DI", 3) == 0) {
        bytes[0] = 'I';  // a footer reads as the header it repeats
        bytes[1] = 'D';
        bytes[2] = '3';
        const qint64 length = Id3v2TagLengthOf(bytes);
        return length <= end - begin ? length : 0;
    }
    return 0;
}
}  // namespace

qint64 Id3v2TagLengthOf(const char* header)
{
    const std::optional<RId3v2Header> parsed = ParseId3v2Header(QByteArrayView(header, 10));
    return parsed ? parsed->tagLength() : 0;
}

RMpegAudioRange MpegAudioRange(QIODevice& file)
{
    RMpegAudioRange range{0, file.size()};
    char head[10];
    if (ReadExactlyAt(file, 0, head, 4) && memcmp(head, "RIFF", 4) == 0) {
        range.begin = riffHeaderLength;
    } else {
        while (ReadExactlyAt(file, range.begin, head, sizeof head) && memcmp(head, "ID3", 3) == 0)
            range.begin += Id3v2TagLengthOf(head);
    }
    while (range.end > range.begin) {
        const qint64 length = trailingTagLength(file, range.begin, range.end);
        if (length == 0)
            break;
        range.end -= length;
    }
    return range;
}
