#include "services/ApplicationPageService.h"
#include "services/ApplicationProjectsService.h"
#include "kwproject/services/OverlayController.h"
#include "services/ApplicationSettingsService.h"
#include "shell/GraphicsDriverCheck.h"
#include "shell/UIApplication.h"
#include "shell/WindowGeometryKeeper.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/MultiStateBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/MixpanelService.h"
#include "core/ApplicationPaths.h"
#include "dashboard/Dashboard.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"

#include "TestProduct.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "testing/LogCapture.h"
#include "common/interfaces/migration/MigratorImplInterface.h"
#include "FileServiceTestAccess.h"
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace application::services {
// The loading lock and the private deletions, which the dashboard and the project reach through
// their questions and signals.
struct ApplicationProjectsServiceTestAccess {
    static bool isLoading(const ApplicationProjectsService& projects) { return projects.isLoading(); }
    static void deleteProject(ApplicationProjectsService& projects, const QString& id, const QString& name = {})
    {
        projects.deleteProject(id, name);
    }
    static bool deleteLegacyProject(ApplicationProjectsService& projects, const QString& path)
    {
        return projects.deleteLegacyProject(path, QFileInfo(path).fileName());
    }
};
} // namespace application::services
using application::services::ApplicationProjectsServiceTestAccess;
using application::services::projectFolder;

using application::ApplicationPage;
using application::services::ApplicationPageService;
using application::services::ApplicationProjectsService;

namespace {
// A store opened in a fresh projects location for one test, closed again at its end.
struct OpenStore {
    QTemporaryDir data;
    json_storage::JsonStorage* storage = new json_storage::JsonStorage(1);
    bool opened = false;
    OpenStore()
    {
        ApplicationSettings::instance()->setProjectsLocation(data.path());
        StorageProvider::setStorage(storage);
        opened = storage->open(data.path() + "/DB/");
    }
    ~OpenStore()
    {
        if (StorageProvider::storage().get() == storage) {
            storage->close();
            StorageProvider::setStorage(nullptr);
        }
    }
};
} // namespace

TEST(ApplicationPageService, PagesAndSignals)
{
    ApplicationPageService pages;
    QSignalSpy changed(&pages, &ApplicationPageService::pageChanged);
    QSignalSpy first(&pages, &ApplicationPageService::firstPageReached);
    QSignalSpy source(&pages, &ApplicationPageService::currentPageSourceChanged);
    EXPECT_EQ(pages.currentPage(), ApplicationPage::INVALID);
    pages.setCurrentPage(ApplicationPage::DASHBOARD);
    EXPECT_EQ(pages.currentPageSource(), "qrc:/Dashboard/Dashboard.qml");
    pages.setCurrentPage(ApplicationPage::DASHBOARD);  // the same page emits nothing
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first.count(), 1);
    pages.setCurrentPage(ApplicationPage::INVALID);  // keeps the loaded file
    EXPECT_EQ(pages.currentPageSource(), "qrc:/Dashboard/Dashboard.qml");
    pages.setCurrentPage(ApplicationPage::PROJECT);
    EXPECT_EQ(first.count(), 2);
    EXPECT_EQ(pages.currentPageSource(), "qrc:/ProjectView.qml");
    EXPECT_EQ(source.count(), 2);
    // The other pages' files.
    const struct {
        ApplicationPage page;
        const char* source;
    } pagesAndFiles[] = {{ApplicationPage::LOGIN, "qrc:/Login.qml"},
                         {ApplicationPage::LOCALIZATION, "qrc:/Localization.qml"},
                         {ApplicationPage::GETTING_STARTED, "qrc:/GettingStarted.qml"}};
    for (const auto& row : pagesAndFiles) {
        pages.setCurrentPage(row.page);
        EXPECT_EQ(pages.currentPageSource(), row.source);
    }
}

// The service made with the dashboard hands it every page change: the dashboard's models exist
// only on its own page, and any change closes its sidebar.
TEST(ApplicationPageService, PageChangesReachTheDashboardItWasMadeWith)
{
    Dashboard dashboard;
    ApplicationPageService pages(&dashboard);
    EXPECT_EQ(dashboard.dashboardBackend(), nullptr);
    pages.setCurrentPage(ApplicationPage::DASHBOARD);
    EXPECT_NE(dashboard.dashboardBackend(), nullptr);
    dashboard.dashboardSidebarController()->toggle(DashboardSidebarController::SETTINGS);
    ASSERT_TRUE(dashboard.dashboardSidebarController()->shown());
    pages.setCurrentPage(ApplicationPage::PROJECT);
    EXPECT_FALSE(dashboard.dashboardSidebarController()->shown());
    EXPECT_EQ(dashboard.dashboardBackend(), nullptr);
}

