#include "media/advanced_midi.h"

bool TAdvancedMIDI::loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects)
{
    fDataHandler.ftagtyp = tagtyp_;
    fDataHandler.fError = QStringLiteral("MIDI-Texte werden in dieser Version noch nicht gelesen (loadfromfile_midi)");
    return false;
}
