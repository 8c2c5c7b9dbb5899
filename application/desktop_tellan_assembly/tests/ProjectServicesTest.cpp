// The services every opened project gets from the facade, and the project toolbar acting on the
// real open project through them.
#include "ApplicationFacade.h"
#include "ProjectServices.h"

#include "basemap_layer/BasemapLayerService.h"
#include "vadud_oravurov/services/VadudOravurovService.h"
#include "desktop_common/controllers/ProjectToolbarController.h"
#include "didar_adar/DidarAdarService.h"
#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/indexes/IndexService.h"
#include "import/ProcessingService.h"
#include "import/ScanImagesBackend.h"
#include "kwsatellite/helpers/UsageTermsHelper.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "mixpanel/MixpanelService.h"
#include "kwproject/services/project/ProjectService.h"
#include "plant_counting/PlantCountingService.h"
#include "PlantCountingServiceTestAccess.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/LayerItemsController.h"
#include "testing/SandboxedHome.h"

#include "TestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

// Waits for the index service's background work, and its disk need, which only tests ask for.
struct IndexServiceTestAccess {
    static void waitForWork(IndexService& service) { service.waitForWork(); }
    static qint64 neededBytes(qint64 sourceBytes) { return IndexService::neededBytes(sourceBytes); }
};


namespace application {
struct ApplicationFacadeTestAccess {
    // Runs the session-start report on its own, as often as a test wants; three calls on one
    // facade stand for three sessions further down.
    static void reportSessionStart(ApplicationFacade& facade) { facade.reportSessionStart(); }
};
} // namespace application

namespace {


// Services are published as QObject pointers in the project's property map, under their names. A
// name without an entry comes back as null, so callers check the result, or the qobject_cast of
// it, before use.
QObject* service(Project& project, const QString& name)
{
    return project.customProperties()->value(name).value<QObject*>();
}

// Gives each test a facade of its own in a sandboxed home. The home is declared first, so it is
// destroyed last, after the facade that may still use its folders.
struct FacadeFixture : ::testing::Test {
    tillora::testing::SandboxedHome home;
    std::unique_ptr<application::ApplicationFacade> facade;
    void SetUp() override
    {
        // The application object has to be there before the facade and its Qt objects are made.
        ensureApplication();
        facade = std::make_unique<application::ApplicationFacade>(nullptr);
        facade->init();
    }
    void TearDown() override
    {
        // The project is unloaded first, so that it goes away while the facade serving it still
        // exists.
        ProjectService::instance()->unloadCurrentProject();
        facade.reset();
    }
    // Makes an empty project with a fresh id and opens it through ProjectService, which is how the
    // facade comes to hear of it. The caller receives a shared owner: a test that expects the
    // project to be destroyed has to reset that pointer before it opens another project or
    // unloads.
    std::shared_ptr<Project> open(const QString& name)
    {
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), name, {}));
        // Read back from the service, so the callers' null checks test what was really opened.
        return ProjectService::instance()->currentProject();
    }
};

