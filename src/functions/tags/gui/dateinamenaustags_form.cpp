/*
 * Builds the form for renaming files from their tags: four field choices with three separators
 * between them, framed by a start and a stop text, plus the options below. The controls are the
 * only state; options() reads them into a NamesFromTagsOptions and showOptions writes one back, so
 * a change of field choice round-trips through both. The start button hands the options read at
 * click time to startNamesFromTags.
 */
#include "functions/tags/gui/dateinamenaustags_form.h"

#include "functions/tags/gui/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TDI_funktion_dateinamenaustags::TDI_funktion_dateinamenaustags(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_dateinamenaustags"), tr("Ändern von Dateinamen aus den Tags"),
                      parent)
{
    // Default options supply the initial field choices here and, through showOptions below, every
    // other control's state.
    const NamesFromTagsOptions defaults;
    QGroupBox* box = panel();
    for (int k = 0; k < 4; ++k)
        n_wahl[k] = newFieldChoiceBox(box, QStringLiteral("n_wahl%1").arg(k + 1), defaults.n_wahl[k]);
    // The separators start empty; showOptions fills them and sets which are enabled.
    for (int k = 0; k < 3; ++k)
        n_separator[k] = newCharacterEdit(box, QStringLiteral("n_separator%1").arg(k + 1), {});
    n_starttext = new QLineEdit(box);
    n_starttext->setObjectName(QStringLiteral("n_starttext"));
    n_stoptext = new QLineEdit(box);
    n_stoptext->setObjectName(QStringLiteral("n_stoptext"));
    cbTrennermitLeerzeichen = newCheckBox(box, QStringLiteral("cbTrennermitLeerzeichen"),
                                          tr("Trenner mit Leerzeichen umschließen (davor und dahinter)"), false);
    cbauchwennnichtalle = newCheckBox(box, QStringLiteral("cbauchwennnichtalle"),
                                      tr("Datei auch dann umbenennen, wenn nicht alle gewählten "
                                         "Informationen in den Mediendateien vorhanden sind"),
                                      false);
    cbnurdateinamensrep =
        newCheckBox(box, QStringLiteral("cbnurdateinamensrep"),
                    tr("Funktion nur ausführen wenn folgendes Zeichen im Dateinamen existiert:"), false);
    nur_dateinamensrep_zeichen = newCharacterEdit(box, QStringLiteral("nur_dateinamensrep_zeichen"), {});

    auto* pattern = new QHBoxLayout;
    pattern->addWidget(n_starttext);
    for (int k = 0; k < 4; ++k) {
        pattern->addWidget(n_wahl[k]);
        if (k < 3)
            pattern->addWidget(n_separator[k]);
    }
    pattern->addWidget(n_stoptext);
    auto* repair = new QHBoxLayout;
    repair->addWidget(cbnurdateinamensrep);
    repair->addWidget(nur_dateinamensrep_zeichen);
    repair->addStretch();
    rows()->addWidget(newTextLabel(box,
                                   tr("Diese Funktion gibt allen Dateien einheitliche Dateinamen "
                                      "(benennt sie um) sofern die Mediendateien Tags beinhalten.")));
    rows()->addWidget(new QLabel(tr("Aufbau der neuen Dateinamen:"), box));
    rows()->addLayout(pattern);
    rows()->addWidget(
        newTextLabel(box, tr("(ist keiner der oben gewählten Einträge vorhanden, wird die Datei übersprungen)")));
    rows()->addWidget(cbTrennermitLeerzeichen);
    rows()->addWidget(cbauchwennnichtalle);
    rows()->addLayout(repair);
    dateinamennachtragen_start = addStartButton(QStringLiteral("dateinamennachtragen_start"));

    // Runs before the boxes are connected, so filling in the defaults calls no handler.
    showOptions(defaults);
    // Only boxes 2 to 4 react to a change; the first field choice is never passed to n_wahlChange.
    for (int k = 1; k < 4; ++k)
        connect(n_wahl[k], &QComboBox::currentIndexChanged, this, [this, k] { n_wahlChange(k); });
    connect(dateinamennachtragen_start, &QPushButton::clicked, this,
            [this] { startNamesFromTags(options(), closer(), formPreviewFiles); });
}

// Reads each control as it stands; chosenField maps the box index back to a TagField.
NamesFromTagsOptions TDI_funktion_dateinamenaustags::options() const
{
    NamesFromTagsOptions options;
    for (int k = 0; k < 4; ++k)
        options.n_wahl[k] = chosenField(n_wahl[k]);
    for (int k = 0; k < 3; ++k)
        options.n_separator[k] = n_separator[k]->text();
    options.n_starttext = n_starttext->text();
    options.n_stoptext = n_stoptext->text();
    options.cbTrennermitLeerzeichen = cbTrennermitLeerzeichen->isChecked();
    options.cbauchwennnichtalle = cbauchwennnichtalle->isChecked();
    options.cbnurdateinamensrep = cbnurdateinamensrep->isChecked();
    options.nur_dateinamensrep_zeichen = nur_dateinamensrep_zeichen->text();
    return options;
}

void TDI_funktion_dateinamenaustags::showOptions(const NamesFromTagsOptions& options)
{
    for (int k = 0; k < 4; ++k) {
        // The blocker lives for one loop pass and stops chooseField from emitting
        // currentIndexChanged, which would call n_wahlChange again while its own showOptions is
        // still running.
        const QSignalBlocker quiet(n_wahl[k]);
        chooseField(n_wahl[k], options.n_wahl[k]);
    }
    for (int k = 0; k < 3; ++k) {
        n_separator[k]->setText(options.n_separator[k]);
        // Separator k stands between fields k and k+1, so it is enabled only when the field after
        // it is chosen: with n_wahl[2] set to None, n_separator[1] is greyed out.
        n_separator[k]->setEnabled(options.n_wahl[k + 1] != TagField::None);
    }
    n_starttext->setText(options.n_starttext);
    n_stoptext->setText(options.n_stoptext);
    cbTrennermitLeerzeichen->setChecked(options.cbTrennermitLeerzeichen);
    cbauchwennnichtalle->setChecked(options.cbauchwennnichtalle);
    cbnurdateinamensrep->setChecked(options.cbnurdateinamensrep);
    nur_dateinamensrep_zeichen->setText(options.nur_dateinamensrep_zeichen);
}

void TDI_funktion_dateinamenaustags::n_wahlChange(int k)
{
    // Reads the current controls, lets chainFieldChoices adjust them for box k, and writes the
    // result back in one go.
    NamesFromTagsOptions changed = options();
    chainFieldChoices(changed, k);
    showOptions(changed);
}
