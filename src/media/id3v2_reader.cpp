#include "media/advanced_id3.h"
#include "media/device_reads.h"
#include "media/id3v2_frames.h"
#include "media/id3v2_structure.h"
#include "media/tag_integers.h"
#include "storage/text_file_error.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {
constexpr qint64 smallestFile = 513;
constexpr qint64 largestTag = 5241857;  // what the copy buffer holds of a tag
// The walk reads the tag in windows of this size, so that the bodies of pictures it skips are never
// read: a file's tag costs a few KiB of reading whatever its pictures weigh.
constexpr qint64 readWindow = 2048;

// Frames that hold no text; read only when asked for.
const QSet<QByteArray> binaryFrames = {"UFID", "MCDI", "SYTC", "APIC", "GEOB", "AENC", "COMR", "ENCR", "GRID",
                                       "SIGN", "UFI",  "MCI",  "STC",  "PIC",  "GEO",  "CRA",  "CRM"};

struct TextFrameField {
    const char* id;
    QString RAdvancedTags::*field;
};
constexpr TextFrameField textFrameFields[] = {
    {"TIT2", &RAdvancedTags::Title},     {"TT2", &RAdvancedTags::Title},      {"TPE1", &RAdvancedTags::Artist},
    {"TP1", &RAdvancedTags::Artist},     {"TALB", &RAdvancedTags::Album},     {"TAL", &RAdvancedTags::Album},
    {"TYER", &RAdvancedTags::Year},      {"TYE", &RAdvancedTags::Year},       {"TCON", &RAdvancedTags::genre},
    {"TCO", &RAdvancedTags::genre},      {"TRCK", &RAdvancedTags::Track},     {"TRK", &RAdvancedTags::Track},
    {"TOPE", &RAdvancedTags::orgartist}, {"TOA", &RAdvancedTags::orgartist},  {"TCOM", &RAdvancedTags::composer},
    {"TCM", &RAdvancedTags::composer},   {"TCOP", &RAdvancedTags::copyright}, {"TCR", &RAdvancedTags::copyright},
    {"TENC", &RAdvancedTags::encoder},   {"TEN", &RAdvancedTags::encoder},    {"TBPM", &RAdvancedTags::bpm},
    {"TBP", &RAdvancedTags::bpm},
};

QString RAdvancedTags::*textFieldOf(const QByteArray& id)
{
    for (const TextFrameField& entry : textFrameFields)
        if (id == entry.id)
            return entry.field;
    return nullptr;
}

// The tag body (everything after the header) as the walk sees it: read from the file in windows
// as the walk asks for bytes, into the handler's buffer.
class TagBody {
public:
    TagBody(QFile& file, qint64 fileOffset, qint64 length, TAdvancedDatahandler& handler)
        : ffile(file),
          ffileOffset(fileOffset),
          flength(length),
          fhandler(handler),
          fbuffer(handler.bufRW())
    {}

    qint64 length() const { return flength; }

    // The bytes [offset, offset + count), valid until the next call. The caller keeps the range
    // inside the body; a failing read raises.
    const char* at(qint64 offset, qint64 count)
    {
        if (offset >= fwindowStart && offset + count <= fwindowStart + fwindowLength)
            return fbuffer + (offset - fwindowStart);
        const qint64 length = std::min(std::max(count, readWindow), flength - offset);
        if (offset < 0 || count > length || !ReadExactlyAt(ffile, ffileOffset + offset, fbuffer, length)) {
            fwindowLength = 0;
            throwFileError(ffile.errorString());
        }
        fhandler.markBufRWUsed(length);
        fwindowStart = offset;
        fwindowLength = length;
        return fbuffer;
    }
    QByteArray copy(qint64 offset, qint64 count) { return QByteArray(at(offset, count), count); }

    // Versions 2.2 and 2.3 unsynchronise the tag as a whole: read all of it and undo that.
    void undoUnsynchronisation()
    {
        if (flength == 0)
            return;
        at(0, flength);
        flength = UndoUnsynchronisation(fbuffer, flength);
        fwindowLength = flength;
    }

private:
    QFile& ffile;
    qint64 ffileOffset;
    qint64 flength;
    TAdvancedDatahandler& fhandler;
    char* fbuffer;
    qint64 fwindowStart = 0;
    qint64 fwindowLength = 0;
};

