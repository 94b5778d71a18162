/*
 * Edits the three folder lists that steer the automatic selection of duplicates: preferred for
 * deleting, better kept, and never deleted. Each list widget is filled from, and changed together
 * with, one QStringList in the session's AutoSelectionDirectories. The lists are edited in place,
 * so every add or clear reaches the session at once, however the dialog is closed; Ok only
 * accepts.
 */
#include "functions/duplicates/gui/autowahl_options_dialog.h"

#include "collection/gui/folder_chooser.h"
#include "functions/duplicates/auto_selection_directories.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both helpers only set the object name, for lookup by name elsewhere.
QPushButton* namedButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QListWidget* namedList(const QString& name, QWidget* parent)
{
    auto* box = new QListWidget(parent);
    box->setObjectName(name);
    return box;
}
}  // namespace

Tzusatzoptionen_autowahl::Tzusatzoptionen_autowahl(QWidget* parent)
    : QDialog(parent),
      verz_bevorzugt(namedList(QStringLiteral("verz_bevorzugt"), this)),
      verz_moeglichstnicht(namedList(QStringLiteral("verz_moeglichstnicht"), this)),
      verz_nicht(namedList(QStringLiteral("verz_nicht"), this)),
      h1(namedButton(tr("Hinzufügen"), QStringLiteral("h1"), this)),
      h2(namedButton(tr("Hinzufügen"), QStringLiteral("h2"), this)),
      h3(namedButton(tr("Hinzufügen"), QStringLiteral("h3"), this)),
      l1(namedButton(tr("Löschen"), QStringLiteral("l1"), this)),
      l2(namedButton(tr("Löschen"), QStringLiteral("l2"), this)),
      l3(namedButton(tr("Löschen"), QStringLiteral("l3"), this)),
      b_ok(namedButton(tr("Ok"), QStringLiteral("b_ok"), this))
{
    setObjectName(QStringLiteral("Tzusatzoptionen_autowahl"));
    setWindowTitle(tr("Einstellungen zur automatischen Auswahl"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(tr("Hier können Sie die automatische Auswahl beeinflussen, welche ohne weitere Einstellung "
                      "jeweils die bessere Datei erhält."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // The lambdas made in addGroup keep references to these session lists, so the lists must
    // outlive the dialog.
    AutoSelectionDirectories& lists = session().state<AutoSelectionDirectories>();
    // The groups appear top to bottom in the order of these calls.
    addGroup(tr("in folgenden Verzeichnissen bevorzugt löschen"), tr("(erster Eintrag hat die höchste Löschpriorität)"),
             verz_bevorzugt, h1, l1, lists.verz_bevorzugt);
    addGroup(tr("In folgenden Verzeichnissen möglichst nicht löschen"), {}, verz_moeglichstnicht, h2, l2,
             lists.verz_moeglichstnicht);
    addGroup(tr("In folgenden Verzeichnissen überhauptnichts löschen"), {}, verz_nicht, h3, l3, lists.verz_nicht);
    layout->addWidget(new QLabel(tr("Alle Verzeichnisangaben gelten incl. ihren Unterverzeichnisen !"), this));
    layout->addWidget(b_ok, 0, Qt::AlignRight);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    TFormHook::hook(this);
}

void Tzusatzoptionen_autowahl::addGroup(const QString& caption, const QString& note, QListWidget* box, QPushButton* add,
                                        QPushButton* clear, QStringList& entries)
{
    auto* group = new QGroupBox(caption, this);
    auto* groupLayout = new QVBoxLayout(group);
    if (!note.isEmpty())
        groupLayout->addWidget(new QLabel(note, group));
    auto* row = new QHBoxLayout;
    row->addWidget(box, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch();
    row->addLayout(buttons);
    groupLayout->addLayout(row);
    // Requires the dialog's layout to be the QVBoxLayout the constructor set before any addGroup
    // call.
    static_cast<QVBoxLayout*>(layout())->addWidget(group);

    box->addItems(entries);
    add->setToolTip(tr("Hinzufügen eines bevorzugten Löschverzeichnisses"));
    // A cancelled choice (an empty folder) changes nothing. A chosen folder becomes the start for
    // the next choice in any of the three lists, and the list shows the stored entry form rather
    // than the raw folder. A folder chosen twice is appended twice.
    connect(add, &QPushButton::clicked, this, [this, box, &entries] {
        QString& last = session().state<AutoSelectionDirectories>().lastChosenFolder;
        const QString folder = chooseFolder(this, tr("Bitte Verzeichnis wählen"), last);
        if (folder.isEmpty())
            return;
        last = folder;
        entries << directoryEntry(folder);
        box->addItem(entries.last());
    });
    // Empties the whole list, both in the session and on screen, not a selected entry.
    connect(clear, &QPushButton::clicked, this, [box, &entries] {
        entries.clear();
        box->clear();
    });
}
