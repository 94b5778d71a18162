/*
 * Reads the INFO list of a RIFF/WAVE (or RF64) file into the advanced tag fields. loadfromfile
 * checks the RIFF header and walks the top-level chunks until the first LIST. When that list is an
 * INFO list, readInfo walks its sub-chunks. Known ids set a field. The alternative ids are held
 * back until the walk ends, so they only fill fields that are still empty. Unknown non-empty
 * sub-chunks are kept as raw tags.
 */
#include "media/advanced_wav.h"

#include "media/code_pages.h"
#include "media/device_reads.h"
#include "media/riff_chunks.h"
#include "media/tag_text.h"
#include "storage/text_file_error.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <exception>

namespace {
// Files under 512 bytes are rejected with an error instead of being read as untagged.
constexpr qint64 smallestFile = 512;
constexpr qint64 largestList = 1024 * 1024;  // a LIST chunk is read up to this much

struct RInfoField {
    const char* id;
    QString RAdvancedTags::*field;
    bool standard;  // the id most writers (ffmpeg, sox, Windows) use: read only when the other is missing
};
const std::array<RInfoField, 16> infoFields = {{
    {"ITRK", &RAdvancedTags::Track, false},
    {"INAM", &RAdvancedTags::Title, false},
    {"IART", &RAdvancedTags::Artist, false},
    {"IALB", &RAdvancedTags::Album, false},
    {"IYER", &RAdvancedTags::Year, false},
    {"IGNR", &RAdvancedTags::genre, false},
    {"ICMT", &RAdvancedTags::comment, false},
    {"ICOM", &RAdvancedTags::composer, false},
    {"IURL", &RAdvancedTags::url, false},
    {"BCPR", &RAdvancedTags::copyright, false},
    {"ISFT", &RAdvancedTags::encoder, false},
    {"IPBM", &RAdvancedTags::bpm, false},
    {"IPRT", &RAdvancedTags::Track, true},
    {"IPRD", &RAdvancedTags::Album, true},
    {"ICRD", &RAdvancedTags::Year, true},
    {"ICOP", &RAdvancedTags::copyright, true},
}};

// Linear search, exact and case-sensitive. A sub-chunk whose id is not listed returns nullptr.
const RInfoField* fieldOf(QByteArrayView id)
{
    for (const RInfoField& entry : infoFields)
        if (id == entry.id)
            return &entry;
    return nullptr;
}

// The sub-chunks of an INFO list (its body after "INFO"), each text without its terminating zeros.
void readInfo(const QByteArray& list, TAdvancedDatahandler& h)
{
    QBuffer body;
    body.setData(list);
    body.open(QIODevice::ReadOnly);
    const qint64 size = list.size();
    QList<std::pair<QString RAdvancedTags::*, QString>> standard;
    // Starts after the 4-byte "INFO" type. It goes on while a full sub-chunk header still fits in
    // the buffer.
    for (qint64 at = 4; at <= size - riffChunkHeaderSize;) {
        const QByteArrayView id(list.constData() + at, 4);
        const qint64 length = qFromLittleEndian<quint32>(list.constData() + at + 4);
        const qint64 payload = at + riffChunkHeaderSize;
        // The value is clipped to the bytes actually in the buffer, so a declared length past the
        // end reads only what is there.
        QByteArrayView value(list.constData() + payload, std::min(length, size - payload));
        while (!value.isEmpty() && value.back() == '\0')
            value.chop(1);
        const QString text = TrimTagText(BytesToStringUtf8OrAnsi(value));
        // A listed id with an empty value still overwrites its field with an empty text. An
        // unknown id with an empty value is dropped.
        if (const RInfoField* field = fieldOf(id)) {
            if (field->standard)
                standard.append({field->field, text});
            else
                h.fTags.*field->field = text;
        } else if (!value.isEmpty()) {
            // Offset and length are kept as found within the list buffer, not within the file.
            h.fMoreTags.append(RAdvancedRawTag{tt_wav,
                                               QString::fromLatin1(id),
                                               {},
                                               false,
                                               value.toByteArray(),
                                               text,
                                               static_cast<qint32>(at),
                                               static_cast<qint32>(length)});
        }
        // A sub-chunk that runs past the buffer is the last one read.
        if (length > size - payload)
            break;
        at = NextRiffChunk(body, 0, at, length);
    }
    // Alternatives only fill empty fields. For example, ICRD "2001" sets Year when there is no
    // IYER, but if IYER gave "1999", Year stays "1999".
    for (const auto& [field, value] : standard)
        if ((h.fTags.*field).isEmpty())
            h.fTags.*field = value;
}
}  // namespace

// readbinaryobjects is ignored, because an INFO list holds only text.
bool TAdvancedWav::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool)
{
    TAdvancedDatahandler& h = fDataHandler;
    h.beginRead(tagtyp_);
    try {
        const std::unique_ptr<QFile> opened = OpenTagSource(filename);
        QFile& file = *opened;
        const qint64 size = file.size();
        // Small files throw, so loadfromfile returns false with fError set.
        if (size < smallestFile)
            throwFileError(QStringLiteral("filesizeerror"));
        char head[12];
        // A file that cannot be read as RIFF/RF64 with the WAVE form type is taken as untagged,
        // and true is returned.
        if (!ReadExactlyAt(file, 0, head, sizeof head)
            || (QByteArrayView(head, 4) != "RIFF" && QByteArrayView(head, 4) != "RF64")
            || QByteArrayView(head + 8, 4) != "WAVE")
            return true;
        // Top-level chunks start after the 12-byte RIFF header. The walk stops once a full chunk
        // header no longer fits before the end of the file.
        for (qint64 chunk = 12; chunk <= size - riffChunkHeaderSize;) {
            char header[riffChunkHeaderSize];
            if (!ReadExactlyAt(file, chunk, header, riffChunkHeaderSize))
                throwFileError(file.errorString());
            const qint64 length = qFromLittleEndian<quint32>(header + 4);
            // "LIST" is matched without regard to case.
            if (qstrnicmp(header, "LIST", 4) == 0) {
                // Only the first list is looked at, INFO or not.
                QByteArray list(std::min({length, largestList, size - chunk - riffChunkHeaderSize}), '\0');
                // The buffer takes the smallest of the declared length, 1 MiB and what the file
                // still has after the header. For example, a 3 MiB list is read as its first 1
                // MiB.
                if (!ReadExactlyAt(file, chunk + riffChunkHeaderSize, list.data(), list.size()))
                    throwFileError(file.errorString());
                if (list.startsWith("INFO")) {
                    h.ftagpresent = true;
                    // The tag size is the number of bytes read, which can be less than the
                    // declared chunk length.
                    h.ftagsize = static_cast<qint32>(list.size());
                    readInfo(list, h);
                }
                // The walk ends at the first LIST, even when it is not an INFO list.
                break;
            }
            // Steps to the next top-level chunk from the declared length, which may not have been
            // read.
            chunk = NextRiffChunk(file, 0, chunk, length);
        }
        return true;
    } catch (const std::exception& error) {
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral(" (loadfromfile_wav)");
        return false;
    }
}
