/*
 * Tests run TEvaluationActions against real files in a temporary folder, with the dialog, folder,
 * desktop and tag editor services replaced by fixture lambdas. A test fills the grid through
 * group(), then start() copies it into a result and builds fresh actions, so rows added after
 * start() are seen only after another start(). The scripted notifier checks each message text in
 * the order expected. askedIds and ticked let a test see which question id was shown and answer it
 * as if its don't-show-again box were ticked. Journal runs left by moves are read back and undone
 * to check what was recorded.
 */
#include "functions/duplicates/evaluation_actions.h"

#include "exec/file_identity.h"
#include "exec/journal_undo.h"
#include "media/advanced_tag.h"
#include "media/simple_tag.h"
#include "session/run_journal.h"
#include "session/session.h"
#include "storage/dyn_grid.h"
#include "support/scripted_notifier.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Separator between a question and its shortcut hint in the delete texts.
const QString linesBetween = QStringLiteral("\n\r\n\r");

// Expected confirmation text for moving path into the trash; deleteForGoodQuestion below is the
// text used once the settings ask for permanent deletion.
QString deleteQuestion(const QString& path)
{
    return QStringLiteral("Wollen Sie \"%1\" wirklich in den Papierkorb verschieben?").arg(path) + linesBetween
        + QStringLiteral("(Shortcut:ENTF-Taste)");
}
QString deleteForGoodQuestion(const QString& path)
{
    return QStringLiteral("Wollen Sie \"%1\" wirklich unwiederruflich löschen?").arg(path) + linesBetween
        + QStringLiteral("(Shortcut:ENTF-Taste)");
}
QString missingWarning(const QString& path)
{
    return QStringLiteral("Datei \"%1\" wurde nicht gefunden, möglicherweise wurde sie gelöscht oder verschoben!")
        .arg(path);
}
QString replaceQuestion(const QString& selected, const QString& source)
{
    // The quotes and "\n\r" pairs must match the shown text exactly, since the notifier compares
    // whole strings.
    return QStringLiteral("Wollen Sie mit den unten angegebenen Optionen folgende Dateien ersetzen?\n\r\"") + selected
        + QStringLiteral("\"\n\rdurch\n\r\"") + source + QStringLiteral("\"");
}
const QString keepQuestion = QStringLiteral(
    "Wollen Sie wirklich nur dieses Datei behalten und die anderen in den Papierkorb "
    "verschieben?\n\r\n\r(Shortcut:EINF-Taste)");
const QString keepForGoodQuestion = QStringLiteral(
    "Wollen Sie wirklich nur dieses Datei behalten und die anderen unwiederruflich "
    "löschen?\n\r\n\r(Shortcut:EINF-Taste)");
const QString otherTypes = QStringLiteral(
    "Die Dateien haben verschiedene Dateitypen, da die Zieldatei die alte "
    "Dateierweiterung behält wird sie hier im Menü nach Abschluss der Funktion nicht "
    "mehr angezeigt!");
const QString selfMove =
    QStringLiteral("Datei kann nicht auf sich selbst geschoben werden, bitte wählen Sie einen anderen Ordner");
// Answers for a yes/no question: only the flag matters, and the text stays empty.
const Reply yes{true, {}};
const Reply no{false, {}};

// gtest builds a fresh fixture for each test, so the grid, the folder, the recorded calls and the
// queued answers start empty every time.
struct EvaluationActions : ::testing::Test {
    Session testSession;  // its settings say whether deleting goes into the trash
    ScriptedNotifierScope messages;
    QTemporaryDir dir;
    TdynGrid table{QStringLiteral("ar_doppelt")};
    TEvaluationResult result;
    std::unique_ptr<TEvaluationActions> actions;
    QSet<int> ticked;           // questions answered with "zukünftig nicht mehr anzeigen"
    QList<int> askedIds;        // ids of the questions the dialog showed
    QStringList folderAnswers;  // what the folder dialog answers, in turn
    QStringList opened;         // what the desktop was asked to open or take
    bool desktopWorks = true;   // whether a program or the file manager could be started
    QString renamedByEditor;    // what the tag editor answers: the new path after a rename

