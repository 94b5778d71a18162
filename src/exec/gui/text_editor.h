#pragma once

#include "exec/text_document.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

// "Editor": shows, edits, searches and saves one text file; the functions use it to show their
// lists and logs.
class TTextEditor : public QDialog {
    Q_OBJECT
public:
    explicit TTextEditor(QWidget* parent = nullptr);

    bool openFile(const QString& path);
    bool save();
    bool saveAs(const QString& path);
    // Selects the next occurrence of the search text; false when there is none.
    bool findNext();

    QPlainTextEdit* editor() const { return text_; }
    QLineEdit* searchField() const { return search_; }
    const QString& fileName() const { return path_; }

private:
    void chooseAndOpen();
    void chooseAndSave();

    QPlainTextEdit* text_;
    QLineEdit* search_;
    QString path_;
    TextDocument format_;
};
