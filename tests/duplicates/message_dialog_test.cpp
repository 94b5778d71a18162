/*
 * Tests the pure helpers behind the message dialog (size, display text, button order, title and
 * remember caption) and TRememberedAnswers, which wraps a dialog function and skips it for an id
 * whose Yes or OK was remembered. The wrapped function takes its replies from a deque script, and
 * shown counts how often it actually ran.
 */
#include "functions/duplicates/remembered_answers.h"

#include <gtest/gtest.h>

#include <deque>

TEST(MessageDialogRequest, SizeTextAndTickBoxFollowTheRequest)
{
    const QString fiftyOne(51, 'x');
    const struct {
        QString text;
        int buttons;
        QSize size;
    } sizes[] = {
        {"kurz", mbJa | mbNein, {350, 200}},
        {QString(50, 'x'), mbOK, {350, 200}},
        {fiftyOne, mbOK, {450, 200}},
        {"a\n\rb", mbOK, {450, 200}},
        {"1\r2\r3\r4\r5", mbOK, {450, 200}},
        {"1\r2\r3\r4\r5\r6", mbOK, {450, 280}},
        {"kurz", mbJa | mbNein | mbAbbrechen | mbIgnorieren, {450, 200}},
    };
    // Traced: up to 50 characters with two buttons stay 350x200; 51 characters, a \n\r break, five
    // lines or four buttons widen the dialog to 450; a sixth line adds 80 pixels of height.
    for (const auto& s : sizes)
        EXPECT_EQ(messageDlgSize(RMessageDlgRequest{mdBestaetigung, s.buttons, s.text, 0}), s.size)
            << s.text.toStdString();

    // Line break pairs collapse to single breaks, and tabs are dropped.
    EXPECT_EQ(messageDlgDisplayText("Frage?\n\r\n\r(Shortcut:\tENTF)"), "Frage?\n\n(Shortcut:ENTF)");
    // Buttons come back in a fixed order, however the flags were combined.
    EXPECT_EQ(messageDlgButtons(mbIgnorieren | mbNein | mbJa), (QList<int>{mbJa, mbNein, mbIgnorieren}));
    EXPECT_EQ(messageDlgTitle(mdFehler), "Fehler");
    EXPECT_EQ(messageDlgTitle(mdBestaetigung), "Bestätigung");

    // A Yes/No question names the answer that will be remembered; id 5120 still gets a caption,
    // while 0, 5121 and an Abort/Retry set do not.
    EXPECT_EQ(messageDlgRememberCaption({mdBestaetigung, mbJa | mbNein, "?", 101}),
              "zukünftig nicht mehr anzeigen (Ja)");
    EXPECT_EQ(messageDlgRememberCaption({mdInformation, mbOK, "!", 5120}), "zukünftig nicht mehr anzeigen");
    EXPECT_EQ(messageDlgRememberCaption({mdBestaetigung, mbJa | mbNein, "?", 0}), "");
    EXPECT_EQ(messageDlgRememberCaption({mdBestaetigung, mbJa | mbNein, "?", 5121}), "");
    EXPECT_EQ(messageDlgRememberCaption({mdWarnung, mbAbbruch | mbWiederholen, "?", 7}), "");
}

TEST(RememberedAnswers, OnlyATickedYesOrOkAnswersAtOnceUntilForgotten)
{
    std::deque<RMessageDlgAnswer> script;
    int shown = 0;
    TRememberedAnswers answers([&](const RMessageDlgRequest&) {
        ++shown;
        const RMessageDlgAnswer next = script.front();
        script.pop_front();
        return next;
    });
    // Five replies for the five times the dialog is expected to run below.
    script = {{mbNein, true}, {mbJa, false}, {mbJa, true}, {mbJa, true}, {mbJa, false}};
    EXPECT_FALSE(answers.confirm("?", 101));  // a remembered No is still asked
    EXPECT_TRUE(answers.confirm("?", 101));   // not ticked: nothing remembered
    EXPECT_TRUE(answers.confirm("?", 101));   // ticked Yes
    // This confirm uses the remembered Yes, so the dialog has run only three times.
    EXPECT_TRUE(answers.confirm("?", 101));
    EXPECT_TRUE(answers.answersAtOnce(101));
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(answers.confirm("?", 0));  // without an id nothing is remembered
    EXPECT_TRUE(answers.confirm("?", 0));
    EXPECT_EQ(shown, 5);
    answers.forget();
    EXPECT_FALSE(answers.answersAtOnce(101));

    script = {{mbOK, true}};
    EXPECT_EQ(answers.ask({mdInformation, mbOK, "!", 104}), mbOK);
    EXPECT_TRUE(answers.answersAtOnce(104));
}
