/*
 * Installs Qt's own translation file for a language, with at most one installed at a time.
 */
#include "platform/gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::~QtTranslations()
{
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
}

bool QtTranslations::load(const QString& language)
{
    // The old translation is removed first, so a failed load leaves Qt's English rather than the
    // previous language.
    if (installed_)
        QCoreApplication::removeTranslator(&translator_);
    installed_ = false;
    const QString code = language.toLower();
    if (code == QLatin1String("en"))
        return true;
    if (!translator_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installed_ = QCoreApplication::installTranslator(&translator_);
    return installed_;
}
