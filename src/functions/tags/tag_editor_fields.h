#pragma once

#include <QList>
#include <QString>

// The text fields of the tag editor's two tag pages and what a user may type into them.

// Which of the file's two tags: the ID3v1 tag ("Abwärtskompatibler Tag") or the advanced tag ("Tag").
enum class TagSide { Simple, Advanced };

enum class EditorField {
    Title,
    Artist,
    Album,
    Comment,
    Year,
    Genre,
    Track,
    Composer,
    OrigArtist,
    Copyright,
    Url,
    Encoder,
    Bpm
};

struct EditorFieldLayout {
    EditorField field;
    QString caption;  // "Titel:"
    QString control;  // the control's object name ("id3v2titel")
    int limit;        // characters a user may type; 0: no limit
};

// The fields of a page in the order shown. The simple page has title to track only.
const QList<EditorFieldLayout>& editorFieldLayouts(TagSide side);
// The field's typing limit; 0 for none (and for a field the page does not have).
int editorFieldLimit(TagSide side, EditorField field);

// Whether typing may change a field's text from `before` to `after`: the limit counts for typing
// only, so a loaded text longer than it stays and may still be shortened, never lengthened.
bool acceptsTyping(TagSide side, EditorField field, const QString& before, const QString& after);
