/*
 * Shows and edits the tags of one audio file at a time: a file header, format information, rating
 * and groups, pages for the advanced and simple tag, further frames and cover pictures. All data
 * lives in model_. Each control handler passes its change to the model and then redraws what it
 * touched through showFields, showRatingGroups, showPictures or showCaption. The filling_ flag is
 * set while these show functions write into controls, so signals raised by those writes are not
 * fed back into the model. anzeigen opens the file in the model, then either runs the automatic
 * mode with the window briefly shown or runs the dialog modally until it is left.
 */
#include "functions/tags/gui/tageditor_window.h"

#include "exec/debug_log.h"
#include "exec/file_facts.h"
#include "exec/shell_open.h"
#include "functions/tags/gui/tageditor_cover_dialog.h"
#include "functions/tags/tag_editor_genres.h"
#include "functions/tags/title_search.h"
#include "platform/notifier.h"
#include "session/gui/form_hook.h"
#include "session/gui/form_placement.h"
#include "shell/menu_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace {
// Key under which the window's size and position are restored in the constructor and stored in
// closeEvent.
const QString placementName = QStringLiteral("TTageditor");
// Marquee step: the file name moves by one character every 250 ms.
constexpr int marqueeMilliseconds = 250;
constexpr int coverViewSize = 260;
constexpr int sides = 2;

// Packs a side and a field into one hash key: simple fields use their enum value and advanced ones
// add 100, so the same field on both sides gets distinct keys while the enum stays below 100.
int key(TagSide side, EditorField field) { return (side == TagSide::Simple ? 0 : 100) + static_cast<int>(field); }

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // autoDefault off, so Enter in a field does not press one of these buttons, as autoDefault
    // buttons in a QDialog would.
    b->setAutoDefault(false);
    return b;
}

// The one local file a drag carries, empty for anything else.
QString droppedFile(const QMimeData* data)
{
    // Requires exactly one URL that is a local path to an existing regular file. Several files,
    // folders or web links give an empty string, which the drag handlers treat as refusal.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    const QString path = data->urls().first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}
}  // namespace

TTageditor::TTageditor(LanguageStore& languages, QWidget* parent)
    : QDialog(parent, Qt::Window),
      languages_(languages),
      fTageditorFingerprintDlg(new TTageditorFingerprintDlg(this))
{
    setObjectName(QStringLiteral("TTageditor"));
    setAcceptDrops(true);
    // The file choosers are held as std::function members so the QFileDialog calls can be
    // replaced; addPicture and exportPicture go only through them.
    chooseFile = [](QWidget* owner, const QString& caption, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, caption, folder, filter);
    };
    chooseSaveFile = [](QWidget* owner, const QString& caption, const QString& proposal) {
        // DontConfirmOverwrite because exportPicture asks its own overwrite question.
        return QFileDialog::getSaveFileName(owner, caption, proposal, {}, nullptr, QFileDialog::DontConfirmOverwrite);
    };

    auto* languageMenu = new QMenuBar(this);
    QMenu* language = languageMenu->addMenu(tr("Sprache"));
    connect(language->addAction(QStringLiteral("DE")), &QAction::triggered, this,
            [this] { chooseLanguage(languages_, QStringLiteral("DE")); });
    connect(language->addAction(QStringLiteral("EN")), &QAction::triggered, this,
            [this] { chooseLanguage(languages_, QStringLiteral("EN")); });
    connect(language->addAction(tr("Zurücksetzen")), &QAction::triggered, this, [this] { resetLanguage(languages_); });

    auto* left = new QVBoxLayout;
    left->addWidget(buildInfoPanel(), 3);
    left->addWidget(buildRatingPanel(), 2);
    pagecontrol = new QTabWidget(this);
    pagecontrol->setObjectName(QStringLiteral("pagecontrol"));
    tsid3v2 = buildTagPage(TagSide::Advanced);
    tsid3v1 = buildTagPage(TagSide::Simple);
    tsmoretags = buildMoreTagsPage();
    tscover = buildCoverPage();
    pagecontrol->addTab(tsid3v2, tr("Tag"));
    pagecontrol->addTab(tsid3v1, tr("Abwärtskompatibler Tag"));
    pagecontrol->addTab(tsmoretags, tr("Tag (weitere)"));
    pagecontrol->addTab(tscover, tr("Cover"));
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 2);
    middle->addWidget(pagecontrol, 3);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(languageMenu);
    layout->addWidget(buildHeader());
    layout->addLayout(middle, 1);
    layout->addWidget(buildButtons());
    // connectFields connects directly to ID3v1typ, id3v2typ, id3v2kommentar, id3v2synpos and
    // cbunicode, so it must run after the pages that create them.
    connectFields();

    // repaint draws each status text immediately rather than at the next event loop pass, so texts
    // reported during a long model call are seen.
    model_.setStatusSink([this](const QString& text) {
        lbstatus->setText(text);
        lbstatus->repaint();
    });
    connect(&marquee_, &QTimer::timeout, this, &TTageditor::rotateFileName);
    marquee_.setInterval(marqueeMilliseconds);
    restoreFormPlacement(this, placementName, QSize(1000, 640), false);
    TFormHook::hook(this);
}

