/*
 * Builds the form that edits file names or tags with a chain of operations, each switched on by
 * its own check box and set by the controls in its row. The rows are laid out in the chain's order
 * from a list of widget lists. schema() reads every control into an EditSchema, options() adds the
 * target and the rewrite flag, and both the test button and the start button use that reading at
 * click time. Changing the target only adjusts whether unchanged tags may be rewritten.
 */
#include "functions/tags/gui/dateinamentagsbearbeiten_form.h"

#include "functions/tags/gui/form_controls.h"
#include "platform/notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Translated with an explicit context, as this free function has no class tr(); whichOf casts the
// chosen index straight to Which, so this item order is what maps to its values.
QStringList runChoices()
{
    return {QCoreApplication::translate("TDI_funktion_dateinamentagsbearbeiten", "erste"),
            QCoreApplication::translate("TDI_funktion_dateinamentagsbearbeiten", "letzte"),
            QCoreApplication::translate("TDI_funktion_dateinamentagsbearbeiten", "jede")};
}

// A plain, non-editable choice box holding the items in the given order.
QComboBox* newChoice(QWidget* parent, const QString& objectName, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    return box;
}

// An editable box for one character with the offers; starts with `text`.
QComboBox* newCharacterChoice(QWidget* parent, const QString& objectName, const QStringList& offers,
                              const QString& text)
{
    QComboBox* box = newChoice(parent, objectName, offers);
    box->setEditable(true);
    // The one-character limit applies to what is typed; the offers are single characters already.
    box->lineEdit()->setMaxLength(1);
    box->setCurrentText(text);
    return box;
}

QLineEdit* newEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

QSpinBox* newNumber(QWidget* parent, const QString& objectName, int lowest, int highest, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(objectName);
    spin->setRange(lowest, highest);
    spin->setValue(value);
    return spin;
}

// An empty box text gives an empty string; longer text keeps only its first character.
QString firstCharacter(const QComboBox* box) { return box->currentText().left(1); }

// currentIndex is -1 while a box has no current item; clamping to 0 maps that to the first choice
// instead of an invalid Which.
Which whichOf(const QComboBox* box) { return static_cast<Which>(std::max(0, box->currentIndex())); }
}  // namespace

