/*
 * Backs the tag editor window: it holds the file's simple and advanced tag objects, the field
 * records shown on both pages with a snapshot of each as loaded, the two page states, the group
 * list and the rating. An optional RTagEditExt carries the caller's inputs and receives the
 * outputs. open clears everything, resets the outputs and loads file info, stream header and both
 * tags. Every edit goes through a setter that calls change, which marks the page edited and the
 * model changed. leave fills the caller's outputs and saves only when something changed, simple
 * tag first and advanced tag second. runAutomatic applies a caller's rating and groups without
 * user input and then leaves the same way. Warnings go to showWarning, and progress goes to the
 * status sink when one is set.
 */
#include "functions/tags/tag_editor_model.h"

#include "exec/path_helpers.h"
#include "functions/tags/copy_tags.h"
#include "functions/tags/file_name_text.h"
#include "functions/tags/tag_editor_genres.h"
#include "functions/tags/tag_editor_names.h"
#include "functions/tags/tag_fields.h"
#include "functions/tags/tag_writing.h"
#include "media/media_formats.h"
#include "media/media_info.h"
#include "media/remove_read_only.h"
#include "media/tag_text.h"
#include "platform/notifier.h"
#include "session/run_journal.h"
#include "storage/replacement_file.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
const QLatin1String lineBreak("\n\r");

// Index 0 is the simple page and 1 the advanced page in pages_, edited_ and deleted_.
constexpr std::size_t sideIndex(TagSide side) { return side == TagSide::Simple ? 0 : 1; }

// The field of both pages as the tag functions name it; nothing for the advanced page's own ones.
TagField commonField(EditorField field)
{
    // The advanced-only fields map to None so that memberOf can fall through to
    // advancedOnlyMember.
    switch (field) {
        case EditorField::Title:
            return TagField::Title;
        case EditorField::Artist:
            return TagField::Artist;
        case EditorField::Album:
            return TagField::Album;
        case EditorField::Comment:
            return TagField::Comment;
        case EditorField::Year:
            return TagField::Year;
        case EditorField::Genre:
            return TagField::Genre;
        case EditorField::Track:
            return TagField::Track;
        default:
            return TagField::None;
    }
}

QString RAdvancedTags::*advancedOnlyMember(EditorField field)
{
    switch (field) {
        case EditorField::Composer:
            return &RAdvancedTags::composer;
        case EditorField::OrigArtist:
            return &RAdvancedTags::orgartist;
        case EditorField::Copyright:
            return &RAdvancedTags::copyright;
        case EditorField::Url:
            return &RAdvancedTags::url;
        case EditorField::Encoder:
            return &RAdvancedTags::encoder;
        case EditorField::Bpm:
            return &RAdvancedTags::bpm;
        default:
            return nullptr;
    }
}

// The record's member for the field; nullptr for a field the simple page does not have.
template <typename Record>
QString Record::*memberOf(EditorField field)
{
    // When the common mapping yields no member, the simple record gets nullptr, and callers check
    // for it before dereferencing.
    if (QString Record::*member = tagFieldMember<Record>(commonField(field)))
        return member;
    if constexpr (std::is_same_v<Record, RAdvancedTags>)
        return advancedOnlyMember(field);
    else
        return nullptr;
}

QString RSimpleTags::*simpleMember(EditorField field) { return memberOf<RSimpleTags>(field); }

QString RAdvancedTags::*advancedMember(EditorField field) { return memberOf<RAdvancedTags>(field); }

// The fields every text box of both pages shares, for the copies between the pages.
constexpr EditorField sharedFields[] = {EditorField::Track, EditorField::Title, EditorField::Artist, EditorField::Album,
                                        EditorField::Year};

// A genre with no equal entry maps to index 0, the empty entry.
QString genreEntry(const QString& genre) { return TagEditorGenres().at(TagEditorGenreIndex(genre)); }

