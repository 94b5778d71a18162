#pragma once

#include <QString>

// Addresses the program points its users to.
namespace productlinks {
inline const QString website = QStringLiteral("https://veltrasond.example/");
inline const QString donation = QStringLiteral("https://veltrasond.example/spenden");
inline const QString privacy = QStringLiteral("https://veltrasond.example/datenschutz");
inline const QString versionPage = QStringLiteral("https://veltrasond.example/version?");
inline const QString manual = QStringLiteral("https://veltrasond.example/doku/Veltrasond_Handbuch.pdf");
inline const QString supportMail = QStringLiteral("support@veltrasond.example");
}  // namespace productlinks