TTageditor::~TTageditor() = default;

QWidget* TTageditor::buildHeader()
{
    auto* header = new QWidget(this);
    lbdateiname = new QLabel(header);
    lbdateiname->setObjectName(QStringLiteral("lbdateiname"));
    lbdateiname->setMinimumWidth(100);
    // The Ignored horizontal policy keeps a long name from widening the window; showFileName
    // handles names that do not fit by running them as a marquee.
    lbdateiname->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbdateiname->setContextMenuPolicy(Qt::CustomContextMenu);
    lbdateiname->installEventFilter(this);  // its width decides about the marquee
    connect(lbdateiname, &QLabel::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        connect(menu.addAction(tr("Dateinamen kopieren")), &QAction::triggered, this,
                [this] { QApplication::clipboard()->setText(model_.path()); });
        menu.exec(lbdateiname->mapToGlobal(at));
    });
    b_umbenennen = button(tr("Ändern"), QStringLiteral("b_umbenennen"), header);
    b_abspielen = button(tr("Abspielen"), QStringLiteral("b_abspielen"), header);
    b_mehr = button(tr("Mehr"), QStringLiteral("b_mehr"), header);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Datei:"), header));
    row->addWidget(lbdateiname, 1);
    row->addWidget(b_umbenennen);
    row->addWidget(b_abspielen);
    row->addWidget(b_mehr);
    connect(b_umbenennen, &QPushButton::clicked, this, &TTageditor::renameFile);
    connect(b_abspielen, &QPushButton::clicked, this, &TTageditor::play);
    connect(b_mehr, &QPushButton::clicked, this, [this] {
        // When ShowFileProperties returns false, the file facts text is shown in a message
        // instead.
        if (!ShowFileProperties(model_.path()))
            showInformation(fileFactsText(model_.path()));
    });
    return header;
}

QWidget* TTageditor::buildInfoPanel()
{
    auto* panel = new QGroupBox(tr("Format Informationen"), this);
    lbinfo = new QTreeWidget(panel);
    lbinfo->setObjectName(QStringLiteral("lbinfo"));
    lbinfo->setColumnCount(2);
    lbinfo->setHeaderHidden(true);
    lbinfo->setRootIsDecorated(false);
    lbinfo->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    b_scannen = button(tr("Scannen"), QStringLiteral("b_scannen"), panel);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(lbinfo, 1);
    layout->addWidget(b_scannen, 0, Qt::AlignRight);
    connect(b_scannen, &QPushButton::clicked, this, [this] {
        model_.scanStream();
        // showAll(false) redraws everything after the scan but keeps the current tab.
        showAll(false);
        lbstatus->clear();
    });
    return panel;
}

