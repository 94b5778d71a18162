/*
 * Converts a byte series to its stored text form, one character per value, and back again.
 * Encoding caps each value at 200, so decoding returns the capped value.
 */
#include "fingerprint/afp_series_codec.h"

#include <algorithm>

namespace {
constexpr int offset = 48;
constexpr int highest = 200;
}  // namespace

QString encodeAfpSeries(const RAFPValArray& values)
{
    QString text(static_cast<qsizetype>(values.size()), Qt::Uninitialized);
    for (size_t i = 0; i < values.size(); ++i)
        text[i] = QChar(std::min<int>(values[i], highest) + offset);
    return text;
}

RAFPValArray decodeAfpSeries(const QString& text)
{
    RAFPValArray values(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i)
        values[i] = static_cast<std::uint8_t>(text.at(i).unicode() - offset);
    return values;
}
