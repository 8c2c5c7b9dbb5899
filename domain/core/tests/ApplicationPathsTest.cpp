#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

class ApplicationPathsTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        core_testing::clearSettings();
        root = q(tempDir.path()) + "/root";
        projects = q(tempDir.path()) + "/projects";
        settings()->setValue("Development", "CustomAppLocalDataFolder", root);
        settings()->setProjectsLocation(projects);
    }
    void TearDown() override { core_testing::clearSettings(); }
    static ApplicationSettings* settings() { return ApplicationSettings::instance(); }
    QString root;
    QString projects;
};

} // namespace

TEST_F(ApplicationPathsTest, LayoutBelowTheTwoRoots)
{
    EXPECT_EQ(ApplicationPaths::applicationDataRoot(), root + "/");
    EXPECT_EQ(ApplicationPaths::logFolder(), root + "/Log/");
    EXPECT_EQ(ApplicationPaths::applicationLogPath(), root + "/Log/applicationLog.log");
    EXPECT_EQ(ApplicationPaths::projectLogFilePath("abc"), root + "/Log/abc_logfile.log");
    EXPECT_EQ(ApplicationPaths::userDatabasePath("u1"), root + "/DBS/u1/DB/");
    EXPECT_EQ(ApplicationPaths::userDataPath("u1"), root + "/DBS/u1/Data/");
    EXPECT_EQ(ApplicationPaths::projectLocation(), projects);
    EXPECT_EQ(ApplicationPaths::projectsDataPath(), projects + "/Data/");
    EXPECT_EQ(ApplicationPaths::tempPath(), projects + "/Temp/");
    EXPECT_EQ(ApplicationPaths::tempStoragePath(), projects + "/Temp/Storage/");
    EXPECT_EQ(ApplicationPaths::cachePath(), projects + "/Temp/Cache/");
    EXPECT_EQ(ApplicationPaths::tempSubfolder("run"), projects + "/Temp/run/");
    EXPECT_EQ(ApplicationPaths::snapshotPath("id"), projects + "/Data/id_snapshot.png");
    EXPECT_EQ(ApplicationPaths::snapshotPathIn("id", "/a"), ApplicationPaths::snapshotPathIn("id", "/a/"));
    EXPECT_EQ(ApplicationPaths::projectDataPath("/a"), "/a/Data/");
    EXPECT_EQ(ApplicationPaths::projectExportPath("/a/"), "/a/Export/");
    EXPECT_EQ(ApplicationPaths::projectLogFolder("/a"), "/a/Log/");
    EXPECT_EQ(ApplicationPaths::systemTempPath(), QDir::tempPath() + "/tilloratest");
    EXPECT_FALSE(ApplicationPaths::systemTempPath().endsWith('/'));
}

TEST_F(ApplicationPathsTest, CustomRootIsCleanedAndMadeAbsolute)
{
    const QString forms[] = {root + "//", root + "/./x/..", root + "/"};
    for (const QString& form : forms) {
        settings()->setValue("Development", "CustomAppLocalDataFolder", form);
        EXPECT_EQ(ApplicationPaths::applicationDataRoot(), root + "/") << form.toStdString();
    }
    settings()->setValue("Development", "CustomAppLocalDataFolder", "relative/folder");
    EXPECT_EQ(ApplicationPaths::applicationDataRoot(), QDir::currentPath() + "/relative/folder/");
}

