/*
 * Builds the panel that starts the search for similar duplicates: a description, a settings
 * button, a restrictions button and a start button. Each of the first two opens its dialog modally
 * on click. The start button passes whether the current SimilarSearchOptions are complete to
 * beginDuplicateSearch, along with a callback that starts the similar search for the run it is
 * given. Once built, the form is registered through TFormHook.
 */
#include "functions/duplicates/gui/aehnliche_form.h"

#include "collection/gui/dateien_ignorieren_dialog.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/gui/aehnliche_options_dialog.h"
#include "functions/duplicates/similar_search.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDI_funktion_dpdateiinformationen::TDI_funktion_dpdateiinformationen(QWidget* parent)
    : QWidget(parent),
      doppeltefinden_start(new QPushButton(tr("Beginnen"), this)),
      doppelte_optionen(new QPushButton(tr("      Einstellungen"), this)),
      doppelte_einschraenkungen(new QPushButton(tr("Einschränkungen"), this))
{
    setObjectName(QStringLiteral("TDI_funktion_dpdateiinformationen"));
    doppeltefinden_start->setObjectName(QStringLiteral("doppeltefinden_start"));
    doppelte_optionen->setObjectName(QStringLiteral("doppelte_optionen"));
    doppelte_einschraenkungen->setObjectName(QStringLiteral("doppelte_einschraenkungen"));
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("DGB_doppelte"));
    auto* text = new QLabel(
        tr("Diese Funktion liest Dateinamen sowie Tags und alle anderen verfügbaren Daten der Mediendateien aus, wertet "
           "diese Informationen aus und sucht nach mehrfach vorhandenen Dateien über Ähnlichkeiten."),
        panel);
    text->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(doppelte_optionen);
    buttons->addWidget(doppelte_einschraenkungen);
    buttons->addStretch();
    buttons->addWidget(doppeltefinden_start);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addStretch();

    connect(doppelte_optionen, &QPushButton::clicked, this,
            [this] { TZusatzoptionen_doppeltesuchenaehnliche(this).exec(); });
    connect(doppelte_einschraenkungen, &QPushButton::clicked, this,
            [this] { Tzusatzoptionen_dateienignorieren(this).exec(); });
    // The options are read from the session at click time, and again when the callback runs,
    // rather than being captured.
    connect(doppeltefinden_start, &QPushButton::clicked, this, [] {
        beginDuplicateSearch(
            similarSearchOptionsComplete(session().state<SimilarSearchOptions>()),
            [](const auto& run) { return startSimilarSearch(run, session().state<SimilarSearchOptions>()); });
    });
    TFormHook::hook(this);
    // Queued, so the refresh runs only after the constructor has returned and the event loop
    // processes it.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}
