#pragma once

#include "media/tag_handler.h"

// The ID3v2 tag at the start of MPEG audio files: reads versions 2.2, 2.3 and 2.4 into the data
// handler and writes the handler's content back as a version 2.3 tag, always into a new file that
// then replaces the original. Frames without a field are kept and written back unchanged.
class TAdvancedID3 : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    // Reads the tag; true also when the file has none. readbinaryobjects reads pictures and the
    // other binary frames; without it their bodies are skipped unread (and the tag counts as not
    // read completely, so it cannot be written back).
    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
    // Writes the handler's content as the file's new tag (keintag: removes the tag). The original
    // is replaced only by a complete, synced new file.
    bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode) override;
};
