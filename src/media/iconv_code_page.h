#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Conversions between text and any Windows code page number that the C library's iconv knows
// (1250, 1251, 932, 936, 28592, 20866 ...). Each thread keeps its own converters, so calls from
// worker threads never share state. nullopt when iconv does not know the code page.
// Characters the code page cannot hold become '?'; bytes that are not valid in it become U+FFFD.

std::optional<QByteArray> EncodeWithCodePage(QStringView text, int codepage);
std::optional<QString> DecodeWithCodePage(QByteArrayView bytes, int codepage);
