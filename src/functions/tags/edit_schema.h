#pragma once

#include <QString>

// The chain of text edits of "Ändern von Dateinamen / Tags nach definiertem Schema": up to seventeen
// operations, each switched on and set up in the form, applied in a fixed order to a file name or a
// tag field.

// Which runs of digits (or which occurrences) an operation takes: "erste", "letzte", "jede".
enum class Which { First, Last, Each };
// DUE_4a: "bis" cuts what stands before the first digit, "ab" the first digit and what follows.
enum class CutAtNumber { Before, From };
// DUE_7a: the bracket pairs taken: around digits only, empty ones, or all.
enum class Brackets { Numbers, Empty, All };
// DUE_10a.
enum class LetterCase { FirstWord, EachWord, Upper, Lower };

struct EditSchema {
    // Replace one character by another.
    bool DUE_1 = false;
    Which DUE_1a = Which::First;
    QString DUE_1b = QStringLiteral("_");  // the character to find
    QString DUE_1c = QStringLiteral("-");  // its replacement
    bool DUE_1d = true;                    // ignore case
    // Replace a text.
    bool DUE_2 = false;
    QString DUE_2a;
    QString DUE_2b;
    bool DUE_2c = true;  // ignore case
    // Every separator "-", "_", "~" replaced by this text.
    bool DUE_3 = false;
    QString DUE_3a = QStringLiteral("-");
    // Remove from the start text up to and including the end text.
    bool DUE_17 = false;
    QString DUE_17a;
    QString DUE_17b;
    // Cut at the first digit.
    bool DUE_4 = false;
    CutAtNumber DUE_4a = CutAtNumber::Before;
    // Add to or subtract from numbers.
    bool DUE_6 = false;
    Which DUE_6a = Which::First;
    bool DUE_6c = false;  // subtract ("subtr.") instead of add ("addiere")
    int DUE_6b = 1;       // 1 .. 65000
    // Numbers with this many digits.
    bool DUE_5 = false;
    Which DUE_5a = Which::First;
    int DUE_5b = 2;  // 1 .. 9
    // Remove numbers.
    bool DUE_16 = false;
    Which DUE_16a = Which::First;
    // Remove brackets.
    bool DUE_7 = false;
    Brackets DUE_7a = Brackets::Numbers;
    bool DUE_7b = true;  // "vorn": only a pair opened at position 1, 2 or 3; else "generell"
    // Runs of blanks made one blank.
    bool DUE_8 = false;
    // This character put before every capital letter.
    bool DUE_9 = false;
    QString DUE_9a = QStringLiteral("-");
    bool DUE_10 = false;
    LetterCase DUE_10a = LetterCase::FirstWord;
    // Add a text in front ("vorn") or at the end ("hinten").
    bool DUE_11 = false;
    bool DUE_11a = true;  // in front
    QString DUE_11b;
    // Delete character number DUE_12a (1 .. 99), only when it is DUE_12b if that is given.
    bool DUE_12 = false;
    int DUE_12a = 1;
    QString DUE_12b;
    // Insert a text after character number DUE_13a (0 .. 99).
    bool DUE_13 = false;
    int DUE_13a = 1;
    QString DUE_13b;
    // Swap the first and the last element between separators.
    bool DUE_14 = false;
    // Remove web links ("www." or "http" up to the next blank).
    bool DUE_15 = false;
};

// The text after every operation switched on, in the chain's order (1, 2, 3, 17, 4, 6, 5, 16, 7, 8, 9,
// 10, 11, 12, 13, 14, 15), trimmed. An operation without what it needs (an empty text to find, a zero
// amount) changes nothing.
QString schema_anwenden(const QString& text, const EditSchema& schema);