TEST(ApplicationProjectsService, CreateOpenRenameDelete)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    StorageProvider::setStorage(nullptr);
    EXPECT_FALSE(projects.createEmptyProject());  // no storage open
    EXPECT_TRUE(projects.lastError().contains("no storage"));

    OpenStore store;
    ASSERT_TRUE(store.opened);
    json_storage::JsonStorage* storage = store.storage;
    QSignalSpy current(ProjectService::instance(), &ProjectService::currentProjectChanged);
    ASSERT_TRUE(projects.createEmptyProject());
    ASSERT_TRUE(projects.createEmptyProject());
    EXPECT_EQ(current.count(), 3);  // the first project is closed before the second opens
    EXPECT_EQ(pages.currentPage(), ApplicationPage::PROJECT);
    EXPECT_EQ(ProjectService::instance()->currentProject()->name(), "Unnamed project 1");
    const QString id = ProjectService::instance()->currentProject()->id();
    EXPECT_TRUE(QDir(projectFolder(QUuid(id))).exists());
    EXPECT_EQ(store.storage->projects().size(), 2);

    projects.closeCurrentProject();
    EXPECT_EQ(pages.currentPage(), ApplicationPage::DASHBOARD);
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_TRUE(projects.renameProject(id, "Unnamed project 1", "North field"));
    projects.loadDBProject(id);
    // The project loads in the background; a second request meanwhile is dropped.
    EXPECT_TRUE(ApplicationProjectsServiceTestAccess::isLoading(projects));
    QSignalSpy opened(ProjectService::instance(), &ProjectService::currentProjectChanged);
    projects.loadDBProject(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ApplicationProjectsServiceTestAccess::isLoading(projects); }, 20000));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(ProjectService::instance()->currentProject()->name(), "North field");
    EXPECT_EQ(pages.currentPage(), ApplicationPage::PROJECT);

    ApplicationProjectsServiceTestAccess::deleteProject(projects, id, "North field");  // the open project is closed first
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_FALSE(QDir(projectFolder(QUuid(id))).exists());
    EXPECT_EQ(store.storage->projects().size(), 1);
    // An id that is not stored opens nothing and leaves no lock held.
    projects.loadDBProject(QUuid::createUuid().toString());
    EXPECT_FALSE(ApplicationProjectsServiceTestAccess::isLoading(projects));
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    // A project no longer stored: nothing is deleted and no error is shown.
    std::vector<NotificationDataPtr> published;
    auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                       [&](NotificationDataPtr n) { published.push_back(n); });
    ApplicationProjectsServiceTestAccess::deleteProject(projects, id, "North field");
    QObject::disconnect(connection);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(store.storage->projects().size(), 1);
    storage->close();
    StorageProvider::setStorage(nullptr);
}

// A new project left empty goes when it is closed back to the dashboard; one whose stored record
// names a layer whose file is missing (it opens with no layer) or a farm is the user's and stays.
TEST(ApplicationProjectsService, OnlyAProjectHoldingNothingGoesOnClose)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    struct Case {
        const char* name;
        std::function<void(data::storage::Project&)> keep;
        bool stays;
    };
    const Case cases[] = {
        {"empty", [](data::storage::Project&) {}, false},
        {"layer whose file is missing",
         [&](data::storage::Project& record) {
             data::storage::Layer layer;
             layer.setUuid(QUuid::createUuid());
             layer.setDisplayName("Orthomosaic");
             layer.setLayerType(static_cast<int>(application::LayerType::IMAGE));
             layer.setFileName("missing.tif");
             ASSERT_TRUE(store.storage->saveLayer(layer));
             record.addLayer(layer.uuid());
         },
         true},
        {"farm", [](data::storage::Project& record) { record.setFarmId(QUuid::createUuid()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(projects.createEmptyProject());
        const QString id = ProjectService::instance()->currentProject()->id();
        projects.closeCurrentProject();
        auto record = store.storage->project(QUuid(id));
        ASSERT_TRUE(record);
        c.keep(*record);
        ASSERT_TRUE(store.storage->saveProject(*record));
        projects.loadDBProject(id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ApplicationProjectsServiceTestAccess::isLoading(projects); }, 20000));
        ASSERT_TRUE(ProjectService::instance()->currentProject());
        projects.askCloseCurrentProject(application::ProjectCloseMode::PROJECT_ONLY, false);
        EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
        EXPECT_EQ(store.storage->project(QUuid(id)) != nullptr, c.stays);
    }
    store.storage->close();
    StorageProvider::setStorage(nullptr);
}

