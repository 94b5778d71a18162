/*
 * Loads libmpg123 and libsndfile on first use into tables of function pointers, each library once
 * per program. load opens the library with TLibraryLoader, lets a filler resolve every member, and
 * keeps the first error. tableOf then gives callers either the table or that error text.
 */
#include "fingerprint/audio_libraries.h"

#include <dlfcn.h>

namespace {
template <typename Table>
struct TLoaded {
    Table table{};
    QString error;  // empty once loaded
};

// Opens a library for the rest of the program and resolves functions, keeping the first failure.
class TLibraryLoader {
public:
    // RTLD_NOW resolves all symbols at open, so a broken library fails here. The handle is never
    // closed, so resolved pointers stay valid.
    explicit TLibraryLoader(const char* soname) : library_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if (library_ == nullptr)
            error_ = QString::fromLocal8Bit(::dlerror());
    }
    template <typename Function>
    void resolve(const char* name, Function& function)
    {
        if (library_ == nullptr)
            return;
        function = reinterpret_cast<Function>(::dlsym(library_, name));
        // Later failures keep the first message, so the error names the first function that could
        // not be resolved.
        if (function == nullptr && error_.isEmpty())
            error_ = QString::fromLocal8Bit(::dlerror());
    }
    const QString& error() const { return error_; }

private:
    void* library_;
    QString error_;
};

// The name goes through VELTRASOND_EXPORTED_NAME so that a renaming macro from the header expands
// before the name is stringized.
#define VELTRASOND_RESOLVE(loader, table, member, function) \
    loader.resolve(VELTRASOND_EXPORTED_NAME(function), table.member)

template <typename Table, typename Fill>
TLoaded<Table> load(const char* soname, Fill fill)
{
    TLoaded<Table> loaded;
    TLibraryLoader loader(soname);
    fill(loader, loaded.table);
    loaded.error = loader.error();
    return loaded;
}

TLoaded<TMpg123Library> loadMpg123()
{
    TLoaded<TMpg123Library> loaded = load<TMpg123Library>("libmpg123.so.0", [](TLibraryLoader& l, TMpg123Library& t) {
        VELTRASOND_RESOLVE(l, t, init, mpg123_init);
        VELTRASOND_RESOLVE(l, t, create, mpg123_new);
        VELTRASOND_RESOLVE(l, t, destroy, mpg123_delete);
        VELTRASOND_RESOLVE(l, t, param, mpg123_param);
        VELTRASOND_RESOLVE(l, t, formatNone, mpg123_format_none);
        VELTRASOND_RESOLVE(l, t, rates, mpg123_rates);
        VELTRASOND_RESOLVE(l, t, format, mpg123_format);
        VELTRASOND_RESOLVE(l, t, replaceReaderHandle, mpg123_replace_reader_handle);
        VELTRASOND_RESOLVE(l, t, openHandle, mpg123_open_handle);
        VELTRASOND_RESOLVE(l, t, read, mpg123_read);
        VELTRASOND_RESOLVE(l, t, getFormat, mpg123_getformat);
        VELTRASOND_RESOLVE(l, t, close, mpg123_close);
        VELTRASOND_RESOLVE(l, t, strerror, mpg123_strerror);
    });
    // init is called only when every function resolved. A failed init makes the whole table
    // unusable.
    if (loaded.error.isEmpty() && loaded.table.init() != MPG123_OK)
        loaded.error = QStringLiteral("mpg123 init error");
    return loaded;
}

TLoaded<TSndfileLibrary> loadSndfile()
{
    return load<TSndfileLibrary>("libsndfile.so.1", [](TLibraryLoader& l, TSndfileLibrary& t) {
        VELTRASOND_RESOLVE(l, t, open, sf_open);
        VELTRASOND_RESOLVE(l, t, readfShort, sf_readf_short);
        VELTRASOND_RESOLVE(l, t, close, sf_close);
        VELTRASOND_RESOLVE(l, t, strerror, sf_strerror);
    });
}

template <typename Table>
const Table* tableOf(const TLoaded<Table>& loaded, QString& error)
{
    // error is written only on failure; otherwise the caller's text is left as it is.
    if (!loaded.error.isEmpty())
        error = loaded.error;
    return loaded.error.isEmpty() ? &loaded.table : nullptr;
}
}  // namespace

const TMpg123Library* mpg123Library(QString& error)
{
    // A function-local static is initialised once even when several threads call at once. Every
    // later caller gets the same result, including a stored failure.
    static const TLoaded<TMpg123Library> loaded = loadMpg123();
    return tableOf(loaded, error);
}

const TSndfileLibrary* sndfileLibrary(QString& error)
{
    static const TLoaded<TSndfileLibrary> loaded = loadSndfile();
    return tableOf(loaded, error);
}
