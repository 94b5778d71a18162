#include "media/vorbis_comments.h"

#include "media/tag_text.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {
struct RVorbisField {
    const char* name;  // as written
    QString RAdvancedTags::*field;
};

// In the order they are written. ORGANIZATION is not among them: it is read as the composer only
// when a file has no COMPOSER, and is otherwise a comment of its own (the label).
const std::array<RVorbisField, 12> vorbisFields = {{
    {"TITLE", &RAdvancedTags::Title},
    {"ARTIST", &RAdvancedTags::Artist},
    {"ALBUM", &RAdvancedTags::Album},
    {"TRACKNUMBER", &RAdvancedTags::Track},
    {"GENRE", &RAdvancedTags::genre},
    {"DATE", &RAdvancedTags::Year},
    {"COPYRIGHT", &RAdvancedTags::copyright},
    {"PERFORMER", &RAdvancedTags::orgartist},
    {"COMMENT", &RAdvancedTags::comment},
    {"BPM", &RAdvancedTags::bpm},
    {"ENCODER", &RAdvancedTags::encoder},
    {"COMPOSER", &RAdvancedTags::composer},
}};
const QString organization = QStringLiteral("ORGANIZATION");
const QByteArray vendor = QByteArrayLiteral("reference tag_advanced_vorbis");

QString RAdvancedTags::*fieldNamed(const QString& name)
{
    if (name == QLatin1String("ENCODED_USING"))
        return &RAdvancedTags::encoder;
    for (const RVorbisField& entry : vorbisFields)
        if (name == QLatin1String(entry.name))
            return entry.field;
    return nullptr;
}

quint32 le32(QByteArrayView body, qint64 at) { return qFromLittleEndian<quint32>(body.data() + at); }

void appendLe32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendEntry(QByteArray& out, quint32& count, QByteArrayView entry)
{
    appendLe32(out, static_cast<quint32>(entry.size()));
    out.append(entry);
    ++count;
}
// True when a kept ORGANIZATION entry holds the composer (read from it for want of a COMPOSER).
bool keptOrganization(const TAdvancedDatahandler& handler, const QString& composer)
{
    return std::any_of(handler.fMoreTags.begin(), handler.fMoreTags.end(), [&](const RAdvancedRawTag& kept) {
        return kept.frametype == tt_vorbis && kept.framename == organization && kept.framewertString == composer;
    });
}
}  // namespace

bool ParseVorbisComments(QByteArrayView body, TAdvancedDatahandler& handler)
{
    const qint64 size = body.size();
    if (size < 8)
        return size == 0;
    const qint64 vendorLength = le32(body, 0);
    if (vendorLength > size - 8)
        return false;
    const qint64 count = le32(body, 4 + vendorLength);
    qint64 at = 8 + vendorLength;
    QString fromOrganization;
    bool complete = true;
    for (qint64 i = 0; i < count; ++i) {
        // Every entry needs at least its length: a count beyond what the body holds ends here.
        if (at > size - 4 || le32(body, at) > static_cast<quint64>(size - at - 4)) {
            complete = false;
            break;
        }
        const qint64 length = le32(body, at);
        const QByteArray raw = body.sliced(at + 4, length).toByteArray();
        handler.ftagsize = static_cast<qint32>(std::min<qint64>(handler.ftagsize + length + 4, INT32_MAX));
        at += 4 + length;

        const QString text = QString::fromUtf8(raw);
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        const QString name = TrimTagText(equals < 0 ? text : text.left(equals)).toUpper();
        const QString value = equals < 0 ? QString() : TrimTagText(text.mid(equals + 1));
        QString RAdvancedTags::*field = fieldNamed(name);
        RAdvancedRawTag entry{
            tt_vorbis, name, {}, false, raw, value, static_cast<qint32>(at - length), static_cast<qint32>(length)};
        if (field != nullptr && !value.isEmpty() && (handler.fTags.*field).isEmpty()) {
            handler.fTags.*field = value;
            handler.fFieldFrames.append(entry);
            continue;
        }
        if (name == organization && fromOrganization.isEmpty())
            fromOrganization = value;
        handler.fMoreTags.append(entry);
    }
    if (handler.fTags.composer.isEmpty())
        handler.fTags.composer = fromOrganization;
    handler.fTagsRead = handler.fTags;
    return complete;
}

QByteArray BuildVorbisComments(const TAdvancedDatahandler& handler)
{
    const RAdvancedTags& tags = handler.fTags;
    const RAdvancedTags& read = handler.fTagsRead;
    QByteArray out;
    appendLe32(out, static_cast<quint32>(vendor.size()));
    out += vendor;
    appendLe32(out, 0);  // the count, set at the end
    quint32 count = 0;
    for (const RVorbisField& entry : vorbisFields) {
        const QString& value = tags.*entry.field;
        // A field that keeps the value read goes back as the entries it was read from (a composer
        // read from ORGANIZATION comes back with that entry among the kept ones). Fields read from
        // another format's tag are written anew.
        bool kept = false;
        if (value == read.*entry.field) {
            for (const RAdvancedRawTag& source : handler.fFieldFrames) {
                if (source.frametype == tt_vorbis && fieldNamed(source.framename) == entry.field) {
                    appendEntry(out, count, source.framewertraw);
                    kept = true;
                }
            }
            if (entry.field == &RAdvancedTags::composer)
                kept = kept || keptOrganization(handler, value);
        }
        if (!kept && !value.isEmpty())
            appendEntry(out, count, QByteArray(entry.name) + '=' + value.toUtf8());
    }
    for (const RAdvancedRawTag& kept : handler.fMoreTags)
        if (kept.frametype == tt_vorbis && !kept.framewertraw.isEmpty())
            appendEntry(out, count, kept.framewertraw);
    qToLittleEndian(count, out.data() + 4 + vendor.size());
    return out;
}
