/*
 * Compares texts on fixed Latin-1 copies of at most 255 bytes, so each measure may overwrite its
 * private copy freely. vgl_zeichenprozent and vgl_paarpruefung mark each consumed byte with the
 * non-significant value 127, so a byte matches at most once. vgl_nummernpruefung strips equal
 * parts pass after pass until only the differing pieces remain. The histogram functions give the
 * unordered percentage from counts alone, so texts can be compared without scanning them again.
 */
#include "collection/similarity.h"

#include "exec/text_helpers.h"

#include <algorithm>

namespace {
constexpr int maxLength = 255;
// Marks a consumed byte and, in vgl_paarpruefung, the end of the text; it is not significant, so a
// marked byte is never counted or matched again.
constexpr unsigned char used = 127;

// A Latin-1 copy of at most 255 characters; characters outside Latin-1 become '?'.
struct Latin1Text {
    unsigned char bytes[maxLength + 1];
    int length = 0;

    explicit Latin1Text(const QString& text)
    {
        // The 255 cap also keeps every per-character count of significantHistogram within a
        // quint8.
        const int n = std::min<int>(static_cast<int>(text.size()), maxLength);
        for (int i = 0; i < n; ++i) {
            const char16_t c = text.at(i).unicode();
            bytes[i] = c < 256 ? static_cast<unsigned char>(c) : '?';
        }
        length = n;
    }
    void append(unsigned char c)
    {
        if (length < maxLength)
            bytes[length++] = c;
    }
};

bool isSignificant(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC4 || c == 0xD6
        || c == 0xDC || c == 0xDF || c == 0xE4 || c == 0xF6 || c == 0xFC;
}

int significantCount(const Latin1Text& t)
{
    return static_cast<int>(std::count_if(t.bytes, t.bytes + t.length, isSignificant));
}

bool isNumberCharacter(unsigned char c) { return (c >= '0' && c <= '9') || c == 'I' || c == 'V' || c == 'X'; }

// An empty text counts as a number.
bool onlyNumberCharacters(const QByteArray& t)
{
    return std::all_of(t.begin(), t.end(), [](char c) { return isNumberCharacter(static_cast<unsigned char>(c)); });
}

// Strips bytes up to 32 (space and control characters, the padding tabs included) from both ends.
QByteArray trimmedControl(const QByteArray& t)
{
    qsizetype start = 0, end = t.size();
    while (start < end && static_cast<unsigned char>(t[start]) <= 32)
        ++start;
    while (end > start && static_cast<unsigned char>(t[end - 1]) <= 32)
        --end;
    return t.mid(start, end - start);
}

QByteArray latin1Bytes(const QString& text)
{
    const Latin1Text t(text);
    return QByteArray(reinterpret_cast<const char*>(t.bytes), t.length);
}
}  // namespace

double vgl_zeichenprozent(const QString& a, const QString& b, bool geordnet)
{
    Latin1Text s(a), l(b);
    int countS = significantCount(s), countL = significantCount(l);
    // Makes s the text with fewer significant characters; the outer loop walks it.
    if (countS > countL) {
        std::swap(s, l);
        std::swap(countS, countL);
    }
    if (countS <= 0 || countL <= 0)
        return 0.0;
    int matches = 0;
    int from = 0;
    for (int i = 0; i < s.length; ++i) {
        const unsigned char c = s.bytes[i];
        if (!isSignificant(c))
            continue;
        for (int j = from; j < l.length; ++j) {
            if (l.bytes[j] != c)
                continue;
            l.bytes[j] = used;
            s.bytes[i] = used;
            ++matches;
            // Ordered, the next search starts at this match. "abc" against "cab" matches a at 1
            // and b at 2, then finds no free c from 2 on: 2 * 100 / 3 = 66.67. Unordered, all
            // three match: 100.
            if (geordnet)
                from = j;
            break;
        }
    }
    return matches * 100.0 / std::max(countS, countL);
}