QWidget* TTageditor::buildRatingPanel()
{
    auto* panel = new QGroupBox(tr("Bewertung / Gruppierung"), this);
    panel->setObjectName(QStringLiteral("gbbewertung"));
    cb_wertungeinaus = new QCheckBox(tr("Wertung"), panel);
    cb_wertungeinaus->setObjectName(QStringLiteral("cb_wertungeinaus"));
    trwertung = new QSlider(Qt::Horizontal, panel);
    trwertung->setObjectName(QStringLiteral("trwertung"));
    // One to five stars; whether a rating is set at all is the separate cb_wertungeinaus box.
    trwertung->setRange(1, 5);
    trwertung->setPageStep(1);
    trwertung->setTickPosition(QSlider::TicksBelow);
    cbgruppe = new QComboBox(panel);
    cbgruppe->setObjectName(QStringLiteral("cbgruppe"));
    cbgruppe->setEditable(true);
    // Typed text is not added to the list; addGroup reads it from currentText.
    cbgruppe->setInsertPolicy(QComboBox::NoInsert);
    b_gruppehinzu = button(tr("hinzuf."), QStringLiteral("b_gruppehinzu"), panel);
    b_gruppeentf = button(tr("entf."), QStringLiteral("b_gruppeentf"), panel);
    mp3gruppen = new QTableWidget(0, 2, panel);
    mp3gruppen->setObjectName(QStringLiteral("mp3gruppen"));
    mp3gruppen->setHorizontalHeaderLabels({tr("Gruppe"), tr("Herkunft")});
    mp3gruppen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    mp3gruppen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    mp3gruppen->verticalHeader()->hide();
    mp3gruppen->setSelectionBehavior(QAbstractItemView::SelectRows);
    mp3gruppen->setSelectionMode(QAbstractItemView::SingleSelection);
    mp3gruppen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The event filter turns the Delete key on this table into removeGroup.
    mp3gruppen->installEventFilter(this);
    mp3gruppen->setMinimumHeight(90);

    auto* layout = new QGridLayout(panel);
    layout->addWidget(cb_wertungeinaus, 0, 0);
    layout->addWidget(trwertung, 0, 1, 1, 3);
    layout->addWidget(cbgruppe, 1, 0, 1, 2);
    layout->addWidget(b_gruppehinzu, 1, 2);
    layout->addWidget(b_gruppeentf, 1, 3);
    layout->addWidget(mp3gruppen, 2, 0, 1, 4);
    layout->setColumnStretch(1, 1);

    connect(cb_wertungeinaus, &QCheckBox::toggled, this, [this](bool on) {
        // Skips changes raised while showRatingGroups writes the model's values into the controls.
        if (filling_)
            return;
        model_.setRatingOn(on);
        showRatingGroups();
        showCaption();
    });
    connect(trwertung, &QSlider::valueChanged, this, [this](int stars) {
        if (filling_)
            return;
        model_.setRating(stars);
        showCaption();
    });
    connect(b_gruppehinzu, &QPushButton::clicked, this, &TTageditor::addGroup);
    connect(cbgruppe->lineEdit(), &QLineEdit::returnPressed, this, &TTageditor::addGroup);
    connect(b_gruppeentf, &QPushButton::clicked, this, &TTageditor::removeGroup);
    return panel;
}