    void SetUp() override
    {
        // Set before any action runs, so moves write their journals below the temporary folder and
        // each test starts with no runs of its own.
        shell().startpfad_write = dir.filePath("data");  // the moves' journals
        // group() writes the path into column 0 and the group number into column 3; the other
        // columns stay empty.
        table.setcolcount(6);
        table.setrowcount(1);  // the trailing empty row
    }

    QString file(const QString& name, const QByteArray& content)
    {
        // Missing parent folders are created first, so names like "x/a.mp3" work; the returned
        // absolute path is what the grid and the expected texts use.
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        writeFile(path, content);
        return path;
    }
    void group(int n, const QStringList& paths)
    {
        // Each path is written into the trailing empty row, then the grid grows by one, so an
        // empty row always stays at the end; e.g. from a count of 1, two paths go to rows 0 and 1
        // and the count ends at 3.
        for (const QString& path : paths) {
            const int r = table.rowcount() - 1;
            table.setcell(0, r, path);
            table.setcell(3, r, QString::number(n));
            table.setrowcount(r + 2);
        }
    }
    TEvaluationActions& start()
    {
        // Copies the grid as it is now; the previous actions object is destroyed when the new one
        // replaces it.
        result = TEvaluationResult::copyOf(table);
        TEvaluationServices services;
        // Every question goes through the scripted notifier and its id is logged; an id in ticked
        // comes back with remember set. ticked is read on each call, so setting it after start()
        // still counts.
        services.messageDialog = [this](const RMessageDlgRequest& request) {
            askedIds << request.id;
            RMessageDlgAnswer answer = askThroughNotifier(request);
            answer.remember = ticked.contains(request.id);
            return answer;
        };
        // Each folder choice takes the next queued answer; an empty queue, like an empty queued
        // entry, answers with an empty path.
        services.chooseFolder = [this](const QString& prompt, const QString&) {
            EXPECT_EQ(prompt, "Bitte Verzeichnis wählen");
            return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
        };
        // The desktop services only record what they were asked and report desktopWorks, so
        // nothing is really opened.
        services.openFile = [this](const QString& p) {
            opened << "open " + p;
            return desktopWorks;
        };
        services.openFolder = [this](const QString& p) {
            opened << "folder " + p;
            return desktopWorks;
        };
        services.toClipboard = [this](const QString& p) { opened << "clipboard " + p; };
        // The editor's answer is the path after a rename; an empty renamedByEditor means nothing
        // was renamed.
        services.editTags = [this](const QString& p) {
            opened << "tags " + p;
            return renamedByEditor;
        };
        actions = std::make_unique<TEvaluationActions>(result, services);
        return *actions;
    }
    QStringList hiddenFiles(const QString& folder) const
    {
        // Only names starting with a dot are listed; replace and move tests expect this list to be
        // empty afterwards.
        return QDir(folder).entryList(QStringList{".*"}, QDir::Files | QDir::Hidden);
    }
};

QByteArray noise(int bytes, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, and different seeds give different blocks,
    // so a test can search a file for one block and not the other.
    QRandomGenerator random(seed);
    QByteArray data(bytes, Qt::Uninitialized);
    for (char& c : data)
        c = static_cast<char>(random.bounded(256));
    return data;
}

// Writes the extended tag with title and artist "Artist <title>", then, if v1Title is given, a
// simple tag with that title. A failing ASSERT returns only from this helper, and the test goes
// on.
void tagFile(const QString& path, const QString& title, const QString& v1Title = {})
{
    TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(path, true));
    tag.setTitle(title);
    tag.setArtist(QStringLiteral("Artist ") + title);
    ASSERT_TRUE(tag.savetofile(path, {}, true)) << tag.Error().toStdString();
    if (!v1Title.isEmpty()) {
        TSimpleTag v1;
        v1.setTitle(v1Title);
        ASSERT_TRUE(v1.savetofile(path));
    }
}

