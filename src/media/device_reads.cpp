/*
 * ReadUpToAt clamps each request to the device's end and loops over short reads. ReadExactlyAt
 * rejects any range not wholly inside the device before delegating to it.
 */
#include "media/device_reads.h"

#include <algorithm>

qint64 ReadUpToAt(QIODevice& device, qint64 offset, char* target, qint64 length)
{
    const qint64 size = device.size();
    if (offset < 0 || length < 0 || offset > size || !device.seek(offset))
        return -1;
    const qint64 wanted = std::min(length, size - offset);
    qint64 done = 0;
    while (done < wanted) {
        const qint64 n = device.read(target + done, wanted - done);
        // A zero-byte read returns the partial count; offset 90 and length 20 on a 100-byte device
        // read at most 10.
        if (n <= 0)
            return n < 0 ? -1 : done;
        done += n;
    }
    return done;
}

bool ReadExactlyAt(QIODevice& device, qint64 offset, char* target, qint64 length)
{
    // Comparing length with size minus offset avoids ever computing offset plus length.
    if (offset < 0 || length < 0 || length > device.size() - offset)
        return false;
    return ReadUpToAt(device, offset, target, length) == length;
}