QWidget* TTageditor::buildTagPage(TagSide side)
{
    const bool advanced = side == TagSide::Advanced;
    auto* page = new QWidget(this);
    auto* caption = new QLabel(page);
    (advanced ? lbid3v2caption : lbid3v1caption) = caption;
    caption->setObjectName(advanced ? QStringLiteral("lbid3v2caption") : QStringLiteral("lbid3v1caption"));
    caption->setWordWrap(true);
    auto* fields = new QGridLayout;
    int row = 0;
    int column = 0;
    // Lays out label and control pairs on a four-column grid, two pairs per row, while a wide
    // control spans three columns on a row of its own. For example, a narrow field at column 0
    // moves column to 2, and a second narrow one fills columns 2 and 3 and starts the next row. A
    // wide field arriving at column 2 first moves to a new row.
    const auto place = [&](const QString& text, QWidget* control, bool wide) {
        if (wide && column > 0) {
            ++row;
            column = 0;
        }
        fields->addWidget(new QLabel(text, page), row, column);
        fields->addWidget(control, row, column + 1, 1, wide ? 3 : 1);
        column = wide || column > 0 ? 0 : 2;
        if (column == 0)
            ++row;
    };
    for (const EditorFieldLayout& layout : editorFieldLayouts(side)) {
        QWidget* control = nullptr;
        // Title, artist, album and comment are always wide; other line edits become wide when
        // their limit exceeds 100 characters.
        bool wide = layout.field == EditorField::Title || layout.field == EditorField::Artist
            || layout.field == EditorField::Album || layout.field == EditorField::Comment;
        if (layout.field == EditorField::Genre) {
            auto* genre = new QComboBox(page);
            genre->addItems(TagEditorGenres());
            // Only the advanced genre takes free text; the simple tag's genre can only be picked
            // from the list.
            genre->setEditable(advanced);
            genre->setMaxVisibleItems(20);
            (advanced ? id3v2typ : ID3v1typ) = genre;
            control = genre;
        } else if (layout.field == EditorField::Comment && advanced) {
            id3v2kommentar = new QPlainTextEdit(page);
            id3v2kommentar->setTabChangesFocus(true);
            id3v2kommentar->setFixedHeight(64);
            control = id3v2kommentar;
        } else {
            auto* edit = new QLineEdit(page);
            // Only plain line edits go into lineEdits_. The genre boxes and the advanced comment
            // are reached through their own members, so lineEdit returns null for those fields.
            lineEdits_.insert(key(side, layout.field), edit);
            control = edit;
            wide = wide || layout.limit > 100;
        }
        control->setObjectName(layout.control);
        place(layout.caption, control, wide);
    }
    if (advanced) {
        id3v2synpos = new QSpinBox(page);
        id3v2synpos->setObjectName(QStringLiteral("id3v2synpos"));
        id3v2synpos->setRange(0, std::numeric_limits<int>::max());
        id3v2synpos->setSingleStep(250);
        id3v2synpos->setSuffix(tr(" ms"));
        place(tr("Synch. Pos.:"), id3v2synpos, false);
        cbunicode = new QCheckBox(tr("Unicode Tags"), page);
        cbunicode->setObjectName(QStringLiteral("cbunicode"));
        cbunicode->setChecked(true);
    }
    // Ends a half-filled last row so the row stretch below lands under all fields.
    if (column > 0)
        ++row;
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->setRowStretch(row, 1);

    const auto sideButton = [&](const QString& text, const QString& name) {
        // Names end in "v2" or "v1" by side, e.g. "b_ausdateinamev2" on the advanced page.
        return button(text, name + (advanced ? QStringLiteral("v2") : QStringLiteral("v1")), page);
    };
    QPushButton* copy = advanced ? button(tr("Kopiere zu komp. Tag"), QStringLiteral("ID3v2ID3v1"), page)
                                 : button(tr("Kopiere zu Tag"), QStringLiteral("ID3v1ID3v2"), page);
    QPushButton* fromName = sideButton(tr("Aus Dateiname"), QStringLiteral("b_ausdateiname"));
    QPushButton* swap = sideButton(tr("Titel <-> Artist"), QStringLiteral("b_tauschen"));
    QPushButton* album = sideButton(tr("Album = Ordner"), QStringLiteral("b_albumordner"));
    QPushButton* remove = sideButton(tr("Löschen"), QStringLiteral("b_loeschen"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {copy, fromName, swap, album})
        buttons->addWidget(b);
    buttons->addStretch();
    if (advanced)
        buttons->addWidget(cbunicode);
    buttons->addWidget(remove);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(copy, &QPushButton::clicked, this, [this, advanced] {
        if (advanced)
            model_.copyAdvancedToSimple();
        else
            model_.copySimpleToAdvanced();
        showFields();
    });
    connect(fromName, &QPushButton::clicked, this, [this, side] {
        model_.fillFromFileName(side);
        showFields();
    });
    connect(swap, &QPushButton::clicked, this, [this, side] {
        model_.swapTitleArtist(side);
        showFields();
    });
    connect(album, &QPushButton::clicked, this, [this, side] {
        model_.albumFromFolder(side);
        showFields();
    });
    connect(remove, &QPushButton::clicked, this, [this, side] { deleteTag(side); });
    return page;
}

QWidget* TTageditor::buildMoreTagsPage()
{
    auto* page = new QWidget(this);
    lbmoretags = new QListWidget(page);
    lbmoretags->setObjectName(QStringLiteral("lbmoretags"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lbmoretags);
    connect(lbmoretags, &QListWidget::itemDoubleClicked, this,
            [](const QListWidgetItem* item) { showInformation(item->text()); });
    return page;
}

QWidget* TTageditor::buildCoverPage()
{
    auto* page = new QWidget(this);
    cbxCover = new QComboBox(page);
    cbxCover->setObjectName(QStringLiteral("cbxCover"));
    imgcover = new QLabel(page);
    imgcover->setObjectName(QStringLiteral("imgcover"));
    imgcover->setAlignment(Qt::AlignCenter);
    imgcover->setMinimumSize(coverViewSize, coverViewSize);
    imgcover->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imgcover->installEventFilter(this);  // the picture fills the room it has
    b_coverhinzu = button(tr("hinzufügen"), QStringLiteral("b_coverhinzu"), page);
    b_coverloeschen = button(tr("Alle Löschen"), QStringLiteral("b_coverloeschen"), page);
    b_coverexport = button(tr("Exportieren"), QStringLiteral("b_coverexport"), page);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(b_coverhinzu);
    buttons->addWidget(b_coverloeschen);
    buttons->addStretch();
    buttons->addWidget(b_coverexport);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(cbxCover);
    layout->addWidget(imgcover, 1);
    layout->addLayout(buttons);
    // Shows the newly current picture. showPictures sets filling_ while it refills the box, so the
    // signals from clear and addItems are ignored there.
    connect(cbxCover, &QComboBox::currentIndexChanged, this, [this](int index) { showPicture(index); });
    connect(b_coverhinzu, &QPushButton::clicked, this, &TTageditor::addPicture);
    connect(b_coverloeschen, &QPushButton::clicked, this, [this] {
        model_.removeAllPictures();
        // Refilling from index 0 leaves the view empty when the model has no pictures left.
        showPictures(0);
        showCaption();
    });
    connect(b_coverexport, &QPushButton::clicked, this, &TTageditor::exportPicture);
    return page;
}

QWidget* TTageditor::buildButtons()
{
    auto* bar = new QWidget(this);
    lbposinf = new QLabel(bar);
    lbposinf->setObjectName(QStringLiteral("lbposinf"));
    lbstatus = new QLabel(bar);
    lbstatus->setObjectName(QStringLiteral("lbstatus"));
    b_erkennen = button(tr("Erkennen"), QStringLiteral("b_erkennen"), bar);
    b_erkennen->setToolTip(tr("Titel über den Fingerabdruck im Datenspeicher suchen"));
    b_vorherige = button(tr("Vorherige"), QStringLiteral("b_vorherige"), bar);
    b_naechste = button(tr("Nächste"), QStringLiteral("b_naechste"), bar);
    b_ok = button(tr("Ok"), QStringLiteral("b_ok"), bar);
    b_abbruch = button(tr("Abbruch"), QStringLiteral("b_abbruch"), bar);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lbposinf);
    row->addWidget(b_erkennen);
    row->addWidget(lbstatus, 1);
    for (QPushButton* b : {b_vorherige, b_naechste, b_ok, b_abbruch})
        row->addWidget(b);
    connect(b_erkennen, &QPushButton::clicked, this, &TTageditor::recognise);
    connect(b_vorherige, &QPushButton::clicked, this, [this] { leave(oa_Prev); });
    connect(b_naechste, &QPushButton::clicked, this, [this] { leave(oa_Next); });
    connect(b_ok, &QPushButton::clicked, this, [this] { leave(oa_Ok); });
    // Cancel only rejects and does not go through leave.
    connect(b_abbruch, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

void TTageditor::connectFields()
{
    // The simple side is index 0 and the advanced side index 1, the same order showAll and
    // showFields use.
    for (int s = 0; s < sides; ++s) {
        const TagSide side = s == 0 ? TagSide::Simple : TagSide::Advanced;
        for (const EditorFieldLayout& layout : editorFieldLayouts(side))
            if (QLineEdit* edit = lineEdit(side, layout.field))
                connect(edit, &QLineEdit::textEdited, this,
                        [this, side, field = layout.field](const QString& text) { edited(side, field, text); });
    }
    // activated likewise fires only on a user choice. The editable advanced box uses
    // currentTextChanged, which setCurrentText in showFields also raises, so that handler checks
    // filling_.
    connect(ID3v1typ, &QComboBox::activated, this,
            [this] { edited(TagSide::Simple, EditorField::Genre, ID3v1typ->currentText()); });
    connect(id3v2typ, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!filling_)
            edited(TagSide::Advanced, EditorField::Genre, text);
    });
    connect(id3v2kommentar, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            edited(TagSide::Advanced, EditorField::Comment, id3v2kommentar->toPlainText());
    });
    connect(id3v2synpos, &QSpinBox::valueChanged, this, [this](int ms) {
        if (filling_)
            return;
        model_.setSynchPos(ms);
        showCaption();
    });
    connect(cbunicode, &QCheckBox::toggled, this, [this](bool on) {
        if (filling_)
            return;
        model_.setUnicode(on);
        showCaption();
    });
}

