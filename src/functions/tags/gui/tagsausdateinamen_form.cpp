/*
 * Builds the form that splits media file names into tag fields after a chosen pattern and fills
 * further tags with fixed values, then hands the settings to the tag core. Each value field is
 * tied to its check box by followCheckBox, so it is enabled only while the box is on and emptied
 * when the box goes off. Clicks on three of the check boxes run a rule of the core over a snapshot
 * of all settings and write two of the results back to the controls. options() reads every control
 * into one TagsFromNamesOptions; the start button passes it, with closer(), to startTagsFromNames
 * at the moment of the click.
 */
#include "functions/tags/gui/tagsausdateinamen_form.h"

#include "functions/tags/gui/form_controls.h"
#include "media/id3v1_genres.h"
#include "platform/notifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QLineEdit* newEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    return edit;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QHBoxLayout;
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return layout;
}
}  // namespace

TDI_funktion_tagsausdateinamen::TDI_funktion_tagsausdateinamen(QWidget* parent)
    : TagFunctionForm(QStringLiteral("TDI_funktion_tagsausdateinamen"), tr("Eintragen von ID3-Tags / aus Dateinamen"),
                      parent)
{
    // The default options give the initial pattern choices, separators and cover text, so the form
    // starts where the core's defaults start.
    const TagsFromNamesOptions defaults;
    QGroupBox* box = panel();
    id3ausdateiname =
        newCheckBox(box, QStringLiteral("id3ausdateiname"),
                    tr("Dateinamen nach folgendem Schema zerlegten Dateinamen und in Tag eintragen:"), false);
    // Object names run wahl1 to wahl4, one higher than the array index.
    for (int k = 0; k < 4; ++k)
        wahl[k] = newFieldChoiceBox(box, QStringLiteral("wahl%1").arg(k + 1), defaults.pattern.wahl[k]);
    // These strings become the object names exactly as written, including the different case of
    // the first one, so any lookup by name must use them as they stand.
    const char* separatorNames[] = {"Separator1", "separator2", "separator3"};
    for (int k = 0; k < 3; ++k)
        separator[k] = newCharacterEdit(box, QString::fromLatin1(separatorNames[k]), defaults.pattern.separator[k]);
    cbSeperatorennurgueltigwennLeerzeichen =
        newCheckBox(box, QStringLiteral("cbSeperatorennurgueltigwennLeerzeichen"),
                    tr("Seperatoren nur gültig mit Leerzeichen davor und dahinter"), false);
    wahlsonst = newFieldChoiceBox(box, QStringLiteral("wahlsonst"), defaults.pattern.wahlsonst);
    verzalsalbumeintragen =
        newCheckBox(box, QStringLiteral("verzalsalbumeintragen"),
                    tr("letzte Verzeichnisebene als Album eintragen (wenn CDxx / DISCxx dann vorletzte Ebene)"), false);
    album_eintragen = newCheckBox(box, QStringLiteral("album_eintragen"), tr("Album eintragen"), false);
    E_album = newEdit(box, QStringLiteral("E_album"));
    Jahr_eintragen = newCheckBox(box, QStringLiteral("Jahr_eintragen"), tr("Jahr"), false);
    e_jahr = newEdit(box, QStringLiteral("e_jahr"));
    genre_eintragen = newCheckBox(box, QStringLiteral("genre_eintragen"), tr("Genre eintragen"), false);
    E_genre = new QComboBox(box);
    E_genre->setObjectName(QStringLiteral("E_genre"));
    E_genre->setEditable(true);
    // Sorting first puts identical entries side by side; removeDuplicates then drops only exact
    // repeats, not those that differ in case.
    QStringList genres = Id3v1GenreList();
    genres.sort(Qt::CaseInsensitive);
    genres.removeDuplicates();
    E_genre->addItems(genres);
    // The typed genre is held to 25 characters; a longer list entry stays selectable as it is.
    E_genre->lineEdit()->setMaxLength(25);
    // Nothing is chosen at the start, so currentText, and with it options().E_genre, is empty
    // until the user picks or types.
    E_genre->setCurrentIndex(-1);
    gruppewertung_eintragen = newCheckBox(box, QStringLiteral("gruppewertung_eintragen"), tr("Wertung"), false);
    e_wertung = new QSpinBox(box);
    e_wertung->setObjectName(QStringLiteral("e_wertung"));
    // The spin box stays within 1 to 5; its off state resets it to the lowest value, 1.
    e_wertung->setRange(1, 5);
    e_gruppe = newEdit(box, QStringLiteral("e_gruppe"));
    Cover_eintragen = newCheckBox(box, QStringLiteral("Cover_eintragen"), tr("Cover eintragen"), false);
    e_Cover = newEdit(box, QStringLiteral("e_Cover"));
    btnCoverAuto = new QPushButton(tr("erste im Ordner"), box);
    btnCoverAuto->setObjectName(QStringLiteral("btnCoverAuto"));
    btnCoverwaehlen = new QPushButton(tr("wählen"), box);
    btnCoverwaehlen->setObjectName(QStringLiteral("btnCoverwaehlen"));
    tagmerge =
        newCheckBox(box, QStringLiteral("tagmerge"),
                    tr("neue Informationen mit vorhandenen Tags zusammenführen (nur neue Felder überschreiben)"), true);
    id3v2erstellen = newCheckBox(box, QStringLiteral("id3v2erstellen"), tr("zusätzlich ID3v2 Tag erzeugen"), true);
    id3v2loeschen =
        newCheckBox(box, QStringLiteral("id3v2loeschen"), tr("ggf. vorhandene ID3v2-Tags entfernen"), false);

    // The pattern row interleaves the pieces as wahl1, Separator1, wahl2, separator2, wahl3,
    // separator3, wahl4, so the three separators sit only between field choices.
    auto* pattern = new QHBoxLayout;
    for (int k = 0; k < 4; ++k) {
        pattern->addWidget(wahl[k]);
        if (k < 3)
            pattern->addWidget(separator[k]);
    }
    pattern->addStretch();
    rows()->addWidget(
        newTextLabel(box,
                     tr("Diese Funktion ermöglicht es den Dateinamen zu zerlegen und in die Tags einzutragen. "
                        "Zusätzlich können weitere Tags mit festgelegten Werden bestückt werden.")));
    rows()->addWidget(id3ausdateiname);
    rows()->addLayout(pattern);
    rows()->addWidget(cbSeperatorennurgueltigwennLeerzeichen);
    rows()->addLayout(row({new QLabel(tr("Wenn überhaupt kein Separator gefunden werden kann, Ergebniss "
                                         "speichern in "),
                                      box),
                           wahlsonst}));
    rows()->addWidget(new QLabel(tr("Zusätzlich folgende Informationen in den Tag eintragen:"), box));
    rows()->addWidget(verzalsalbumeintragen);
    rows()->addLayout(row({album_eintragen, E_album}));
    rows()->addLayout(row({Jahr_eintragen, e_jahr}));
    rows()->addLayout(row({genre_eintragen, E_genre}));
    rows()->addLayout(row({gruppewertung_eintragen, e_wertung, new QLabel(tr("und Gruppe "), box), e_gruppe,
                           new QLabel(tr("eintragen"), box)}));
    rows()->addLayout(row({Cover_eintragen, e_Cover, btnCoverAuto, btnCoverwaehlen}));
    rows()->addWidget(tagmerge);
    rows()->addWidget(id3v2erstellen);
    rows()->addWidget(id3v2loeschen);
    id3nachtragen_start = addStartButton(QStringLiteral("id3nachtragen_start"));

    // These boxes start unchecked, so each call leaves its field disabled; the clearing lambda
    // runs only on a later switch from on to off.
    followCheckBox(album_eintragen, E_album, [this] { E_album->clear(); });
    followCheckBox(Jahr_eintragen, e_jahr, [this] { e_jahr->clear(); });
    // The genre needs no clearing here, because the connection below resets its selection on every
    // toggle.
    followCheckBox(genre_eintragen, E_genre, [] {});
    // The genre list has no selection when its box goes on either.
    connect(genre_eintragen, &QCheckBox::toggled, this, [this] { E_genre->setCurrentIndex(-1); });
    // One check box governs two fields through two connections: turning it off resets the rating
    // to 1 and empties the group.
    followCheckBox(gruppewertung_eintragen, e_wertung, [this] { e_wertung->setValue(1); });
    followCheckBox(gruppewertung_eintragen, e_gruppe, [this] { e_gruppe->clear(); });
    followCheckBox(Cover_eintragen, e_Cover, [this] { e_Cover->clear(); });
    // The default cover text is set after the tie to the check box, so it stays in the disabled
    // field until Cover_eintragen is turned on and then off again.
    e_Cover->setText(defaults.e_Cover);
    // clicked fires only on user clicks, not on setChecked, so the setChecked calls in applyRules
    // do not start these rules again; they still emit toggled, which updates the fields tied by
    // followCheckBox.
    connect(id3v2erstellen, &QCheckBox::clicked, this, [this] { applyRules(id3v2erstellenClicked); });
    connect(id3v2loeschen, &QCheckBox::clicked, this, [this] { applyRules(id3v2loeschenClicked); });
    connect(gruppewertung_eintragen, &QCheckBox::clicked, this, [this] { applyRules(gruppewertungClicked); });
    connect(btnCoverAuto, &QPushButton::clicked, this, [this] { btnCoverAutoClick(); });
    connect(btnCoverwaehlen, &QPushButton::clicked, this, [this] { btnCoverwaehlenClick(); });
    connect(id3nachtragen_start, &QPushButton::clicked, this, [this] { startTagsFromNames(options(), closer()); });
}

