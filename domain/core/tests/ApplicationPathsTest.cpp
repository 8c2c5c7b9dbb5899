/*
 * Checks where the application puts its data, logs, projects and temporary files, and what it may
 * delete there. The fixture points both roots into a temporary directory through the settings, so
 * the tests see real files without touching the user's. Tests that clean folders first take the
 * instance lock, because cleaning depends on it. The system temp folder tests start this same
 * binary again as a child process, since a run's end or sudden death can't be shown from within
 * the run itself.
 */
#include "core/ApplicationPaths.h"
#include "ApplicationPathsTestAccess.h"
#include "core/ApplicationSettings.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Makes the missing parent folders and then a file of one byte. A failed ASSERT leaves only this
// helper, not the calling test, though the test is still marked as failed.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

// Settings are shared by the whole process, so they are cleared both before and after each test;
// otherwise a root set by one test would leak into the next. SetUp only names the two roots, and
// the folders appear when a test or the code under test makes them.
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

// Folder paths end in a slash, while projectLocation returns the setting as it was given. An
// argument may come with or without its closing slash: "/a" gives "/a/Data/" and "/a/" gives
// "/a/Export/", with no doubled slash.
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
    // The features' temporary folders lie in this run's own folder of the system temp folder.
    const QString inRun = ApplicationPaths::systemTempPath();
    // The path is a name prefix inside the run folder, as in
    // <temp>/tilloratest-run-abcdef/tilloratest. Only its parent is expected to exist as a folder.
    EXPECT_TRUE(inRun.endsWith("/tilloratest")) << inRun.toStdString();
    EXPECT_TRUE(QFileInfo(inRun).absolutePath().startsWith(QDir::tempPath() + "/tilloratest-run-")) << inRun.toStdString();
    EXPECT_TRUE(QFileInfo(QFileInfo(inRun).absolutePath()).isDir());
    // A second call has to give the same path, or the features of one run would be spread over
    // several run folders.
    EXPECT_EQ(ApplicationPaths::systemTempPath(), inRun);
}

// Run by the test below in a program of its own: makes a feature's folder in the system temp
// folder given, as the satellite page does, then ends as told.
TEST(SystemTempFoldersChild, MakesAFeatureFolderAndEndsAsTold)
{
    const QByteArray folder = qgetenv("TILLORA_TEST_SYSTEM_TEMP");
    const QByteArray ending = qgetenv("TILLORA_TEST_ENDING");
    // In an ordinary run of the whole suite the variable is not set, so this case skips itself and
    // does its work only when a Child starts it.
    if (folder.isEmpty())
        GTEST_SKIP() << "run by SystemTempFolders.KilledRunsGoAndLiveOnesStay";
    // This must come before the first systemTempPath call in the process, because the path then
    // stays the same for the rest of the run.
    qputenv("TMPDIR", folder);
    // The suffix is added to the last path component, so the feature's folder becomes a direct
    // child of the run folder, for example tilloratest-run-abcdef/tilloratest-satellite-Q1w2E3.
    QTemporaryDir feature(ApplicationPaths::systemTempPath() + "-satellite-XXXXXX");
    ASSERT_TRUE(feature.isValid());
    // Without this the QTemporaryDir would delete its folder itself, and the parent could not tell
    // whether the ending run had cleaned up.
    feature.setAutoRemove(false);
    std::printf("made %s\n", qPrintable(feature.path()));
    // Output to a pipe is buffered, so the parent would wait in vain for the line, and a kill
    // would lose it altogether.
    std::fflush(stdout);
    // SIGKILL can't be caught: no destructor or exit handler runs, so the folder stays behind as
    // after a real kill.
    if (ending == "kill")
        ::raise(SIGKILL);
    // Otherwise it lives until its standard input closes, then ends as a program does.
    while (std::fgetc(stdin) != EOF) {
    }
}

namespace {

// A program of this test binary that makes its folder in `temp`; started and waited for until the
// folder is made.
struct Child {
    QProcess process;
    QString folder;