RSimpleTags shownSimple(const RSimpleTags& tags)
{
    RSimpleTags shown;
    // Starts from a default record so only these fields and the genre are taken. The genre goes
    // through genreEntry rather than CleanTagText, so it always shows as one of the box's entries.
    for (EditorField field : {EditorField::Title, EditorField::Artist, EditorField::Album, EditorField::Comment,
                              EditorField::Year, EditorField::Track})
        shown.*simpleMember(field) = CleanTagText(tags.*simpleMember(field), false);
    shown.genre = genreEntry(tags.genre);
    return shown;
}

RAdvancedTags shownAdvanced(const RAdvancedTags& tags)
{
    // The whole record is copied so non-text members such as groups, rating and sync position
    // carry over; only the layout's text fields are cleaned, the comment with the flag set.
    RAdvancedTags shown = tags;
    for (const EditorFieldLayout& layout : editorFieldLayouts(TagSide::Advanced))
        shown.*advancedMember(layout.field) =
            CleanTagText(tags.*advancedMember(layout.field), layout.field == EditorField::Comment);
    return shown;
}

// The fields to write: each one still as shown after the load takes its value as read.
template <typename Record>
Record asRead(const Record& shown, const Record& loaded, const Record& read)
{
    // If the read title is R and it shows cleaned as C, a title still at C is written back as R,
    // so the raw text in the file is kept. A title the user changed to "Neu" is written as "Neu".
    // Fields the record type lacks have no member and are skipped.
    Record result = shown;
    for (EditorField field :
         {EditorField::Title, EditorField::Artist, EditorField::Album, EditorField::Comment, EditorField::Year,
          EditorField::Genre, EditorField::Track, EditorField::Composer, EditorField::OrigArtist,
          EditorField::Copyright, EditorField::Url, EditorField::Encoder, EditorField::Bpm}) {
        QString Record::*member = memberOf<Record>(field);
        if (member && shown.*member == loaded.*member)
            result.*member = read.*member;
    }
    return result;
}

QString printableAscii(const QString& text)
{
    // Only code points 32 to 126 are kept; everything else is dropped, not replaced.
    QString kept;
    for (const QChar c : text)
        if (c.unicode() >= 32 && c.unicode() <= 126)
            kept += c;
    return kept;
}

QString loadWarning(const QString& which, const QString& error)
{
    return QCoreApplication::translate("TagEditorModel", "Es ist ein Fehler beim Laden aufgetreten") + which + lineBreak
        + QStringLiteral("( ") + error + QStringLiteral(")");
}

QString saveWarning(const QString& which, const QString& error)
{
    return QCoreApplication::translate("TagEditorModel", "Es ist ein Fehler beim Speichern aufgetreten") + which
        + lineBreak + QStringLiteral("(") + error + QStringLiteral(")");
}

QString renameWarning(const QString& reason)
{
    const QString text = QCoreApplication::translate("TagEditorModel", "Fehler beim Umbenennen der Datei");
    // Without a reason, only the bare message is shown.
    return reason.isEmpty() ? text : text + lineBreak + QStringLiteral("(") + reason + QStringLiteral(")");
}

}  // namespace

TagEditorModel::TagEditorModel() = default;

void TagEditorModel::setStatusSink(TagEditorStatus status) { status_ = std::move(status); }

void TagEditorModel::status(const QString& text) const
{
    if (status_)
        status_(text);
}

// --- Opening and closing ---

void TagEditorModel::clear()
{
    // changed_ is left alone: open resets it, and close keeps it.
    simple_.cleanup();
    advanced_.cleanup(false);
    path_.clear();
    ext_ = nullptr;
    fileInfo_.clear();
    streamInfo_.clear();
    keptFrames_.clear();
    pages_ = {};
    edited_ = {};
    deleted_ = {};
    coverSupported_ = false;
    ratingSupported_ = false;
    simpleFields_ = {};
    advancedFields_ = {};
    loadedSimple_ = {};
    loadedAdvanced_ = {};
    ratingOn_ = false;
    // Stars reset to 1 rather than 0; the stars only count while ratingOn_ is set.
    rating_ = 1;
    groups_.clear();
}