// value returns nullptr for keys without a line edit, e.g. the advanced comment or either genre.
QLineEdit* TTageditor::lineEdit(TagSide side, EditorField field) const { return lineEdits_.value(key(side, field)); }

bool TTageditor::anzeigen(const QString& filename, RTagEditExt* ext, const QStringList& gruppenliste)
{
    cbgruppe->clear();
    cbgruppe->addItems(gruppenliste);
    cbgruppe->setCurrentIndex(-1);
    // Without a record the store path is empty, so showAll keeps b_erkennen disabled.
    dbPath_ = ext ? ext->d_dbpath : QString();
    iniName_ = ext ? ext->d_ininame : QString();
    model_.open(filename, ext);
    showAll(true);
    lbstatus->clear();
    bool result = false;
    // In automatic mode the window is shown only while runAutomatic works and waits for no input.
    // Otherwise the result is whether the model holds changes after the modal run.
    if (model_.automatic()) {
        show();
        result = model_.runAutomatic();
        close();
    } else {
        exec();
        result = model_.changed();
    }
    // After the run the marquee stops, the model is closed and showAll(true) draws the closed
    // model into the controls.
    marquee_.stop();
    model_.close();
    showAll(true);
    return result;
}

void TTageditor::showAll(bool firstPage)
{
    // Set so the control writes below feed nothing back; it is cleared before showFields,
    // showRatingGroups and showPictures, which set it themselves.
    filling_ = true;
    showCaption();
    showFileName();
    lbposinf->setText(model_.positionText());
    lbposinf->setVisible(!lbposinf->text().isEmpty());
    b_vorherige->setEnabled(model_.prevNextEnabled());
    b_naechste->setEnabled(model_.prevNextEnabled());
    // Recognition needs an open file, a store path and an existing data store at that path.
    b_erkennen->setEnabled(!model_.path().isEmpty() && !dbPath_.isEmpty() && DataMemoryExists(dbPath_));
    for (QPushButton* b : {b_umbenennen, b_abspielen, b_mehr, b_scannen, b_ok})
        b->setEnabled(!model_.path().isEmpty());

    lbinfo->clear();
    for (const QList<InfoLine>* lines : {&model_.fileInfo(), &model_.streamInfo()})
        for (const InfoLine& line : *lines)
            lbinfo->addTopLevelItem(new QTreeWidgetItem(QStringList{line.caption, line.value}));

    for (int s = 0; s < sides; ++s) {
        const TagSide side = s == 0 ? TagSide::Simple : TagSide::Advanced;
        const TagPageView view = model_.page(side);
        QWidget* page = side == TagSide::Simple ? tsid3v1 : tsid3v2;
        // A side that is not visible has its tab hidden; its caption gets the side's error on a
        // second line.
        pagecontrol->setTabVisible(pagecontrol->indexOf(page), view.visible);
        (side == TagSide::Simple ? lbid3v1caption : lbid3v2caption)
            ->setText(view.error.isEmpty() ? view.caption : view.caption + QStringLiteral("\n") + view.error);
        for (const EditorFieldLayout& layout : editorFieldLayouts(side))
            if (QLineEdit* edit = lineEdit(side, layout.field))
                edit->setReadOnly(!view.editable);
        // Every push button on a tag page, including copy and delete, follows that side's editable
        // state. cbunicode is a check box and is set separately below.
        for (QPushButton* b : page->findChildren<QPushButton*>())
            b->setEnabled(view.editable);
    }
    const TagPageView advanced = model_.page(TagSide::Advanced);
    id3v2kommentar->setReadOnly(!advanced.editable);
    id3v2typ->setEnabled(advanced.editable);
    id3v2synpos->setEnabled(advanced.editable);
    cbunicode->setEnabled(advanced.editable);
    ID3v1typ->setEnabled(model_.page(TagSide::Simple).editable);
    pagecontrol->setTabVisible(pagecontrol->indexOf(tsmoretags), advanced.visible);
    pagecontrol->setTabVisible(pagecontrol->indexOf(tscover), model_.coverPageVisible());
    for (QPushButton* b : {b_coverhinzu, b_coverloeschen})
        b->setEnabled(model_.picturesEditable());
    lbmoretags->clear();
    lbmoretags->addItems(model_.keptFrameLines());
    cbunicode->setChecked(model_.unicode());
    // The rating panel is the check box's parent group box, so this shows or hides the whole
    // panel.
    cb_wertungeinaus->parentWidget()->setVisible(model_.ratingGroupsVisible());
    cb_wertungeinaus->parentWidget()->setEnabled(model_.ratingGroupsEnabled());
    filling_ = false;

    showFields();
    showRatingGroups();
    showPictures(0);
    // On a first show the first visible tab is made current, since the current one may be hidden
    // for this file.
    if (firstPage)
        for (int i = 0; i < pagecontrol->count(); ++i)
            if (pagecontrol->isTabVisible(i)) {
                pagecontrol->setCurrentIndex(i);
                break;
            }
}

