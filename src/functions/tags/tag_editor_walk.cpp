/*
 * Keeps the stepped-through files and the current position. call builds the editor's input for the
 * current file; follow reads the editor's result to move the position or end the walk.
 */
#include "functions/tags/tag_editor_walk.h"

#include <QCoreApplication>

RTagEditExt TagEditorWalk::call(const QString& dbPath, const QString& iniName) const
{
    RTagEditExt ext;
    ext.i_aktion = ia_ManLoad;
    const int count = static_cast<int>(files_.size());
    if (count > 1)
        ext.i_posinf = QCoreApplication::translate("TagEditorWalk", "Datei %1 von %2").arg(position_ + 1).arg(count);
    ext.i_prevnext = count > 1;
    ext.d_dbpath = dbPath;
    ext.d_ininame = iniName;
    return ext;
}

void TagEditorWalk::follow(const RTagEditExt& left)
{
    if (ended())
        return;
    // The new name is stored before moving, so it replaces the entry of the file that was just
    // left.
    if (!left.o_dateinameneu.isEmpty())
        files_[position_] = left.o_dateinameneu;
    if (left.o_aktion == oa_Prev)
        position_ = std::max(0, position_ - 1);
    else if (left.o_aktion == oa_Next && position_ + 1 < files_.size())
        ++position_;
    else
        ended_ = true;
}