struct FileTags {
    QString title, artist, v1Title;
};
// Uses EXPECT rather than ASSERT, so a failed load is reported while the test continues with
// whatever the tags return.
FileTags tagsOf(const QString& path)
{
    TAdvancedTag tag;
    TSimpleTag v1;
    EXPECT_TRUE(tag.loadfromfile(path, true));
    EXPECT_TRUE(v1.loadfromfile(path));
    return {tag.Title(), tag.Artist(), v1.Title()};
}
}  // namespace

TEST_F(EvaluationActions, DeleteRemembersYesUntilForgottenButAlwaysAsksForTheLastCopy)
{
    // a, b, c and d form one group; ticking 101 lets the Yes for a answer the question for b as
    // well.
    const QString a = file("a.mp3", "a"), b = file("b.mp3", "b"), c = file("c.mp3", "c"), d = file("d.mp3", "d");
    group(1, {a, b, c, d});
    TEvaluationActions& act = start();
    ticked = {101};
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(a), yes);
    EXPECT_TRUE(act.loeschen(a, 1));
    EXPECT_TRUE(act.loeschen(b, 1));  // answered at once
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));

    // forgetAnswers drops the remembered Yes, so c and d are each asked again.
    act.forgetAnswers();  // the window was closed and opened again
    ticked.clear();
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(c), no)
        .expect(MessageKind::ConfirmYesNo, deleteQuestion(d), yes);
    act.loeschen(c, 1);
    act.loeschen(d, 1);
    EXPECT_TRUE(QFile::exists(c));
    EXPECT_FALSE(QFile::exists(d));

    // c is the last file of its group: a remembered Yes never deletes it unasked.
    ticked = {101};
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(c), no);
    act.loeschen(c, 1);
    EXPECT_TRUE(QFile::exists(c));
    // 101 for a, c and d, nothing for b since its answer was remembered, then 0 for the last copy,
    // which the ticked 101 cannot answer.
    EXPECT_EQ(askedIds, (QList<int>{101, 101, 101, 0}));
    EXPECT_TRUE(act.changed());
}

TEST_F(EvaluationActions, DeletedFilesGoIntoTheTrashUnlessTheSettingsSayForGood)
{
    // Files moved to the freedesktop trash land in this folder under the user's data location.
    const QString trashFiles = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files";
    const QString a = file("trash a.mp3", "a"), b = file("trash b.mp3", "b"), c = file("trash c.mp3", "c");
    group(1, {a, b, c});
    TEvaluationActions& act = start();
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(a), yes);
    act.loeschen(a, 1);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(trashFiles + "/trash a.mp3"));

    // From here deleting is permanent. With a already gone, keeping c deletes only b, which leaves
    // no copy in the trash.
    shell().settings.endgueltigloeschen = true;
    messages->expect(MessageKind::ConfirmYesNo, keepForGoodQuestion, yes);
    act.behalten(c, 1);
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_FALSE(QFile::exists(trashFiles + "/trash b.mp3"));
    // c is now alone, and the for-good question is asked for it.
    messages->expect(MessageKind::ConfirmYesNo, deleteForGoodQuestion(c), no);
    act.loeschen(c, 1);
    EXPECT_TRUE(QFile::exists(c));
}