void TagEditorModel::open(const QString& path, RTagEditExt* ext)
{
    clear();
    changed_ = false;
    path_ = path;
    ext_ = ext;
    // The outputs are reset so that whatever way the window is left, the caller reads values from
    // this file.
    if (ext_) {
        ext_->o_aktion = oa_Cancel;
        ext_->o_anzeigename.clear();
        ext_->o_gruppen.clear();
        ext_->o_dateinameneu.clear();
        ext_->o_wertung = 0;
        // Only a manual load takes the caller's rating and groups up front; automatic calls apply
        // them in runAutomatic. Caller groups are merged before the file's, so a name found in
        // both ends with origins "ID".
        if (ext_->i_aktion == ia_ManLoad) {
            if (ext_->i_wertung > 0) {
                ratingOn_ = true;
                rating_ = std::clamp(ext_->i_wertung, 1, 5);
            }
            groups_.merge(ext_->i_gruppen, GroupOrigin::Caller);
        }
    }
    load();
}

void TagEditorModel::close()
{
    // The changed flag survives close so the caller can still see that the file was written.
    const bool changed = changed_;
    clear();
    changed_ = changed;
}

void TagEditorModel::load()
{
    fileInfo_ = fileInfoLines(path_);
    // The first read is the quick one; scanStream reads the header again with a full scan.
    readStream(false);
    loadSimple();
    loadAdvanced();
}

void TagEditorModel::readStream(bool fullScan)
{
    status(QCoreApplication::translate("TagEditorModel", "Lese Frameheader"));
    RHeaderinf header;
    TMediaInfo::ReadFrameHeader(
        path_, fullScan, false, [this](const QString& text) { status(text); }, header);
    streamInfo_ = streamInfoLines(header);
}

void TagEditorModel::scanStream() { readStream(true); }

void TagEditorModel::loadSimple()
{
    TagPageView& page = pages_[0];
    bool read = false;
    bool write = false;
    simple_.tagsupport(path_, read, write);
    // The page is reset before the support check, so a file type without this tag leaves the page
    // hidden and not editable.
    page = {};
    if (!read)
        return;
    page.visible = true;
    // A failed load leaves the page visible but not editable, with the error text kept in the
    // page.
    if (simple_.loadfromfile(path_)) {
        page.editable = write;
    } else {
        page.error = simple_.error();
        showWarning(loadWarning(QCoreApplication::translate("TagEditorModel", " (simple tag)"), page.error));
    }
    // Without a tag in the file the caption names ID3v1 and adds " (n.v.)".
    page.caption = simple_.tagPresent()
        ? TagTypText(simple_.tagTyp(), simple_.tagVers(), simple_.tagSize())
        : TagTypText(tt_id3v1, 0, 0) + QCoreApplication::translate("TagEditorModel", " (n.v.)");
    simpleFields_ = shownSimple(simple_.supportedtags());
    // The snapshot is what asRead compares against when saving.
    loadedSimple_ = simpleFields_;
}

