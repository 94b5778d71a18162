#pragma once

#include "session/gui/cw_interfaces.h"
#include "session/shell_state.h"

#include <QCoreApplication>
#include <QMainWindow>

#include <functional>

class QAction;
class QGroupBox;
class QMenu;
class QToolButton;
class LanguageStore;

// The main window: the wizard's menu panel on the left, the hosted step form on the right with its
// caption and a close image, and the program menu. Its size is fixed at 1000 x 620.
class TMainform : public QMainWindow, public ShellHost, public iMainInterface {
    Q_OBJECT
public:
    explicit TMainform(LanguageStore& languages, QWidget* parent = nullptr);
    ~TMainform() override;

    // iMainInterface
    void refreshMain() override;
    QWidget* menuPanel() override { return menuPanel_; }
    QWidget* contentPanel() override { return contentPanel_; }

    // ShellHost
    void refreshAllCW() override;
    void setFunctionFormsEnabled(bool enabled) override;
    void showFormLater(const QString& formClass) override;

    QAction* action(const QString& text) const;
    // The file dialog of the menu entry of the tag editor (tests answer in its place); empty: cancelled.
    std::function<QString(QWidget* owner)> chooseMediaFile;
    // How the program ends after a configuration reset; by default the event loop ends without closing
    // the window (closing would save the settings over the reset file).
    void setEndProgramWithoutSaving(std::function<void()> end) { endProgramWithoutSaving_ = std::move(end); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildPanels();
    void buildMenu();
    void warnAboutSmallScreen();
    void startTimerElapsed();
    void updateCaption();
    void openTagEditor();
    // After the user chose to abort the running function: closes the window once it has ended.
    void closeAfterFunctionEnd();

    LanguageStore& languages_;
    QWidget* menuPanel_ = nullptr;
    QWidget* contentPanel_ = nullptr;
    QGroupBox* contentBox_ = nullptr;
    QToolButton* closeImage_ = nullptr;
    QList<QMenu*> settingsMenus_;         // disabled while a function runs
    QAction* tagEditorAction_ = nullptr;  // likewise
    std::function<void()> endProgramWithoutSaving_ = [] { QCoreApplication::exit(0); };
};
