/*
 * Adds the thread slider with its Min/Max labels, a caution and an Ok button to the end of an
 * options dialog's layout. Ok runs the caller's apply and then accepts, so closing the dialog any
 * other way discards the changes.
 */
#include "functions/duplicates/gui/search_options_footer.h"

#include "exec/executor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

void addSearchOptionsFooter(QDialog* dialog, QVBoxLayout* layout, QSlider* trThreads, int threads,
                            const std::function<void()>& apply)
{
    trThreads->setObjectName(QStringLiteral("trThreads"));
    trThreads->setRange(1, mca_processorcount());
    // Example: with 8 processors, a stored value of 0 shows 8, which is all processors. QSlider
    // clamps a stored value above 8 to 8.
    trThreads->setValue(threads > 0 ? threads : mca_processorcount());
    layout->addWidget(
        new QLabel(QCoreApplication::translate("SearchOptionsFooter", "% PC-Leistung verwenden"), dialog));
    auto* slider = new QHBoxLayout;
    slider->addWidget(new QLabel(QCoreApplication::translate("SearchOptionsFooter", "Min"), dialog));
    slider->addWidget(trThreads, 1);
    slider->addWidget(new QLabel(QCoreApplication::translate("SearchOptionsFooter", "Max"), dialog));
    layout->addLayout(slider);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("SearchOptionsFooter",
                                    "Bei Modifikation der Einstellungen sollten Sie stets vorsichtig vorgehen."),
        dialog));
    auto* ok = new QPushButton(QCoreApplication::translate("SearchOptionsFooter", "Ok"), dialog);
    ok->setObjectName(QStringLiteral("b_ok"));
    // apply is captured by copy, so it stays valid after this function returns.
    QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, apply] {
        apply();
        dialog->accept();
    });
    layout->addWidget(ok, 0, Qt::AlignRight);
}
