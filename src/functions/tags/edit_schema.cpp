/*
 * Applies the schema's chain of edits to a copy of a file name or tag text. schema_anwenden calls
 * each enabled step in a fixed order; each step edits the string in place, reads only its own DUE_
 * fields and returns unchanged when its input is missing. Steps on digit runs share numberRuns and
 * editNumberRuns, which choose the first, the last or each run and rewrite them from the back.
 * upperChar and lowerChar change one character at a time and cover only ASCII letters and the
 * umlauts ä, ö, ü. The result is trimmed at the end.
 */
#include "functions/tags/edit_schema.h"

#include "exec/text_helpers.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <string_view>

namespace {
// Only ASCII digits count, so other digit characters never form a number run.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The element separators shared by replaceSeparators and swapFirstAndLast.
bool isSeparator(QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('~'); }

// UpperDE and LowerDE of one character, without a string for it (the chain runs over millions of names).
QChar upperChar(QChar c)
{
    // Only a–z and ä, ö, ü change; ß and every other character are returned as they are.
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(u - u'a' + u'A');
    return u == u'ä' ? QChar(u'Ä') : u == u'ö' ? QChar(u'Ö') : u == u'ü' ? QChar(u'Ü') : c;
}

QChar lowerChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return QChar(u - u'A' + u'a');
    return u == u'Ä' ? QChar(u'ä') : u == u'Ö' ? QChar(u'ö') : u == u'Ü' ? QChar(u'ü') : c;
}

// Start index and length of one digit run, valid for the string as it was scanned.
struct Run {
    qsizetype start;
    qsizetype length;
};

using Runs = QVarLengthArray<Run, 16>;

