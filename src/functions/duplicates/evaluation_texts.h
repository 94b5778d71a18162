#pragma once

#include "functions/duplicates/evaluation_result.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"

#include <functional>

// What the evaluation shows about one file: its tags in one line, a picture's size and date, and
// the technical data (comparison info, size, stream header).
class TEvaluationTextReader {
public:
    // Title, " - " artist, " - " album (the advanced tag's value when it has one, else the simple
    // tag's), then " - Wertung: n" and " - Gruppe: ..." from an advanced tag. A reader that fails
    // puts its error text first.
    QString tagText(const QString& path);
    // "Größe <height> x <width>, Erstellt dd.mm.yyyy hh:nn:ss" (the file's modification time).
    static QString pictureText(const QString& path);
    // The comparison info (with " - "), the size in MB and, when the stream header can be read,
    // duration and stream data.
    static QString infoText(const REvaluationFile& file);

private:
    TAdvancedTag advanced_;
    TSimpleTag simple_;
};

// The path as it fits into width: when it is too wide, leading characters are dropped until ".."
// and the rest fit, and ".." is put in front.
QString ShortenPathFromLeft(const QString& path, int width, const std::function<int(const QString&)>& widthOf);
