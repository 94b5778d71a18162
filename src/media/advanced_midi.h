#pragma once

#include "media/advanced_datahandler.h"

// The text events at the start of MIDI files (read only). Not built yet: reading fails with its
// error text.
class TAdvancedMIDI {
public:
    explicit TAdvancedMIDI(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}

    bool loadfromfile_midi(const QString& filename, RTagtyp tagtyp_);

private:
    TAdvancedDatahandler& fDataHandler;
};