// The runs of digits the choice takes, last first, so that editing one keeps the positions of the
// others.
Runs numberRuns(const QString& s, Which which)
{
    // Example: "a12b345" has runs {1,2} and {4,3}. Each returns {4,3} then {1,2}, First returns
    // {1,2}, Last returns {4,3}, and a text without digits returns nothing.
    Runs runs;
    for (qsizetype i = 0; i < s.size();) {
        if (!isDigit(s[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < s.size() && isDigit(s[end]))
            ++end;
        runs.append({i, end - i});
        i = end;
    }
    if (runs.isEmpty() || which == Which::Each) {
        std::reverse(runs.begin(), runs.end());
        return runs;
    }
    const Run taken = which == Which::First ? runs.front() : runs.back();
    runs.clear();
    runs.append(taken);
    return runs;
}

// Because the runs come last first, a replacement of another length never moves a run still
// waiting. Example: "1-9", Each, add 1 first makes "1-10", then "2-10".
template <typename Edit>
void editNumberRuns(QString& s, Which which, Edit edit)
{
    for (const Run& run : numberRuns(s, which))
        s.replace(run.start, run.length, edit(QStringView(s).mid(run.start, run.length)));
}

// Only the first character of DUE_1b and of DUE_1c is used. With DUE_1d both sides are compared
// upper-cased, so "a" also finds "A", while the replacement is written exactly as given.
void replaceCharacter(QString& s, const EditSchema& e)
{
    if (e.DUE_1b.isEmpty() || e.DUE_1c.isEmpty())
        return;
    const auto comparable = [&e](QChar c) { return e.DUE_1d ? upperChar(c) : c; };
    const QChar find = comparable(e.DUE_1b[0]);
    const QChar replacement = e.DUE_1c[0];
    const qsizetype n = s.size();
    switch (e.DUE_1a) {
        case Which::First:
            for (qsizetype at = 0; at < n; ++at)
                if (comparable(s[at]) == find) {
                    s[at] = replacement;
                    return;
                }
            return;
        case Which::Last:
            for (qsizetype at = n - 1; at >= 0; --at)
                if (comparable(s[at]) == find) {
                    s[at] = replacement;
                    return;
                }
            return;
        case Which::Each:
            for (qsizetype at = 0; at < n; ++at)
                if (comparable(s[at]) == find)
                    s[at] = replacement;
            return;
    }
}

void replaceText(QString& s, const EditSchema& e)
{
    // Every occurrence is replaced, and an empty DUE_2b removes them.
    if (!e.DUE_2a.isEmpty())
        s.replace(e.DUE_2a, e.DUE_2b, e.DUE_2c ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

void replaceSeparators(QString& s, const EditSchema& e)
{
    if (std::none_of(s.cbegin(), s.cend(), isSeparator))
        return;
    // A one-character DUE_3a is written in place. Any other DUE_3a, including an empty one, is
    // substituted for "-", then "_", then "~", so an empty text removes the separators.
    if (e.DUE_3a.size() == 1) {
        for (QChar& c : s)
            if (isSeparator(c))
                c = e.DUE_3a[0];
        return;
    }
    for (const char* separator : {"-", "_", "~"})
        s.replace(QLatin1String(separator), e.DUE_3a);
}

// Both texts are searched from the start independently. When the end text comes before the start
// text, start is not below end and nothing happens. A span covering the whole text is also kept.
// Example: "a[x]b" with "[" and "]" gives start 1, end 4, result "ab".
void removeSpan(QString& s, const EditSchema& e)
{
    if (e.DUE_17a.isEmpty() || e.DUE_17b.isEmpty())
        return;
    const qsizetype start = s.indexOf(e.DUE_17a);
    const qsizetype endText = s.indexOf(e.DUE_17b);
    if (start < 0 || endText < 0)
        return;
    const qsizetype end = endText + e.DUE_17b.size();  // just after the end text
    if (start < end && end - start < s.size())
        s.remove(start, end - start);
}

// Example: "Track 05 x" becomes "05 x" with Before and "Track " with From. A text without digits
// is unchanged.
void cutAtNumber(QString& s, const EditSchema& e)
{
    const auto digit = std::find_if(s.cbegin(), s.cend(), isDigit);
    if (digit == s.cend())
        return;
    const qsizetype at = digit - s.cbegin();
    if (e.DUE_4a == CutAtNumber::Before)
        s.remove(0, at);
    else
        s.truncate(at);
}

// Leading zeros are lost and results may turn negative. Example: "007" plus 1 gives "8"; "3" minus
// 5 gives "-2". Running numberDigits afterwards restores the padding.
void addToNumbers(QString& s, const EditSchema& e)
{
    if (e.DUE_6b == 0)
        return;
    const qint64 amount = e.DUE_6c ? -qint64(e.DUE_6b) : qint64(e.DUE_6b);
    editNumberRuns(s, e.DUE_6a, [amount](QStringView run) {
        // Longer runs would not fit in 64 bits: they stay as they are.
        return run.size() > 18 ? run.toString() : QString::number(run.toLongLong() + amount);
    });
}

// Leading zeros are dropped down to the wanted width, then the run is padded. Example with 2: "5"
// becomes "05", "007" becomes "07", "123" stays "123".
void numberDigits(QString& s, const EditSchema& e)
{
    const qsizetype digits = e.DUE_5b;
    if (digits <= 0)
        return;
    editNumberRuns(s, e.DUE_5a, [digits](QStringView run) {
        while (run.size() > digits && run.front() == QLatin1Char('0'))
            run = run.mid(1);
        return QString(digits - std::min(digits, run.size()), QLatin1Char('0')) + run.toString();
    });
}

// The chosen runs are cut out, and the text on both sides joins up.
void removeNumbers(QString& s, const EditSchema& e)
{
    editNumberRuns(s, e.DUE_16a, [](QStringView) { return QString(); });
}

// An opener pairs with the next closer of any kind, with no nesting, so "(1]" counts as a pair.
// Only the two bracket characters go; "(01) Song" with Numbers gives "01 Song". With DUE_7b the
// opener must sit at index 0, 1 or 2.
void removeBrackets(QString& s, const EditSchema& e)
{
    const auto opens = [](QChar c) { return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'); };
    const auto closes = [](QChar c) { return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}'); };
    QVarLengthArray<qsizetype, 16> removed;  // bracket positions, ascending
    for (qsizetype open = 0; open < s.size(); ++open) {
        if (!opens(s[open]))
            continue;
        qsizetype close = open + 1;
        while (close < s.size() && !closes(s[close]))
            ++close;
        if (close == s.size())
            break;  // never closed
        const QStringView content = QStringView(s).mid(open + 1, close - open - 1);
        const bool digits = !content.isEmpty() && std::all_of(content.begin(), content.end(), isDigit);
        const bool taken = e.DUE_7a == Brackets::All || (e.DUE_7a == Brackets::Empty && content.isEmpty())
            || (e.DUE_7a == Brackets::Numbers && digits);
        if (taken && (!e.DUE_7b || open < 3))
            removed << open << close;
        open = close;
    }
    // Removing from the highest position down keeps the lower recorded positions valid.
    for (qsizetype k = removed.size() - 1; k >= 0; --k)
        s.remove(removed[k], 1);
}

// Only the ASCII blank is collapsed. Example: "a   b" gives "a b"; tabs stay.
void collapseSpaces(QString& s)
{
    if (!s.contains(QLatin1String("  ")))
        return;
    QString out;
    out.reserve(s.size());
    for (const QChar c : s)
        if (c != QLatin1Char(' ') || out.isEmpty() || out.back() != QLatin1Char(' '))
            out += c;
    s = out;
}

// The scan moves two places on after each capital, so the character after a capital is never examined.
void insertBeforeCapitals(QString& s, const EditSchema& e)
{
    // Only A–Z count as capitals. Worked example with "-": "AB" gets "-" at 0 ("-AB"), i moves to
    // 2, then "B" gets one ("-A-B"). No mark is added where the same character already precedes a
    // capital.
    if (e.DUE_9a.isEmpty())
        return;
    const QChar insert = e.DUE_9a[0];
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            ++i;
            continue;
        }
        if (i == 0 || s[i - 1] != insert)
            s.insert(i, insert);
        i += 2;
    }
}

// Digits, ß and other characters end a word, so "abc1def" holds two words.
bool isWordLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z')
        || std::u16string_view(u"äöüÄÖÜ").find(u) != std::u16string_view::npos;
}

// Upper and Lower use the string functions UpperDE and LowerDE. The word modes lower-case every
// character first. Example "hello WORLD-x": EachWord gives "Hello World-X", FirstWord gives "Hello
// world-x".
void changeCase(QString& s, const EditSchema& e)
{
    switch (e.DUE_10a) {
        case LetterCase::Upper:
            s = UpperDE(s);
            return;
        case LetterCase::Lower:
            s = LowerDE(s);
            return;
        case LetterCase::FirstWord:
        case LetterCase::EachWord:
            break;
    }
    // All lower case, then the first letter of a word (of the first word only) upper case.
    bool inWord = false;
    bool capitalise = true;
    for (QChar& c : s) {
        c = lowerChar(c);
        const bool letter = isWordLetter(c);
        if (capitalise && !inWord && letter) {
            c = upperChar(c);
            inWord = true;
        } else if (inWord && !letter) {
            inWord = false;
            capitalise = e.DUE_10a == LetterCase::EachWord;
        }
    }
}

void addText(QString& s, const EditSchema& e)
{
    if (e.DUE_11b.isEmpty())
        return;
    // DUE_11a true puts the text in front, otherwise at the end. Blanks at the outer edge are
    // removed by the final trim.
    s = e.DUE_11a ? e.DUE_11b + s : s + e.DUE_11b;
}

void deleteCharacter(QString& s, const EditSchema& e)
{
    // DUE_12a is 1-based. Example: 3 on "abcd" gives "abd"; with DUE_12b "x" the text stays
    // "abcd". A position past the end changes nothing.
    const qsizetype n = e.DUE_12a;
    if (n < 1 || s.size() < n)
        return;
    if (e.DUE_12b.isEmpty() || e.DUE_12b[0] == s[n - 1])
        s.remove(n - 1, 1);
}

void insertText(QString& s, const EditSchema& e)
{
    // DUE_13a characters stay before the insertion: 0 prepends and the text's length appends.
    const qsizetype n = e.DUE_13a;
    if (n < 0 || s.size() < n || e.DUE_13b.isEmpty())
        return;
    s.insert(n, e.DUE_13b);
}

void swapFirstAndLast(QString& s)
{
    // Empty pieces between neighbouring separators are skipped, but the piece after the last
    // separator is always kept. Example: "Artist - Title" gives "Title - Artist". Without a
    // separator the single element swaps with itself.
    QVarLengthArray<QStringView, 16> elements;
    qsizetype start = 0;  // of the current element
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (!isSeparator(s[i]))
            continue;
        if (i > start)
            elements.append(QStringView(s).mid(start, i - start));
        start = i + 1;
    }
    elements.append(QStringView(s).mid(start));
    for (QStringView& element : elements)
        element = element.trimmed();
    std::swap(elements.front(), elements.back());
    QString joined;
    joined.reserve(s.size() + 3 * elements.size());
    for (const QStringView element : elements) {
        if (!joined.isEmpty())
            joined += QLatin1String(" - ");
        joined += element;
    }
    s = joined;
}

// A link begins where the last four characters read are "WWW." or "HTTP" (any case); those four are
// taken back and everything up to and including the next blank is dropped.
void removeLinks(QString& s)
{
    // Output is built only from the first match on; before that, out stays empty and the text is
    // left as it is.
    QString out;
    bool found = false;
    bool inLink = false;
    char16_t last4[4] = {};
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        last4[0] = last4[1];
        last4[1] = last4[2];
        last4[2] = last4[3];
        // The window keeps moving inside a link, so a new match can begin right after the blank
        // that ends one.
        last4[3] = upperChar(c).unicode();
        if (inLink) {
            inLink = c != QLatin1Char(' ');
            continue;
        }
        const std::u16string_view read(last4, 4);
        if (i < 3 || (read != u"WWW." && read != u"HTTP")) {
            if (found)
                out += c;
            continue;
        }
        if (!found) {
            found = true;
            out = s.left(i + 1);
        } else {
            out += c;
        }
        out.chop(4);
        inLink = true;
    }
    if (found)
        s = out;
}
}  // namespace

