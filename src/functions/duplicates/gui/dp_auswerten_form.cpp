/*
 * Builds the result page of a duplicate search and keeps its buttons in step with the result
 * state. refresh() asks resultStepState() whether a result is pending and whether a selection list
 * exists. It enables the selection buttons by the first and the list buttons by the second, and
 * shows the status text with either the OK icon or the warning icon. Every action (automatic
 * selection, viewing, deleting, moving, manual evaluation) runs modally or through the shared
 * status dialog and then calls refresh(), so the page shows the state the action left behind.
 */
#include "functions/duplicates/gui/dp_auswerten_form.h"

#include "collection/gui/folder_chooser.h"
#include "exec/debug_log.h"
#include "exec/gui/status_dialog.h"
#include "exec/gui/status_dialog_run_log.h"
#include "exec/gui/text_editor.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/gui/auswerten_window.h"
#include "functions/duplicates/gui/autowahl_options_dialog.h"
#include "functions/duplicates/result_step.h"
#include "functions/duplicates/selection_list_run.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Gives each button an object name equal to the member it is stored in.
QPushButton* namedButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

QLabel* textLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Both status icons start hidden; refresh() shows exactly one of them, the warning icon when the
// status asks for attention and the OK icon otherwise. The standard icon is rendered at 32 by 32
// pixels.
QLabel* statusIcon(QStyle::StandardPixmap picture, const QString& name, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(name);
    icon->setPixmap(parent->style()->standardIcon(picture).pixmap(32, 32));
    icon->hide();
    return icon;
}
}  // namespace

TDI_dpAuswerten::TDI_dpAuswerten(QWidget* parent)
    : QWidget(parent),
      auto_optionen(namedButton(tr("Einstellungen"), QStringLiteral("auto_optionen"), this)),
      auto_auswahlfortsetzen(namedButton(tr("Autom. Auswahl starten"), QStringLiteral("auto_auswahlfortsetzen"), this)),
      auto_betrachten(namedButton(tr("Duplikate betrachten"), QStringLiteral("auto_betrachten"), this)),
      auto_loeschen(namedButton(tr("Duplikate löschen"), QStringLiteral("auto_loeschen"), this)),
      auto_verschieben(namedButton(tr("Duplikate verschieben"), QStringLiteral("auto_verschieben"), this)),
      cbVerschiebenMitVerzeichnissen(new QCheckBox(tr("Verzeichnisstruktur im Zielpfad erzeugen"), this)),
      man_auswahlfortsetzen(namedButton(tr("Man. Auswahl fortsetzen"), QStringLiteral("man_auswahlfortsetzen"), this)),
      P_Status(new QLabel(this)),
      imgStatusOk(statusIcon(QStyle::SP_DialogApplyButton, QStringLiteral("imgStatusOk"), this)),
      imgStatusAchtung(statusIcon(QStyle::SP_MessageBoxWarning, QStringLiteral("imgStatusAchtung"), this)),
      b_fertig(namedButton(tr("Abschließen"), QStringLiteral("b_fertig"), this))
{
    setObjectName(QStringLiteral("TDI_dpAuswerten"));
    cbVerschiebenMitVerzeichnissen->setObjectName(QStringLiteral("cbVerschiebenMitVerzeichnissen"));
    // Moving keeps the folder structure by default; the box is read again on every move, so a
    // change applies to the next move.
    cbVerschiebenMitVerzeichnissen->setChecked(true);
    P_Status->setObjectName(QStringLiteral("P_Status"));
    P_Status->setWordWrap(true);

    auto* automatic = new QGroupBox(tr("autom. Auswahl"), this);
    automatic->setObjectName(QStringLiteral("GB_autoauswahl"));
    auto* automaticLayout = new QVBoxLayout(automatic);
    automaticLayout->addWidget(textLabel(tr("Mit dieser Funktion können Sie automatisch eine Liste aller  entfernbaren "
                                            "Duplikate erstellen lassen. Es wird nichts automatisch gelöscht!"),
                                         automatic));
    auto* selectionRow = new QHBoxLayout;
    selectionRow->addWidget(auto_optionen);
    selectionRow->addStretch();
    selectionRow->addWidget(auto_auswahlfortsetzen);
    automaticLayout->addLayout(selectionRow);
    automaticLayout->addWidget(
        textLabel(tr("Die erstellte Liste können Sie dann betrachten und dann entscheiden ob Sie "
                     "die Dateien wirklich löschen oder auch verschieben wollen."),
                  automatic));
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(auto_betrachten);
    listRow->addWidget(auto_loeschen);
    listRow->addWidget(auto_verschieben);
    automaticLayout->addLayout(listRow);
    automaticLayout->addWidget(cbVerschiebenMitVerzeichnissen, 0, Qt::AlignRight);

    auto* manual = new QGroupBox(tr("man. Auswahl"), this);
    manual->setObjectName(QStringLiteral("GB_manauswahl"));
    auto* manualLayout = new QVBoxLayout(manual);
    manualLayout->addWidget(
        textLabel(tr("Mit dieser Funktion können Sie über Dialogauswahl selbst bestimmen, welche der "
                     "Duplikate Sie behalten möchten, und welche nicht."),
                  manual));
    manualLayout->addWidget(man_auswahlfortsetzen, 0, Qt::AlignRight);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(imgStatusOk);
    statusRow->addWidget(imgStatusAchtung);
    statusRow->addWidget(P_Status, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(statusRow);
    layout->addWidget(automatic);
    layout->addWidget(manual);
    layout->addStretch();
    layout->addWidget(b_fertig, 0, Qt::AlignRight);

    // The options dialog lives on the stack only for the time of its modal exec().
    connect(auto_optionen, &QPushButton::clicked, this, [this] { Tzusatzoptionen_autowahl(this).exec(); });
    // The new list opens only when the automatic selection completed; any other outcome just
    // refreshes the page.
    connect(auto_auswahlfortsetzen, &QPushButton::clicked, this, [this] {
        if (startAutoSelection().outcome == AutoSelectionOutcome::Completed)
            showList(dataFolderFile(autoSelectionListFile));
        refresh();
    });
    // listToView() gives an empty path when there is nothing to show, and then no editor opens.
    connect(auto_betrachten, &QPushButton::clicked, this, [this] {
        const QString list = listToView();
        if (!list.isEmpty())
            showList(list);
    });
    connect(auto_loeschen, &QPushButton::clicked, this, &TDI_dpAuswerten::deleteListed);
    connect(auto_verschieben, &QPushButton::clicked, this, &TDI_dpAuswerten::moveListed);
    connect(man_auswahlfortsetzen, &QPushButton::clicked, this, [this] {
        DebugLog(QStringLiteral("Spezialfunktionenmenü: Verarbeitung fortsetzen (manuell)!"));
        // The evaluation window opens only when a pending result could be loaded; the page
        // refreshes in either case.
        if (loadPendingResult())
            Tauswerten::anzeigen(this);
        refresh();
    });
    connect(b_fertig, &QPushButton::clicked, this, [] {
        // The page closes only when finishEvaluation accepts the finish at the current time;
        // otherwise it stays open.
        if (finishEvaluation(QDateTime::currentDateTime()))
            CloseCW();
    });

    // These five actions start disabled; the refresh() below enables each of them from the result
    // state.
    for (QPushButton* action :
         {auto_optionen, auto_auswahlfortsetzen, auto_betrachten, auto_loeschen, auto_verschieben})
        action->setEnabled(false);
    TFormHook::hook(this);
    refresh();
}

void TDI_dpAuswerten::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The state is read again on every show, after the base handler has run.
    refresh();
}

