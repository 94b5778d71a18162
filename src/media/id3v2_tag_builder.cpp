#include "media/id3v2_tag_builder.h"

#include "media/code_pages.h"
#include "media/id3v2_frames.h"
#include "media/id3v2_structure.h"
#include "media/tag_integers.h"
#include "media/tag_text.h"
#include "storage/text_file_error.h"

#include <QLocale>

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>

namespace {
constexpr qint64 paddingLength = 41;
constexpr int maxPictures = 99;
constexpr int maxKeptFrames = 798;

// Frames appended to the tag in the handler's buffer; a frame that would leave no room for the
// padding is refused before anything of it is written.
class TagWriter {
public:
    explicit TagWriter(TAdvancedDatahandler& handler) : fbuffer(handler.bufRW()), fhandler(handler) {}

    void frame(QByteArrayView id, QByteArrayView body, QByteArrayView flags = QByteArrayView("\0\0", 2))
    {
        if (fposition + 10 + body.size() + paddingLength > TAdvancedDatahandler::bufRWSize)
            throwFileError(QStringLiteral("TagSize error ") + QString::fromLatin1(id));
        put(id);
        put(IntToBytes32(static_cast<quint32>(body.size())));
        put(flags);
        put(body);
    }

    // The header and padding around the frames; the tag's length, 0 without frames.
    qint64 finish()
    {
        if (fposition == 10)
            return 0;
        std::memset(fbuffer + fposition, 0, paddingLength);
        const qint64 length = fposition + paddingLength;
        std::memcpy(fbuffer, "ID3\x03\x00\x00", 6);
        std::memcpy(fbuffer + 6, IntToSyncsafe(static_cast<quint32>(length - 10)).constData(), 4);
        fhandler.markBufRWUsed(length);
        return length;
    }

private:
    void put(QByteArrayView bytes)
    {
        std::memcpy(fbuffer + fposition, bytes.data(), bytes.size());
        fposition += bytes.size();
    }

    char* fbuffer;
    TAdvancedDatahandler& fhandler;
    qint64 fposition = 10;
};

QByteArray pictureBody(const RCover& cover)
{
    return QByteArray(1, '\0') + cover.CoverMime.toLatin1() + QByteArray(1, '\0') + char(cover.CoverType)
        + QByteArray(1, '\0') + cover.CoverStream;
}

// The picture's frame as it was read, while the picture is still what was read from it.
bool pictureAsRead(const RCover& cover)
{
    if (cover.CoverFrameRaw.isEmpty())
        return false;
    const std::optional<RCover> read = ParsePictureBody(cover.CoverFrameRaw);
    return read && read->CoverType == cover.CoverType && read->CoverMime == cover.CoverMime
        && read->CoverStream == cover.CoverStream;
}

void writeKept(TagWriter& tag, const RAdvancedRawTag& frame)
{
    tag.frame(frame.framename.toLatin1(), frame.framewertraw,
              frame.frameflags.size() == 2 ? QByteArrayView(frame.frameflags) : QByteArrayView("\0\0", 2));
}

// The frames the fields were read from. A field that keeps the value read gets them back as they
// were (several frames of one kind, languages, descriptions, play counters); a changed field gets
// a new frame in their place, which takes over what the first of them says besides the value.
class FieldFrames {
public:
    explicit FieldFrames(const RAdvancedRawTags& frames) : fframes(frames) {}

    // Writes every frame with one of the ids; false when there is none.
    bool writeAll(TagWriter& tag, std::initializer_list<const char*> ids) const
    {
        bool written = false;
        for (const RAdvancedRawTag& frame : fframes) {
            if (isOneOf(frame, ids)) {
                writeKept(tag, frame);
                written = true;
            }
        }
        return written;
    }

    // The body of the first frame with one of the ids (without a group byte); nothing when there
    // is none.
    std::optional<std::pair<QString, QByteArray>> first(std::initializer_list<const char*> ids) const
    {
        for (const RAdvancedRawTag& frame : fframes)
            if (isOneOf(frame, ids))
                return std::pair(frame.framename, frame.framewertraw.mid(grouped(frame) ? 1 : 0));
        return std::nullopt;
    }

private:
    static bool isOneOf(const RAdvancedRawTag& frame, std::initializer_list<const char*> ids)
    {
        return frame.frametype == tt_id3v2 && std::any_of(ids.begin(), ids.end(), [&](const char* id) {
                   return frame.framename == QLatin1String(id);
               });
    }
    static bool grouped(const RAdvancedRawTag& frame)
    {
        return frame.frameflags.size() == 2 && (frame.frameflags[1] & v23Grouped);
    }

    const RAdvancedRawTags& fframes;
};
}  // namespace

QByteArray CommentLanguage()
{
    const QByteArray code =
        QLocale::languageToCode(QLocale::system().language(), QLocale::ISO639Part2T).toLatin1().toLower();
    const bool letters =
        code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return letters ? code : QByteArray("XXX");
}

