#pragma once

#include "media/tag_handler.h"

// The attributes of Windows Media (ASF) files. Not built yet: there is no metadata editor, so
// reading and writing fail with the "nicht initialisiert" text.
class TAdvancedWMA : public TTagHandler {
public:
    using TTagHandler::TTagHandler;

    bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) override;
    bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag, const PcbTagUserProcess& userprocesspointer,
                    bool writeunicode) override;
};
