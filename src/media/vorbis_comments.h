#pragma once

#include "media/advanced_datahandler.h"

#include <QByteArray>
#include <QByteArrayView>

// The Vorbis comment list shared by FLAC (block type 4), Ogg Vorbis, Opus and FLAC-in-Ogg: vendor,
// count, and entries "NAME=value" in UTF-8, every length 32-bit little-endian.

// Reads the list into the handler: the first entry of a mapped name with a value sets its field
// (the entries it was read from go to fFieldFrames), every other entry (unknown names, repeated
// names, entries without "=" or value) is kept in fMoreTags with its raw bytes. COMPOSER gives the
// composer; ORGANIZATION only when there is no COMPOSER, and it is kept either way (it is often the
// label). Adds length + 4 per entry to ftagsize. False when a length does not fit into the body:
// what came before it is read, the rest is not.
bool ParseVorbisComments(QByteArrayView body, TAdvancedDatahandler& handler);

// The list as it is written: vendor "reference tag_advanced_vorbis", the mapped fields in their
// order (a field that keeps its value read is written as the entries it was read from), then every
// kept entry with its raw bytes. The fields must be trimmed.
QByteArray BuildVorbisComments(const TAdvancedDatahandler& handler);
