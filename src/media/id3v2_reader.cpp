#include "media/advanced_id3.h"
#include "media/device_reads.h"
#include "media/id3v2_frames.h"
#include "media/id3v2_structure.h"
#include "media/id3v2_v22_frames.h"
#include "media/tag_integers.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {
constexpr qint64 largestTag = 5241857;  // what the copy buffer holds of a tag
// The walk reads the tag in windows of this size, so that the bodies of pictures it skips are never
// read: a file's tag costs a few KiB of reading whatever its pictures weigh.
constexpr qint64 readWindow = 2048;

// Frames that hold no text; read only when asked for.
const QSet<QByteArray> binaryFrames = {"UFID", "MCDI", "SYTC", "APIC", "GEOB", "AENC", "COMR", "ENCR", "GRID", "SIGN"};

QString RAdvancedTags::*textFieldOf(const QByteArray& id)
{
    for (const RId3TextFrame& entry : id3TextFrames)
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

// One walk over the frames of a tag, mapping them onto the handler. Every frame is taken in its
// version 2.3 form (the form the tag is written back in): 2.2 ids and bodies converted, compressed
// bodies inflated, unsynchronisation undone. A frame that cannot be taken so marks the tag as not
// read completely, naming the frame, so that it is never written back without it.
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
        takeFallbacks();
        fhandler.fTagsRead = fhandler.fTags;
    }

