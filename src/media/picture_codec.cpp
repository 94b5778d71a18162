/*
 * Provides the picture codec. A codec set through installPictureCodec is returned at every call;
 * otherwise the module is loaded on the first call and its codec is kept for the program's life.
 * Loading tries the path beside the program, then the install path. When neither yields a codec,
 * it falls back to one that reads nothing, after a single warning.
 */
#include "media/picture_codec.h"

#include "platform/notifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>

namespace {
std::atomic<const TPictureCodec*> installed{nullptr};

// Stands in when the module is missing: every picture is unreadable.
class TNoPictureCodec : public TPictureCodec {
public:
    std::optional<RCoverImage> decode(const QByteArray&, const QByteArray&) const override { return std::nullopt; }
    QByteArray toBitmap(const RCoverImage&) const override { return {}; }
    QByteArray fittedBitmapOfFile(const QString&, int) const override { return {}; }
    QSize sizeOfFile(const QString&) const override { return {}; }
};

// The folder of the running executable, found through the Linux /proc link, so the lookup does not
// depend on the working directory.
QString programFolder() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

// Beside the program in the build folder; in the library folder once installed.
QStringList moduleCandidates()
{
    const QString name = QStringLiteral("libveltrasond-pictures.so");
    const QDir folder(programFolder());
    return {folder.filePath(name),
            QDir::cleanPath(
                folder.filePath(QStringLiteral(VELTRASOND_MODULE_FOLDER_FROM_PROGRAM) + QLatin1Char('/') + name))};
}

const TPictureCodec* loadModule()
{
    QStringList failures;
    for (const QString& path : moduleCandidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);  // stays loaded: the codec lives in it
        using Entry = const TPictureCodec* (*)();
        // resolve loads the library. A missing symbol, or an entry that returns null, records the
        // library's error and the loop tries the next path.
        if (const auto entry = reinterpret_cast<Entry>(module.resolve(pictureCodecModuleEntry)))
            if (const TPictureCodec* codec = entry())
                return codec;
        failures << module.errorString();
    }
    static const TNoPictureCodec none;
    // When no candidate file existed there is no error string, so the warning names the paths that
    // were tried.
    showWarning(QCoreApplication::translate("PictureCodec",
                                            "Die Bildbibliothek konnte nicht geladen werden, Bilder werden nicht "
                                            "gelesen: %1")
                    .arg(failures.isEmpty() ? moduleCandidates().join(QStringLiteral(", "))
                                            : failures.join(QStringLiteral("; "))));
    return &none;
}
}  // namespace

const TPictureCodec& pictureCodec()
{
    if (const TPictureCodec* codec = installed.load())
        return *codec;
    // A function-local static: loadModule runs only once, even with several threads calling, so
    // the warning appears at most once.
    static const TPictureCodec* const loaded = loadModule();
    return *loaded;
}

void installPictureCodec(const TPictureCodec* codec) { installed.store(codec); }
