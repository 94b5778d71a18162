/*
 * Reads the Vorbis comments and pictures of a FLAC file, or the comment packet of an Ogg stream,
 * into the shared data handler. loadfromfile resets the handler with beginRead and then takes the
 * FLAC or the Ogg path. The FLAC path walks the metadata blocks, parses the first comment block
 * and stores each picture block as an RCover. The Ogg path reads only the first two packets and
 * strips the codec's comment header. Problems that still let reading go on are collected in
 * fIncomplete through incomplete(). Read failures throw and end up in fError.
 */
#include "media/advanced_vorbis.h"

#include "media/device_reads.h"
#include "media/flac_metadata.h"
#include "media/ogg_packets.h"
#include "media/vorbis_comments.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>

#include <exception>

namespace {
// An Ogg comment packet may carry pictures (METADATA_BLOCK_PICTURE); beyond this it is cut.
constexpr qint64 largestOggComments = 16 * 1024 * 1024;

// Adds a reason to the comma-separated fIncomplete list unless that reason is already there, so
// repeated problems of one kind are listed once.
void incomplete(TAdvancedDatahandler& h, const QString& reason)
{
    if (!h.fIncomplete.split(QStringLiteral(", ")).contains(reason))
        h.fIncomplete += (h.fIncomplete.isEmpty() ? QString() : QStringLiteral(", ")) + reason;
}

QByteArray readBody(QFile& file, const RFlacBlock& block)
{
    // The buffer is left uninitialised because ReadExactlyAt fills all block.length bytes from the
    // block's body offset or the call throws.
    QByteArray body(block.length, Qt::Uninitialized);
    if (!ReadExactlyAt(file, block.body(), body.data(), block.length))
        throwFileError(file.errorString());
    return body;
}

void readFlac(QFile& file, TAdvancedDatahandler& h, bool readbinaryobjects)
{
    char marker[4];
    if (!ReadExactlyAt(file, 0, marker, 4))
        throwFileError(file.errorString());
    // A file that does not start with "fLaC" is not an error. Reading ends with no tag and
    // loadfromfile still returns true.
    if (QByteArrayView(marker, 4) != "fLaC")
        return;
    const std::optional<RFlacBlocks> walk = WalkFlacBlocks(file);
    if (!walk)
        throwFileError(file.errorString());
    // A block that runs past the end of the file marks the tag incomplete, but the blocks that
    // were walked are still read.
    if (walk->damaged)
        incomplete(h, QCoreApplication::translate("AdvancedVorbis", "Metadatenblock reicht über das Dateiende hinaus"));
    bool comments = false;
    for (const RFlacBlock& block : walk->blocks) {
        if (block.type == flacVorbisComment) {
            h.ftagpresent = true;
            if (comments)  // a second one would be lost on writing
                incomplete(h, QCoreApplication::translate("AdvancedVorbis", "mehrere Kommentarblöcke"));
            else if (!ParseVorbisComments(readBody(file, block), h))
                incomplete(h, QCoreApplication::translate("AdvancedVorbis", "beschädigter Kommentarblock"));
            // Set even when parsing failed, so any later comment block is reported as a second one
            // instead of being parsed.
            comments = true;
        } else if (block.type == flacPicture) {
            h.ftagpresent = true;
            // Skipped pictures make the tag incomplete, which later stops it from being written
            // back without them.
            if (!readbinaryobjects) {
                incomplete(h, QCoreApplication::translate("AdvancedVorbis", "Bilder nicht gelesen"));
                continue;
            }
            const QByteArray body = readBody(file, block);
            const std::optional<RFlacPicture> picture = ParseFlacPicture(body);
            // A picture block that does not parse, or that holds no image bytes, is dropped and
            // reported.
            if (!picture || picture->data.isEmpty()) {
                incomplete(h, QCoreApplication::translate("AdvancedVorbis", "beschädigter Bildblock"));
                continue;
            }
            // CoverTypeText gives "Other" for any type above 20.
            const auto type = static_cast<quint8>(picture->type);
            // The whole block body is kept as CoverFrameRaw, next to the parsed image bytes and
            // MIME type.
            h.fCovers.append(
                RCover{type, CoverTypeText(type), picture->data, QString::fromLatin1(picture->mime), body});
        }
    }
}

// The comment packet of the stream's codec: Vorbis, Opus or FLAC (whose second packet is a metadata
// block); empty for any other.
QByteArrayView commentsOf(const ROggPackets& ogg)
{
    // A stream with fewer than two packets has no comment packet.
    if (ogg.packets.size() < 2)
        return {};
    const QByteArray& first = ogg.packets.at(0);
    const QByteArray& second = ogg.packets.at(1);
    // Vorbis: the 7-byte "\x03vorbis" header is cut off, and the comment list follows.
    if (first.startsWith("\x01vorbis") && second.startsWith("\x03vorbis"))
        return QByteArrayView(second).sliced(7);
    // Opus: the 8-byte "OpusTags" magic is cut off.
    if (first.startsWith("OpusHead") && second.startsWith("OpusTags"))
        return QByteArrayView(second).sliced(8);
    // FLAC in Ogg: the second packet is a metadata block. Its first byte's low 7 bits give the
    // block type (the top bit is the last-block flag), and the block header is skipped.
    if (first.startsWith("\x7F"
                         "FLAC")
        && second.size() >= flacBlockHeaderSize && (second.at(0) & 0x7F) == flacVorbisComment)
        return QByteArrayView(second).sliced(flacBlockHeaderSize);
    return {};
}

void readOgg(QFile& file, TAdvancedDatahandler& h)
{
    // Only the first two packets are read, capped at largestOggComments. ogg->cut then reports
    // whether the comments were cut off.
    const std::optional<ROggPackets> ogg = ReadOggPackets(file, 2, largestOggComments);
    // A file that is not Ogg, or whose codec has no known comment packet, is read as having no
    // tag, without an error.
    if (!ogg)
        return;
    const QByteArrayView comments = commentsOf(*ogg);
    if (comments.isEmpty())
        return;
    h.ftagpresent = true;
    // Vorbis ends its packet with a framing bit, Opus may put binary data after the list: both lie
    // behind the last entry, where parsing stops.
    if (!ParseVorbisComments(comments, h) || ogg->cut)
        incomplete(h, QCoreApplication::translate("AdvancedVorbis", "Kommentarpaket unvollständig"));
}
}  // namespace

bool TAdvancedVORBIS::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    TAdvancedDatahandler& h = fDataHandler;
    // Clears the results of any earlier read before this file is looked at.
    h.beginRead(tagtyp_);
    try {
        const std::unique_ptr<QFile> file = OpenTaggedFile(filename);
        // Any tag type other than tt_flac is read as an Ogg stream.
        if (tagtyp_ == tt_flac)
            readFlac(*file, h, readbinaryobjects);
        else
            readOgg(*file, h);
        return true;
    } catch (const std::exception& error) {
        // The error text goes into fIncomplete as well, so a failed read also counts as an
        // incomplete tag.
        h.fError = QString::fromUtf8(error.what()) + QStringLiteral(" (loadfromfile_vorbis)");
        h.fIncomplete = QString::fromUtf8(error.what());
        return false;
    }
}
