/*
 * Keeps the fixed table of genre names and maps between a genre byte and its name. Id3v1GenreName
 * indexes the table directly, while Id3v1GenreIndex searches it by trimmed, upper-cased text. Both
 * go through Id3v1GenreList, whose list is built once on first use and shared by every later call.
 */
#include "media/id3v1_genres.h"

#include "media/tag_text.h"

const QStringList& Id3v1GenreList()
{
    // A function-local static, so the list is built on the first call only, and C++ makes that
    // first construction thread-safe.
    static const QStringList genres = {
        "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
        "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
        "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop",
        "Vocal", "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game",
        "Sound Clip", "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative",
        "Instrumental Pop", "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial",
        "Electronic", "Pop-Folk", "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40",
        "Christian Rap", "Pop/Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave",
        "Showtunes", "Trailer", "Lo-Fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical",
        "Rock & Roll", "Hard Rock", "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob",
        "Latin", "Revival", "Celtic", "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock",
        "Psychedelic Rock", "Symphonic Rock", "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic",
        "Humour", "Speech", "Chanson", "Opera", "Chamber Music", "Sonata", "Symphony", "Booty Brass", "Primus",
        "Porn Groove", "Satire", "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad",
        "Rhytmic Soul", "Freestyle", "Duet", "Punk Rock", "Drum Solo", "A capella", "Euro-House", "Dance Hall",
        "Goa", "Drum & Bass", "Club-House", "Hardcore", "Terror", "Indie", "BritPop", "Negerpunk", "Polsk Punk",
        "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover", "Contemporary Christian",
        "Christian Rock", "Merengue", "Salsa", "Thrash Metal", "Anime", "Jpop", "Synthpop",
    };
    return genres;
}

QString Id3v1GenreName(int index)
{
    const QStringList& genres = Id3v1GenreList();
    // Both negative indices and indices past the end give an empty string, so 255 yields an empty
    // name.
    return index >= 0 && index < genres.size() ? genres.at(index) : QString();
}

int Id3v1GenreIndex(const QString& genre)
{
    // Both sides are trimmed and upper-cased before comparing, so "  rock " finds "Rock" at 17.
    const QString wanted = TrimTagText(genre).toUpper();
    // 255 is the byte for "no genre", the same answer as an unknown text.
    if (wanted.isEmpty())
        return 255;
    const QStringList& genres = Id3v1GenreList();
    // The search runs backwards, so if two entries compare equal the higher index is the one
    // returned.
    for (qsizetype i = genres.size() - 1; i >= 0; --i)
        if (TrimTagText(genres.at(i)).toUpper() == wanted)
            return static_cast<int>(i);
    return 255;
}
