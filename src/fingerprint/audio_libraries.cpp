#include "fingerprint/audio_libraries.h"

#include <dlfcn.h>

namespace {
// A library opened once for the rest of the program, with the functions the table names.
template <typename Table>
struct TLoaded {
    Table table{};
    QString error;
    bool ok = false;
};

template <typename Function>
bool resolve(void* library, const char* name, Function& function, QString& error)
{
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (function == nullptr && error.isEmpty())
        error = QString::fromLocal8Bit(::dlerror());
    return function != nullptr;
}

void* openLibrary(const char* soname, QString& error)
{
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        error = QString::fromLocal8Bit(::dlerror());
    return library;
}

#define VELTRASOND_RESOLVE(library, table, member, function, error) \
    resolve(library, VELTRASOND_EXPORTED_NAME(function), table.member, error)

TLoaded<TMpg123Library> loadMpg123()
{
    TLoaded<TMpg123Library> loaded;
    void* library = openLibrary("libmpg123.so.0", loaded.error);
    if (library == nullptr)
        return loaded;
    TMpg123Library& t = loaded.table;
    QString& e = loaded.error;
    loaded.ok = VELTRASOND_RESOLVE(library, t, init, mpg123_init, e)
        & VELTRASOND_RESOLVE(library, t, create, mpg123_new, e)
        & VELTRASOND_RESOLVE(library, t, destroy, mpg123_delete, e)
        & VELTRASOND_RESOLVE(library, t, param, mpg123_param, e)
        & VELTRASOND_RESOLVE(library, t, formatNone, mpg123_format_none, e)
        & VELTRASOND_RESOLVE(library, t, rates, mpg123_rates, e)
        & VELTRASOND_RESOLVE(library, t, format, mpg123_format, e)
        & VELTRASOND_RESOLVE(library, t, replaceReaderHandle, mpg123_replace_reader_handle, e)
        & VELTRASOND_RESOLVE(library, t, openHandle, mpg123_open_handle, e)
        & VELTRASOND_RESOLVE(library, t, read, mpg123_read, e)
        & VELTRASOND_RESOLVE(library, t, getFormat, mpg123_getformat, e)
        & VELTRASOND_RESOLVE(library, t, close, mpg123_close, e)
        & VELTRASOND_RESOLVE(library, t, strerror, mpg123_strerror, e);
    if (loaded.ok && t.init() != MPG123_OK) {
        loaded.ok = false;
        e = QStringLiteral("mpg123 init error");
    }
    return loaded;
}

TLoaded<TSndfileLibrary> loadSndfile()
{
    TLoaded<TSndfileLibrary> loaded;
    void* library = openLibrary("libsndfile.so.1", loaded.error);
    if (library == nullptr)
        return loaded;
    TSndfileLibrary& t = loaded.table;
    QString& e = loaded.error;
    loaded.ok = VELTRASOND_RESOLVE(library, t, open, sf_open, e)
        & VELTRASOND_RESOLVE(library, t, readfShort, sf_readf_short, e)
        & VELTRASOND_RESOLVE(library, t, close, sf_close, e) & VELTRASOND_RESOLVE(library, t, strerror, sf_strerror, e);
    return loaded;
}

template <typename Table>
const Table* tableOf(const TLoaded<Table>& loaded, QString& error)
{
    if (!loaded.ok)
        error = loaded.error;
    return loaded.ok ? &loaded.table : nullptr;
}
}  // namespace

const TMpg123Library* mpg123Library(QString& error)
{
    static const TLoaded<TMpg123Library> loaded = loadMpg123();
    return tableOf(loaded, error);
}

const TSndfileLibrary* sndfileLibrary(QString& error)
{
    static const TLoaded<TSndfileLibrary> loaded = loadSndfile();
    return tableOf(loaded, error);
}
