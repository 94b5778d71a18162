/*
 * Builds the settings form for sorting media files into folders by their tags. It has three key
 * rows, each a tag-field choice with a "first letter only" box, then the target panel and the
 * start button. The constructor seeds each row from a default-constructed SortByTagsOptions. When
 * the start button is clicked, options() reads the same controls back into that struct, so the
 * rows and the struct members must stay paired.
 */
#include "functions/tags/gui/sortierennachtags_form.h"

#include "functions/tags/gui/form_controls.h"
#include "functions/tags/gui/sort_target_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDI_funktion_sortierennachtags::TDI_funktion_sortierennachtags(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_sortierennachtags"),
                      tr("Mediendateien nach den Tags sortieren (Verzeichnisse erzeugen)"), parent)
{
    const SortByTagsOptions defaults;
    QGroupBox* box = panel();
    const QString firstLetter = tr("nur erster Buchstabe");
    auto* keys = new QGridLayout;
    // Each row takes its object name from the option member it fills, and the check box gets that
    // name with "_eb" appended, e.g. "ID3_sort1" and "ID3_sort1_eb". The created controls are
    // written through the references into the form's own members.
    const auto keyRow = [&](int row, const QString& label, const QString& name, const SortKeyField& initial,
                            QComboBox*& field, QCheckBox*& first) {
        field = newFieldChoiceBox(box, name, initial.field);
        first = newCheckBox(box, name + QStringLiteral("_eb"), firstLetter, initial.firstLetter);
        keys->addWidget(new QLabel(label, box), row, 0);
        keys->addWidget(field, row, 1);
        keys->addWidget(first, row, 2);
    };
    keyRow(0, tr("Sortieren nach:"), QStringLiteral("ID3_sort1"), defaults.ID3_sort1, ID3_sort1, ID3_sort1_eb);
    keyRow(1, QStringLiteral(" - "), QStringLiteral("ID3_sort2"), defaults.ID3_sort2, ID3_sort2, ID3_sort2_eb);
    keyRow(2, tr("zusätzlich Unterverzeichnis erzeugen"), QStringLiteral("ID3_sort_unterverz"),
           defaults.ID3_sort_unterverz, ID3_sort_unterverz, ID3_sort_unterverz_eb);
    ziel = new TSortTargetPanel(1, box);
    rows()->addLayout(keys);
    rows()->addWidget(ziel);
    // addStartButton appends its row to rows(), so it must come after every row and the target
    // panel to end up last.
    nachalbensortieren_start = addStartButton(QStringLiteral("nachalbensortieren_start"));
    connect(nachalbensortieren_start, &QPushButton::clicked, this,
            [this] { startSortByTags(options(), closer(), formPreviewFiles); });
}

SortByTagsOptions TDI_funktion_sortierennachtags::options() const
{
    return {.ID3_sort1 = {chosenField(ID3_sort1), ID3_sort1_eb->isChecked()},
            .ID3_sort2 = {chosenField(ID3_sort2), ID3_sort2_eb->isChecked()},
            .ID3_sort_unterverz = {chosenField(ID3_sort_unterverz), ID3_sort_unterverz_eb->isChecked()},
            .target = ziel->target()};
}
