/*
 * Builds the form for copying whole tags between ID3v1 and ID3v2, deleting tags or the cover,
 * exporting the cover, and one operation on a single field. The single-field target box follows
 * the chosen operation: deleting needs no target, so the box is cleared and disabled. options()
 * reads every control into CopyTagsOptions, and the start button passes that, with closer(), to
 * startCopyTags when clicked.
 */
#include "functions/tags/gui/tagskopierenentfernen_form.h"

#include "functions/tags/gui/form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A box of the seven fields without the empty item, nothing chosen.
QComboBox* newPlainFieldBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    // Dropping the first item leaves each index one lower than in tagFieldChoiceItems;
    // tagFieldFromPlainChoice in options() turns it back into a field.
    box->addItems(tagFieldChoiceItems().mid(1));
    box->setCurrentIndex(-1);
    return box;
}
}  // namespace

TDI_funktion_tagskopierenentfernen::TDI_funktion_tagskopierenentfernen(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_tagskopierenentfernen"), tr("ID3-Tags kopieren oder entfernen"),
                      parent)
{
    QGroupBox* box = panel();
    tk_1to2 = newCheckBox(box, QStringLiteral("tk_1to2"),
                          tr("ID3v1 Tag (wenn vorhanden) vollständig in den ID3v2 Tag kopieren"), false);
    tk_2to1 = newCheckBox(box, QStringLiteral("tk_2to1"),
                          tr("ID3v2 Tag (wenn vorhanden) vollständig in den ID3v1 Tag kopieren"), false);
    tk_1kill = newCheckBox(box, QStringLiteral("tk_1kill"), tr("ID3v1 Tag löschen"), false);
    tk_2kill = newCheckBox(box, QStringLiteral("tk_2kill"), tr("ID3v2 Tag löschen"), false);
    tk_Coverkill = newCheckBox(box, QStringLiteral("tk_Coverkill"), tr("Cover löschen"), false);
    tk_coverexport = newCheckBox(box, QStringLiteral("tk_coverexport"),
                                 tr("Cover exportieren und als Bilddatei abspeichern"), false);
    tk_einzeltag = newCheckBox(box, QStringLiteral("tk_einzeltag"), tr("Tag"), false);
    tk_einzeltag_vontag = newPlainFieldBox(box, QStringLiteral("tk_einzeltag_vontag"));
    tk_einzeltag_funktion = new QComboBox(box);
    tk_einzeltag_funktion->setObjectName(QStringLiteral("tk_einzeltag_funktion"));
    // options() casts the item index straight to SingleFieldOperation, so this order of delete,
    // copy, move and swap must match that enumeration.
    tk_einzeltag_funktion->addItems({tr("löschen"), tr("kopieren in"), tr("verschieben in"), tr("tauschen mit")});
    tk_einzeltag_funktion->setCurrentIndex(-1);
    tk_einzeltag_nachtag = newPlainFieldBox(box, QStringLiteral("tk_einzeltag_nachtag"));

    rows()->addWidget(newTextLabel(box,
                                   tr("Diese Funktion ermöglicht es den ganzen Tag oder auch "
                                      "einzelne Tags zu kopieren oder zu entfernen.")));
    // Each of the six whole-tag actions is an independent check box on its own row, so several can
    // be chosen together.
    for (QCheckBox* check : {tk_1to2, tk_2to1, tk_1kill, tk_2kill, tk_Coverkill, tk_coverexport})
        rows()->addWidget(check);
    rows()->addWidget(new QLabel(tr("Vorgang für ein einzelnes Tag: (ID3v1 und ID3v2)"), box));
    auto* single = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{tk_einzeltag, tk_einzeltag_vontag, tk_einzeltag_funktion,
                                                           tk_einzeltag_nachtag})
        single->addWidget(widget);
    single->addStretch();
    rows()->addLayout(single);
    tagskopieren_start = addStartButton(QStringLiteral("tagskopieren_start"));

    // currentIndexChanged also fires when the index is set in code, so the target box follows
    // every change, not only the user's.
    connect(tk_einzeltag_funktion, &QComboBox::currentIndexChanged, this, [this] { tk_einzeltag_funktionChange(); });
    connect(tagskopieren_start, &QPushButton::clicked, this, [this] { startCopyTags(options(), closer()); });
}

void TDI_funktion_tagskopierenentfernen::tk_einzeltag_funktionChange()
{
    // Index 0 is "löschen"; no choice (-1) and the three other operations all leave the target box
    // enabled.
    const bool deletes = tk_einzeltag_funktion->currentIndex() == 0;
    if (deletes)
        tk_einzeltag_nachtag->setCurrentIndex(-1);
    tk_einzeltag_nachtag->setEnabled(!deletes);
}

CopyTagsOptions TDI_funktion_tagskopierenentfernen::options() const
{
    CopyTagsOptions options;
    options.tk_1to2 = tk_1to2->isChecked();
    options.tk_2to1 = tk_2to1->isChecked();
    options.tk_1kill = tk_1kill->isChecked();
    options.tk_2kill = tk_2kill->isChecked();
    options.tk_Coverkill = tk_Coverkill->isChecked();
    options.tk_coverexport = tk_coverexport->isChecked();
    options.tk_einzeltag = tk_einzeltag->isChecked();
    options.einzeltag.source = tagFieldFromPlainChoice(tk_einzeltag_vontag->currentIndex());
    const int operation = tk_einzeltag_funktion->currentIndex();
    // With no operation chosen (-1), the default operation of CopyTagsOptions is left in place
    // instead of casting -1.
    if (operation >= 0)
        options.einzeltag.operation = static_cast<SingleFieldOperation>(operation);
    // A target cleared by choosing delete reaches tagFieldFromPlainChoice as -1, the same as a
    // source with nothing chosen.
    options.einzeltag.target = tagFieldFromPlainChoice(tk_einzeltag_nachtag->currentIndex());
    return options;
}
