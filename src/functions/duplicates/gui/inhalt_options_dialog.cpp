/*
 * Builds the content-search options dialog from the session's ContentSearchOptions. Each control
 * is filled from the stored options, and apply() writes them back. apply() is handed to the shared
 * footer as its callback, so nothing is saved until that callback runs. The reset button is the
 * exception: it clears the stored fingerprint data immediately, whether or not the dialog is later
 * confirmed.
 */
#include "functions/duplicates/gui/inhalt_options_dialog.h"

#include "fingerprint/afp_memory.h"
#include "functions/duplicates/content_search.h"
#include "functions/duplicates/gui/search_options_footer.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The spin box limits thresholds to 75 to 100 percent. QSpinBox clamps a stored value outside this
// range, so 70 would show and be saved as 75.
QSpinBox* percentBox(QWidget* parent, const char* name, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(75, 100);
    box->setValue(value);
    box->setToolTip(
        QCoreApplication::translate("TZusatzoptionen_doppeltesuchenafp", "Mindesübereinstimmung in Prozent"));
    return box;
}

// A group with the threshold row and its guide texts.
QGroupBox* thresholdGroup(QWidget* parent, const QString& title, QSpinBox* box, const QStringList& guide)
{
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    row->addWidget(
        new QLabel(QCoreApplication::translate("TZusatzoptionen_doppeltesuchenafp", "Übereinstimmung >="), group));
    row->addWidget(box);
    row->addWidget(new QLabel(QCoreApplication::translate("TZusatzoptionen_doppeltesuchenafp", "Prozent"), group));
    row->addStretch();
    layout->addLayout(row);
    for (const QString& text : guide) {
        auto* label = new QLabel(text, group);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    return group;
}
}  // namespace

TZusatzoptionen_doppeltesuchenafp::TZusatzoptionen_doppeltesuchenafp(QWidget* parent)
    : QDialog(parent),
      c_gespeicherteafpsverwenden(new QRadioButton(
          tr("bereits analysierte Dateien nicht erneut einlesen sondern gespeicherte Informationen verwenden."), this)),
      c_gespeicherteafpsnichtverwenden(new QRadioButton(tr("Alle Dateien erneut analysieren (Zeitintensiv)"), this)),
      b_zuruecksetzen(new QPushButton(tr("Gespeicherte Informationen löschen"), this)),
      e_proz_audio(percentBox(this, "e_proz_audio", session().state<ContentSearchOptions>().percentAudio)),
      e_proz_image(percentBox(this, "e_proz_image", session().state<ContentSearchOptions>().percentImage)),
      trThreads(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("TZusatzoptionen_doppeltesuchenafp"));
    setWindowTitle(tr("Einstellungen Inhaltsanalyse"));
    c_gespeicherteafpsverwenden->setObjectName(QStringLiteral("c_gespeicherteafpsverwenden"));
    c_gespeicherteafpsnichtverwenden->setObjectName(QStringLiteral("c_gespeicherteafpsnichtverwenden"));
    b_zuruecksetzen->setObjectName(QStringLiteral("b_zuruecksetzen"));
    const ContentSearchOptions& options = session().state<ContentSearchOptions>();
    c_gespeicherteafpsverwenden->setChecked(options.useStored);
    // Both radio buttons are set explicitly from useStored. Once in the same group box they are
    // mutually exclusive, with the "Problembehebung:" label between them.
    c_gespeicherteafpsnichtverwenden->setChecked(!options.useStored);

    auto* layout = new QVBoxLayout(this);
    auto* stored = new QGroupBox(tr("gespeicherte Daten verwenden"), this);
    auto* storedLayout = new QVBoxLayout(stored);
    storedLayout->addWidget(c_gespeicherteafpsverwenden);
    storedLayout->addWidget(new QLabel(tr("Problembehebung:"), stored));
    storedLayout->addWidget(c_gespeicherteafpsnichtverwenden);
    storedLayout->addWidget(b_zuruecksetzen, 0, Qt::AlignLeft);
    layout->addWidget(stored);
    layout->addWidget(new QLabel(tr("Richtwerte:"), this));
    layout->addWidget(thresholdGroup(
        this, tr("Inhaltsanalyse Audiodateien"), e_proz_audio,
        {tr("90% findet ggf. sehr schlechte Aufzeichnungen nicht, hat aber eine Fehlerquote von so gut "
            "wie 0."),
         tr("85% findet auch sehr schlechte Aufzeichnungen, hat aber eine Fehlerquote von ca. 0,5-1%."),
         tr("Die Übereinstimmung bezieht sich immer auf die kürzere Datei, somit werden auch Ausschnitte "
            "von Dateien gefunden.")}));
    layout->addWidget(thresholdGroup(
        this, tr("Inhaltsanalyse Bilddateien"), e_proz_image,
        {tr("95% findet stark veränderte Dateien nicht, hat aber dafür eine  Fehlerquote von so gut wie 0. "
            "Für das Ausschließen von Serienbildern muss ein höherer Wert  verwendet werden."),
         tr("90% findet auch stärker veränderte Bilder sowie sehr ähnliche Fotos.")}));
    auto* performance = new QGroupBox(tr("Leistungseinstellung"), this);
    auto* performanceLayout = new QVBoxLayout(performance);
    layout->addWidget(performance);
    // The thread slider starts at the stored thread count, and the footer gets apply() to call.
    addSearchOptionsFooter(this, performanceLayout, trThreads, options.threads, [this] { apply(); });

    connect(b_zuruecksetzen, &QPushButton::clicked, this,
            [] { TAFPmemory::ResetDataMemory(shell().startpfad_write, true); });
    TFormHook::hook(this);
}

void TZusatzoptionen_doppeltesuchenafp::apply()
{
    // Takes a fresh mutable reference, so the values go straight into the session state that the
    // search factories read.
    ContentSearchOptions& options = session().state<ContentSearchOptions>();
    options.useStored = c_gespeicherteafpsverwenden->isChecked();
    options.percentAudio = e_proz_audio->value();
    options.percentImage = e_proz_image->value();
    options.threads = trThreads->value();
}
