#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Integers as tag and stream headers store them. The readers take the first bytes of the view they
// are given; a view too short for the value gives 0, so callers check lengths against their block
// before they read, never the helper past its view.

// Four bytes, most significant first, with the top bit cleared (a 31-bit length).
qint32 BytesToInt31(QByteArrayView bytes);
// Three bytes, most significant first (the lengths of FLAC metadata blocks and ID3v2.2 frames).
qint32 BytesToInt24(QByteArrayView bytes);
// Two bytes, most significant first.
quint16 BytesToInt16(QByteArrayView bytes);
// Four bytes of seven bits each, most significant first (ID3v2 tag sizes); the top bit of each
// byte is ignored.
quint32 SyncsafeToInt(QByteArrayView bytes);

// Four bytes, most significant first.
QByteArray IntToBytes32(quint32 value);
// The low 28 bits as four syncsafe bytes; larger values cannot be stored and are cut to 28 bits.
QByteArray IntToSyncsafe(quint32 value);
