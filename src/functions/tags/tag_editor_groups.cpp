/*
 * Keeps the editor's list of group rows, each a name with its origin letters, and checks the names
 * a user types. merge folds a "/"-separated text into the rows and adds the origin letter to names
 * already there. add and remove change the rows for the user. listText joins the names back into
 * one text. Names are matched through key, trimmed and upper-cased, by a linear search over the
 * rows.
 */
#include "functions/tags/tag_editor_groups.h"

#include "exec/text_helpers.h"
#include "media/windows_1252.h"

#include <QCoreApplication>

namespace {
const QChar separator = QLatin1Char('/');

// Covers the C0 controls below 0x20, DEL and the C1 range 0x80 to 0x9F.
bool isControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }
}  // namespace

QString TagEditorGroup::originText() const
{
    // Origins "ID" give "[ID]".
    return origins.isEmpty() ? QString() : QLatin1Char('[') + origins + QLatin1Char(']');
}

void TagEditorGroups::merge(const QString& listText, GroupOrigin origin)
{
    // The enum's underlying characters are the letters 'I', 'D' and 'A' themselves.
    const QChar letter = QLatin1Char(static_cast<char>(origin));
    // Merging "Rock/ pop//Rock" from the file adds "Rock" and "pop" with "D". The empty part is
    // skipped, and the second "Rock" already carries "D", so nothing more changes.
    for (const QString& part : listText.split(separator)) {
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const qsizetype row = find(name);
        if (row < 0)
            rows_.append({name, QString(letter)});
        else if (!rows_[row].origins.contains(letter))
            rows_[row].origins += letter;
    }
}

QString TagEditorGroups::refusalOf(const QString& name) const
{
    if (find(name) >= 0)
        return QCoreApplication::translate("TagEditorGroups", "Diese Gruppe ist bereits zugeordnet!");
    // The name is checked trimmed, so spaces around it do not count against storability.
    return groupNameRefusal(name.trimmed());
}

bool TagEditorGroups::add(const QString& name)
{
    // A blank name gets no refusal text from refusalOf, so it is refused here, silently.
    if (name.trimmed().isEmpty() || !refusalOf(name).isEmpty())
        return false;
    rows_.append({name.trimmed(), QString()});
    return true;
}

bool TagEditorGroups::remove(int row)
{
    if (row < 0 || row >= rows_.size())
        return false;
    rows_.removeAt(row);
    return true;
}

QString TagEditorGroups::listText() const
{
    QStringList names;
    for (const TagEditorGroup& group : rows_)
        names << group.name;
    return names.join(separator);
}

QString TagEditorGroups::key(const QString& name) { return UpperDE(name.trimmed()); }

qsizetype TagEditorGroups::find(const QString& name) const
{
    // The key of every row is recomputed on each search.
    const QString wanted = key(name);
    for (qsizetype row = 0; row < rows_.size(); ++row)
        if (key(rows_.at(row).name) == wanted)
            return row;
    return -1;
}

QString groupNameRefusal(const QString& name)
{
    if (name.contains(separator))
        return QCoreApplication::translate("TagEditorGroups",
                                           "Gruppennamen dürfen kein \"/\" enthalten, es trennt die Gruppen im Tag!");
    // A character outside the code page does not survive the round trip, so the decoded text
    // differs and the name is refused. "ä" survives it; a CJK character does not.
    const bool storable = std::ranges::none_of(name, isControl) && DecodeWindows1252(EncodeWindows1252(name)) == name;
    if (!storable)
        return QCoreApplication::translate(
            "TagEditorGroups", "Der Gruppenname enthält Zeichen, die im Tag nicht gespeichert werden können!");
    return {};
}
