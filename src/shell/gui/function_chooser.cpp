/*
 * Builds the step-1 chooser from the function table. Each group becomes a main button with a glyph
 * and an explanation. A group with functions gets a hidden panel of function buttons beside the
 * main column, which its button opens through openPanel. A group without functions gets a button
 * that chooses its own function at once. Choosing resets all panels and hands the choice to
 * chooseFunction with the widget's own navigation. The click handlers hold references into the
 * table, so the table must live as long as the widget.
 */
#include "shell/gui/function_chooser.h"

#include "session/gui/content_host.h"
#include "session/gui/form_hook.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The function table holds its captions untranslated (marked for the "FunctionTable" context).
QString translated(const QString& text)
{
    // translate needs a char pointer in the source encoding; when no translation exists Qt returns
    // the source text unchanged.
    return QCoreApplication::translate("FunctionTable", text.toUtf8().constData());
}

// Indexed by group position: main button g shows groupGlyphs[g], in the constructor as well as in
// openPanel and resetPanels.
const QStyle::StandardPixmap groupGlyphs[] = {QStyle::SP_FileDialogContentsView, QStyle::SP_DirIcon,
                                              QStyle::SP_FileDialogDetailedView, QStyle::SP_MediaSeekForward,
                                              QStyle::SP_BrowserReload};
constexpr int glyphSize = 32;

QPushButton* functionButton(const FunctionChoice& choice, QWidget* parent)
{
    auto* button = new QPushButton(translated(choice.caption), parent);
    button->setObjectName(choice.buttonName);
    button->setProperty("formClass", choice.formClass);
    // A function whose form is not registered keeps its button but cannot be clicked.
    button->setEnabled(isFormRegistered(choice.formClass));
    return button;
}
}  // namespace

TDI_aktionsauswahl::TDI_aktionsauswahl(const std::vector<FunctionGroup>& groups, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TDI_aktionsauswahl"));
    auto* row = new QHBoxLayout(this);
    mainPanel_ = new QGroupBox(this);
    mainPanel_->setObjectName(QStringLiteral("GroupBox_menue"));
    auto* mainLayout = new QVBoxLayout(mainPanel_);
    row->addWidget(mainPanel_, 0, Qt::AlignTop);
    row->addSpacing(8);

    for (size_t g = 0; g < groups.size(); ++g) {
        const FunctionGroup& group = groups[g];
        // The glyph is taken from the current style, so it follows the platform's look.
        auto* button = new QPushButton(style()->standardIcon(groupGlyphs[g]), translated(group.caption), mainPanel_);
        button->setObjectName(group.buttonName);
        button->setIconSize(QSize(glyphSize, glyphSize));
        button->setMinimumWidth(260);
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 6px; }"));
        auto* explanation = new QLabel(translated(group.explanation), mainPanel_);
        explanation->setWordWrap(true);
        explanation->setMaximumWidth(280);
        mainLayout->addWidget(button);
        mainLayout->addWidget(explanation);
        mainLayout->addSpacing(6);
        // mainButtons_ keeps the table's order, so its index matches the glyph index.
        mainButtons_.push_back(button);

        // A group without panel functions acts as a function button itself and gets no panel.
        if (group.functions.empty()) {
            button->setEnabled(isFormRegistered(group.ownFunction.formClass));
            // group is a reference into the caller's vector, valid only while that table lives.
            connect(button, &QPushButton::clicked, this, [this, &group] { choose(group.ownFunction); });
            continue;
        }
        auto* panel = new QGroupBox(translated(group.caption), this);
        // Panels are numbered from 1 in the order they are created, and only groups with functions
        // count: GB_submenue1, GB_submenue2, and so on.
        panel->setObjectName(QStringLiteral("GB_submenue%1").arg(panels_.size() + 1));
        auto* panelLayout = new QVBoxLayout(panel);
        for (const FunctionChoice& choice : group.functions) {
            QPushButton* f = functionButton(choice, panel);
            connect(f, &QPushButton::clicked, this, [this, &choice] { choose(choice); });
            panelLayout->addWidget(f);
        }
        panelLayout->addStretch();
        panel->hide();
        row->addWidget(panel, 1, Qt::AlignTop);
        // The same 1-based panel number is captured for the click, so openPanel(number) finds this
        // panel at panels_[number - 1].
        const int number = static_cast<int>(panels_.size()) + 1;
        connect(button, &QPushButton::clicked, this, [this, number] { openPanel(number); });
        panels_.push_back(panel);
    }
    row->addStretch();
    TFormHook::hook(this);
    // Queued, so the refresh runs from the event loop after construction and hooking have
    // finished.
    QMetaObject::invokeMethod(
        this, [] { RefreshAllCW(); }, Qt::QueuedConnection);
}

void TDI_aktionsauswahl::openPanel(int group)
{
    // Only the panel whose 1-based position equals group stays visible; 0 or a number past the end
    // hides them all.
    for (size_t i = 0; i < panels_.size(); ++i)
        panels_[i]->setVisible(static_cast<int>(i) + 1 == group);
    // The other main buttons turn grey, so the eye goes to the open panel.
    for (size_t i = 0; i < mainButtons_.size(); ++i) {
        const QIcon glyph = style()->standardIcon(groupGlyphs[i]);
        const bool chosen = static_cast<int>(i) + 1 == group;
        // The disabled-mode pixmap at the glyph size gives the greyed look while the button itself
        // stays clickable.
        mainButtons_[i]->setIcon(chosen ? glyph : QIcon(glyph.pixmap(glyphSize, glyphSize, QIcon::Disabled)));
    }
}

void TDI_aktionsauswahl::resetPanels()
{
    // Undoes openPanel: every panel hidden and every main button back to its normal glyph.
    for (QGroupBox* panel : panels_)
        panel->hide();
    for (size_t i = 0; i < mainButtons_.size(); ++i)
        mainButtons_[i]->setIcon(style()->standardIcon(groupGlyphs[i]));
}

void TDI_aktionsauswahl::choose(const FunctionChoice& choice)
{
    // Resetting first leaves the chooser closed and plain when it is shown again later.
    resetPanels();
    chooseFunction(choice, navigation_);
}
