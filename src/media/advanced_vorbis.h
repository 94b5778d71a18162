#pragma once

#include "media/tag_handler.h"

// Vorbis comments and pictures of FLAC files (read and written) and Ogg Vorbis files (read only).
// Not built yet: both operations fail with their error text, so the facade reports these files
// as unreadable rather than as files without a tag.
class TAdvancedVORBIS : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
    bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode) override;
};
