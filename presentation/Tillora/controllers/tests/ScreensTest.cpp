// The dashboard page, its sidebar pages and the archive dialogs loaded as the shell loads them,
// against a stand-in application context, drawn under a real window and saved as screenshots.
#include "tellan/controllers/ProjectsIOController.h"

#include "dashboard/Dashboard.h"
#include "dashboard/GroupEntities.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"

#include "common/storage/Project.h"

#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"

#include "TestProduct.h"

#include "testing/QtTestApplication.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(com_kwarel_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ProjectsIOPlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

using application::ProjectGroupType;

namespace {

// Always the QML of this build, never a compiled copy cached by an earlier one.
const bool noDiskCache = qputenv("QML_DISABLE_DISK_CACHE", "1");
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new tillora::testing::QtApplicationEnvironment<QGuiApplication>(
        [] { Product::setInstance(std::make_unique<TestProduct>()); }, [] { Product::setInstance(nullptr); }));

// What the pages call on the projects service.
class TestProjects : public QObject {
    Q_OBJECT
public:
    QStringList calls;
    Q_INVOKABLE void createEmptyProject(int kind = 0, const QString& value = {})
    {
        calls << QString("create %1 %2").arg(kind).arg(value);
    }
    Q_INVOKABLE void loadDBProject(const QString& id) { calls << "load " + id; }
    Q_INVOKABLE bool renameProject(const QString&, const QString&, const QString&) { return true; }
    Q_INVOKABLE bool setProjectDescription(const QString&, const QString&, const QString&) { return true; }
    Q_INVOKABLE void askDeleteProject(const QString& id, const QString&) { calls << "delete " + id; }
};

class TestSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString storageFolder MEMBER storageFolder CONSTANT)
    Q_PROPERTY(QString storageFolderPath MEMBER storageFolder CONSTANT)
    Q_PROPERTY(bool validStorageFolder MEMBER validStorageFolder CONSTANT)
    Q_PROPERTY(QUrl lastExportPath MEMBER lastExportPath)
public:
    QString storageFolder;
    bool validStorageFolder = true;
    QUrl lastExportPath;
    Q_INVOKABLE void setStorageFolder(const QUrl&) {}
};

// The members of the application facade that these screens read.
class TestAppManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* dashboard MEMBER dashboard CONSTANT)
    Q_PROPERTY(QObject* projects MEMBER projects CONSTANT)
    Q_PROPERTY(QObject* settings MEMBER settings CONSTANT)
    Q_PROPERTY(QObject* localizationService MEMBER localizationService CONSTANT)
    Q_PROPERTY(QObject* projectsIOBackend MEMBER projectsIOBackend CONSTANT)
    Q_PROPERTY(QObject* busyStateController MEMBER busyStateController CONSTANT)
    Q_PROPERTY(QObject* product MEMBER product CONSTANT)
public:
    QObject* dashboard = nullptr;
    QObject* projects = nullptr;
    QObject* settings = nullptr;
    QObject* localizationService = nullptr;
    QObject* projectsIOBackend = nullptr;
    QObject* busyStateController = nullptr;
    QObject* product = nullptr;
};

QString screenshotFolder()
{
    const QString folder = QDir::currentPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
}

// Pixels that differ from the first one: a blank or failed scene has (almost) none.
int distinctPixels(const QImage& image)
{
    int count = 0;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            count += image.pixel(x, y) != first;
    return count;
}

// Visible items of that name in the scene (delegates and loaded items are found by item parent).
void collect(QQuickItem* item, const char* name, QList<QQuickItem*>& found)
{
    if (!item || !item->isVisible())
        return;
    if (item->objectName() == QLatin1String(name))
        found << item;
    for (QQuickItem* child : item->childItems())
        collect(child, name, found);
}

int countChildren(QQuickWindow* window, const char* name)
{
    QList<QQuickItem*> found;
    if (window)
        collect(window->contentItem(), name, found);
    return static_cast<int>(found.size());
}

class ScreensTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        DashboardSettings::instance()->removeGroup("ProjectInfo");
        root = QString::fromStdString(tempDir.path().string());
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(root + "/db/"));
        StorageProvider::setStorage(storage);
        for (auto [name, farm] : {std::pair{"North field", "Hilltop"}, {"River meadow", "Hilltop"},
                                  {"East plot", ""}, {"Trial 2024", "Valley"}}) {
            data::storage::Project project;
            project.setUuid(QUuid::createUuid());
            project.setName(name);
            project.setDescription("Drone survey of the spring crop");
            if (*farm)
                project.setFarmId(groupEntities::findOrCreate(*storage, ProjectGroupType::FARM, farm));
            ASSERT_TRUE(storage->saveProject(project));
        }
        settings.storageFolder = root + "/projects";
        app.dashboard = &dashboard;
        app.projects = &projects;
        app.settings = &settings;
        app.projectsIOBackend = &backend;
        app.busyStateController = &busy;
        dashboard.initializeBackend();
        fileService::setUrlOpener([](const QUrl&) { return true; });
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& error : list)
                // The shared images come with the program's resources, not with these modules.
                if (!error.toString().contains("Cannot open: qrc:/images/"))
                    warnings << error.toString();
        });
    }
    void TearDown() override
    {
        fileService::setUrlOpener({});
        delete window;
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
        DashboardSettings::instance()->removeGroup("ProjectInfo");
    }

    // A window holding the QML text, with `app` as its context object.
    QQuickItem* load(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl("qrc:/test/Screen.qml"));
        EXPECT_FALSE(component.isError()) << component.errorString().toStdString();
        QVariantMap initial{{"appManager", QVariant::fromValue<QObject*>(&app)}};
        QObject* object = component.createWithInitialProperties(initial);
        window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return nullptr;
        window->show();
        return window->contentItem();
    }

    QImage shot(const QString& name)
    {
        QCoreApplication::processEvents();
        QTest::qWait(400); // the sidebar's slide
        QImage image = tillora::testing::grabAfterFrames(*window, *window->contentItem(), 2, 1500);
        image.save(screenshotFolder() + "/" + name + ".png");
        EXPECT_GT(distinctPixels(image), 200) << name.toStdString();
        return image;
    }

    bool find(const char* name) const { return countChildren(window, name) > 0; }

    QString root;
    json_storage::JsonStorage* storage = nullptr;
    Dashboard dashboard;
    TestProjects projects;
    TestSettings settings;
    projectsIO::ProjectsIOBackend backend{nullptr, nullptr};
    BusyStateController busy{0};
    TestAppManager app;
    QQmlEngine engine;
    QQuickWindow* window = nullptr;
    QStringList warnings;
};

const QByteArray kDashboardWindow = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.Dashboard
Window {
    id: win
    required property QtObject appManager
    width: 1280; height: 800
    DashboardPage { objectName: "page"; anchors.fill: parent; appManager: win.appManager }
}
)";

} // namespace

