#pragma once

#include "functions/tags/file_name_split.h"
#include "functions/tags/tag_function_run.h"

#include <QString>

#include <functional>
#include <optional>

class FunctionRun;

// "Eintragen von ID3-Tags / aus Dateinamen": every file of the file list gets tag values from its
// name, its folder and fixed texts, merged into its tags or replacing them; the ID3v1 tag is always
// written, the advanced tag written or removed.

// The marker of e_Cover for "the first picture in the file's folder".
inline const QString firstImageInFolder = QStringLiteral("<firstimageinfolder>");

struct TagsFromNamesOptions {
    bool id3ausdateiname = false;  // split the file name by the pattern
    FileNamePattern pattern;
    bool verzalsalbumeintragen = false;  // the folder's name (above a "CD2" folder: its parent's) as album
    bool album_eintragen = false;
    QString E_album;
    bool Jahr_eintragen = false;
    QString e_jahr;
    bool genre_eintragen = false;
    QString E_genre;
    bool gruppewertung_eintragen = false;  // rating and group, held only by the advanced tag
    int e_wertung = 1;
    QString e_gruppe;
    bool Cover_eintragen = false;
    QString e_Cover = firstImageInFolder;
    bool tagmerge = true;  // keep what the tags hold and overwrite only the new values
    bool id3v2erstellen = true;
    bool id3v2loeschen = false;
};

// The check boxes that depend on each other, after the named one was clicked (the options hold its
// new state). Creating and removing the advanced tag exclude each other; rating and group need it.
void id3v2erstellenClicked(TagsFromNamesOptions& options);
void id3v2loeschenClicked(TagsFromNamesOptions& options);
void gruppewertungClicked(TagsFromNamesOptions& options);

// The refusal of the start button after the file list's: a chosen field 2, 3 or 4 without the
// separator before it.
std::optional<StartRefusal> tagsFromNamesRefusal(const TagsFromNamesOptions& options);

// The values a file gets: from its name when split, the folder's name as album, then the fixed
// album, year and genre when given. Empty values leave the tags' fields as they are.
RSimpleTags newTagValues(const QString& path, const TagsFromNamesOptions& options);
// The picture to put in as front cover: the first picture of the file's folder for the marker, a
// relative name in the file's folder, a path as given; empty for none.
QString coverFileFor(const QString& path, const TagsFromNamesOptions& options);

// The run over the file list.
TagRunTally writeTagsFromNames(FunctionRun& run, const TagsFromNamesOptions& options);
// The start button: checks, question "Wollen die gewählte Funktion jetzt starten?", run, end.
std::optional<TagRunTally> startTagsFromNames(const TagsFromNamesOptions& options,
                                              const std::function<void()>& closeForm);
