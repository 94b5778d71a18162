#pragma once

#include <QDialog>

class QPlainTextEdit;

// The memory allocator's statistics (Ctrl+M), refreshed on request.
class TMemoryWindow : public QDialog {
    Q_OBJECT
public:
    explicit TMemoryWindow(QWidget* parent = nullptr);
    void refresh();

private:
    QPlainTextEdit* text_;
};