qint64 BuildId3v23Tag(TAdvancedDatahandler& handler, bool writeunicode, const QByteArray& language)
{
    RAdvancedTags& tags = handler.fTags;
    for (QString* text : {&tags.Track, &tags.Title, &tags.Artist, &tags.Album, &tags.Year, &tags.genre, &tags.comment,
                          &tags.orgartist, &tags.composer, &tags.url, &tags.copyright, &tags.encoder, &tags.bpm})
        *text = TrimTagText(*text);
    const RAdvancedTags& read = handler.fTagsRead;

    const QByteArray encoding(1, writeunicode ? '\x01' : '\x00');
    const auto encoded = [writeunicode](const QString& text) {
        return writeunicode ? StringToBytes(text, cp_utf16le, true) : StringToBytes(text, cp_ansi, false);
    };
    try {
        TagWriter tag(handler);
        const FieldFrames fieldFrames(handler.fFieldFrames);
        // A field that keeps the value read gets the frames it was read from back; true when it had
        // such frames. Otherwise the field's frame is made anew.
        const auto keptAsRead = [&](bool unchanged, std::initializer_list<const char*> ids) {
            return unchanged && fieldFrames.writeAll(tag, ids);
        };
        const auto textField = [&](const RId3TextFrame& text) {
            const QString& value = tags.*text.field;
            if (!keptAsRead(value == read.*text.field, {text.id, text.fallback ? text.fallback : text.id})
                && !value.isEmpty())
                tag.frame(text.id, encoding + encoded(value));
        };
        const std::span<const RId3TextFrame> texts(id3TextFrames);
        for (const RId3TextFrame& text : texts.first(id3TextFramesBeforeUrl))
            textField(text);

        if (!keptAsRead(tags.url == read.url, {id3UrlFrame, id3UrlFallback}) && !tags.url.isEmpty()) {
            // URL frames are ISO-8859-1 only; a URL read from a WXXX frame stays in it, with its
            // description.
            const auto source = fieldFrames.first({id3UrlFrame, id3UrlFallback});
            if (source && source->first == QLatin1String(id3UrlFallback))
                tag.frame(id3UrlFallback, WithUserUrl(source->second, tags.url));
            else
                tag.frame(id3UrlFrame, tags.url.toLatin1());
        }

        if (!keptAsRead(tags.comment == read.comment, {"COMM"}) && !tags.comment.isEmpty()) {
            // The language of the comment replaced stays; a new comment takes the system's. The
            // empty description is terminated as its encoding wants (a UTF-16 one with its mark).
            const auto source = fieldFrames.first({"COMM"});
            const QByteArray commentLanguage = source ? ParseCommentBody(source->second, false)->language : language;
            const QByteArray description = writeunicode ? QByteArray("\xFF\xFE\0\0", 4) : QByteArray(1, '\0');
            tag.frame("COMM",
                      encoding + commentLanguage.left(3).leftJustified(3, 'X') + description + encoded(tags.comment));
        }

        for (const RId3TextFrame& text : texts.subspan(id3TextFramesBeforeUrl))
            textField(text);

        if (!keptAsRead(tags.v_rating == read.v_rating && tags.v_groups == read.v_groups, {"PRIV", "POPM"})) {
            const bool rated = tags.v_rating >= 1 && tags.v_rating <= 5;
            if (rated || !tags.v_groups.isEmpty()) {
                const QString own = QLatin1String(ownPrivateMarker) + QChar(0xA1) + QString::number(tags.v_rating)
                    + QChar(0xA1) + tags.v_groups;
                tag.frame("PRIV", QByteArray(1, '\0') + StringToBytes(own, cp_ansi, false));
            }
            // A play counter in the frame read stays, also when the rating goes.
            const auto source = fieldFrames.first({"POPM"});
            const quint8 byte = PopularimeterByte(tags.v_rating);
            if (source && (rated || HasPlayCounter(source->second)))
                tag.frame("POPM", WithPopularimeterByte(source->second, byte));
            else if (rated)
                tag.frame("POPM", QByteArray(popmOwner) + '\0' + char(byte));
        }

        if (!keptAsRead(tags.v_synchpos == read.v_synchpos, {"POSS"}) && tags.v_synchpos >= 1)
            tag.frame("POSS", '\x02' + IntToBytes32(static_cast<quint32>(tags.v_synchpos)));

        int pictures = 0;
        for (const RCover& cover : handler.fCovers)
            if (!cover.CoverMime.isEmpty() && !cover.CoverStream.isEmpty() && pictures++ < maxPictures)
                tag.frame("APIC", pictureAsRead(cover) ? cover.CoverFrameRaw : pictureBody(cover));
        int kept = 0;
        for (const RAdvancedRawTag& frame : handler.fMoreTags)
            if (frame.frametype == tt_id3v2 && frame.framename.size() == 4 && !frame.framewertraw.isEmpty()
                && kept++ < maxKeptFrames)
                writeKept(tag, frame);
        return tag.finish();
    } catch (const std::exception& error) {
        throwFileError(QString::fromUtf8(error.what()) + QStringLiteral(" (createtagbuf)"));
    }
}
