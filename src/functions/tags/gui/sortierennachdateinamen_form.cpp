/*
 * Builds the form that sorts media files into folders by parts of their names: four separator
 * characters, a minimum count of characters before a separator, the blank rule and the target
 * panel. options() reads these controls when the start button is clicked and passes them to
 * startSortByNames.
 */
#include "functions/tags/gui/sortierennachdateinamen_form.h"

#include "functions/tags/gui/form_controls.h"
#include "functions/tags/gui/sort_target_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDI_funktion_sortierennachdateinamen::TDI_funktion_sortierennachdateinamen(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_sortierennachdateinamen"),
                      tr("Mediendateien nach Teilen der Dateinamen sortieren (Verzeichnisse erzeugen)"), parent)
{
    // Defaults give the initial text of every separator, the minimum count and the blank rule.
    const SortByNamesOptions defaults;
    QGroupBox* box = panel();
    auto* separators = new QHBoxLayout;
    separators->addWidget(new QLabel(tr("Trennzeichen: "), box));
    for (int k = 0; k < 4; ++k) {
        // Each separator edit takes one character and sits in one row with the caption.
        trennzeichen[k] = newCharacterEdit(box, QStringLiteral("trennzeichen%1").arg(k + 1), defaults.trennzeichen[k]);
        separators->addWidget(trennzeichen[k]);
    }
    separators->addStretch();
    // A plain line edit: the minimum count is taken as text, with no number check here.
    mindestanzzeichen = new QLineEdit(defaults.mindestanzzeichen, box);
    mindestanzzeichen->setObjectName(QStringLiteral("mindestanzzeichen"));
    mindestanzzeichen->setMaximumWidth(60);
    auto* minimum = new QHBoxLayout;
    minimum->addWidget(new QLabel(tr("Mindestens "), box));
    minimum->addWidget(mindestanzzeichen);
    minimum->addWidget(new QLabel(tr("Zeichen vor dem Trennzeichen nötig."), box));
    minimum->addStretch();
    cbSeperatorennurgueltigwennLeerzeichen =
        newCheckBox(box, QStringLiteral("cbSeperatorennurgueltigwennLeerzeichen"),
                    tr("Seperatoren nur gültig mit Leerzeichen davor und dahinter"),
                    defaults.cbSeperatorennurgueltigwennLeerzeichen);
    // Panel number 2 makes its control names end in 2.
    ziel = new TSortTargetPanel(2, box);
    rows()->addLayout(separators);
    rows()->addLayout(minimum);
    rows()->addWidget(cbSeperatorennurgueltigwennLeerzeichen);
    rows()->addWidget(ziel);
    nachdateinamenvergleichen_start = addStartButton(QStringLiteral("nachdateinamenvergleichen_start"));
    // Options are read on each click, so changes made after opening count.
    connect(nachdateinamenvergleichen_start, &QPushButton::clicked, this,
            [this] { startSortByNames(options(), closer(), formPreviewFiles); });
}

SortByNamesOptions TDI_funktion_sortierennachdateinamen::options() const
{
    SortByNamesOptions options;
    for (int k = 0; k < 4; ++k)
        options.trennzeichen[k] = trennzeichen[k]->text();
    options.mindestanzzeichen = mindestanzzeichen->text();
    options.cbSeperatorennurgueltigwennLeerzeichen = cbSeperatorennurgueltigwennLeerzeichen->isChecked();
    // The target panel reads its own controls.
    options.target = ziel->target();
    return options;
}