bool vgl_paarpruefung(const QString& a, const QString& b)
{
    const bool firstIsShorter = std::min<qsizetype>(a.size(), maxLength) <= std::min<qsizetype>(b.size(), maxLength);
    Latin1Text f(firstIsShorter ? a : b), g(firstIsShorter ? b : a);
    // The appended marker pairs with each text's last character and never matches, so that last
    // pair is counted without a match.
    f.append(used);
    g.append(used);
    int count = 0, matches = 0;
    // A match marks the first byte of both pairs. "abc" against "abcd": ab and bc match, but c
    // with the marker does not, so count is 3, matches is 2, and the ratio is 2 * 100 / (3 - 1) =
    // 100.
    for (int p = 0; p + 1 < f.length; ++p) {
        if (!isSignificant(f.bytes[p]))
            continue;
        for (int q = 0; q + 1 < g.length; ++q) {
            if (g.bytes[q] == f.bytes[p] && g.bytes[q + 1] == f.bytes[p + 1] && g.bytes[q] != used
                && g.bytes[q + 1] != used && f.bytes[p] != used && f.bytes[p + 1] != used) {
                g.bytes[q] = used;
                f.bytes[p] = used;
                ++matches;
                break;
            }
        }
        ++count;
    }
    // Fewer than two significant characters always fail.
    const double ratio = count < 2 ? 0.0 : matches * 100.0 / (count - 1);
    return ratio > 66.66;
}

bool vgl_nummernpruefung(const QString& a, const QString& b)
{
    QByteArray r1 = latin1Bytes(a), r2 = latin1Bytes(b);
    QByteArray s1, s2;
    // Each pass pads the shorter text with tabs, keeps only positions where the texts differ or
    // hold a number character, and trims; it stops when a pass changes nothing or nothing is left.
    // "Teil 1" against "Teil 2" leaves "1" and "2" twice, so the result is false.
    for (;;) {
        const QByteArray p1 = r1, p2 = r2;
        s1 = r1;
        s2 = r2;
        r1.clear();
        r2.clear();
        for (qsizetype i = 0; i < s1.size() || i < s2.size(); ++i) {
            if (s1.size() <= i)
                s1.append('\t');
            if (s2.size() <= i)
                s2.append('\t');
            const unsigned char c1 = static_cast<unsigned char>(s1[i]), c2 = static_cast<unsigned char>(s2[i]);
            if (c1 != c2 || isNumberCharacter(c1) || isNumberCharacter(c2)) {
                r1.append(static_cast<char>(c1));
                r2.append(static_cast<char>(c2));
            }
        }
        r1 = trimmedControl(r1);
        r2 = trimmedControl(r2);
        if (!(onlyNumberCharacters(r1) && onlyNumberCharacters(r2))) {
            // Equal endings are blanked out, so only the differing middle remains.
            for (qsizetype k = r1.size() - 1, l = r2.size() - 1; k >= 0 && l >= 0 && r1[k] == r2[l]; --k, --l)
                r1[k] = r2[l] = '\t';
            r1 = trimmedControl(r1);
            r2 = trimmedControl(r2);
        }
        // Identical texts without number characters end here with both empty; s1 then equals s2,
        // so the result is true.
        if ((r1 == p1 && r2 == p2) || (r1.isEmpty() && r2.isEmpty()))
            break;
    }
    const bool differOnlyInNumbers =
        s1 != s2 && !r1.isEmpty() && !r2.isEmpty() && onlyNumberCharacters(r1) && onlyNumberCharacters(r2);
    return !differOnlyInNumbers;
}

bool vgl_enthaeltwort(const QString& text, const IgnoreWords& words, bool grossschreiben)
{
    if (text.isEmpty())
        return false;
    const QString haystack = grossschreiben ? UpperDE(text) : text;
    for (const QString& word : words) {
        if (word.isEmpty())
            continue;
        if (haystack.contains(grossschreiben ? UpperDE(word) : word))
            return true;
    }
    return false;
}

CharacterHistogram significantHistogram(const QString& text)
{
    const Latin1Text t(text);
    CharacterHistogram h;
    for (int i = 0; i < t.length; ++i) {
        if (isSignificant(t.bytes[i])) {
            ++h.counts[t.bytes[i]];
            ++h.total;
        }
    }
    return h;
}

// Sums the smaller count of each character and divides by the larger total: "aab" against "ab"
// shares a and b, so 2 * 100 / 3 = 66.67.
double percentOfCommonCharacters(const CharacterHistogram& a, const CharacterHistogram& b)
{
    if (a.total <= 0 || b.total <= 0)
        return 0.0;
    int common = 0;
    for (size_t c = 0; c < a.counts.size(); ++c)
        common += std::min(a.counts[c], b.counts[c]);
    return common * 100.0 / std::max(a.total, b.total);
}