TEST_F(EvaluationActions, MissingFilesAreReportedAndLeftAloneFailuresNameTheSystemError)
{
    // gone is never created.
    const QString gone = dir.filePath("gone.mp3"), other = file("other.mp3", "x");
    group(1, {gone, other});
    TEvaluationActions& act = start();
    // One warning for each of the eight calls below, in order; no service lambda is reached, so
    // opened stays empty.
    for (int i = 0; i < 8; ++i)
        messages->expect(MessageKind::Warning, missingWarning(gone));
    EXPECT_FALSE(act.oeffnen(gone));
    act.verzeichnis(gone);
    act.zwischenablage(gone);
    EXPECT_EQ(act.tageditor(gone), "");
    EXPECT_FALSE(act.loeschen(gone, 1));
    EXPECT_FALSE(act.verschieben(gone));
    EXPECT_FALSE(act.behalten(gone, 1));
    EXPECT_FALSE(act.ersetzen(gone, 1, TErsetzenOption::DateiUndTag, true));  // nothing copied to its old place
    EXPECT_FALSE(QFile::exists(gone));
    EXPECT_TRUE(opened.isEmpty());

    EXPECT_TRUE(act.oeffnen(other));
    act.verzeichnis(other);
    act.zwischenablage(other);
    EXPECT_EQ(act.tageditor(other), "");
    // The folder action opens the file's folder, not the file, and the tag editor gets the file's
    // path.
    EXPECT_EQ(opened, (QStringList{"open " + other, "folder " + dir.path(), "clipboard " + other, "tags " + other}));
    // Opening, showing the folder, the clipboard and an editor run without rename leave changed()
    // false.
    EXPECT_FALSE(act.changed());
    renamedByEditor = dir.filePath("renamed.mp3");  // the editor renamed it: a change the caller sees
    EXPECT_EQ(act.tageditor(other), renamedByEditor);
    EXPECT_TRUE(act.changed());

    desktopWorks = false;  // no program, no file manager
    messages
        ->expect(MessageKind::Warning,
                 "Datei \"" + other + "\" konnte nicht geöffnet werden, es wurde kein Programm zum Öffnen gefunden!")
        .expect(
            MessageKind::Warning,
            "Verzeichnis \"" + dir.path() + "\" konnte nicht angezeigt werden, es wurde kein Dateimanager gefunden!");
    EXPECT_FALSE(act.oeffnen(other));
    act.verzeichnis(other);

    // A name the system refuses to unlink (here a folder) is reported with the system's reason.
    const QString folder = dir.filePath("folder.mp3");
    // A folder named like an mp3 is not reported missing: the delete question is asked, then
    // unlinking it fails.
    QDir().mkpath(folder);
    // Appended to the same grid as group 2 together with other; the new start() sees these rows,
    // and its actions begin with changed() false.
    group(2, {folder, other});
    TEvaluationActions& again = start();
    messages->expect(MessageKind::ConfirmYesNo, deleteQuestion(folder), yes)
        .expect(MessageKind::Warning, "Fehler beim Löschen der Datei " + folder + "\r" + SystemErrorText(EISDIR));
    again.loeschen(folder, 2);
    // A failed delete does not count as a change.
    EXPECT_FALSE(again.changed());
}

TEST_F(EvaluationActions, KeepOnlyDeletesTheOtherCopiesButNeverAnotherNameOfTheKeptFile)
{
    const QString a = file("x/a.mp3", "a"), b = file("y/b.mp3", "b"), c = file("z/c.mp3", "c"), d = file("d.mp3", "d");
    group(1, {a, b, c});
    // d in group 2 shows that keeping a only touches its own group.
    group(2, {d});
    TEvaluationActions& act = start();
    // No leaves every file in place; nothing is remembered, so the second call asks again.
    messages->expect(MessageKind::ConfirmYesNo, keepQuestion, no);
    act.behalten(a, 1);
    EXPECT_TRUE(QFile::exists(b));
    messages->expect(MessageKind::ConfirmYesNo, keepQuestion, yes);
    EXPECT_TRUE(act.behalten(a, 1));
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_TRUE(QFile::exists(d));
    // With a the only member left, keeping it again is refused before any question.
    messages->expect(MessageKind::Warning, "Es existiert bereits nurnoch diese eine Datei!");
    EXPECT_FALSE(act.behalten(a, 1));

    // The same file under two names (a linked folder): keeping one must not delete the other.
    const QString real = file("real/song.mp3", "only copy");
    // linked points at real, so viaLink reaches the same file through another path.
    ASSERT_TRUE(QFile::link(dir.filePath("real"), dir.filePath("linked")));
    const QString viaLink = dir.filePath("linked/song.mp3");
    group(3, {real, viaLink});
    TEvaluationActions& linked = start();
    // real and viaLink count as one file: keeping real finds nothing else to delete, and deleting
    // viaLink is handled as deleting the last copy.
    messages->expect(MessageKind::Warning, "Es existiert bereits nurnoch diese eine Datei!")
        .expect(MessageKind::ConfirmYesNo, deleteQuestion(viaLink), no);
    linked.behalten(real, 3);
    ticked = {101};
    linked.loeschen(viaLink, 3);  // the last copy: asked without the box
    EXPECT_EQ(readFile(real), "only copy");
    // Asked with id 0, so the ticked 101 could not answer it.
    EXPECT_EQ(askedIds.last(), 0);
}

