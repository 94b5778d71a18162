#pragma once

#include <QString>

#include <mpg123.h>
#include <sndfile.h>

// libmpg123 and libsndfile, loaded the first time audio is decoded instead of at the start of every
// program: commands that decode nothing start without them and the libraries libsndfile brings
// along (FLAC, Vorbis, Opus, LAME). Each table is filled once and then shared by all threads.

// The name a function of a library header is exported as (the headers rename some, such as
// mpg123_param to mpg123_param2).
#define VELTRASOND_EXPORTED_NAME(function) VELTRASOND_EXPORTED_NAME_OF(function)
#define VELTRASOND_EXPORTED_NAME_OF(function) #function

struct TMpg123Library {
    decltype(&mpg123_init) init;
    decltype(&mpg123_new) create;
    decltype(&mpg123_delete) destroy;
    decltype(&mpg123_param) param;
    decltype(&mpg123_format_none) formatNone;
    decltype(&mpg123_rates) rates;
    decltype(&mpg123_format) format;
    decltype(&mpg123_replace_reader_handle) replaceReaderHandle;
    decltype(&mpg123_open_handle) openHandle;
    decltype(&mpg123_read) read;
    decltype(&mpg123_getformat) getFormat;
    decltype(&mpg123_close) close;
    decltype(&mpg123_strerror) strerror;
};

struct TSndfileLibrary {
    decltype(&sf_open) open;
    decltype(&sf_readf_short) readfShort;
    decltype(&sf_close) close;
    decltype(&sf_strerror) strerror;
};

// The loaded library (initialised for libmpg123), or nullptr with the loader's error text.
const TMpg123Library* mpg123Library(QString& error);
const TSndfileLibrary* sndfileLibrary(QString& error);
