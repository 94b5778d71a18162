#pragma once

#include "media/tag_handler.h"

// The text meta events at the start of MIDI files (read only): those of the first track before
// its first note.
class TAdvancedMIDI : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
};
