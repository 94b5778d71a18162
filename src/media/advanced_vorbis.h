#pragma once

#include "media/advanced_datahandler.h"

// Vorbis comments and pictures of FLAC files (read and written) and Ogg Vorbis files (read only).
// Not built yet: both operations fail with their error text, so the facade reports these files
// as unreadable rather than as files without a tag.
class TAdvancedVORBIS {
public:
    explicit TAdvancedVORBIS(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}

    bool loadfromfile_vorbis(const QString& filename, RTagtyp tagtyp_);
    bool savetofile_vorbis(const QString& filename, bool keintag, RTagtyp tagtyp_,
                           const PcbTagUserProcess& userprocesspointer);

private:
    TAdvancedDatahandler& fDataHandler;
};