void TagEditorModel::loadAdvanced()
{
    TagPageView& page = pages_[1];
    bool read = false;
    bool write = false;
    advanced_.tagsupport(path_, read, write, coverSupported_, ratingSupported_);
    page = {};
    keptFrames_.clear();
    if (!read)
        return;
    page.visible = true;
    // A tag read in part is never written back: what was not read would be lost.
    if (!advanced_.loadfromfile(path_, true))
        page.error = advanced_.Error();
    else if (!advanced_.Incomplete().isEmpty())
        page.error = advanced_.Incomplete();
    if (!page.error.isEmpty())
        showWarning(loadWarning(QCoreApplication::translate("TagEditorModel", " (advanced tag)"), page.error));
    // Writing needs both write support and a load without error or incomplete part.
    page.editable = write && page.error.isEmpty();
    const RMediaFormat* format = MediaFormatOf(path_);
    // With no known media format the caption falls back to tt_unsupported.
    page.caption = advanced_.TagPresent() ? TagTypText(advanced_.TagTyp(), advanced_.TagVers(), advanced_.TagSize())
                                          : TagTypText(format ? format->tagtyp : tt_unsupported, 0, 0)
            + QCoreApplication::translate("TagEditorModel", " (n.v.)");
    advancedFields_ = shownAdvanced(advanced_.supportedtags());
    loadedAdvanced_ = advancedFields_;
    // Frames the editor does not edit are listed by name, either with a note that they are
    // compressed or encrypted, or with their value reduced to printable ASCII.
    for (const RAdvancedRawTag& frame : advanced_.moretags())
        keptFrames_ << frame.framename + QLatin1Char(' ')
                + (frame.frameiscompressedorencryped
                       ? QCoreApplication::translate("TagEditorModel", "compressed/encrypted")
                       : printableAscii(frame.framewertString));
    // Groups and rating come from the file only when the format supports them. A stored rating of
    // 0 means off, and 7 would be clamped to 5.
    if (ratingSupported_) {
        groups_.merge(advancedFields_.v_groups, GroupOrigin::File);
        ratingOn_ = advancedFields_.v_rating != 0;
        rating_ = ratingOn_ ? std::clamp(advancedFields_.v_rating, 1, 5) : 1;
    }
}

bool TagEditorModel::automatic() const { return ext_ && ext_->i_aktion != ia_ManLoad; }

bool TagEditorModel::runAutomatic()
{
    if (!automatic())
        return false;
    // With nothing to apply, the warning is shown and o_aktion stays oa_Cancel.
    if (ext_->i_gruppen.isEmpty() && ext_->i_wertung <= 0) {
        showWarning(QCoreApplication::translate(
            "TagEditorModel", "Tageditor mit Aktion aufgerufen, aber keine Gruppe und Wertung übergeben!"));
        return false;
    }
    // Set before leave: leave writes oa_Ok only over oa_Cancel, so the caller sees oa_AutoOk.
    ext_->o_aktion = oa_AutoOk;
    const bool overwrite = ext_->i_aktion == ia_AutoOverwriteRating;
    if (ext_->i_wertung > 0) {
        const int wanted = std::clamp(ext_->i_wertung, 1, 5);
        const int current = ratingOn_ ? rating_ : 0;
        // Merge mode only raises the rating: current 3 and wanted 2 keeps 3, wanted 4 gives 4.
        // Overwrite mode sets any different value: current 3 and wanted 2 gives 2. A rating
        // switched off counts as 0.
        if (overwrite ? current != wanted : current < wanted) {
            ratingOn_ = true;
            rating_ = wanted;
            change(TagSide::Advanced);
        }
    }
    if (!ext_->i_gruppen.isEmpty()) {
        const QString before = groups_.listText();
        // Overwriting replaces the file's groups by the passed ones; the rating just set stays.
        if (overwrite)
            groups_.clear();
        groups_.merge(ext_->i_gruppen, GroupOrigin::Automatic);
        // Merging a group that is already there only adds the origin letter, so the text is
        // unchanged and no save is triggered.
        if (groups_.listText() != before)
            change(TagSide::Advanced);
    }
    // The result is leave's, which is false when a needed save failed.
    return leave(oa_Ok);
}

// --- What the window shows ---

QString TagEditorModel::windowCaption() const
{
    const QString caption = QCoreApplication::translate("TagEditorModel", "Dateiinformationen / Tageditor");
    return changed_ ? caption + QCoreApplication::translate("TagEditorModel", " (geändert)") : caption;
}

QString TagEditorModel::positionText() const { return ext_ ? ext_->i_posinf : QString(); }

bool TagEditorModel::prevNextEnabled() const { return ext_ && ext_->i_prevnext; }

TagPageView TagEditorModel::page(TagSide side) const { return pages_[sideIndex(side)]; }

// The cover page and the rating controls follow the advanced page's state, since only the advanced
// tag holds them.
bool TagEditorModel::coverPageVisible() const { return coverSupported_ && pages_[1].visible; }

bool TagEditorModel::picturesEditable() const { return coverSupported_ && pages_[1].editable; }

