// The dashboard page, its sidebar pages and the archive dialogs loaded as the shell loads them,
// against a stand-in application context, drawn under a real window and saved as screenshots.
#include "tellan/controllers/ProjectsIOController.h"
#include "../../../../application/desktop_common/tests/ProjectsIOBackendTestAccess.h"

#include "dashboard/Dashboard.h"
#include "dashboard/GroupEntities.h"
#include "dashboard/ProjectGroupModel.h"
#include "dashboard/ProjectItemModel.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/services/OverlayController.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"

#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"

#include "TestProduct.h"

#include "testing/QtTestApplication.h"
#include "FileServiceTestAccess.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(com_kwarel_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ProjectsIOPlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
// The program's folder picker, opened by the dashboard's pages and the archive dialogs, and its controls.
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportPathsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)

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
    Q_INVOKABLE bool renameProject(const QString&, const QString&, const QString& name)
    {
        calls << "rename " + name;
        return true;
    }
    // The names other projects have.
    QStringList otherNames;
    Q_INVOKABLE bool projectNameExists(const QString& name, const QString&) const { return otherNames.contains(name); }
    // The descriptions stored, in order.
    QStringList descriptions;
    Q_INVOKABLE bool setProjectDescription(const QString&, const QString&, const QString& description)
    {
        descriptions << description;
        return true;
    }
    Q_INVOKABLE void askDeleteProject(const QString& id, const QString&) { calls << "delete " + id; }
};

class TestSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl storageFolder MEMBER storageFolder CONSTANT)
    Q_PROPERTY(bool validStorageFolder MEMBER validStorageFolder CONSTANT)
    Q_PROPERTY(QUrl lastExportPath MEMBER lastExportPath NOTIFY lastExportPathChanged)
public:
    QUrl storageFolder;
    bool validStorageFolder = true;
    QUrl lastExportPath;
    Q_INVOKABLE void setStorageFolder(const QUrl&) {}
    // "<dialog> <version>" for every dialog switched off.
    QStringList disabledDialogs;
    Q_INVOKABLE void disableDialog(int dialog, const QString& version)
    {
        disabledDialogs << QString("%1 %2").arg(dialog).arg(version);
    }
signals:
    void lastExportPathChanged();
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
    Q_PROPERTY(QObject* loginController MEMBER loginController CONSTANT)
    Q_PROPERTY(QObject* overlayController MEMBER overlayController CONSTANT)
    Q_PROPERTY(bool cloudConfigured MEMBER cloudConfigured CONSTANT)
public:
    QObject* dashboard = nullptr;
    QObject* projects = nullptr;
    QObject* settings = nullptr;
    QObject* localizationService = nullptr;
    QObject* projectsIOBackend = nullptr;
    QObject* busyStateController = nullptr;
    QObject* product = nullptr;
    QObject* loginController = nullptr;
    QObject* overlayController = nullptr;
    bool cloudConfigured = false;
};

// The login controller as the settings page reads it.
class TestLogin : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canLogout MEMBER canLogout CONSTANT)
    Q_PROPERTY(bool showOrganizationSwitch MEMBER showOrganizationSwitch CONSTANT)
    Q_PROPERTY(QString organizationName MEMBER organizationName CONSTANT)
    Q_PROPERTY(QString userId MEMBER userId CONSTANT)
public:
    bool canLogout = true;
    bool showOrganizationSwitch = false;
    QString organizationName{"North Farms Cooperative"};
    QString userId;
    int switches = 0;
    Q_INVOKABLE void switchOrganization() { ++switches; }
    Q_INVOKABLE void logout() {}
};

// Takes the web pages that QML opens instead of a browser.
class TestUrlReceiver : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The product's web pages: only the knowledge base is set up.
class TestProductPages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl knowledgeBaseUrl MEMBER knowledgeBaseUrl CONSTANT)
    Q_PROPERTY(QUrl faqUrl MEMBER faqUrl CONSTANT)
    Q_PROPERTY(QUrl cameraParametersFileKnowledgeBaseUrl MEMBER cameraParametersUrl CONSTANT)
    Q_PROPERTY(QString logoPath MEMBER logoPath CONSTANT)
    Q_PROPERTY(QString uiApplicationName MEMBER uiApplicationName CONSTANT)
    Q_PROPERTY(QUrl projectOperationsLearnMoreUrl MEMBER projectOperationsUrl CONSTANT)
public:
    QString uiApplicationName{"Tillora"};
    QUrl projectOperationsUrl{"https://help.example.org/projects"};
    QUrl knowledgeBaseUrl{"https://help.example.org/kb"};
    QUrl faqUrl;
    QUrl cameraParametersUrl{"https://help.example.org/camera-parameters"};
    QString logoPath;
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

// The first visible item of that name in the window.
QQuickItem* findItem(QQuickWindow* window, const char* name)
{
    QList<QQuickItem*> found;
    if (window)
        collect(window->contentItem(), name, found);
    return found.isEmpty() ? nullptr : found.first();
}

// A left click in the middle of the item, as the user makes it.
void click(QQuickWindow* window, QQuickItem* item)
{
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QTest::qWait(300);  // the sidebar's slide
}

// The item once it is shown and has stopped moving (sidebar pages slide in), or null after 10 s.
QQuickItem* settledItem(QQuickWindow* window, const char* name)
{
    QPointF last(-1e9, -1e9);
    for (int tries = 0; tries < 200; ++tries) {
        if (QQuickItem* item = findItem(window, name)) {
            const QPointF at = item->mapToScene(QPointF(0, 0));
            if (at == last)
                return item;
            last = at;
        }
        QTest::qWait(50);
    }
    return nullptr;
}

// True when the item or a visible item below it has that name.
bool showsItem(QQuickItem* item, const char* name)
{
    QList<QQuickItem*> found;
    collect(item, name, found);
    return !found.isEmpty();
}

// The first visible item below `under` that reads `text`.
QQuickItem* visibleText(QQuickItem* under, const QString& text)
{
    if (!under || !under->isVisible())
        return nullptr;
    if (under->property("text").toString() == text)
        return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = visibleText(child, text))
            return found;
    return nullptr;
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
                project.setFarmId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::FARM, farm));
            ASSERT_TRUE(storage->saveProject(project));
        }
        settings.storageFolder = QUrl::fromLocalFile(root + "/projects");
        app.dashboard = &dashboard;
        app.projects = &projects;
        app.settings = &settings;
        app.projectsIOBackend = &backend;
        app.busyStateController = &busy;
        dashboard.initializeBackend();
        fileService::setUrlOpener([](const QUrl&) { return true; });
        engine.addImportPath(QStringLiteral(":/")); // where the widget modules keep their files, as in the program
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
    projectsIO::ProjectsIOBackend backend{nullptr, nullptr, nullptr};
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

const QByteArray kReleaseNotesWindow = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.Dashboard
Window {
    id: win
    required property QtObject appManager
    width: 1024; height: 768
    ReleaseNotesDialog { objectName: "releaseNotesDialog"; appManager: win.appManager; Component.onCompleted: open() }
}
)";

} // namespace

