/*
 * Builds twelve line edits bound to the session's ignore words. Each keystroke writes straight
 * into the session state, so the Ok button only closes the dialog.
 */
#include "collection/gui/dateien_ignorieren_dialog.h"

#include "collection/ignore_words.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tzusatzoptionen_dateienignorieren::Tzusatzoptionen_dateienignorieren(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tzusatzoptionen_dateienignorieren"));
    setWindowTitle(tr("Dateien ausschließen"));
    auto* fields = new QGridLayout;
    // A reference into session state that outlives the dialog; the lambdas below capture it by
    // reference and i by value.
    std::array<QString, 12>& words = session().state<IgnoreWordFields>().words;
    for (std::size_t i = 0; i < E.size(); ++i) {
        E[i] = new QLineEdit(this);
        E[i]->setObjectName(QStringLiteral("E%1").arg(i + 1));
        E[i]->setText(words[i]);
        connect(E[i], &QLineEdit::textChanged, this, [&words, i](const QString& text) { words[i] = text; });
        // Row i/3, column i%3: e.g. i = 4 lands in row 1, column 1. The twelve fields form four
        // rows of three.
        fields->addWidget(E[i], static_cast<int>(i / 3), static_cast<int>(i % 3));
    }
    auto* ok = new QPushButton(tr("Ok"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Dateien ignorieren, die folgende Tags beinhalten:"), this));
    layout->addLayout(fields);
    layout->addWidget(ok, 0, Qt::AlignRight);
    TFormHook::hook(this);
}