// A stored project that cannot be loaded (a version this program does not read) opens nothing
// and leaves the page as it was; a project open before is closed and the dashboard shown.
TEST(ApplicationProjectsService, FailedLoadLeavesThePageAsItWas)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    projects.closeCurrentProject();
    auto record = store.storage->project(QUuid(id));
    record->setVersion(9999);
    ASSERT_TRUE(store.storage->saveProject(*record));
    pages.setCurrentPage(ApplicationPage::GETTING_STARTED);
    projects.loadDBProject(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ApplicationProjectsServiceTestAccess::isLoading(projects); }, 20000));
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(pages.currentPage(), ApplicationPage::GETTING_STARTED);

    ASSERT_TRUE(projects.createEmptyProject());
    ASSERT_EQ(pages.currentPage(), ApplicationPage::PROJECT);
    projects.loadDBProject(id);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ApplicationProjectsServiceTestAccess::isLoading(projects); }, 20000));
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(pages.currentPage(), ApplicationPage::DASHBOARD);
    NotificationService::clear();
}

// A project that asks to go with its logs saved first is closed and the window is asked for the
// logs' folder; the project goes when the dialog is dismissed as well.
// A project file given on the command line is known by its suffix alone, in its exact letter case.
TEST(ApplicationProjectsService, ProjectFilesAreKnownByTheProductsSuffix)
{
    Product::setInstance(std::make_unique<TestProduct>());
    for (const auto& [path, expected] : {std::pair{"/somewhere/North field.kwf", true},
                                         {"relative/Trial.2024.kwf", true},
                                         {"not-there.kwf", true},
                                         {"North field.KWF", false},
                                         {"archive.kwz", false},
                                         {"kwf", false},
                                         {"", false}})
        EXPECT_EQ(ProjectService::isProjectFile(path), expected) << path;
    Product::setInstance(nullptr);
    EXPECT_FALSE(ProjectService::isProjectFile("North field.kwf"));  // no product, no suffix
}

TEST(ApplicationProjectsService, DeletionWithLogsAsksForTheirFolderThenDeletes)
{
    ApplicationPageService pages;
    OverlayController overlay;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, &overlay, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    emit ProjectService::instance()->currentProject()->triggerDeleteProject(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(pages.currentPage(), ApplicationPage::DASHBOARD);
    // The folder dialog is shown; the project stays while it is open.
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::FILE_DIALOG);
    EXPECT_EQ(store.storage->projects().size(), 1);
    emit overlay.sendFileDialogResponse(QUrl()); // dismissed without a folder
    EXPECT_TRUE(store.storage->projects().empty());
    EXPECT_FALSE(QDir(projectFolder(QUuid(id))).exists());
}

// The dashboard's export of a stored project as a folder, by path or file URL.
TEST(ApplicationProjectsService, ExportProjectWritesTheProjectFolder)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    const QString name = ProjectService::instance()->currentProject()->name();
    projects.closeCurrentProject();
    QList<QUrl> opened;
    fileService::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QTemporaryDir out;
    for (const QString& destination : {out.path() + "/by path", QUrl::fromLocalFile(out.path() + "/by url").toString()}) {
        opened.clear();
        projects.exportProject(id, destination.startsWith("file:") ? QUrl(destination) : QUrl::fromLocalFile(destination));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 20000)) << destination.toStdString();
    }
    fileService::setUrlOpener({});
    EXPECT_TRUE(QFileInfo::exists(out.path() + "/by path/" + name + "/" + name + ".kwf"));
    EXPECT_TRUE(QFileInfo::exists(out.path() + "/by url/" + name + "/" + name + ".kwf"));
    store.storage->close();
    StorageProvider::setStorage(nullptr);
}

// Deleting a project takes its layers' data files from the shared data folder with its records.
TEST(ApplicationProjectsService, DeletionTakesTheLayersDataFiles)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    json_storage::JsonStorage* storage = store.storage;
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    projects.closeCurrentProject();
    QDir().mkpath(ApplicationPaths::projectsDataPath());
    QFile raster(ApplicationPaths::projectsDataPath() + "layer_ortho.tif");
    ASSERT_TRUE(raster.open(QIODevice::WriteOnly));
    raster.write("raster");
    raster.close();
    data::storage::Layer layer;
    layer.setUuid(QUuid::createUuid());
    layer.setFileName("layer_ortho.tif");
    ASSERT_TRUE(storage->saveLayer(layer));
    auto record = storage->project(QUuid(id));
    record->addLayer(layer.uuid());
    ASSERT_TRUE(storage->saveProject(*record));

    ApplicationProjectsServiceTestAccess::deleteProject(projects, id, record->name());
    EXPECT_FALSE(raster.exists());
    EXPECT_FALSE(storage->layer(layer.uuid()));
    EXPECT_FALSE(storage->project(QUuid(id)));
    storage->close();
    StorageProvider::setStorage(nullptr);
}