bool TagEditorModel::ratingGroupsVisible() const { return ratingSupported_ && pages_[1].visible; }

// Rating and groups can be edited only when a caller record exists to return them to.
bool TagEditorModel::ratingGroupsEnabled() const { return ratingSupported_ && pages_[1].editable && ext_ != nullptr; }

// --- Editing ---

void TagEditorModel::change(TagSide side)
{
    // edited_ tells writes whether a deleted tag was edited again afterwards.
    edited_[sideIndex(side)] = true;
    changed_ = true;
}

void TagEditorModel::markChanged() { changed_ = true; }

QString TagEditorModel::field(TagSide side, EditorField field) const
{
    if (side == TagSide::Simple) {
        QString RSimpleTags::*member = simpleMember(field);
        // A field the simple page lacks reads as empty.
        return member ? simpleFields_.*member : QString();
    }
    return advancedFields_.*advancedMember(field);
}

void TagEditorModel::setField(TagSide side, EditorField field, const QString& value)
{
    QString* target = nullptr;
    if (side == TagSide::Advanced)
        target = &(advancedFields_.*advancedMember(field));
    else if (QString RSimpleTags::*member = simpleMember(field))
        target = &(simpleFields_.*member);
    // Setting the same value, or a field the page lacks, marks nothing as changed.
    if (!target || *target == value)
        return;
    *target = value;
    change(side);
}

qint32 TagEditorModel::synchPos() const { return advancedFields_.v_synchpos; }

void TagEditorModel::setSynchPos(qint32 ms)
{
    if (ms == advancedFields_.v_synchpos)
        return;
    advancedFields_.v_synchpos = ms;
    change(TagSide::Advanced);
}

void TagEditorModel::setUnicode(bool on)
{
    // The flag only affects how the advanced tag is written on save.
    if (on == unicode_)
        return;
    unicode_ = on;
    change(TagSide::Advanced);
}

void TagEditorModel::setRatingOn(bool on)
{
    if (on == ratingOn_)
        return;
    ratingOn_ = on;
    // Switching off resets the stars, so switching on again starts at one star.
    if (!on)
        rating_ = 1;
    change(TagSide::Advanced);
}

void TagEditorModel::setRating(int stars)
{
    // 0 becomes 1 and 9 becomes 5 before the comparison.
    stars = std::clamp(stars, 1, 5);
    if (stars == rating_)
        return;
    rating_ = stars;
    change(TagSide::Advanced);
}

bool TagEditorModel::addGroup(const QString& name)
{
    // The refusal text is shown to the user; add then refuses only a blank name, silently.
    if (const QString refusal = groups_.refusalOf(name); !refusal.isEmpty()) {
        showWarning(refusal);
        return false;
    }
    // add trims the name and stores it without an origin letter.
    if (!groups_.add(name))
        return false;
    change(TagSide::Advanced);
    return true;
}

bool TagEditorModel::removeGroup(int row)
{
    // An invalid row number, such as -1 when nothing is selected, gets the warning.
    if (!groups_.remove(row)) {
        showWarning(QCoreApplication::translate(
            "TagEditorModel", "Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!"));
        return false;
    }
    change(TagSide::Advanced);
    return true;
}

void TagEditorModel::copySimpleToAdvanced()
{
    // Genre and comment are copied as text: the advanced genre takes the simple entry, and the
    // comment is copied whole.
    for (EditorField field : sharedFields)
        advancedFields_.*advancedMember(field) = simpleFields_.*simpleMember(field);
    advancedFields_.genre = simpleFields_.genre;
    advancedFields_.comment = simpleFields_.comment;
    change(TagSide::Advanced);
}

void TagEditorModel::copyAdvancedToSimple()
{
    for (EditorField field : sharedFields)
        simpleFields_.*simpleMember(field) = advancedFields_.*advancedMember(field);
    // A free-text genre that is no entry leaves the simple genre empty.
    simpleFields_.genre = genreEntry(advancedFields_.genre);
    // Only the first line is kept and carriage returns are dropped: "a\r\nb" gives "a".
    simpleFields_.comment = advancedFields_.comment.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    change(TagSide::Simple);
}

