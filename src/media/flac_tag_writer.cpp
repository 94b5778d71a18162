/*
 * Rewrites the metadata of a FLAC file. It first checks the tag type, that the comments were read
 * completely, and that the blocks form a complete, undamaged chain starting with STREAMINFO. It
 * then builds a new VORBIS_COMMENT block, one PICTURE block per cover and a 256-byte padding block
 * flagged last. Next it writes the marker, copies every other block with its last flag cleared,
 * appends the new blocks, and has TTagReplacement copy the audio from where the walk ended.
 * Failures are thrown, stored in fError, and return false.
 */
#include "media/advanced_vorbis.h"
#include "media/code_pages.h"
#include "media/device_reads.h"
#include "media/flac_metadata.h"
#include "media/tag_text.h"
#include "media/vorbis_comments.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <exception>

namespace {
constexpr qint64 paddingLength = 256;

// Colour depth of a new picture block: bitmaps by their pixel format, JPEG 24 (8 in grey), PNG the
// bit depth of its header, anything else 24.
quint32 colourDepth(const QByteArray& data, const RCoverImage& image)
{
    // Byte 24 of a PNG is the IHDR bit depth, after the 8-byte signature and the chunk's length,
    // type, width and height.
    if (image.format == "png" && data.size() > 24)
        return static_cast<quint8>(data.at(24));
    if (image.format == "jpeg")
        return image.grayscale ? 8 : 24;
    if (image.format == "bmp" && data.size() > 30) {
        // Bytes 28 and 29 hold the bitmap's bits per pixel; a value outside the listed depths
        // gives 0, and data too short for them falls through to 24.
        const quint16 bits = qFromLittleEndian<quint16>(data.constData() + 28);
        for (quint16 known : {1, 4, 8, 15, 16, 24, 32})
            if (bits == known)
                return bits;
        return 0;
    }
    return 24;
}

// The PICTURE block body of the cover at `index`: the body it was read from while type, MIME type
// and picture are unchanged, else a new one.
QByteArray pictureBody(const TAdvancedDatahandler& h, int index)
{
    const RCover& cover = h.fCovers.at(index);
    const QByteArray mime = StringToBytes(cover.CoverMime, cp_ansi, false);
    // Reusing the body that was read keeps its description, dimensions and depth. The type is
    // compared by its low byte only.
    if (const std::optional<RFlacPicture> read = ParseFlacPicture(cover.CoverFrameRaw))
        if (static_cast<quint8>(read->type) == cover.CoverType && read->mime == mime && read->data == cover.CoverStream)
            return cover.CoverFrameRaw;
    // A new body gets an empty description, depth 24 and a colour count of 0. Width and height
    // stay 0 when the picture cannot be decoded.
    RFlacPicture picture{cover.CoverType, mime, {}, 0, 0, 24, 0, cover.CoverStream};
    if (const std::optional<RCoverImage> image = h.GetNewCoverInstance(index)) {
        picture.width = static_cast<quint32>(image->width);
        picture.height = static_cast<quint32>(image->height);
        picture.depth = colourDepth(cover.CoverStream, *image);
    }
    return BuildFlacPicture(picture);
}

QByteArray block(int type, bool last, const QByteArray& body)
{
    // 0xFFFFFF bytes is the most a 24-bit length can hold; a larger body throws instead of having
    // its length cut.
    if (body.size() > flacBlockLargest)
        throwFileError(QCoreApplication::translate("FlacTagWriter", "Metadatenblock größer als 16 MiB (%1 Bytes)")
                           .arg(body.size()));
    return FlacBlockHeader(type, last, body.size()) + body;
}
}  // namespace

bool TAdvancedVORBIS::savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                                 const PcbTagUserProcess& userprocesspointer, bool)
{
    TAdvancedDatahandler& h = fDataHandler;
    const auto report = [&](const QString& step) {
        if (userprocesspointer)
            userprocesspointer(0, 0, step);
    };
    h.fError.clear();
    RAdvancedTags& tags = h.fTags;
    // Tag texts are trimmed in place before saving, and they stay trimmed even if the save then
    // fails.
    for (QString* text : {&tags.Track, &tags.Title, &tags.Artist, &tags.Album, &tags.Year, &tags.genre, &tags.comment,
                          &tags.orgartist, &tags.composer, &tags.url, &tags.copyright, &tags.encoder, &tags.bpm})
        *text = TrimTagText(*text);
    report(QStringLiteral("Preset"));
    try {
        if (tagtyp_ != tt_flac)
            throwFileError(NotWritable(filename));
        // Unless keintag is set, comments that were only partly read are refused, since the new
        // comment block is built only from what was read.
        if (!keintag && !h.fIncomplete.isEmpty())
            throwFileError(
                QStringLiteral(
                    "Die Vorbis-Kommentare wurden nicht vollständig gelesen (%1) und werden nicht überschrieben")
                    .arg(h.fIncomplete));
        const std::unique_ptr<QFile> original = OpenTaggedFile(filename);
        char marker[4];
        if (!ReadExactlyAt(*original, 0, marker, 4))
            throwFileError(original->errorString());
        const std::optional<RFlacBlocks> walk =
            QByteArrayView(marker, 4) == "fLaC" ? WalkFlacBlocks(*original) : std::nullopt;
        // endedWithLast guarantees at least one block, so first() has an element. A missing marker
        // gives nullopt and fails the same way.
        if (!walk || walk->damaged || !walk->endedWithLast || walk->blocks.first().type != flacStreamInfo)
            throwFileError(
                filename
                + QCoreApplication::translate("FlacTagWriter", " ist keine FLAC-Datei mit vollständigen Metadaten"));

        // Everything new is built before the temporary file exists: a block too large fails here.
        QByteArray tagBlocks = block(flacVorbisComment, false, BuildVorbisComments(h));
        // Covers become PICTURE blocks in their stored order.
        for (int i = 0; i < h.fCovers.size(); ++i)
            tagBlocks += block(flacPicture, false, pictureBody(h, i));
        tagBlocks += block(flacPadding, true, QByteArray(paddingLength, '\0'));

        TTagReplacement replacement(h, filename);
        const auto write = [&replacement](const QByteArray& bytes) { replacement.write(bytes); };
        report(QStringLiteral("CopyMetaBlockData"));
        write(QByteArrayLiteral("fLaC"));
        // Padding, comment and picture blocks are dropped because new ones follow. Every other
        // block is copied with its last flag cleared, since the new padding block ends the chain.
        for (const RFlacBlock& kept : walk->blocks) {
            if (kept.type == flacPadding || kept.type == flacVorbisComment || kept.type == flacPicture)
                continue;
            write(FlacBlockHeader(kept.type, false, kept.length));
            if (kept.length > 0
                && !h.FIO_copyfiledata(*original, replacement.file(), QStringLiteral("CopyMetaBlockData"),
                                       userprocesspointer, kept.body(), kept.length))
                throwFileError(QCoreApplication::translate("FlacTagWriter", "Fehler beim kopieren der Daten")
                               + QStringLiteral(" (1)"));
        }
        report(QStringLiteral("CreateTagFrame"));
        report(QStringLiteral("CreateCoverFrame"));
        write(tagBlocks);
        report(QStringLiteral("CopyAudioData"));
        // audioStart is where the walk stopped after the old last block, so everything from there
        // on is copied unchanged.
        replacement.finish(*original, walk->audioStart, QStringLiteral("CopyAudioData"), userprocesspointer);
        return true;
    } catch (const std::exception& error) {
        h.fError = QStringLiteral("savtofileid3v2: ") + QString::fromUtf8(error.what());
        return false;
    }
}
