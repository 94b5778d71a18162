/*
 * Converts ID3v2.2 frames to their 2.3 form. A table pairs each three-letter id with its
 * four-letter counterpart. V23FrameId searches the table from start to end. V23FrameBody rewrites
 * the two bodies whose layout differs, PIC and LNK, and passes all others on unchanged. LNK uses
 * V23FrameId again for the id it links.
 */
#include "media/id3v2_v22_frames.h"

#include <QtGlobal>

#include <array>
#include <utility>

namespace {
// clang-format off
constexpr std::array<std::pair<const char*, const char*>, 71> counterparts = {{
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"EQU", "EQUA"}, {"ETC", "ETCO"},
    {"GEO", "GEOB"}, {"GP1", "GRP1"}, {"IPL", "IPLS"}, {"LNK", "LINK"}, {"MCI", "MCDI"}, {"MLL", "MLLT"},
    {"MVI", "MVIN"}, {"MVN", "MVNM"}, {"PIC", "APIC"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"},
    {"SLT", "SYLT"}, {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"}, {"TCO", "TCON"},
    {"TCP", "TCMP"}, {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"},
    {"TIM", "TIME"}, {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"},
    {"TOF", "TOFN"}, {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"},
    {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"},
    {"TRK", "TRCK"}, {"TS2", "TSO2"}, {"TSA", "TSOA"}, {"TSC", "TSOC"}, {"TSI", "TSIZ"}, {"TSP", "TSOP"},
    {"TSS", "TSSE"}, {"TST", "TSOT"}, {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"}, {"TXT", "TEXT"},
    {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"}, {"WAF", "WOAF"}, {"WAR", "WOAR"},
    {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"},
}};
// clang-format on

// APIC names the MIME type where PIC has "JPG", "PNG" or another three-letter format.
QByteArray mimeOfImageFormat(QByteArrayView format)
{
    // The format ends at the first zero byte. "JPG" gives "image/jpeg", "PNG" gives "image/png",
    // and a blank format gives an empty MIME type.
    const qsizetype zero = format.indexOf('\0');
    const QByteArray name = format.first(zero < 0 ? format.size() : zero).toByteArray().trimmed().toLower();
    if (name == "jpg")
        return "image/jpeg";
    return name.isEmpty() ? QByteArray() : "image/" + name;
}
}  // namespace

QByteArray V23FrameId(QByteArrayView v22Id)
{
    // Exact, case-sensitive comparison; the first matching pair wins.
    for (const auto& [v22, v23] : counterparts)
        if (v22Id == v22)
            return v23;
    return {};
}

std::optional<QByteArray> V23FrameBody(QByteArrayView v22Id, QByteArrayView body)
{
    if (v22Id == "PIC") {
        // encoding, format (3), picture type, description, data
        if (body.size() < 5)
            return std::nullopt;
        // Keeps the encoding byte and puts the MIME type with its zero terminator in place of the
        // three format letters. "\x00JPG\x03…" becomes "\x00image/jpeg\x00\x03…"; an empty MIME
        // type still gets the terminator.
        return body.first(1).toByteArray() + mimeOfImageFormat(body.sliced(1, 3)) + '\0' + body.sliced(4).toByteArray();
    }
    if (v22Id == "LNK") {
        // The first three bytes name the linked 2.2 frame; a shorter body, or a linked id without
        // a counterpart, gives nothing.
        const QByteArray linked = body.size() >= 3 ? V23FrameId(body.first(3)) : QByteArray();
        if (linked.isEmpty())
            return std::nullopt;
        // Everything after the linked id is copied unchanged.
        return linked + body.sliced(3).toByteArray();
    }
    return body.toByteArray();
}
