#pragma once

#include "functions/tags/gui/tag_function_form.h"
#include "functions/tags/tags_from_names.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Step 3 of "Eintragen von ID3-Tags / aus Dateinamen": the name's pattern, the fixed values and the
// start.
class TDI_funktion_tagsausdateinamen : public TagFunctionForm {
    Q_OBJECT
public:
    explicit TDI_funktion_tagsausdateinamen(QWidget* parent = nullptr);

    TagsFromNamesOptions options() const;

    QCheckBox* id3ausdateiname;
    std::array<QComboBox*, 4> wahl;
    std::array<QLineEdit*, 3> separator;  // Separator1, separator2, separator3
    QCheckBox* cbSeperatorennurgueltigwennLeerzeichen;
    QComboBox* wahlsonst;
    QCheckBox* verzalsalbumeintragen;
    QCheckBox* album_eintragen;
    QLineEdit* E_album;
    QCheckBox* Jahr_eintragen;
    QLineEdit* e_jahr;
    QCheckBox* genre_eintragen;
    QComboBox* E_genre;
    QCheckBox* gruppewertung_eintragen;
    QSpinBox* e_wertung;
    QLineEdit* e_gruppe;
    QCheckBox* Cover_eintragen;
    QLineEdit* e_Cover;
    QPushButton* btnCoverAuto;
    QPushButton* btnCoverwaehlen;
    QCheckBox* tagmerge;
    QCheckBox* id3v2erstellen;
    QCheckBox* id3v2loeschen;
    QPushButton* id3nachtragen_start;

private:
    // A value field follows its check box: enabled while it is on, emptied when it goes off.
    void followCheckBox(QCheckBox* box, QWidget* value, const std::function<void()>& empty);
    // The check boxes after the rules of the core.
    void applyRules(void (*rule)(TagsFromNamesOptions&));
    void btnCoverAutoClick();
    void btnCoverwaehlenClick();
};
