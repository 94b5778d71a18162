#pragma once

#include "media/advanced_datahandler.h"

// One format of the advanced tag (ID3v2, Vorbis comments, RIFF INFO, MIDI texts, WMA attributes):
// reads a file's tag into the shared data handler and writes the handler's content back. The
// format table (media_formats.h) says which handler serves a file and whether it is written. Each
// operation returns false with its reason in the handler's fError; none raises.
class TTagHandler {
public:
    explicit TTagHandler(TAdvancedDatahandler& dataHandler) : fDataHandler(dataHandler) {}
    virtual ~TTagHandler() = default;
    TTagHandler(const TTagHandler&) = delete;
    TTagHandler& operator=(const TTagHandler&) = delete;

    // Reads the tag as the kind tagtyp_; true also when the file has none. readbinaryobjects also
    // reads pictures and other binary data.
    virtual bool loadfromfile(const QString& filename, RTagtyp tagtyp_, bool readbinaryobjects) = 0;
    // Writes the handler's content as the file's tag, or removes the tag (keintag). writeunicode:
    // texts in Unicode where the format has a choice. A format that is read only keeps this
    // refusal.
    virtual bool savetofile(const QString& filename, RTagtyp tagtyp_, bool keintag,
                            const PcbTagUserProcess& userprocesspointer, bool writeunicode);

    // The refusal for a file whose tag is not written.
    static QString NotWritable(const QString& filename);

protected:
    TAdvancedDatahandler& fDataHandler;
};