    Child(const QString& temp, const QString& ending)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TILLORA_TEST_SYSTEM_TEMP", temp);
        environment.insert("TILLORA_TEST_ENDING", ending);
        process.setProcessEnvironment(environment);
        // The filter limits the child to the one case that makes the folder, so it doesn't run
        // this test again and start children of its own.
        process.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_filter=SystemTempFoldersChild.MakesAFeatureFolderAndEndsAsTold"});
        QByteArray out;
        // Output may arrive in pieces. The line counts only once its newline is there, so a path
        // cut in the middle is never taken for the whole one.
        const auto made = [&out] {
            const qsizetype at = out.indexOf("made ");
            return at >= 0 && out.indexOf('\n', at) > at;
        };
        // The wait also ends when the child exits or stays silent for 60 seconds. The folder then
        // remains empty, which the tests check before they use it.
        while (!made() && process.waitForReadyRead(60000))
            out += process.readAllStandardOutput();
        if (made()) {
            const qsizetype at = out.indexOf("made ") + 5;
            folder = QString::fromLocal8Bit(out.mid(at, out.indexOf('\n', at) - at));
        }
    }
    // A failed ASSERT leaves the test early while a live child still waits on its input; it is
    // killed and waited for here so that it doesn't outlast the test.
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(60000);
        }
    }
    // The run folder that holds the feature's folder.
    QString runFolder() const { return QFileInfo(folder).absolutePath(); }
};

} // namespace

// A run that was killed leaves its folder in the system temp folder: the next start removes it,
// and only it: a running instance's, another product's and one just being made stay; a run that
// ends removes its own.
TEST(SystemTempFolders, KilledRunsGoAndLiveOnesStay)
{
    // This process's own run folder stays where the other tests find it.
    ASSERT_FALSE(ApplicationPaths::systemTempPath().isEmpty());
    tillora::testing::TempDir scratch;
    const QString temp = q(scratch.path());
    Child killed(temp, "kill");
    ASSERT_FALSE(killed.folder.isEmpty());
    // The process must be gone before the cleanup runs, or its folder would still belong to a
    // running instance. CrashExit then confirms that the signal ended it and not a normal exit.
    ASSERT_TRUE(killed.process.waitForFinished(60000));
    EXPECT_EQ(killed.process.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(QFileInfo(killed.folder).isDir()) << "the kill left the folder";
    Child live(temp, "live");
    ASSERT_FALSE(live.folder.isEmpty());
    // The first name has another product's prefix; the second has this product's prefix but no
    // process behind it, like a run that has just made its folder and not yet locked it.
    const QString foreign = temp + "/otherproduct-run-abcdef";
    const QString beingMade = temp + "/tilloratest-run-ghijkl";
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_TRUE(QDir().mkpath(beingMade));

    const QByteArray before = qgetenv("TMPDIR");
    // The system temp folder is looked up through TMPDIR, so pointing it at the scratch folder for
    // this one call keeps the cleanup away from the real one.
    qputenv("TMPDIR", temp.toLocal8Bit());
    const QStringList removed = ApplicationPaths::removeAbandonedSystemTempFolders();
    qputenv("TMPDIR", before);
    // The whole list is compared, so a wrongly removed extra folder fails here too. It names the
    // run folder, not the feature's folder inside it.
    EXPECT_EQ(removed, QStringList{killed.runFolder()});
    EXPECT_FALSE(QFileInfo::exists(killed.runFolder()));
    EXPECT_TRUE(QFileInfo(live.folder).isDir());
    EXPECT_TRUE(QFileInfo(foreign).isDir());
    EXPECT_TRUE(QFileInfo(beingMade).isDir()) << "a folder without its lock yet is young, not abandoned";

    // Closing the pipe gives the child end of file, which ends its reading loop; it then returns
    // from its test and exits normally with code 0.
    live.process.closeWriteChannel();
    ASSERT_TRUE(live.process.waitForFinished(60000));
    EXPECT_EQ(live.process.exitCode(), 0) << live.process.readAllStandardError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(live.runFolder())) << "a run that ends takes its folder with it";
}

// All three spellings reduce to the same root with one closing slash; "/./x/.." cancels itself out
// even though no folder x exists. A relative value is resolved against the current directory.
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
    // An empty value counts as no custom root.
    settings()->setValue("Development", "CustomAppLocalDataFolder", "");
    EXPECT_EQ(ApplicationPaths::applicationDataRoot(),
              QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/");
}

