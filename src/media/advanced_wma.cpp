#include "media/advanced_wma.h"

namespace {
const QString noEditor = QStringLiteral(
    "WMMetadataEditor nicht initialisiert, möglicherweise steht er auf diesem System nicht zur Verfügung");
}  // namespace

bool TAdvancedWMA::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError = noEditor + QStringLiteral(" (loadfromfile_wma verabeitung)");
    return false;
}

bool TAdvancedWMA::savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                              const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    fDataHandler.fError = noEditor + QStringLiteral(" (savetofile_wma verabeitung)");
    return false;
}
