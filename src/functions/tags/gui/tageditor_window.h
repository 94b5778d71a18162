#pragma once

#include "functions/tags/gui/tageditor_fingerprint_dialog.h"
#include "functions/tags/tag_editor_model.h"

#include <QDialog>
#include <QHash>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class LanguageStore;

// "Mediendatei-Info / TAG-Editor": one media file's stream information and its two tags side by
// side, with pictures, rating, groups and renaming. A view of TagEditorModel: every control passes
// its change to the model and shows what the model holds. Create it once and reuse it for every file.
class TTageditor : public QDialog {
    Q_OBJECT
public:
    explicit TTageditor(LanguageStore& languages, QWidget* parent = nullptr);
    ~TTageditor() override;

    // Shows the file (ext may be null: no caller record); gruppenliste fills the group choice. Manual
    // mode: modal, returns whether anything was changed (also when the user then cancelled). With an
    // automatic action in ext: applies it, saves and returns true (false when it could not).
    bool anzeigen(const QString& filename, RTagEditExt* ext, const QStringList& gruppenliste = {});

    TagEditorModel& model() { return model_; }

    QLabel* lbdateiname;
    QLabel* lbposinf;
    QPushButton* b_abspielen;
    QPushButton* b_mehr;
    QTreeWidget* lbinfo;
    QPushButton* b_scannen;
    QCheckBox* cb_wertungeinaus;
    QSlider* trwertung;
    QComboBox* cbgruppe;
    QPushButton* b_gruppehinzu;
    QPushButton* b_gruppeentf;
    QTableWidget* mp3gruppen;
    QTabWidget* pagecontrol;
    QWidget* tsid3v2;
    QWidget* tsid3v1;
    QWidget* tsmoretags;
    QWidget* tscover;
    QLabel* lbid3v2caption;
    QLabel* lbid3v1caption;
    QPlainTextEdit* id3v2kommentar;
    QComboBox* id3v2typ;
    QComboBox* ID3v1typ;
    QSpinBox* id3v2synpos;
    QCheckBox* cbunicode;
    QListWidget* lbmoretags;
    QComboBox* cbxCover;
    QLabel* imgcover;
    QPushButton* b_coverhinzu;
    QPushButton* b_coverloeschen;
    QPushButton* b_coverexport;
    QPushButton* b_erkennen;
    QPushButton* b_umbenennen;
    QLabel* lbstatus;
    QPushButton* b_vorherige;
    QPushButton* b_naechste;
    QPushButton* b_ok;
    QPushButton* b_abbruch;

    // The file dialogs (tests answer in their place): a file to open, a file to save to.
    std::function<QString(QWidget* owner, const QString& caption, const QString& folder, const QString& filter)>
        chooseFile;
    std::function<QString(QWidget* owner, const QString& caption, const QString& proposal)> chooseSaveFile;

    // The line edit of a text field ("Titel:" of the "Tag" page: id3v2titel); null for the comment
    // and the genre, which have controls of their own.
    QLineEdit* lineEdit(TagSide side, EditorField field) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildInfoPanel();
    QWidget* buildRatingPanel();
    QWidget* buildTagPage(TagSide side);
    QWidget* buildMoreTagsPage();
    QWidget* buildCoverPage();
    QWidget* buildButtons();
    void connectFields();

    // Shows everything the model holds; firstPage: the first page the file has becomes active.
    void showAll(bool firstPage);
    void showFields();
    void showRatingGroups();
    void showPictures(int current);
    void showPicture(int index);
    void showCaption();
    void showFileName();
    void rotateFileName();

    void edited(TagSide side, EditorField field, const QString& text);
    void addGroup();
    void removeGroup();
    void addPicture();
    void exportPicture();
    void deleteTag(TagSide side);
    void renameFile();
    void recognise();
    void play();
    void leave(Rtageditextoutaktion action);
    // Opens a dropped file after the shown one was finished.
    void openDropped(const QString& path);

    LanguageStore& languages_;
    TagEditorModel model_;
    TTageditorFingerprintDlg* fTageditorFingerprintDlg;
    QString dbPath_;                    // the caller's fingerprint store, for "Erkennen"
    QString iniName_;                   // and its settings file
    QHash<int, QLineEdit*> lineEdits_;  // key: side * 100 + field
    QTimer marquee_;
    QString marqueeText_;
    bool filling_ = false;  // the controls are being filled from the model, not edited
};
