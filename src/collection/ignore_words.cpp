/*
 * Returns one function-local ignore-word set, built on the first call and shared by every caller.
 */
#include "collection/ignore_words.h"

IgnoreWordFields& ignoreWordFields()
{
    static IgnoreWordFields words = {"Various", "Track", "Artist", "Audiotrack", "Title", "Titel",
                                     "untitled", "unbekannt", "unknown", "", "", ""};
    return words;
}