TEST_F(ScreensTest, DashboardCardsSectionsAndSidebarPages)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 1);
    EXPECT_EQ(countChildren(window, "tutorialCard"), 7);
    shot("dashboard");

    // Grouped by farm: two farm sections plus the ungrouped one, each with a new-project card.
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 3);
    shot("dashboard-grouped-by-farm");

    sidebar->toggle(DashboardSidebarController::HELP);
    shot("sidebar-help");
    EXPECT_TRUE(find("helpPage"));
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    shot("sidebar-settings");
    EXPECT_TRUE(find("settingsPage"));
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/StorageFolderPage.qml"));
    shot("sidebar-storage-folder");
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/CameraParametersPage.qml"));
    shot("sidebar-camera-parameters");
    // The pages whose services the stand-in context lacks still load and draw.
    for (const char* page : {"UnitsPage", "LanguagePage", "BasemapPage", "ReportDetailsPage", "LegalPage",
                             "AcknowledgementsPage"}) {
        sidebar->openSubPage(QUrl(QString("qrc:/qt-project.org/imports/com/kwarel/Dashboard/%1.qml").arg(page)));
        shot(QString("sidebar-%1").arg(page));
    }
    sidebar->back();
    dashboard.dashboardBackend()->projectsModel()->setSelectedIndex(0);
    sidebar->toggle(DashboardSidebarController::PROJECT);
    shot("sidebar-project-settings");
    EXPECT_TRUE(find("projectSettingsPage"));
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/GroupPickList.qml?kind=1"));
    shot("sidebar-farm-pick-list");
    EXPECT_TRUE(find("groupPickList"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST_F(ScreensTest, ExportAndImportDialogs)
{
    const QByteArray qml = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.ProjectsIO
Window {
    id: win
    required property QtObject appManager
    width: 900; height: 700
    ProjectsExport { objectName: "export"; appManager: win.appManager; visible: true }
}
)";
    ASSERT_TRUE(load(qml)) << warnings.join("\n").toStdString();
    auto* controller = window->findChild<projectsIO::ProjectsIOController*>();
    ASSERT_TRUE(controller);
    QSignalSpy listed(controller, &projectsIO::ProjectsIOControllerBase::listingFinished);
    ASSERT_TRUE(listed.count() == 1 || listed.wait(10000));
    EXPECT_EQ(controller->projectsModel()->rowCount(), 4);
    shot("export-dialog");
    controller->setProjectGroup(int(ProjectGroupType::FARM));
    EXPECT_EQ(controller->groupEntries().first(), projectsIO::ProjectsIOModel::anyEntryText());
    EXPECT_EQ(controller->projectsModel()->rowCount(), 3);
    shot("export-dialog-filtered-by-farm");

    // The import dialog over an archive of a stored project: listed as a duplicate, unchecked.
    QSignalSpy exported(&backend, &projectsIO::ProjectsIOBackend::exportFinished);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"),
                           {QVariantHash{{"projectId", storage->projects().front()->uuid()}, {"projectName", "x"}}}, false);
    ASSERT_TRUE(exported.count() == 1 || exported.wait(10000));
    const QString archive = QDir(backend.exportFolder()).entryInfoList(QDir::Files).first().absoluteFilePath();
    delete window;
    window = nullptr;
    const QByteArray importQml = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.ProjectsIO
Window {
    id: win
    required property QtObject appManager
    property var files: []
    width: 900; height: 700
    ProjectsImport { appManager: win.appManager; importSelection: win.files; visible: true }
}
)";
    QQmlComponent importComponent(&engine);
    importComponent.setData(importQml, QUrl("qrc:/test/Import.qml"));
    QObject* object = importComponent.createWithInitialProperties(
        {{"appManager", QVariant::fromValue<QObject*>(&app)}, {"files", QVariantList{QUrl::fromLocalFile(archive)}}});
    window = qobject_cast<QQuickWindow*>(object);
    ASSERT_TRUE(window) << importComponent.errorString().toStdString();
    window->show();
    auto* importer = window->findChild<projectsIO::ProjectsIOController*>();
    ASSERT_TRUE(importer);
    QSignalSpy importListed(importer, &projectsIO::ProjectsIOControllerBase::listingFinished);
    ASSERT_TRUE(importListed.count() == 1 || importListed.wait(10000));
    ASSERT_EQ(importer->projectsModel()->rowCount(), 1);
    EXPECT_FALSE(importer->projectsModel()->data(importer->projectsModel()->index(0, 0),
                                                  projectsIO::ProjectsIOModel::Checked).toBool());
    shot("import-dialog");

    // The errors dialog with two failed files.
    const QByteArray errors = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.ProjectsIO
Window {
    required property QtObject appManager
    width: 700; height: 400
    ProjectsIOErrorsDialog {
        visible: true
        title: "Import errors"
        subtitle: "The following projects encountered errors during import:"
        projectsList: ["/data/broken.kwz", "/data/other.kwz"]
    }
}
)";
    delete window;
    window = nullptr;
    ASSERT_TRUE(load(errors));
    shot("errors-dialog");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

#include "ScreensTest.moc"