TEST_F(FacadeFixture, EveryOpenedProjectGetsItsOwnServicesBeforeQmlHears)
{
    // When QML hears of the new project its services are already there.
    QStringList seenByQml;
    // The lookup happens inside the signal handler: a service attached only after the signal would
    // be missing from the list. When the signal comes with no project open, the cast gives null
    // and nothing is recorded.
    QObject::connect(facade.get(), &application::ApplicationFacade::currentProjectChanged, facade.get(), [&] {
        if (auto* project = qobject_cast<Project*>(facade->currentProject()))
            for (const QString& name : application::projectServiceNames())
                if (service(*project, name))
                    seenByQml << name;
    });
    auto first = open("First");
    ASSERT_TRUE(first);
    // Comparing whole lists also checks the number of signals: a second one for the same project
    // would append every name again and make the list twice as long.
    EXPECT_EQ(seenByQml, application::projectServiceNames());
    EXPECT_TRUE(qobject_cast<didar_adar::DidarAdarService*>(service(*first, "didarAdarService")));
    auto* plants = qobject_cast<plant_counting::PlantCountingService*>(service(*first, "plantCountingService"));
    ASSERT_TRUE(plants);
    // It follows the project it was made for: a back end in the plant-counting mode only.
    first->setProjectState(application::ProjectState::PLANT_COUNTING);
    // Both back-end checks follow the state change directly, with no event loop run between, so
    // the service has to create and drop its back end within setProjectState().
    EXPECT_NE(plants->plantCountingBackend(), nullptr);
    first->setProjectState(application::ProjectState::DEFAULT);
    EXPECT_EQ(plants->plantCountingBackend(), nullptr);
    EXPECT_TRUE(qobject_cast<basemap_layer::BasemapLayerService*>(service(*first, "basemapLayerService")));
    EXPECT_TRUE(qobject_cast<vadud_oravurov::services::VadudOravurovService*>(service(*first, "vadudOravurovService")));
    EXPECT_TRUE(qobject_cast<application::controllers::ProjectToolbarController*>(service(*first, "toolbarController")));
    EXPECT_TRUE(qobject_cast<IndexService*>(service(*first, "indexes")));
    auto* terms = qobject_cast<kwsatellite::helpers::UsageTermsHelper*>(service(*first, "usageTermsHelper"));
    ASSERT_TRUE(terms);
    // The expected text is taken for whatever language the run has, so the check does not depend
    // on the machine's locale.
    EXPECT_EQ(terms->copyrightText(), kwsatellite::helpers::UsageTermsHelper::textForLanguage(LocalizationService::language()));
    // A QPointer turns null when its object is destroyed, which is how the test sees that the
    // services went with their project.
    QPointer<QObject> firstToolbar = service(*first, "toolbarController");

    // Another project: a fresh set on the new one; the first project's go with it.
    first.reset();
    // The local pointer was reset just before this. Had it been kept, the first project would
    // still have an owner, and its toolbar would outlive the switch.
    auto second = open("Second");
    ASSERT_TRUE(second);
    EXPECT_TRUE(firstToolbar.isNull());
    for (const QString& name : application::projectServiceNames())
        EXPECT_TRUE(service(*second, name)) << name.toStdString();

    // No project: nothing attached, the last one's services gone with it.
    QPointer<QObject> secondToolbar = service(*second, "toolbarController");
    second.reset();
    // Again the test has given up its own pointer first, so unloading can destroy the project.
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_EQ(facade->currentProject(), nullptr);
    EXPECT_TRUE(secondToolbar.isNull());
}

