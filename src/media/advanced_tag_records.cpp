/*
 * Maps picture type numbers to their captions. The type number is used directly as an index into
 * one fixed list, and any number outside that list falls back to the first caption.
 */
#include "media/advanced_tag_records.h"

#include <QStringList>

const QStringList& CoverTypeTexts()
{
    // The position in this list is the picture type, so the 21 entries must stay in this order:
    // index 3 is "Cover (front)" and index 20 is "Publisher/Studio logotype".
    static const QStringList texts = {
        QStringLiteral("Other"),
        QStringLiteral("32x32 pixels file icon"),
        QStringLiteral("Other file icon"),
        QStringLiteral("Cover (front)"),
        QStringLiteral("Cover (back)"),
        QStringLiteral("Leaflet page"),
        QStringLiteral("Media (e.g. label side of CD)"),
        QStringLiteral("Lead artist/lead performer/soloist"),
        QStringLiteral("Artist/performer"),
        QStringLiteral("Conductor"),
        QStringLiteral("Band/Orchestra"),
        QStringLiteral("Composer"),
        QStringLiteral("Lyricist/text writer"),
        QStringLiteral("Recording Location"),
        QStringLiteral("During recording"),
        QStringLiteral("During performance"),
        QStringLiteral("Movie/video screen capture"),
        QStringLiteral("A bright coloured fish"),
        QStringLiteral("Illustration"),
        QStringLiteral("Band/artist logotype"),
        QStringLiteral("Publisher/Studio logotype"),
    };
    return texts;
}

QString CoverTypeText(int coverType)
{
    const QStringList& texts = CoverTypeTexts();
    // A type outside 0-20 gets "Other" (index 0). For example, 255, which marks a cleared RCover,
    // shows as "Other", and 21 does too.
    return coverType >= 0 && coverType < texts.size() ? texts.at(coverType) : texts.first();
}