// One walk over the frames of a tag, mapping them onto the handler.
class FrameWalk {
public:
    FrameWalk(TAdvancedDatahandler& handler, TagBody& body, const RId3v2Header& header, bool readbinaryobjects)
        : fhandler(handler),
          fbody(body),
          fheader(header),
          freadbinary(readbinaryobjects),
          fheaderLength(header.version == 2 ? 6 : 10)
    {}

    void run(qint64 position)
    {
        while (position < fbody.length()) {
            if (fbody.length() - position < fheaderLength) {
                if (fbody.at(position, 1)[0] != 0)
                    damaged(position);
                break;
            }
            const QByteArray frameHeader = fbody.copy(position, fheaderLength);
            const QByteArray id = TrimmedFrameId(QByteArrayView(frameHeader).first(fheader.version == 2 ? 3 : 4));
            if (id.isEmpty())
                break;  // padding
            if (!IsFrameId(id)) {
                damaged(position);
                break;
            }
            const qint64 size = frameSize(position, frameHeader);
            const qint64 bodyStart = position + fheaderLength;
            if (size > fbody.length() - bodyStart) {
                damaged(position);
                break;
            }
            if (size > 0)
                frame(id, frameHeader, position, bodyStart, size);
            position = bodyStart + size;
        }
        takeYearFromRecordingTime();
    }

private:
    void damaged(qint64 position)
    {
        fhandler.fIncomplete = QStringLiteral("beschädigter Frame bei Byte %1").arg(10 + position);
    }

    qint64 frameSize(qint64 position, const QByteArray& frameHeader)
    {
        const QByteArrayView sizeBytes = QByteArrayView(frameHeader).sliced(fheader.version == 2 ? 3 : 4);
        if (fheader.version == 2)
            return BytesToInt24(sizeBytes);
        const qint64 plain = BytesToInt31(sizeBytes);
        if (fheader.version != 4
            || std::any_of(sizeBytes.begin(), sizeBytes.begin() + 4, [](char b) { return b & 0x80; }))
            return plain;
        // 2.4 stores sizes syncsafe, but some writers stored them plain: take the reading that
        // leads to the next frame or to the padding.
        const qint64 syncsafe = SyncsafeToInt(sizeBytes);
        if (syncsafe == plain || landsOnFrame(position + 10 + syncsafe) || !landsOnFrame(position + 10 + plain))
            return syncsafe;
        return plain;
    }

    bool landsOnFrame(qint64 position)
    {
        if (position >= fbody.length())
            return position == fbody.length();
        if (fbody.length() - position < fheaderLength)
            return fbody.at(position, 1)[0] == 0;
        const QByteArray id = TrimmedFrameId(QByteArrayView(fbody.at(position, 4), 4));
        return id.isEmpty() || IsFrameId(id);
    }