// The import page's warnings and errors follow the interface language: a change of language
// rebuilds the open scan's texts.
TEST(ProjectServices, ScanTextsFollowTheInterfaceLanguage)
{
    ensureApplication();
    tillora::testing::SandboxedHome home;
    // Declared before the project, so it is destroyed after it: the dependencies and the context
    // both hold a plain pointer to this local object.
    LocalizationService localization(QCoreApplication::instance());
    // As the projects service opens a project: with the application's localization among its
    // dependencies.
    ProjectDependencies dependencies;
    dependencies.applicationObjectA = &localization;
    std::shared_ptr<Project> project = Project::createEmptyProject(QUuid::createUuid(), "Language", dependencies);
    application::ProjectServicesContext context;
    context.localization = &localization;
    // Attached directly, without a facade. Apart from the localization, the context keeps its
    // default values.
    application::attachProjectServices(project, context);
    auto* processing = qobject_cast<ProcessingService*>(service(*project, "processing"));
    ASSERT_TRUE(processing);
    ScanImagesBackend* scan = processing->createScanImagesBackend();
    ASSERT_TRUE(scan);
    // The spy starts after the scan back end is made, so texts built during its creation are not
    // counted.
    QSignalSpy rebuilt(scan, &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
    // The signal is emitted by hand and no language is switched, so this covers the link from
    // languageChanged to the rebuild, not the wording. Exactly one rebuild is expected; a
    // connection made twice would give 2.
    emit localization.languageChanged();
    EXPECT_EQ(rebuilt.count(), 1);
}

TEST_F(FacadeFixture, QmlReachesTheApplicationWideServices)
{
    // Looked up by string, as QML does. A property that was renamed or removed gives an invalid
    // QVariant, hence null, and the message names it.
    for (const char* name : {"pages", "projects", "settings", "dashboard", "projectsIOBackend", "mapSettings",
                             "overlayController", "mediaController", "apiProvider", "authProvider", "busyStateController",
                             "progressBackend", "notificationWindowBackend", "loginController"})
        EXPECT_NE(facade->property(name).value<QObject*>(), nullptr) << name;
}

TEST_F(FacadeFixture, ToolbarActsOnTheOpenProject)
{
    // All buttons are pressed on one project without a return to the default view in between, so
    // each row starts from the state the previous row left.
    auto project = open("Toolbar");
    ASSERT_TRUE(project);
    auto* toolbar = qobject_cast<application::controllers::ProjectToolbarController*>(service(*project, "toolbarController"));
    ASSERT_TRUE(toolbar);
    QSignalSpy processed(toolbar, &application::controllers::ProjectToolbarController::buttonClickProcessed);
    QSignalSpy canceled(toolbar, &application::controllers::ProjectToolbarController::buttonClickCanceled);
    QSignalSpy states(project.get(), &Project::projectStateChanged);

    using Button = application::ProjectToolbarButtonId;
    using State = application::ProjectState;
    struct Row {
        Button button;
        State state;
        application::MapDisplayMode display;  // INVALID: not looked at
    };
    // DOUBLE_SCREEN is listed twice on purpose. The first press comes from MEASURE and is checked
    // for the COMPARE state only; the second comes while already comparing and must give the
    // DOUBLE display. SPLIT_SCREEN then changes the display while the state stays COMPARE.
    const Row rows[] = {
        {Button::IMPORT, State::IMPORT, application::MapDisplayMode::INVALID},
        {Button::MEASURE_AREA, State::MEASURE, application::MapDisplayMode::INVALID},
        {Button::DOUBLE_SCREEN, State::COMPARE, application::MapDisplayMode::INVALID},
        {Button::DOUBLE_SCREEN, State::COMPARE, application::MapDisplayMode::DOUBLE},
        {Button::SPLIT_SCREEN, State::COMPARE, application::MapDisplayMode::SPLIT},
        {Button::BOUNDARY, State::BOUNDARY, application::MapDisplayMode::INVALID},
        {Button::DEFAULT_VIEW, State::DEFAULT, application::MapDisplayMode::INVALID},
    };
    int expected = 0;
    for (const Row& row : rows) {
        toolbar->buttonClicked(row.button);
        ++expected;
        // The spy is never cleared, so its size is compared with a running count: a press that
        // signals twice, or not at all, fails at its own row.
        EXPECT_EQ(processed.size(), expected) << int(row.button);
        EXPECT_EQ(processed.last().at(0).value<Button>(), row.button);
        EXPECT_EQ(project->projectState(), row.state) << int(row.button);
        if (row.display != application::MapDisplayMode::INVALID) {
            EXPECT_EQ(project->mapDisplayMode(), row.display) << int(row.button);
        }
    }
    // The seven rows pass through five different states: IMPORT, MEASURE, COMPARE, BOUNDARY and
    // DEFAULT. Five is therefore the least number of changes, and whether the repeated COMPARE
    // presses signal again is left open.
    EXPECT_GE(states.size(), 5);
    EXPECT_EQ(canceled.size(), 0);

    // An invalid button does nothing and says nothing.
    toolbar->buttonClicked(Button::INVALID);
    // The count is still 7, one for each row of the table.
    EXPECT_EQ(processed.size(), expected);
}

// The Indices button opens the index generator of the open project's own index service, and
// leaving the state closes it again.
TEST_F(FacadeFixture, IndicesButtonOpensTheProjectsIndexGenerator)
{
    auto project = open("Indices");
    ASSERT_TRUE(project);
    auto* indexes = qobject_cast<IndexService*>(service(*project, "indexes"));
    auto* toolbar = qobject_cast<application::controllers::ProjectToolbarController*>(service(*project, "toolbarController"));
    ASSERT_TRUE(indexes);
    ASSERT_TRUE(toolbar);
    // The generator is made on demand: nothing exists until the button is pressed.
    EXPECT_EQ(indexes->indexGeneratorBackend(), nullptr);
    toolbar->buttonClicked(application::ProjectToolbarButtonId::CREATE_INDICES);
    EXPECT_EQ(project->projectState(), application::ProjectState::INDEX);
    // Kept as a QPointer because the service's own pointer is cleared on leaving the state, while
    // the object may be destroyed later.
    QPointer<QObject> generator = indexes->indexGeneratorBackend();
    ASSERT_TRUE(generator);
    toolbar->buttonClicked(application::ProjectToolbarButtonId::DEFAULT_VIEW);
    EXPECT_EQ(indexes->indexGeneratorBackend(), nullptr);
    // Letting the background work end first keeps the next check from depending on its timing.
    IndexServiceTestAccess::waitForWork(*indexes);
    EXPECT_TRUE(generator.isNull());

    // The calculator opens from the service and takes the project to its state.
    indexes->initIndexCalculatorBackend();
    EXPECT_NE(indexes->indexCalculatorBackend(), nullptr);
    EXPECT_EQ(project->projectState(), application::ProjectState::INDEX_CALCULATOR);
}

// A counted result imported into the open project: the points of the annotation selected after
// the import; a selected annotation without a geometry is no imported result.
TEST_F(FacadeFixture, PlantCountingImportCountsOnlyASelectedGeometry)
{
    auto project = open("Counted");
    ASSERT_TRUE(project && project->annotationBackend());
    // The annotations of one layer, as selecting a layer gives the back end.
    LayerItemsController layerItems(QString(), 0, nullptr);
    auto* model = qobject_cast<AnnotationModel*>(layerItems.loadItemsModel());
    ASSERT_NE(model, nullptr);
    // The back end is lent a pointer to a local controller, which stands in for a layer selected
    // in the interface.
    project->annotationBackend()->setLayerItemsController(&layerItems);
    // Takes the pointer back on every way out, including a failed ASSERT, which returns early. The
    // guard is declared after the controller and so runs before the controller is destroyed.
    const auto release = qScopeGuard([&] { project->annotationBackend()->setLayerItemsController(nullptr); });
    const auto access = plant_counting::PlantCountingServiceTestAccess::accessOf(QPointer<Project>(project.get()));
    const QString folder = QString::fromStdString((home.path() / "counted").string());
    ASSERT_TRUE(QDir().mkpath(folder));
    using plant_counting::PlantCountingServiceTestAccess;
    const std::vector<plant_counting::CircleLabel> circles = {
        PlantCountingServiceTestAccess::circleAt(QGeoCoordinate(47.40, 8.50)),
        PlantCountingServiceTestAccess::circleAt(QGeoCoordinate(47.41, 8.51))};
    const QString counted = PlantCountingServiceTestAccess::writeGeoJson(folder, project->id(), circles, "Rows");
    ASSERT_FALSE(counted.isEmpty());
    // Two circles were written, so 2 is expected: the result counts points, not annotations.
    EXPECT_EQ(access.importAnnotation(counted), 2);

    // A file that imports nothing while an annotation without a geometry is selected.
    auto* bare = new AnnotationItem(nullptr, model);
    // The item is added and selected by hand, because the import that follows brings no annotation
    // of its own to select.
    model->addItem(bare);
    model->selectItemById(bare->id());
    // These two checks pin down the case. Without them the import could give the same answer for
    // another reason, such as nothing being selected.
    ASSERT_EQ(model->selectedItem(), bare);
    ASSERT_EQ(bare->geometry(), nullptr);
    QFile empty(folder + "/empty.geojson");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // The text is a well-formed FeatureCollection whose one feature has a null geometry, so the
    // file can be read but holds nothing to place on the map.
    empty.write(R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {}, "geometry": null}]})");
    // Closing writes out the buffered text before the import opens the file by its name.
    empty.close();
    EXPECT_EQ(access.importAnnotation(empty.fileName()), PlantCountingServiceTestAccess::kNothingImported);

    // This is the same file that gave 2 above, so the missing project is the only difference.
    EXPECT_EQ(plant_counting::PlantCountingServiceTestAccess::accessOf(nullptr).importAnnotation(counted),
              PlantCountingServiceTestAccess::kNoAnnotationBackend);
}

