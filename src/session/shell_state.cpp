/*
 * Free functions over the current session's shell state: the running-function flag, the selected
 * function, per-form remembered values, and calls forwarded to the installed host, each skipped
 * when no host is installed.
 */
#include "session/shell_state.h"

#include "session/session.h"

namespace {
// Keys of the per-form memory: form class + "_" + value name, with the list's separator made safe.
QString cwKey(const QString& formClass, const QString& name)
{
    QString key = formClass + QLatin1Char('_') + name;
    // Names differing only in '=' and '_' share a key: form "TfmX" with names "a=b" and "a_b" both
    // give "TfmX_a_b".
    return key.replace(QLatin1Char('='), QLatin1Char('_'));
}
}  // namespace

void SetFunctionActive()
{
    // The flag is set before the host disables the forms, so anything the host refreshes already
    // sees the function as running.
    shell().functionactive = true;
    if (shell().host)
        shell().host->setFunctionFormsEnabled(false);
}

void SetFunctionInactive()
{
    shell().functionactive = false;
    if (shell().host)
        shell().host->setFunctionFormsEnabled(true);
}

bool IsFunctionActive() { return shell().functionactive; }

void SetSelectedFunction(const QString& formClass) { shell().selectedfunction = formClass; }

QString GetSelectedFunction() { return shell().selectedfunction; }

void SetCWValue(const QString& formClass, const QString& name, const QString& value)
{
    shell().cwvalues.insert(cwKey(formClass, name), value);
}

QString GetCWValue(const QString& formClass, const QString& name)
{
    return shell().cwvalues.value(cwKey(formClass, name));
}

void RefreshAllCW()
{
    if (shell().host)
        shell().host->refreshAllCW();
}

void ShowStepForm(const QString& formClass)
{
    if (shell().host)
        shell().host->showFormLater(formClass);
}