TEST_F(ScreensTest, ReleaseNotesSwitchedOffStayOffForTheirVersion)
{
    ASSERT_TRUE(load(kReleaseNotesWindow)) << warnings.join("\n").toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* dontShow = settledItem(window, "releaseNotesDontShow");
    ASSERT_TRUE(dontShow);
    // The dialog stands in the middle of the window.
    const QPointF box = dontShow->parentItem()->mapToScene(QPointF(0, 0));
    EXPECT_GT(box.x(), 100) << "the dialog sits at the window's left edge";
    click(window, dontShow);
    click(window, findItem(window, "releaseNotesOk"));
    // Switched off under the release notes' own dialog, for the version they show.
    EXPECT_EQ(settings.disabledDialogs,
              QStringList{QString("%1 ").arg(int(application::OverlayControllerDialog::RELEASE_NOTES))});
    EXPECT_FALSE(findItem(window, "releaseNotesOk"));
}

// Escape closes the release notes; only OK switches them off, even with the box ticked.
TEST_F(ScreensTest, EscapeClosesTheReleaseNotesWithoutSwitchingThemOff)
{
    ASSERT_TRUE(load(kReleaseNotesWindow)) << warnings.join("\n").toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QQuickItem* dontShow = settledItem(window, "releaseNotesDontShow");
    ASSERT_TRUE(dontShow);
    click(window, dontShow);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(400);  // the dialog's fade
    EXPECT_TRUE(settings.disabledDialogs.isEmpty()) << settings.disabledDialogs.join(",").toStdString();
    EXPECT_FALSE(findItem(window, "releaseNotesOk"));
}

TEST_F(ScreensTest, DashboardCardsSectionsAndSidebarPages)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 1);
    // Of the seven tutorial cards only those with an address show: the product has the three
    // help-centre articles.
    EXPECT_EQ(countChildren(window, "tutorialCard"), 3);
    QList<QQuickItem*> cards;
    collect(window->contentItem(), "tutorialCard", cards);
    QStringList tutorials;
    for (QQuickItem* card : cards)
        tutorials << card->property("title").toString();
    tutorials.sort();
    EXPECT_EQ(tutorials, QStringList({"My first vegetation index map", "Pasture weeds detection", "Weeds on fallow detection"}));
    shot("dashboard");

    // Grouped by farm: two farm sections plus the ungrouped one, each with a new-project card.
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 3);
    shot("dashboard-grouped-by-farm");
    // A farm without projects has no section; it gets one the moment a project is put on it.
    dashboard.appendProjectGroup(ProjectGroupType::FARM, "Empty farm");
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 3);
    ProjectItemModel* projects = dashboard.dashboardBackend()->projectsModel();
    QString northField;  // Hilltop keeps its other project
    for (int row = 0; row < projects->rowCount(); ++row)
        if (projects->data(projects->index(row, 0), ProjectItemModel::Title).toString() == "North field")
            northField = projects->data(projects->index(row, 0), ProjectItemModel::Id).toString();
    ASSERT_FALSE(northField.isEmpty());
    dashboard.setProjectGroup(northField, ProjectGroupType::FARM, "Empty farm");
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 4);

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

// A grouping kept from the last session: the projects listed at start-up fill the ungrouped
// section too, not only the farms' ones.
TEST_F(ScreensTest, RememberedGroupingShowsTheUngroupedCardsAtStartUp)
{
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    // The page is up before the dashboard's back end, which comes with the switch to the page.
    Dashboard atStartUp;
    app.dashboard = &atStartUp;
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);
    atStartUp.initializeBackend();
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 3);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// Grouped by farm while no project has a farm, or while there are no projects at all: no farm
// section shows, and the ungrouped section still offers its "New project" card.
TEST_F(ScreensTest, GroupingWithUnusedValuesStillOffersANewProjectCard)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    for (const auto& project : storage->projects())
        if (!project->farmId().isNull()) {
            project->setFarmId({});
            ASSERT_TRUE(storage->saveProject(*project));
        }
    dashboard.fillProjectModel();
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "projectCard"), 4);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 1);

    for (const auto& project : storage->projects())
        ASSERT_TRUE(storage->removeProject(project->uuid()));
    dashboard.fillProjectModel();
    QTest::qWait(200);
    ASSERT_FALSE(groupEntities::groupEntityNames(*storage, ProjectGroupType::FARM).isEmpty());
    EXPECT_EQ(countChildren(window, "projectCard"), 0);
    EXPECT_EQ(countChildren(window, "newProjectCard"), 1);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// A farm section whose title is being edited when the grouping changes goes without its title
// losing the focus: the edited title is renamed then, as the farm it was made for. A blank title
// is in error and renames nothing.
TEST_F(ScreensTest, SectionGoingWhileItsTitleIsEditedRenamesItsValue)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    QTest::qWait(200);
    const auto edit = [&](const QString& value, const QString& text) {
        QList<QQuickItem*> sections;
        collect(window->contentItem(), "groupSection", sections);
        for (QQuickItem* section : sections)
            if (section->property("title").toString() == value) {
                QList<QQuickItem*> titles;
                collect(section, "sectionTitle", titles);
                ASSERT_EQ(titles.size(), 1);
                titles[0]->setProperty("readOnly", false);
                titles[0]->setProperty("text", text);
                return;
            }
        FAIL() << "no section " << value.toStdString();
    };
    edit("Hilltop", "Hillside");
    edit("Valley", "   "); // blank: in error
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::CLIENT);
    QTest::qWait(200);
    const QStringList farms = groupEntities::groupEntityNames(*storage, ProjectGroupType::FARM);
    EXPECT_TRUE(farms.contains("Hillside")) << farms.join(",").toStdString();
    EXPECT_FALSE(farms.contains("Hilltop")) << farms.join(",").toStdString();
    EXPECT_TRUE(farms.contains("Valley")) << farms.join(",").toStdString();
    EXPECT_TRUE(groupEntities::groupEntityNames(*storage, ProjectGroupType::CLIENT).isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// The dashboard's services and models come from the program: QML that makes one is refused with
// the program's one reason.
TEST_F(ScreensTest, DashboardTypesAreRefusedWithTheProgramsReason)
{
    for (const char* type : {"Dashboard", "DashboardBackend", "DashboardSidebarController", "ProjectItem",
                             "ProjectItemModel", "ProjectGroupModel"}) {
        SCOPED_TRACE(type);
        QQmlComponent component(&engine);
        component.setData(QString("import QtQml\nimport com.kwarel.Dashboard\nQtObject { property var made: %1 {} }")
                              .arg(type)
                              .toUtf8(),
                          QUrl("qrc:/test/Made.qml"));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_EQ(object, nullptr);
        EXPECT_TRUE(component.errorString().contains("Only creatable in c++")) << component.errorString().toStdString();
    }
}

// A farm section whose title is being edited when the projects stop being grouped goes without
// renaming the farm: only a section that goes while the grouping is on renames its value.
TEST_F(ScreensTest, SectionGoingWhenTheGroupingEndsRenamesNothing)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::FARM);
    QTest::qWait(200);
    QList<QQuickItem*> sections;
    collect(window->contentItem(), "groupSection", sections);
    QQuickItem* title = nullptr;
    for (QQuickItem* section : sections)
        if (section->property("title").toString() == "Hilltop") {
            QList<QQuickItem*> titles;
            collect(section, "sectionTitle", titles);
            ASSERT_EQ(titles.size(), 1);
            title = titles[0];
        }
    ASSERT_NE(title, nullptr);
    title->setProperty("readOnly", false);
    title->setProperty("text", "Hillside");
    dashboard.dashboardBackend()->setCurrentGroupType(ProjectGroupType::NONE);
    QTest::qWait(200);
    EXPECT_EQ(countChildren(window, "groupSection"), 0);
    const QStringList farms = groupEntities::groupEntityNames(*storage, ProjectGroupType::FARM);
    EXPECT_TRUE(farms.contains("Hilltop")) << farms.join(",").toStdString();
    EXPECT_FALSE(farms.contains("Hillside")) << farms.join(",").toStdString();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// The project settings' name field refuses what the workspace's rename refuses: a blank name, one
