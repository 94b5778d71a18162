/*
 * Checks the program manual: localManual finds the file only in startpfad_read and openManual
 * reports its absence. It also checks that the caption of every function with a registered form
 * appears in the shipped manual HTML.
 */
#include "app/composition/form_catalog.h"
#include "app/composition/function_table.h"
#include "session/gui/content_host.h"
#include "shell/menu_actions.h"
#include "support/shell_test_fixture.h"
#include "support/test_environment.h"

using Manual = ShellTest;

TEST_F(Manual, TheShippedFileIsOpenedOrItsAbsenceSaid)
{
    // The test's program folder starts without a manual.
    EXPECT_TRUE(localManual().isEmpty());
    messages->expect(MessageKind::Information,
                     "Die Hilfedatei Veltrasond_Handbuch.html wurde im Programmverzeichnis nicht gefunden!");
    openManual();
    writeFile(shell().startpfad_read + "/Veltrasond_Handbuch.html", "<html></html>");
    EXPECT_EQ(localManual(), shell().startpfad_read + "/Veltrasond_Handbuch.html");
}

TEST_F(Manual, DescribesEveryFunctionTheProgramOffers)
{
    const QString manual =
        QString::fromUtf8(readFile(QStringLiteral(VELTRASOND_SOURCE_DIR) + "/docs/manual/Veltrasond_Handbuch.html"));
    ASSERT_FALSE(manual.isEmpty());
    registerAllForms();
    for (const FunctionGroup& group : functionGroups()) {
        std::vector<FunctionChoice> entries = group.functions;
        // A group's own function is checked only when it names a form class.
        if (!group.ownFunction.formClass.isEmpty())
            entries.push_back(group.ownFunction);
        for (const FunctionChoice& entry : entries) {
            // Only registered forms are checked; simplified() collapses line breaks and runs of
            // spaces in a caption before the search.
            if (isFormRegistered(entry.formClass)) {
                EXPECT_TRUE(manual.contains(entry.caption.simplified())) << entry.caption.toStdString();
            }
        }
    }
}
