/*
 * Helpers for walking RIFF chunks; NextRiffChunk uses PrintableChunkId to decide whether a pad
 * byte follows an odd-sized chunk.
 */
#include "media/riff_chunks.h"

#include "media/device_reads.h"

bool PrintableChunkId(const char* id)
{
    for (int i = 0; i < 4; ++i)
        if (static_cast<quint8>(id[i]) < 0x20 || static_cast<quint8>(id[i]) > 0x7E)
            return false;
    return true;
}

qint64 NextRiffChunk(QIODevice& stream, qint64 base, qint64 chunk, qint64 size)
{
    const qint64 unpadded = chunk + riffChunkHeaderSize + size;
    if (size % 2 == 0)
        return unpadded;
    char id[4];
    // A 5-byte chunk at 12 ends at 25; if an id stands at 26, the next chunk is taken to start at
    // 26.
    return ReadExactlyAt(stream, base + unpadded + 1, id, 4) && PrintableChunkId(id) ? unpadded + 1 : unpadded;
}