TDI_funktion_dateinamentagsbearbeiten::TDI_funktion_dateinamentagsbearbeiten(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_dateinamentagsbearbeiten"),
                      tr("Ändern von Dateinamen / Tags nach definiertem Schema"), parent)
{
    QGroupBox* box = panel();
    // Check boxes for the operation rows have no caption of their own; the labels placed after
    // them in their row carry the text.
    const auto check = [box](const char* name) { return newCheckBox(box, QString::fromLatin1(name), {}, false); };
    DUE_auswahl = newChoice(box, QStringLiteral("DUE_auswahl"), schemaTargetItems());
    c_immerrueckschreiben =
        newCheckBox(box, QStringLiteral("c_immerrueckschreiben"), tr("auch unveränderte Tags rückschreiben"), false);
    // Offers shared by several character choices; DUE_9a adds a blank in front of them.
    const QStringList characterOffers = {QStringLiteral("-"), QStringLiteral("_"), QStringLiteral(","),
                                         QStringLiteral(".")};
    DUE_1 = check("DUE_1");
    DUE_1a = newChoice(box, QStringLiteral("DUE_1a"), {tr("erstes"), tr("letztes"), tr("jedes")});
    DUE_1b = newCharacterChoice(box, QStringLiteral("DUE_1b"), characterOffers, QStringLiteral("_"));
    DUE_1c = newCharacterChoice(box, QStringLiteral("DUE_1c"), characterOffers, QStringLiteral("-"));
    // Case is ignored by default for both replacements.
    DUE_1d = newCheckBox(box, QStringLiteral("DUE_1d"), QStringLiteral("A<>a"), true);
    DUE_1d->setToolTip(tr("Groß- Kleinschreibung ignorieren"));
    DUE_2 = check("DUE_2");
    DUE_2a = newEdit(box, QStringLiteral("DUE_2a"));
    DUE_2b = newEdit(box, QStringLiteral("DUE_2b"));
    DUE_2c = newCheckBox(box, QStringLiteral("DUE_2c"), tr("A<>a"), true);
    DUE_2c->setToolTip(tr("Groß- Kleinschreibung ignorieren"));
    DUE_3 = check("DUE_3");
    DUE_3a = newCharacterChoice(box, QStringLiteral("DUE_3a"), {QStringLiteral("-"), QStringLiteral("_")},
                                QStringLiteral("-"));
    DUE_17 = check("DUE_17");
    DUE_17a = newEdit(box, QStringLiteral("DUE_17a"));
    DUE_17b = newEdit(box, QStringLiteral("DUE_17b"));
    DUE_4 = check("DUE_4");
    DUE_4a = newChoice(box, QStringLiteral("DUE_4a"), {tr("bis"), tr("ab")});
    DUE_6 = check("DUE_6");
    DUE_6a = newChoice(box, QStringLiteral("DUE_6a"), runChoices());
    DUE_6c = newChoice(box, QStringLiteral("DUE_6c"), {tr("addiere"), tr("subtr.")});
    // Amount to add or subtract, kept between 1 and 65000.
    DUE_6b = newNumber(box, QStringLiteral("DUE_6b"), 1, 65000, 1);
    DUE_5 = check("DUE_5");
    DUE_5a = newChoice(box, QStringLiteral("DUE_5a"), runChoices());
    // Digit count from 1 to 9, starting at 2.
    DUE_5b = newNumber(box, QStringLiteral("DUE_5b"), 1, 9, 2);
    DUE_16 = check("DUE_16");
    DUE_16a = newChoice(box, QStringLiteral("DUE_16a"), runChoices());
    DUE_7 = check("DUE_7");
    DUE_7a = newChoice(box, QStringLiteral("DUE_7a"), {tr("Nummern"), tr("leere Klammern"), tr("alles")});
    DUE_7b = newChoice(box, QStringLiteral("DUE_7b"), {tr("vorn"), tr("generell")});
    DUE_8 = newCheckBox(box, QStringLiteral("DUE_8"), tr("aufeinanderfolgende Leerzeichen entfernen"), false);
    DUE_9 = check("DUE_9");
    DUE_9a = newCharacterChoice(box, QStringLiteral("DUE_9a"), QStringList{QStringLiteral(" ")} + characterOffers,
                                QStringLiteral("-"));
    DUE_10 = check("DUE_10");
    DUE_10a = newChoice(box, QStringLiteral("DUE_10a"),
                        {tr("erstes Wort groß beginnen"), tr("jedes Wort groß beginnen"), tr("alles großschreiben"),
                         tr("alles kleinschreiben")});
    DUE_11 = check("DUE_11");
    DUE_11a = newChoice(box, QStringLiteral("DUE_11a"), {tr("vorn"), tr("hinten")});
    DUE_11b = newEdit(box, QStringLiteral("DUE_11b"));
    DUE_12 = check("DUE_12");
    DUE_12a = newNumber(box, QStringLiteral("DUE_12a"), 1, 99, 1);
    DUE_12b = newCharacterEdit(box, QStringLiteral("DUE_12b"), {});
    DUE_13 = check("DUE_13");
    // The insert position may be 0, unlike the delete position above, which starts at 1.
    DUE_13a = newNumber(box, QStringLiteral("DUE_13a"), 0, 99, 1);
    DUE_13b = newEdit(box, QStringLiteral("DUE_13b"));
    DUE_14 = newCheckBox(box, QStringLiteral("DUE_14"), tr("erstes und letztes Elemente tauschen (Trenner)"), false);
    DUE_15 = newCheckBox(box, QStringLiteral("DUE_15"), tr("Werbung (Weblink) entfernen"), false);

    // Shorthand for the caption labels placed between the controls of a row.
    const auto label = [box](const QString& text) { return new QLabel(text, box); };
    auto* target = new QHBoxLayout;
    target->addWidget(label(tr("Funktion ausführen, ")));
    target->addWidget(DUE_auswahl);
    target->addWidget(label(tr("ändern wie eingestellt")));
    target->addStretch();
    rows()->addWidget(newTextLabel(box,
                                   tr("Diese Funktion ermöglicht das automatisierte Modifizieren "
                                      "von Dateinamen und Tags nach festgelegtem Schema.")));
    rows()->addLayout(target);
    rows()->addWidget(c_immerrueckschreiben);
    // The rows in the chain's order.
    const std::initializer_list<std::initializer_list<QWidget*>> operations = {
        {DUE_1, label(tr("Ersetze")), DUE_1a, DUE_1b, label(tr("durch")), DUE_1c, DUE_1d},
        {DUE_2, label(tr("Ersetze")), DUE_2a, label(tr("durch")), DUE_2b, DUE_2c},
        {DUE_3, label(tr("Trenner (wenn erkannt) ersetzen durch")), DUE_3a},
        {DUE_17, label(tr("Entferne von")), DUE_17a, label(tr("bis")), DUE_17b},
        {DUE_4, label(tr("Entferne")), DUE_4a, label(tr("Nummer (wenn vorhanden)"))},
        {DUE_6, label(tr("Nummern")), DUE_6a, DUE_6c, DUE_6b},
        {DUE_5, label(tr("Nummern")), DUE_5a, DUE_5b, label(tr("-stellig"))},
        {DUE_16, label(tr("Entferne")), DUE_16a, label(tr("Nummer"))},
        {DUE_7, label(tr("Entklammere")), DUE_7a, DUE_7b},
        {DUE_8},
        {DUE_9, label(tr("Füge vor jedem Großbuchstaben ein")), DUE_9a},
        {DUE_10, DUE_10a},
        {DUE_11, label(tr("Füge hinzu")), DUE_11a, DUE_11b},
        {DUE_12, label(tr("Lösche Zeichen Nr.")), DUE_12a, label(tr("wenn")), DUE_12b},
        {DUE_13, label(tr("Füge ein nach Zeichen Nr.")), DUE_13a, DUE_13b},
        {DUE_14},
        {DUE_15},
    };
    // Each inner list becomes one row, its widgets in list order and a stretch at the end that
    // keeps them packed to the left.
    for (const auto& widgets : operations) {
        auto* line = new QHBoxLayout;
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        rows()->addLayout(line);
    }
    Dateinamenbearbeiten_test = new QPushButton(tr(" Testen"), box);
    Dateinamenbearbeiten_test->setObjectName(QStringLiteral("Dateinamenbearbeiten_test"));
    // Stretch factor 0 and right alignment put the test button on its own at the row's right edge.
    rows()->addWidget(Dateinamenbearbeiten_test, 0, Qt::AlignRight);
    Dateinamenbearbeiten_start = addStartButton(QStringLiteral("Dateinamenbearbeiten_start"));

    // Called once before the connection so the rewrite box already matches the initial target
    // choice.
    DUE_auswahlChange();
    connect(DUE_auswahl, &QComboBox::currentIndexChanged, this, [this] { DUE_auswahlChange(); });
    connect(Dateinamenbearbeiten_test, &QPushButton::clicked, this, [this] { Dateinamenbearbeiten_testClick(); });
    connect(Dateinamenbearbeiten_start, &QPushButton::clicked, this,
            [this] { startSchema(options(), closer(), formPreviewFiles); });
}

