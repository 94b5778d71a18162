/*
 * Decides how a message request is shown: its title, displayed text, buttons and their order,
 * window size and tick-box caption. It also answers a request through the notifier when there is
 * no window. The dialog only lays out what these functions return.
 */
#include "functions/duplicates/message_dialog_request.h"

#include "platform/notifier.h"

#include <QCoreApplication>

namespace {
// Buttons are shown in this order whatever their bit values, so OK follows Yes and No.
constexpr int buttonOrder[] = {mbJa, mbNein, mbOK, mbAbbrechen, mbAbbruch, mbWiederholen, mbIgnorieren};
}  // namespace

QString messageDlgTitle(int typ)
{
    switch (typ) {
        case mdWarnung:
            return QCoreApplication::translate("MessageDialog", "Warnung");
        case mdFehler:
            return QCoreApplication::translate("MessageDialog", "Fehler");
        case mdInformation:
            return QCoreApplication::translate("MessageDialog", "Information");
        default:
            return QCoreApplication::translate("MessageDialog", "Bestätigung");
    }
}

QString messageDlgDisplayText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // Characters below 0x20 are dropped and CR becomes a line break. Example: "a\r\nb" shows as
    // "a\nb", and "a\nb" shows as "ab".
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            shown += QLatin1Char('\n');
        else if (c.unicode() >= 0x20)
            shown += c;
    }
    return shown;
}

QList<int> messageDlgButtons(int mask)
{
    QList<int> buttons;
    for (const int button : buttonOrder)
        if (mask & button)
            buttons.append(button);
    return buttons;
}

QString messageDlgButtonCaption(int button)
{
    switch (button) {
        case mbJa:
            return QCoreApplication::translate("MessageDialog", "Ja");
        case mbNein:
            return QCoreApplication::translate("MessageDialog", "Nein");
        case mbOK:
            return QCoreApplication::translate("MessageDialog", "OK");
        case mbAbbrechen:
            return QCoreApplication::translate("MessageDialog", "Abbrechen");
        case mbAbbruch:
            return QCoreApplication::translate("MessageDialog", "Abbruch");
        case mbWiederholen:
            return QCoreApplication::translate("MessageDialog", "Wiederholen");
        default:
            return QCoreApplication::translate("MessageDialog", "Ignorieren");
    }
}

QSize messageDlgSize(const RMessageDlgRequest& request)
{
    const QString shown = messageDlgDisplayText(request.text);
    const int lines = static_cast<int>(shown.count(QLatin1Char('\n'))) + 1;
    // Example: a one-line text of 14 characters with Ja and Nein gives 350x200. Three CRs make
    // four lines and give 450x200; six lines give 450x280.
    const bool wide = lines > 1 || shown.size() > 50 || messageDlgButtons(request.buttons).size() >= 4;
    return QSize(wide ? 450 : 350, lines > 5 ? 280 : 200);
}

QString messageDlgRememberCaption(const RMessageDlgRequest& request)
{
    // An id of 0, or any id outside 1..5120, gets no box.
    if (request.id < messageDlgFirstId || request.id > messageDlgLastId)
        return {};
    // When both Yes and OK are offered, the Yes caption wins.
    if (request.buttons & mbJa)
        return QCoreApplication::translate("MessageDialog", "zukünftig nicht mehr anzeigen (Ja)");
    if (request.buttons & mbOK)
        return QCoreApplication::translate("MessageDialog", "zukünftig nicht mehr anzeigen");
    return {};
}

RMessageDlgAnswer askThroughNotifier(const RMessageDlgRequest& request)
{
    // A no becomes mbNein only if No was offered; otherwise it becomes 0.
    if (request.buttons & mbJa)
        return {askYesNo(request.text) ? mbJa : (request.buttons & mbNein ? mbNein : 0), false};
    if (request.buttons & mbOK) {
        // OK together with any other button becomes an OK/abort confirmation. OK alone becomes a
        // plain notice of the request's kind and is always answered with mbOK.
        if (request.buttons & ~mbOK)
            return {askOkAbort(request.text) ? mbOK : 0, false};
        switch (request.typ) {
            case mdWarnung:
                showWarning(request.text);
                break;
            case mdFehler:
                showError(request.text);
                break;
            default:
                showInformation(request.text);
                break;
        }
        return {mbOK, false};
    }
    // A request offering neither Yes nor OK is answered with 0.
    return {0, false};
}
