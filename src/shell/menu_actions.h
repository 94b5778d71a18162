#pragma once

#include <QString>
#include <QStringList>

class LanguageStore;

// What the items of the main menu do, apart from opening windows. Toggles return the new state of
// their item. Messages go through the notifier.

QString restartSentence();

bool toggleUnicodeTags();
bool setReplaceWithUnderscore(bool on);
bool toggleAccessibility();
bool toggleDpiScaling();
// Switching the debug log on asks first; returns whether it is on afterwards.
bool switchProgramDebug(bool on);
void showProgramFolders();
void showUserInformation(int today);

// The executables whose language the language menu sets.
QStringList languageExecutables();
void chooseLanguage(LanguageStore& store, const QString& code);
// Asks for a code (preset with the stored one); false when the user cancelled.
bool promptLanguage(LanguageStore& store);
void resetLanguage(LanguageStore& store);

// The manual in the program folder; empty when it is not there (its menu items are then hidden).
QString localManual();
// Opens the manual with the desktop's viewer; says why when it is missing or cannot be shown.
void openManual();
