#include "functions/tags/tag_editor_model.h"

TagEditorModel::TagEditorModel() = default;

void TagEditorModel::setStatusSink(TagEditorStatus status) { status_ = std::move(status); }
void TagEditorModel::open(const QString& path, RTagEditExt* ext)
{
    path_ = path;
    ext_ = ext;
}
void TagEditorModel::close() {}
bool TagEditorModel::automatic() const { return false; }
bool TagEditorModel::runAutomatic() { return false; }
QString TagEditorModel::windowCaption() const { return QStringLiteral("Dateiinformationen / Tageditor"); }
QString TagEditorModel::positionText() const { return {}; }
bool TagEditorModel::prevNextEnabled() const { return false; }
void TagEditorModel::scanStream() {}
TagPageView TagEditorModel::page(TagSide side) const { return pages_[side == TagSide::Simple ? 0 : 1]; }
bool TagEditorModel::coverPageVisible() const { return false; }
bool TagEditorModel::picturesEditable() const { return false; }
bool TagEditorModel::ratingGroupsVisible() const { return false; }
bool TagEditorModel::ratingGroupsEnabled() const { return false; }
QString TagEditorModel::field(TagSide, EditorField) const { return {}; }
void TagEditorModel::setField(TagSide, EditorField, const QString&) {}
qint32 TagEditorModel::synchPos() const { return 0; }
void TagEditorModel::setSynchPos(qint32) {}
void TagEditorModel::setUnicode(bool on) { unicode_ = on; }
void TagEditorModel::setRatingOn(bool on) { ratingOn_ = on; }
void TagEditorModel::setRating(int stars) { rating_ = stars; }
bool TagEditorModel::addGroup(const QString&) { return false; }
bool TagEditorModel::removeGroup(int) { return false; }
void TagEditorModel::markChanged() { changed_ = true; }
void TagEditorModel::copySimpleToAdvanced() {}
void TagEditorModel::copyAdvancedToSimple() {}
void TagEditorModel::fillFromFileName(TagSide) {}
void TagEditorModel::swapTitleArtist(TagSide) {}
void TagEditorModel::albumFromFolder(TagSide) {}
bool TagEditorModel::deleteTag(TagSide) { return false; }
void TagEditorModel::applyFoundTags(const RAdvancedTags&, const RSimpleTags&) {}
QStringList TagEditorModel::pictureCaptions() const { return {}; }
std::optional<RCoverImage> TagEditorModel::picture(int) const { return std::nullopt; }
bool TagEditorModel::addPicture(const QString&, quint8) { return false; }
void TagEditorModel::removeAllPictures() {}
QString TagEditorModel::exportPath(int) const { return {}; }
bool TagEditorModel::exportPicture(int, const QString&) { return false; }
QString TagEditorModel::displayName() const { return {}; }
QString TagEditorModel::renameProposal(bool) const { return {}; }
TagEditorRename TagEditorModel::rename(const QString&) { return TagEditorRename::Failed; }
bool TagEditorModel::leave(Rtageditextoutaktion) { return false; }
bool TagEditorModel::save() { return false; }