TEST(ApplicationProjectsService, LegacyProjectDeletionTakesOnlyTheProjectsOwnFolder)
{
    QTemporaryDir root;
    ApplicationSettings::instance()->setProjectsLocation(root.path() + "/projects");
    QDir(root.path()).mkpath("projects/Data");
    QDir(root.path()).mkpath("own/Data");
    QDir(root.path()).mkpath("shared");
    QDir(root.path()).mkpath("holder/projects-inside");
    auto touch = [](const QString& path) { QFile file(path); return file.open(QIODevice::WriteOnly); };
    ASSERT_TRUE(touch(root.path() + "/own/field.kwf"));
    ASSERT_TRUE(touch(root.path() + "/shared/a.kwf") && touch(root.path() + "/shared/b.kwf"));
    ASSERT_TRUE(touch(root.path() + "/projects/loose.kwf"));
    ASSERT_TRUE(touch(QDir::homePath() + "/home-project.kwf"));
    ASSERT_TRUE(touch(root.path() + "/own/notes.txt"));

    // Folders that are not the project's own are refused and kept.
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    const QString refused[] = {
        root.path() + "/shared/a.kwf",           // another project file beside it
        root.path() + "/projects/loose.kwf",     // the projects location itself
        QDir::homePath() + "/home-project.kwf",  // the home folder
        root.path() + "/own/notes.txt",          // not a project file
        root.path() + "/own/missing.kwf",
    };
    for (const QString& path : refused) {
        EXPECT_FALSE(ApplicationProjectsServiceTestAccess::deleteLegacyProject(projects, path)) << path.toStdString();
        EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).exists()) << path.toStdString();
    }
    EXPECT_TRUE(QFile::exists(QDir::homePath() + "/home-project.kwf"));
    // A folder that holds the projects location is never taken either.
    ApplicationSettings::instance()->setProjectsLocation(root.path() + "/own/inner");
    EXPECT_FALSE(ApplicationProjectsServiceTestAccess::deleteLegacyProject(projects, root.path() + "/own/field.kwf"));
    EXPECT_TRUE(QFile::exists(root.path() + "/own/field.kwf"));

    ApplicationSettings::instance()->setProjectsLocation(root.path() + "/projects");
    EXPECT_TRUE(ApplicationProjectsServiceTestAccess::deleteLegacyProject(projects, root.path() + "/own/field.kwf"));
    EXPECT_FALSE(QDir(root.path() + "/own").exists());
    EXPECT_TRUE(QDir(root.path() + "/shared").exists());
}

TEST(ApplicationSettingsService, StorageFolderChange)
{
    using application::services::ApplicationSettingsService;
    ASSERT_TRUE(UIApplication::instance()->lockFile()->tryLock());  // the temporary folder is emptied only under the lock
    Dashboard dashboard;
    ApplicationSettingsService settings(&dashboard);
    QSignalSpy changed(&settings, &ApplicationSettingsService::storageFolderChanged);
    QSignalSpy usable(&dashboard, &Dashboard::canInteractWithProjectsChanged);
    std::vector<NotificationDataPtr> published;
    auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                       [&](NotificationDataPtr n) { published.push_back(n); });

    QTemporaryDir root;
    // A folder not made yet has no volume to measure: the user is warned and OK applies it.
    const QString target = root.path() + "/new/location";
    settings.setStorageFolder(QUrl::fromLocalFile(target));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back()->code, notification::Code::FAILED_TO_DETECT_DISK_SPACE);
    ASSERT_TRUE(published.back()->optionCallbacks.contains(notification::OK));
    published.back()->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.storageFolder(), QUrl::fromLocalFile(target));
    EXPECT_EQ(settings.storageFolder().toLocalFile(), target);
    EXPECT_TRUE(QDir(target + "/Data").exists());
    EXPECT_TRUE(QDir(target + "/Temp").exists());
    EXPECT_TRUE(dashboard.canInteractWithProjects());
    EXPECT_EQ(usable.count(), 0);  // it was true already
    EXPECT_TRUE(settings.validStorageFolder());

    settings.setStorageFolder(QUrl::fromLocalFile("/"));  // a drive root is refused
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(settings.storageFolder(), QUrl::fromLocalFile(target));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back()->code, notification::Code::CONFIRM_STORAGE_FOLDER_AT_ROOT);

    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    settings.setStorageFolder(QUrl::fromLocalFile(root.path() + "/file/inside"));  // cannot be made
    ASSERT_EQ(published.back()->code, notification::Code::FAILED_TO_DETECT_DISK_SPACE);
    published.back()->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(dashboard.canInteractWithProjects());
    EXPECT_EQ(published.back()->code, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
    EXPECT_EQ(settings.storageFolder(), QUrl::fromLocalFile(target));
    QObject::disconnect(connection);
}

