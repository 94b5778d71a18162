/*
 * Holds the shared state the tag formats read into, and the file operations a tag rewrite runs
 * through. A rewrite goes through TTagReplacement: its constructor takes a timestamped name from
 * FIO_createtmpfilename and creates that file exclusively with FIO_createtmpfilestream, the caller
 * appends the new tag with write(), and finish() copies the rest of the original behind it with
 * FIO_copyfiledata before FIO_movefile renames the new file over the original. Until finish()
 * succeeds, the destructor removes the temporary file. FIO_writeinplace overwrites a byte range of
 * the original itself instead. All copies go through the one buffer, and markBufRWUsed records how
 * much of it cleanup must zero.
 */
#include "media/advanced_datahandler.h"

#include "media/device_reads.h"
#include "platform/file_replacement.h"
#include "storage/text_file_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void TAdvancedDatahandler::cleanup(bool keepmoretags)
{
    // Copied before beginRead, which clears fMoreTags, so the kept frames can be put back right
    // after it.
    const RAdvancedRawTags kept = keepmoretags ? fMoreTags : RAdvancedRawTags{};
    beginRead(tt_unsupported);
    fMoreTags = kept;
    fTags = RAdvancedTags{};
    fTagsRead = RAdvancedTags{};
    fCovers.clear();
    // Only what was used: zeroing all 5 MiB for every file of a large collection costs more than
    // reading the tags.
    if (fbufRW)
        std::memset(fbufRW.get(), 0, static_cast<size_t>(fbufRWUsed));
    // Reset so the next file's marks start from nothing; otherwise the largest range ever used
    // would be zeroed after every file.
    fbufRWUsed = 0;
}

void TAdvancedDatahandler::beginRead(RTagtyp tagtyp_)
{
    fError.clear();
    ftagtyp = tagtyp_;
    ftagvers = 0;
    ftagsize = 0;
    ftagpresent = false;
    fIncomplete.clear();
    // fTags and fTagsRead are not touched here: a reader fills them, and cleanup is what empties
    // them.
    fMoreTags.clear();
    fFieldFrames.clear();
}

char* TAdvancedDatahandler::bufRW()
{
    // Allocated only on the first call, so a handler that never copies or builds a tag never holds
    // the buffer.
    if (!fbufRW)
        fbufRW = std::make_unique<char[]>(bufRWSize);  // zero-filled
    return fbufRW.get();
}

void TAdvancedDatahandler::markBufRWUsed(qint64 length)
{
    // Keeps the largest length marked since the last cleanup, clamped to the buffer: marking 100
    // and then 40 leaves 100, and a length above bufRWSize counts as bufRWSize, so cleanup's
    // memset stays inside the buffer.
    fbufRWUsed = std::clamp(std::max(fbufRWUsed, length), qint64(0), bufRWSize);
}

QString TAdvancedDatahandler::FIO_createtmpfilename(const QString& filenamesource) const
{
    const QString real = QFile::decodeName(ReplacementDestination(filenamesource));
    const qsizetype slash = real.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = real.lastIndexOf(QLatin1Char('.'));
    // The extension is cut only when the last dot comes after the last slash with at least one
    // character between them: "/a/song.mp3" gives "/a/song", while "/a/.hidden" and "/a.b/song"
    // keep the whole path.
    const QString stem = dot > slash + 1 ? real.left(dot) : real;
    // Millisecond resolution: two names made in the same millisecond are equal, and the exclusive
    // creation then refuses the second.
    return stem + QLatin1Char('.') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"))
        + QStringLiteral(".tmp");
}

std::unique_ptr<QFile> OpenTagSource(const QString& filename)
{
    auto file = std::make_unique<QFile>(filename);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throwFileError(file->errorString());
    return file;
}

std::unique_ptr<QFile> OpenTaggedFile(const QString& filename)
{
    auto file = OpenTagSource(filename);
    // The test is <=, so a file of exactly 512 bytes is refused too.
    if (file->size() <= 512)
        throwFileError(filename + QStringLiteral(" < ") + QStringLiteral("512"));
    return file;
}

