#include "media/advanced_tag.h"

#include "media/file_types.h"
#include "media/remove_read_only.h"

#include <QFileInfo>

namespace {
bool isMpeg(const QString& filename)
{
    return IsFileType(filename, ft_mp3) || IsFileType(filename, ft_mp2) || IsFileType(filename, ft_aac);
}
bool isWma(const QString& filename) { return IsFileType(filename, ft_wma) || IsFileType(filename, ft_wmv); }
}  // namespace

TAdvancedTag::TAdvancedTag()
    : fID3(fDataHandler),
      fMIDI(fDataHandler),
      fVORBIS(fDataHandler),
      fWMA(fDataHandler),
      fWAV(fDataHandler)
{
    cleanup(false);
}

void TAdvancedTag::cleanup(bool keepmoretags) { fDataHandler.cleanup(keepmoretags); }

void TAdvancedTag::tagsupport(const QString& filename, bool& supportread, bool& supportwrite, bool& supportcover,
                              bool& supportrating) const
{
    const bool mpeg = isMpeg(filename), wma = isWma(filename), flac = IsFileType(filename, ft_flac);
    supportwrite = mpeg || wma || flac;
    supportread =
        supportwrite || IsFileType(filename, ft_ogg) || IsFileType(filename, ft_mid) || IsFileType(filename, ft_wav);
    supportcover = mpeg || flac;
    supportrating = mpeg || wma;
}

TAdvancedTag::Writer TAdvancedTag::writerOf(const QString& filename)
{
    if (isMpeg(filename))
        return Writer::ID3;
    if (isWma(filename))
        return Writer::WMA;
    if (IsFileType(filename, ft_flac))
        return Writer::VORBIS;
    return Writer::None;
}

bool TAdvancedTag::missing(const QString& filename)
{
    if (QFileInfo::exists(filename))
        return false;
    fDataHandler.fError = filename + QLatin1Char(' ') + QStringLiteral("Datei wurde nicht gefunden");
    return true;
}

bool TAdvancedTag::loadfromfile(const QString& filename, bool readbinaryobjects)
{
    cleanup(false);
    if (missing(filename))
        return false;
    if (isMpeg(filename))
        return fID3.loadfromfile_id3v2(filename, tt_id3v2, readbinaryobjects);
    if (isWma(filename))
        return fWMA.loadfromfile_wma(filename, tt_wma);
    if (IsFileType(filename, ft_ogg))
        return fVORBIS.loadfromfile_vorbis(filename, tt_vorbis);
    if (IsFileType(filename, ft_mid))
        return fMIDI.loadfromfile_midi(filename, tt_midi);
    if (IsFileType(filename, ft_wav))
        return fWAV.loadfromfile_wav(filename, tt_wav);
    if (IsFileType(filename, ft_flac))
        return fVORBIS.loadfromfile_vorbis(filename, tt_flac);
    return true;
}

bool TAdvancedTag::savetofile(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    return write(filename, userprocesspointer, writeunicode, false);
}

bool TAdvancedTag::kill(const QString& filename, const PcbTagUserProcess& userprocesspointer)
{
    return write(filename, userprocesspointer, false, true);
}

bool TAdvancedTag::write(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode,
                         bool keintag)
{
    fDataHandler.fError.clear();
    if (missing(filename))
        return false;
    const Writer writer = writerOf(filename);
    if (writer == Writer::None) {
        fDataHandler.fError = filename + QStringLiteral(" kann kein Tag geschrieben werden (Dateityp)");
        return false;
    }
    RemoveReadOnly(filename);
    if (keintag)
        cleanup(false);
    switch (writer) {
        case Writer::ID3:
            return fID3.savetofile_id3v2(filename, keintag, userprocesspointer, writeunicode);
        case Writer::WMA:
            return fWMA.savetofile_wma(filename, keintag);
        case Writer::VORBIS:
            return fVORBIS.savetofile_vorbis(filename, keintag, tt_flac, userprocesspointer);
        case Writer::None:
            break;
    }
    return false;
}
