#pragma once

#include <QIODevice>

// Reads at absolute offsets of a random-access device. Every request is checked against the
// device's size in 64-bit arithmetic before anything is read, so a length or offset taken from a
// damaged file can never reach past the file or the caller's buffer.

// True only when all of [offset, offset + length) lies inside the device and was read into target.
bool ReadExactlyAt(QIODevice& device, qint64 offset, char* target, qint64 length);

// Reads as much of [offset, offset + length) as the device holds; the number of bytes read, or -1
// when offset lies outside the device or the read failed.
qint64 ReadUpToAt(QIODevice& device, qint64 offset, char* target, qint64 length);
