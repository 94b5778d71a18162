/*
 * Fills the session's form registry with one factory per form, keyed by the class name that the
 * content host and the function table look forms up by.
 */
#include "app/composition/form_catalog.h"

#include "app/composition/function_table.h"
#include "collection/gui/verzeichniswahl_form.h"
#include "functions/conversion/gui/crosscoding_form.h"
#include "functions/duplicates/gui/aehnliche_form.h"
#include "functions/duplicates/gui/dp_auswerten_form.h"
#include "functions/duplicates/gui/inhalt_form.h"
#include "functions/duplicates/gui/kopien_form.h"
#include "functions/sync/gui/autosyn_form.h"
#include "functions/tags/gui/dateinamenaustags_form.h"
#include "functions/tags/gui/dateinamentagsbearbeiten_form.h"
#include "functions/tags/gui/sortierennachdateinamen_form.h"
#include "functions/tags/gui/sortierennachtags_form.h"
#include "functions/tags/gui/tagsausdateinamen_form.h"
#include "functions/tags/gui/tagskopierenentfernen_form.h"
#include "session/gui/content_host.h"
#include "shell/gui/function_chooser.h"
#include "shell/gui/wizard_menu.h"

namespace {
// The key comes from Qt's meta-object, so it follows the class name exactly; each factory creates
// the form inside the container widget it is given.
template <typename Form>
void add()
{
    registerForm(QString::fromLatin1(Form::staticMetaObject.className()),
                 [](QWidget* container) -> QWidget* { return new Form(container); });
}
}  // namespace

void registerAllForms()
{
    add<TDI_Menue>();
    // Registered by hand because its constructor also takes the function table; the key written
    // out here is the name other code shows it by.
    registerForm(QStringLiteral("TDI_aktionsauswahl"),
                 [](QWidget* container) -> QWidget* { return new TDI_aktionsauswahl(functionGroups(), container); });
    add<TDI_Verzeichniswahl>();
    // Every form class named in the function table appears in this list.
    add<TDI_funktion_dpdateiinformationen>();
    add<TDI_funktion_dpkopien>();
    add<TDI_funktion_dpinhaltsvergleich>();
    add<TDI_dpAuswerten>();
    add<TDI_funktion_dateinamenaustags>();
    add<TDI_funktion_tagsausdateinamen>();
    add<TDI_funktion_dateinamentagsbearbeiten>();
    add<TDI_funktion_tagskopierenentfernen>();
    add<TDI_funktion_sortierennachtags>();
    add<TDI_funktion_sortierennachdateinamen>();
    add<TDI_funktion_crosscoding>();
    add<TDI_funktion_autosyn>();
}