void TagEditorModel::fillFromFileName(TagSide side)
{
    // The file-name split goes through setField, so a page is marked changed only when a value
    // actually differs.
    const ArtistTitle names = artistTitleFromFileName(path_);
    setField(side, EditorField::Artist, names.artist);
    setField(side, EditorField::Title, names.title);
}

void TagEditorModel::swapTitleArtist(TagSide side)
{
    // The title is saved first because the first setField overwrites it.
    const QString title = field(side, EditorField::Title);
    setField(side, EditorField::Title, field(side, EditorField::Artist));
    setField(side, EditorField::Artist, title);
}

void TagEditorModel::albumFromFolder(TagSide side)
{
    setField(side, EditorField::Album, QFileInfo(FolderOf(path_)).fileName());
}

bool TagEditorModel::deleteTag(TagSide side)
{
    // Write support is asked of the file again rather than taken from the page, since a page that
    // failed to load is not editable but its tag may still be deletable.
    const std::size_t index = sideIndex(side);
    bool read = false;
    bool write = false;
    if (side == TagSide::Simple)
        simple_.tagsupport(path_, read, write);
    else {
        bool covers = false;
        bool rating = false;
        advanced_.tagsupport(path_, read, write, covers, rating);
    }
    if (!write)
        return false;
    // Starts as true so that a simple side with no tag in the file counts as a success.
    bool killed = true;
    QString error;
    if (side == TagSide::Simple) {
        // Only a tag there is emptied; a file without one gets none.
        if (simple_.taginfile(path_)) {
            killed = simple_.kill(path_);
            error = simple_.error();
        }
    } else {
        TagWriteProgress progress([this](const QString& text) { status(text); });
        killed = advanced_.kill(path_, progress.callback());
        error = advanced_.Error();
    }
    if (!killed) {
        showWarning(QCoreApplication::translate("TagEditorModel", "Fehler beim Löschen des Tags") + lineBreak
                    + QStringLiteral("(") + error + QStringLiteral(")"));
        return false;
    }
    // Marked deleted and not edited, so a later save does not write the tag back unless the page
    // is edited again; the reload then shows the file as it is now.
    changed_ = true;
    edited_[index] = false;
    deleted_[index] = true;
    if (side == TagSide::Simple)
        loadSimple();
    else
        loadAdvanced();
    return true;
}

void TagEditorModel::applyFoundTags(const RAdvancedTags& advanced, const RSimpleTags& simple)
{
    // Only the advanced layout's text fields are replaced, so groups, rating and sync position
    // stay; the simple record is replaced whole.
    const RAdvancedTags found = shownAdvanced(advanced);
    for (const EditorFieldLayout& layout : editorFieldLayouts(TagSide::Advanced))
        advancedFields_.*advancedMember(layout.field) = found.*advancedMember(layout.field);
    simpleFields_ = shownSimple(simple);
    change(TagSide::Advanced);
    change(TagSide::Simple);
}

// --- Pictures ---

QStringList TagEditorModel::pictureCaptions() const
{
    QStringList captions;
    for (const RCover& cover : advanced_.Covers())
        captions << CoverTypeText(cover.CoverType);
    return captions;
}

std::optional<RCoverImage> TagEditorModel::picture(int index) const { return advanced_.GetNewCoverInstance(index); }

bool TagEditorModel::addPicture(const QString& file, quint8 type)
{
    // A file no decoder reads would be stored as a picture nobody can show.
    QFile source(file);
    // The file must open and decode as a picture before it is handed to the tag.
    const bool readable = source.open(QIODevice::ReadOnly) && DecodeCoverPicture(source.readAll(), {}).has_value();
    if (!readable || !advanced_.SetCoverFromFile(file, type)) {
        showWarning(QCoreApplication::translate(
            "TagEditorModel",
            "Fehler beim Laden des Covers, bitte wählen Sie eine andere Datei bzw. einen anderen Dateityp"));
        return false;
    }
    change(TagSide::Advanced);
    return true;
}

