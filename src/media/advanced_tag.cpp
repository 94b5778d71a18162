/*
 * Routes reads and writes of a file's tag to the format object that the format table assigns to
 * the file, all of which share one data handler. A read clears the handler, checks that the file
 * exists and lets the chosen format fill the handler. A write checks existence and the table's
 * tagWrite flag, calls RemoveReadOnly and hands the file to the format's savetofile; savetofile
 * and kill both go through it. Failures leave their reason in the handler's fError.
 */
#include "media/advanced_tag.h"

#include "media/media_formats.h"
#include "media/remove_read_only.h"

#include <QCoreApplication>
#include <QFileInfo>

TAdvancedTag::TAdvancedTag()
    : fID3(fDataHandler),
      fMIDI(fDataHandler),
      fVORBIS(fDataHandler),
      fWMA(fDataHandler),
      fWAV(fDataHandler)
{
    // A new object starts in the same state every read starts from.
    cleanup(false);
}

void TAdvancedTag::cleanup(bool keepmoretags) { fDataHandler.cleanup(keepmoretags); }

void TAdvancedTag::tagsupport(const QString& filename, bool& supportread, bool& supportwrite, bool& supportcover,
                              bool& supportrating) const
{
    const RMediaFormat* format = MediaFormatOf(filename);
    // A file with no row, or a row without a handler, gives false for all four, since each later
    // flag depends on supportread.
    supportread = format != nullptr && format->tagHandler != RTagHandlerKind::None;
    supportwrite = supportread && format->tagWrite;
    supportcover = supportread && format->tagCovers;
    supportrating = supportread && format->tagRating;
}

TTagHandler* TAdvancedTag::handlerOf(const RMediaFormat* format)
{
    // A null format is treated like a row without a handler.
    switch (format != nullptr ? format->tagHandler : RTagHandlerKind::None) {
        case RTagHandlerKind::ID3:
            return &fID3;
        case RTagHandlerKind::Vorbis:
            return &fVORBIS;
        case RTagHandlerKind::WAV:
            return &fWAV;
        case RTagHandlerKind::MIDI:
            return &fMIDI;
        case RTagHandlerKind::WMA:
            return &fWMA;
        case RTagHandlerKind::None:
            break;
    }
    return nullptr;
}

bool TAdvancedTag::missing(const QString& filename)
{
    if (QFileInfo::exists(filename))
        return false;
    fDataHandler.fError =
        filename + QLatin1Char(' ') + QCoreApplication::translate("AdvancedTag", "Datei wurde nicht gefunden");
    return true;
}

bool TAdvancedTag::loadfromfile(const QString& filename, bool readbinaryobjects)
{
    cleanup(false);
    if (missing(filename))
        return false;
    const RMediaFormat* format = MediaFormatOf(filename);
    TTagHandler* tagHandler = handlerOf(format);
    // No handler (an extension without a tag) counts as success with the cleared state; format is
    // dereferenced only when a handler was found, which needs a non-null format.
    return tagHandler == nullptr || tagHandler->loadfromfile(filename, format->tagtyp, readbinaryobjects);
}

bool TAdvancedTag::savetofile(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode)
{
    return write(filename, userprocesspointer, writeunicode, false);
}

bool TAdvancedTag::kill(const QString& filename, const PcbTagUserProcess& userprocesspointer)
{
    return write(filename, userprocesspointer, false, true);
}

bool TAdvancedTag::write(const QString& filename, const PcbTagUserProcess& userprocesspointer, bool writeunicode,
                         bool keintag)
{
    // Only the error is cleared, not the fields: a save writes what the object holds now.
    fDataHandler.fError.clear();
    if (missing(filename))
        return false;
    const RMediaFormat* format = MediaFormatOf(filename);
    TTagHandler* tagHandler = handlerOf(format);
    if (tagHandler == nullptr || !format->tagWrite) {
        fDataHandler.fError = TTagHandler::NotWritable(filename);
        return false;
    }
    RemoveReadOnly(filename);
    // Cleared only after the checks, so a refused kill leaves the fields as they were, and the
    // format then removes the tag from an emptied state.
    if (keintag)
        cleanup(false);
    return tagHandler->savetofile(filename, format->tagtyp, keintag, userprocesspointer, writeunicode);
}
