// veltrasond-screenshots: shows the real windows of the program with the data folder that
// scripts/screenshots.sh prepared (a duplicate search's result) and saves a picture of the whole
// screen for each: the start, the result step, the evaluation, a tag function and the tag editor
// (its "Tag" and "Cover" pages) on the tagged MP3 with a cover that the second argument names. Not
// installed; the script runs it under Xvfb to renew the README's pictures.
#include "app/composition/desktop_windows.h"
#include "functions/duplicates/gui/auswerten_window.h"
#include "functions/duplicates/gui/dp_auswerten_form.h"
#include "pictures/qt_picture_codec.h"
#include "platform/gui/qt_notifier.h"
#include "platform/gui_thread.h"
#include "session/gui/content_host.h"
#include "session/session.h"
#include "session/startup.h"
#include "shell/gui/veltrasond_application.h"
#include "shell/language_store.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {
QString outputFolder;

// Lets the windows draw until ready() holds (at most ten seconds).
bool settle(const std::function<bool()>& ready)
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (ready())
            break;
        QThread::msleep(20);
    }
    for (int i = 0; i < 20; ++i) {  // the last paint events
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return ready();
}

bool shoot(const QString& name)
{
    const QString path = outputFolder + QLatin1Char('/') + name + QStringLiteral(".png");
    const bool saved = QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    QTextStream(stdout) << (saved ? path : QStringLiteral("not saved: ") + path) << Qt::endl;
    return saved;
}

Tauswerten* evaluationWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Tauswerten*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}
}  // namespace

int main(int argc, char** argv)
{
    Session session;
    preparePaths(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    VeltrasondApplication app(argc, argv);
    app.setApplicationName(productname);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    startGuiThreadDispatcher();
    QtNotifier notifier;
    installNotifier(&notifier);
    installPictureCodec(&qtPictureCodec());
    if (!prepareDataFolders())
        return 1;
    loadProgramSettings();
    LanguageStore languages;
    DesktopWindows windows(languages);
    windows.mainWindow().move(20, 20);
    windows.mainWindow().show();

    // Step 1 of the wizard, the choice of a function.
    settle([] { return GetMenuCW(QStringLiteral("TDI_Menue")) != nullptr; });
    ShowCW(QStringLiteral("TDI_aktionsauswahl"));
    bool ok = settle([] { return GetCW(QStringLiteral("TDI_aktionsauswahl")) != nullptr; }) && shoot("main-window");

    ShowCW(QStringLiteral("TDI_dpAuswerten"));
    const auto resultStep = [] { return dynamic_cast<TDI_dpAuswerten*>(GetCW(QStringLiteral("TDI_dpAuswerten"))); };
    ok = settle([&] { return resultStep() != nullptr; }) && shoot("duplicates-result") && ok;

    if (resultStep() != nullptr) {
        bool evaluated = false;
        QTimer::singleShot(0, [&] {
            Tauswerten* evaluation = nullptr;
            settle([&] { return (evaluation = evaluationWindow()) != nullptr && evaluation->loaded(); });
            evaluated = evaluation != nullptr && shoot("duplicates-evaluation");
            if (evaluation != nullptr)
                evaluation->close();
        });
        resultStep()->man_auswahlfortsetzen->click();
        ok = evaluated && ok;
    }

    SetSelectedFunction(QStringLiteral("TDI_funktion_dateinamenaustags"));
    ShowCW(QStringLiteral("TDI_funktion_dateinamenaustags"));
    ok = settle([] { return GetCW(QStringLiteral("TDI_funktion_dateinamenaustags")) != nullptr; })
        && shoot("names-from-tags") && ok;

    if (argc > 2) {
        TTageditor& editor = windows.tagEditor();
        bool edited = false;
        QTimer::singleShot(0, [&] {
            edited = settle([&] { return editor.isVisible() && editor.cbxCover->count() > 0; }) && shoot("tag-editor");
            editor.pagecontrol->setCurrentWidget(editor.tscover);
            edited = settle([&] { return !editor.imgcover->pixmap().isNull(); }) && shoot("tag-editor-cover") && edited;
            editor.reject();
        });
        windows.mainWindow().hide();
        editor.move(20, 20);
        RTagEditExt call;
        call.i_gruppen = QStringLiteral("Sommer/Party");
        editor.anzeigen(QString::fromLocal8Bit(argv[2]), &call,
                        {QStringLiteral("Sommer"), QStringLiteral("Party"), QStringLiteral("Siebziger")});
        ok = edited && ok;
    }
    return ok ? 0 : 1;
}
