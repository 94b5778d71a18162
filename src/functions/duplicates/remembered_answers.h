#pragma once

#include "functions/duplicates/message_dialog_request.h"

#include <QHash>

// The answers the user asked the evaluation to remember ("zukünftig nicht mehr anzeigen"), by
// question id, until the evaluation window closes. A question remembered as Yes or OK is answered
// at once; one remembered otherwise is still asked.
class TRememberedAnswers {
public:
    explicit TRememberedAnswers(TMessageDlgPresenter presenter) : presenter_(std::move(presenter)) {}

    // The button that answers the request (asked, or remembered).
    int ask(const RMessageDlgRequest& request);
    // A yes/no confirmation; true for Yes.
    bool confirm(const QString& text, int id);
    bool answersAtOnce(int id) const;
    void forget() { answers_.clear(); }

private:
    TMessageDlgPresenter presenter_;
    QHash<int, int> answers_;
};

// Question ids of the evaluation.
constexpr int idLoeschen = 101;
constexpr int idBehalten = 102;
constexpr int idErsetzenZweiDateien = 103;
constexpr int idVerschieben = 104;
constexpr int idVerschiebenErsetzen = 105;
