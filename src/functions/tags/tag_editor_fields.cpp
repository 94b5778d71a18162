/*
 * Holds the text fields of the editor's two tag pages, each with its caption, the object name of
 * its control and its typing limit, and decides whether a keystroke keeps a field within that
 * limit. The two lists are function-local statics, built and translated once on the first call and
 * shared by every later call. editorFieldLimit looks a field up in those lists, and acceptsTyping
 * applies the limit to a before/after pair of texts.
 */
#include "functions/tags/tag_editor_fields.h"

#include <QCoreApplication>

const QList<EditorFieldLayout>& editorFieldLayouts(TagSide side)
{
    using enum EditorField;
    // clang-format off
    static const QList<EditorFieldLayout> advanced{
        {Title,      QCoreApplication::translate("TagEditorFields", "Titel:"),        QStringLiteral("id3v2titel"),      250},
        {Artist,     QCoreApplication::translate("TagEditorFields", "Artist:"),       QStringLiteral("id3v2artist"),     250},
        {Album,      QCoreApplication::translate("TagEditorFields", "Album:"),        QStringLiteral("id3v2album"),      250},
        {Comment,    QCoreApplication::translate("TagEditorFields", "Kommentar:"),    QStringLiteral("id3v2kommentar"),  0},
        {Year,       QCoreApplication::translate("TagEditorFields", "Jahr:"),         QStringLiteral("id3v2jahr"),       4},
        {Genre,      QCoreApplication::translate("TagEditorFields", "Typ:"),          QStringLiteral("id3v2typ"),        25},
        {Track,      QCoreApplication::translate("TagEditorFields", "Track:"),        QStringLiteral("id3v2track"),      2},
        {Composer,   QCoreApplication::translate("TagEditorFields", "Composer:"),     QStringLiteral("Id3v2composer"),   250},
        {OrigArtist, QCoreApplication::translate("TagEditorFields", "Orig. Artist:"), QStringLiteral("ID3v2origartist"), 250},
        {Copyright,  QCoreApplication::translate("TagEditorFields", "Copyright:"),    QStringLiteral("ID3v2copyright"),  250},
        {Url,        QCoreApplication::translate("TagEditorFields", "URL:"),          QStringLiteral("id3v2url"),        250},
        {Encoder,    QCoreApplication::translate("TagEditorFields", "Encoded v.:"),   QStringLiteral("id3v2encodedvon"), 250},
        {Bpm,        QCoreApplication::translate("TagEditorFields", "BPM:"),          QStringLiteral("id3v2bpm"),        0},
    };
    // The simple comment takes 30 characters although the tag stores 28 beside a track: saving cuts it.
    static const QList<EditorFieldLayout> simple{
        {Title,   QCoreApplication::translate("TagEditorFields", "Titel:"),     QStringLiteral("id3v1titel"),     30},
        {Artist,  QCoreApplication::translate("TagEditorFields", "Artist:"),    QStringLiteral("id3v1artist"),    30},
        {Album,   QCoreApplication::translate("TagEditorFields", "Album:"),     QStringLiteral("id3v1album"),     30},
        {Comment, QCoreApplication::translate("TagEditorFields", "Kommentar:"), QStringLiteral("id3v1kommentar"), 30},
        {Year,    QCoreApplication::translate("TagEditorFields", "Jahr:"),      QStringLiteral("id3v1jahr"),      4},
        {Genre,   QCoreApplication::translate("TagEditorFields", "Typ:"),       QStringLiteral("ID3v1typ"),       0},
        {Track,   QCoreApplication::translate("TagEditorFields", "Track:"),     QStringLiteral("id3v1track"),     2},
    };
    // clang-format on
    return side == TagSide::Simple ? simple : advanced;
}

// A linear scan over the page's list; a field the page lacks, such as Composer on the simple page,
// falls through to 0 and so has no limit.
int editorFieldLimit(TagSide side, EditorField field)
{
    for (const EditorFieldLayout& layout : editorFieldLayouts(side))
        if (layout.field == field)
            return layout.limit;
    return 0;
}

bool acceptsTyping(TagSide side, EditorField field, const QString& before, const QString& after)
{
    const int limit = editorFieldLimit(side, field);
    // Limit 4 on Year: "199" to "1999" is accepted (4 <= 4); "1999" to "19990" is refused. A
    // loaded "12345" may become "1234" or "12346", since neither is longer than before. A limit of
    // 0 (advanced Comment and Bpm, simple Genre) accepts everything.
    return limit == 0 || after.size() <= limit || after.size() <= before.size();
}
