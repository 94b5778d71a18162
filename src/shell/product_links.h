#pragma once

#include <QString>

// Addresses the program points its users to.
namespace productlinks {
inline const QString website = QStringLiteral("https://veltrasond.example/");
inline const QString donation = QStringLiteral("https://veltrasond.example/spenden");
inline const QString privacy = QStringLiteral("https://veltrasond.example/datenschutz");
inline const QString versionPage = QStringLiteral("https://veltrasond.example/version?");
// The manual ships beside the programs.
inline const QString manualFile = QStringLiteral("Veltrasond_Handbuch.html");
inline const QString supportMail = QStringLiteral("support@veltrasond.example");

// The addresses above stand in for a web presence that does not exist yet (the reserved domain
// ".example"): links to them are not shown rather than leading nowhere.
inline bool isPlaceholder(const QString& address)
{
    return address.contains(QStringLiteral(".example/")) || address.endsWith(QStringLiteral(".example"));
}
}  // namespace productlinks
