#pragma once

#include "media/advanced_datahandler.h"

// The attributes of Windows Media (ASF) files. Not built yet: there is no metadata editor, so
// reading and writing fail with the "nicht initialisiert" text.
class TAdvancedWMA {
public:
    explicit TAdvancedWMA(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}

    bool loadfromfile_wma(const QString& filename, RTagtyp tagtyp_);
    bool savetofile_wma(const QString& filename, bool keintag);

private:
    TAdvancedDatahandler& fDataHandler;
};
