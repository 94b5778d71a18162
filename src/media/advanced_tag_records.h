#pragma once

#include "media/tag_types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// The fields every advanced tag format maps onto. The first thirteen are the common tag fields;
// v_groups, v_rating and v_synchpos are the program's own data about the file (the user's groups,
// a rating 1-5 or 0, a synchronisation position), kept inside the tag by the formats that can.
struct RAdvancedTags {
    QString Track;
    QString Title;
    QString Artist;
    QString Album;
    QString Year;
    QString genre;
    QString comment;
    QString orgartist;
    QString composer;
    QString url;
    QString copyright;
    QString encoder;
    QString bpm;
    QString v_groups;
    qint32 v_rating = 0;
    qint32 v_synchpos = 0;

    bool operator==(const RAdvancedTags&) const = default;
};

// One frame or field of a file that no field maps: kept as it was read and written back unchanged.
struct RAdvancedRawTag {
    RTagtyp frametype = tt_unsupported;
    QString framename;      // frame id or field name
    QByteArray frameflags;  // the frame's flag bytes, in the form the writer puts them back
    bool frameiscompressedorencryped = false;
    QByteArray framewertraw;      // the raw frame body
    QString framewertString;      // a text rendering for display (empty for binary frames)
    qint32 DebugFrameOffset = 0;  // where the frame was in the file, and its length
    qint32 DebugFrameLen = 0;
};
using RAdvancedRawTags = QList<RAdvancedRawTag>;

// A picture inside a tag: the encoded bytes as the file holds them.
struct RCover {
    quint8 CoverType = 0;  // picture type 0-20 as in ID3v2; 255 marks a cleared entry
    QString CoverTypeText;
    QByteArray CoverStream;
    QString CoverMime;  // e.g. "image/jpeg"; may be empty
    // The frame body the picture was read from (ID3v2: APIC), written back as it was (description
    // and encoding included) while type, MIME type and picture stay as read; empty for a new one.
    QByteArray CoverFrameRaw;
};
using RCovers = QList<RCover>;

// The caption of a picture type ("Cover (front)" for 3); every type above 20 is "Other".
QString CoverTypeText(int coverType);
// The 21 captions, index = picture type (for choosers).
const QStringList& CoverTypeTexts();

// Progress of a long tag write: total bytes, bytes done, what is being done. May be empty.
using PcbTagUserProcess = std::function<void(qint64 ges, qint64 done, const QString& inf)>;
