/*
 * Reads one folder's entries and keeps only regular files. Names the list can store are decoded
 * from UTF-8 and sorted. Each other name goes to unstorable in a printable form, in read order.
 */
#include "collection/plain_files.h"

#include "collection/dir_stream.h"
#include "collection/storable_name.h"

PlainFileListing listPlainFiles(const QString& folder)
{
    PlainFileListing listing;
    TDirStream stream(folder.toUtf8().toStdString());
    std::string_view name;
    TDirStream::Kind kind;
    while (stream.next(name, kind)) {
        if (kind != TDirStream::Kind::RegularFile)
            continue;
        if (isStorableName(name))
            listing.names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        else
            listing.unstorable << printableName(name);
    }
    listing.names.sort();
    return listing;
}