TEST_F(EvaluationActions, ReplaceByAFileOfAnotherTypeBuildsTheNewFileBeforeTheOldGoes)
{
    // The source has another type: an mp3 is replaced by a flac.
    const QString selected = file("A/song.mp3", "old mp3"), source = file("B/song.flac", "the flac");
    group(1, {selected, source});
    TEvaluationActions& act = start();
    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, source), yes)
        .expect(MessageKind::Information, otherTypes)
        .expect(MessageKind::Information, "OK !");
    // Of the three messages only the replace question reaches the dialog service.
    EXPECT_TRUE(act.ersetzen(selected, 1, TErsetzenOption::DateiUndTag, true));
    EXPECT_EQ(askedIds, QList<int>{103});
    // The result keeps the selected file's folder but takes the source's extension: A/song.mp3
    // gives way to A/song.flac with the source's bytes, and the source stays.
    EXPECT_FALSE(QFile::exists(selected));
    EXPECT_EQ(readFile(dir.filePath("A/song.flac")), "the flac");
    EXPECT_EQ(readFile(source), "the flac");
    EXPECT_TRUE(hiddenFiles(dir.filePath("A")).isEmpty());

    // A file of the new name already there: nothing is overwritten, nothing deleted, no "OK !".
    const QString blocked = file("C/tune.mp3", "old"), member = file("D/tune.flac", "new");
    // occupied already holds the name the new file would get, C/tune.flac.
    const QString occupied = file("C/tune.flac", "someone else's");
    group(2, {blocked, member});
    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(blocked, member), yes)
        .expect(MessageKind::Information, otherTypes)
        .expect(MessageKind::Warning, "Datei konnte nicht kopiert werden!");
    TEvaluationActions& again = start();
    // The copy fails, so the old file and the occupier keep their content and the warning replaces
    // the "OK !".
    again.ersetzen(blocked, 2, TErsetzenOption::DateiUndTag, true);
    EXPECT_EQ(readFile(blocked), "old");
    EXPECT_EQ(readFile(occupied), "someone else's");
    EXPECT_TRUE(hiddenFiles(dir.filePath("C")).isEmpty());
}

TEST_F(EvaluationActions, ReplaceOffersTheMembersInTurn)
{
    const QString selected = file("A/x.mp3", "old"), first = file("B/x.mp3", "first"),
                  second = file("C/x.mp3", "second");
    // Three members: the selected file and two possible sources.
    group(1, {selected, first, second});
    TEvaluationActions& act = start();
    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, first), no)
        .expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, second), yes)
        .expect(MessageKind::Information, "OK !");
    // 103 is ticked, yet with three members the question comes with id 0, so each member is
    // offered in turn: first refused, second taken.
    ticked = {103};
    act.ersetzen(selected, 1, TErsetzenOption::DateiUndTag, true);
    EXPECT_EQ(askedIds, (QList<int>{0, 0}));  // three members: always asked
    EXPECT_EQ(readFile(selected), "second");

    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, first), no)
        .expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, second), no);
    // Refusing every member returns false.
    EXPECT_FALSE(act.ersetzen(selected, 1, TErsetzenOption::DateiUndTag, true));
}