std::unique_ptr<QFile> TAdvancedDatahandler::FIO_createtmpfilestream(const QString& filenametmp) const
{
    const int fd = CreateExclusiveFile(QFile::encodeName(filenametmp), 0600);
    if (fd < 0)
        throwFileError("Temporäre Datei %1 kann nicht angelegt werden: %2", filenametmp, errno);
    auto stream = std::make_unique<QFile>(filenametmp);
    // With AutoCloseHandle the QFile owns fd from here on; only when this open fails is fd still
    // the caller's to close.
    if (!stream->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throwFileError(stream->errorString());
    }
    return stream;
}

bool TAdvancedDatahandler::FIO_copyfiledata(QFile& FileR, QFile& FileW, const QString& inf,
                                            const PcbTagUserProcess& userprocesspointer, qint64 offsetR, qint64 lenR)
{
    const auto report = [&](qint64 total, qint64 done) {
        if (userprocesspointer)
            userprocesspointer(total, done, inf);
    };
    report(0, 0);
    const qint64 size = FileR.size();
    if (offsetR < 0 || lenR < 0 || offsetR > size)
        return false;
    // The progress total is what this call copies, so that a copy from behind a tag ends at 100 %.
    const qint64 total = lenR == 0 ? size - offsetR : lenR;
    // Example: size 1000, offsetR 200 and lenR 0 give total 800; lenR 900 asks for more than the
    // 800 bytes behind offsetR and is refused before anything is written.
    if (total > size - offsetR)
        return false;  // a shorter file would give a silently shorter copy
    char* buffer = bufRW();
    // Progress is reported before each chunk, so no report shows done equal to total; with total 0
    // the loop is skipped and only (0, 0) is reported.
    for (qint64 done = 0; done < total;) {
        report(total, done);
        const qint64 chunk = std::min(total - done, bufRWSize);
        // Marked before the read, so cleanup zeroes this chunk even when the read throws.
        markBufRWUsed(chunk);
        if (!ReadExactlyAt(FileR, offsetR + done, buffer, chunk))
            throwFileError(QStringLiteral("%1: %2").arg(FileR.fileName(), FileR.errorString()));
        writeFully(FileW.handle(), buffer, static_cast<size_t>(chunk), FileW.fileName());
        done += chunk;
    }
    return true;
}

bool TAdvancedDatahandler::FIO_movefile(const QString& filenamesource, const QString& filenamedest)
{
    if (filenamesource.isEmpty() || filenamedest.isEmpty())
        throwFileError(QCoreApplication::translate("AdvancedDatahandler", "Fehler beim Copy/Move"));
    if (!QFileInfo::exists(filenamesource))
        throwFileError(QCoreApplication::translate("AdvancedDatahandler", "Datei existiert nicht"));
    // The destination goes through ReplacementDestination while the source is only encoded, so a
    // destination that is a link is replaced at what it points to.
    if (!ReplaceFileAtomically(QFile::encodeName(filenamesource), ReplacementDestination(filenamedest)))
        throwFileError(
            filenamedest + QLatin1Char(' ')
            + QCoreApplication::translate("AdvancedDatahandler", "Fehler beim entfernen/überschreiben der Datei %s !")
                  .replace(QLatin1String("%s"), filenamesource));
    return true;
}

