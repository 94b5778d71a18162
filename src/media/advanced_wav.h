#pragma once

#include "media/tag_handler.h"

// The RIFF INFO list of WAV files (read only): the first LIST chunk, when it is an INFO list.
class TAdvancedWav : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
};