void TDI_funktion_dateinamentagsbearbeiten::DUE_auswahlChange()
{
    // Index 0 of the target choice is treated as the file name: the rewrite option is cleared and
    // greyed out, and any other index enables it again without checking it.
    const bool fileName = DUE_auswahl->currentIndex() == 0;
    if (fileName)
        c_immerrueckschreiben->setChecked(false);
    c_immerrueckschreiben->setEnabled(!fileName);
}

void TDI_funktion_dateinamentagsbearbeiten::Dateinamenbearbeiten_testClick()
{
    // The entered sample is only run through the current schema and shown; when askText gives no
    // value, nothing happens.
    const std::optional<QString> sample =
        askText(tr("Bitte neue Abfrageposition eingeben:"), tr("Bitte Testdateiname eingeben (muss nicht existieren)"),
                schemaTestSample);
    if (sample)
        showInformation(schemaTestText(*sample, schema()));
}

// Reads every control afresh on each call; choice boxes are turned into values by their index, and
// character choices keep only their first character.
EditSchema TDI_funktion_dateinamentagsbearbeiten::schema() const
{
    EditSchema e;
    e.DUE_1 = DUE_1->isChecked();
    e.DUE_1a = whichOf(DUE_1a);
    e.DUE_1b = firstCharacter(DUE_1b);
    e.DUE_1c = firstCharacter(DUE_1c);
    e.DUE_1d = DUE_1d->isChecked();
    e.DUE_2 = DUE_2->isChecked();
    e.DUE_2a = DUE_2a->text();
    e.DUE_2b = DUE_2b->text();
    e.DUE_2c = DUE_2c->isChecked();
    e.DUE_3 = DUE_3->isChecked();
    e.DUE_3a = firstCharacter(DUE_3a);
    e.DUE_17 = DUE_17->isChecked();
    e.DUE_17a = DUE_17a->text();
    e.DUE_17b = DUE_17b->text();
    e.DUE_4 = DUE_4->isChecked();
    // Index 1 ("ab") gives From; any other index, -1 included, gives Before.
    e.DUE_4a = DUE_4a->currentIndex() == 1 ? CutAtNumber::From : CutAtNumber::Before;
    e.DUE_6 = DUE_6->isChecked();
    e.DUE_6a = whichOf(DUE_6a);
    // True when the second item ("subtr.") is chosen.
    e.DUE_6c = DUE_6c->currentIndex() == 1;
    e.DUE_6b = DUE_6b->value();
    e.DUE_5 = DUE_5->isChecked();
    e.DUE_5a = whichOf(DUE_5a);
    e.DUE_5b = DUE_5b->value();
    e.DUE_16 = DUE_16->isChecked();
    e.DUE_16a = whichOf(DUE_16a);
    e.DUE_7 = DUE_7->isChecked();
    e.DUE_7a = static_cast<Brackets>(std::max(0, DUE_7a->currentIndex()));
    // True for the first item ("vorn") and also for -1; only the second item gives false.
    e.DUE_7b = DUE_7b->currentIndex() != 1;
    e.DUE_8 = DUE_8->isChecked();
    e.DUE_9 = DUE_9->isChecked();
    e.DUE_9a = firstCharacter(DUE_9a);
    e.DUE_10 = DUE_10->isChecked();
    e.DUE_10a = static_cast<LetterCase>(std::max(0, DUE_10a->currentIndex()));
    e.DUE_11 = DUE_11->isChecked();
    // Same rule as DUE_7b: anything but the second item ("hinten") counts as true.
    e.DUE_11a = DUE_11a->currentIndex() != 1;
    e.DUE_11b = DUE_11b->text();
    e.DUE_12 = DUE_12->isChecked();
    e.DUE_12a = DUE_12a->value();
    e.DUE_12b = DUE_12b->text();
    e.DUE_13 = DUE_13->isChecked();
    e.DUE_13a = DUE_13a->value();
    e.DUE_13b = DUE_13b->text();
    e.DUE_14 = DUE_14->isChecked();
    e.DUE_15 = DUE_15->isChecked();
    return e;
}

SchemaRunOptions TDI_funktion_dateinamentagsbearbeiten::options() const
{
    SchemaRunOptions options;
    // The target index is converted by schemaTargetFromChoice rather than cast here.
    options.DUE_auswahl = schemaTargetFromChoice(DUE_auswahl->currentIndex());
    options.c_immerrueckschreiben = c_immerrueckschreiben->isChecked();
    options.schema = schema();
    return options;
}
