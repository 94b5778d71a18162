#pragma once

#include "media/tag_handler.h"

// Vorbis comments and pictures of FLAC files (read and written) and the comments of Ogg files
// (Vorbis, Opus and FLAC streams; read only).
class TAdvancedVORBIS : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    // tagtyp_ tt_flac reads a FLAC file's blocks, tt_vorbis an Ogg file's comment packet. True also
    // for a file of another kind (no tag). Without readbinaryobjects the pictures are not read, and
    // the tag counts as incomplete, so it cannot be written back.
    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
    // FLAC only: a new file with the blocks kept in their order, then the comments, the pictures and
    // 256 bytes of padding, then the audio frames unchanged; it replaces the original once complete.
    // Refused when the last read was incomplete (unless keintag) or the metadata is not well-formed.
    bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode) override;
};
