/*
 * Checks the text edits of an EditSchema as schema_anwenden applies them. A table tests single
 * operations, each on a freshly built schema so that no setting leaks into the next case, and
 * prints the case's label on failure. A second test switches several operations on at once. It
 * pins the fixed order in which the chain applies them, whatever order the fields were set in.
 */
#include "functions/tags/edit_schema.h"

#include "functions/tags/schema_run.h"
#include "tags/tag_run_fixture.h"

#include <functional>

namespace {
// One table row: the label printed on failure, a callback that switches on and tunes the operation
// under test, the input, and the text schema_anwenden must return.
struct Case {
    const char* what;
    std::function<void(EditSchema&)> setUp;
    QString text;
    QString result;
};

void expectCases(std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        // A new schema starts every field at its default, so each row only sets what differs.
        EditSchema schema;
        c.setUp(schema);
        EXPECT_EQ(schema_anwenden(c.text, schema), c.result) << c.what;
    }
}

using Schema = TagRunTest;
}  // namespace

TEST(EditSchema, EachOperationOnItsOwn)
{
    // The expectations below imply this sample reads "(01) - [Testartist] _ (02) _ Testtitel -
    // 03{}"; for example, "16 first" removes only 01 and leaves the empty "()".
    const QString sample = schemaTestSample;
    // Even with nothing switched on the result is trimmed. That is why cases below lose blanks
    // their operation leaves at an end, as "[live] Title" becoming "Title".
    expectCases({
        {"nothing on", [](EditSchema&) {}, "  a b  ", "a b"},
        {"1 first _ by -", [](EditSchema& e) { e.DUE_1 = true; }, "a_b_c", "a-b_c"},
        {"1 last, case ignored",
         [](EditSchema& e) {
             e.DUE_1 = true;
             // Case is ignored by default, so the final capital X is the last match and "XaxaX"
             // becomes "Xaxay".
             e.DUE_1a = Which::Last;
             e.DUE_1b = "x";
             e.DUE_1c = "y";
         },
         "XaxaX", "Xaxay"},
        {"1 each, exact case",
         [](EditSchema& e) {
             e.DUE_1 = true;
             e.DUE_1a = Which::Each;
             e.DUE_1b = "ä";
             e.DUE_1c = "a";
             // Clearing DUE_1d makes the match exact, so Ä stays; the next row leaves it at its
             // default and Ä is replaced too.
             e.DUE_1d = false;
         },
         "äÄä", "aÄa"},
        {"1 each, umlaut case ignored",
         [](EditSchema& e) {
             e.DUE_1 = true;
             e.DUE_1a = Which::Each;
             e.DUE_1b = "ä";
             e.DUE_1c = "a";
         },
         "äÄä", "aaa"},
        {"2 text, any case",
         [](EditSchema& e) {
             e.DUE_2 = true;
             e.DUE_2a = "feat.";
             e.DUE_2b = "&";
         },
         "A Feat. B feat. C", "A & B & C"},
        {"2 empty find",
         [](EditSchema& e) {
             e.DUE_2 = true;
             // DUE_2a stays empty here, and an empty search text leaves the input unchanged
             // instead of matching everywhere.
             e.DUE_2b = "x";
         },
         "abc", "abc"},
        {"3 separators removed",
         [](EditSchema& e) {
             e.DUE_3 = true;
             // An empty DUE_3a removes the separators; left at its default, as in the next row, it
             // turns _ and ~ into -.
             e.DUE_3a = "";
         },
         "a-b_c~d", "abcd"},
        {"3 separators to -", [](EditSchema& e) { e.DUE_3 = true; }, "a_b~c", "a-b-c"},
        {"17 span",
         [](EditSchema& e) {
             e.DUE_17 = true;
             e.DUE_17a = "[";
             e.DUE_17b = "]";
         },
         "Artist [live] Title", "Artist  Title"},
        {"17 span at the start",
         [](EditSchema& e) {
             e.DUE_17 = true;
             e.DUE_17a = "[";
             e.DUE_17b = "]";
         },
         "[live] Title", "Title"},
        {"17 never empties",
         [](EditSchema& e) {
             e.DUE_17 = true;
             e.DUE_17a = "[";
             e.DUE_17b = "]";
         },
         "[live]", "[live]"},
        {"17 end before start",
         [](EditSchema& e) {
             // Here ) comes before ( and the ( is never closed, so no span is found and nothing is
             // cut.
             e.DUE_17 = true;
             e.DUE_17a = "(";
             e.DUE_17b = ")";
         },
         "a) b (c", "a) b (c"},
        {"4 bis", [](EditSchema& e) { e.DUE_4 = true; }, "Track 07 Song", "07 Song"},
        {"4 ab",
         [](EditSchema& e) {
             e.DUE_4 = true;
             // The default cuts everything before the first digit ("Track 07 Song" to "07 Song");
             // CutAtNumber::From cuts from the digit on, and the blank left over is trimmed.
             e.DUE_4a = CutAtNumber::From;
         },
         "Song 07 x", "Song"},
        {"4 no digit", [](EditSchema& e) { e.DUE_4 = true; }, "Song", "Song"},
        {"6 last +5",
         [](EditSchema& e) {
             e.DUE_6 = true;
             e.DUE_6a = Which::Last;
             // 5 is added to the last number 03, giving 8: the leading zero is not kept.
             e.DUE_6b = 5;
         },
         sample, "(01) - [Testartist] _ (02) _ Testtitel - 8{}"},
        {"6 each -3",
         [](EditSchema& e) {
             e.DUE_6 = true;
             e.DUE_6a = Which::Each;
             // With DUE_6c set the amount is subtracted: 01 - 3 = -2 and 10 - 3 = 7.
             e.DUE_6c = true;
             e.DUE_6b = 3;
         },
         "01 x 10", "-2 x 7"},
        {"6 too long for 64 bits", [](EditSchema& e) { e.DUE_6 = true; }, "1234567890123456789 x",
         "1234567890123456789 x"},
        {"5 each 3 digits",
         [](EditSchema& e) {
             e.DUE_5 = true;
             e.DUE_5a = Which::Each;
             // Each number is padded with leading zeros to 3 digits: 01 to 001, 02 to 002, 03 to
             // 003.
             e.DUE_5b = 3;
         },
         sample, "(001) - [Testartist] _ (002) _ Testtitel - 003{}"},
        {"5 shortens only zeros",
         [](EditSchema& e) {
             e.DUE_5 = true;
             e.DUE_5a = Which::Each;
             // Width 2 removes only leading zeros: 0007 becomes 07, 0123 keeps its three
             // significant digits as 123, and 000 becomes 00.
             e.DUE_5b = 2;
         },
         "0007 x 0123 x 000", "07 x 123 x 00"},
        {"16 first", [](EditSchema& e) { e.DUE_16 = true; }, sample, "() - [Testartist] _ (02) _ Testtitel - 03{}"},
        {"16 last",
         [](EditSchema& e) {
             e.DUE_16 = true;
             e.DUE_16a = Which::Last;
         },
         "a1b22c", "a1bc"},
        {"7 numbers anywhere",
         [](EditSchema& e) {
             e.DUE_7 = true;
             // With DUE_7b cleared, the default bracket kind is removed anywhere: (01) and (02)
             // lose their brackets, while [Testartist] and {} keep theirs.
             e.DUE_7b = false;
         },
         sample, "01 - [Testartist] _ 02 _ Testtitel - 03{}"},
        {"7 empty anywhere",
         [](EditSchema& e) {
             e.DUE_7 = true;
             e.DUE_7a = Brackets::Empty;
             e.DUE_7b = false;
         },
         sample, "(01) - [Testartist] _ (02) _ Testtitel - 03"},
        {"7 all in front",
         [](EditSchema& e) {
             e.DUE_7 = true;
             // With DUE_7b left at its default, only a pair at the very start is removed, so only
             // (01) loses its brackets.
             e.DUE_7a = Brackets::All;
         },
         sample, "01 - [Testartist] _ (02) _ Testtitel - 03{}"},
        {"7 pairs do not nest, an open pair is ignored",
         [](EditSchema& e) {
             e.DUE_7 = true;
             e.DUE_7a = Brackets::All;
             // The [ inside the open ( pair is not taken as an opener, so the ] finds no partner
             // and both stay; the last ( is never closed and stays as well.
             e.DUE_7b = false;
         },
         "a ([b) c] (d", "a [b c] (d"},
        {"8", [](EditSchema& e) { e.DUE_8 = true; }, "a   b  c", "a b c"},
        {"9 blank",
         [](EditSchema& e) {
             e.DUE_9 = true;
             // The blank goes before each capital, including the first; the leading blank this
             // makes is trimmed, giving "Hello World".
             e.DUE_9a = " ";
         },
         "HelloWorld", "Hello World"},
        {"9 ABC", [](EditSchema& e) { e.DUE_9 = true; }, "ABC", "-A-B-C"},
        {"9 skips after a capital", [](EditSchema& e) { e.DUE_9 = true; }, "A-BC", "-A-BC"},
        {"10 each word",
         [](EditSchema& e) {
             e.DUE_10 = true;
             e.DUE_10a = LetterCase::EachWord;
         },
         "the GREAT grün ärger", "The Great Grün Ärger"},
        {"10 first word", [](EditSchema& e) { e.DUE_10 = true; }, "the GREAT grün ärger", "The great grün ärger"},
        {"10 sharp s ends a word",
         [](EditSchema& e) {
             e.DUE_10 = true;
             // The expectation treats ß as a word end, so the E after it is capitalized, and the a
             // after the digit is capitalized as a word start.
             e.DUE_10a = LetterCase::EachWord;
         },
         "STRAßE 1a", "StraßE 1A"},
        {"10 upper",
         [](EditSchema& e) {
             e.DUE_10 = true;
             // The expected value turns ü into Ü but keeps é in lower case.
             e.DUE_10a = LetterCase::Upper;
         },
         "grün é", "GRÜN é"},
        {"10 lower",
         [](EditSchema& e) {
             e.DUE_10 = true;
             e.DUE_10a = LetterCase::Lower;
         },
         "GRÜN", "grün"},
        {"11 front",
         [](EditSchema& e) {
             e.DUE_11 = true;
             e.DUE_11b = "x-";
         },
         "a", "x-a"},
        {"11 back",
         [](EditSchema& e) {
             e.DUE_11 = true;
             e.DUE_11a = false;
             e.DUE_11b = "-x";
         },
         "a", "a-x"},
        {"12 position 2",
         [](EditSchema& e) {
             e.DUE_12 = true;
             // Positions count from 1, so position 2 of "abc" is b.
             e.DUE_12a = 2;
         },
         "abc", "ac"},
        {"12 only when it is that character",
         [](EditSchema& e) {
             e.DUE_12 = true;
             // With DUE_12b set, the character at the position is removed only if it equals that
             // text; here it is b, not x.
             e.DUE_12b = "x";
         },
         "abc", "abc"},
        {"12 past the end",
         [](EditSchema& e) {
             e.DUE_12 = true;
             e.DUE_12a = 10;
         },
         "abcde", "abcde"},
        {"13 after 0",
         [](EditSchema& e) {
             e.DUE_13 = true;
             // Position 0 inserts before the first character and position 2 of "ab" after the
             // last; position 3 is past the end and inserts nothing.
             e.DUE_13a = 0;
             e.DUE_13b = ">";
         },
         "ab", ">ab"},
        {"13 after 2",
         [](EditSchema& e) {
             e.DUE_13 = true;
             e.DUE_13a = 2;
             e.DUE_13b = "|";
         },
         "ab", "ab|"},
        {"13 past the end",
         [](EditSchema& e) {
             e.DUE_13 = true;
             e.DUE_13a = 3;
             e.DUE_13b = "|";
         },
         "ab", "ab"},
        {"14", [](EditSchema& e) { e.DUE_14 = true; }, sample, "03{} - [Testartist] - (02) - Testtitel - (01)"},
        {"14 doubled and trailing separators", [](EditSchema& e) { e.DUE_14 = true; }, "a--b-", "b - a"},
        {"15", [](EditSchema& e) { e.DUE_15 = true; }, "Song HTTP-Link Title", "Song Title"},
        {"15 www", [](EditSchema& e) { e.DUE_15 = true; }, "Song www.x.de Title", "Song Title"},
    });
}

