#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1252, the system ANSI code page of this program, from our own table (Qt has no codec for it).
// The five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) map to the control characters of
// the same number, as Windows maps them, so every byte string survives a round trip.

QString DecodeWindows1252(QByteArrayView bytes);
// Characters the code page cannot hold become '?', one per character (a surrogate pair is one).
QByteArray EncodeWindows1252(QStringView text);