void TagEditorModel::removeAllPictures()
{
    if (advanced_.Covers().isEmpty())
        return;
    advanced_.ClearCovers();
    change(TagSide::Advanced);
}

QString TagEditorModel::exportPath(int index) const
{
    const std::optional<RCoverImage> image = picture(index);
    if (!image)
        return {};
    // For "/m/song.mp3" and a picture whose extension is ".jpg" this proposes "song_Cover.jpg"
    // beside the file.
    return SiblingPath(path_, NameWithoutExt(path_) + QStringLiteral("_Cover") + coverExtension(*image));
}

bool TagEditorModel::exportPicture(int index, const QString& target)
{
    // An out-of-range index exports nothing and shows no warning.
    if (index < 0 || index >= advanced_.Covers().size())
        return false;
    try {
        // An existing file is replaced only by a complete copy.
        TReplacementFile file(target);
        const QByteArray& bytes = advanced_.Covers().at(index).CoverStream;
        writeFully(file.fd(), bytes.constData(), static_cast<std::size_t>(bytes.size()), target);
        // Committing after the full write puts the file in place; any exception from creating or
        // writing it becomes the warning below.
        file.commit();
        return true;
    } catch (const std::exception& error) {
        showWarning(QCoreApplication::translate("TagEditorModel", "Fehler beim Exportieren des Covers nach ") + target
                    + lineBreak + QStringLiteral("(") + QString::fromUtf8(error.what()) + QStringLiteral(")"));
        return false;
    }
}

// --- Names ---

QString TagEditorModel::preferredField(EditorField field) const
{
    const QString advanced = advancedFields_.*advancedMember(field);
    // The advanced value wins unless it is blank after trimming.
    return advanced.trimmed().isEmpty() ? simpleFields_.*simpleMember(field) : advanced;
}

QString TagEditorModel::displayName() const
{
    return tagEditorDisplayName(path_, preferredField(EditorField::Artist), preferredField(EditorField::Title));
}

QString TagEditorModel::renameProposal(bool fromTag) const
{
    if (fromTag) {
        const QString proposal =
            renameProposalFromTag(path_, preferredField(EditorField::Artist), preferredField(EditorField::Title));
        if (!proposal.isEmpty())
            return proposal;
    }
    // The current file name is the fallback when the tag gives no proposal or none was wanted.
    return QFileInfo(path_).fileName();
}

TagEditorRename TagEditorModel::rename(const QString& newName)
{
    // The same name is not an error and shows no warning.
    if (newName == QFileInfo(path_).fileName())
        return TagEditorRename::Unchanged;
    if (const QString refusal = renameNameRefusal(newName); !refusal.isEmpty()) {
        showWarning(renameWarning(refusal));
        return TagEditorRename::Failed;
    }
    const QString target = SiblingPath(path_, newName);
    // An existing target is refused, so nothing is ever replaced.
    if (PathTaken(target)) {
        showWarning(
            renameWarning(QCoreApplication::translate("TagEditorModel", "Eine Datei dieses Namens existiert bereits")));
        return TagEditorRename::Failed;
    }
    // The move is recorded in a run journal named "Tageditor".
    const std::unique_ptr<MoveJournal> journal = runJournal(QStringLiteral("Tageditor"));
    if (!MoveFileJournaled(*journal, path_, target)) {
        showWarning(renameWarning(QString::fromLocal8Bit(std::strerror(errno))));
        return TagEditorRename::Failed;
    }
    // From here on, saving and file info use the new path, and the caller learns it through
    // o_dateinameneu.
    path_ = target;
    fileInfo_ = fileInfoLines(path_);
    if (ext_)
        ext_->o_dateinameneu = target;
    return TagEditorRename::Renamed;
}

// --- Leaving ---