TEST_F(ApplicationPathsTest, WithoutCustomRootThePlatformLocationIsUsed)
{
    settings()->setValue("Development", "CustomAppLocalDataFolder", "");
    EXPECT_EQ(ApplicationPaths::applicationDataRoot(),
              QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/");
}

TEST_F(ApplicationPathsTest, UserIdsMustBeOneSafeComponent)
{
    for (const char* id : {"", ".", "..", "../x", "a/b", "a\\b"})
        EXPECT_TRUE(ApplicationPaths::userDatabasePath(id).isEmpty()) << id;
}

TEST_F(ApplicationPathsTest, LockFileLivesBesideTheStoreItGuards)
{
    EXPECT_EQ(ApplicationPaths::lockFilePath(), root + "/TilloraTest.lock");
}

// The lock is the operating system's, taken on whatever the file holds; a second holder in any
// process is refused until the first lets go, and the file stays for the next.
TEST_F(ApplicationPathsTest, InstanceLockIgnoresTheFileContentAndEndsWithItsHolder)
{
    for (const QByteArray& content : {QByteArray(), QByteArray("\0\xff garbage", 10), QByteArray("4242\nhost\napp\n")}) {
        QDir().mkpath(root);
        QFile file(ApplicationPaths::lockFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        {
            ApplicationInstanceLock lock;
            ASSERT_TRUE(lock.tryLock()) << content.toHex().toStdString() << " " << lock.errorString().toStdString();
            EXPECT_TRUE(ApplicationInstanceLock::isHeldByThisProcess());
            ApplicationInstanceLock second;
            EXPECT_FALSE(second.tryLock());
            EXPECT_TRUE(second.isHeldElsewhere());
        }
        EXPECT_FALSE(ApplicationInstanceLock::isHeldByThisProcess());
        EXPECT_TRUE(QFileInfo::exists(ApplicationPaths::lockFilePath()));
        ApplicationInstanceLock again;
        EXPECT_TRUE(again.tryLock());
    }
    // A folder in the way is no lock held elsewhere: the reason is told.
    QFile::remove(ApplicationPaths::lockFilePath());
    QDir().mkpath(ApplicationPaths::lockFilePath());
    ApplicationInstanceLock blocked;
    EXPECT_FALSE(blocked.tryLock());
    EXPECT_FALSE(blocked.isHeldElsewhere());
    EXPECT_FALSE(blocked.errorString().isEmpty());
    QDir(ApplicationPaths::lockFilePath()).removeRecursively();
}

TEST_F(ApplicationPathsTest, TempIsCleanedOnlyUnderTheInstanceLockAndKeepsStorageAndCache)
{
    // Without the lock the folders are made but nothing in Temp is removed.
    EXPECT_FALSE(ApplicationPaths::createProjectFolders());
    touch(projects + "/Temp/run/a.tif");
    touch(projects + "/Temp/Storage/keep.json");
    touch(projects + "/Temp/Cache/maptiler/t.png");
    touch(projects + "/Temp/storage/lower.txt");
    touch(projects + "/Temp/loose.txt");
    EXPECT_FALSE(ApplicationPaths::cleanTempFolder());
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/run/a.tif"));

    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    ApplicationInstanceLock second;
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(ApplicationPaths::createProjectFolders());
    EXPECT_FALSE(QFileInfo::exists(projects + "/Temp/run"));
    EXPECT_FALSE(QFileInfo::exists(projects + "/Temp/storage"));
    EXPECT_FALSE(QFileInfo::exists(projects + "/Temp/loose.txt"));
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/Storage/keep.json"));
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/Cache/maptiler/t.png"));
    EXPECT_TRUE(QFileInfo(projects + "/Data").isDir());
    EXPECT_TRUE(QFileInfo(root + "/Log").isDir());
}

TEST_F(ApplicationPathsTest, AForeignTempFolderIsNeverEmptied)
{
    touch(projects + "/Temp/users-own/file.txt");
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    EXPECT_TRUE(ApplicationPaths::createProjectFolders());
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/users-own/file.txt"));
}

TEST_F(ApplicationPathsTest, RemoveTempSubfolderTakesOnlyOneSafeComponent)
{
    touch(projects + "/Temp/run/a.tif");
    touch(projects + "/Data/precious.tif");
    for (const char* name : {"", ".", "..", "../Data", "run/../.."})
        EXPECT_FALSE(ApplicationPaths::removeTempSubfolder(name)) << name;
    EXPECT_TRUE(QFileInfo::exists(projects + "/Data/precious.tif"));
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/run/a.tif"));
    EXPECT_TRUE(ApplicationPaths::removeTempSubfolder("run"));
    EXPECT_FALSE(QFileInfo::exists(projects + "/Temp/run"));
    EXPECT_TRUE(ApplicationPaths::removeTempSubfolder("never-made"));
}

TEST_F(ApplicationPathsTest, NoDataRootMeansNoPathsAndFailedFolderCreation)
{
    settings()->setValue("Development", "CustomAppLocalDataFolder", "");
    ApplicationPaths::setPlatformDataLocationProvider([] { return QString(); });
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    core_testing::LogCapture log;
    EXPECT_TRUE(ApplicationPaths::applicationDataRoot().isEmpty());
    EXPECT_TRUE(ApplicationPaths::logFolder().isEmpty());
    EXPECT_TRUE(ApplicationPaths::applicationLogPath().isEmpty());
    EXPECT_TRUE(ApplicationPaths::userDatabasePath("u1").isEmpty());
    EXPECT_FALSE(ApplicationPaths::createProjectFolders());
    EXPECT_GE(log.count("Application local data location cannot be determined."), 1);
    ApplicationPaths::setPlatformDataLocationProvider(nullptr);
    EXPECT_FALSE(QFileInfo::exists("/Log"));
}
