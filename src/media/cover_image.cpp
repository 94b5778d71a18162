/*
 * Decodes embedded cover pictures through pictureCodec and records which decoder produced each
 * image. A recognised MIME type names a format first. When that fails or the type is unknown,
 * decoding is retried with no format and the image is tagged General.
 */
#include "media/cover_image.h"

#include "media/picture_codec.h"

namespace {
std::optional<RCoverImage> decode(const QByteArray& data, const QByteArray& format, RCoverDecoder decoder)
{
    // decoder is set only on a decoded image; nullopt passes through unchanged.
    std::optional<RCoverImage> image = pictureCodec().decode(data, format);
    if (image)
        image->decoder = decoder;
    return image;
}

std::optional<std::pair<QByteArray, RCoverDecoder>> namedDecoder(const QString& mime)
{
    // The type is compared lowercased, so "IMAGE/PNG" matches, and several aliases map to the same
    // format.
    const QString type = mime.toLower();
    if (type == QLatin1String("image/bmp") || type == QLatin1String("image/x-bmp")
        || type == QLatin1String("image/x-ms-bmp"))
        return std::pair{QByteArray("bmp"), RCoverDecoder::Bitmap};
    if (type == QLatin1String("image/jpeg") || type == QLatin1String("image/jpg"))
        return std::pair{QByteArray("jpeg"), RCoverDecoder::Jpeg};
    if (type == QLatin1String("image/png"))
        return std::pair{QByteArray("png"), RCoverDecoder::Png};
    return std::nullopt;
}
}  // namespace

std::optional<RCoverImage> DecodeCoverPicture(const QByteArray& data, const QString& mime)
{
    // Empty data returns before any decoder is tried.
    if (data.isEmpty())
        return std::nullopt;
    if (const auto named = namedDecoder(mime))
        if (auto image = decode(data, named->first, named->second))
            return image;
    return decode(data, QByteArray(), RCoverDecoder::General);
}
