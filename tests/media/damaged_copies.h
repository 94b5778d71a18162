#pragma once

#include <QByteArray>

#include <random>
#include <vector>

// Damaged copies of a file: cut at every length up to 320 bytes and at a few spread over the rest,
// and with a few bits flipped in its first 96 KiB (headers and metadata live there; the copy keeps
// the file's last 128 bytes, where an ID3v1 tag would be).
inline std::vector<QByteArray> DamagedCopies(const QByteArray& bytes, std::mt19937& random)
{
    std::vector<QByteArray> copies;
    for (qsizetype length = 0; length <= std::min<qsizetype>(bytes.size() - 1, 320); ++length)
        copies.push_back(bytes.left(length));
    for (int i = 1; i < 12; ++i)
        copies.push_back(bytes.left(bytes.size() * i / 12));
    copies.push_back(bytes.left(bytes.size() - 128));

    const qsizetype headLength = std::min<qsizetype>(bytes.size(), 96 * 1024);
    const QByteArray head = bytes.left(headLength) + bytes.right(128);
    for (int copy = 0; copy < 200; ++copy) {
        QByteArray flipped = head;
        // Most flips near the start, where the structure is; some anywhere.
        const qsizetype zone = copy % 4 == 0 ? flipped.size() : std::min<qsizetype>(flipped.size(), 4096);
        const int flips = 1 + copy % 8;
        for (int f = 0; f < flips; ++f) {
            const qsizetype at = std::uniform_int_distribution<qsizetype>(0, zone - 1)(random);
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        }
        copies.push_back(flipped);
    }
    return copies;
}
