#pragma once

#include "storage/text_file_base.h"

#include <QString>

#include <memory>
#include <string_view>

// Reads a UTF-8 text file with a byte-order mark line by line, in large blocks. A line ends at
// CR LF or LF; the terminator is not part of the line. I/O errors raise std::runtime_error.
class TTextFileReader : public TTextFileBase {
public:
    // Raises "Datei <filename> hat eine falsche Zeichenkodierung ..." when the file does not start
    // with the byte-order mark (an empty file included).
    explicit TTextFileReader(const QString& filename);
    ~TTextFileReader() override;
    TTextFileReader(const TTextFileReader&) = delete;
    TTextFileReader& operator=(const TTextFileReader&) = delete;

    QString ReadLine();
    // The next line as raw bytes; valid until the next read. Empty at the end of the file.
    std::string_view ReadLineRaw();
    bool EndOfFile();

private:
    // Reads more bytes behind those not yet consumed; false at the end of the file.
    bool fillBuffer();

    QString ffilename;
    int frtext = -1;
    bool fopen = false;
    std::unique_ptr<char[]> fbuffer;
    std::size_t fbuffersize = 0;
    std::size_t fbegin = 0;  // first byte not yet returned
    std::size_t fend = 0;    // end of the bytes read
    bool ffileexhausted = false;
};
