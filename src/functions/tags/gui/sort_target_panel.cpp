/*
 * Builds the panel that sets where sorted groups go: either the media files' source folder or a
 * typed or chosen one, and whether a group's single file is moved. The check box decides whether
 * the folder controls are enabled, and target() reads all three choices into a SortTarget.
 */
#include "functions/tags/gui/sort_target_panel.h"

#include "collection/gui/folder_chooser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TSortTargetPanel::TSortTargetPanel(int number, QWidget* parent)
    : QWidget(parent),
      usequell_check(new QCheckBox(tr("Quellverzeichnis der Mediendateien"), this)),
      zielverzeingabe(new QLineEdit(this)),
      zielpfadwaehlen(new QPushButton(tr("Wählen"), this)),
      c_einzeldateiensortieren(new QRadioButton(tr("auch einzelne Dateien verschieben (wenn nur eine  "
                                                   "Datei des gewählten Sortierkriteriums vorhanden)"),
                                                this)),
      c_einzeldateiennichtsortieren(new QRadioButton(
          tr("erst sortieren wenn mehrere Dateien des gewählten Sortierkriteriums vorhanden sind oder das "
             "Zielverzeichnis bereits existiert."),
          this))
{
    // The panel number is appended to the check box, edit and button names so the two forms'
    // panels stay apart.
    const QString n = QString::number(number);
    usequell_check->setObjectName(QStringLiteral("usequell_check") + n);
    zielverzeingabe->setObjectName(QStringLiteral("zielverzeingabe_") + n);
    zielpfadwaehlen->setObjectName(QStringLiteral("zielpfadwaehlen") + n);
    c_einzeldateiensortieren->setObjectName(QStringLiteral("c_einzeldateiensortieren"));
    c_einzeldateiennichtsortieren->setObjectName(QStringLiteral("c_einzeldateiennichtsortieren"));
    const SortTarget defaults;
    usequell_check->setChecked(defaults.usequell);
    // The two radio buttons share this panel as parent and so exclude each other; setting them
    // opposite starts exactly one checked.
    c_einzeldateiensortieren->setChecked(defaults.einzeldateiensortieren);
    c_einzeldateiennichtsortieren->setChecked(!defaults.einzeldateiensortieren);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(usequell_check, 0, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Anderes:"), this), 1, 0);
    layout->addWidget(zielverzeingabe, 1, 1);
    layout->addWidget(zielpfadwaehlen, 1, 2);
    layout->addWidget(c_einzeldateiensortieren, 2, 0, 1, 3);
    layout->addWidget(c_einzeldateiennichtsortieren, 3, 0, 1, 3);
    // Called once by hand, since clicked is emitted only on user clicks and not for the setChecked
    // above.
    usequell_checkClick();
    connect(usequell_check, &QCheckBox::clicked, this, &TSortTargetPanel::usequell_checkClick);
    connect(zielpfadwaehlen, &QPushButton::clicked, this, &TSortTargetPanel::zielpfadwaehlenClick);
}

SortTarget TSortTargetPanel::target() const
{
    // Only the first radio button is read; the second radio button holds the opposite choice.
    return {.usequell = usequell_check->isChecked(),
            .zielverzeichnis = zielverzeingabe->text(),
            .einzeldateiensortieren = c_einzeldateiensortieren->isChecked()};
}

void TSortTargetPanel::usequell_checkClick()
{
    const bool other = !usequell_check->isChecked();
    zielverzeingabe->setEnabled(other);
    zielpfadwaehlen->setEnabled(other);
}

void TSortTargetPanel::zielpfadwaehlenClick()
{
    // An empty result leaves the folder text as it was; the current text is passed as the starting
    // point.
    const QString chosen = chooseFolder(this, tr("Bitte Verzeichnis wählen"), zielverzeingabe->text());
    if (!chosen.isEmpty())
        zielverzeingabe->setText(chosen);
}
