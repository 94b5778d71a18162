#pragma once

#include "media/advanced_datahandler.h"

#include <QByteArray>

// The version 2.3 tag this program writes, built from the handler's content into its buffer.
// Frames in a fixed order, each only when it has content: TIT2, TPE1, TALB, TYER, TCON, TRCK, TOPE,
// TCOM, WOAR, COMM, TCOP, TENC, TBPM, PRIV (rating and groups), POPM (rating), POSS (position), one
// APIC per picture, then the kept frames; 41 zero bytes of padding follow. A field that keeps the
// value it was read with is written as the frames it was read from (fFieldFrames), a picture that
// is unchanged as its frame; only changed fields get new frames.
// Trims the thirteen text fields in the handler. Returns the tag's length, 0 when there is nothing
// to write. A tag that would not fit into the buffer raises std::runtime_error
// "TagSize error <id> (createtagbuf)".
// writeunicode: texts in UTF-16LE with byte-order mark, else in the ANSI code page. language: the
// three bytes of the comment's language.
qint64 BuildId3v23Tag(TAdvancedDatahandler& handler, bool writeunicode, const QByteArray& language);

// The comment language: the ISO 639-2 code of the system's language, "XXX" when it has none.
QByteArray CommentLanguage();
