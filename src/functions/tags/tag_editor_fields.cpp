#include "functions/tags/tag_editor_fields.h"

const QList<EditorFieldLayout>& editorFieldLayouts(TagSide side)
{
    using enum EditorField;
    // clang-format off
    static const QList<EditorFieldLayout> advanced{
        {Title,      QStringLiteral("Titel:"),        QStringLiteral("id3v2titel"),      250},
        {Artist,     QStringLiteral("Artist:"),       QStringLiteral("id3v2artist"),     250},
        {Album,      QStringLiteral("Album:"),        QStringLiteral("id3v2album"),      250},
        {Comment,    QStringLiteral("Kommentar:"),    QStringLiteral("id3v2kommentar"),  0},
        {Year,       QStringLiteral("Jahr:"),         QStringLiteral("id3v2jahr"),       4},
        {Genre,      QStringLiteral("Typ:"),          QStringLiteral("id3v2typ"),        25},
        {Track,      QStringLiteral("Track:"),        QStringLiteral("id3v2track"),      2},
        {Composer,   QStringLiteral("Composer:"),     QStringLiteral("Id3v2composer"),   250},
        {OrigArtist, QStringLiteral("Orig. Artist:"), QStringLiteral("ID3v2origartist"), 250},
        {Copyright,  QStringLiteral("Copyright:"),    QStringLiteral("ID3v2copyright"),  250},
        {Url,        QStringLiteral("URL:"),          QStringLiteral("id3v2url"),        250},
        {Encoder,    QStringLiteral("Encoded v.:"),   QStringLiteral("id3v2encodedvon"), 250},
        {Bpm,        QStringLiteral("BPM:"),          QStringLiteral("id3v2bpm"),        0},
    };
    // The simple comment takes 30 characters although the tag stores 28 beside a track: saving cuts it.
    static const QList<EditorFieldLayout> simple{
        {Title,   QStringLiteral("Titel:"),     QStringLiteral("id3v1titel"),     30},
        {Artist,  QStringLiteral("Artist:"),    QStringLiteral("id3v1artist"),    30},
        {Album,   QStringLiteral("Album:"),     QStringLiteral("id3v1album"),     30},
        {Comment, QStringLiteral("Kommentar:"), QStringLiteral("id3v1kommentar"), 30},
        {Year,    QStringLiteral("Jahr:"),      QStringLiteral("id3v1jahr"),      4},
        {Genre,   QStringLiteral("Typ:"),       QStringLiteral("ID3v1typ"),       0},
        {Track,   QStringLiteral("Track:"),     QStringLiteral("id3v1track"),     2},
    };
    // clang-format on
    return side == TagSide::Simple ? simple : advanced;
}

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
    return limit == 0 || after.size() <= limit || after.size() <= before.size();
}