// The id becomes a folder name below DBS, so an id such as "../x" would lead out of it. A refused
// id gives an empty path, and callers have to check for that.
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
    // The length 10 is given because the text starts with a zero byte; without it the array would
    // end there and repeat the empty case.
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
            // The second lock object lives in the same process, yet it is refused and reports the
            // lock as held elsewhere: "elsewhere" means by another holder, not necessarily by
            // another process.
            ApplicationInstanceLock second;
            EXPECT_FALSE(second.tryLock());
            EXPECT_TRUE(second.isHeldElsewhere());
        }
        EXPECT_FALSE(ApplicationInstanceLock::isHeldByThisProcess());
        EXPECT_TRUE(QFileInfo::exists(ApplicationPaths::lockFilePath()));
        // The lock is free again although the file remains. This holder lets go at the end of each
        // round, before the next one rewrites the file.
        ApplicationInstanceLock again;
        EXPECT_TRUE(again.tryLock());
    }
    // A folder in the way is no lock held elsewhere: the reason is told.
    QFile::remove(ApplicationPaths::lockFilePath());
    QDir().mkpath(ApplicationPaths::lockFilePath());
    // The lock path is now a folder, so it can't be opened as a lock file. Callers can tell this
    // from a running instance by isHeldElsewhere being false and an error text being set.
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
    // Differs from the kept "Storage" only in letter case and must still be removed, so the names
    // to keep are compared exactly. This needs a file system that tells the two apart.
    touch(projects + "/Temp/storage/lower.txt");
    touch(projects + "/Temp/loose.txt");
    EXPECT_FALSE(ApplicationPaths::cleanTempFolder());
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/run/a.tif"));

    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    // The refused attempt must not disturb the first holder: the cleanup below still has to find
    // the lock held by this process.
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

// Here Temp already exists with content before createProjectFolders first runs, unlike in the test
// above, where that call made it. Even with the lock held its content stays, and the call still
// succeeds.
TEST_F(ApplicationPathsTest, AForeignTempFolderIsNeverEmptied)
{
    touch(projects + "/Temp/users-own/file.txt");
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    EXPECT_TRUE(ApplicationPaths::createProjectFolders());
    EXPECT_TRUE(QFileInfo::exists(projects + "/Temp/users-own/file.txt"));
}

// An empty name or "." would mean Temp itself, and "run/../.." the whole projects folder. Removing
// a folder that does not exist counts as success, so callers need not check first.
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
    ApplicationPathsTestAccess::setPlatformDataLocationProvider([] { return QString(); });
    // The lock is held so that the failure of createProjectFolders below comes from the missing
    // data root and not from a missing lock.
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    core_testing::LogCapture log;
    EXPECT_TRUE(ApplicationPaths::applicationDataRoot().isEmpty());
    EXPECT_TRUE(ApplicationPaths::logFolder().isEmpty());
    EXPECT_TRUE(ApplicationPaths::applicationLogPath().isEmpty());
    EXPECT_TRUE(ApplicationPaths::userDatabasePath("u1").isEmpty());
    EXPECT_FALSE(ApplicationPaths::createProjectFolders());
    EXPECT_GE(log.count("Application local data location cannot be determined."), 1);
    ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    // An empty root joined with "/Log" would name a folder at the top of the file system, which
    // must not be made.
    EXPECT_FALSE(QFileInfo::exists("/Log"));
}

// A refused lock is the shell's to report: the lock itself writes nothing.
TEST_F(ApplicationPathsTest, RefusedInstanceLockLogsNothingOfItsOwn)
{
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    // The capture starts after the first lock is taken, so the empty log speaks for the refused
    // attempt alone.
    core_testing::LogCapture log;
    ApplicationInstanceLock second;
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(second.isHeldElsewhere());
    EXPECT_TRUE(log.text().isEmpty()) << log.text().toStdString();
}

// The folders are made the user's alone, and so is a layer file that a run ended before its
// project closed left with the umask's modes; the start says how many files it restricted.
TEST_F(ApplicationPathsTest, ProjectFoldersAndLeftLayerFilesAreMadePrivate)
{
    // This also makes the projects and Data folders with ordinary modes, so the checks below cover
    // existing folders being tightened as well as new ones.
    touch(projects + "/Data/layer.tif");
    const auto modes = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(projects + "/Data/layer.tif", modes));
    ApplicationInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    core_testing::LogCapture log;
    EXPECT_TRUE(ApplicationPaths::createProjectFolders());
    EXPECT_TRUE(log.text().contains("NOTICE")) << log.text().toStdString();
    EXPECT_TRUE(log.text().contains(" made the user's alone")) << log.text().toStdString();
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Qt reports the current user's rights as separate User bits beside the Owner bits. They are
    // masked out so that the comparison sees owner, group and others: folders must end at 0700,
    // and the file goes from 0644 to 0600.
    for (const QString& folder : {projects, projects + "/Data", root, root + "/Log", projects + "/Temp"})
        EXPECT_EQ(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly)
            << folder.toStdString();
    EXPECT_EQ(QFileInfo(projects + "/Data/layer.tif").permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
}
