#pragma once

#include <QString>

#include <functional>

class QWidget;

// The folder dialog of the directory step and of the hand-pick dialog. Tests put their own answer
// in place of the platform dialog.
using FolderChooser = std::function<QString(QWidget* parent, const QString& prompt, const QString& startFolder)>;

// The chosen folder, canonical; empty when the user cancelled.
QString chooseFolder(QWidget* parent, const QString& prompt, const QString& startFolder);
// For the rest of the session; an empty chooser puts the platform dialog back.
void setFolderChooser(FolderChooser chooser);