TEST(EditSchema, TheChainAppliesItsOperationsInItsOwnOrder)
{
    EditSchema all;
    // Traced on the sample: removing every number gives "() - [Testartist] _ () _ Testtitel - {}",
    // removing all brackets gives " - Testartist _  _ Testtitel - ", and collapsing blanks plus
    // trimming gives the expected text.
    all.DUE_7 = true;
    all.DUE_7a = Brackets::All;
    all.DUE_7b = false;
    all.DUE_8 = true;
    all.DUE_16 = true;
    all.DUE_16a = Which::Each;
    // Numbers go before the brackets, brackets before the blanks.
    EXPECT_EQ(schema_anwenden(schemaTestSample, all), "- Testartist _ _ Testtitel -");
    EditSchema numbered;
    numbered.DUE_6 = true;  // adds before the padding
    numbered.DUE_6b = 9;
    numbered.DUE_5 = true;
    numbered.DUE_5b = 3;
    numbered.DUE_11 = true;  // adds before the swap
    numbered.DUE_11a = false;
    numbered.DUE_11b = "_Live";
    // The swap splits at - and _, drops empty pieces, exchanges the first and last piece and joins
    // with " - "; on the sample the middle pieces keep their places.
    numbered.DUE_14 = true;
    numbered.DUE_10 = true;  // case before the added text
    numbered.DUE_10a = LetterCase::Upper;
    // Trace: 01 + 9 = 10, padded to 010, song upper-cased to SONG, _Live appended, then the swap
    // exchanges the pieces 010 and Live.
    EXPECT_EQ(schema_anwenden("01 - song", numbered), "Live - SONG - 010");
    // schemaTestText shows the same edit as a rename notice with the old and the new name, each
    // after \n\r. "a" holds no number, so it becomes A, then A_Live, then Live - A.
    EXPECT_EQ(schemaTestText("a", numbered), "Dateiname ändern von auf:\n\ra\n\rLive - A");
}
