/*
 * Builds the options dialog for the similar-file search from the session's SimilarSearchOptions,
 * and writes the controls back into that same state in apply(). The constructor reads the options
 * only once, so the controls show the values as they were when the dialog opened. The stored
 * thread count and the slider go to the shared footer, which also gets apply() as its callback.
 * The options therefore change only when the footer calls that callback.
 */
#include "functions/duplicates/gui/aehnliche_options_dialog.h"

#include "functions/duplicates/gui/search_options_footer.h"
#include "functions/duplicates/similar_search.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

TZusatzoptionen_doppeltesuchenaehnliche::TZusatzoptionen_doppeltesuchenaehnliche(QWidget* parent)
    : QDialog(parent),
      e_proz(new QSpinBox(this)),
      c_tagsverwenden(new QRadioButton(tr("Ja "), this)),
      c_tagsnichtverwenden(new QRadioButton(tr("Nein"), this)),
      e_mingr(new QSpinBox(this)),
      trThreads(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("TZusatzoptionen_doppeltesuchenaehnliche"));
    setWindowTitle(tr("Einstellungen zur Duplikatsuche"));
    e_proz->setObjectName(QStringLiteral("e_proz"));
    c_tagsverwenden->setObjectName(QStringLiteral("c_tagsverwenden"));
    c_tagsnichtverwenden->setObjectName(QStringLiteral("c_tagsnichtverwenden"));
    e_mingr->setObjectName(QStringLiteral("e_mingr"));

    const SimilarSearchOptions& options = session().state<SimilarSearchOptions>();
    // The range is set before the value because QSpinBox clamps to its current range, which is 0
    // to 99 by default; a stored 100 set first would end up as 99. A stored value outside 75 to
    // 100 (say 60) is shown as 75, and apply() would then write 75.
    e_proz->setRange(75, 100);
    e_proz->setValue(options.percent);
    e_proz->setToolTip(tr("Mindestübereinstimmung in Prozent"));
    // Both radio buttons are set so that exactly one starts checked; apply() reads only
    // c_tagsverwenden.
    c_tagsverwenden->setChecked(options.useTags);
    c_tagsnichtverwenden->setChecked(!options.useTags);
    // Sizes are in KiB, 1 to 2048; a stored 0 shows as 1.
    e_mingr->setRange(1, 2048);
    e_mingr->setValue(options.minKiB);
    // Warns only when the user clicks "Nein", including a click on it while it is already checked.
    // It does not warn when "Nein" was preselected from the stored options.
    connect(c_tagsnichtverwenden, &QRadioButton::clicked, this, [] {
        showWarning(
            tr("Die Verwendung der Tags, die Sie grade abgeschaltet haben, erhöht erheblich die "
               "Trefferquote und sollte nur in Sonderfällen abgeschaltet werden!!"));
    });

    auto* comparison = new QGroupBox(tr("Datenvergleich"), this);
    auto* comparisonLayout = new QVBoxLayout(comparison);
    auto* percentRow = new QHBoxLayout;
    percentRow->addWidget(new QLabel(tr("Übereinstimmung >="), comparison));
    percentRow->addWidget(e_proz);
    percentRow->addWidget(new QLabel(tr("Prozent"), comparison));
    percentRow->addStretch();
    comparisonLayout->addLayout(percentRow);
    auto* advice = new QLabel(tr("90% ist die ein guter Wert um auch in einem nicht vollständig richtig "
                                 "getaggtem Archiv Duplikate aufzuspüren. Fehler sind bei dieser Einstellung "
                                 "möglich, aber selten."),
                              comparison);
    advice->setWordWrap(true);
    comparisonLayout->addWidget(advice);
    auto* tagsRow = new QHBoxLayout;
    tagsRow->addWidget(new QLabel(tr("Tags verwenden wenn verfügbar:"), comparison));
    tagsRow->addWidget(c_tagsverwenden);
    tagsRow->addWidget(c_tagsnichtverwenden);
    tagsRow->addStretch();
    comparisonLayout->addLayout(tagsRow);

    auto* size = new QGroupBox(tr("Erkennung ungültiger / zu kleiner Dateien"), this);
    auto* sizeLayout = new QVBoxLayout(size);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(tr("Dateigröße < ="), size));
    sizeRow->addWidget(e_mingr);
    sizeRow->addWidget(new QLabel(tr("KB (1MB = 1024 KB)"), size));
    sizeRow->addStretch();
    sizeLayout->addLayout(sizeRow);
    auto* sizeAdvice = new QLabel(tr("Normale Songs haben eine Größe von mehreren MB, Sounds (Geräusche und "
                                     "ähnliches) können aber u.U.  sogar kleiner als 10KB sein. "),
                                  size);
    sizeAdvice->setWordWrap(true);
    sizeLayout->addWidget(sizeAdvice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(comparison);
    layout->addWidget(size);
    // The footer places the thread slider and decides when apply() runs; until then the session
    // options stay untouched.
    addSearchOptionsFooter(this, layout, trThreads, options.threads, [this] { apply(); });
    TFormHook::hook(this);
}

void TZusatzoptionen_doppeltesuchenaehnliche::apply()
{
    // Writes all four fields unconditionally, so fields the user did not change are stored again
    // with the values they were loaded with.
    SimilarSearchOptions& options = session().state<SimilarSearchOptions>();
    options.percent = e_proz->value();
    options.useTags = c_tagsverwenden->isChecked();
    options.minKiB = e_mingr->value();
    options.threads = trThreads->value();
}
