#include "services/ApplicationPageService.h"
#include "ApplicationPathsTestAccess.h"
#include "services/ApplicationProjectsService.h"
#include "kwproject/services/project/ProjectService.h"
#include "services/InterruptedRunRecovery.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using application::services::projectFolder;

using application::services::ApplicationPageService;
using application::services::ApplicationProjectsService;
using application::services::dropMissingLayerReferences;
using application::services::recoverInterruptedRun;

namespace {

QString g_dataRoot;
QString dataRoot() { return g_dataRoot; }

QString idText(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

// A local user's store below the data root (where the orphan scan looks), a projects location of
// its own and a project holding a finished layer, as a run left it when it was killed: its
// placeholder and surface-model layers recorded, the placeholder's half-written file, a surface
// model file that no record names yet, a reference to a record that never reached the store and
// its working folder in Temp.
struct KilledRun {
    QTemporaryDir root;
    json_storage::JsonStorage* storage = new json_storage::JsonStorage(1);
    ApplicationPageService pages;
    ApplicationProjectsService projects{nullptr, nullptr, nullptr, nullptr, &pages, nullptr};
    QUuid projectId;
    QUuid finished, placeholder, surface;

    KilledRun()
    {
        g_dataRoot = root.path() + "/appdata";
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&dataRoot);
        ApplicationSettings::instance()->setProjectsLocation(root.path() + "/projects");
        // Temp is emptied only under the program's lock (an earlier test may hold it already).
        ApplicationInstanceLock lock;
        if (!ApplicationInstanceLock::isHeldByThisProcess()) {
            EXPECT_TRUE(lock.tryLock());
        }
        EXPECT_TRUE(ApplicationPaths::createProjectFolders());
        StorageProvider::setStorage(storage);
        EXPECT_TRUE(storage->open(ApplicationPaths::userDatabasePath("local")));
        EXPECT_TRUE(projects.createEmptyProject());
        projectId = QUuid(ProjectService::instance()->currentProject()->id());
        projects.closeCurrentProject();
        finished = addLayer("img_finished.tif", "a finished orthomosaic", true);
        placeholder = addLayer("img_placeholder.tif", "half a mosa", true);
        surface = QUuid::createUuid();
        write("img_surface.tif", "");
        auto record = storage->project(projectId);
        record->addLayer(QUuid::createUuid());  // its record never reached the store
        storage->saveProject(*record);
        QDir().mkpath(ApplicationPaths::tempSubfolder(idText(projectId)) + "matches");
        write("../Temp/" + idText(projectId) + "/matches/pairs.bin", "pairs");
        auto* settings = ApplicationSettings::instance();
        runMarks::setLastLoadingProject(idText(projectId));
        runMarks::setLastLoadingLayers({idText(placeholder), idText(surface)});
    }
    ~KilledRun()
    {
        auto* settings = ApplicationSettings::instance();
        runMarks::setLastLoadingProject({});
        runMarks::setLastLoadingLayers({});
        runMarks::setLastHeadlessProject({});
        storage->close();
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
    }
    static void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(ApplicationPaths::projectsDataPath() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QUuid addLayer(const QString& file, const QByteArray& bytes, bool inProject)
    {
        write(file, bytes);
        write(file + ".ovr.lock", "token");
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setFileName(file);
        EXPECT_TRUE(storage->saveLayer(layer));
        if (inProject) {
            auto record = storage->project(projectId);
            record->addLayer(layer.uuid());
            storage->saveProject(*record);
        }
        return layer.uuid();
    }
    bool exists(const QString& name) const { return QFileInfo::exists(ApplicationPaths::projectsDataPath() + name); }
    QList<QUuid> projectLayers() const
    {
        const auto record = storage->project(projectId);
        return record ? record->layers() : QList<QUuid>();
    }
};

} // namespace

// The run's layers, their files, the file no record names, the dangling reference and the working
// folder go; the finished layer and the project stay, for the images to be processed again. A file
// no record names that is older than the run is not the run's and stays.
TEST(InterruptedRunRecovery, KilledRunInAUsersProjectLeavesItWithItsFinishedLayers)
{
    KilledRun run;
    KilledRun::write("img_older.tif", "not this run's");
    {
        QFile older(ApplicationPaths::projectsDataPath() + "img_older.tif");
        ASSERT_TRUE(older.open(QIODevice::ReadWrite));
        ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }
    const application::services::InterruptedRun found = recoverInterruptedRun(run.projects);
    EXPECT_TRUE(found.found());
    EXPECT_EQ(found.projectId, idText(run.projectId));
    EXPECT_FALSE(found.projectName.isEmpty());
    EXPECT_FALSE(found.projectRemoved);
    EXPECT_EQ(found.removedLayers, 1);
    EXPECT_EQ(found.removedFiles, QStringList({"img_surface.tif"}));
    EXPECT_EQ(run.projectLayers(), QList<QUuid>({run.finished}));
    EXPECT_FALSE(run.storage->layer(run.placeholder));
    EXPECT_TRUE(run.exists("img_finished.tif"));
    EXPECT_TRUE(run.exists("img_older.tif"));
    for (const char* gone : {"img_placeholder.tif", "img_placeholder.tif.ovr.lock", "img_surface.tif"})
        EXPECT_FALSE(run.exists(gone)) << gone;
    EXPECT_FALSE(QFileInfo::exists(ApplicationPaths::tempSubfolder(idText(run.projectId))));
    EXPECT_TRUE(ApplicationSettings::instance()->takeLoadingProjectId().isEmpty());
    EXPECT_TRUE(runMarks::lastLoadingLayers().isEmpty());
    // A second start finds nothing more to do.
    EXPECT_FALSE(recoverInterruptedRun(run.projects).found());
}

// A headless run's own project goes as a failed headless run would remove it; a run that had
// handed its results to the project (placeholder gone, surface model in) keeps them.
TEST(InterruptedRunRecovery, HeadlessProjectGoesAndStoredResultsStay)
{
    {
        KilledRun run;
        runMarks::setLastHeadlessProject(idText(run.projectId));
        const auto found = recoverInterruptedRun(run.projects);
        EXPECT_TRUE(found.projectRemoved);
        EXPECT_FALSE(run.storage->project(run.projectId));
        EXPECT_TRUE(QDir(ApplicationPaths::projectsDataPath()).entryList({"*.tif"}, QDir::Files).isEmpty());
        EXPECT_FALSE(runMarks::lastLoadingStarted().isValid());
        EXPECT_TRUE(runMarks::lastHeadlessProject().isEmpty());
    }
    {
        KilledRun run;
        auto record = run.storage->project(run.projectId);
        record->removeLayer(run.placeholder);
        data::storage::Layer surface;
        surface.setUuid(run.surface);
        surface.setFileName("img_surface.tif");
        ASSERT_TRUE(run.storage->saveLayer(surface));
        record->addLayer(run.surface);
        ASSERT_TRUE(run.storage->saveProject(*record));
        const auto found = recoverInterruptedRun(run.projects);
        EXPECT_EQ(found.removedLayers, 0);
        EXPECT_TRUE(run.projectLayers().contains(run.surface));
        EXPECT_TRUE(run.projectLayers().contains(run.finished));
        EXPECT_TRUE(run.exists("img_surface.tif"));
        EXPECT_FALSE(run.exists("img_placeholder.tif")) << "referenced by no project any more";
    }
}

// A headless run killed while it made its project: the project's folder, whose record never
// reached the store, goes.
TEST(InterruptedRunRecovery, HeadlessProjectWithoutARecordLeavesNoFolder)
{
    KilledRun run;
    const QUuid unborn = QUuid::createUuid();
    ASSERT_TRUE(QDir().mkpath(projectFolder(unborn) + "Data"));
    runMarks::setLastLoadingProject({});
    runMarks::setLastLoadingLayers({});
    runMarks::setLastHeadlessProject(idText(unborn));
    EXPECT_TRUE(recoverInterruptedRun(run.projects).found());
    EXPECT_FALSE(QFileInfo::exists(projectFolder(unborn)));
    EXPECT_TRUE(run.storage->project(run.projectId)) << "another project stays";
    EXPECT_TRUE(runMarks::lastHeadlessProject().isEmpty());
}

// Without a mark nothing is touched.
TEST(InterruptedRunRecovery, NoMarkNoChange)
{
    KilledRun run;
    runMarks::setLastLoadingProject({});
    runMarks::setLastLoadingLayers({});
    EXPECT_FALSE(recoverInterruptedRun(run.projects).found());
    EXPECT_EQ(run.projectLayers().size(), 3);
    EXPECT_TRUE(run.exists("img_placeholder.tif"));
    EXPECT_TRUE(run.exists("img_surface.tif"));
}

// A run of another account on this machine (its project and layers are in no record of this
// store): its marks stay for that account's next start, and nothing of this store changes.
TEST(InterruptedRunRecovery, AnotherAccountsRunWaitsForItsAccount)
{
    KilledRun run;
    ASSERT_TRUE(QDir().mkpath(ApplicationPaths::userDatabasePath("another-account")));
    const QString elsewhere = QUuid::createUuid().toString(QUuid::WithoutBraces);
    runMarks::setLastLoadingProject(elsewhere);
    runMarks::setLastLoadingLayers({QUuid::createUuid().toString(QUuid::WithoutBraces)});
    EXPECT_FALSE(recoverInterruptedRun(run.projects).found());
    EXPECT_EQ(ApplicationSettings::instance()->takeLoadingProjectId(), elsewhere);
    EXPECT_EQ(run.projectLayers().size(), 3);
    EXPECT_TRUE(run.exists("img_surface.tif"));
}

// References to layer records the store does not hold (a layer file restored from an older
// backup) go at start, the run marks or not; the layers that are there stay, and a second look
// changes nothing.
TEST(InterruptedRunRecovery, ReferencesToMissingLayerRecordsAreDropped)
{
    KilledRun run;
    runMarks::setLastLoadingProject({});
    runMarks::setLastLoadingLayers({});
    run.storage->removeLayer(run.placeholder);
    ASSERT_EQ(run.projectLayers().size(), 3);
    const QStringList changed = dropMissingLayerReferences();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed.first().endsWith(": 2")) << changed.first().toStdString();
    EXPECT_EQ(run.projectLayers(), QList<QUuid>({run.finished}));
    EXPECT_TRUE(dropMissingLayerReferences().isEmpty());
    // Stored: a new store over the same files reads the repaired project.
    run.storage->waitForPendingWrites();
    json_storage::JsonStorage again(1);
    ASSERT_TRUE(again.open(ApplicationPaths::userDatabasePath("local")));
    EXPECT_EQ(again.project(run.projectId)->layers(), QList<QUuid>({run.finished}));
}