TEST(ApplicationSettingsService, DialogFoldersAndHiddenMessages)
{
    using application::services::ApplicationSettingsService;
    ApplicationSettingsService settings(nullptr);
    QSignalSpy exportChanged(&settings, &ApplicationSettingsService::lastExportPathChanged);
    QTemporaryDir folder;
    settings.setLastExportPath(QUrl::fromLocalFile(folder.path()));
    settings.setLastExportPath(QUrl::fromLocalFile(folder.path()));  // the same folder again emits nothing
    settings.setLastExportPath(QUrl());                               // an empty URL changes nothing
    EXPECT_EQ(exportChanged.count(), 1);
    EXPECT_EQ(settings.lastExportPath(), QUrl::fromLocalFile(folder.path()));
    settings.setLastFileImportPath(QUrl::fromLocalFile(folder.path()));
    EXPECT_EQ(settings.lastFileImportPath(), QUrl::fromLocalFile(folder.path()));

    EXPECT_FALSE(settings.messageDisabled("tips", "1.2"));
    settings.disableMessage("tips", "1.2");
    EXPECT_TRUE(settings.messageDisabled("tips", "1.2"));
    EXPECT_FALSE(settings.messageDisabled("tips", "1.3"));
    settings.disableDialog(application::OverlayControllerDialog::RENAME_PROJECT, "2.0");
    EXPECT_TRUE(ApplicationSettings::instance()->isDialogDisabled(application::OverlayControllerDialog::RENAME_PROJECT, "2.0"));
}

namespace {

// A tool with work to lose: it keeps the question's answer for the test to give.
class ToolWithWork : public MultiStateBackend {
public:
    int stateIndex() const override { return 0; }
    int currentState() const override { return 0; }
    int totalStates() const override { return 2; }
    void goToNextState() override {}
    bool canGoToNextState() const override { return false; }
    bool confirmDiscardOnClose(std::function<void(bool)> onDecision) override
    {
        pending = std::move(onDecision);
        return true;
    }
    std::function<void(bool)> pending;
};

} // namespace

// Closing asks an open tool first; Escape leaves a mode or, from the default mode, closes; with no
// project open the application is asked to quit.
TEST(ApplicationProjectsService, ClosingAndEscape)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    json_storage::JsonStorage* storage = store.storage;
    QSignalSpy quit(&projects, &ApplicationProjectsService::triggerQuitApplication);

    projects.askCloseCurrentProject(application::ProjectCloseMode::PROJECT_ONLY, true);
    EXPECT_EQ(quit.count(), 1);  // nothing open: the application is asked to quit
    EXPECT_FALSE(projects.exitCurrentMode());

    // Escape in a mode leaves the mode; in the default mode it closes the project.
    ASSERT_TRUE(projects.createEmptyProject());
    ProjectService::instance()->currentProject()->setProjectState(application::ProjectState::MEASURE);
    EXPECT_TRUE(projects.exitCurrentMode());
    EXPECT_EQ(ProjectService::instance()->currentProject()->projectState(), application::ProjectState::DEFAULT);
    EXPECT_FALSE(projects.exitCurrentMode());
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(pages.currentPage(), ApplicationPage::DASHBOARD);

    // An open tool with work takes the question over: only its yes closes.
    ASSERT_TRUE(projects.createEmptyProject());
    auto tool = std::make_unique<ToolWithWork>();
    projects.askCloseCurrentProject(application::ProjectCloseMode::PROJECT_AND_APPLICATION, true);
    ASSERT_TRUE(tool->pending);
    EXPECT_NE(ProjectService::instance()->currentProject().get(), nullptr);
    tool->pending(false);
    EXPECT_NE(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(quit.count(), 1);
    projects.askCloseCurrentProject(application::ProjectCloseMode::PROJECT_AND_APPLICATION, true);
    auto yes = std::move(tool->pending);
    yes(true);
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(quit.count(), 2);

    // Without confirmation nothing is asked.
    ASSERT_TRUE(projects.createEmptyProject());
    auto another = std::make_unique<ToolWithWork>();
    projects.askCloseCurrentProject(application::ProjectCloseMode::PROJECT_ONLY, false);
    EXPECT_FALSE(another->pending);
    EXPECT_EQ(ProjectService::instance()->currentProject().get(), nullptr);
    EXPECT_EQ(quit.count(), 2);
    tool.reset();
    another.reset();
    storage->close();
    StorageProvider::setStorage(nullptr);
}

