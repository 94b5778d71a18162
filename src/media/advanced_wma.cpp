#include "media/advanced_wma.h"

namespace {
const QString noEditor = QStringLiteral(
    "WMMetadataEditor nicht initialisiert, möglicherweise steht er auf diesem System nicht zur Verfügung");
}  // namespace

bool TAdvancedWMA::loadfromfile_wma(const QString& filename, RTagtyp tagtyp_)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError = noEditor + QStringLiteral(" (loadfromfile_wma verabeitung)");
    return false;
}

bool TAdvancedWMA::savetofile_wma(const QString& filename, bool keintag)
{
    fDataHandler.fError = noEditor + QStringLiteral(" (savetofile_wma verabeitung)");
    return false;
}
