/*
 * Lets the user set how the copy search compares files and how many threads it uses, and writes
 * those choices into the session's CopySearchOptions. The constructor turns the stored mode into
 * one tick box and two radio buttons, lays them out, and passes the thread slider and apply() to
 * the shared footer. The footer's Ok button calls apply and then closes the dialog, so the session
 * changes only on Ok.
 */
#include "functions/duplicates/gui/kopien_options_dialog.h"

#include "functions/duplicates/copy_search.h"
#include "functions/duplicates/gui/search_options_footer.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

Tzusatzoptionen_kopienfinden::Tzusatzoptionen_kopienfinden(QWidget* parent)
    : QDialog(parent),
      c_inhaltpruefen(new QCheckBox(
          tr("Dateien nur als doppelt ausgeben wenn die Inhalte der Dateien vollkommen identisch sind"), this)),
      c_inhalt_vollst(new QRadioButton(tr("vollständigen Inhalt überprüfen"), this)),
      c_inhalt_ohnetags(new QRadioButton(tr("Inhalt ohne Tags vergeleichen"), this)),
      trThreads(new QSlider(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("Tzusatzoptionen_kopienfinden"));
    setWindowTitle(tr("Einstellungen zum Auffinden von Dateikopien"));
    c_inhaltpruefen->setObjectName(QStringLiteral("c_inhaltpruefen"));
    c_inhalt_vollst->setObjectName(QStringLiteral("c_inhalt_vollst"));
    c_inhalt_ohnetags->setObjectName(QStringLiteral("c_inhalt_ohnetags"));

    const CopySearchOptions& options = session().state<CopySearchOptions>();
    // Example: SizeOnly leaves the box unticked; both content modes tick it.
    c_inhaltpruefen->setChecked(options.mode != CopySearchMode::SizeOnly);
    c_inhalt_ohnetags->setChecked(options.mode == CopySearchMode::ContentsWithoutTags);
    // This radio is also set for SizeOnly, so exactly one radio is checked in every mode. Ticking
    // the box later then starts from a complete comparison.
    c_inhalt_vollst->setChecked(options.mode != CopySearchMode::ContentsWithoutTags);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(c_inhaltpruefen);
    layout->addWidget(
        new QLabel(tr("(sonst wird nur nach identischer Dateigröße gesucht - dies ist sehr unsicher)"), this));
    auto* contents = new QGroupBox(this);
    auto* contentsLayout = new QVBoxLayout(contents);
    contentsLayout->addWidget(c_inhalt_vollst);
    contentsLayout->addWidget(c_inhalt_ohnetags);
    layout->addWidget(contents);
    // The radio group follows the tick box, because without a content check the radios mean
    // nothing.
    connect(c_inhaltpruefen, &QCheckBox::toggled, contents, &QWidget::setEnabled);
    // toggled only fires on later changes, so the starting state has to be set here.
    contents->setEnabled(c_inhaltpruefen->isChecked());

    addSearchOptionsFooter(this, layout, trThreads, options.threads, [this] { apply(); });
    TFormHook::hook(this);
}

void Tzusatzoptionen_kopienfinden::apply()
{
    CopySearchOptions& options = session().state<CopySearchOptions>();
    // An unticked box gives SizeOnly whatever the radios show; otherwise the checked radio picks
    // the content mode.
    options.mode = !c_inhaltpruefen->isChecked() ? CopySearchMode::SizeOnly
        : c_inhalt_vollst->isChecked()           ? CopySearchMode::CompleteContents
                                                 : CopySearchMode::ContentsWithoutTags;
    options.threads = trThreads->value();
}