// The initial enabled state is copied from the box once; after that only toggled keeps the two in
// step.
void TDI_funktion_tagsausdateinamen::followCheckBox(QCheckBox* box, QWidget* value, const std::function<void()>& empty)
{
    value->setEnabled(box->isChecked());
    connect(box, &QCheckBox::toggled, this, [value, empty](bool on) {
        value->setEnabled(on);
        if (!on)
            empty();
    });
}

// The rule works on a copy of the current settings. Only id3v2loeschen and gruppewertung_eintragen
// are written back to the controls; anything else the rule changes in the copy is dropped.
void TDI_funktion_tagsausdateinamen::applyRules(void (*rule)(TagsFromNamesOptions&))
{
    TagsFromNamesOptions changed = options();
    rule(changed);
    id3v2loeschen->setChecked(changed.id3v2loeschen);
    gruppewertung_eintragen->setChecked(changed.gruppewertung_eintragen);
}

// Every control is read at call time, so a disabled field still contributes its current content;
// disabled fields are emptied or reset by followCheckBox, except e_Cover while it keeps its
// default text.
TagsFromNamesOptions TDI_funktion_tagsausdateinamen::options() const
{
    TagsFromNamesOptions options;
    options.id3ausdateiname = id3ausdateiname->isChecked();
    for (int k = 0; k < 4; ++k)
        options.pattern.wahl[k] = chosenField(wahl[k]);
    for (int k = 0; k < 3; ++k)
        options.pattern.separator[k] = separator[k]->text();
    options.pattern.separatorsOnlyWithSpaces = cbSeperatorennurgueltigwennLeerzeichen->isChecked();
    options.pattern.wahlsonst = chosenField(wahlsonst);
    options.verzalsalbumeintragen = verzalsalbumeintragen->isChecked();
    options.album_eintragen = album_eintragen->isChecked();
    options.E_album = E_album->text();
    options.Jahr_eintragen = Jahr_eintragen->isChecked();
    options.e_jahr = e_jahr->text();
    options.genre_eintragen = genre_eintragen->isChecked();
    // currentText holds either the chosen list entry or the typed text.
    options.E_genre = E_genre->currentText();
    options.gruppewertung_eintragen = gruppewertung_eintragen->isChecked();
    options.e_wertung = e_wertung->value();
    options.e_gruppe = e_gruppe->text();
    options.Cover_eintragen = Cover_eintragen->isChecked();
    options.e_Cover = e_Cover->text();
    options.tagmerge = tagmerge->isChecked();
    options.id3v2erstellen = id3v2erstellen->isChecked();
    options.id3v2loeschen = id3v2loeschen->isChecked();
    return options;
}

void TDI_funktion_tagsausdateinamen::btnCoverAutoClick()
{
    // The field is filled whether or not Cover_eintragen is on; the two message parts are joined
    // with a carriage return.
    e_Cover->setText(firstImageInFolder);
    showInformation(tr("Die Autocover Funktion übernimmt die erste gefundene Bilddatei im Ordner der "
                       "Mediendatei als Cover.")
                    + QStringLiteral("\r")
                    + tr("Alternativ können Sie auch einen Dateinamen angeben (z.B. Cover.jpg)"));
}

void TDI_funktion_tagsausdateinamen::btnCoverwaehlenClick()
{
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Coverbild"), QString(),
        tr("Coverbild (*.jpg *.jpeg *.png *.bmp);;JPEG-Grafikdatei (*.jpg) (*.jpg *.jpeg);;"
           "Portable Network Graphics (*.png) (*.png);;Bitmaps (*.bmp) (*.bmp)"));
    // A cancelled dialog returns an empty string, and the current text is then kept.
    if (!file.isEmpty())
        e_Cover->setText(file);
}
