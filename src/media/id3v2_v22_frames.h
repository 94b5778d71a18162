#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Version 2.2 frames in their version 2.3 form, so that a tag read as 2.2 is written back as 2.3
// without losing a frame.

// The 2.3 id of a 2.2 frame id (TT1 -> TIT1, TDA -> TDAT, PIC -> APIC, the iTunes frames TCP, TS2,
// TSA, TSC, TSP, TST, GP1, MVN, MVI ...); empty for a frame 2.3 has no counterpart of (CRM, an
// experimental or unknown id).
QByteArray V23FrameId(QByteArrayView v22Id);

// The body of a 2.2 frame as its 2.3 counterpart holds it: PIC names the image format with three
// letters where APIC has a MIME type, LNK links a three-letter id where LINK links a four-letter
// one; every other body stays as it is. Nothing when the body cannot be converted.
std::optional<QByteArray> V23FrameBody(QByteArrayView v22Id, QByteArrayView body);
