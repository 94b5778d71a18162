#pragma once

#include <QString>

// Case mapping with fixed rules, independent of the locale: only a-z and the German umlauts
// change; every other character stays as it is.
QString UpperDE(const QString& text);
QString LowerDE(const QString& text);
