#include "media/id3v2_tag_builder.h"

#include "media/code_pages.h"
#include "media/id3v2_frames.h"
#include "media/tag_integers.h"
#include "media/tag_text.h"
#include "storage/text_file_error.h"

#include <QLocale>

#include <algorithm>
#include <cstring>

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

    const QByteArray encoding(1, writeunicode ? '\x01' : '\x00');
    const auto encoded = [writeunicode](const QString& text) {
        return writeunicode ? StringToBytes(text, cp_utf16le, true) : StringToBytes(text, cp_ansi, false);
    };
    try {
        TagWriter tag(handler);
        const auto textFrame = [&](const char* id, const QString& text) {
            if (!text.isEmpty())
                tag.frame(id, encoding + encoded(text));
        };
        textFrame("TIT2", tags.Title);
        textFrame("TPE1", tags.Artist);
        textFrame("TALB", tags.Album);
        textFrame("TYER", tags.Year);
        textFrame("TCON", tags.genre);
        textFrame("TRCK", tags.Track);
        textFrame("TOPE", tags.orgartist);
        textFrame("TCOM", tags.composer);
        if (!tags.url.isEmpty())
            tag.frame("WOAR", tags.url.toLatin1());  // URL frames are ISO-8859-1 only
        if (!tags.comment.isEmpty()) {
            // An empty description, terminated as its encoding wants (a UTF-16 one with its mark).
            const QByteArray description = writeunicode ? QByteArray("\xFF\xFE\0\0", 4) : QByteArray(1, '\0');
            tag.frame("COMM", encoding + language.left(3).leftJustified(3, 'X') + description + encoded(tags.comment));
        }
        textFrame("TCOP", tags.copyright);
        textFrame("TENC", tags.encoder);
        textFrame("TBPM", tags.bpm);
        const bool rated = tags.v_rating >= 1 && tags.v_rating <= 5;
        if (rated || !tags.v_groups.isEmpty()) {
            const QString own = QLatin1String(ownPrivateMarker) + QChar(0xA1) + QString::number(tags.v_rating)
                + QChar(0xA1) + tags.v_groups;
            tag.frame("PRIV", QByteArray(1, '\0') + StringToBytes(own, cp_ansi, false));
        }
        if (rated)
            tag.frame("POPM", QByteArray(popmOwner) + '\0' + char(PopularimeterByte(tags.v_rating)));
        if (tags.v_synchpos >= 1)
            tag.frame("POSS", '\x02' + IntToBytes32(static_cast<quint32>(tags.v_synchpos)));
        int pictures = 0;
        for (const RCover& cover : handler.fCovers)
            if (!cover.CoverMime.isEmpty() && !cover.CoverStream.isEmpty() && pictures++ < maxPictures)
                tag.frame("APIC", pictureBody(cover));
        int kept = 0;
        for (const RAdvancedRawTag& frame : handler.fMoreTags)
            if (frame.frametype == tt_id3v2 && frame.framename.size() == 4 && !frame.framewertraw.isEmpty()
                && kept++ < maxKeptFrames)
                tag.frame(frame.framename.toLatin1(), frame.framewertraw,
                          frame.frameflags.size() == 2 ? QByteArrayView(frame.frameflags) : QByteArrayView("\0\0", 2));
        return tag.finish();
    } catch (const std::exception& error) {
        throwFileError(QString::fromUtf8(error.what()) + QStringLiteral(" (createtagbuf)"));
    }
}
