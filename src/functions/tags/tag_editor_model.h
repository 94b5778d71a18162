#pragma once

#include "functions/tags/tag_editor_ext.h"
#include "functions/tags/tag_editor_fields.h"
#include "functions/tags/tag_editor_groups.h"
#include "functions/tags/tag_editor_info.h"
#include "media/advanced_tag.h"
#include "media/cover_image.h"
#include "media/header_info.h"
#include "media/simple_tag.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// What a tag page shows about its tag.
struct TagPageView {
    bool visible = false;   // the format has this tag
    bool editable = false;  // writing is supported and the tag was read completely
    QString caption;        // "ID3v2.3 (2,00 kB)", + " (n.v.)" when the file has no such tag
    QString error;          // why a tag that could be written is read-only (load failure, partial read)
};

// The result of a rename.
enum class TagEditorRename { Unchanged, Renamed, Failed };

// Progress texts of the steps that take long ("Lese Frameheader", "Aktualisiere Tag: ... (40%)").
using TagEditorStatus = std::function<void(const QString& text)>;

// Everything the tag editor window shows and does, without the window: one media file's information,
// its ID3v1 and advanced tag as editable fields, pictures, rating and groups, renaming, saving, and
// the outputs for the caller (RTagEditExt). Messages that need no answer (refusals, load and save
// failures) are shown through the notifier; questions stay with the window, which then calls the
// matching function here. Reuse one model for every file.
class TagEditorModel {
public:
    TagEditorModel();
    TagEditorModel(const TagEditorModel&) = delete;
    TagEditorModel& operator=(const TagEditorModel&) = delete;

    // Receives the progress texts; may be empty.
    void setStatusSink(TagEditorStatus status);

    // --- Opening and closing ---

    // Clears the previous file's state, remembers the file and ext (may be null; it must live until
    // the editor is left), resets ext's outputs, applies its rating and groups (origin "I") in manual
    // mode and loads the file. A tag that fails to load or is read only in part is warned about and
    // shown read-only.
    void open(const QString& path, RTagEditExt* ext);
    // Clears both tags and everything shown; changed() stays as it was until the next open.
    void close();

    // ext asks for an automatic action (ia_AutoMergeRating, ia_AutoOverwriteRating).
    bool automatic() const;
    // The automatic action after open: applies ext's rating and groups (origin "A"), saves as "Ok"
    // and sets oa_AutoOk. False, with the warning "Tageditor mit Aktion aufgerufen, aber keine Gruppe
    // und Wertung übergeben!", when ext passed neither, and false when the save failed.
    bool runAutomatic();

    // --- What the window shows ---

    // "Dateiinformationen / Tageditor", + " (geändert)" once anything changed.
    QString windowCaption() const;
    const QString& path() const { return path_; }
    const RTagEditExt* ext() const { return ext_; }
    QString positionText() const;  // empty hides it
    bool prevNextEnabled() const;
    const QList<InfoLine>& fileInfo() const { return fileInfo_; }
    const QList<InfoLine>& streamInfo() const { return streamInfo_; }
    // Reads the stream information again with a full frame scan ("Scannen").
    void scanStream();

    TagPageView page(TagSide side) const;
    // The "Tag (weitere)" page shows with the advanced page.
    bool coverPageVisible() const;
    bool picturesEditable() const;
    bool ratingGroupsVisible() const;  // the advanced tag holds rating and groups
    bool ratingGroupsEnabled() const;  // ... and the user may change them
    // The kept frames: name, blank, "compressed/encrypted" or the text in printable ASCII.
    const QStringList& keptFrameLines() const { return keptFrames_; }

    // --- Editing (each change sets the changed flag) ---

    // The field's text as shown; the simple genre is an entry of TagEditorGenres() ("" for none).
    QString field(TagSide side, EditorField field) const;
    void setField(TagSide side, EditorField field, const QString& value);
    qint32 synchPos() const;  // ms
    void setSynchPos(qint32 ms);
    bool unicode() const { return unicode_; }  // "Unicode Tags", default on
    void setUnicode(bool on);

    bool ratingOn() const { return ratingOn_; }
    int rating() const { return rating_; }  // bar position 1-5; 1 while off
    void setRatingOn(bool on);
    void setRating(int stars);

