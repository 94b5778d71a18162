/*
 * Implements the fixed case mapping by shifting a letter of one 26-letter run onto the other by a
 * constant offset, and by swapping the umlauts through two tables of the same order.
 */
#include "exec/text_helpers.h"

#include <string_view>

namespace {
// Maps one alphabet onto another: a..z plus the three umlauts, everything else unchanged.
QString mapLetters(const QString& text, char16_t fromA, char16_t toA, std::u16string_view fromUmlauts,
                   std::u16string_view toUmlauts)
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        // Example: 'c' with fromA 'a' gives toA + 2, which is 'C'.
        if (u >= fromA && u <= fromA + 25)
            c = QChar(toA + (u - fromA));
        else if (const size_t i = fromUmlauts.find(u); i != std::u16string_view::npos)
            c = QChar(toUmlauts[i]);
    }
    return result;
}
}  // namespace

QString UpperDE(const QString& text) { return mapLetters(text, u'a', u'A', u"äöü", u"ÄÖÜ"); }

QString LowerDE(const QString& text) { return mapLetters(text, u'A', u'a', u"ÄÖÜ", u"äöü"); }
