#pragma once

// Common base of the line reader and writer of UTF-8 text files with a byte-order mark.
class TTextFileBase {
public:
    virtual ~TTextFileBase() = default;
};