    const TagEditorGroups& groups() const { return groups_; }
    // A typed group (trimmed); a refusal is shown as a warning and gives false.
    bool addGroup(const QString& name);
    // The row; without one (-1): warning "Bitte zuerst Gruppe wählen aus der diese Datei entfernt
    // werden soll!" and false.
    bool removeGroup(int row);

    bool changed() const { return changed_; }
    // For actions that count as a change by themselves ("Ändern" before its questions).
    void markChanged();

    // "Kopiere zu Tag" / "Kopiere zu komp. Tag".
    void copySimpleToAdvanced();
    void copyAdvancedToSimple();
    // "Aus Dateiname", the swap buttons, the album buttons.
    void fillFromFileName(TagSide side);
    void swapTitleArtist(TagSide side);
    void albumFromFolder(TagSide side);
    // Removes the tag from the file at once (the window asked) and empties that side; false with a
    // warning when it failed.
    bool deleteTag(TagSide side);
    // Both sides' fields as shown, as records (for the title search, which fills only the tags the found
    // file has).
    const RAdvancedTags& shownAdvancedTags() const { return advancedFields_; }
    const RSimpleTags& shownSimpleTags() const { return simpleFields_; }
    // Replaces the text fields of both sides by the tags the title search found.
    void applyFoundTags(const RAdvancedTags& advanced, const RSimpleTags& simple);

    // --- Pictures ---

    // One caption per picture (its type's caption).
    QStringList pictureCaptions() const;
    std::optional<RCoverImage> picture(int index) const;
    // Adds the picture file with the type; false with "Fehler beim Laden des Covers, bitte wählen Sie
    // eine andere Datei bzw. einen anderen Dateityp" when it cannot be read.
    bool addPicture(const QString& file, quint8 type);
    void removeAllPictures();
    // Proposed export path: beside the file, its name without extension + "_Cover" + the extension of
    // the picture's kind. Empty for a picture that cannot be decoded.
    QString exportPath(int index) const;
    // Writes the picture's stored bytes to target, replacing an existing file only after the new one
    // is complete (the window asked before). False with a warning on failure.
    bool exportPicture(int index, const QString& target);

    // --- Names ---

    // artist + " - " + title from the fields (advanced preferred), else the file name without
    // extension.
    QString displayName() const;
    // The name (without folder) offered for "Ändern": from the tag when fromTag and the fields give
    // one, else the current name.
    QString renameProposal(bool fromTag) const;
    // Renames the file within its folder to newName; the same name does nothing. Never replaces an
    // existing file; a refusal or failure is warned about ("Fehler beim Umbenennen der Datei").
    TagEditorRename rename(const QString& newName);

    // --- Leaving ---

    // "Ok", "Vorherige", "Nächste" (oa_Ok, oa_Prev, oa_Next): fills ext's outputs and, when anything
    // changed, saves. False when the save failed (the window stays open).
    bool leave(Rtageditextoutaktion action);
    // Writes both tags as edited (each only when it may be written); errors are warned about.
    bool save();

private:
    void clear();
    void load();
    void readStream(bool fullScan);
    void loadSimple();
    void loadAdvanced();
    void change(TagSide side);
    // The advanced field when it is not blank, else the simple one.
    QString preferredField(EditorField field) const;
    bool writes(TagSide side, bool present, bool empty) const;
    bool saveSimple();
    bool saveAdvanced();
    void status(const QString& text) const;

    TSimpleTag simple_;
    TAdvancedTag advanced_;
    TagEditorStatus status_;

    QString path_;
    RTagEditExt* ext_ = nullptr;
    QList<InfoLine> fileInfo_;
    QList<InfoLine> streamInfo_;
    QStringList keptFrames_;

    // Per side (simple, advanced): the page, whether it was edited since the load, deleted from the file.
    std::array<TagPageView, 2> pages_;
    std::array<bool, 2> edited_{};
    std::array<bool, 2> deleted_{};
    bool coverSupported_ = false;
    bool ratingSupported_ = false;

    // The fields as shown, and as shown right after the load: a field left as loaded is written back
    // as it was read, not in its cleaned form.
    RSimpleTags simpleFields_;
    RAdvancedTags advancedFields_;
    RSimpleTags loadedSimple_;
    RAdvancedTags loadedAdvanced_;
    bool unicode_ = true;
    bool ratingOn_ = false;
    int rating_ = 1;
    TagEditorGroups groups_;
    bool changed_ = false;
};
