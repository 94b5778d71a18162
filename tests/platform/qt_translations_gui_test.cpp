/*
 * Checks that loading a Qt translation changes the texts of the standard message box buttons, and
 * that a later load switches them back.
 */
#include "platform/gui/qt_translations.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {
// A new box is built on each call, so the button texts reflect whichever translation is installed
// at that moment.
QStringList buttonTexts()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort | QMessageBox::Close);
    QStringList texts;
    for (const QMessageBox::StandardButton b :
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort, QMessageBox::Close})
        texts << box.button(b)->text();
    return texts;
}
}  // namespace

TEST(QtTranslations, TheStandardButtonsSpeakTheChosenLanguageAndSwitchBack)
{
    QtTranslations texts;
    ASSERT_TRUE(texts.load("de"));
    EXPECT_EQ(buttonTexts(), (QStringList{"&Ja", "&Nein", "Abbrechen", "Schließen"}));
    EXPECT_TRUE(texts.load("en"));
    EXPECT_EQ(buttonTexts(), (QStringList{"&Yes", "&No", "Abort", "Close"}));
    EXPECT_FALSE(texts.load("xx"));  // none installed: Qt's texts stay English
    EXPECT_EQ(buttonTexts().first(), "&Yes");
}
