/*
 * Closes the chooser, selects the function, then shows its own form or the directory step.
 */
#include "shell/function_catalog.h"

#include "session/session.h"

void chooseFunction(const FunctionChoice& choice, WizardNavigation& navigation)
{
    navigation.closeContent();
    SetSelectedFunction(choice.formClass);
    navigation.showContent(choice.showsDirectly ? choice.formClass : wizardforms::directories);
}
