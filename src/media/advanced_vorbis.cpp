#include "media/advanced_vorbis.h"

bool TAdvancedVORBIS::loadfromfile_vorbis(const QString& filename, RTagtyp tagtyp_)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError =
        QStringLiteral("Vorbis-Kommentare werden in dieser Version noch nicht gelesen (loadfromfile_vorbis)");
    return false;
}

bool TAdvancedVORBIS::savetofile_vorbis(const QString& filename, bool keintag, RTagtyp tagtyp_,
                                        const PcbTagUserProcess& userprocesspointer)
{
    fDataHandler.fError =
        QStringLiteral("savtofileid3v2: Vorbis-Kommentare werden in dieser Version noch nicht geschrieben");
    return false;
}
