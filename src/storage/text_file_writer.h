#pragma once

#include "storage/replacement_file.h"
#include "storage/text_file_base.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>

// Writes a UTF-8 text file line by line; every line ends with CR LF. Output is buffered and
// written in large blocks; every write is checked and I/O errors raise std::runtime_error.
class TTextFileWriter : public TTextFileBase {
public:
    enum class Mode {
        Rewrite,  // create or truncate, byte-order mark first
        Append,   // append to the file; a new or empty file gets the byte-order mark first
        Replace,  // write a new version beside the file; Close() puts it in place atomically
    };

    TTextFileWriter(const QString& filename, bool appendfile);
    TTextFileWriter(const QString& filename, Mode mode);
    // Flushes and closes a file still open, dropping any error; an unclosed replacement is
    // discarded and the old file stays. Call Close() to learn whether everything was written.
    ~TTextFileWriter() override;
    TTextFileWriter(const TTextFileWriter&) = delete;
    TTextFileWriter& operator=(const TTextFileWriter&) = delete;

    void WriteLine(const QString& s);
    void WriteLineRaw(std::string_view utf8);
    void Close();

private:
    void flush();

    QString ffilename;
    int fwtext = -1;
    bool fopen = false;
    std::unique_ptr<TReplacementFile> freplacement;
    std::string fbuffer;
};
