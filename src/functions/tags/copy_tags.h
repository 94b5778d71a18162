#pragma once

#include "functions/tags/tag_fields.h"
#include "functions/tags/tag_function_run.h"

#include <QChar>
#include <QString>

#include <functional>
#include <optional>

class FunctionRun;
struct RCoverImage;

// "ID3-Tags kopieren oder entfernen": whole tags copied between ID3v1 and the advanced tag, either
// tag removed, the pictures exported or removed, and one field deleted, copied, moved or swapped in
// both tags.

// tk_einzeltag_funktion, in the box's order.
enum class SingleFieldOperation { Delete, CopyTo, MoveTo, SwapWith };

struct SingleField {
    TagField source = TagField::None;               // tk_einzeltag_vontag
    std::optional<SingleFieldOperation> operation;  // tk_einzeltag_funktion
    TagField target = TagField::None;               // tk_einzeltag_nachtag
};

struct CopyTagsOptions {
    bool tk_1to2 = false;  // the ID3v1 tag into the advanced tag
    bool tk_2to1 = false;  // the advanced tag into the ID3v1 tag
    bool tk_1kill = false;
    bool tk_2kill = false;
    bool tk_Coverkill = false;
    bool tk_coverexport = false;
    bool tk_einzeltag = false;
    SingleField einzeltag;
};

// The refusals of the start button after the file list's, in their order.
std::optional<StartRefusal> copyTagsRefusal(const CopyTagsOptions& options);

// The single-field operation on one tag's fields; without a target only "löschen" changes anything.
void applySingleField(RSimpleTags& fields, const SingleField& single);
void applySingleField(RAdvancedTags& fields, const SingleField& single);

// Where picture k of a media file is exported: the file's path without extension + "_Cover" + the
// caption of the picture type (made a safe name, so a "/" in it never names a folder) + " k" from the
// second picture on + the extension of the picture's kind.
QString coverExportPath(const QString& mediaPath, int k, int coverType, const QString& extension, QChar replacement);
// ".jpg", ".png", ".bmp" for the decoders of those kinds; by the detected format for the general one
// (".jpeg", ".gif", ".tiff", ".wdp" ...), ".bmp" for anything else.
QString coverExtension(const RCoverImage& picture);

// The run over the file list. Each file is written at most once per tag, after all steps, with the
// result the steps would give one after the other.
TagRunTally copyAndRemoveTags(FunctionRun& run, const CopyTagsOptions& options);
// The start button: checks, question "Wollen Sie jetzt wirklich beginnen?", run, end.
std::optional<TagRunTally> startCopyTags(const CopyTagsOptions& options, const std::function<void()>& closeForm);
