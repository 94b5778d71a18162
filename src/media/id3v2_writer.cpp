#include "media/advanced_id3.h"
#include "media/device_reads.h"
#include "media/id3v2_structure.h"
#include "media/id3v2_tag_builder.h"
#include "media/tag_integers.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>
#include <exception>

namespace {
// A new tag that fits into the old one's place is written over it, padded to the old length, so the
// audio keeps its offset and only the tag's bytes are written. Anything else (a file without a tag,
// a tag that outgrows its padding, an unsynchronised or older tag, one larger than the buffer) takes
// the copy into a temporary file.
bool fitsInPlace(const RId3v2Header& old, qint64 oldTagLength, qint64 tagLength)
{
    return (old.version == 3 || old.version == 4) && !(old.flags & id3HeaderUnsynchronised) && tagLength > 0
        && tagLength <= oldTagLength && oldTagLength <= TAdvancedDatahandler::bufRWSize
        && oldTagLength - 10 <= 0x0FFFFFFF;
}

// Pads the tag of tagLength bytes at the start of the buffer with zero bytes to regionLength and
// makes its header count the padding.
void padInPlace(TAdvancedDatahandler& h, qint64 tagLength, qint64 regionLength)
{
    char* buffer = h.bufRW();
    std::memset(buffer + tagLength, 0, static_cast<size_t>(regionLength - tagLength));
    std::memcpy(buffer + 6, IntToSyncsafe(static_cast<quint32>(regionLength - 10)).constData(), 4);
    h.markBufRWUsed(regionLength);
}
}  // namespace

bool TAdvancedID3::savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                              const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    TAdvancedDatahandler& h = fDataHandler;
    const auto report = [&](const QString& step) {
        if (userprocesspointer)
            userprocesspointer(0, 0, step);
    };
    h.fError.clear();
    report(QStringLiteral("Preset"));
    try {
        const std::unique_ptr<QFile> original = OpenTaggedFile(filename);
        const qint64 size = original->size();
        char head[10];
        if (!ReadExactlyAt(*original, 0, head, sizeof head))
            throwFileError(original->errorString());
        if (!keintag && !h.fIncomplete.isEmpty())
            throwFileError(
                QCoreApplication::translate(
                    "Id3v2Writer", "Das ID3v2-Tag wurde nicht vollständig gelesen (%1) und wird nicht überschrieben")
                    .arg(h.fIncomplete));
        const std::optional<RId3v2Header> header = ParseId3v2Header(QByteArrayView(head, sizeof head));
        const qint64 oldTagLength = header && header->bodyLength > 0 ? header->tagLength() : 0;
        if (oldTagLength > size)
            throwFileError(QCoreApplication::translate("Id3v2Writer", "ID3v2-Tag reicht über das Dateiende hinaus"));
        if (oldTagLength == 0 && keintag)
            return true;  // no tag, none wanted
        // Bytes in front of an MP4 file move its boxes away from the offsets its index points to.
        if (!keintag && QByteArrayView(head + 4, 4) == "ftyp")
            throwFileError(filename
                           + QCoreApplication::translate(
                               "Id3v2Writer", " ist eine MP4-Datei, ein ID3v2-Tag würde sie unbrauchbar machen"));

        qint64 tagLength = 0;
        if (!keintag) {
            report(QStringLiteral("tagcreate"));
            tagLength = BuildId3v23Tag(h, writeunicode, CommentLanguage());
        }
        if (header && fitsInPlace(*header, oldTagLength, tagLength)) {
            padInPlace(h, tagLength, oldTagLength);
            if (h.FIO_writeinplace(*original, 0, QByteArrayView(h.bufRW(), oldTagLength)))
                return true;
        }
        TTagReplacement replacement(h, filename);
        if (tagLength > 0)
            replacement.write(QByteArrayView(h.bufRW(), tagLength));
        report(QStringLiteral("copydata"));
        replacement.finish(*original, oldTagLength, QStringLiteral("(copy data)"), userprocesspointer);
        return true;
    } catch (const std::exception& error) {
        h.fError = QStringLiteral("savtofileid3v2: ") + QString::fromUtf8(error.what());
        return false;
    }
}
