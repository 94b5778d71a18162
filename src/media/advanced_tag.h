#pragma once

#include "media/advanced_datahandler.h"
#include "media/advanced_id3.h"
#include "media/advanced_midi.h"
#include "media/advanced_vorbis.h"
#include "media/advanced_wav.h"
#include "media/advanced_wma.h"
#include "media/media_formats.h"

// The one object through which the program reads and writes the "advanced" tag of a media file,
// whatever its format: ID3v2 for MPEG files, Vorbis comments for FLAC and Ogg, RIFF INFO for WAV,
// text events for MIDI, attributes for WMA. The format table (media_formats.h) chooses the handler
// by the file's extension. No
// operation raises: each returns false and leaves the reason in Error(). Holds a 5 MiB copy buffer
// (allocated on first use): create one per thread or run and reuse it for every file.
class TAdvancedTag {
public:
    TAdvancedTag();
    TAdvancedTag(const TAdvancedTag&) = delete;
    TAdvancedTag& operator=(const TAdvancedTag&) = delete;

    // Clears error, type, version, size, presence, the fields, the pictures and, unless
    // keepmoretags, the kept frames.
    void cleanup(bool keepmoretags);

    // What the file's format allows, by its row of the format table.
    void tagsupport(const QString& filename, bool& supportread, bool& supportwrite, bool& supportcover,
                    bool& supportrating) const;

    // Reads the file's tag. True also for a file without tag (see TagPresent()) and for an extension
    // without tags. readbinaryobjects also reads pictures and other binary frames; a tag read without
    // them cannot be written back (its pictures would be lost).
    bool loadfromfile(const QString& filename, bool readbinaryobjects);
    // Writes the fields, pictures and kept frames held now as the file's tag. writeunicode: ID3v2
    // texts in UTF-16.
    bool savetofile(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode);
    // Removes the tag (MPEG), or writes an empty one (WMA, FLAC); clears what the object holds.
    bool kill(const QString& filename, const PcbTagUserProcess& userprocesspointer);

    void ClearCovers() { fDataHandler.ClearCovers(); }
    std::optional<RCoverImage> GetNewCoverInstance(int iCoverIndex) const
    {
        return fDataHandler.GetNewCoverInstance(iCoverIndex);
    }
    bool SetCoverFromFile(const QString& CoverFile, quint8 CoverType)
    {
        return fDataHandler.SetCoverFromFile(CoverFile, CoverType);
    }

    const QString& Track() const { return fDataHandler.fTags.Track; }
    const QString& Title() const { return fDataHandler.fTags.Title; }
    const QString& Artist() const { return fDataHandler.fTags.Artist; }
    const QString& Album() const { return fDataHandler.fTags.Album; }
    const QString& Year() const { return fDataHandler.fTags.Year; }
    const QString& Genre() const { return fDataHandler.fTags.genre; }
    const QString& Comment() const { return fDataHandler.fTags.comment; }
    const QString& OrgArtist() const { return fDataHandler.fTags.orgartist; }
    const QString& Composer() const { return fDataHandler.fTags.composer; }
    const QString& Url() const { return fDataHandler.fTags.url; }
    const QString& Copyright() const { return fDataHandler.fTags.copyright; }
    const QString& Encoder() const { return fDataHandler.fTags.encoder; }
    const QString& Bpm() const { return fDataHandler.fTags.bpm; }
    const QString& v_groups() const { return fDataHandler.fTags.v_groups; }
    qint32 v_rating() const { return fDataHandler.fTags.v_rating; }
    qint32 v_synchpos() const { return fDataHandler.fTags.v_synchpos; }
    void setTrack(const QString& value) { fDataHandler.fTags.Track = value; }
    void setTitle(const QString& value) { fDataHandler.fTags.Title = value; }
    void setArtist(const QString& value) { fDataHandler.fTags.Artist = value; }
    void setAlbum(const QString& value) { fDataHandler.fTags.Album = value; }
    void setYear(const QString& value) { fDataHandler.fTags.Year = value; }
    void setGenre(const QString& value) { fDataHandler.fTags.genre = value; }
    void setComment(const QString& value) { fDataHandler.fTags.comment = value; }
    void setOrgArtist(const QString& value) { fDataHandler.fTags.orgartist = value; }
    void setComposer(const QString& value) { fDataHandler.fTags.composer = value; }
    void setUrl(const QString& value) { fDataHandler.fTags.url = value; }
    void setCopyright(const QString& value) { fDataHandler.fTags.copyright = value; }
    void setEncoder(const QString& value) { fDataHandler.fTags.encoder = value; }
    void setBpm(const QString& value) { fDataHandler.fTags.bpm = value; }
    void setv_groups(const QString& value) { fDataHandler.fTags.v_groups = value; }
    void setv_rating(qint32 value) { fDataHandler.fTags.v_rating = value; }
    void setv_synchpos(qint32 value) { fDataHandler.fTags.v_synchpos = value; }
    const RAdvancedTags& supportedtags() const { return fDataHandler.fTags; }
    void setsupportedtags(const RAdvancedTags& tags) { fDataHandler.fTags = tags; }
    const RAdvancedRawTags& moretags() const { return fDataHandler.fMoreTags; }
    const RCovers& Covers() const { return fDataHandler.fCovers; }

    const QString& Error() const { return fDataHandler.fError; }
    RTagtyp TagTyp() const { return fDataHandler.ftagtyp; }
    quint8 TagVers() const { return fDataHandler.ftagvers; }
    qint32 TagSize() const { return fDataHandler.ftagsize; }
    bool TagPresent() const { return fDataHandler.ftagpresent; }
    // Why the last read left part of the tag out; empty when it took in all. Such a tag is never written
    // back.
    const QString& Incomplete() const { return fDataHandler.fIncomplete; }

private:
    // The handler of the format's advanced tag; nullptr for a format without one.
    TTagHandler* handlerOf(const RMediaFormat* format);
    bool missing(const QString& filename);
    // keintag: clears what the object holds and removes the tag.
    bool write(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode, bool keintag);

    TAdvancedDatahandler fDataHandler;  // first: the format objects refer to it
    TAdvancedID3 fID3;
    TAdvancedMIDI fMIDI;
    TAdvancedVORBIS fVORBIS;
    TAdvancedWMA fWMA;
    TAdvancedWav fWAV;
};
