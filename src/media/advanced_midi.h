#pragma once

#include "media/tag_handler.h"

// The text events at the start of MIDI files (read only). Not built yet: reading fails with its
// error text.
class TAdvancedMIDI : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
};