// with a character file systems refuse and another project's name are shown in error and, on
// Enter, give way to the current name without a rename; a good name is renamed.
TEST_F(ScreensTest, ProjectSettingsNameFieldRefusesWhatTheRenameRefuses)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);
    projects.otherNames = {"River meadow"};
    dashboard.dashboardBackend()->projectsModel()->setSelectedIndex(0);
    dashboard.dashboardSidebarController()->toggle(DashboardSidebarController::PROJECT);
    QQuickItem* field = settledItem(window, "projectNameField");
    ASSERT_TRUE(field);
    const QString current = field->property("text").toString();
    ASSERT_FALSE(current.isEmpty());
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"   ", true}, {"North/field", true}, {"Field: east", true}, {"River meadow", true}, {"Hill field", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        projects.calls.clear();
        QMetaObject::invokeMethod(field, "forceActiveFocus");
        field->setProperty("text", QString(c.typed));
        EXPECT_EQ(field->property("hasError").toBool(), c.refused);
        EXPECT_EQ(field->property("errorText").toString().isEmpty(), !c.refused);
        QTest::keyClick(window, Qt::Key_Return);
        QTest::qWait(50);
        if (c.refused) {
            EXPECT_TRUE(projects.calls.isEmpty()) << projects.calls.join(",").toStdString();
            EXPECT_EQ(field->property("text").toString(), current);
        } else {
            EXPECT_EQ(projects.calls, QStringList{QString("rename ") + c.typed});
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// Tab in the project's description goes on to the next control as from the name field: the
// description typed before it is stored whole, without a tab character.
TEST_F(ScreensTest, TabLeavesTheProjectDescriptionWithoutATab)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::qWait(200);
    dashboard.dashboardBackend()->projectsModel()->setSelectedIndex(0);
    dashboard.dashboardSidebarController()->toggle(DashboardSidebarController::PROJECT);
    QQuickItem* description = settledItem(window, "projectDescriptionField");
    ASSERT_TRUE(description);
    click(window, description);
    QTest::qWait(50);
    ASSERT_TRUE(description->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    const QString before = description->property("text").toString();
    for (const char key : {'w', 'e', 't'})
        QTest::keyClick(window, key);
    projects.descriptions.clear();
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, 'x');
    QTest::qWait(50);
    EXPECT_FALSE(description->hasActiveFocus());
    EXPECT_EQ(description->property("text").toString(), before + "wet");
    EXPECT_EQ(projects.descriptions, QStringList{before + "wet"});
    EXPECT_FALSE(description->property("text").toString().contains('\t'));
}

// What the user sees of the toolbar, the cards and the sidebar pages, driven by clicks.
TEST_F(ScreensTest, SidebarPagesAsTheUserSeesThem)
{
    TestLogin login;
    TestProductPages pages;
    app.loginController = &login;
    app.product = &pages;
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);

    // One organization: no switch in the toolbar.
    EXPECT_FALSE(find("organizationButton"));
    // Cards are 435 x 120 in the middle of their 451 x 136 cells.
    QQuickItem* card = findItem(window, "projectCard");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->size(), QSizeF(435, 120));
    EXPECT_EQ(card->parentItem()->position(), QPointF(8, 8));
    // The storage folder reads as a path.
    auto* storageText = findItem(window, "storageFolderText");
    ASSERT_TRUE(storageText);
    EXPECT_TRUE(storageText->property("text").toString().endsWith(root + "/projects"))
        << storageText->property("text").toString().toStdString();
    EXPECT_FALSE(storageText->property("text").toString().contains("file:"));

    // The grouping menu groups by the entry clicked in it; the chosen entry has the tick.
    auto menuEntries = [this] {
        QList<QQuickItem*> found;
        collect(window->contentItem(), "toolbarMenuItem", found);
        return found;
    };
    click(window, findItem(window, "groupingMenu"));
    QList<QQuickItem*> entries = menuEntries();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_TRUE(entries[0]->findChild<QQuickItem*>("selectedTick")->isVisible());
    EXPECT_FALSE(entries[1]->findChild<QQuickItem*>("selectedTick")->isVisible());
    click(window, entries[1]);
    EXPECT_EQ(dashboard.dashboardBackend()->projectGroupModel(), dashboard.dashboardBackend()->projectsFarmModel());
    EXPECT_EQ(countChildren(window, "newProjectCard"), 3);  // Hilltop, Valley and the ungrouped
    click(window, findItem(window, "groupingMenu"));
    entries = menuEntries();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_TRUE(entries[1]->findChild<QQuickItem*>("selectedTick")->isVisible());
    click(window, entries[0]);
    EXPECT_EQ(dashboard.dashboardBackend()->projectGroupModel(), nullptr);

    // Settings, then Help from the toolbar: the sidebar opens below the toolbar and switches.
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    QQuickItem* toolbar = findItem(window, "dashboardToolbar");
    ASSERT_TRUE(toolbar);
    click(window, findItem(window, "settingsButton"));
    EXPECT_TRUE(sidebar->shown());
    EXPECT_EQ(sidebar->page(), DashboardSidebarController::SETTINGS);
    QQuickItem* panel = findItem(window, "dashboardSidebar");
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->mapToScene(QPointF(0, 0)).y(), toolbar->mapToScene(QPointF(0, toolbar->height())).y());
    // The wheel over the panel or the dimmed cards stays with the sidebar: the cards do not scroll
    // under it.
    for (const QPointF at : {panel->mapToScene(QPointF(panel->width() / 2, panel->height() - 5)),
                             QPointF(panel->mapToScene(QPointF(0, 0)).x() / 2, panel->mapToScene(QPointF(0, 0)).y() + 50)}) {
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        wheel.setAccepted(false);
        QCoreApplication::sendEvent(window, &wheel);
        EXPECT_TRUE(wheel.isAccepted()) << at.x() << "," << at.y();
    }
    EXPECT_TRUE(sidebar->shown());
    // Working locally there is no account: no "Log out".
    EXPECT_FALSE(find("logoutRow"));
    shot("user-settings-local");
    click(window, findItem(window, "helpButton"));
    EXPECT_TRUE(sidebar->shown());
    EXPECT_EQ(sidebar->page(), DashboardSidebarController::HELP);
    // A link the installation has opens; one it lacks has no button.
    QQuickItem* kb = findItem(window, "helpLink_knowledgeBaseUrl");
    QQuickItem* faq = findItem(window, "helpLink_faqUrl");
    ASSERT_TRUE(kb);
    EXPECT_TRUE(kb->isVisible());
    EXPECT_TRUE(!faq || !faq->isVisible());
    EXPECT_TRUE(findItem(window, "learnMoreHeader")->isVisible());
    TestUrlReceiver browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    click(window, kb);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>{pages.knowledgeBaseUrl});
    click(window, findItem(window, "helpButton"));  // the shown page's button closes the sidebar
    EXPECT_FALSE(sidebar->shown());
    // A sub-page goes back to its main page with Backspace.
    click(window, findItem(window, "settingsButton"));
    click(window, findItem(window, "unitsRow"));
    EXPECT_TRUE(find("unitsPage"));
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Backspace);  // back to the settings page
    QTest::qWait(300);
    EXPECT_EQ(sidebar->level(), DashboardSidebarController::MAIN);
    EXPECT_TRUE(find("settingsPage"));
    click(window, findItem(window, "settingsButton"));
    EXPECT_FALSE(sidebar->shown());

    // Basemap, camera parameters and report pages link their knowledge-base article when there is one.
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/BasemapPage.qml"));
    QTest::qWait(300);
    EXPECT_FALSE(find("learnMoreLink"));  // this installation has no basemap article
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/CameraParametersPage.qml"));
    QTest::qWait(300);
    EXPECT_TRUE(find("learnMoreLink"));
    sidebar->close();
    QTest::qWait(300);

    // With an account "Log out" is offered, usable when the login controller allows it.
    app.cloudConfigured = true;
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    QTest::qWait(300);
    QQuickItem* logout = findItem(window, "logoutRow");
    ASSERT_TRUE(logout);
    EXPECT_EQ(logout->isEnabled(), login.canLogout);
    sidebar->close();

    // The project's own settings: data handling rows, no newer-version box for this one.
    dashboard.dashboardBackend()->projectsModel()->setSelectedIndex(0);
    click(window, findItem(window, "projectSettingsButton"));
    EXPECT_EQ(sidebar->page(), DashboardSidebarController::PROJECT);
    EXPECT_TRUE(find("exportProjectRow"));
    EXPECT_TRUE(find("exportLogsRow"));
    EXPECT_FALSE(find("newerVersionWarning"));
    shot("user-project-settings");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    app.loginController = nullptr;
    app.product = nullptr;
}