// The order matters. Example: adding 1 and then padding to 3 digits turns "Track 9" into "Track
// 10", then "Track 010".
QString schema_anwenden(const QString& text, const EditSchema& e)
{
    QString s = text;
    if (e.DUE_1)
        replaceCharacter(s, e);
    if (e.DUE_2)
        replaceText(s, e);
    if (e.DUE_3)
        replaceSeparators(s, e);
    if (e.DUE_17)
        removeSpan(s, e);
    if (e.DUE_4)
        cutAtNumber(s, e);
    if (e.DUE_6)
        addToNumbers(s, e);
    if (e.DUE_5)
        numberDigits(s, e);
    if (e.DUE_16)
        removeNumbers(s, e);
    if (e.DUE_7)
        removeBrackets(s, e);
    if (e.DUE_8)
        collapseSpaces(s);
    if (e.DUE_9)
        insertBeforeCapitals(s, e);
    if (e.DUE_10)
        changeCase(s, e);
    if (e.DUE_11)
        addText(s, e);
    if (e.DUE_12)
        deleteCharacter(s, e);
    if (e.DUE_13)
        insertText(s, e);
    if (e.DUE_14)
        swapFirstAndLast(s);
    if (e.DUE_15)
        removeLinks(s);
    return s.trimmed();
}
