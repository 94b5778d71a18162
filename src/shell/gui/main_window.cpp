/*
 * Builds and runs the program's main window. The constructor lays out the menu and content panels,
 * builds the menu bar, fixes the size and restores the stored placement. It then registers the
 * window as shell host and main interface, and a one-shot timer runs the start sequence. The
 * hosted forms are reached only through the content-host functions (GetCW, GetMenuCW, ShowCW,
 * CloseCW): the window reads their caption for the content box title and switches them on or off
 * together with the settings menus. Closing first asks mayCloseProgram, and when a function must
 * end first, it polls until the function has ended and then closes again.
 */
#include "shell/gui/main_window.h"

#include "exec/debug_log.h"
#include "exec/executor.h"
#include "platform/notifier.h"
#include "session/app_settings.h"
#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/gui/form_placement.h"
#include "session/gui/tag_editor_opener.h"
#include "session/memory_release.h"
#include "session/session.h"
#include "shell/config_reset.h"
#include "shell/gui/info_dialog.h"
#include "shell/gui/konfig_dialog.h"
#include "shell/gui/memory_window.h"
#include "shell/language_store.h"
#include "shell/menu_actions.h"
#include "shell/product_links.h"
#include "shell/shell_lifecycle.h"
#include "shell/undo_run.h"
#include "shell/wizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Passed to setFixedSize in the constructor, so the user cannot resize the window.
constexpr int windowWidth = 1000;
constexpr int windowHeight = 620;
// Interval at which closeAfterFunctionEnd checks whether the running function has ended.
constexpr int closePollMilliseconds = 50;
// Key under which the constructor restores the window's placement and closeEvent stores it.
const QString placementName = QStringLiteral("Mainform");
}  // namespace

TMainform::TMainform(LanguageStore& languages, QWidget* parent) : QMainWindow(parent), languages_(languages)
{
    setObjectName(QStringLiteral("Mainform"));
    // Default file dialog for the tag editor menu entry; the member is public so that tests can
    // replace it before the entry is used.
    chooseMediaFile = [](QWidget* owner) {
        return QFileDialog::getOpenFileName(owner, tr("Mediendatei öffnen"), QString(),
                                            tr("Mediendateien (*.mp3 *.mp2 *.flac *.ogg *.wav *.aac *.wma *.mid *.midi "
                                               "*.aif *.aiff);;Alle Dateien (*)"));
    };
    setWindowTitle(productname + QStringLiteral(" - v") + shell().programversion);
    buildPanels();
    buildMenu();
    setFixedSize(windowWidth, windowHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setAcceptDrops(true);
    // Restores the stored placement after the size has been fixed.
    restoreFormPlacement(this, placementName, size(), true);
    TFormHook::hook(this);

    // From here on this window is both the shell host and the main interface; the destructor
    // removes either one only while it still points to this window.
    shell().host = this;
    setMainInterface(this);
    // A closed content form falls back to the wizard's chooser, and updateCaption hides the close
    // image while that form is shown.
    setFallbackContentForm(wizardforms::chooser);
    // The start sequence runs 100 ms later from the event loop, after the constructor has
    // returned.
    QTimer::singleShot(100, this, &TMainform::startTimerElapsed);
}

TMainform::~TMainform()
{
    // Cleared only when it still points here, so a window that has since taken over stays
    // registered.
    if (shell().host == this)
        shell().host = nullptr;
    if (mainInterface() == this)
        setMainInterface(nullptr);
}

void TMainform::buildPanels()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);

    auto* menuBox = new QGroupBox(tr("Funktions Assistent"), central);
    menuBox->setFixedWidth(230);
    auto* menuLayout = new QVBoxLayout(menuBox);
    menuPanel_ = new QWidget(menuBox);
    menuPanel_->setObjectName(QStringLiteral("menuPanel"));
    menuLayout->addWidget(menuPanel_);

    // A single space rather than an empty title, the same value updateCaption falls back to when a
    // form has no caption.
    contentBox_ = new QGroupBox(QStringLiteral(" "), central);
    auto* contentLayout = new QVBoxLayout(contentBox_);
    closeImage_ = new QToolButton(contentBox_);
    closeImage_->setObjectName(QStringLiteral("closeImage"));
    closeImage_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeImage_->setToolTip(tr("Schließen"));
    closeImage_->setAutoRaise(true);
    // Clicks are ignored while a function runs, so the form doing the work cannot be closed under
    // it.
    connect(closeImage_, &QToolButton::clicked, this, [] {
        if (!IsFunctionActive())
            CloseCW();
    });
    auto* header = new QHBoxLayout;
    header->addStretch();
    header->addWidget(closeImage_);
    contentLayout->addLayout(header);
    contentPanel_ = new QWidget(contentBox_);
    contentPanel_->setObjectName(QStringLiteral("contentPanel"));
    // Stretch factor 1: the hosted form takes all height below the header row.
    contentLayout->addWidget(contentPanel_, 1);

    row->addWidget(menuBox);
    row->addWidget(contentBox_, 1);
    setCentralWidget(central);
}