// The settings page's "Export projects" and "Import projects" ask the window's overlay
// controller for its archive dialogs: the export one at once, the import one with the archives
// picked in the file dialog that "Import projects" opens (titled with the common text for
// selecting files, listing the archives in either case of their suffix).
TEST_F(ScreensTest, SettingsPageShowsTheArchiveDialogsThroughTheOverlayController)
{
    using application::OverlayControllerDialog;
    OverlayController overlay;
    app.overlayController = &overlay;
    const QString archives = root + "/archives";
    ASSERT_TRUE(QDir().mkpath(archives));
    for (const char* name : {"FIELD.KWZ", "north.kwz", "notes.txt"}) {
        QFile file(archives + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The file dialog starts where archives were last picked from.
    ApplicationSettings::instance()->setValue("OpenedFolders", "archives", archives);
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    click(window, findItem(window, "settingsButton"));
    QQuickItem* exportRow = settledItem(window, "exportProjectsRow");
    ASSERT_TRUE(exportRow);
    EXPECT_TRUE(exportRow->isEnabled());  // there were projects when the sidebar was shown
    // Without a custom basemap the row reads "Standard".
    QQuickItem* basemapRow = findItem(window, "basemapRow");
    ASSERT_TRUE(basemapRow);
    EXPECT_EQ(basemapRow->property("rightText").toString(), "Standard");
    click(window, exportRow);
    EXPECT_EQ(overlay.currentDialog(), OverlayControllerDialog::PROJECTS_IO_EXPORT);
    EXPECT_EQ(overlay.dialogPath(), QStringLiteral("qrc:/Components/ProjectsIO/ProjectsExport.qml"));
    EXPECT_TRUE(overlay.dialogProperties().isEmpty());
    // The window's host forgets the dialog once it closes.
    overlay.showDialog(OverlayControllerDialog::NONE);

    click(window, findItem(window, "importProjectsRow"));
    QQuickItem* entry = settledItem(window, "pathDialogEntry_FIELD.KWZ");
    ASSERT_TRUE(entry) << "the file dialog does not list the upper-case archive";
    EXPECT_TRUE(findItem(window, "pathDialogEntry_north.kwz"));
    EXPECT_FALSE(findItem(window, "pathDialogEntry_notes.txt"));
    QQuickItem* title = findItem(window, "pathDialogTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), "Select files");
    // Nothing is asked of the overlay controller before a file is chosen.
    EXPECT_EQ(overlay.currentDialog(), OverlayControllerDialog::NONE);
    click(window, entry);
    click(window, findItem(window, "pathDialogAccept"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return overlay.currentDialog() == OverlayControllerDialog::PROJECTS_IO_IMPORT; }, 3000));
    EXPECT_EQ(overlay.dialogPath(), QStringLiteral("qrc:/Components/ProjectsIO/ProjectsImport.qml"));
    const QVariantList selection = overlay.dialogProperties().value("importSelection").toList();
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection[0].toUrl(), QUrl::fromLocalFile(archives + "/FIELD.KWZ"));
    shot("settings-import-asked");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    ApplicationSettings::instance()->removeGroup("OpenedFolders");
    app.overlayController = nullptr;
}

// The PDF report page keeps the signed-in user's contact details: a name typed and left is stored,
// an e-mail address that is not one is refused with its message and not stored, a valid one is
// stored trimmed; the page opened again reads them back.
TEST_F(ScreensTest, ReportPageStoresTheSignedInUsersContactDetails)
{
    TestLogin login;
    login.userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    app.loginController = &login;
    ApplicationSettings::instance()->setValue("Development", "CustomAppLocalDataFolder", root + "/appdata");
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto openPage = [this] {
        click(window, findItem(window, "settingsButton"));
        ASSERT_TRUE(settledItem(window, "settingsPage"));
        click(window, visibleText(findItem(window, "settingsPage"), "Customize PDF report"));
        ASSERT_TRUE(settledItem(window, "reportDetailsPage"));
    };
    const auto typeInto = [this](const char* name, const QString& text) {
        QQuickItem* field = findItem(window, name);
        ASSERT_TRUE(field);
        click(window, field);
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::qWait(100);
    };
    openPage();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(findItem(window, "reportDetailsPage")->isEnabled());
    typeInto("reportNameField", "Ada Farms");
    typeInto("reportEmailField", "ada@example");
    EXPECT_TRUE(findItem(window, "reportEmailError"));
    typeInto("reportEmailField", "ada@example.org ");
    EXPECT_FALSE(findItem(window, "reportEmailError"));
    click(window, findItem(window, "sidebarBackButton"));
    click(window, findItem(window, "sidebarCloseButton"));

    openPage();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(findItem(window, "reportNameField")->property("text").toString(), "Ada Farms");
    EXPECT_EQ(findItem(window, "reportEmailField")->property("text").toString(), "ada@example.org");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    ApplicationSettings::instance()->removeGroup("Development");
    app.loginController = nullptr;
}

// With no project stored when the sidebar is shown, "Export projects" is not offered; a project
// that arrives while the page is open does not change that.
TEST_F(ScreensTest, ExportProjectsIsOfferedByWhatTheSidebarFoundWhenShown)
{
    for (const auto& project : storage->projects())
        ASSERT_TRUE(storage->removeProject(project->uuid()));
    dashboard.fillProjectModel();
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countChildren(window, "projectCard") == 0; }, 5000));
    click(window, findItem(window, "settingsButton"));
    QQuickItem* exportRow = settledItem(window, "exportProjectsRow");
    ASSERT_TRUE(exportRow);
    EXPECT_FALSE(exportRow->isEnabled());
    data::storage::Project project;
    project.setUuid(QUuid::createUuid());
    project.setName("Late arrival");
    ASSERT_TRUE(storage->saveProject(project));
    dashboard.fillProjectModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return countChildren(window, "projectCard") == 1; }, 5000));
    EXPECT_FALSE(exportRow->isEnabled());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// The farm pick list in editing mode: a value is held and dragged by its handle to another place, and Tab