bool TAdvancedDatahandler::FIO_writeinplace(QFile& original, qint64 offset, QByteArrayView bytes) const
{
    const QString name = original.fileName();
    // No O_TRUNC and no O_CREAT: the bytes outside the range stay exactly as they are.
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile target;
    // From here target owns fd, so each early return below closes it through target's destructor.
    if (!target.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // The write goes ahead only when the new descriptor is the same regular file (device and
    // inode) as original's, still has the size original reports, and holds the whole range: offset
    // 100 with 50 bytes needs at least 150 bytes.
    struct stat opened {};
    struct stat read {};
    if (::fstat(fd, &opened) != 0 || ::fstat(original.handle(), &read) != 0 || !S_ISREG(opened.st_mode)
        || opened.st_dev != read.st_dev || opened.st_ino != read.st_ino || opened.st_size != original.size()
        || offset < 0 || offset + bytes.size() > opened.st_size)
        return false;
    for (qint64 done = 0; done < bytes.size();) {
        // pwrite may write fewer bytes than asked, so the loop continues from the next byte and
        // offset; a call interrupted by a signal is retried.
        const ssize_t written = ::pwrite(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done),
                                         static_cast<off_t>(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is raised as EIO, since the loop would otherwise never advance.
        if (written <= 0)
            throwFileError("Fehler beim Schreiben der Datei %1: %2", name, written < 0 ? errno : EIO);
        done += written;
    }
    // Synced before returning, so the new bytes are on disk when true is returned.
    if (::fdatasync(fd) != 0)
        throwFileError("Fehler beim Schreiben der Datei %1: %2", name, errno);
    return true;
}

void TAdvancedDatahandler::ClearCovers() { fCovers.clear(); }

std::optional<RCoverImage> TAdvancedDatahandler::GetNewCoverInstance(int iCoverIndex) const
{
    if (iCoverIndex < 0 || iCoverIndex >= fCovers.size())
        return std::nullopt;
    const RCover& cover = fCovers.at(iCoverIndex);
    return DecodeCoverPicture(cover.CoverStream, cover.CoverMime);
}

bool TAdvancedDatahandler::SetCoverFromFile(const QString& CoverFile, quint8 CoverType)
{
    QFile file(CoverFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    // A read shorter than the file's size, or an empty file, adds no picture.
    if (data.isEmpty() || data.size() != file.size())
        return false;
    const QString extension = QFileInfo(CoverFile).suffix().toLower();
    QString mime;
    // When no extension matches and DecodeCoverPicture cannot read the data either, mime stays
    // empty and the picture is still appended.
    if (extension == QLatin1String("bmp"))
        mime = QStringLiteral("image/bmp");
    else if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        mime = QStringLiteral("image/jpeg");
    else if (extension == QLatin1String("png"))
        mime = QStringLiteral("image/png");
    else if (const std::optional<RCoverImage> image = DecodeCoverPicture(data, {}))
        // A tag keeps no picture without a MIME type: a GIF or TIFF, or a picture named without its
        // extension, takes the type of what it turned out to be.
        mime = QStringLiteral("image/") + QString::fromLatin1(image->format);
    fCovers.append(RCover{CoverType, CoverTypeText(CoverType), data, mime, {}});
    return true;
}

// Members are built in declaration order, so fname holds the temporary name before fstream creates
// that file.
TTagReplacement::TTagReplacement(TAdvancedDatahandler& handler, const QString& filename)
    : fhandler(handler),
      ffilename(filename),
      fname(handler.FIO_createtmpfilename(filename)),
      fstream(handler.FIO_createtmpfilestream(fname))
{}

TTagReplacement::~TTagReplacement()
{
    // Also runs when finish threw partway, so a half-written temporary file is removed; after a
    // successful rename fcommitted leaves it in place.
    if (!fcommitted) {
        fstream->close();
        QFile::remove(fname);
    }
}

void TTagReplacement::write(QByteArrayView bytes)
{
    writeFully(fstream->handle(), bytes.data(), static_cast<size_t>(bytes.size()), fname);
}

void TTagReplacement::finish(QFile& original, qint64 offset, const QString& inf,
                             const PcbTagUserProcess& userprocesspointer)
{
    // An offset at or past the original's end means nothing follows the tag, so no copy is made;
    // lenR 0 asks for everything from offset on.
    if (offset < original.size() && !fhandler.FIO_copyfiledata(original, *fstream, inf, userprocesspointer, offset, 0))
        throwFileError(QCoreApplication::translate("AdvancedDatahandler", "Fehler beim kopieren der Daten")
                       + QStringLiteral(" (2)"));
    // Both files are closed before the rename, so neither is still open when the new file replaces
    // the original.
    original.close();
    fstream->close();
    if (userprocesspointer)
        userprocesspointer(0, 0, QStringLiteral("movefile"));
    fhandler.FIO_movefile(fname, ffilename);
    // Set only after the rename returned; when FIO_movefile throws it stays false and the
    // destructor removes the temporary file.
    fcommitted = true;
}
