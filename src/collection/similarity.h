#pragma once

#include <QString>

#include <array>

// Text similarity measures of the duplicate search and the inventory comparison. They work on
// single-byte Latin-1 copies of their arguments, cut to 255 characters; significant characters are
// 0-9, A-Z, a-z and Ä Ö Ü ß ä ö ü.

using IgnoreWords = std::array<QString, 12>;

// Share in percent of the significant characters of the text with fewer of them that are found in
// the other text, each character of the other text used once. `geordnet`: matches must keep their
// order (each search continues where the last match was).
double vgl_zeichenprozent(const QString& a, const QString& b, bool geordnet);
// True when more than two thirds of the character pairs of the shorter text occur in the other.
bool vgl_paarpruefung(const QString& a, const QString& b);
// False exactly when the texts differ only in numbers (digits or the Roman-numeral letters I, V, X).
bool vgl_nummernpruefung(const QString& a, const QString& b);
// True when a non-empty word occurs in the text (upper-cased first with `grossschreiben`).
bool vgl_enthaeltwort(const QString& text, const IgnoreWords& words, bool grossschreiben);

// The significant-character histogram that vgl_zeichenprozent (unordered) compares: with it,
// vgl_zeichenprozent(a, b, false) == percentOfCommonCharacters(histogram(a), histogram(b)).
struct CharacterHistogram {
    std::array<quint8, 256> counts{};
    int total = 0;
};
CharacterHistogram significantHistogram(const QString& text);
double percentOfCommonCharacters(const CharacterHistogram& a, const CharacterHistogram& b);
