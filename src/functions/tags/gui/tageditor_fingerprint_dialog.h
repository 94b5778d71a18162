#pragma once

#include "functions/tags/title_search.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;

// "Titelsuche": searches the fingerprint store for files with the same audio as the edited file
// and takes the tags of the one the user double-clicks. Create it once with the editor window and
// reuse it, so that the store is read only for the first search.
class TTageditorFingerprintDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTageditorFingerprintDlg(QWidget* parent = nullptr);

    // Shows the dialog modally and searches once it is visible. True when tags of a chosen file
    // were taken into AdvancedTags / SimpleTags (each only when that file carries the tag).
    bool anzeigen(const QString& filename, const QString& dbpath, RAdvancedTags& AdvancedTags, RSimpleTags& SimpleTags,
                  const QString& dbininame);

    QLabel* lbstatus;
    QListWidget* lbdateien;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startSearch();
    void choose(const QListWidgetItem* item);

    TitleSearch fsearch;
    QString ffilename;
    QString fdbpath;
    QString fininame;
    QString fselected;
    bool fsearchPending = false;
};
