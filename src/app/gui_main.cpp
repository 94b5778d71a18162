#include "app/composition/desktop_windows.h"
#include "exec/debug_log.h"
#include "exec/system_info.h"
#include "pictures/qt_picture_codec.h"
#include "platform/gui/qt_notifier.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui_thread.h"
#include "platform/notifier.h"
#include "platform/processor_affinity.h"
#include "platform/single_instance.h"
#include "session/gui/form_hook.h"
#include "session/session.h"
#include "session/startup.h"
#include "shell/gui/veltrasond_application.h"
#include "shell/language_store.h"
#include "shell/menu_actions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <optional>

namespace {
QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The interface is German; a translation for another chosen language is used when one is installed.
void installTranslation(QApplication& app, QTranslator& translator, const LanguageStore& languages)
{
    const QString code = languages.code(languageExecutables().first());
    if (!code.isEmpty() && code != QLatin1String("DE")
        && translator.load(QStringLiteral("veltrasond_") + code.toLower(), translationsFolder(shell().startpfad_read)))
        app.installTranslator(&translator);
}
}  // namespace

int main(int argc, char** argv)
{
    // Threads inherit the processor binding, so it is made before Qt starts any.
    const QStringList arguments = rawArguments(argc, argv);
    const bool singleProcessor = wantsSingleProcessor(arguments);
    // Files on the command line open the tag editor on them instead of the main window.
    const QStringList files = filesToEdit(arguments);
    const bool bound = singleProcessor && bindToFirstProcessor();

    Session session;
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    QString pathError;
    try {
        preparePaths(executable);
    } catch (const std::exception& e) {
        pathError = QString::fromLocal8Bit(e.what());
    }
    if (pathError.isEmpty() && !readDpiScalingSetting())
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    VeltrasondApplication app(argc, argv);
    app.setApplicationName(productname);
    // Answered once the window system's connection stands, so that it also shows the program can start.
    if (rawArguments(argc, argv).contains(QStringLiteral("--version"))) {
        std::fputs(qPrintable(productname + QLatin1Char(' ') + GetAppVersionStr(true) + QLatin1Char('\n')), stdout);
        return 0;
    }
    // Qt's own texts speak the program's language from the first message on.
    QtTranslations qtTexts;
    qtTexts.load(QStringLiteral("de"));
    startGuiThreadDispatcher();
    QtNotifier notifier;
    installNotifier(&notifier);
    installPictureCodec(&qtPictureCodec());
    if (!pathError.isEmpty()) {
        showError(pathError);
        return 1;
    }

    // The tag editor alone keeps no settings, so it may run beside the program.
    std::optional<SingleInstance> instance;
    if (files.isEmpty()) {
        instance.emplace(QFileInfo(executable).fileName());
        if (!instance->acquired()) {
            showWarning(instance->refusal());
            return 0;
        }
    }

    if (singleProcessor && !bound)
        showWarning(QCoreApplication::translate("GuiMain", "Fehler beim Ausführen der Prozessorzuordnung"));
    if (!prepareDataFolders())
        return 1;
    loadProgramSettings();
    const ShellState& s = shell();
    TFormHook::SetFormScaleable(s.settings.dpiscaling);
    TFormHook::SetFormAccessibility(s.settings.barrierefrei);
    if (s.settings.debugstart)
        DebugStart(productname + QLatin1Char(' ') + s.programversion + QStringLiteral(" RP: ") + s.startpfad_read
                       + QStringLiteral(" WP: ") + s.startpfad_write,
                   s.startpfad_write);

    LanguageStore languages;
    QTranslator translator;
    installTranslation(app, translator, languages);
    // Qt's texts follow a chosen language where Qt has it; German otherwise.
    const QString chosen = languages.code(languageExecutables().first()).toLower();
    if (chosen.isEmpty() || !qtTexts.load(chosen))
        qtTexts.load(QStringLiteral("de"));

    DesktopWindows windows(languages);
    int result = 0;
    if (files.isEmpty()) {
        windows.mainWindow().show();
        result = app.exec();
    } else {
        windows.editTags(files);
    }
    DebugStop(false);
    return result;
}