// The dashboard's project settings: rename and describe with the old value given, names checked
// without case, and deletion only after the user agreed.
TEST(ApplicationProjectsService, DashboardRenameDescribeAndAskedDeletion)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    projects.closeCurrentProject();

    QList<NotificationDataPtr> shown;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &projects,
                     [&](NotificationDataPtr notification) {
                         if (notification)
                             shown << notification;
                     });
    EXPECT_FALSE(projects.renameProject(id, "Unnamed project 0", "Unnamed project 0"));  // nothing changes
    EXPECT_TRUE(projects.renameProject(id, "Unnamed project 0", "North field"));
    EXPECT_EQ(store.storage->project(QUuid(id))->name(), "North field");
    EXPECT_TRUE(projects.projectNameExists("NORTH FIELD", QString()));
    EXPECT_FALSE(projects.projectNameExists("north field", id));  // the project itself does not count
    // The legacy import's check asks for the exact name.
    EXPECT_TRUE(ProjectService::projectNameExists("North field"));
    EXPECT_FALSE(ProjectService::projectNameExists("north field"));
    EXPECT_FALSE(projects.renameProject(QUuid::createUuid().toString(), "A", "B"));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last()->code, notification::Code::PROJECT_RENAME_FAILED);
    EXPECT_TRUE(shown.last()->message.contains("B"));

    EXPECT_TRUE(projects.setProjectDescription(id, QString(), "Wheat 2026"));
    EXPECT_EQ(store.storage->project(QUuid(id))->description(), "Wheat 2026");
    EXPECT_FALSE(projects.setProjectDescription(id, "Wheat 2026", "Wheat 2026"));
    EXPECT_FALSE(projects.setProjectDescription(QUuid::createUuid().toString(), QString(), "x"));
    EXPECT_EQ(shown.last()->code, notification::Code::PROJECT_SET_DESCRIPTION_FAILED);

    // Deletion waits for the answer.
    projects.askDeleteProject(id, "North field");
    ASSERT_EQ(shown.last()->code, notification::Code::CONFIRM_DELETE_PROJECT);
    EXPECT_TRUE(store.storage->project(QUuid(id)));
    auto answer = shown.last()->optionCallbacks.value(notification::YES);
    ASSERT_TRUE(answer);
    answer();
    EXPECT_FALSE(store.storage->project(QUuid(id)));
    NotificationService::clear();
}

// A project made in a group section of the dashboard joins that group when it exists.
TEST(ApplicationProjectsService, NewProjectJoinsTheSectionsGroup)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    const QUuid farm = helpers::projectGroups::findOrCreateProjectGroup(application::ProjectGroupType::FARM, "North farm");
    ASSERT_FALSE(farm.isNull());
    ASSERT_TRUE(projects.createEmptyProject(application::ProjectGroupType::FARM, "North farm"));
    const QUuid grouped(ProjectService::instance()->currentProject()->id());
    ASSERT_TRUE(projects.createEmptyProject(application::ProjectGroupType::FARM, "north farm"));  // exact names only
    const QUuid ungrouped(ProjectService::instance()->currentProject()->id());
    projects.closeCurrentProject();
    EXPECT_EQ(store.storage->project(grouped)->farmId(), farm);
    EXPECT_TRUE(store.storage->project(ungrouped)->farmId().isNull());
}

// While a project is open every usage event names it; after it closes none does.
TEST(ApplicationProjectsService, UsageEventsNameTheOpenProject)
{
    using application::mixpanel::keyText;
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    auto lastExport = [&] {
        MixpanelEventsHelper::startEvent(MixpanelEventType::ITEMS_EXPORTED, {});
        MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);
        return sent.last().at(1).value<QMultiMap<QString, QVariant>>();
    };
    ASSERT_TRUE(projects.createEmptyProject());
    const QString id = ProjectService::instance()->currentProject()->id();
    EXPECT_EQ(lastExport().value(keyText(MixpanelProperty::PROJECT_ID)).toString(), id);
    projects.closeCurrentProject();
    EXPECT_FALSE(lastExport().contains(keyText(MixpanelProperty::PROJECT_ID)));
}