TEST_F(EvaluationActions, ReplaceKeepingTagsAndReplacingOnlyTags)
{
    // Different sizes and seeds, so each audio block can be found on its own.
    const QByteArray oldAudio = noise(6000, 1), newAudio = noise(7000, 2);
    const QString selected = file("A/s.mp3", oldAudio), source = file("B/s.mp3", newAudio);
    tagFile(selected, "Alt", "AltV1");
    tagFile(source, "Neu");
    // The twins are copied before any replace, so C holds the old tags and audio and D the new
    // ones, for the tag-only case.
    const QString twin = file("C/s.mp3", readFile(selected)), twinSource = file("D/s.mp3", readFile(source));
    group(1, {selected, source});
    group(2, {twin, twinSource});
    TEvaluationActions& act = start();

    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(selected, source), yes)
        .expect(MessageKind::Information, "OK !");
    // Audio comes from source, while selected keeps its tags, its v1 title included.
    act.ersetzen(selected, 1, TErsetzenOption::DateiOhneTag, true);
    const QByteArray replaced = readFile(selected);
    EXPECT_TRUE(replaced.contains(newAudio));
    EXPECT_FALSE(replaced.contains(oldAudio));
    const FileTags kept = tagsOf(selected);
    EXPECT_EQ(kept.title, "Alt");
    EXPECT_EQ(kept.artist, "Artist Alt");
    EXPECT_EQ(kept.v1Title, "AltV1");

    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(twin, twinSource), yes)
        .expect(MessageKind::Information, "OK !");
    // Tags from twinSource are written into twin, and twin's audio stays.
    act.ersetzen(twin, 2, TErsetzenOption::NurTag, true);
    const QByteArray retagged = readFile(twin);
    EXPECT_TRUE(retagged.contains(oldAudio));
    const FileTags taken = tagsOf(twin);
    EXPECT_EQ(taken.title, "Neu");
    EXPECT_EQ(taken.v1Title, "");  // the member has no ID3v1 tag, so the old one is emptied
    EXPECT_TRUE(hiddenFiles(dir.filePath("A")).isEmpty());
    EXPECT_TRUE(hiddenFiles(dir.filePath("C")).isEmpty());
}

TEST_F(EvaluationActions, ReplaceWithTagsThatCannotBeReadOrWrittenChangesNothing)
{
    // No tags can be read from this FLAC file and none written into a WAV file.
    const QString flac = file("A/t.flac", "fLaC broken"), member = file("B/t.flac", "fLaC other");
    const QString wav = file("C/t.wav", "RIFF"), tagged = file("D/t.mp3", noise(3000, 3));
    tagFile(tagged, "Neu");
    group(1, {flac, member});
    group(2, {wav, tagged});
    // The expected warning is the error text a load of this file leaves in the tag.
    TAdvancedTag reader;
    reader.loadfromfile(flac, true);
    TEvaluationActions& act = start();
    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(flac, member), yes)
        .expect(MessageKind::Warning, reader.Error());
    act.ersetzen(flac, 1, TErsetzenOption::DateiOhneTag, true);
    messages->expect(MessageKind::ConfirmYesNo, replaceQuestion(wav, tagged), yes)
        .expect(MessageKind::Warning, "Fehler beim Speichern des Tag");
    act.ersetzen(wav, 2, TErsetzenOption::NurTag, true);
    EXPECT_EQ(readFile(flac), "fLaC broken");
    EXPECT_EQ(readFile(wav), "RIFF");
    // Neither failed replace counts as a change.
    EXPECT_FALSE(act.changed());
    EXPECT_TRUE(hiddenFiles(dir.filePath("C")).isEmpty());
}

TEST_F(EvaluationActions, MoveOntoItselfStopsInBothWaysOfChoosingTheFolder)
{
    const QString a = file("m/a.mp3", "a"), b = file("n/b.mp3", "b");
    // m-link is another name for folder m.
    ASSERT_TRUE(QFile::link(dir.filePath("m"), dir.filePath("m-link")));
    group(1, {a, b});
    TEvaluationActions& act = start();
    // Both answers name a's own folder, once through the link; each is refused before any
    // confirmation.
    folderAnswers = {dir.filePath("m"), dir.filePath("m-link")};
    messages->expect(MessageKind::Information, selfMove).expect(MessageKind::Information, selfMove);
    EXPECT_FALSE(act.verschieben(a));
    EXPECT_FALSE(act.verschieben(a));  // another name of the same folder

    // The folder is remembered with the answer to 104: the next move goes there unasked.
    ticked = {104};
    folderAnswers = {dir.filePath("n")};
    // One confirmation for a; b then gets the self-move note with no folder dialog and no
    // question.
    messages
        ->expect(MessageKind::ConfirmYesNo, "Wollen Sie die Datei wirklich nach " + dir.filePath("n") + " verschieben?",
                 yes)
        .expect(MessageKind::Information, selfMove);
    EXPECT_TRUE(act.verschieben(a));
    EXPECT_EQ(readFile(dir.filePath("n/a.mp3")), "a");
    // b already lies in the remembered folder n, so it is refused as a move onto itself.
    EXPECT_FALSE(act.verschieben(b));
    EXPECT_EQ(readFile(b), "b");
    EXPECT_EQ(act.zielPfad(), dir.filePath("n"));
}

