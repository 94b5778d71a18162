#pragma once

#include <QDateTime>

enum class ConfigResetResult { Cancelled, Failed, Done };

// "Programmkonfiguration zurücksetzen": after the user's OK the settings file goes into the Backup
// folder, a new one keeps only the user id, and the pending results are set aside under a time
// stamp. After Done the program must end WITHOUT saving its settings (that would undo the reset).
ConfigResetResult resetConfiguration(const QDateTime& now = QDateTime::currentDateTime());