    void frame(const QByteArray& id, const QByteArray& frameHeader, qint64 position, qint64 bodyStart, qint64 size)
    {
        const bool binary = binaryFrames.contains(id);
        if (binary && !freadbinary) {
            fhandler.fIncomplete = QStringLiteral("Bilder und Binärframes nicht gelesen");
            return;  // its body is never read
        }
        QByteArray stored = fbody.copy(bodyStart, size);
        RAdvancedRawTag kept{tt_id3v2,
                             QString::fromLatin1(id),
                             {},
                             false,
                             {},
                             {},
                             static_cast<qint32>(10 + position),
                             static_cast<qint32>(fheaderLength + size)};
        QByteArray data;  // what the frame says, without grouping byte and the like
        if (fheader.version == 3) {
            const quint8 format = static_cast<quint8>(frameHeader[9]);
            kept.frameflags = frameHeader.sliced(8, 2);
            kept.frameiscompressedorencryped = format & (v23Compressed | v23Encrypted);
            kept.framewertraw = stored;
            data = format & v23Grouped ? stored.mid(1) : stored;
        } else if (fheader.version == 4) {
            const quint8 format = static_cast<quint8>(frameHeader[9]);
            if (format & (v24Compressed | v24Encrypted)) {
                dropped(id);
                return;
            }
            const qint64 prefix = (format & v24Grouped ? 1 : 0) + (format & v24DataLength ? 4 : 0);
            if (prefix >= size) {
                damaged(position);
                return;
            }
            data = stored.mid(prefix);
            if ((format & v24Unsynchronised) || (fheader.flags & id3HeaderUnsynchronised))
                data.truncate(UndoUnsynchronisation(data.data(), data.size()));
            kept.frameflags = FrameFlagsV24ToV23(static_cast<quint8>(frameHeader[8]), format);
            kept.framewertraw = (format & v24Grouped ? stored.left(1) : QByteArray()) + data;
        } else {
            data = stored;
        }
        if (!kept.frameiscompressedorencryped && map(id, data))
            return;
        if (fheader.version < 3 || id.size() != 4)
            return;  // 2.2 frames have no 2.3 form to be written back in
        if (!binary)
            kept.framewertString = DecodeId3TextBody(data, allStrings());
        if (id == "TDRC" && frecordingTime < 0)
            frecordingTime = fhandler.fMoreTags.size();
        fhandler.fMoreTags.append(kept);
    }

    bool allStrings() const { return fheader.version == 4; }

    // Maps the frame onto its field; false when no field takes it.
    bool map(const QByteArray& id, const QByteArray& data)
    {
        RAdvancedTags& tags = fhandler.fTags;
        if (QString RAdvancedTags::*field = textFieldOf(id)) {
            const QString text = DecodeId3TextBody(data, allStrings());
            tags.*field = field == &RAdvancedTags::genre ? GenreOfContentType(text) : text;
            return true;
        }
        if (id == "WOAR" || id == "WAR") {
            tags.url = DecodeId3UrlBody(data);
            return true;
        }
        if (id == "WCP") {
            tags.copyright = DecodeId3UrlBody(data);
            return true;
        }
        if (id == "WXXX" || id == "WXX") {
            const std::optional<QString> url = ParseUserUrlBody(data);
            if (url)
                tags.url = *url;
            return url.has_value();
        }
        if (id == "COMM" || id == "COM") {
            // The first comment without description (and with a text) is the comment; the others
            // (iTunNORM and the like, other languages) are kept.
            const std::optional<RId3Comment> comment =
                fcommentMapped ? std::nullopt : ParseCommentBody(data, allStrings());
            if (!comment || !comment->description.isEmpty() || comment->text.isEmpty())
                return false;
            tags.comment = comment->text;
            fcommentMapped = true;
            return true;
        }
        if (id == "POSS") {
            const std::optional<qint32> position = ParsePositionBody(data);
            if (position)
                tags.v_synchpos = *position;
            return position.has_value();
        }
        if (id == "POPM") {
            const std::optional<quint8> rating = ParseOwnPopularimeter(data);
            if (rating)
                tags.v_rating = RatingOfPopularimeter(*rating);
            return rating.has_value();
        }
        if (id == "PRIV") {
            const std::optional<ROwnPrivateData> own = ParseOwnPrivateText(DecodeId3TextBody(data, allStrings()));
            if (own) {
                tags.v_rating = own->rating.value_or(tags.v_rating);
                tags.v_groups = own->groups;
            }
            return own.has_value();
        }
        if ((id == "APIC" || id == "PIC") && data.size() > 99) {
            std::optional<RCover> cover = ParsePictureBody(data, id == "PIC");
            if (cover)
                fhandler.fCovers.append(*cover);
            return cover.has_value();
        }
        return false;
    }

    // 2.4 keeps the year in TDRC; it is the year when no TYER gave one.
    void takeYearFromRecordingTime()
    {
        if (!fhandler.fTags.Year.isEmpty() || frecordingTime < 0)
            return;
        fhandler.fTags.Year = fhandler.fMoreTags.at(frecordingTime).framewertString;
        fhandler.fMoreTags.removeAt(frecordingTime);
    }

