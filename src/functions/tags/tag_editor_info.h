#pragma once

#include "media/header_info.h"

#include <QList>
#include <QString>

// The lines of the editor's panel "Format Informationen": a caption and a value (either may be
// empty; a value with a unit reads "value unit").
struct InfoLine {
    QString caption;
    QString value;
    bool operator==(const InfoLine&) const = default;
};

// Type (".MP3 (Audio)"), date of last change ("dd.MM.yyyy hh:mm:ss"), size ("%1.2f MB").
QList<InfoLine> fileInfoLines(const QString& path);

// The stream header's values for WAV, FLAC and MPEG; nothing for other formats or an unread header.
QList<InfoLine> streamInfoLines(const RHeaderinf& header);