TEST_F(FacadeFixture, MagicToolBoundariesGoThroughABoundaryBackEndMadeForTheImport)
{
    auto project = open("Magic boundaries");
    ASSERT_TRUE(project);
    // Clearing the back end forces the import to make one itself, and gives the null checks after
    // each import a known starting point.
    project->setBoundaryBackend(nullptr);
    const auto access = application::magicToolAccess(QPointer<Project>(project.get()), project);
    const QString folder = QString::fromStdString((home.path() / "magic").string());
    ASSERT_TRUE(QDir().mkpath(folder));
    // Wraps the given features in a FeatureCollection and returns the file's path. The QFile is
    // closed by its destructor on return, so the text is on disk before a caller uses the path.
    const auto write = [&](const char* name, const char* features) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(R"({"type": "FeatureCollection", "features": [)") + features + "]}");
        return file.fileName();
    };
    // GeoJSON positions are longitude first, and a ring repeats its first position at the end:
    // five positions here describe the four corners of a square 0.01 degrees wide.
    const QString field = write("field.geo.json", R"({"type": "Feature", "properties": {}, "geometry": {"type": "Polygon",
        "coordinates": [[[9.50, 55.50], [9.51, 55.50], [9.51, 55.51], [9.50, 55.51], [9.50, 55.50]]]}})");
    const QString nothing = write("nothing.geo.json", "");

    // The answer of each import: the number created, -1 while none came.
    const auto import = [&](const QString& path, int visualType) {
        // Shared with the callback by value: should the wait time out, a late answer still writes
        // to memory that exists, although this lambda has returned.
        auto answer = std::make_shared<int>(-1);
        access.importBoundaries(path, visualType, [answer](int created) { *answer = created; });
        // The answer may come later, so the event loop runs for up to 60 seconds. Any value from 0
        // up ends the wait, a failed import's 0 included; after a timeout the function returns -1.
        EXPECT_TRUE(QTest::qWaitFor([&] { return *answer >= 0; }, 60000)) << path.toStdString();
        return *answer;
    };
    EXPECT_EQ(import(field, 2), 1);
    // An object released with deleteLater() is destroyed only when its deferred deletion is
    // handled. Sending those events now, for all objects, completes the removal before the back
    // end is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(project->boundaryBackend(), nullptr) << "the back end made for the import is removed after it";
    ASSERT_NE(project->boundaryLayer(), nullptr);
    EXPECT_EQ(project->boundaryLayer()->numBoundaries(), 1);

    // A file that adds nothing ends the import too, as failed, and leaves no back end behind.
    EXPECT_EQ(import(nothing, 4), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(project->boundaryBackend(), nullptr);

    // Without a project nothing can be created.
    int answer = -1;
    // No event loop is run here: the callback has to be called before importBoundaries() returns,
    // which is also why it can capture a local by reference.
    application::magicToolAccess(nullptr, {}).importBoundaries(field, 2, [&](int created) { answer = created; });
    EXPECT_EQ(answer, 0);
}

