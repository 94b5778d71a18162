/*
 * The default write refuses every file, leaving a German refusal that names the file in the shared
 * fError.
 */
#include "media/tag_handler.h"

bool TTagHandler::savetofile(const QString& filename, RTagtyp, bool, const PcbTagUserProcess&, bool)
{
    fDataHandler.fError = NotWritable(filename);
    return false;
}

QString TTagHandler::NotWritable(const QString& filename)
{
    return filename + QStringLiteral(" kann kein Tag geschrieben werden (Dateityp)");
}
