/*
 * Checks that the tag editor's saves read back correctly in the Python mutagen library, using a
 * helper script that both builds the source files and dumps them as JSON. For two ID3v2 MP3s and
 * one FLAC, the model edits the title, artist and rating and adds a picture, then saves. Mutagen's
 * dump of every frame and of the audio is compared before and after. Every entry that wasn't
 * edited must be identical, key for key.
 */
#include "functions/tags/tag_editor_model.h"
#include "media/media_fixtures.h"
#include "support/shell_test_fixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Title, artist, rating and a new picture edited in the tag editor and saved: mutagen reads exactly
// those back, every other frame or comment and the audio as before. Sources are tagged by mutagen.

namespace {
const QString script = QStringLiteral(VELTRASOND_SOURCE_DIR "/tests/tags/tag_editor_files.py");

struct TagEditorInterop : ShellTest {
    QTemporaryDir root;

    void SetUp() override
    {
        ShellTest::SetUp();
        // A missing external tool skips the test rather than failing it.
        for (const char* tool : {"lame", "sox", "ffmpeg", "flac", "eyeD3", "mutagen-inspect"})
            if (findTool(tool).isEmpty())
                GTEST_SKIP() << tool << " is needed (scripts/setup.sh)";
        // The "make" step writes the sources that the test later opens under the temporary root:
        // v23.mp3, v24.mp3, a.flac and neu.png.
        toolOutput("/usr/bin/python3", {script, "make", root.path()});
    }
    QJsonObject dump(const QString& file) const
    {
        // Output that isn't a JSON object yields an empty QJsonObject, so the frame-count
        // assertion below fails instead of crashing.
        return QJsonDocument::fromJson(toolOutput("/usr/bin/python3", {script, "dump", file}).toUtf8()).object();
    }
};
}  // namespace

TEST_F(TagEditorInterop, AnEditReadsBackThroughMutagenAndLeavesEverythingElse)
{
    const QString added = root.filePath("neu.png");
    // The SHA-256 hex of the picture file is the last part of the picture entry that the dump
    // prints.
    const QString addedHash = QCryptographicHash::hash(readFile(added), QCryptographicHash::Sha256).toHex();
    for (const char* name : {"v23.mp3", "v24.mp3", "a.flac"}) {
        SCOPED_TRACE(name);
        const QString path = root.filePath(name);
        const bool mp3 = path.endsWith(".mp3");
        const QJsonObject before = dump(path);
        // Requiring more than ten frames makes the untouched-frames comparison below meaningful.
        ASSERT_GT(before["frames"].toObject().size(), 10);

        TagEditorModel model;
        RTagEditExt ext;
        model.open(path, &ext);
        ASSERT_TRUE(model.page(TagSide::Advanced).editable);
        model.setField(TagSide::Advanced, EditorField::Title, "Neuer Titel ä");
        model.setField(TagSide::Advanced, EditorField::Artist, "Neue Band");
        // FLAC keeps no rating of this program.
        ASSERT_EQ(model.ratingGroupsEnabled(), mp3);
        model.setRatingOn(true);
        model.setRating(3);
        ASSERT_TRUE(model.addPicture(added, 4));
        ASSERT_TRUE(model.leave(oa_Ok));

        const QJsonObject after = dump(path);
        EXPECT_EQ(after["audio"], before["audio"]);
        QJsonObject old = before["frames"].toObject();
        QJsonObject now = after["frames"].toObject();
        // Picture type, MIME type, an empty description (hence the two spaces), then the hash.
        const QString picture = "4 image/png  " + addedHash;
        if (mp3) {
            // take() removes each checked entry, so whatever stays in now must equal old.
            EXPECT_TRUE(now.take("TIT2").toString().contains("text=['Neuer Titel ä']"));
            EXPECT_TRUE(now.take("TPE1").toString().contains("text=['Neue Band']"));
            EXPECT_EQ(now.take("APIC:").toString(), picture);
            // The model's rating 3 is expected in the popularimeter frame as 128.
            EXPECT_EQ(now.take("POPM:Windows Media Player 9 Series").toString(),
                      "POPM(email='Windows Media Player 9 Series', rating=128)");
            // The program's own data (rating, groups) in a private frame.
            const QStringList own = now.keys().filter("TRAKSIL");
            ASSERT_EQ(own.size(), 1);
            now.remove(own.first());
            // Only the overwritten title and artist leave old. The picture, rating and private
            // entries come out of now only, so those exact keys must be absent from the source.
            old.remove("TIT2");
            old.remove("TPE1");
        } else {
            EXPECT_EQ(now.take("TITLE"), QJsonArray{"Neuer Titel ä"});
            EXPECT_EQ(now.take("ARTIST"), QJsonArray{"Neue Band"});
            EXPECT_EQ(now.take("PICTURE 1").toString(), picture);
            old.remove("TITLE");
            old.remove("ARTIST");
        }
        for (auto frame = old.begin(); frame != old.end(); ++frame)
            EXPECT_EQ(now[frame.key()], frame.value()) << frame.key().toStdString();
        // The loop cannot notice extra keys in now; comparing the key lists catches any frame
        // added by the save.
        EXPECT_EQ(now.keys(), old.keys());

        // And the editor shows what it saved.
        model.open(path, &ext);
        EXPECT_EQ(model.field(TagSide::Advanced, EditorField::Title), "Neuer Titel ä");
        EXPECT_EQ(model.pictureCaptions(), (QStringList{"Cover (front)", "Cover (back)"}));
        // FLAC keeps no rating, so the reopened model shows 1, the same value it shows when the
        // rating is switched off.
        EXPECT_EQ(model.rating(), mp3 ? 3 : 1);
    }
}