void TMainform::buildMenu()
{
    // Connects each entry with this window as context, so the connections end together with the
    // window.
    const auto add = [this](QMenu* menu, const QString& text, auto handler) {
        QAction* action = menu->addAction(text);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Checkable entries take their initial state from the settings; their handlers are connected
    // separately below.
    const auto addToggle = [](QMenu* menu, const QString& text, bool checked) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    const AppSettings& s = shell().settings;

    QMenu* program = menuBar()->addMenu(tr("Programm"));
    tagEditorAction_ = add(program, tr("Mediendatei-Info / TAG-Editor..."), [this] { openTagEditor(); });
    // Undo with no files given and a progress callback that discards its messages.
    QAction* undo = add(program, tr("Letzte Umbenennung/Verschiebung rückgängig machen"),
                        [] { undoRenamingRun({}, [](const QString&, bool) {}); });
    undo->setShortcut(QKeySequence::Undo);
    program->addSeparator();
    add(program, tr("Beenden"), [this] { close(); });

    QMenu* config = menuBar()->addMenu(tr("Konfiguration"));
    QAction* unicode = addToggle(config, tr("Unicode Tags erzeugen"), s.unicodetags);
    // The check mark is set from what toggleUnicodeTags returns, not from the click, so it shows
    // the setting that is actually in force; the same pattern is used for accessibility, DPI
    // scaling and debugging.
    connect(unicode, &QAction::triggered, this, [unicode] { unicode->setChecked(toggleUnicodeTags()); });
    QAction* underscore = addToggle(config, tr("Nicht zulässige Zeichen für Dateinamen durch Unterstrich ersetzen"),
                                    s.replacefilechar == QLatin1Char('_'));
    // Unlike the other toggles, this one keeps the state from the click.
    connect(underscore, &QAction::triggered, this, [](bool on) { setReplaceWithUnderscore(on); });
    QAction* access =
        addToggle(config, tr("Zusätzliche Bedienelemente für Barrierefreiheit aktivieren"), s.barrierefrei);
    connect(access, &QAction::triggered, this, [access] { access->setChecked(toggleAccessibility()); });
    QAction* dpi = addToggle(config, tr("Anpassung an hochauflösende Bildschirme"), s.dpiscaling);
    connect(dpi, &QAction::triggered, this, [dpi] { dpi->setChecked(toggleDpiScaling()); });
    config->addSeparator();
    // A temporary dialog on the stack; anzeigen runs it modally and its result is not needed here.
    QAction* codecs = add(config, tr("Decoder-/Encodereinstellungen"), [this] { TfrmKonfig(this).anzeigen(); });
    codecs->setObjectName(QStringLiteral("codecSettings"));
    QAction* debug = addToggle(config, tr("Programmdebug"), s.debugstart);
    connect(debug, &QAction::triggered, this, [debug](bool on) { debug->setChecked(switchProgramDebug(on)); });
    config->addSeparator();
    // Only a Done result ends the program; any other result leaves it running.
    add(config, tr("Programmkonfiguration zurücksetzen"), [this] {
        if (resetConfiguration() == ConfigResetResult::Done)
            endProgramWithoutSaving_();
    });
    add(config, tr("Informationen zu den Programmverzeichnissen"), [] { showProgramFolders(); });

    QMenu* language = menuBar()->addMenu(tr("Sprache"));
    add(language, tr("Deutsch"), [this] { chooseLanguage(languages_, QStringLiteral("DE")); });
    add(language, tr("Englisch"), [this] { chooseLanguage(languages_, QStringLiteral("EN")); });
    add(language, tr("Sprachcode eingeben"), [this] { promptLanguage(languages_); });
    add(language, tr("Zurücksetzen"), [this] { resetLanguage(languages_); });

    QMenu* help = menuBar()->addMenu(tr("Hilfe"));
    QAction* manual = add(help, tr("Programmdokumentation"), [] { openManual(); });
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    manual->setVisible(!localManual().isEmpty());
    add(help, tr("Programminformationen"), [this] { TInfoDialog(this).exec(); });
    add(help, tr("Benutzerinformationen"), [] { showUserInformation(daySerial(QDate::currentDate())); });

    // Not placed in any menu: the action is added to the window itself, so only Ctrl+M reaches it.
    auto* memory = new QAction(tr("Speicherinformationen"), this);
    memory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(memory, &QAction::triggered, this, [this] { TMemoryWindow(this).exec(); });
    addAction(memory);

    // The menus that setFunctionFormsEnabled switches off while a function runs.
    settingsMenus_ = {config, language};
}

// Searches all child actions for an exact match of their displayed, translated text and returns
// the first match, or null when none matches.
QAction* TMainform::action(const QString& text) const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

void TMainform::warnAboutSmallScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen there is no warning. The limits checked are 790 x 590, so a screen
    // of exactly 800 x 600 gets no warning.
    if (screen && (screen->size().width() < 790 || screen->size().height() < 590))
        showWarning(tr(
            "Die Bildschirmauflösung unterscheitet die Breite von 800 und/oder die Höhe von 600! In diesem Modus können nicht alle Formular richtig dargestellt werden!"));
}

