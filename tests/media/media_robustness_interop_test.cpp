/*
 * Damages many copies of every fixture and runs each through the checks shared with the fuzzing
 * code: a header read, then for MP3 an ID3v1 and an ID3v2 read and write. One seeded generator
 * makes the copies the same on each run. Every problem is counted, but at most three per fixture
 * are printed.
 */
#include "../../fuzz/media_input_check.h"
#include "damaged_copies.h"
#include "media_fixtures.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(MediaRobustness, DamagedCopiesOfEveryFixtureKeepEveryPromise)
{
    SKIP_WITHOUT_FIXTURE_TOOLS();
    std::mt19937 random(20240607);
    QTemporaryDir scratch;
    for (const QString& fixture : MediaFixtures::instance().all()) {
        const QString extension = QFileInfo(fixture).suffix();
        const QString copyPath = scratch.filePath("damaged." + extension);
        int broken = 0;
        for (const QByteArray& copy : DamagedCopies(readFile(fixture), random)) {
            writeFile(copyPath, copy);
            QString problem = CheckHeaderRead(copyPath);
            if (problem.isEmpty() && extension == "mp3")
                problem = CheckId3v1ReadAndWrite(copyPath);
            if (problem.isEmpty() && extension == "mp3") {
                // The ID3v1 check may have written to the file, so the damaged copy is written
                // again first.
                writeFile(copyPath, copy);
                problem = CheckId3v2ReadAndWrite(copyPath);
            }
            if (!problem.isEmpty() && ++broken <= 3)
                ADD_FAILURE() << QFileInfo(fixture).fileName().toStdString() << ", copy of " << copy.size()
                              << " bytes: " << problem.toStdString();
        }
        EXPECT_EQ(broken, 0) << fixture.toStdString();
    }
}
