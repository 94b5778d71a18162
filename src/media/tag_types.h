#pragma once

#include <QString>

#include <cstdint>

// The kinds of tag the program reads and writes.
enum RTagtyp : std::uint8_t {
    tt_unsupported = 0,
    tt_id3v1 = 1,
    tt_id3v2 = 2,
    tt_vorbis = 3,
    tt_flac = 4,
    tt_wma = 5,
    tt_midi = 6,
    tt_wav = 7,
};

// Caption of a tag for display: "-" for tt_unsupported, otherwise e.g. "ID3v2.3 (2,00 kB)": the kind,
// "." + version when version > 0, and the size when size > 0 (bytes up to 1024, then kB, then MB,
// with the decimal separator of the user's locale).
QString TagTypText(RTagtyp typ, int version, qint64 size);
