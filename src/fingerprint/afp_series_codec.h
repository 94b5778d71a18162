#pragma once

#include "fingerprint/afp.h"

#include <QString>

// A series as the fingerprint memory stores it: one character per value, code = value + 48, values
// above 200 written as 200. Reading takes the code - 48 as a byte.
QString encodeAfpSeries(const RAFPValArray& values);
RAFPValArray decodeAfpSeries(const QString& text);
