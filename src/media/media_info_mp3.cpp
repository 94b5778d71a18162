#include "media/media_info_mp3.h"

#include "media/media_formats.h"
#include "media/mpeg_audio_range.h"
#include "media/tag_integers.h"
#include "media/tag_text.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {
constexpr qint64 minimumFileSize = 100;
constexpr qint64 firstFillSize = 10240;  // most files are decided within their first few frames
constexpr qint64 windowSize = 102400;
constexpr int lookBackDepth = 5;
constexpr qint64 lookBackReach = 3 + lookBackDepth;
constexpr int settledHeaders = 10;
constexpr int manyChanges = 9999;
constexpr qint64 errorCheckFrom = 512000;
constexpr int errorsPerHeader = 300;

// The bytes of the file around the scan position, read forward in fills: the first small, the
// later ones a full window. A fill keeps what the scan may still look at (from the position it
// names on), so that the scan can look ahead to the next frame and back a few bytes.
class ScanWindow {
public:
    ScanWindow(QFile& file, qint64 end, qint64 start) : file_(file), end_(end), begin_(start), filled_(start)
    {
        ok_ = file_.seek(start) && fill(firstFillSize, start);
    }

    // The `count` bytes at offset, reading on as needed (keeping the bytes from keepFrom on);
    // false when the range ends first or a read fails. onFill(fillStart) is called for every fill.
    template <typename OnFill>
    bool bytesAt(qint64 offset, char* target, qint64 count, qint64 keepFrom, OnFill onFill)
    {
        while (ok_ && offset + count > filled_) {
            const qint64 fillStart = filled_;
            ok_ = fill(windowSize, std::min(keepFrom, offset));
            if (ok_)
                onFill(fillStart);
        }
        if (!ok_ || offset < begin_)
            return false;
        memcpy(target, bytes_.constData() + (offset - begin_), static_cast<size_t>(count));
        return true;
    }

private:
    // Reads the next fill of up to `size` bytes; false when nothing is left or the read fails.
    bool fill(qint64 size, qint64 keepFrom)
    {
        const qint64 wanted = std::min(size, end_ - filled_);
        if (wanted <= 0)
            return false;
        const qint64 kept = std::clamp(filled_ - keepFrom, qint64(0), filled_ - begin_);
        memmove(bytes_.data(), bytes_.constData() + (filled_ - begin_ - kept), static_cast<size_t>(kept));
        bytes_.resize(kept + wanted);
        if (file_.read(bytes_.data() + kept, wanted) != wanted)
            return false;
        begin_ = filled_ - kept;
        filled_ += wanted;
        return true;
    }

    QFile& file_;
    const qint64 end_;
    QByteArray bytes_;  // the file's bytes [begin_, filled_)
    qint64 begin_;
    qint64 filled_;
    bool ok_ = false;
};

struct ScanResult {
    qint64 accepted = 0;
    int bitrateChanges = 0;
    double timeSum = 0.0;
    qint64 bitrateSum = 0;
};

bool looksLikeSync(const RFrameHeaderBuf& header) { return header[0] == 0xFF && (header[1] & 0xE0) == 0xE0; }

// Frames of one stream share version, layer and sampling rate.
bool sameStream(const RHeaderInfMpeg& a, const RHeaderInfMpeg& b)
{
    return a.vers == b.vers && a.layer == b.layer && a.samplingrate == b.samplingrate;
}

// Where a layer III frame keeps a Xing or Info header: behind its side information.
qint64 xingOffset(const RHeaderInfMpeg& mpeg)
{
    const bool mono = mpeg.channels == 1;
    const qint64 sideInfo = mpeg.vers == QLatin1String("1") ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return 4 + (mpeg.prot ? 2 : 0) + sideInfo;
}

// One frame walk over the audio range.
class FrameScan {
public:
    FrameScan(QFile& file, const RMpegAudioRange& range, const PcbStatus& cb_status)
        : frange(range),
          fwindow(file, range.end, range.begin),
          fstatus(cb_status),
          fposition(range.begin)
    {}