void TTageditor::showFields()
{
    filling_ = true;
    for (int s = 0; s < sides; ++s) {
        const TagSide side = s == 0 ? TagSide::Simple : TagSide::Advanced;
        // Only texts that differ from the model are written, because setText moves the cursor to
        // the end and resets undo.
        for (const EditorFieldLayout& layout : editorFieldLayouts(side))
            if (QLineEdit* edit = lineEdit(side, layout.field);
                edit && edit->text() != model_.field(side, layout.field))
                edit->setText(model_.field(side, layout.field));
    }
    const QString comment = model_.field(TagSide::Advanced, EditorField::Comment);
    if (id3v2kommentar->toPlainText() != comment)
        id3v2kommentar->setPlainText(comment);
    id3v2typ->setCurrentText(model_.field(TagSide::Advanced, EditorField::Genre));
    // The simple genre is shown by the list index that TagEditorGenreIndex finds for its text.
    ID3v1typ->setCurrentIndex(TagEditorGenreIndex(model_.field(TagSide::Simple, EditorField::Genre)));
    id3v2synpos->setValue(model_.synchPos());
    filling_ = false;
    showCaption();
}

void TTageditor::showRatingGroups()
{
    filling_ = true;
    cb_wertungeinaus->setChecked(model_.ratingOn());
    trwertung->setValue(model_.rating());
    trwertung->setEnabled(model_.ratingOn());
    const QList<TagEditorGroup>& rows = model_.groups().rows();
    // The table is resized to the model's row count, and every cell is replaced with a new item.
    mp3gruppen->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        mp3gruppen->setItem(r, 0, new QTableWidgetItem(rows[r].name));
        mp3gruppen->setItem(r, 1, new QTableWidgetItem(rows[r].originText()));
    }
    filling_ = false;
}

