#include "media/iconv_code_page.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <map>
#include <utility>

namespace {
// The iconv name of a Windows code page: a few differ from the plain "CP<number>".
QByteArray iconvName(int codepage)
{
    static const std::map<int, const char*> names = {
        {936, "GBK"},           {950, "BIG5"},          {10000, "MACINTOSH"},  {12000, "UTF-32LE"},
        {12001, "UTF-32BE"},    {20127, "ASCII"},       {20866, "KOI8-R"},     {20932, "EUC-JP"},
        {20936, "GB2312"},      {21866, "KOI8-U"},      {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},
        {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},  {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"},
        {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},  {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"},
        {28605, "ISO-8859-15"}, {50220, "ISO-2022-JP"}, {51932, "EUC-JP"},     {51949, "EUC-KR"},
        {54936, "GB18030"},     {65000, "UTF-7"},
    };
    const auto known = names.find(codepage);
    return known != names.end() ? QByteArray(known->second) : "CP" + QByteArray::number(codepage);
}

constexpr const char* hostUtf16 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";

// The converters of one thread, opened on first use and closed when the thread ends.
class ThreadConverters {
public:
    ~ThreadConverters()
    {
        for (const auto& [key, cd] : converters_)
            if (cd != invalid())
                iconv_close(cd);
    }
    // A converter reset to its initial state, or nullopt when iconv does not know the code page.
    std::optional<iconv_t> get(int codepage, bool encode)
    {
        auto [it, inserted] = converters_.try_emplace({codepage, encode}, invalid());
        if (inserted) {
            const QByteArray name = iconvName(codepage);
            it->second = encode ? iconv_open(name.constData(), hostUtf16) : iconv_open(hostUtf16, name.constData());
        }
        if (it->second == invalid())
            return std::nullopt;
        iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        return it->second;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    std::map<std::pair<int, bool>, iconv_t> converters_;
};

thread_local ThreadConverters converters;

// Runs iconv over the whole input. On a sequence it cannot convert it writes the substitute and
// steps over `skip(rest of the input)` bytes; an incomplete sequence at the end gets one substitute.
template <typename Skip>
QByteArray convert(iconv_t cd, QByteArrayView input, QByteArrayView substitute, Skip skip)
{
    QByteArray output(input.size() * 2 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = static_cast<size_t>(input.size());
    size_t written = 0;
    // One step of iconv into the free part of the output; false when it stopped on an error.
    auto step = [&](bool flush) {
        char* out = output.data() + written;
        size_t outLeft = static_cast<size_t>(output.size()) - written;
        const size_t result =
            flush ? iconv(cd, nullptr, nullptr, &out, &outLeft) : iconv(cd, &in, &inLeft, &out, &outLeft);
        written = static_cast<size_t>(out - output.data());
        if (result != static_cast<size_t>(-1))
            return true;
        if (errno == E2BIG)
            output.resize(output.size() * 2);
        return false;
    };
    while (inLeft > 0) {
        if (step(false) || errno == E2BIG)
            continue;
        const size_t skipped = errno == EILSEQ
            ? std::min(inLeft, skip(QByteArrayView(in, static_cast<qsizetype>(inLeft))))
            : inLeft;  // EINVAL: the input ends inside a sequence
        in += skipped;
        inLeft -= skipped;
        if (static_cast<size_t>(output.size()) - written < static_cast<size_t>(substitute.size()))
            output.resize(output.size() * 2);
        memcpy(output.data() + written, substitute.data(), static_cast<size_t>(substitute.size()));
        written += static_cast<size_t>(substitute.size());
    }
    // A stateful code page (ISO-2022-JP) may still owe the bytes that return it to its initial state.
    while (!step(true) && errno == E2BIG) {
    }
    output.resize(static_cast<qsizetype>(written));
    return output;
}
}  // namespace

std::optional<QByteArray> EncodeWithCodePage(QStringView text, int codepage)
{
    const std::optional<iconv_t> cd = converters.get(codepage, true);
    if (!cd)
        return std::nullopt;
    const QByteArrayView input(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // A character that cannot be stored is one unit, or two for a surrogate pair.
    return convert(*cd, input, "?", [](QByteArrayView rest) -> size_t {
        const char16_t first = qFromUnaligned<char16_t>(rest.data());
        return QChar::isHighSurrogate(first) && rest.size() >= 4 ? 4 : 2;
    });
}

std::optional<QString> DecodeWithCodePage(QByteArrayView bytes, int codepage)
{
    const std::optional<iconv_t> cd = converters.get(codepage, false);
    if (!cd)
        return std::nullopt;
    static const char16_t replacement = 0xFFFD;
    const QByteArray utf16 = convert(*cd, bytes, QByteArrayView(reinterpret_cast<const char*>(&replacement), 2),
                                     [](QByteArrayView) -> size_t { return 1; });
    return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
}
