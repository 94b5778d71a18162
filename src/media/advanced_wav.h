#pragma once

#include "media/tag_handler.h"

// The RIFF INFO list of WAV files (read only). Not built yet: reading fails with its error text.
class TAdvancedWav : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
};
