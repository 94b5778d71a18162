/*
 * Builds the start page of the search for copies by size and/or content. The options button opens
 * its options dialog modally. The start button hands beginDuplicateSearch a factory that starts
 * the copy search with the session's CopySearchOptions, looked up when the factory runs, so dialog
 * changes apply to the next start. RefreshAllCW is queued so it runs after construction has
 * finished.
 */
#include "functions/duplicates/gui/kopien_form.h"

#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/gui/kopien_options_dialog.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDI_funktion_dpkopien::TDI_funktion_dpkopien(QWidget* parent)
    : QWidget(parent),
      dateigroessenvergleichen_start(new QPushButton(tr("Beginnen"), this)),
      kopien_optionen(new QPushButton(tr("Einstellungen"), this))
{
    setObjectName(QStringLiteral("TDI_funktion_dpkopien"));
    dateigroessenvergleichen_start->setObjectName(QStringLiteral("dateigroessenvergleichen_start"));
    kopien_optionen->setObjectName(QStringLiteral("kopien_optionen"));
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("DGB_gleichegroesse"));
    auto* text = new QLabel(
        tr("Diese Funktion zeigt alle Dateien, die je nach Einstellung, die selbe Dateigröße und/oder den gleichen Inhalt "
           "haben. Damit können Sie versehentlich erstellte Duplikate auffinden. Die Taginformationen können hierbei von "
           "dem Vergleich ausgeschlossen werden und so auch Dateikopien mit modifiziertem Tag finden."),
        panel);
    text->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(kopien_optionen);
    buttons->addStretch();
    buttons->addWidget(dateigroessenvergleichen_start);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addStretch();

    // The dialog is a stack object that exists only for the time of its modal exec().
    connect(kopien_optionen, &QPushButton::clicked, this, [this] { Tzusatzoptionen_kopienfinden(this).exec(); });
    connect(dateigroessenvergleichen_start, &QPushButton::clicked, this, [] {
        beginDuplicateSearch(
            true, [](const auto& run) { return startCopySearch(run, session().state<CopySearchOptions>()); });
    });
    TFormHook::hook(this);
    // Queued, so the refresh happens only once control has returned to the event loop.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}
