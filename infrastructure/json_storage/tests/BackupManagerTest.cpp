/*
 * Checks how copies of a JSON file are made, skipped, pruned and looked up, using real files in a
 * temporary directory. Copies go to a "backups" folder beside the source, and tests seed it by
 * hand with names that carry an old or current time, so that a copy made during the test sorts
 * after them. BackupManager is reached through one shared instance, so what separates the tests is
 * the directory and not the object. Where a message is checked, a LogCapture has to exist before
 * the call that logs it.
 */
#include "json_storage/BackupManager.h"

#include "LogCapture.h"
#include "testing/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTime>

#include <gtest/gtest.h>

namespace {

class BackupManagerTest : public tillora::testing::TempDirTest {
protected:
    QString path(const std::string& name) const { return QString::fromStdString((tempDir / name).string()); }
    QString backups() const { return path("backups"); }
    QStringList backupNames(const QString& filter) const
    {
        // Sorting by name is also sorting by age, because the timestamps are zero-padded and run
        // from year to second. A folder that does not exist gives an empty list.
        return QDir(backups()).entryList({filter}, QDir::Files, QDir::Name);
    }
    void writeBackup(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(backups());
        QFile f(QDir(backups()).filePath(name));
        // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
        // when f goes out of scope, so the content is on disk once the helper returns.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

} // namespace

TEST_F(BackupManagerTest, MissingSourceIsNotBackedUp)
{
    LogCapture log;
    EXPECT_FALSE(BackupManager::instance().createBackup(path("projects.json"), 30));
    EXPECT_TRUE(log.contains("BackupManager: source file does not exist:"));
    // A refused backup must not leave an empty folder behind either.
    EXPECT_FALSE(QFileInfo::exists(backups()));
}

TEST_F(BackupManagerTest, CopyIsMadeOnceWhileUnchanged)
{
    tempDir.writeFile("projects.json", "[]");
    LogCapture log;
    ASSERT_TRUE(BackupManager::instance().createBackup(path("projects.json"), 30));
    const QStringList first = backupNames("projects_*.bak");
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^projects_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.bak$)").match(first[0]).hasMatch());
    // Skipping counts as success: the call returns true although no second file appears.
    EXPECT_TRUE(BackupManager::instance().createBackup(path("projects.json"), 30));
    EXPECT_EQ(backupNames("projects_*.bak").size(), 1);
    EXPECT_TRUE(log.contains("no changes detected since the last backup. Skipping."));
}

TEST_F(BackupManagerTest, SameSizeChangeIsDetectedByHash)
{
    tempDir.writeFile("farms.json", "[1]");
    // Both contents are three bytes long, so comparing sizes alone would miss the change. The
    // seeded copy and the new one make two.
    writeBackup("farms_2001-01-01_00-00-00.bak", "[2]");
    ASSERT_TRUE(BackupManager::instance().createBackup(path("farms.json"), 30));
    EXPECT_EQ(backupNames("farms_*.bak").size(), 2);
}

TEST_F(BackupManagerTest, HashMatchesSha256sum)
{
    const auto file = tempDir.writeFile("layers.json", "[{\"a\":\"b\"}]\n");
    QProcess sha;
    sha.start("sha256sum", {QString::fromStdString(file.string())});
    if (!sha.waitForFinished() || sha.exitCode() != 0)
        GTEST_SKIP() << "sha256sum not available";
    // The tool prints the digest first, then the file name. SHA-256 has 32 bytes, hence 64 hex
    // digits.
    const QByteArray expected = sha.readAllStandardOutput().left(64);
    EXPECT_EQ(BackupManager::instance().fileHash(QString::fromStdString(file.string())).toHex(), expected);
    LogCapture log;
    EXPECT_TRUE(BackupManager::instance().fileHash(path("missing.json")).isEmpty());
    EXPECT_TRUE(log.contains("BackupManager: Could not open file for hashing:"));
}

TEST_F(BackupManagerTest, PruningKeepsTheNewestAndLeavesOtherKindsAlone)
{
    tempDir.writeFile("cropTypes.json", "[\"new\"]");
    // Seeds seconds 00 to 39. With the new copy there are 41 files, and a limit of 30 removes the
    // eleven oldest, 00 to 10, so 11 becomes the first one left.
    for (int i = 0; i < 40; ++i)
        writeBackup(QStringLiteral("cropTypes_2001-01-01_00-00-%1.bak").arg(i, 2, 10, QLatin1Char('0')), "old");
    writeBackup("cropVarieties_2001-01-01_00-00-00.bak", "other kind");
    ASSERT_TRUE(BackupManager::instance().createBackup(path("cropTypes.json"), 30));
    const QStringList left = backupNames("cropTypes_*.bak");
    ASSERT_EQ(left.size(), 30);
    EXPECT_EQ(left.first(), QStringLiteral("cropTypes_2001-01-01_00-00-11.bak"));
    EXPECT_EQ(backupNames("cropVarieties_*.bak").size(), 1);
}

TEST_F(BackupManagerTest, BackupFolderThatCannotBeMadeFails)
{
    // A regular file named "backups" stands where the folder would go.
    tempDir.writeFile("backups", "not a folder");
    tempDir.writeFile("projects.json", "[]");
    LogCapture log;
    EXPECT_FALSE(BackupManager::instance().createBackup(path("projects.json"), 30));
}

TEST_F(BackupManagerTest, ChangesWithinOneSecondEachGetTheirOwnCopy)
{
    // At the start of a second (the few copies below take milliseconds), its name already taken,
    // as by a copy made a moment ago.
    while (QTime::currentTime().msec() > 300)
        QThread::msleep(10);
    // Takes the plain name for this second, so that even the first copy below has to find another
    // one.
    writeBackup(QStringLiteral("projects_%1.bak").arg(QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss")),
                "[\"earlier\"]");
    const QStringList contents{"[\"first\"]", "[\"second\"]", "[\"third\"]"};
    for (const QString& content : contents) {
        tempDir.writeFile("projects.json", content.toStdString());
        LogCapture log;
        ASSERT_TRUE(BackupManager::instance().createBackup(path("projects.json"), 30)) << content.toStdString();
        EXPECT_FALSE(log.contains("failed to create backup for"));
        // The newest copy by name, as a restore picks it, holds what was just backed up.
        QFile newest(BackupManager::instance().latestBackup(path("projects.json"), backups()).absoluteFilePath());
        ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(newest.readAll()), content);
    }
    const QStringList names = backupNames("projects_*.bak");
    // The seeded file and three copies; fewer would mean that one had overwritten another. The
    // optional three-digit suffix keeps the order, since '.' comes before '_' in ASCII.
    EXPECT_EQ(names.size(), 4);
    for (const QString& name : names)
        EXPECT_TRUE(QRegularExpression(R"(^projects_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d(_\d{3})?\.bak$)").match(name).hasMatch())
            << name.toStdString();
}