// then Enter in the new-value field presses "Done" instead of "Add".
TEST_F(ScreensTest, PickListDragAndKeys)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    dashboard.dashboardBackend()->projectsModel()->setSelectedIndex(0);
    sidebar->toggle(DashboardSidebarController::PROJECT);
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/GroupPickList.qml?kind=1"));
    QTest::qWait(400);
    ProjectGroupModel* farms = dashboard.dashboardBackend()->projectsFarmModel();
    ASSERT_EQ(farms->values().size(), 2);
    const QString first = farms->values().at(0);
    // A click while the sidebar still slides in lands beside it and closes it.
    QQuickItem* editRow = settledItem(window, "editGroupValuesRow");
    ASSERT_TRUE(editRow);
    // Each value shows the farm icon at 21 px, the edit row its edit icon; both found and drawn.
    QList<QQuickItem*> rows;
    collect(window->contentItem(), "groupValueRow", rows);
    ASSERT_EQ(rows.size(), 2);
    for (QQuickItem* row : rows) {
        QList<QQuickItem*> icon;
        collect(row, "leftIcon", icon);
        ASSERT_EQ(icon.size(), 1);
        EXPECT_EQ(icon[0]->property("source").toUrl(), QUrl("qrc:/images/farm.svg"));
        EXPECT_EQ(icon[0]->property("sourceSize").toSize(), QSize(21, 21));
        // The tinted icon draws the image it holds.
        int ready = 0;
        for (QQuickItem* child : icon[0]->childItems())
            ready += child->property("status").toInt() == 1;
        EXPECT_EQ(ready, 1) << "the image is ready";
        EXPECT_TRUE(icon[0]->isVisible());
    }
    QList<QQuickItem*> editIcon;
    collect(editRow, "sidebarRowIcon", editIcon);
    ASSERT_EQ(editIcon.size(), 1);
    EXPECT_EQ(editIcon[0]->property("source").toUrl(), QUrl("qrc:/images/edit.svg"));
    EXPECT_EQ(editIcon[0]->property("status").toInt(), 1) << "the image is ready";
    EXPECT_TRUE(editIcon[0]->isVisible());
    shot("pick-list-farms");
    click(window, editRow);
    // The editing rows and their handles come with the next frames.
    QList<QQuickItem*> handles;
    for (int tries = 0; tries < 100 && handles.size() != 2; ++tries) {
        QTest::qWait(50);
        handles.clear();
        collect(window->contentItem(), "dragIcon", handles);
    }
    ASSERT_EQ(handles.size(), 2);
    const QPoint from = handles[0]->mapToScene(QPointF(handles[0]->width() / 2, handles[0]->height() / 2)).toPoint();
    const QPoint to = handles[1]->mapToScene(QPointF(handles[1]->width() / 2, handles[1]->height() / 2 + 4)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    QTest::qWait(400);  // a row is picked up by pressing and holding it
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 5, 20);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(200);
    EXPECT_EQ(farms->values().at(1), first) << farms->values().join(",").toStdString();
    shot("pick-list-after-drag");

    QQuickItem* field = findItem(window, "newGroupValue");
    ASSERT_TRUE(field);
    click(window, field);
    field->forceActiveFocus();
    for (const char letter : std::string("Ridge"))
        QTest::keyClick(window, letter);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(findItem(window, "doneGroupValuesButton")->property("highlighted").toBool());
    QTest::keyClick(window, Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_EQ(farms->values().size(), 2);  // "Done", not "Add"
    EXPECT_TRUE(find("editGroupValuesRow"));  // back in selection mode
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// The acknowledgements list: one expanding row per library; a click on a row opens its licence
// text and a second click closes it again.
TEST_F(ScreensTest, AcknowledgementsExpandEachLibrary)
{
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    DashboardSidebarController* sidebar = dashboard.dashboardSidebarController();
    sidebar->toggle(DashboardSidebarController::SETTINGS);
    ASSERT_NE(dashboard.thirdPartyLicenseModel(), nullptr);
    sidebar->openSubPage(QUrl("qrc:/qt-project.org/imports/com/kwarel/Dashboard/AcknowledgementsPage.qml"));
    QTest::qWait(400);
    ASSERT_TRUE(settledItem(window, "acknowledgementsPage"));
    QList<QQuickItem*> rows;
    collect(window->contentItem(), "licenseEntry", rows);
    ASSERT_EQ(rows.size(), dashboard.thirdPartyLicenseModel()->rowCount());
    QQuickItem* first = rows.first();
    const qreal collapsed = first->height();
    EXPECT_FALSE(first->property("titleText").toString().isEmpty());
    QList<QQuickItem*> header;
    collect(first, "expandingHeader", header);
    ASSERT_EQ(header.size(), 1);
    click(window, header[0]);
    QTest::qWait(100);
    EXPECT_TRUE(first->property("isExpanded").toBool());
    EXPECT_GT(first->height(), collapsed);
    click(window, header[0]);
    QTest::qWait(100);
    EXPECT_FALSE(first->property("isExpanded").toBool());
    EXPECT_EQ(first->height(), collapsed);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

TEST_F(ScreensTest, ExportAndImportDialogs)
{
    TestProductPages pages;
    app.product = &pages;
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
    QSignalSpy listed(controller, &projectsIO::ProjectsIOControllerBase::projectsModelChanged);
    ASSERT_TRUE(listed.count() == 1 || listed.wait(10000));
    EXPECT_EQ(controller->projectsModel()->rowCount(), 4);
    shot("export-dialog");
    auto* model = controller->projectsModel();
    const auto checkedCount = [model] { return model->property("numberOfCheckedItems").toInt(); };
    const auto rowNames = [model] {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->data(model->index(row, 0), projectsIO::ProjectsIOModel::Name).toString();
        return names;
    };
    // The column headers are the program's value labels, in the list's column order; a click on
    // one sorts by it, ascending first, then descending, and sets the other headers back.
    QList<QQuickItem*> headers;
    collect(window->contentItem(), "projectsColumnHeader", headers);
    std::sort(headers.begin(), headers.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).x() < b->mapToScene({}).x(); });
    QStringList headerTexts;
    for (QQuickItem* header : std::as_const(headers))
        headerTexts << header->property("text").toString();
    EXPECT_EQ(headerTexts, QStringList({"Name", "Size", "Created", "Modified"}));
    ASSERT_EQ(headers.size(), 4);
    const QStringList byName{"East plot", "North field", "River meadow", "Trial 2024"};
    click(window, headers[0]);
    EXPECT_EQ(headers[0]->property("stateIndex").toInt(), 1);
    EXPECT_TRUE(showsItem(headers[0], "ascIcon"));
    EXPECT_EQ(rowNames(), byName);
    click(window, headers[0]);
    EXPECT_EQ(headers[0]->property("stateIndex").toInt(), 2);
    EXPECT_TRUE(showsItem(headers[0], "descIcon"));
    EXPECT_EQ(rowNames(), QStringList(byName.crbegin(), byName.crend()));
    click(window, headers[1]);
    EXPECT_EQ(headers[1]->property("stateIndex").toInt(), 1);
    EXPECT_EQ(headers[0]->property("stateIndex").toInt(), 0);
    EXPECT_FALSE(showsItem(headers[0], "ascIcon") || showsItem(headers[0], "descIcon"));
    click(window, headers[0]);
    EXPECT_EQ(rowNames(), byName);
    // The row texts stand in the columns of their headers, whole.
    QList<QQuickItem*> names;
    collect(window->contentItem(), "projectName", names);
    ASSERT_EQ(names.size(), 4);
    EXPECT_NEAR(names[0]->mapToScene({}).x(), headers[0]->mapToScene({}).x(), 2.0);
    QList<QQuickItem*> texts = names;
    collect(window->contentItem(), "projectColumnText", texts);
    ASSERT_EQ(texts.size(), 16);
    for (QQuickItem* text : std::as_const(texts))
        EXPECT_FALSE(text->property("truncated").toBool()) << text->property("text").toString().toStdString();

    // The header's toggle: everything is checked, so it unchecks all, then checks all again.
    QQuickItem* exportButton = findItem(window, "exportButton");
    ASSERT_TRUE(exportButton);
    QObject* folderDialog = window->findChild<QObject*>("exportFolderDialog");
    ASSERT_TRUE(folderDialog);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(checkedCount(), 4);
    click(window, findItem(window, "toggleAllButton"));
    EXPECT_EQ(checkedCount(), 0);
    EXPECT_FALSE(exportButton->isEnabled());
    EXPECT_EQ(findItem(window, "selectionInfo")->property("text").toString(), "No projects selected");
    // Nothing checked: Enter opens no folder dialog.
    QTest::keyClick(window, Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_FALSE(folderDialog->property("visible").toBool());
    click(window, findItem(window, "toggleAllButton"));
    EXPECT_EQ(checkedCount(), 4);
    EXPECT_TRUE(exportButton->isEnabled());
    // A row's box and its entry follow each other.
    QList<QQuickItem*> boxes;
    collect(window->contentItem(), "projectCheckBox", boxes);
    ASSERT_EQ(boxes.size(), 4);
    click(window, boxes[1]);
    EXPECT_EQ(checkedCount(), 3);
    EXPECT_FALSE(model->data(model->index(1, 0), projectsIO::ProjectsIOModel::Checked).toBool());
    EXPECT_FALSE(boxes[1]->property("checked").toBool());
    click(window, findItem(window, "toggleAllButton"));  // some checked: unchecks all
    EXPECT_EQ(checkedCount(), 0);
    EXPECT_FALSE(boxes[0]->property("checked").toBool());
    click(window, boxes[1]);
    EXPECT_EQ(checkedCount(), 1);
    EXPECT_TRUE(model->data(model->index(1, 0), projectsIO::ProjectsIOModel::Checked).toBool());
    click(window, findItem(window, "toggleAllButton"));  // the opposite of the click before
    EXPECT_EQ(checkedCount(), 4);
    // The advanced box flips the controller's choice.
    click(window, findItem(window, "excludeDataBox"));
    EXPECT_TRUE(controller->excludeData());
    click(window, findItem(window, "excludeDataBox"));
    EXPECT_FALSE(controller->excludeData());

    // The help article's link under the list opens the product's page.
    QQuickItem* link = findItem(window, "projectsLearnMoreLink");
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->property("link").toUrl(), QUrl("https://help.example.org/projects"));
    TestUrlReceiver browser;
    QDesktopServices::setUrlHandler("https", &browser, "open");
    click(window, link);
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>({QUrl("https://help.example.org/projects")}));
    // Enter as the main button: the folder dialog opens.
    EXPECT_FALSE(folderDialog->property("visible").toBool());
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return folderDialog->property("visible").toBool(); }, 5000));
    QMetaObject::invokeMethod(folderDialog, "close");

    // The group-type menu tells its whole text while the pointer rests on it.
    QQuickItem* menuArea = findItem(window, "groupTypeMenuArea");
    ASSERT_TRUE(menuArea);
    auto* tip = menuArea->property("toolTip").value<QObject*>();
    ASSERT_TRUE(tip);
    QTest::mouseMove(window, menuArea->mapToScene(QPointF(menuArea->width() / 2, menuArea->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("visible").toBool(); }, 3000));
    EXPECT_EQ(tip->property("text").toString(), "All projects");
    // Choosing farms shows the entry box at its first entry, "Any".
    click(window, findItem(window, "groupTypeMenu"));
    const QByteArray farmItem = "groupTypeItem" + QByteArray::number(int(ProjectGroupType::FARM));
    QQuickItem* farms = settledItem(window, farmItem.constData());
    ASSERT_TRUE(farms);
    // Only the selected type is ticked.
    QList<QQuickItem*> ticks;
    collect(window->contentItem(), "groupTypeTick", ticks);
    EXPECT_EQ(std::count_if(ticks.cbegin(), ticks.cend(), [](QQuickItem* tick) { return tick->opacity() > 0; }), 1);
    QList<QQuickItem*> firstTick;
    collect(findItem(window, "groupTypeItem0"), "groupTypeTick", firstTick);
    ASSERT_EQ(firstTick.size(), 1);
    EXPECT_GT(firstTick[0]->opacity(), 0.0);
    click(window, farms);
    EXPECT_EQ(controller->projectGroup(), ProjectGroupType::FARM);
    QQuickItem* entryBox = findItem(window, "groupEntryBox");
    ASSERT_TRUE(entryBox);
    EXPECT_EQ(controller->groupEntries().first(), projectsIO::ProjectsIOModel::anyEntryText());
    EXPECT_EQ(entryBox->property("displayText").toString(), projectsIO::ProjectsIOModel::anyEntryText());
    EXPECT_EQ(controller->projectsModel()->rowCount(), 3);    shot("export-dialog-filtered-by-farm");
    click(window, entryBox);
    QQuickItem* hilltop = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (hilltop = visibleText(window->contentItem(), "Hilltop")) != nullptr; }, 3000));
    click(window, hilltop);
    EXPECT_EQ(controller->groupEntry(), "Hilltop");
    // A filter shows its projects in the order they were listed in, whatever the last sort.
    const auto sortedRowNames = [&rowNames] {
        QStringList names = rowNames();
        names.sort();
        return names;
    };
    EXPECT_EQ(sortedRowNames(), QStringList({"North field", "River meadow"}));
    click(window, findItem(window, "groupTypeMenu"));
    QQuickItem* all = settledItem(window, "groupTypeItem0");
    ASSERT_TRUE(all);
    click(window, all);
    EXPECT_EQ(controller->projectGroup(), ProjectGroupType::NONE);
    EXPECT_FALSE(findItem(window, "groupEntryBox"));
    EXPECT_EQ(sortedRowNames(), byName);
    EXPECT_EQ(checkedCount(), 4);
    // While the program is busy the dialog takes no clicks.
    {
        const std::shared_ptr<BusyStateHandle> handle = busy.createHandle();
        handle->setBusyState(BusyStateController::BUSY);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !exportButton->isEnabled(); }, 2000));
        click(window, findItem(window, "toggleAllButton"));
        EXPECT_EQ(checkedCount(), 4);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return exportButton->isEnabled(); }, 2000));
    // Escape leaves, as Cancel does.
    QObject* exportDialog = window->findChild<QObject*>("export");
    ASSERT_TRUE(exportDialog);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !exportDialog->property("visible").toBool(); }, 2000));

    // The import dialog over an archive of a stored project: listed as a duplicate, unchecked.
    QSignalSpy exported(&backend, &projectsIO::ProjectsIOBackend::exportFinished);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"),
                           {QVariantHash{{"projectId", storage->projects().front()->uuid()}, {"projectName", "x"}}}, false);
    ASSERT_TRUE(exported.count() == 1 || exported.wait(10000));
    const QString archive = QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)).entryInfoList(QDir::Files).first().absoluteFilePath();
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
    QSignalSpy importListed(importer, &projectsIO::ProjectsIOControllerBase::projectsModelChanged);
    ASSERT_TRUE(importListed.count() == 1 || importListed.wait(10000));
    ASSERT_EQ(importer->projectsModel()->rowCount(), 1);
    EXPECT_FALSE(importer->projectsModel()->data(importer->projectsModel()->index(0, 0),
                                                  projectsIO::ProjectsIOModel::Checked).toBool());
    shot("import-dialog");
    // Nothing checked: Enter imports nothing.
    QSignalSpy imported(&backend, &projectsIO::ProjectsIOBackend::importFinished);
    QTest::keyClick(window, Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_EQ(imported.count(), 0);
    EXPECT_TRUE(findItem(window, "projectsLearnMoreLink")->isVisible());
    QQuickItem* duplicate = findItem(window, "projectName");
    ASSERT_TRUE(duplicate);
    EXPECT_TRUE(duplicate->property("text").toString().endsWith(" (duplicate)")) << duplicate->property("text").toString().toStdString();
    EXPECT_FALSE(findItem(window, "missingDataIcon"));
    // Room enough in the storage folder: no warning.
    EXPECT_EQ(importer->projectsSelectionStorageStatus(), application::ProjectsIOStorageStatus::STORAGE_OK);
    EXPECT_FALSE(findItem(window, "storageWarning"));
    // Its box enables the main button, the header's toggle unchecks it again.
    QQuickItem* importButton = findItem(window, "importButton");
    ASSERT_TRUE(importButton);
    EXPECT_FALSE(importButton->isEnabled());
    click(window, findItem(window, "projectCheckBox"));
    EXPECT_TRUE(importButton->isEnabled());
    click(window, findItem(window, "toggleAllButton"));
    EXPECT_FALSE(importButton->isEnabled());
    // Its own file dialog, for another choice after a failed listing, offers the archives (the
    // path dialog lists them in any letter case: ImportDialogs in ExportDialogsTest).
    QObject* fileDialog = window->findChild<QObject*>("projectsImportFileDialog");
    ASSERT_TRUE(fileDialog);
    EXPECT_EQ(fileDialog->property("fileFilters").toStringList(), QStringList({"KWZ (*.kwz)"}));
    // Escape leaves, as Cancel does.
    QObject* importDialog = window->findChild<QObject*>("projectsImportDialog");
    ASSERT_TRUE(importDialog);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !importDialog->property("visible").toBool(); }, 2000));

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
    QQuickItem* header = findItem(window, "headerText");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->property("text").toString(), "Import errors");
    EXPECT_TRUE(visibleText(window->contentItem(), "/data/other.kwz"));
    QObject* errorsDialog = window->findChild<QObject*>("projectsIOErrorsDialog");
    ASSERT_TRUE(errorsDialog);
    click(window, findItem(window, "errorsOkButton"));
    EXPECT_FALSE(errorsDialog->property("visible").toBool());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    app.product = nullptr;
}

