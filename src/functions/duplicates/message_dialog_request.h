#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// A question or note of the evaluation's own message dialog: its kind, the buttons it offers (a bit
// mask) and, for a question whose answer may be remembered, an id 1..5120. What the dialog looks
// like is decided here, so that the window only shows it.

enum TMessageDlgTyp : int { mdWarnung = 0, mdFehler = 1, mdInformation = 2, mdBestaetigung = 3 };

enum TMessageDlgButton : int {
    mbJa = 1,
    mbNein = 2,
    mbOK = 4,
    mbAbbrechen = 8,
    mbAbbruch = 16,
    mbWiederholen = 32,
    mbIgnorieren = 64,
};

struct RMessageDlgRequest {
    int typ = mdBestaetigung;
    int buttons = mbJa | mbNein;
    QString text;
    int id = 0;  // 0: the answer is never remembered
};

struct RMessageDlgAnswer {
    int button = 0;         // the button pressed; 0 when the dialog was closed otherwise
    bool remember = false;  // "zukünftig nicht mehr anzeigen" was ticked
};

// Shows a request and returns the answer: the window's dialog, or the notifier where there is none.
using TMessageDlgPresenter = std::function<RMessageDlgAnswer(const RMessageDlgRequest&)>;

constexpr int messageDlgFirstId = 1;
constexpr int messageDlgLastId = 5120;

// "Warnung", "Fehler", "Information", "Bestätigung".
QString messageDlgTitle(int typ);
// The text with every control character removed, except that CR becomes a line break.
QString messageDlgDisplayText(const QString& text);
// The buttons of the mask in their fixed order, and their captions.
QList<int> messageDlgButtons(int mask);
QString messageDlgButtonCaption(int button);
// 350 x 200; 450 wide for more than one line, more than 50 characters or four buttons or more;
// 280 high for more than five lines.
QSize messageDlgSize(const RMessageDlgRequest& request);
// The caption of the tick box, empty when the request shows none.
QString messageDlgRememberCaption(const RMessageDlgRequest& request);

// Asks through the program's notifier (command line, tests, no window): a question offering Yes
// is a yes/no confirmation, one offering OK an OK/abort confirmation; nothing is remembered.
RMessageDlgAnswer askThroughNotifier(const RMessageDlgRequest& request);