void TDI_dpAuswerten::refresh()
{
    const ResultStepState state = resultStepState();
    // The two conditions are checked on their own. Options and both continue buttons need a
    // pending result, and the three list buttons need an existing list, so either group can be on
    // while the other is off.
    for (QPushButton* button : {auto_optionen, auto_auswahlfortsetzen, man_auswahlfortsetzen})
        button->setEnabled(state.resultPending);
    const ResultStepStatus status = resultStepStatus(state);
    P_Status->setText(status.text);
    imgStatusAchtung->setVisible(status.attention);
    imgStatusOk->setVisible(!status.attention);
    for (QPushButton* button : {auto_betrachten, auto_loeschen, auto_verschieben})
        button->setEnabled(state.listPresent);
}

// Opens the list in a modal text editor. If openFile fails, nothing is shown, and the page
// refreshes either way.
void TDI_dpAuswerten::showList(const QString& path)
{
    TTextEditor editor(this);
    if (editor.openFile(path))
        editor.exec();
    refresh();
}

TStatusdlg& TDI_dpAuswerten::statusDialog()
{
    // Created on first use with this page as parent, then reused by every later delete and move.
    if (!statusdlg_) {
        statusdlg_ = new TStatusdlg(this);
        statusdlg_->setWindowTitle(captionText());
    }
    return *statusdlg_;
}

void TDI_dpAuswerten::deleteListed()
{
    {
        // The inner block destroys the log before refresh() reads the new state.
        StatusDialogRunLog log(statusDialog());
        deleteListedDuplicates(log);
    }
    refresh();
}

void TDI_dpAuswerten::moveListed()
{
    {
        StatusDialogRunLog log(statusDialog());
        moveListedDuplicates(
            log,
            [this] {
                // The chooser starts in the last chosen target. A cancelled choice returns an
                // empty string, which leaves that remembered folder unchanged and is handed to the
                // move routine as it is.
                const QString target = chooseFolder(this, tr("Bitte Verzeichnis wählen"), lastMoveTarget_);
                if (!target.isEmpty())
                    lastMoveTarget_ = target;
                return target;
            },
            cbVerschiebenMitVerzeichnissen->isChecked());
    }
    refresh();
}