TEST(WindowGeometryKeeper, PlacementOnTheScreen)
{
    const QRect screen(0, 0, 1920, 1040);
    const QSize minimum(900, 765);
    struct Case {
        const char* what;
        QRect stored;
        QRect available;
        QRect expected;
    };
    const Case cases[] = {
        {"nothing stored: the whole screen", QRect(), screen, screen},
        {"stored on this screen: where it was", QRect(100, 50, 1200, 800), screen, QRect(100, 50, 1200, 800)},
        {"partly off the right edge: moved in", QRect(1000, 100, 1200, 800), screen, QRect(720, 100, 1200, 800)},
        {"larger than the screen: shrunk", QRect(0, 0, 2560, 1440), QRect(0, 0, 1024, 738), QRect(0, 0, 1024, 738)},
        {"smaller than the minimum: grown", QRect(10, 10, 300, 200), screen, QRect(10, 10, 900, 765)},
        {"on a screen that is gone: the whole screen", QRect(3000, 100, 1200, 800), screen, screen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowGeometryKeeper::placement(c.stored, c.available, minimum), c.expected) << c.what;
}

TEST(WindowGeometryKeeper, RemembersTheSizeAcrossWindows)
{
    ApplicationSettings::instance()->removeGroup("MainWindow");
    QWindow first;
    first.setMinimumSize(QSize(200, 150));
    {
        WindowGeometryKeeper keeper;
        keeper.setWindow(&first);
        // Nothing stored: the window takes the screen's free area.
        ASSERT_NE(first.screen(), nullptr);
        EXPECT_EQ(first.geometry().size(), first.screen()->availableGeometry().size());
        first.setWindowStates(Qt::WindowNoState);
        first.show();
        first.setGeometry(QRect(40, 30, 640, 480));
        QTest::qWait(50);
        keeper.save();
    }
    QWindow second;
    WindowGeometryKeeper keeper;
    keeper.setWindow(&second);
    EXPECT_EQ(second.geometry().size(), QSize(640, 480));
}

namespace {

// A migrator of the storage pass that notes its turn and answers from the event loop.
class NotingMigrator : public common::interfaces::migration::MigratorImplInterface {
public:
    NotingMigrator(QStringList& ran, QString name, bool ok) : m_ran(ran), m_name(std::move(name)), m_ok(ok) {}
    int id() const override { return 0; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override
    {
        EXPECT_TRUE(project.isNull());  // the pass works on the storage as a whole
        QMetaObject::invokeMethod(parent, [this] { m_ran << m_name; }, Qt::QueuedConnection);
        QTimer::singleShot(0, parent, [done, ok = m_ok] { done(ok); });
    }

private:
    QStringList& m_ran;
    QString m_name;
    bool m_ok;
};

} // namespace

namespace application::services {
// The pass's migrators, handed in by the test.
class ApplicationSettingsServiceTestAccess {
public:
    static void setMigrators(ApplicationSettingsService& settings,
                             std::function<std::vector<ApplicationSettingsService::Migrator>()> make)
    {
        settings.m_makeMigrators = std::move(make);
    }
};
} // namespace application::services

TEST(ApplicationSettingsService, FolderChangeRunsTheMigratorsInOrderAndSwitchesTheDashboard)
{
    using application::services::ApplicationSettingsService;
    using application::services::ApplicationSettingsServiceTestAccess;
    ASSERT_TRUE(UIApplication::instance()->lockFile()->tryLock());
    Dashboard dashboard;
    ApplicationSettingsService settings(&dashboard);
    QStringList ran;
    bool firstFails = true;
    ApplicationSettingsServiceTestAccess::setMigrators(settings, [&] {
        return std::vector<std::shared_ptr<common::interfaces::migration::MigratorImplInterface>>{
            std::make_shared<NotingMigrator>(ran, "multipolygon", !firstFails),
            std::make_shared<NotingMigrator>(ran, "visual type", true), std::make_shared<NotingMigrator>(ran, "boundary", true)};
    });
    // The first one fails: the others still run and the pass reports the failure.
    QTemporaryDir root;
    // The folder dialog offers folders that exist.
    ASSERT_TRUE(QDir().mkpath(root.path() + "/first") && QDir().mkpath(root.path() + "/second"));
    settings.setStorageFolder(QUrl::fromLocalFile(root.path() + "/first"));
    // After the change: it restarts the application log, which would take the lines elsewhere.
    // The pass answers from the event loop, so nothing of it is lost.
    tillora::testing::LogCapture log(4);  // info and above
    EXPECT_TRUE(dashboard.canInteractWithProjects());
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains("ApplicationSettingsService: process finished with "); }, 5000))
        << ran.join(", ").toStdString() << "\n" << log.text();
    EXPECT_EQ(ran, QStringList({"multipolygon", "visual type", "boundary"}));
    EXPECT_TRUE(log.contains("ApplicationSettingsService: process finished with 0")) << log.text();
    EXPECT_TRUE(log.contains(": data storage folder " + (root.path() + "/first").toStdString() + " migration failed!")) << log.text();

    // A folder that cannot be made: the dashboard's projects are switched off, no pass runs.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ran.clear();
    std::vector<NotificationDataPtr> published;
    auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                       [&](NotificationDataPtr n) { published.push_back(n); });
    settings.setStorageFolder(QUrl::fromLocalFile(root.path() + "/file/inside"));
    QObject::disconnect(connection);
    ASSERT_FALSE(published.empty());  // no volume to measure: the user is warned first
    ASSERT_EQ(published.back()->code, notification::Code::FAILED_TO_DETECT_DISK_SPACE);
    published.back()->optionCallbacks.value(notification::OK)();
    EXPECT_FALSE(dashboard.canInteractWithProjects());
    QTest::qWait(50);
    EXPECT_TRUE(ran.isEmpty());
    // A usable folder again switches them back on; this time every migrator succeeds.
    firstFails = false;
    settings.setStorageFolder(QUrl::fromLocalFile(root.path() + "/second"));
    tillora::testing::LogCapture second(4);
    EXPECT_TRUE(dashboard.canInteractWithProjects());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.contains("ApplicationSettingsService: process finished with "); }, 5000));
    EXPECT_TRUE(second.contains("ApplicationSettingsService: process finished with 1")) << second.text();
}