// Many projects in the smallest window: the list scrolls within its height, the dialog stays
// inside the window, and the last project is reached with the wheel and unchecked by its box.
TEST_F(ScreensTest, ExportDialogListScrollsInTheSmallestWindow)
{
    for (int i = 0; i < 12; ++i) {
        data::storage::Project project;
        project.setUuid(QUuid::createUuid());
        project.setName(QString("Zone %1").arg(i + 10));
        ASSERT_TRUE(storage->saveProject(project));
    }
    // One whose raster is gone from the data folder.
    data::storage::Layer layer;
    layer.setUuid(QUuid::createUuid());
    layer.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    layer.setFileName("gone.tif");
    ASSERT_TRUE(storage->saveLayer(layer));
    data::storage::Project incomplete;
    incomplete.setUuid(QUuid::createUuid());
    incomplete.setName("Broken field");
    incomplete.addLayer(layer.uuid());
    ASSERT_TRUE(storage->saveProject(incomplete));
    const QByteArray qml = R"(
import QtQuick
import QtQuick.Window
import com.kwarel.ProjectsIO
Window {
    id: win
    required property QtObject appManager
    width: 1024; height: 768
    ProjectsExport { appManager: win.appManager; visible: true }
}
)";
    ASSERT_TRUE(load(qml)) << warnings.join("\n").toStdString();
    auto* controller = window->findChild<projectsIO::ProjectsIOController*>();
    ASSERT_TRUE(controller);
    QSignalSpy listed(controller, &projectsIO::ProjectsIOControllerBase::projectsModelChanged);
    ASSERT_TRUE(listed.count() == 1 || listed.wait(10000));
    QAbstractItemModel* model = controller->projectsModel();
    ASSERT_EQ(model->rowCount(), 17);
    shot("export-dialog-many-projects");
    // The incomplete project (first by name) is marked, and so is the selection holding it.
    QList<QQuickItem*> marks;
    collect(window->contentItem(), "missingDataIcon", marks);
    ASSERT_EQ(marks.size(), 1);
    QQuickItem* brokenRow = findItem(window, "projectRow0");
    ASSERT_TRUE(brokenRow);
    EXPECT_TRUE(showsItem(brokenRow, "missingDataIcon"));
    EXPECT_TRUE(visibleText(brokenRow, "Broken field"));
    EXPECT_TRUE(findItem(window, "missingDataWarning"));
    QList<QQuickItem*> brokenBox;
    collect(brokenRow, "projectCheckBox", brokenBox);
    ASSERT_EQ(brokenBox.size(), 1);
    click(window, brokenBox[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !findItem(window, "missingDataWarning"); }, 2000));
    click(window, brokenBox[0]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(window, "missingDataWarning") != nullptr; }, 2000));
    QQuickItem* panel = findItem(window, "dialogPanel");
    ASSERT_TRUE(panel);
    const QRectF inScene = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(inScene)) << inScene.width() << "x" << inScene.height();
    QQuickItem* list = findItem(window, "checkList");
    ASSERT_TRUE(list);
    EXPECT_LE(list->height(), 262 + 1);
    EXPECT_GT(list->property("contentHeight").toReal(), list->height());

    const QPointF over = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    const auto atEnd = [list] {
        return list->property("atYEnd").toBool();
    };
    for (int turn = 0; turn < 40 && !atEnd(); ++turn) {
        QWheelEvent wheel(over, window->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Turns a moment apart, as a hand makes them.
        wheel.setTimestamp(ulong(1000 + 200 * turn));
        QCoreApplication::sendEvent(window, &wheel);
        QTest::qWait(50);
    }
    ASSERT_TRUE(QTest::qWaitFor(atEnd, 2000)) << list->property("contentY").toReal();
    QQuickItem* last = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (last = findItem(window, "projectRow16")) != nullptr; }, 3000));
    QList<QQuickItem*> box;
    collect(last, "projectCheckBox", box);
    ASSERT_EQ(box.size(), 1);
    // Scrolled into the list's visible part, where a click reaches it.
    const QPointF centre = box[0]->mapToItem(list, QPointF(box[0]->width() / 2, box[0]->height() / 2));
    ASSERT_TRUE(centre.y() > 0 && centre.y() < list->height()) << centre.y();
    click(window, box[0]);
    EXPECT_FALSE(model->data(model->index(16, 0), projectsIO::ProjectsIOModel::Checked).toBool());
    EXPECT_EQ(model->property("numberOfCheckedItems").toInt(), 16);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

