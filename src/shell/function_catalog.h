#pragma once

#include "shell/wizard.h"

#include <QString>

#include <vector>

// The shape of the chooser in step 1: main buttons that open a panel of function buttons or are a
// function themselves. The program's table of them is part of its composition (app/composition).

struct FunctionChoice {
    QString buttonName;  // object name of the button
    QString caption;
    QString formClass;   // the function's settings form (step 3)
    bool showsDirectly;  // shown at once instead of the directory step first
};

struct FunctionGroup {
    QString buttonName;
    QString caption;
    QString explanation;
    std::vector<FunctionChoice> functions;  // the panel's buttons; empty when the main button is a function
    FunctionChoice ownFunction;             // the function of a main button without a panel
};

// A function button: the chooser closes, the function is selected and the directory step (or the
// function's own form) is shown.
void chooseFunction(const FunctionChoice& choice, WizardNavigation& navigation);