bool TagEditorModel::leave(Rtageditextoutaktion action)
{
    // Kept so a failed save can restore the caller's action.
    const Rtageditextoutaktion before = ext_ ? ext_->o_aktion : oa_Cancel;
    if (ext_) {
        // oa_Ok does not overwrite an action already set, such as oa_AutoOk; Prev, Next and Cancel
        // are always written.
        if (action != oa_Ok || ext_->o_aktion == oa_Cancel)
            ext_->o_aktion = action;
        ext_->o_anzeigename = displayName();
        ext_->o_gruppen = groups_.listText();
        ext_->o_wertung = ratingOn_ ? rating_ : 0;
    }
    // Without changes the file is not touched, and leaving succeeds.
    if (!changed_)
        return true;
    bool saved = false;
    if (path_.isEmpty())
        showWarning(QCoreApplication::translate("TagEditorModel", "interner Fehler: geladener Dateiname ungbekannt!"));
    else if (!QFileInfo::exists(path_))
        showWarning(
            QCoreApplication::translate("TagEditorModel", "interner Fehler: geladener Dateiname existiert nicht!"));
    else {
        status(QCoreApplication::translate("TagEditorModel", "Speichern wird vorbreitet"));
        // The read-only attribute is removed first so the tag writers can change the file.
        RemoveReadOnly(path_);
        status(QCoreApplication::translate("TagEditorModel", "Aktualisieren der Datei"));
        saved = save();
    }
    // The window stays open: leaving by "Abbruch" after this must not read as left by "Ok".
    if (!saved && ext_)
        ext_->o_aktion = before;
    return saved;
}

// The advanced tag is not written when the simple one fails.
bool TagEditorModel::save() { return saveSimple() && saveAdvanced(); }

bool TagEditorModel::writes(TagSide side, bool present, bool empty) const
{
    const std::size_t index = sideIndex(side);
    if (!pages_[index].editable)
        return false;
    // A tag the user deleted is not written back unless edited since; a file without the tag gets
    // one only when there is something to keep in it.
    if (deleted_[index] && !edited_[index])
        return false;
    // If the user deleted the tag and did not edit the page again, nothing is written. A present
    // tag is always written. A missing tag is written only when it is not empty.
    return present || !empty;
}

bool TagEditorModel::saveSimple()
{
    // Emptiness is equality with a default record, so one filled field is enough to create the
    // tag.
    if (!writes(TagSide::Simple, simple_.tagPresent(), simpleFields_ == RSimpleTags{}))
        return true;
    status(QCoreApplication::translate("TagEditorModel", "Aktualisieren der Datei (einfacher Tag)"));
    // Untouched fields go back as they were read.
    simple_.setsupportedtags(asRead(simpleFields_, loadedSimple_, simple_.supportedtags()));
    if (simple_.savetofile(path_))
        return true;
    showWarning(saveWarning(QCoreApplication::translate("TagEditorModel", " (simple tag)"), simple_.error()));
    return false;
}

bool TagEditorModel::saveAdvanced()
{
    RAdvancedTags tags = asRead(advancedFields_, loadedAdvanced_, advanced_.supportedtags());
    // Without rating support, the groups and rating loaded from the file pass through unchanged.
    if (ratingSupported_) {
        tags.v_groups = groups_.listText();
        tags.v_rating = ratingOn_ ? rating_ : 0;
    }
    // A tag holding only pictures or kept frames still counts as not empty.
    const bool empty = tags == RAdvancedTags{} && advanced_.Covers().isEmpty() && advanced_.moretags().isEmpty();
    if (!writes(TagSide::Advanced, advanced_.TagPresent(), empty))
        return true;
    status(QCoreApplication::translate("TagEditorModel", "Aktualisieren der Datei (erweiterter Tag)"));
    advanced_.setsupportedtags(tags);
    TagWriteProgress progress([this](const QString& text) {
        status(QCoreApplication::translate("TagEditorModel", "Aktualisiere Tag: ") + text);
    });
    if (advanced_.savetofile(path_, progress.callback(), unicode_))
        return true;
    showWarning(saveWarning(QCoreApplication::translate("TagEditorModel", " (advanced tag)"), advanced_.Error()));
    return false;
}
