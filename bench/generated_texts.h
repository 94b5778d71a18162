#pragma once

// Made-up "ARTIST TITLE" comparison texts for the benchmarks of the similar-text comparisons: 5,000
// artists and 3,000 title words of random syllables, the same for the same seed.

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

class GeneratedTexts {
public:
    explicit GeneratedTexts(quint32 seed) : random(seed)
    {
        for (int i = 0; i < 5000; ++i)
            artists_ << word(2) + " " + word(1 + random.bounded(3));
        for (int i = 0; i < 3000; ++i)
            words_ << word(1 + random.bounded(3));
    }
    // An artist and one to four title words.
    QString song()
    {
        QString text = artists_[random.bounded(static_cast<int>(artists_.size()))];
        for (int n = 1 + random.bounded(4); n > 0; --n)
            text += " " + words_[random.bounded(static_cast<int>(words_.size()))];
        return text;
    }
    // The text with one character left out.
    QString typo(QString text)
    {
        text.remove(random.bounded(static_cast<int>(text.size())), 1);
        return text;
    }

    QRandomGenerator random;

private:
    QString word(int syllableCount)
    {
        static const char* const syllables[] = {"AN", "BE",  "CHI", "DO", "EL",  "FA", "GUN", "HO",  "IS",
                                                "JA", "KRA", "LU",  "MA", "NE",  "OR", "PI",  "QUA", "RO",
                                                "SE", "TA",  "UL",  "VI", "WEL", "XA", "YO",  "ZU"};
        QString w;
        for (int i = 0; i < syllableCount; ++i)
            w += QString::fromLatin1(syllables[random.bounded(26)]);
        return w;
    }
    QStringList artists_, words_;
};