TEST_F(EvaluationActions, MoveOverAnExistingTargetOnlyWhenAskedAndInOneStep)
{
    const QString source = file("s/song.mp3", "mine"), existing = file("t/song.mp3", "theirs");
    group(1, {source, existing});
    TEvaluationActions& act = start();
    const QString folderQuestion = "Wollen Sie die Datei wirklich nach " + dir.filePath("t") + " verschieben?";
    const QString replaceTarget = "Zieldatei: \"" + existing + "\" existiert bereits, wollen Sie die Datei ersetzen?";
    // One folder answer for each of the three calls: a cancel, then t twice.
    folderAnswers = {QString(), dir.filePath("t"), dir.filePath("t")};
    EXPECT_FALSE(act.verschieben(source));  // the dialog was cancelled
    messages->expect(MessageKind::ConfirmYesNo, folderQuestion, yes)
        .expect(MessageKind::ConfirmYesNo, replaceTarget, no);
    // Refusing to replace the target moves nothing.
    act.verschieben(source);
    EXPECT_EQ(readFile(source), "mine");
    EXPECT_EQ(readFile(existing), "theirs");

    messages->expect(MessageKind::ConfirmYesNo, folderQuestion, yes)
        .expect(MessageKind::ConfirmYesNo, replaceTarget, yes);
    act.verschieben(source);
    EXPECT_FALSE(QFile::exists(source));
    // Yes overwrites existing with the source's content and removes the source.
    EXPECT_EQ(readFile(existing), "mine");
    EXPECT_TRUE(hiddenFiles(dir.filePath("t")).isEmpty());
    EXPECT_TRUE(act.changed());

    // The move is in the journal: undoing it brings the file back (the replaced one is gone for good).
    const std::optional<JournalRun> run = lastUndoableRun(journalFolder());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->title, "Auswerten: Datei verschieben");
    // The title names the move, and the run holds one step.
    EXPECT_EQ(run->steps, 1);
    // The undo reports one restored file; the callback is ignored here.
    EXPECT_EQ(undoJournalRun(journalFolder(), run->id, [](const QString&, bool) {}).restored, 1);
    EXPECT_EQ(readFile(source), "mine");
}

TEST_F(EvaluationActions, EachMoveIsARunOfItsOwnThatCanBeUndone)
{
    const QString a = file("s/a.mp3", "a"), b = file("s/b.mp3", "b");
    group(1, {a, b});
    TEvaluationActions& act = start();
    // With 104 ticked only the first move asks; the second goes to t unasked.
    ticked = {104};
    folderAnswers = {dir.filePath("t")};
    messages->expect(MessageKind::ConfirmYesNo,
                     "Wollen Sie die Datei wirklich nach " + dir.filePath("t") + " verschieben?", yes);
    QDir().mkpath(dir.filePath("t"));
    EXPECT_TRUE(act.verschieben(a));
    EXPECT_TRUE(act.verschieben(b));
    // Each move is a run of its own, so there are two runs.
    const std::vector<JournalRun> runs = journalRuns(journalFolder());
    ASSERT_EQ(runs.size(), 2u);
    QStringList undone;
    // runs.front() is the later move, that of b: undoing it moves only b back, as the single undo
    // line shows, and a stays in t.
    undoJournalRun(journalFolder(), runs.front().id, [&](const QString& line, bool) { undone << line; });
    EXPECT_EQ(undone, QStringList{dir.filePath("t/b.mp3") + " -> " + b});
    EXPECT_EQ(readFile(b), "b");
    EXPECT_EQ(readFile(dir.filePath("t/a.mp3")), "a");
}