    void dropped(const QByteArray& id)
    {
        if (!fhandler.fError.isEmpty())
            fhandler.fError += QStringLiteral("\n\r");
        fhandler.fError +=
            QStringLiteral("ID3v2.4-Frame %1 ist komprimiert oder verschlüsselt und wird nicht übernommen")
                .arg(QString::fromLatin1(id));
    }

    TAdvancedDatahandler& fhandler;
    TagBody& fbody;
    const RId3v2Header& fheader;
    const bool freadbinary;
    const qint64 fheaderLength;
    bool fcommentMapped = false;
    qsizetype frecordingTime = -1;  // index of the first kept TDRC
};

// Where the frames begin: after an extended header, which is skipped. -1 when it does not fit.
qint64 firstFramePosition(TagBody& body, const RId3v2Header& header)
{
    if (header.version == 2 || !(header.flags & id3HeaderExtended))
        return 0;
    if (body.length() < 4)
        return -1;
    const QByteArrayView size(body.at(0, 4), 4);
    // 2.3 counts the bytes after the size field, 2.4 the whole extended header.
    const qint64 length = header.version == 3 ? 4 + qint64(BytesToInt31(size)) : qint64(SyncsafeToInt(size));
    return length >= 6 && length <= body.length() ? length : -1;
}
}  // namespace

bool TAdvancedID3::loadfromfile_id3v2(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    TAdvancedDatahandler& h = fDataHandler;
    h.fError.clear();
    h.ftagtyp = tagtyp_;
    h.ftagvers = 0;
    h.ftagsize = 0;
    h.ftagpresent = false;
    h.fIncomplete.clear();
    h.fMoreTags.clear();
    try {
        QFile file(filename);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throwFileError(file.errorString());
        const qint64 fileSize = file.size();
        if (fileSize < smallestFile)
            throwFileError(filename + QStringLiteral(" < ") + QStringLiteral("512"));
        char head[10];
        if (!ReadExactlyAt(file, 0, head, sizeof head))
            throwFileError(file.errorString());
        const std::optional<RId3v2Header> header = ParseId3v2Header(QByteArrayView(head, sizeof head));
        if (!header)
            return true;
        h.ftagpresent = true;
        h.ftagvers = header->version;
        if (header->bodyLength == 0)
            throwFileError(QStringLiteral("id3v2 header len error [<10Bytes]"));
        qint64 bodyLength = header->bodyLength;
        h.ftagsize = static_cast<qint32>(std::min(header->tagLength(), largestTag));
        if (10 + bodyLength > largestTag) {
            bodyLength = largestTag - 10;
            h.fError = QStringLiteral("ID3v2-Tag header len error [>buffer]");
            h.fIncomplete = QStringLiteral("Tag größer als der Puffer");
        }
        if (bodyLength > fileSize - 10) {
            bodyLength = fileSize - 10;
            h.fIncomplete = QStringLiteral("Tag reicht über das Dateiende hinaus");
        }
        if (header->version < 2 || header->version > 4) {
            h.fIncomplete = QStringLiteral("unbekannte Version 2.%1").arg(header->version);
            return true;
        }
        if (header->version == 2 && (header->flags & id3HeaderExtended)) {
            h.fIncomplete = QStringLiteral("komprimiertes Tag");  // 2.2 never defined the compression
            return true;
        }
        TagBody body(file, 10, bodyLength, h);
        if (header->version < 4 && (header->flags & id3HeaderUnsynchronised))
            body.undoUnsynchronisation();
        const qint64 start = firstFramePosition(body, *header);
        if (start < 0) {
            h.fIncomplete = QStringLiteral("beschädigter erweiterter Header");
            return true;
        }
        FrameWalk(h, body, *header, readbinaryobjects).run(start);
        return true;
    } catch (const std::exception& error) {
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral("(loadfromfileid3v2)");
        h.fIncomplete = QString::fromUtf8(error.what());
        return false;
    }
}
