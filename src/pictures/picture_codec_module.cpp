// The entry of libveltrasond-pictures.so, which programs without windows load on first use (see
// media/picture_codec.h).
#include "pictures/qt_picture_codec.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const TPictureCodec* veltrasondPictureCodec();

const TPictureCodec* veltrasondPictureCodec() { return &qtPictureCodec(); }