private:
    void damaged(qint64 position)
    {
        incomplete(QCoreApplication::translate("Id3v2Reader", "beschädigter Frame bei Byte %1").arg(10 + position));
    }

    void incomplete(const QString& reason)
    {
        QString& marks = fhandler.fIncomplete;
        if (!marks.split(QStringLiteral(", ")).contains(reason))
            marks += (marks.isEmpty() ? QString() : QStringLiteral(", ")) + reason;
    }

    // A frame that cannot be carried over: noted in the error text too, as the read goes on.
    void notUnderstood(const QString& reason)
    {
        incomplete(reason);
        if (!fhandler.fError.isEmpty())
            fhandler.fError += QStringLiteral("\n\r");
        fhandler.fError += reason;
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

    void frame(const QByteArray& storedId, const QByteArray& frameHeader, qint64 position, qint64 bodyStart,
               qint64 size)
    {
        const QByteArray id = fheader.version == 2 ? V23FrameId(storedId) : storedId;
        if (id.isEmpty()) {
            notUnderstood(
                QCoreApplication::translate("Id3v2Reader", "ID3v2.2-Frame %1 hat keine Entsprechung in ID3v2.3")
                    .arg(QString::fromLatin1(storedId)));
            return;
        }
        const bool binary = binaryFrames.contains(id);
        if (binary && !freadbinary) {
            incomplete(QCoreApplication::translate("Id3v2Reader", "Bilder und Binärframes nicht gelesen"));
            return;  // its body is never read
        }
        RAdvancedRawTag kept{tt_id3v2,
                             QString::fromLatin1(id),
                             QByteArray(2, '\0'),
                             false,
                             {},
                             {},
                             static_cast<qint32>(10 + position),
                             static_cast<qint32>(fheaderLength + size)};
        const std::optional<QByteArray> data =
            content(storedId, frameHeader, fbody.copy(bodyStart, size), kept, position);
        if (!data)
            return;
        if (!kept.frameiscompressedorencryped && map(id, *data, kept))
            return;
        if (!binary)
            kept.framewertString = DecodeId3TextBody(*data, allStrings());
        fhandler.fMoreTags.append(kept);
    }

    // What the frame says (without grouping byte and the like), with `kept` set to the frame's 2.3
    // form: its flags and body. Nothing for a frame that is not taken.
    std::optional<QByteArray> content(const QByteArray& storedId, const QByteArray& frameHeader,
                                      const QByteArray& stored, RAdvancedRawTag& kept, qint64 position)
    {
        const QString name = QString::fromLatin1(storedId);
        std::optional<QByteArray> data;
        QByteArray group;  // the group byte of a grouped frame, which the 2.3 form keeps in front
        if (fheader.version == 2) {
            data = V23FrameBody(storedId, stored);
            if (!data)
                notUnderstood(
                    QCoreApplication::translate("Id3v2Reader", "ID3v2.2-Frame %1 lässt sich nicht umsetzen").arg(name));
        } else if (fheader.version == 3) {
            const quint8 format = static_cast<quint8>(frameHeader[9]);
            if (format & v23Encrypted) {
                // Kept as it stands: its 2.3 flags stay true.
                kept.frameflags = frameHeader.sliced(8, 2);
                kept.frameiscompressedorencryped = true;
                kept.framewertraw = stored;
                return stored;
            }
            const qint64 prefix = (format & v23Compressed ? 4 : 0) + (format & v23Grouped ? 1 : 0);
            if (prefix >= stored.size()) {
                damaged(position);
                return std::nullopt;
            }
            group = format & v23Grouped ? stored.mid(prefix - 1, 1) : QByteArray();
            data = format & v23Compressed ? inflated(name, stored.mid(prefix)) : stored.mid(prefix);
            kept.frameflags = QByteArray(1, frameHeader[8]) + char(format & ~v23Compressed);
        } else {
            const quint8 format = static_cast<quint8>(frameHeader[9]);
            if (format & v24Encrypted) {
                notUnderstood(QCoreApplication::translate("Id3v2Reader", "Frame %1 ist verschlüsselt").arg(name));
                return std::nullopt;
            }
            const qint64 groupLength = format & v24Grouped ? 1 : 0;
            const qint64 prefix = groupLength + (format & v24DataLength ? 4 : 0);
            if (prefix >= stored.size()) {
                damaged(position);
                return std::nullopt;
            }
            group = stored.left(groupLength);
            QByteArray bytes = stored.mid(prefix);
            if ((format & v24Unsynchronised) || (fheader.flags & id3HeaderUnsynchronised))
                bytes.truncate(UndoUnsynchronisation(bytes.data(), bytes.size()));
            data =
                format & v24Compressed ? inflated(name, bytes, stored.mid(groupLength, prefix - groupLength)) : bytes;
            kept.frameflags = FrameFlagsV24ToV23(static_cast<quint8>(frameHeader[8]), format);
        }
        if (data)
            kept.framewertraw = group + *data;
        return data;
    }

    // A compressed body inflated. Some writers put the data length in front without flagging it,
    // others flag it without putting it there: both readings are tried. All frames of a tag
    // together inflate to no more than the tag may take when it is written back.
    std::optional<QByteArray> inflated(const QString& name, const QByteArray& compressed,
                                       const QByteArray& dataLength = QByteArray())
    {
        std::optional<QByteArray> data = InflateFrameData(compressed, finflateBudget);
        if (!data && fheader.version == 4) {
            const QByteArray other = dataLength.isEmpty() ? compressed.mid(4) : dataLength + compressed;
            data = InflateFrameData(other, finflateBudget);
        }
        if (!data) {
            notUnderstood(QCoreApplication::translate("Id3v2Reader", "Frame %1 lässt sich nicht entpacken").arg(name));
            return std::nullopt;
        }
        finflateBudget -= data->size();
        return data;
    }

    bool allStrings() const { return fheader.version == 4; }

    void source(const RAdvancedRawTag& frame) { fhandler.fFieldFrames.append(frame); }

    // Maps the frame onto its field, recording it as the field's frame; false when no field takes it.
    bool map(const QByteArray& id, const QByteArray& data, const RAdvancedRawTag& kept)
    {
        RAdvancedTags& tags = fhandler.fTags;
        if (QString RAdvancedTags::*field = textFieldOf(id)) {
            // Several frames of one kind read as one list, as the strings of one 2.4 frame do.
            QStringList values = DecodeId3TextList(data, allStrings());
            if (field == &RAdvancedTags::genre)
                std::transform(values.begin(), values.end(), values.begin(), GenreOfContentType);
            if (!(tags.*field).isEmpty())
                values.prepend(tags.*field);
            tags.*field = values.join(QLatin1Char('/'));
            source(kept);
            return true;
        }
        if (id == id3UrlFrame && !furlMapped) {
            tags.url = DecodeId3UrlBody(data);
            furlMapped = true;
            source(kept);
            return true;
        }
        if (id == "COMM") {
            // The first comment without description (and with a text) is the comment; the others
            // (iTunNORM and the like, other languages) are kept.
            const std::optional<RId3Comment> comment =
                fcommentMapped ? std::nullopt : ParseCommentBody(data, allStrings());
            if (!comment || !comment->description.isEmpty() || comment->text.isEmpty())
                return false;
            tags.comment = comment->text;
            fcommentMapped = true;
            source(kept);
            return true;
        }
        if (id == "POSS") {
            const std::optional<qint32> position = ParsePositionBody(data);
            if (position) {
                tags.v_synchpos = *position;
                source(kept);
            }
            return position.has_value();
        }
        if (id == "POPM") {
            const std::optional<quint8> rating = ParseOwnPopularimeter(data);
            if (rating) {
                tags.v_rating = RatingOfPopularimeter(*rating);
                source(kept);
            }
            return rating.has_value();
        }
        if (id == "PRIV") {
            const std::optional<ROwnPrivateData> own = ParseOwnPrivateText(DecodeId3TextBody(data, allStrings()));
            if (own) {
                tags.v_rating = own->rating.value_or(tags.v_rating);
                tags.v_groups = own->groups;
                source(kept);
            }
            return own.has_value();
        }
        if (id == "APIC" && data.size() > 99) {
            std::optional<RCover> cover = ParsePictureBody(data);
            if (cover)
                fhandler.fCovers.append(*cover);
            return cover.has_value();
        }
        for (Fallback& fallback : ffallbacks)
            if (id == fallback.id && fallback.index < 0)
                if (const std::optional<QString> value = fallbackValue(id, data))
                    fallback = {fallback.own, fallback.id, fallback.field, fhandler.fMoreTags.size(), *value};
        return false;
    }

    // A frame that gives a field only when the tag has none of the field's own frames. The first
    // of each kind is remembered; it is kept like any other frame until the walk is over.
    struct Fallback {
        const char* own;
        const char* id;
        QString RAdvancedTags::*field;
        qsizetype index = -1;  // in the kept frames
        QString value;
    };

    static QList<Fallback> fallbacks()
    {
        QList<Fallback> list{{id3UrlFrame, id3UrlFallback, &RAdvancedTags::url, -1, {}}};
        for (const RId3TextFrame& text : id3TextFrames)
            if (text.fallback != nullptr)
                list.append({text.id, text.fallback, text.field, -1, {}});
        return list;
    }

    std::optional<QString> fallbackValue(const QByteArray& id, const QByteArray& data) const
    {
        if (id == id3UrlFallback)
            return ParseUserUrlBody(data);
        return id.startsWith('W') ? DecodeId3UrlBody(data) : DecodeId3TextBody(data, allStrings());
    }

    void takeFallbacks()
    {
        QList<qsizetype> taken;
        for (const Fallback& fallback : std::as_const(ffallbacks)) {
            const auto own = [&](const RAdvancedRawTag& frame) {
                return frame.framename == QLatin1String(fallback.own);
            };
            if (fallback.index < 0 || std::any_of(fhandler.fFieldFrames.begin(), fhandler.fFieldFrames.end(), own))
                continue;
            fhandler.fTags.*fallback.field = fallback.value;
            source(fhandler.fMoreTags.at(fallback.index));
            taken.append(fallback.index);
        }
        std::sort(taken.begin(), taken.end(), std::greater<>());
        for (const qsizetype index : taken)
            fhandler.fMoreTags.removeAt(index);
    }

    TAdvancedDatahandler& fhandler;
    TagBody& fbody;
    const RId3v2Header& fheader;
    const bool freadbinary;
    const qint64 fheaderLength;
    bool fcommentMapped = false;
    bool furlMapped = false;
    QList<Fallback> ffallbacks = fallbacks();
    qint64 finflateBudget = TAdvancedDatahandler::bufRWSize;
};