TEST(ProjectServices, NullProjectGetsNothing)
{
    ensureApplication();
    // There is no result to compare; the test passes when the call returns normally for a null
    // project and a default context.
    application::attachProjectServices(nullptr, {});
}

} // namespace

namespace {

using application::mixpanel::keyText;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// The events sent, by name, with their properties.
QList<QMultiMap<QString, QVariant>> sentEvents(const QSignalSpy& spy, MixpanelEventType type)
{
    QList<QMultiMap<QString, QVariant>> events;
    // Each recorded call holds the event's name first and its properties second. Matches are kept
    // in the order they were sent, so first() is the oldest event and last() the newest.
    for (const auto& call : spy)
        if (call.at(0).toString() == keyText(type))
            events << call.at(1).value<QMultiMap<QString, QVariant>>();
    return events;
}

// Plays three sessions by running the report three times on one facade. The spy is not cleared
// between them, so the sizes are running totals: 1, 2 and 3 session starts go with 1, 1 and 2
// updates.
TEST_F(FacadeFixture, SessionStartReportsOnceAndAnUpdateOnlyWhenTheVersionChanged)
{
    // Created after the fixture's init(), so events sent while the facade was set up are not
    // counted.
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    ApplicationSettings* settings = ApplicationSettings::instance();
    settings->setLastApplicationVersion(QString());
    // Gives the run a version when there is no Product. 1.2.3 differs from the cleared value and
    // from the 0.9.0 stored later, so both count as a change.
    if (!Product::instance())
        QCoreApplication::setApplicationVersion("1.2.3");

    // First session of the installation: an update from nothing, the version remembered.
    application::ApplicationFacadeTestAccess::reportSessionStart(*facade);
    const auto started = sentEvents(sent, MixpanelEventType::SESSION_STARTED);
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started.first().contains(keyText(MixpanelProperty::SESSION_START_DATE)));
    EXPECT_EQ(started.first().value(keyText(MixpanelProperty::NUMBER_OF_DASHBOARD_PROJECTS)).toInt(), 0);
    EXPECT_FALSE(started.first().value(keyText(MixpanelProperty::APPLICATION_ID)).toString().isEmpty());
    // The installation's id goes with every later event too.
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECT_RENAMED, {});
    // Starting an event only opens it; finishing sends it. The spy is read directly afterwards, so
    // the event has to be out when this call returns.
    MixpanelEventsHelper::finishEvent(MixpanelEventType::PROJECT_RENAMED);
    EXPECT_EQ(sentEvents(sent, MixpanelEventType::PROJECT_RENAMED).last().value(keyText(MixpanelProperty::APPLICATION_ID)),
              started.first().value(keyText(MixpanelProperty::APPLICATION_ID)));
    const auto updated = sentEvents(sent, MixpanelEventType::APPLICATION_UPDATED);
    ASSERT_EQ(updated.size(), 1);
    EXPECT_EQ(updated.first().value(keyText(MixpanelProperty::OLD_APPLICATION_VERSION)).toString(), QString());
    // The version is taken from the event and not compared with a literal, because with a Product
    // present it need not be 1.2.3.
    const QString version = updated.first().value(keyText(MixpanelProperty::NEW_APPLICATION_VERSION)).toString();
    EXPECT_EQ(settings->lastApplicationVersion(), version);
    // The report also opens the event that ends the session, which stays pending until something
    // finishes it.
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(MixpanelEventType::SESSION_ENDED));

    // The next session of the same version: no update.
    application::ApplicationFacadeTestAccess::reportSessionStart(*facade);
    EXPECT_EQ(sentEvents(sent, MixpanelEventType::SESSION_STARTED).size(), 2);
    EXPECT_EQ(sentEvents(sent, MixpanelEventType::APPLICATION_UPDATED).size(), 1);

    // An older version stored: reported as the update's old version, and a new installation id.
    settings->setLastApplicationVersion("0.9.0");
    // Read before the report, because an update replaces the id in the settings.
    const QString idBefore = settings->applicationId();
    application::ApplicationFacadeTestAccess::reportSessionStart(*facade);
    const auto again = sentEvents(sent, MixpanelEventType::APPLICATION_UPDATED);
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again.last().value(keyText(MixpanelProperty::OLD_APPLICATION_VERSION)).toString(), "0.9.0");
    EXPECT_NE(settings->applicationId(), idBefore);
    // Finishes the event the reports left pending, so that it is not carried into a later test
    // through the helper's static interface.
    MixpanelEventsHelper::finishEvent(MixpanelEventType::SESSION_ENDED);
}

TEST_F(FacadeFixture, SigningOutIsReportedByTheSettingsPageItCameFrom)
{
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    // Opened with the settings page; a failed sign-out leaves it as it was.
    MixpanelEventsHelper::startEvent(MixpanelEventType::APP_SETTINGS_CLOSED, {{MixpanelProperty::LOGOUT, false}});
    // The controller's signals are emitted by hand, so no account or server is involved. They come
    // between the start and the finish of the settings event, which is the only time it can still
    // be changed.
    emit facade->loginController()->logoffDone(false);
    emit facade->loginController()->logoffDone(true);
    MixpanelEventsHelper::finishEvent(MixpanelEventType::APP_SETTINGS_CLOSED);
    const auto closed = sentEvents(sent, MixpanelEventType::APP_SETTINGS_CLOSED);
    // Signing out changes the open settings event instead of sending a second one: a single event
    // arrives, and its LOGOUT has gone from the initial false to true.
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed.first().value(keyText(MixpanelProperty::LOGOUT)).toBool());
}

} // namespace
