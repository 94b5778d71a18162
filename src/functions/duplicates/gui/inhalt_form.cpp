/*
 * Builds the start page of the search for duplicates by content. Its options button opens the
 * options dialog modally. The start button hands beginDuplicateSearch a factory that starts the
 * content search with the session's ContentSearchOptions. These are read when the factory is
 * called, so settings saved in the dialog apply to the next start. A hint about missing decoders
 * is kept current on construction and on every show. After construction, RefreshAllCW is queued
 * for the event loop, so it runs only after this constructor has returned.
 */
#include "functions/duplicates/gui/inhalt_form.h"

#include "functions/duplicates/content_search.h"
#include "functions/duplicates/duplicate_search_run.h"
#include "functions/duplicates/gui/inhalt_options_dialog.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDI_funktion_dpinhaltsvergleich::TDI_funktion_dpinhaltsvergleich(QWidget* parent)
    : QWidget(parent),
      labeldecoderhint(
          new QLabel(tr("Es ist kein Encoder konfiguriert, ohne diesen können einige wenige Standardformate "
                        "verarbeitet werden. Bitte prüfen Sie die Decodereinstellungen unter Konfiguration -> "
                        "Decodereinstellungen."),
                     this)),
      inhaltsvergleich_optionen(new QPushButton(tr("Einstellungen"), this)),
      b_inhaltsvergleich_start(new QPushButton(tr("Beginnen"), this))
{
    setObjectName(QStringLiteral("TDI_funktion_dpinhaltsvergleich"));
    labeldecoderhint->setObjectName(QStringLiteral("labeldecoderhint"));
    labeldecoderhint->setWordWrap(true);
    inhaltsvergleich_optionen->setObjectName(QStringLiteral("inhaltsvergleich_optionen"));
    b_inhaltsvergleich_start->setObjectName(QStringLiteral("b_inhaltsvergleich_start"));
    auto* panel = new QGroupBox(this);
    auto* intro = new QLabel(tr("Diese Funktion \"hört\"/\"sieht\" sich alle Mediendateien an und sucht "
                                "nach doppelt vorhandenen Dateien."),
                             panel);
    auto* details =
        new QLabel(tr("Von jeder Datei wird ein Fingerabdruck erstellt und für spätere Verwendung gespeichert . Diese "
                      "MAFPs werden dann miteinander vergleichen um Duplikate zu ermitteln. Diese Funktion ist sehr "
                      "genau aber auch sehr zeitintensiv. "),
                   panel);
    for (QLabel* label : {intro, details})
        label->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(intro);
    panelLayout->addWidget(details);
    panelLayout->addWidget(labeldecoderhint);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(inhaltsvergleich_optionen);
    buttons->addStretch();
    buttons->addWidget(b_inhaltsvergleich_start);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addStretch();

    connect(inhaltsvergleich_optionen, &QPushButton::clicked, this,
            [this] { TZusatzoptionen_doppeltesuchenafp(this).exec(); });
    connect(b_inhaltsvergleich_start, &QPushButton::clicked, this, [] {
        beginDuplicateSearch(
            true, [](const auto& run) { return startContentSearch(run, session().state<ContentSearchOptions>()); });
    });
    refreshDecoderHint();
    TFormHook::hook(this);
    // Queued so the refresh runs once the page is fully built and the event loop gets control
    // again.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}

void TDI_funktion_dpinhaltsvergleich::refreshDecoderHint()
{
    // The built-in decoders read only a few formats; the rest needs the external decoder.
    const CodecSettings& codecs = shell().settings.codecs;
    // The hint shows unless the external decoder is both enabled and has a command. Enabled with
    // an empty command still shows it.
    labeldecoderhint->setVisible(!codecs.ExtDecoderVerwenden || codecs.ExtDecoderCMD.isEmpty());
}

void TDI_funktion_dpinhaltsvergleich::showEvent(QShowEvent* event)
{
    // Updated before the base handler, so codec settings changed while the page was hidden are
    // shown on this showing.
    refreshDecoderHint();
    QWidget::showEvent(event);
}
