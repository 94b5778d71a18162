#pragma once

#include "media/tag_handler.h"

// The attributes of Windows Media (ASF) files, read from and written to the Header Object's
// Content Description and Extended Content Description objects (also read from the Metadata and
// Metadata Library objects). A write builds a new header beside the file, keeping every object and
// attribute it does not map byte for byte, and copies the data objects after it untouched.
class TAdvancedWMA : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
    // Writes the mapped attributes as the handler holds them: set when not empty (or not zero),
    // deleted otherwise; "Rating" always. keintag changes nothing (kill clears the fields first).
    bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode) override;
};