// A storage folder that is gone is said so when a project is made, and nothing opens.
TEST(ApplicationProjectsService, NewProjectInAMissingStorageFolderSaysSo)
{
    ApplicationPageService pages;
    ApplicationProjectsService projects(nullptr, nullptr, nullptr, nullptr, &pages, nullptr);
    OpenStore store;
    ASSERT_TRUE(store.opened);
    QFile blocker(store.data.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ApplicationSettings::instance()->setProjectsLocation(store.data.path() + "/file/gone");
    std::vector<NotificationDataPtr> published;
    auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                       [&](NotificationDataPtr n) { published.push_back(n); });
    EXPECT_FALSE(projects.createEmptyProject());
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.back()->code, notification::Code::STORAGE_FOLDER_NOT_FOUND);
    EXPECT_TRUE(projects.lastError().contains("storage folder"));
    EXPECT_EQ(ProjectService::instance()->currentProject(), nullptr);
    EXPECT_EQ(store.storage->projects().size(), 0u);
}

// A driver known to misbehave is named to the user, who goes on or closes the program; any other
// driver goes on at once without a question.
TEST(GraphicsDriverCheck, AnOutdatedDriverAsksBeforeGoingOn)
{
    Product::setInstance(std::make_unique<TestProduct>());
    const struct {
        common::utils::GraphicsCardInfo card;
        bool asked;
    } cases[] = {{{"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 22.20.16.4749"}, true},
                 {{"Intel", "Intel(R) HD Graphics 630", "4.5.0 - Build 31.0.101.2111"}, false},
                 {{"Mesa", "llvmpipe (LLVM 15.0.7, 256 bits)", "4.5 (Core Profile) Mesa 23.2.1"}, false},
                 {{}, false}};
    for (const auto& c : cases) {
        std::vector<NotificationDataPtr> published;
        auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                           [&](NotificationDataPtr n) { published.push_back(n); });
        int proceeded = 0;
        EXPECT_EQ(shell::askAboutOutdatedGraphicsDriver(c.card, [&proceeded] { ++proceeded; }), c.asked)
            << c.card.version.toStdString();
        QObject::disconnect(connection);
        if (!c.asked) {
            EXPECT_EQ(proceeded, 1);
            EXPECT_TRUE(published.empty());
            continue;
        }
        EXPECT_EQ(proceeded, 0) << "before the answer";
        ASSERT_EQ(published.size(), 1u);
        const NotificationData& question = *published.front();
        EXPECT_EQ(question.code, notification::Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED);
        EXPECT_EQ(question.type, notification::Type::WARNING);
        for (const char* part : {"Graphics card: Intel,", "Renderer: Intel(R) HD Graphics 630,",
                                 "Driver version: 4.5.0 - Build 22.20.16.4749)", "Please close TilloraTest"})
            EXPECT_TRUE(question.message.contains(QString::fromUtf8(part))) << question.message.toStdString();
        ASSERT_TRUE(question.optionCallbacks.contains(notification::OK));
        EXPECT_TRUE(question.optionCallbacks.contains(notification::CANCEL));
        question.optionCallbacks.value(notification::OK)();
        EXPECT_EQ(proceeded, 1);
    }
    Product::setInstance(nullptr);
}
