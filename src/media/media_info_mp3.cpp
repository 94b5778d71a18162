#include "media/media_info_mp3.h"

#include "media/device_reads.h"
#include "media/file_types.h"
#include "media/tag_integers.h"
#include "media/tag_text.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 firstFillSize = 10240;  // most files are decided within their first few frames
constexpr qint64 windowSize = 102400;
constexpr qint64 heldBehind = 8;  // bytes kept from the previous fill: a straddling header, the look-back
constexpr int lookBackDepth = 5;
constexpr int settledHeaders = 10;
constexpr int manyChanges = 9999;
constexpr qint64 errorCheckFrom = 512000;
constexpr int errorsPerHeader = 300;

// The bytes of the file around the scan position, read forward in fills: the first small, the
// later ones a full window. A candidate that straddles two fills is served from both.
class ScanWindow {
public:
    ScanWindow(QFile& file, qint64 fileSize, qint64 start)
        : file_(file),
          fileSize_(fileSize),
          begin_(start),
          end_(start)
    {
        bytes_.reserve(windowSize + heldBehind);
        ok_ = file_.seek(start) && fill(firstFillSize);
    }

    // The four bytes at offset, reading on as needed; false when the file (or a read) ends first.
    // onFill(fillStart) is called for every fill read on the way.
    template <typename OnFill>
    bool headerAt(qint64 offset, RFrameHeaderBuf& header, OnFill onFill)
    {
        while (ok_ && offset + 4 > end_) {
            const qint64 fillStart = end_;
            ok_ = fill(windowSize);
            if (ok_)
                onFill(fillStart);
        }
        return ok_ && copyHeld(offset, header);
    }

    // The four bytes at offset when the window still holds them (for looking back).
    bool heldAt(qint64 offset, RFrameHeaderBuf& header) const { return copyHeld(offset, header); }

private:
    bool copyHeld(qint64 offset, RFrameHeaderBuf& header) const
    {
        if (offset < begin_ || offset + 4 > end_)
            return false;
        memcpy(header.data(), bytes_.constData() + (offset - begin_), 4);
        return true;
    }

    // Reads the next fill of up to `size` bytes; false when nothing is left or the read fails.
    bool fill(qint64 size)
    {
        const qint64 wanted = std::min(size, fileSize_ - end_);
        if (wanted <= 0)
            return false;
        const qint64 kept = std::min<qint64>(heldBehind, end_ - begin_);
        memmove(bytes_.data(), bytes_.constData() + (end_ - begin_ - kept), static_cast<size_t>(kept));
        bytes_.resize(kept + wanted);
        if (file_.read(bytes_.data() + kept, wanted) != wanted)
            return false;
        begin_ = end_ - kept;
        end_ += wanted;
        return true;
    }

    QFile& file_;
    const qint64 fileSize_;
    QByteArray bytes_;  // the file's bytes [begin_, end_)
    qint64 begin_;
    qint64 end_;
    bool ok_ = false;
};

// Where the frames may begin: after an ID3v2 tag, after the header of a RIFF-wrapped MP3, or at 0.
qint64 scanStart(QFile& file)
{
    char head[100];
    if (!ReadExactlyAt(file, 0, head, sizeof head))
        return -1;  // fewer than 100 bytes: nothing to scan
    if (memcmp(head, "ID3", 3) == 0)
        return 10 + SyncsafeToInt(QByteArrayView(head + 6, 4));
    if (memcmp(head, "RIFF", 4) == 0)
        return 44;
    return 0;
}

struct ScanResult {
    qint64 accepted = 0;
    int bitrateChanges = 0;
    double timeSum = 0.0;
    qint64 bitrateSum = 0;
};

bool looksLikeSync(const RFrameHeaderBuf& header) { return header[0] == 0xFF && (header[1] & 0xE0) == 0xE0; }

