#pragma once

#include <QDialog>

class QPlainTextEdit;
class QProgressBar;

// A small window with a text log and an optional progress bar, for short jobs that run in the GUI
// thread. The log starts over with "Fortsetzung:" before it would grow beyond 100000 characters.
class TStatusdlg : public QDialog {
    Q_OBJECT
public:
    explicit TStatusdlg(QWidget* parent = nullptr);

    // Empties the log (one empty line remains) and sets the bar to 0 of 100, hidden if asked.
    void Clear(bool HideProgressbar);
    int ProgressMax() const;
    // Shows the bar; a new maximum starts it at 0.
    void setProgressMax(int max);
    int Progress() const;
    // Shows the bar at this position.
    void setProgress(int position);
    void AddLog(const QString& msg);

    QString logText() const;
    bool progressVisible() const;

private:
    QPlainTextEdit* memo_ = nullptr;
    QProgressBar* bar_ = nullptr;
};