    // Walks the frames, filling the position fields of mpeg and returning what the evaluation
    // needs. The descriptive fields are decoded into a scratch record: the evaluation decodes the
    // last accepted header again.
    ScanResult run(bool doalwaysframescan, bool donotframescan, RHeaderInfMpeg& mpeg)
    {
        ScanResult result;
        qint64 errors = 0;
        int previousBitrate = 0;
        bool following = false;  // the candidate stands where the frame before it said
        for (;;) {
            RFrameHeaderBuf header;
            if (!headerAt(fposition, header))
                break;
            RHeaderInfMpeg scratch;
            qint64 headerOffset = fposition;
            bool accepted = isFrame(fposition, header, scratch, following);
            // A frame right after an accepted one that is not where its length said: look a few
            // bytes back, where a miscounted padding byte puts it. The position itself stays.
            for (int k = 0; !accepted && following && k <= lookBackDepth; ++k) {
                headerOffset = fposition - 3 - k;
                accepted = headerAt(headerOffset, header) && isFrame(headerOffset, header, scratch, true);
            }

            if (accepted && !fxingChecked) {
                fxingChecked = true;
                if (isXingFrame(headerOffset, scratch)) {
                    // The Xing, Info or VBRI frame in front of the audio describes the stream; it
                    // holds no sound.
                    fposition += scratch.framegr;
                    following = true;
                    continue;
                }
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
                fposition += scratch.framegr;
            } else if (const qint64 tag = id3v2TagAt(fposition); tag > 0) {
                fposition += tag;  // a tag inside the stream holds no frames
            } else {
                ++errors;
                ++fposition;
            }
            following = accepted;

            if (!doalwaysframescan && result.accepted >= settledHeaders
                && (result.bitrateChanges < 1 || donotframescan))
                break;
            if (fposition > errorCheckFrom && errors > errorsPerHeader * result.accepted)
                break;
            if (fposition >= frange.end)
                break;
        }
        return result;
    }

private:
    bool bytesAt(qint64 offset, char* target, qint64 count)
    {
        return offset >= frange.begin
            && fwindow.bytesAt(offset, target, count, fposition - lookBackReach,
                               [this](qint64 fillStart) { reportFill(fillStart); });
    }
    bool headerAt(qint64 offset, RFrameHeaderBuf& header)
    {
        return bytesAt(offset, reinterpret_cast<char*>(header.data()), 4);
    }

    void reportFill(qint64 fillStart)
    {
        const qint64 percent = RoundHalfEven(static_cast<double>(fillStart) / frange.end * 100);
        if (percent >= flastPercent + 5 && fstatus) {
            fstatus(QStringLiteral("Framescan: %1%").arg(percent));
            flastPercent = percent;
        }
    }

    // A header is a frame only when the next frame of the stream follows where its length ends
    // (or a few bytes before, as the look-back allows), or the audio ends there: a sync word in
    // other data almost never has that. A frame cut short by the end of the file counts when
    // it follows a frame.
    bool isFrame(qint64 offset, const RFrameHeaderBuf& header, RHeaderInfMpeg& scratch, bool following)
    {
        if (!TMediaInfoMP3::DecodeFrameHeader(header, scratch) || scratch.bitrate == 0 || scratch.framegr <= 0)
            return false;
        const qint64 next = offset + scratch.framegr;
        if (next >= frange.end)
            return next == frange.end || following;
        for (qint64 back = 0; back <= lookBackReach; back = back == 0 ? 3 : back + 1) {
            RFrameHeaderBuf nextHeader;
            RHeaderInfMpeg nextFrame;
            if (next - back > offset + 4 && headerAt(next - back, nextHeader) && looksLikeSync(nextHeader)
                && TMediaInfoMP3::DecodeFrameHeader(nextHeader, nextFrame) && sameStream(scratch, nextFrame))
                return true;
        }
        return false;
    }

    bool isXingFrame(qint64 offset, const RHeaderInfMpeg& frame)
    {
        char tag[4];
        if (frame.layer != 3)
            return false;
        const qint64 xing = offset + xingOffset(frame);
        if (xing + 4 <= offset + frame.framegr && bytesAt(xing, tag, 4)
            && (memcmp(tag, "Xing", 4) == 0 || memcmp(tag, "Info", 4) == 0))
            return true;
        return 40 <= frame.framegr && bytesAt(offset + 36, tag, 4) && memcmp(tag, "VBRI", 4) == 0;
    }

    // The length of an ID3v2 tag at offset; 0 when there is none.
    qint64 id3v2TagAt(qint64 offset)
    {
        char head[10];
        return bytesAt(offset, head, 3) && memcmp(head, "ID3", 3) == 0 && bytesAt(offset, head, 10)
            ? Id3v2TagLengthOf(head)
            : 0;
    }

    const RMpegAudioRange frange;
    ScanWindow fwindow;
    const PcbStatus& fstatus;
    qint64 fposition;
    qint64 flastPercent = 0;
    bool fxingChecked = false;  // the first frame was looked at for a Xing header
};
}  // namespace

bool TMediaInfoMP3::ReadFrameHeaderMP3(const QString& Filename, bool doalwaysframescan, bool donotframescan,
                                       const PcbStatus& cb_status, RHeaderinf& Headerinf)
{
    beginHeaderRead(Headerinf, HIF_MPEG);
    if (Filename.isEmpty())
        return false;
    if (!DecodesHeader(Filename, HIF_MPEG))
        return true;

    RHeaderInfMpeg& mpeg = Headerinf.Mpeg;
    QFile file(Filename);
    RMpegAudioRange range;
    ScanResult scan;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) && file.size() >= minimumFileSize) {
        range = MpegAudioRange(file);
        if (range.begin < range.end)
            scan = FrameScan(file, range, cb_status).run(doalwaysframescan, donotframescan, mpeg);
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
    } else if (mpeg.headerposfirst >= 0 && mpeg.bitrate >= 1) {
        // The tags at the end are no audio.
        Headerinf.TimeSec = static_cast<double>(
            RoundHalfEven(static_cast<double>(range.end - mpeg.headerposfirst) / mpeg.bitrate * 8 / 1000));
    }
    Headerinf.FormatReadOk = true;
    return true;
}