void TTageditor::showPictures(int current)
{
    filling_ = true;
    cbxCover->clear();
    cbxCover->addItems(model_.pictureCaptions());
    filling_ = false;
    b_coverexport->setEnabled(cbxCover->count() > 0);
    if (cbxCover->count() > 0)
        cbxCover->setCurrentIndex(std::clamp(current, 0, cbxCover->count() - 1));
    // Called directly because setCurrentIndex raises no signal when the index is already current,
    // e.g. 0 right after the refill.
    showPicture(cbxCover->currentIndex());
}

void TTageditor::showPicture(int index)
{
    if (filling_)
        return;
    // A negative index, no picture at that index or a null image clears the view.
    const std::optional<RCoverImage> picture = index >= 0 ? model_.picture(index) : std::nullopt;
    if (!picture || !picture->image || picture->image->isNull()) {
        imgcover->clear();
        return;
    }
    // Shown at most at its own size.
    const QSize size =
        picture->image->size().scaled(imgcover->size(), Qt::KeepAspectRatio).boundedTo(picture->image->size());
    imgcover->setPixmap(
        QPixmap::fromImage(picture->image->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TTageditor::showCaption() { setWindowTitle(model_.windowCaption()); }

void TTageditor::showFileName()
{
    const QString name = model_.path();
    lbdateiname->setToolTip(name);
    // A name wider than its place runs through it (marquee).
    if (lbdateiname->fontMetrics().horizontalAdvance(name) <= lbdateiname->width()) {
        marquee_.stop();
        lbdateiname->setText(name);
        return;
    }
    // The gap of spaces and stars separates the end of the name from its start as the text
    // rotates.
    marqueeText_ = name + QStringLiteral("     ***     ");
    lbdateiname->setText(marqueeText_);
    if (!marquee_.isActive())
        marquee_.start();
}

void TTageditor::rotateFileName()
{
    // Moves the first character to the end, so "abc" becomes "bca".
    marqueeText_ = marqueeText_.mid(1) + marqueeText_.left(1);
    lbdateiname->setText(marqueeText_);
}

void TTageditor::edited(TagSide side, EditorField field, const QString& text)
{
    const QString before = model_.field(side, field);
    // On refusal the line edit gets the model's text back, and the cursor moves back by the
    // inserted length: 3 characters typed with the cursor at 10 leave it at 7. Genre boxes and the
    // comment are not reset, and the model keeps its value.
    if (!acceptsTyping(side, field, before, text)) {
        if (QLineEdit* edit = lineEdit(side, field)) {
            const int cursor = edit->cursorPosition() - static_cast<int>(text.size() - before.size());
            edit->setText(before);
            edit->setCursorPosition(std::max(0, cursor));
        }
        return;
    }
    model_.setField(side, field, text);
    showCaption();
}

void TTageditor::addGroup()
{
    QString name = cbgruppe->currentText().trimmed();
    if (name.isEmpty()) {
        // With an empty box the user is asked whether to create a group and then for its name; a
        // cancelled or blank answer ends without change.
        if (!askYesNo(tr("Bitte wählen Sie eine Gruppe aus, die Sie der Datei zuordnen möchten!") + "\n"
                      + tr("Wollen Sie jetzt eine neue Gruppe anlegen und dieser Datei zuordnen?")))
            return;
        const std::optional<QString> typed = askText(tr("Gruppenname"), tr("Bitte neuen Gruppennamen eingeben:"), {});
        if (!typed || typed->trimmed().isEmpty())
            return;
        name = typed->trimmed();
    }
    // The box is cleared only when the model took the group; otherwise the name stays in the box.
    if (model_.addGroup(name))
        cbgruppe->setCurrentIndex(-1);
    showRatingGroups();
    showCaption();
}

void TTageditor::removeGroup()
{
    const QList<QTableWidgetItem*> selected = mp3gruppen->selectedItems();
    // With no row selected, -1 is passed to the model.
    model_.removeGroup(selected.isEmpty() ? -1 : selected.first()->row());
    showRatingGroups();
    showCaption();
}

void TTageditor::addPicture()
{
    const QString file = chooseFile(this, tr("Cover hinzufügen/ändern"), QFileInfo(model_.path()).path(),
                                    tr("Bilder (*.gif *.png *.jpg *.jpeg *.bmp *.tif *.tiff);;"
                                       "Alle Dateien (*)"));
    if (file.isEmpty())
        return;
    quint8 type = 3;  // "Cover (front)"
    TTagEditorCoverDlg types(this);
    if (types.Anzeigen(type) != QDialog::Accepted)
        return;
    if (model_.addPicture(file, type))
        showPictures(static_cast<int>(model_.pictureCaptions().size()) - 1);
    showCaption();
}

void TTageditor::exportPicture()
{
    const int index = cbxCover->currentIndex();
    // The model proposes the export path; an empty proposal ends the export.
    const QString proposal = index >= 0 ? model_.exportPath(index) : QString();
    if (proposal.isEmpty())
        return;
    const QString target = chooseSaveFile(this, tr("Cover exportieren"), proposal);
    if (target.isEmpty())
        return;
    // The overwrite question is asked here because chooseSaveFile suppresses the file dialog's
    // own.
    if (QFileInfo::exists(target) && !askYesNo(tr("Datei existiert bereits, überschreiben?")))
        return;
    model_.exportPicture(index, target);
}

void TTageditor::deleteTag(TagSide side)
{
    if (!askYesNo(tr("Tag vollständig löschen? (wird sofort ausgeführt)")))
        return;
    model_.deleteTag(side);
    showFields();
    showPictures(0);
    showRatingGroups();
}

void TTageditor::renameFile()
{
    // Counts as a change even when the rename is cancelled, so "Ok" saves the tags typed so far.
    model_.markChanged();
    showCaption();
    // The answer decides whether the proposal is built from the tag. The user edits it, and only a
    // Renamed result redraws the name.
    const bool fromTag = askYesNo(tr("Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?"));
    const std::optional<QString> name =
        askText(tr("Umbenennen"), tr("Bitte neuen Namen eingeben:"), model_.renameProposal(fromTag));
    if (name && model_.rename(*name) == TagEditorRename::Renamed)
        showFileName();
}

void TTageditor::recognise()
{
    // The search replaces only the tags the found file carries; the other side keeps what is shown.
    RAdvancedTags advanced = model_.shownAdvancedTags();
    RSimpleTags simple = model_.shownSimpleTags();
    // When no file is chosen or the dialog is cancelled, the model is not touched.
    if (!fTageditorFingerprintDlg->anzeigen(model_.path(), dbPath_, advanced, simple, iniName_))
        return;
    model_.applyFoundTags(advanced, simple);
    showFields();
}

void TTageditor::play()
{
    DebugLog(QStringLiteral("Tageditor Abspielen: ") + model_.path());
    OpenWithDefaultApp(model_.path());
}

void TTageditor::leave(Rtageditextoutaktion action)
{
    // The model decides whether the action ends the dialog; if not, the window stays open and only
    // the caption is redrawn.
    if (model_.leave(action))
        accept();
    else
        showCaption();
}

void TTageditor::openDropped(const QString& path)
{
    // With unsaved changes the user is asked whether to save. A "yes" whose save fails keeps the
    // current file, while "no" goes on to open the dropped one.
    if (model_.changed() && askYesNo(tr("Sollen die Änderungen an der Datei gespeichert werden?"))
        && !model_.leave(oa_Ok))
        return;
    // The caller's record speaks of the file it passed; the dropped one is edited on its own.
    model_.open(path, nullptr);
    showAll(true);
    lbstatus->clear();
}

void TTageditor::closeEvent(QCloseEvent* event)
{
    marquee_.stop();
    // Also runs for the close() after an automatic run in anzeigen.
    storeFormPlacement(this, placementName);
    QDialog::closeEvent(event);
}

void TTageditor::dragEnterEvent(QDragEnterEvent* event)
{
    // A drop is offered only when a file is already open and the drag carries one local file.
    if (!droppedFile(event->mimeData()).isEmpty() && !model_.path().isEmpty())
        event->acceptProposedAction();
}

void TTageditor::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openDropped(path);
}

bool TTageditor::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of the name label and of the cover view re-decide the marquee and rescale the
    // picture; these events still pass on to the widgets.
    if (watched == lbdateiname && event->type() == QEvent::Resize)
        showFileName();
    if (watched == imgcover && event->type() == QEvent::Resize)
        showPicture(cbxCover->currentIndex());
    // Delete on the group table is consumed here, so the table itself does not see it.
    if (watched == mp3gruppen && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeGroup();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
