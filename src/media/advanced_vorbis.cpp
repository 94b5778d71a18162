#include "media/advanced_vorbis.h"

bool TAdvancedVORBIS::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError =
        QStringLiteral("Vorbis-Kommentare werden in dieser Version noch nicht gelesen (loadfromfile_vorbis)");
    return false;
}

bool TAdvancedVORBIS::savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                                 const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    fDataHandler.fError =
        QStringLiteral("savtofileid3v2: Vorbis-Kommentare werden in dieser Version noch nicht geschrieben");
    return false;
}
