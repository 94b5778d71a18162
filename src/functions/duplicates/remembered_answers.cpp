/*
 * Answers a request from a remembered button or through the presenter, and stores the button when
 * the user ticked the box that the request actually showed.
 */
#include "functions/duplicates/remembered_answers.h"

int TRememberedAnswers::ask(const RMessageDlgRequest& request)
{
    if (answersAtOnce(request.id))
        return answers_.value(request.id);
    const RMessageDlgAnswer answer = presenter_(request);
    // The caption check keeps a presenter's remember flag from being stored for a request that
    // shows no box.
    if (answer.remember && !messageDlgRememberCaption(request).isEmpty())
        answers_.insert(request.id, answer.button);
    return answer.button;
}

bool TRememberedAnswers::confirm(const QString& text, int id)
{
    return ask(RMessageDlgRequest{mdBestaetigung, mbJa | mbNein, text, id}) == mbJa;
}

bool TRememberedAnswers::answersAtOnce(int id) const
{
    const auto found = answers_.constFind(id);
    return found != answers_.cend() && (*found == mbJa || *found == mbOK);
}