// Runs once from the constructor's timer. It shows the wizard menu only if that form is registered
// in this build, releases memory under the start label, and then marks that no function is active.
void TMainform::startTimerElapsed()
{
    warnAboutSmallScreen();
    if (isFormRegistered(QStringLiteral("TDI_Menue")))
        ShowMenuCW(QStringLiteral("TDI_Menue"));
    Speicherfreigabe(true, QStringLiteral("Anwendungsstart"));
    SetFunctionInactive();
}

// With no hosted form, or an empty caption, the title falls back to a single space.
void TMainform::updateCaption()
{
    iCWInterface* form = GetCW();
    const QString caption = form ? form->captionText() : QString();
    contentBox_->setTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    // Nothing to close: the chooser is what a closed form leaves behind.
    closeImage_->setVisible(
        form && !isFallbackContentForm(QString::fromLatin1(form->formWidget()->metaObject()->className())));
}

void TMainform::refreshMain()
{
    // Posted, so that a form that is just being replaced is gone when the caption is read.
    QMetaObject::invokeMethod(this, &TMainform::updateCaption, Qt::QueuedConnection);
}

// Refreshes the caption, then the menu form and the content form, either of which may be absent.
void TMainform::refreshAllCW()
{
    refreshMain();
    if (iCWInterface* menu = GetMenuCW())
        menu->statusrefresh();
    if (iCWInterface* content = GetCW())
        content->statusrefresh();
}

// Switches both hosted forms, the settings menus, the close image and the tag editor entry
// together; undo and quit in the program menu stay enabled.
void TMainform::setFunctionFormsEnabled(bool enabled)
{
    if (iCWInterface* menu = GetMenuCW())
        menu->setCWEnabled(enabled);
    if (iCWInterface* content = GetCW())
        content->setCWEnabled(enabled);
    for (QMenu* menu : settingsMenus_)
        menu->menuAction()->setEnabled(enabled);
    closeImage_->setEnabled(enabled);
    tagEditorAction_->setEnabled(enabled);
}

// Does nothing when no tag editor opener is installed; otherwise it asks for a file and opens the
// editor only when a file was chosen.
void TMainform::openTagEditor()
{
    const TagEditorOpener& opener = tagEditorOpener();
    if (!opener)
        return;
    const QString file = chooseMediaFile(this);
    if (!file.isEmpty())
        opener(this, tagEditorCallFor(file));
}

// Queued so that the form appears after the current event has finished; the registration check is
// made at that later time.
void TMainform::showFormLater(const QString& formClass)
{
    QMetaObject::invokeMethod(
        this,
        [formClass] {
            if (isFormRegistered(formClass))
                ShowCW(formClass);
        },
        Qt::QueuedConnection);
}

// Three outcomes. A refusal keeps the window open; AfterAbort also starts polling so the window
// closes by itself once the aborted function has ended. Only Allowed stores the placement,
// finishes the session, calls mca_stopall and closes.
void TMainform::closeEvent(QCloseEvent* event)
{
    const CloseQuery query = mayCloseProgram();
    if (query != CloseQuery::Allowed) {
        event->ignore();
        if (query == CloseQuery::AfterAbort)
            closeAfterFunctionEnd();
        return;
    }
    storeFormPlacement(this, placementName);
    finishSession();
    mca_stopall();
    event->accept();
}

void TMainform::closeAfterFunctionEnd()
{
    // Polled from the event loop: the run may end in a loop of its own further up the stack, which
    // must be left before the window can close.
    auto* poll = new QTimer(this);
    // The timer belongs to the window and is deleted only on the tick that closes. close() then
    // runs closeEvent again, which asks mayCloseProgram afresh.
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (IsFunctionActive() || mca_runactive())
            return;
        poll->deleteLater();
        close();
    });
    poll->start(closePollMilliseconds);
}

void TMainform::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts a drag only when it carries URLs and the hosted form takes drops.
    if (event->mimeData()->hasUrls() && GetCWDragDrop() != nullptr)
        event->acceptProposedAction();
}

void TMainform::dropEvent(QDropEvent* event)
{
    iCWDragDropInterface* target = GetCWDragDrop();
    if (target == nullptr)
        return;
    // URLs that are not local files are skipped, and endOfDrop is called once after the loop even
    // if no path was added.
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            target->addDroppedPath(url.toLocalFile());
    target->endOfDrop();
    event->acceptProposedAction();
}
