#include "media/advanced_wav.h"

bool TAdvancedWav::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError =
        QStringLiteral("RIFF-INFO-Tags werden in dieser Version noch nicht gelesen (loadfromfile_wav)");
    return false;
}