// Walks the frames from start, filling the position fields of mpeg and returning what the
// evaluation needs. The descriptive fields are decoded into a scratch record: the evaluation
// decodes the last accepted header again.
ScanResult scanFrames(QFile& file, qint64 fileSize, qint64 start, bool doalwaysframescan, bool donotframescan,
                      const PcbStatus& cb_status, RHeaderInfMpeg& mpeg)
{
    ScanResult result;
    if (start < 0 || start >= fileSize)
        return result;
    ScanWindow window(file, fileSize, start);
    RHeaderInfMpeg scratch;
    qint64 position = start;
    qint64 errors = 0;
    int previousBitrate = 0;
    int backSearch = 0;
    qint64 lastPercent = 0;
    auto reportFill = [&](qint64 fillStart) {
        const qint64 percent = RoundHalfEven(static_cast<double>(fillStart) / fileSize * 100);
        if (percent >= lastPercent + 5 && cb_status) {
            cb_status(QStringLiteral("Framescan: %1%").arg(percent));
            lastPercent = percent;
        }
    };

    for (;;) {
        RFrameHeaderBuf header;
        if (!window.headerAt(position, header, reportFill))
            break;
        qint64 headerOffset = position;
        bool accepted = TMediaInfoMP3::DecodeFrameHeader(header, scratch);
        // A frame right after an accepted one that is not where its length said: look a few bytes
        // back, where a miscounted padding byte puts it. The position itself stays.
        for (int k = 0; !accepted && backSearch == lookBackDepth && k <= lookBackDepth; ++k) {
            if (!window.heldAt(position - 3 - k, header))
                break;
            headerOffset = position - 3 - k;
            accepted = looksLikeSync(header) && TMediaInfoMP3::DecodeFrameHeader(header, scratch);
        }

        if (accepted) {
            if (scratch.bitrate <= 64)
                result.bitrateChanges = manyChanges;
            else if (previousBitrate > 0 && scratch.bitrate != previousBitrate)
                result.bitrateChanges = std::min(manyChanges, result.bitrateChanges + 1);
            previousBitrate = scratch.bitrate;
            result.timeSum += scratch.framezeit;
            result.bitrateSum += scratch.bitrate;
            mpeg.headerbuflastread = header;
            if (result.accepted == 0) {
                mpeg.headerposfirst = headerOffset;
                mpeg.headerbuffirst = header;
            }
            ++result.accepted;
            backSearch = lookBackDepth;
            position += scratch.framegr > 0 ? scratch.framegr : 1;
        } else {
            ++errors;
            backSearch = 0;
            ++position;
        }

        if (!doalwaysframescan && result.accepted >= settledHeaders && (result.bitrateChanges < 1 || donotframescan))
            break;
        if (position > errorCheckFrom && errors > errorsPerHeader * result.accepted)
            break;
        if (position >= fileSize)
            break;
    }
    return result;
}
}  // namespace

bool TMediaInfoMP3::ReadFrameHeaderMP3(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                       const PcbStatus& cb_status, RHeaderinf& Headerinf)
{
    beginHeaderRead(Headerinf, HIF_MPEG);
    if (Filename.isEmpty())
        return false;
    if (!IsFileType(Filename, ft_mp3))
        return true;

    RHeaderInfMpeg& mpeg = Headerinf.Mpeg;
    QFile file(Filename);
    qint64 fileSize = 0;
    ScanResult scan;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        fileSize = file.size();
        scan = scanFrames(file, fileSize, scanStart(file), doalwaysframescan, donotframescan, cb_status, mpeg);
    }

    if (scan.accepted > 0)
        DecodeFrameHeader(mpeg.headerbuflastread, mpeg);
    mpeg.headerreadcount = scan.accepted;
    Headerinf.isVBR = scan.bitrateChanges >= 1;
    Headerinf.isScan = doalwaysframescan;
    if (Headerinf.isVBR || Headerinf.isScan) {
        Headerinf.TimeSec = scan.timeSum;
        mpeg.bitrate = static_cast<qint32>(
            RoundHalfEven(static_cast<double>(scan.bitrateSum) / std::max<qint64>(scan.accepted, 1)));
        mpeg.framegr = -1;
        mpeg.framezeit = -1.0;
    } else if (fileSize >= 1 && mpeg.headerposfirst >= 0 && mpeg.bitrate >= 1) {
        Headerinf.TimeSec = static_cast<double>(
            RoundHalfEven(static_cast<double>(fileSize - mpeg.headerposfirst) / mpeg.bitrate * 8 / 1000));
    }
    Headerinf.FormatReadOk = true;
    return true;
}
