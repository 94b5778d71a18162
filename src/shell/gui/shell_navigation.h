#pragma once

#include "shell/wizard.h"

// The wizard's way to the content panel of the main window. A form that does not exist in this
// build is not shown.
class ShellNavigation : public WizardNavigation {
public:
    void showContent(const QString& formClass) override;
    void closeContent() override;
    QString contentForm() const override;
};
