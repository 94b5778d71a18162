#pragma once

#include "media/advanced_datahandler.h"

// The RIFF INFO list of WAV files (read only). Not built yet: reading fails with its error text.
class TAdvancedWav {
public:
    explicit TAdvancedWav(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}

    bool loadfromfile_wav(const QString& filename, RTagtyp tagtyp_);

private:
    TAdvancedDatahandler& fDataHandler;
};