// Where the frames begin: after an extended header, which is skipped. -1 when it does not fit.
// Some writers set the flag without writing the header: a frame id where its size should stand
// begins the frames (no size of a header that fits the tag reads as one).
qint64 firstFramePosition(TagBody& body, const RId3v2Header& header)
{
    if (header.version == 2 || !(header.flags & id3HeaderExtended))
        return 0;
    if (body.length() < 4)
        return -1;
    const QByteArrayView size(body.at(0, 4), 4);
    if (IsFrameId(size))
        return 0;
    // 2.3 counts the bytes after the size field, 2.4 the whole extended header.
    const qint64 length = header.version == 3 ? 4 + qint64(BytesToInt31(size)) : qint64(SyncsafeToInt(size));
    return length >= 6 && length <= body.length() ? length : -1;
}
}  // namespace

bool TAdvancedID3::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    TAdvancedDatahandler& h = fDataHandler;
    h.beginRead(tagtyp_);
    try {
        const std::unique_ptr<QFile> opened = OpenTaggedFile(filename);
        QFile& file = *opened;
        const qint64 fileSize = file.size();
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
            h.fIncomplete = QCoreApplication::translate("Id3v2Reader", "Tag größer als der Puffer");
        }
        if (bodyLength > fileSize - 10) {
            bodyLength = fileSize - 10;
            h.fIncomplete = QCoreApplication::translate("Id3v2Reader", "Tag reicht über das Dateiende hinaus");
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
            h.fIncomplete = QCoreApplication::translate("Id3v2Reader", "beschädigter erweiterter Header");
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