// True when the item or a visible item below it reads `text`.
static bool showsText(QQuickItem* item, const QString& text)
{
    QList<QQuickItem*> below{item};
    while (!below.isEmpty()) {
        QQuickItem* next = below.takeFirst();
        if (next->isVisible() && next->property("text").toString() == text)
            return true;
        below << next->childItems();
    }
    return false;
}

// The first visible item of that name below `under` that reads `text`.
static QQuickItem* itemShowing(QQuickItem* under, const char* name, const QString& text)
{
    QList<QQuickItem*> found;
    collect(under, name, found);
    for (QQuickItem* item : found)
        if (showsText(item, text))
            return item;
    return nullptr;
}

// A farm and a client given to a project in its settings page, with clicks: the store keeps
// them, the rows name them, and grouped by farm the project's card is in the farm's section.
TEST_F(ScreensTest, FarmAndClientAreAssignedInTheProjectSettings)
{
    dashboard.appendProjectGroup(ProjectGroupType::CLIENT, "Jensen");
    ASSERT_TRUE(load(kDashboardWindow)) << warnings.join("\n").toStdString();
    QTest::qWait(200);
    QQuickItem* card = itemShowing(window->contentItem(), "projectCard", "East plot");
    ASSERT_TRUE(card);
    QString eastPlot;
    for (const auto& project : storage->projects())
        if (project->name() == "East plot")
            eastPlot = project->uuid().toString(QUuid::WithoutBraces);
    ASSERT_FALSE(eastPlot.isEmpty());

    const struct {
        const char* row;
        QString value;
        ProjectGroupType kind;
    } picks[] = {{"groupRow1", "Valley", ProjectGroupType::FARM}, {"groupRow2", "Jensen", ProjectGroupType::CLIENT}};
    for (const auto& pick : picks) {
        // On a loaded machine the dashboard may still be laying its cards out when the first click
        // comes: the user clicks the card's settings button again when no page slid in.
        QQuickItem* page = nullptr;
        for (int attempt = 0; attempt < 3 && !page; ++attempt) {
            if (!find("projectSettingsPage")) {
                QList<QQuickItem*> buttons;
                collect(card, "projectSettingsButton", buttons);
                ASSERT_FALSE(buttons.isEmpty());
                QQuickItem* button = buttons.first();
                QPointF last(-1e9, -1e9);
                for (int wait = 0; wait < 100 && button->mapToScene(QPointF(0, 0)) != last; ++wait) {
                    last = button->mapToScene(QPointF(0, 0));
                    QTest::qWait(50);
                }
                click(window, button);
            }
            page = settledItem(window, "projectSettingsPage");
        }
        ASSERT_TRUE(page) << pick.row;
        click(window, settledItem(window, pick.row));
        ASSERT_TRUE(settledItem(window, "groupPickList")) << pick.row;
        // The value's text in the list, where the user clicks.
        QQuickItem* value = nullptr;
        QList<QQuickItem*> below{findItem(window, "groupValues")};
        while (!value && !below.isEmpty() && below.first()) {
            QQuickItem* next = below.takeFirst();
            if (next->isVisible() && next->property("text").toString() == pick.value)
                value = next;
            below << next->childItems();
        }
        ASSERT_TRUE(value) << pick.value.toStdString();
        click(window, value);
        QTest::qWait(200);
        const auto stored = storage->project(QUuid(eastPlot));
        ASSERT_TRUE(stored);
        const QUuid assigned = pick.kind == ProjectGroupType::FARM ? stored->farmId() : stored->clientId();
        EXPECT_EQ(groupEntities::name(*storage, pick.kind, assigned), pick.value) << pick.row;
        QTest::keyClick(window, Qt::Key_Backspace); // back to the project's settings
        QQuickItem* row = settledItem(window, pick.row);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->property("rightText").toString(), pick.value);
    }
    dashboard.dashboardSidebarController()->close();
    QTest::qWait(300);

    // Grouped by farm, chosen in the grouping menu: Valley holds its project and East plot.
    click(window, findItem(window, "groupingMenu"));
    QList<QQuickItem*> entries;
    collect(window->contentItem(), "toolbarMenuItem", entries);
    ASSERT_EQ(entries.size(), 6);
    click(window, entries[1]);
    QQuickItem* valley = nullptr;
    QList<QQuickItem*> sections;
    collect(window->contentItem(), "groupSection", sections);
    for (QQuickItem* section : sections)
        if (section->property("title").toString() == "Valley")
            valley = section;
    ASSERT_TRUE(valley);
    QList<QQuickItem*> cards;
    collect(valley, "projectCard", cards);
    EXPECT_EQ(cards.size(), 2);
    EXPECT_TRUE(itemShowing(valley, "projectCard", "East plot"));
    shot("dashboard-farm-assigned");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
}

#include "ScreensTest.moc"
