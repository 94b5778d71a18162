#pragma once

#include "fingerprint/afp.h"

#include <QByteArray>
#include <QString>

// The picture fingerprint: a grey image with 15 pixels along its longer side.

inline constexpr int afpImageSide = 15;
inline constexpr int afpBitmapMaxSize = 10240;

// The fingerprint of an uncompressed 24-bit bitmap with a 54-byte header, at most 10,240 bytes, 15
// pixels wide or high (as TPictureCodec::fittedBitmapOfFile makes them). False with "CreateAfp(img): " + the reason in
// error when the bitmap does not fit; then afp stays empty. afp.loaded is false for a picture with too little detail.
bool CreateAfp(const QByteArray& bitmap, RAFP& afp, QString& error);
