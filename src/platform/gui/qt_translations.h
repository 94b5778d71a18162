#pragma once

#include <QString>
#include <QTranslator>

// Qt's own texts (the buttons of message boxes, the file and folder dialogs, the context menus of
// text fields) in the program's language, from the translations installed with Qt.
class QtTranslations {
public:
    QtTranslations() = default;
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Switches Qt's texts to language (a code such as "de" or "en"; Qt's own language, English,
    // needs nothing). False when no translation for it is installed: Qt's texts stay English.
    bool load(const QString& language);

private:
    QTranslator translator_;
    bool installed_ = false;
};
