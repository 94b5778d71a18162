/*
 * Loads one text file through loadTextDocument, lets the user edit and search it, and writes it
 * back through saveTextDocument. format_ keeps what the load returned and is reused on every save,
 * so only the text is replaced. path_ is the current file and the start folder of both file
 * dialogs. The buttons go through the dialogs to openFile or saveAs, which report any error and
 * leave path, title and format as they were.
 */
#include "exec/gui/text_editor.h"

#include "platform/notifier.h"
#include "session/gui/form_hook.h"

#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

TTextEditor::TTextEditor(QWidget* parent)
    : QDialog(parent),
      text_(new QPlainTextEdit(this)),
      search_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("TTextEditor"));
    setWindowTitle(QStringLiteral("Editor"));
    resize(800, 560);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    search_->setPlaceholderText(tr("Suchen"));

    auto* open = new QPushButton(tr("Öffnen"), this);
    auto* saveButton = new QPushButton(tr("Speichern"), this);
    auto* saveAsButton = new QPushButton(tr("Speichern unter"), this);
    auto* findButton = new QPushButton(tr("Weitersuchen"), this);
    connect(open, &QPushButton::clicked, this, &TTextEditor::chooseAndOpen);
    // With no file yet, Speichern behaves as Speichern unter; otherwise it saves to path_. The
    // void() gives both arms of the conditional the same type.
    connect(saveButton, &QPushButton::clicked, this, [this] { path_.isEmpty() ? chooseAndSave() : void(save()); });
    connect(saveAsButton, &QPushButton::clicked, this, &TTextEditor::chooseAndSave);
    connect(findButton, &QPushButton::clicked, this, &TTextEditor::findNext);
    connect(search_, &QLineEdit::returnPressed, this, &TTextEditor::findNext);

    auto* bar = new QHBoxLayout;
    bar->addWidget(open);
    bar->addWidget(saveButton);
    bar->addWidget(saveAsButton);
    bar->addStretch();
    bar->addWidget(search_);
    bar->addWidget(findButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(text_);
    TFormHook::hook(this);
}

bool TTextEditor::openFile(const QString& path)
{
    QString error;
    const std::optional<TextDocument> document = loadTextDocument(path, &error);
    if (!document) {
        showError(tr("Datei %1 kann nicht geöffnet werden!").arg(path) + "\n\r" + error);
        return false;
    }
    // Format, path and text are replaced only after a successful load, so a failed open leaves the
    // editor as it was.
    format_ = *document;
    path_ = path;
    text_->setPlainText(document->text);
    setWindowTitle(QStringLiteral("Editor - ") + path);
    return true;
}

// The Speichern button calls this only once path_ is set.
bool TTextEditor::save() { return saveAs(path_); }

bool TTextEditor::saveAs(const QString& path)
{
    // A copy of the loaded format with the current text, so a save keeps whatever else
    // loadTextDocument recorded about the file.
    TextDocument document = format_;
    document.text = text_->toPlainText();
    QString error;
    if (!saveTextDocument(path, document, &error)) {
        showError(tr("Datei %1 kann nicht gespeichert werden!").arg(path) + "\n\r" + error);
        return false;
    }
    path_ = path;
    setWindowTitle(QStringLiteral("Editor - ") + path);
    return true;
}

bool TTextEditor::findNext()
{
    const QString needle = search_->text();
    const QString text = text_->toPlainText();
    // The search starts at the end of the current selection, so after a hit the next call moves
    // past it; with no selection that end is the cursor position.
    const qsizetype found = findInText(text, needle, text_->textCursor().selectionEnd(), Qt::CaseInsensitive);
    if (found < 0) {
        // A miss with an empty search text stays silent and only returns false.
        if (!needle.isEmpty())
            showInformation(tr("\"%1\" wurde nicht gefunden.").arg(needle));
        return false;
    }
    // Selects the hit, anchor at its start and cursor after its end; a hit at 10 for a 4-character
    // needle selects 10 to 14.
    QTextCursor cursor(text_->document());
    cursor.setPosition(static_cast<int>(found));
    cursor.setPosition(static_cast<int>(found + needle.size()), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
    return true;
}

void TTextEditor::chooseAndOpen()
{
    // A cancelled dialog returns an empty path and changes nothing.
    const QString path = QFileDialog::getOpenFileName(this, tr("Datei öffnen"), path_);
    if (!path.isEmpty())
        openFile(path);
}

void TTextEditor::chooseAndSave()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Datei speichern"), path_);
    if (!path.isEmpty())
        saveAs(path);
}
