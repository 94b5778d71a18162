#pragma once

#include <QString>

// Which extensions count as which kind of file. Each list is one upper-case text of entries
// ".EXT," and is searched as text.

extern const QString ft_wav;
extern const QString ft_mp2;
extern const QString ft_mp3;
extern const QString ft_aac;
extern const QString ft_aiff;
extern const QString ft_ogg;
extern const QString ft_flac;
extern const QString ft_wma;
extern const QString ft_wmv;
extern const QString ft_mid;
extern const QString ft_midi;
extern const QString ft_cue;
extern const QString ft_audio;  // kind "Audio"
extern const QString ft_video;  // kind "Video"
extern const QString ft_image;  // kind "Bild"

// The entry a list holds for the file's extension: "." + the text after its last '.', trimmed and
// upper-cased, + ","; empty for a name without '.'.
QString FileTypeEntry(const QString& filename);

// True when the list is empty, or when the file's extension entry is in the list. A name without
// '.' matches only an empty list.
bool IsFileType(const QString& filename, const QString& list);
