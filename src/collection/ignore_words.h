#pragma once

#include <QString>

#include <array>

// The twelve words of "Dateien ausschließen" (E1 .. E12): the search for similar files leaves out
// files whose comparison text holds one of them. Preset when the session starts and kept until it
// ends (the session keeps one as its state).
struct IgnoreWordFields {
    std::array<QString, 12> words = {QStringLiteral("Various"),
                                     QStringLiteral("Track"),
                                     QStringLiteral("Artist"),
                                     QStringLiteral("Audiotrack"),
                                     QStringLiteral("Title"),
                                     QStringLiteral("Titel"),
                                     QStringLiteral("untitled"),
                                     QStringLiteral("unbekannt"),
                                     QStringLiteral("unknown"),
                                     QString(),
                                     QString(),
                                     QString()};
};
