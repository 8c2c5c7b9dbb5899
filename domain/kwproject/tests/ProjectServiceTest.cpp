/*
 * Runs projects through opening, changing and closing, and checks after each stage both the live
 * objects and the records in storage. The loading tests first save layers and a project record,
 * then ask the ProjectService singleton to load it and run events until its callback has come.
 * What they inspect is the service's current project, the notices shown, the log and the progress
 * calls. The service, the factory's throw flag and the progress target are static state that
 * outlives a single test, so the fixture's teardown and the recorder's destructor put them back.
 * Other tests build an empty project directly or call the service's static group functions.
 */
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/BoundaryService.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"

#include <QGeoRectangle>

#include "LayerTestSupport.h"
#include "NotificationRecorder.h"
#include "testing/SharedData.h"

#include "core/ApplicationPaths.h"
#include "core/ProgressUpdater.h"
#include <QFile>
#include <QMutex>

#include "common/storage/Boundary.h"
#include "kwimage/ImageManager.h"

#include <QSignalSpy>
#include <QThread>

#include "utils/Log.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <sstream>
#include <stdexcept>

using application::LayerServiceErrorCode;
using layer_testing::q;

namespace {

// Creates layers of one otherwise unused kind, and throws while told to.
class ThrowingFactory : public AbstractLayerFactory {
public:
    // The flag is static because the factory object is handed over to LayerService, while the
    // tests and TearDown still have to switch it. It is atomic so that create() may read it on a
    // loading thread while the test thread writes it.
    static std::atomic_bool& armed()
    {
        static std::atomic_bool value{false};
        return value;
    }
    application::LayerType type() const override { return application::LayerType::ZONATION; }
    // Unarmed, it returns an empty result instead of a layer. The load then still succeeds, and
    // the project simply has no layer under that id, which the second half of the throwing test
    // relies on.
    LayerCreationResult create(const QString&, std::shared_ptr<ImageManager>, const data::storage::Layer&) override
    {
        if (armed()) {
            throw std::runtime_error("layer factory failed");
        }
        return {};
    }
};

// Records what the progress bar is told, from whichever thread.
class ProgressRecorder : public helpers::progress::ProgressTarget {
public:
    // Registers itself as the static target on construction, and the destructor sets the target to
    // null instead of restoring an earlier one. Keep one recorder alive at a time, and create it
    // before the load whose calls it should see.
    ProgressRecorder() { helpers::progress::ProgressTarget::setTarget(this); }
    ~ProgressRecorder() override { helpers::progress::ProgressTarget::setTarget(nullptr); }
    void startProgress(quint32 flags) override { add(QString("start %1").arg(flags)); }
    void setProgressMessage(const QString& message) override { add(message); }
    // Steps are written with two decimals, so the expected lists can compare plain text: a share
    // of 0.9 / 2 arrives as a float near 0.45 and is recorded as "+0.45".
    void incrementProgress(float step) override { add(QString("+%1").arg(step, 0, 'f', 2)); }
    void setProgress(float value) override { add(QString("=%1").arg(value, 0, 'f', 2)); }
    void completeProgress() override { add("complete"); }
    void stopProgress() override { add("stop"); }
    QStringList calls() const
    {
        QMutexLocker lock(&mutex);
        return recorded;
    }
    // What `watch` answered at each call, when it is set.
    QStringList watched() const
    {
        QMutexLocker lock(&mutex);
        return seen;
    }
    // Set this before the load starts: the assignment takes no lock, whereas add() may read it
    // from another thread.
    std::function<QString()> watch;

private:
    void add(const QString& call)
    {
        // The lock is held while `watch` runs too, which keeps entry n of `seen` matched to entry
        // n of `recorded` when `watch` was set from the start. For the same reason `watch` must
        // not call calls() or watched(): QMutex is not recursive by default, so that would
        // deadlock.
        QMutexLocker lock(&mutex);
        recorded.append(call);
        if (watch)
            seen.append(watch());
    }
    mutable QMutex mutex;
    QStringList recorded;
    QStringList seen;
};

class ProjectServiceTest : public layer_testing::ProjectFolderTest {
protected:
    // Runs even when an ASSERT ended the test early. The project is unloaded before the base class
    // tears down its part, since the singleton would otherwise carry an open project on into the
    // next test. The throw flag is cleared for the same reason.
    void TearDown() override
    {
        ProjectService::instance()->unloadCurrentProject();
        ThrowingFactory::armed() = false;
        layer_testing::ProjectFolderTest::TearDown();
    }

    // Stores a project record naming the given layers and boundary.
    QUuid storeRecord(const QList<QUuid>& layers, const QUuid& boundary = {}, int version = -2)
    {
        data::storage::Project record;
        record.setUuid(QUuid::createUuid());
        record.setName("North field");
        for (const QUuid& id : layers)
            record.addLayer(id);
        if (!boundary.isNull())
            record.setBoundary(boundary);
        // -2 means "leave the version the record was constructed with". It can't be -1 or 0,
        // because the tests store both of those as real versions.
        if (version != -2)
            record.setVersion(version);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value
        // and so can't be used in a function that returns one.
        EXPECT_TRUE(StorageProvider::storage()->saveProject(record));
        return record.uuid();
    }

    // Loads the project and runs events until `done` ran; answers how often it ran.
    int load(const QUuid& id, QObject* context)
    {
        int calls = 0;
        ProjectService::instance()->loadProject(id.toString(), application::ProjectState::DEFAULT, {}, context,
                                                [&calls] { ++calls; });
        layer_testing::waitUntil([&] { return calls > 0; }, 120000);
        // One more round of events after the first callback gives a second, queued one the chance
        // to be counted. Callers compare the result with 1, so both a missing and a repeated
        // callback fail the test; 0 means the wait ran out.
        QCoreApplication::processEvents();
        return calls;
    }
};

TEST_F(ProjectServiceTest, StoredProjectOpensInTheBackgroundWithItsLayersAndBoundary)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    auto& layers = LayerService::instance();
    QUuid orthoId;
    {
        // The layer and this image manager live only inside the block. Whatever the opened project
        // shows later therefore has to come from the saved record and the copied file, not from
        // objects left in memory.
        auto manager = std::make_shared<ImageManager>();
        std::unique_ptr<ImageLayer> layer(layers.createOrthomosaicLayer("Ortho", manager, {}, {}));
        // The layer has its file name from creation, so the raster is copied to that name first.
        // The image load in the next step reads it from there.
        ASSERT_TRUE(copyIn(ortho, layer->fileName()));
        ASSERT_EQ(layers.loadLayerImage(layer.get(), data + layer->fileName(), manager), LayerServiceErrorCode::NONE);
        ASSERT_EQ(layers.saveLayer(layer.get()), application::SaveResult::SUCCEEDED);
        orthoId = layer->id();
        manager->removeGeoTiffImage(orthoId);
    }
    const QUuid boundaryId = QUuid::createUuid();
    {
        BoundaryLayer boundary(boundaryId);
        ASSERT_TRUE(boundary.layerItemsController()
                        ->importFromFile(QUrl::fromLocalFile(q(fields)), geometry::VisualGeometryType::BOUNDARY)
                        .testFlag(helpers::layerItems::NONE));
        ASSERT_TRUE(boundary.saveItems());
        ASSERT_EQ(BoundaryService::saveBoundaryLayer(&boundary), application::SaveResult::SUCCEEDED);
    }
    ASSERT_TRUE(StorageProvider::storage()->boundary(boundaryId));
    const QUuid lost = QUuid::createUuid(); // named by the record, absent from the store
    const QUuid projectId = storeRecord({orthoId, lost}, boundaryId);

    QObject context;
    QSignalSpy changed(ProjectService::instance(), &ProjectService::currentProjectChanged);
    ProgressRecorder progress;
    // Which of the load's two notices the project's log file held when the bar was told something.
    const QString logFile = ApplicationPaths::projectLogFilePath(projectId.toString(QUuid::WithoutBraces));
    // Called from inside the progress calls, so it shows the log as it stood at that moment.
    // Without the flush, lines still buffered would look as if they had not been logged. A file
    // that can't be opened counts as empty text, which yields "--" for the calls before the
    // project's log exists.
    auto logged = [logFile] {
        corv::utils::flushLog();
        QFile file(logFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // Each progress call gets two characters, one per notice: "--" is neither, "L-" is the start
    // notice alone, and "LT" would be both. An expected "L-" at "complete" thus proves that the
    // total time had not been written yet.
    progress.watch = [logged] {
        const QString text = logged();
        return QString(text.contains("Loading project with name North field and id: ") ? "L" : "-") +
               QString(text.contains("Load: Total time: ") ? "T" : "-");
    };
    ASSERT_EQ(load(projectId, &context), 1);
    EXPECT_EQ(changed.count(), 1);
    // One layer left and the boundary: 0, a tenth, then two shares of 0.9 / 2.
    // The load's own steps come first (the snapshot's overviews of the opened project may follow).
    EXPECT_EQ(progress.calls().mid(0, 7), (QStringList{"start 2", QString("Loading project\u2026"), "=0.00", "=0.10",
                                                       "+0.45", "+0.45", "complete"}));
    // The start notice comes between 0 and a tenth; the total time once the bar is complete.
    EXPECT_EQ(progress.watched().mid(0, 7), (QStringList{"--", "--", "--", "L-", "L-", "L-", "L-"}));
    EXPECT_TRUE(logged().contains("Load: Total time: ")) << logged().toStdString();
    std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->id(), projectId.toString(QUuid::WithoutBraces));
    EXPECT_EQ(project->name(), "North field");
    // Qt delivers an object's queued signals and events in the thread the object belongs to. After
    // a load in the background, the project and its image manager must belong to the main thread,
    // or their events would not be handled by its event loop.
    EXPECT_EQ(project->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(project->imageManager()->thread(), QCoreApplication::instance()->thread());
    EXPECT_FALSE(project->isLoading());
    EXPECT_EQ(project->mapDisplayMode(), application::MapDisplayMode::NORMAL);

    auto* image = qobject_cast<ImageLayer*>(project->layer(orthoId));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->displayName(), "Ortho");
    EXPECT_EQ(image->parent(), project->projectData());
    // The record named two layers and a boundary, yet the model has one row: the lost layer was
    // dropped, and the boundary layer is kept outside this model. layerNames() below does include
    // the boundary's name.
    EXPECT_EQ(project->layersModel()->rowCount(), 1);
    EXPECT_EQ(project->layer(lost), nullptr);
    ASSERT_NE(project->boundaryLayer(), nullptr);
    EXPECT_EQ(project->boundaryLayer()->id(), boundaryId);
    EXPECT_GT(project->boundaryLayer()->numBoundaries(), 0);
    EXPECT_NE(project->boundaryModel(), nullptr);
    EXPECT_EQ(project->layerNames(), (QSet<QString>{"Ortho", project->boundaryLayer()->displayName()}));

    // The record lost the uuid of the missing layer, in the store too.
    const auto stored = StorageProvider::storage()->project(projectId);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->layers(), QList<QUuid>{orthoId});
    EXPECT_EQ(stored->boundary(), boundaryId);

    // Renaming after loading stores the layer.
    QSignalSpy storedLayers(project.get(), &Project::onLayerStored);
    // Names are trimmed before use: "  Orthomosaic  " is stored as "Orthomosaic". A name of blanks
    // only is refused with false, and the stored name stays as it was.
    EXPECT_TRUE(project->renameLayer(orthoId, "  Orthomosaic  "));
    EXPECT_FALSE(project->renameLayer(orthoId, "   "));
    EXPECT_EQ(StorageProvider::storage()->layer(orthoId)->displayName(), "Orthomosaic");
    EXPECT_GE(storedLayers.count(), 1);

    // Closing removes the project's temporary folder and nothing beside it.
    const QString orthoFile = image->fileName();
    const QString projectTemp = ApplicationPaths::tempPath() + project->id();
    ASSERT_TRUE(QDir().mkpath(projectTemp + "/sub"));
    QFile scratch(projectTemp + "/sub/scratch.bin");
    ASSERT_TRUE(scratch.open(QIODevice::WriteOnly));
    scratch.close();
    QSignalSpy closing(project.get(), &Project::projectAboutToBeClosed);
    // These two observe the project and its image manager without keeping them alive, so they can
    // tell afterwards whether closing really destroyed both.
    QPointer<Project> guard(project.get());
    std::weak_ptr<ImageManager> images = project->imageManager();
    // The test's own shared pointer has to go before the unload. While it is held the project
    // would outlive the closing, and the checks on `guard` and `images` would fail.
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(images.expired());
    EXPECT_FALSE(QDir(projectTemp).exists());
    EXPECT_TRUE(QDir(ApplicationPaths::tempStoragePath()).exists());
    EXPECT_TRUE(exists(orthoFile)); // closing keeps the project's data
    EXPECT_FALSE(ProjectService::instance()->currentProject());
    // One signal for the opening and one for the closing.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ProjectServiceTest, RecordsThatCannotOpenStillFinish)
{
    struct Case {
        const char* name;
        int version; // -2: a record that is not stored at all
        QList<notification::Code> shown;
    };
    const QList<Case> cases{
        {"missing", -2, {}},
        {"foreign", -1, {notification::Code::INVALID_PROJECT_FILE}},
        {"version 0", 0, {notification::Code::PROJECT_VERSION_NOT_SUPPORTED}},
        {"version 32", 32, {notification::Code::PROJECT_VERSION_NOT_SUPPORTED}},
    };
    // Every case calls back exactly once and leaves no current project. They differ in what the
    // user sees: an id without a record stays silent, version -1 is reported as an invalid file,
    // and 0 and 32 as unsupported versions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUuid id = c.version == -2 ? QUuid::createUuid() : storeRecord({}, {}, c.version);
        NotificationRecorder recorder;
        QObject context;
        int calls = 0;
        // Answered at once, before any event runs.
        ProjectService::instance()->loadProject(id.toString(), application::ProjectState::DEFAULT, {}, &context,
                                                [&calls] { ++calls; });
        EXPECT_EQ(calls, 1);
        // Lets notices that were queued on the event loop arrive before the recorder is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder.codes(), c.shown);
        EXPECT_FALSE(ProjectService::instance()->currentProject());
    }

    // Without a context or a callback nothing is loaded and nothing is called.
    const QUuid id = storeRecord({});
    int calls = 0;
    ProjectService::instance()->loadProject(id.toString(), application::ProjectState::DEFAULT, {}, nullptr,
                                            [&calls] { ++calls; });
    QObject context;
    ProjectService::instance()->loadProject(id.toString(), application::ProjectState::DEFAULT, {}, &context, {});
    // The condition never becomes true, so this waits out its whole span. A load that had been
    // started in spite of the missing argument would get time to call back or to install its
    // project.
    layer_testing::waitUntil([] { return false; }, 200);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ProjectService::instance()->currentProject());
}

TEST_F(ProjectServiceTest, ALoadThatThrowsStillRunsDoneAndInstallsNothing)
{
    // The factory has to be registered before the load, which finds it through the layer type. The
    // record saved below carries ZONATION as an integer, and that is what leads the load to this
    // factory's create().
    LayerService::instance().setupLayerFactory(std::make_shared<ThrowingFactory>());
    ThrowingFactory::armed() = true;
    auto zonation = std::make_unique<data::storage::Layer>();
    zonation->setUuid(QUuid::createUuid());
    zonation->setLayerType(static_cast<int>(application::LayerType::ZONATION));
    zonation->setDisplayName("zones");
    ASSERT_TRUE(StorageProvider::storage()->saveLayer(*zonation));
    const QUuid id = storeRecord({zonation->uuid()});

    QObject context;
    QSignalSpy changed(ProjectService::instance(), &ProjectService::currentProjectChanged);
    {
        // Scoped to the failing load, so that its last entry belongs to that load and the second
        // one below is not recorded.
        ProgressRecorder progress;
        EXPECT_EQ(load(id, &context), 1);
        EXPECT_EQ(progress.calls().last(), "complete"); // the bar does not stay up
    }
    EXPECT_FALSE(ProjectService::instance()->currentProject());
    EXPECT_EQ(changed.count(), 0);

    // The next load goes through: a failed one leaves nothing behind.
    ThrowingFactory::armed() = false;
    EXPECT_EQ(load(id, &context), 1);
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project);
    EXPECT_EQ(project->layer(zonation->uuid()), nullptr); // the factory made no layer
}

// A project has one boundary layer: a second one added takes over as the boundary layer, with an
// error in the log, and is the one the stored project names.
TEST_F(ProjectServiceTest, LayersAddedAfterLoadingAreStoredAndASecondBoundaryTakesOver)
{
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Empty", {});
    EXPECT_EQ(project->mapDisplayMode(), application::MapDisplayMode::NORMAL);
    ASSERT_TRUE(project->storeProject());
    QSignalSpy boundaryChanged(project.get(), &Project::boundaryModelChanged);

    // addLayer() takes over the raw pointer, also when it refuses the layer, so the test deletes
    // none of the three it creates.
    auto* first = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(first);
    EXPECT_EQ(project->boundaryLayer(), first);
    std::ostringstream log;
    corv::utils::logToConsole();
    // The log is diverted to a local stream only around the second addLayer(). Setting it back to
    // null right afterwards keeps other output out of the captured text and leaves the logger no
    // pointer to a stream that ends with the test.
    corv::utils::setLogConsoleStream(&log);
    auto* second = new BoundaryLayer(QUuid::createUuid());
    project->addLayer(second);
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_EQ(project->boundaryLayer(), second);
    EXPECT_NE(log.str().find("There could be only one boundary layer per project after migration to project "
                             "versionV30. Retry migration of boundaries."),
              std::string::npos)
        << log.str();
    EXPECT_EQ(boundaryChanged.count(), 2); // first in, second in

    // A second layer with a held id is refused and deleted.
    auto* twin = new BoundaryLayer(second->id());
    QPointer<BoundaryLayer> twinGuard(twin);
    project->addLayer(twin);
    EXPECT_EQ(project->boundaryLayer(), second);
    // A deleteLater() is not carried out by merely running on: Qt holds it back as a
    // DeferredDelete event until control returns to the event loop. Sending that event type
    // explicitly makes the deletion happen here, so the guard can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(twinGuard.isNull());

    const auto stored = StorageProvider::storage()->project(QUuid(project->id()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->boundary(), second->id());
    // The first boundary layer does not come back when the one that replaced it is removed: the
    // project then has no boundary, and its stored record is updated without a separate
    // storeProject() call.
    project->removeLayer(second->id());
    EXPECT_EQ(project->boundaryLayer(), nullptr);
    EXPECT_TRUE(StorageProvider::storage()->project(QUuid(project->id()))->boundary().isNull());
}

} // namespace

namespace {

// Three stored layers take three different paths. "Surface" has a readable raster and opens with
// data. "Broken" has a file that is no raster, so it is reported and left out. "Gone" has no file
// at all and opens as an empty layer without a notice.
TEST_F(ProjectServiceTest, LayersThatFailToLoadAreCountedAndTheRestOpens)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    // A stored image layer over the named file in the data folder.
    auto storeLayer = [](const QString& name, const QString& file) {
        data::storage::Layer stored;
        stored.setUuid(QUuid::createUuid());
        stored.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        stored.setImageType(0);
        stored.setDisplayName(name);
        stored.setFileName(file);
        EXPECT_TRUE(StorageProvider::storage()->saveLayer(stored));
        return stored.uuid();
    };
    ASSERT_TRUE(copyIn(dsm, "img_dsm.tif"));
    QFile broken(data + "img_broken.tif");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a raster");
    broken.close();
    const QUuid good = storeLayer("Surface", "img_dsm.tif");
    const QUuid unreadable = storeLayer("Broken", "img_broken.tif");
    const QUuid absent = storeLayer("Gone", "img_absent.tif");
    const QUuid id = storeRecord({good, unreadable, absent});

    NotificationRecorder recorder;
    QObject context;
    corv::utils::LogErrorRecorder errors(64);
    ASSERT_EQ(load(id, &context), 1);
    auto project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project);
    // The log names the image and the layer's file; the reason goes to the user.
    const std::string brokenPath = (data + "img_broken.tif").toStdString();
    const std::vector<std::string> logged = errors.lines();
    // The full path appears twice because both the image and the layer are named by it. The user's
    // message below gives only the layer's display name and the bare file name.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Failed to load image " + brokenPath + " for layer: " + brokenPath),
              logged.end())
        << ::testing::PrintToString(logged);
    EXPECT_EQ(recorder.codes(), QList<notification::Code>{notification::Code::PROJECT_LOAD_FAIL});
    // The message gives the count, names the layer and says why; the log no extra line of it.
    ASSERT_EQ(recorder.published.size(), 1);
    const QString message = recorder.published.first()->message;
    EXPECT_TRUE(message.endsWith(" could not be loaded. Layer 'Broken': its file img_broken.tif is damaged: it cannot "
                                 "be read as a map image."))
        << message.toStdString();
    // rfind with position 0 can match only at the very start, so this counts lines beginning with
    // "Load: ".
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(), [](const std::string& line) { return line.rfind("Load: ", 0) == 0; }),
              0)
        << ::testing::PrintToString(logged);
    ASSERT_NE(project->layer(good), nullptr);
    EXPECT_TRUE(project->layer(good)->dataItemAvailable());
    EXPECT_EQ(project->layer(unreadable), nullptr);
    // A layer whose raster is missing opens without data, to be reported as missing later.
    ASSERT_NE(project->layer(absent), nullptr);
    EXPECT_FALSE(project->layer(absent)->dataItemAvailable());
    // "Surface" and "Gone"; the damaged layer has no row.
    EXPECT_EQ(project->layersModel()->rowCount(), 2);
    EXPECT_TRUE(exists("img_broken.tif")); // a failed load deletes nothing

    // Selection goes through the layer list and is announced by the project.
    QSignalSpy selected(project.get(), &Project::selectedLayerChanged);
    // Adding an empty list must not touch the selection.
    project->addLayers({});
    EXPECT_EQ(selected.count(), 0);
    project->setSelectedLayer(good);
    EXPECT_EQ(project->selectedLayer(), project->layer(good));
    // ASSERT, because the next line indexes the first recorded signal.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).value<AbstractLayer*>(), project->layer(good));
    project->setSelectedLayer();
    EXPECT_EQ(project->selectedLayer(), nullptr);

    // Removing a layer after loading drops it from the model and from the stored record.
    project->removeLayer(absent);
    EXPECT_EQ(project->layersModel()->rowCount(), 1);
    // The damaged layer is still named in the record although the project did not open it, so
    // saving the project does not lose it. A uuid with no stored layer behind it is treated
    // differently: the load strips it from the record, as the first test shows.
    EXPECT_EQ(StorageProvider::storage()->project(id)->layers(), (QList<QUuid>{good, unreadable}));
}

} // namespace

// Closing a project remembers where the main map was looking; a map that never answers changes
// nothing.
TEST_F(ProjectServiceTest, ClosingAProjectStoresTheMainMapCentre)
{
    const QGeoCoordinate centre(46.8425, -91.9935);
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Centre", {}));
    MapService* maps = ProjectService::instance()->currentProject()->mapService();
    // Plays the part of the map view. Unloading asks for the viewport by signal, and on the same
    // thread this lambda answers within that emit, before the unload goes on. Only the LEFT map
    // answers, so that is the centre expected in the settings.
    QObject::connect(maps, &MapService::requestViewport, maps, [maps, centre](application::MapPosition map) {
        if (map == application::MapPosition::LEFT)
            emit maps->sendViewport(map, QGeoRectangle(centre, 0.01, 0.01), QSize(800, 600), centre, 15.0);
    });
    ProjectService::instance()->unloadCurrentProject();
    // The centre as the settings file keeps it.
    const auto storedCentre = [] {
        // NaN as the default makes a missing entry visible: a QGeoCoordinate built from NaN is
        // invalid, whereas a default of 0 would pass for a real place.
        auto* settings = MapSettings::instance();
        return QGeoCoordinate(settings->value("UserLocation", "LastMapCenterLat", qQNaN()).toDouble(),
                              settings->value("UserLocation", "LastMapCenterLng", qQNaN()).toDouble());
    };
    const QGeoCoordinate stored = storedCentre();
    ASSERT_TRUE(stored.isValid());
    EXPECT_NEAR(stored.latitude(), centre.latitude(), 1e-9);
    EXPECT_NEAR(stored.longitude(), centre.longitude(), 1e-9);

    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Silent", {}));
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_NEAR(storedCentre().latitude(), centre.latitude(), 1e-9);
}

TEST_F(ProjectServiceTest, RenamingAGroupValueRenamesTheFirstOfThatNameOnly)
{
    auto storage = StorageProvider::storage();
    QList<QUuid> ids;
    // Two farms share a name and differ only in their uuid, so the rename has to choose between
    // them.
    for (int i = 0; i < 2; ++i) {
        data::storage::Farm farm;
        farm.setUuid(QUuid::createUuid());
        farm.setName("North");
        ASSERT_TRUE(storage->saveFarm(farm));
        ids << farm.uuid();
    }
    // Asks the storage which farm it lists first instead of assuming the order of saving; "first"
    // in this test means first in farms().
    const QUuid first = storage->farms().front()->uuid();
    EXPECT_TRUE(ProjectService::renameProjectGroup(application::ProjectGroupType::FARM, "North", "North West"));
    QStringList names;
    // Each name is tagged by whether it belongs to that first farm, then the list is sorted, so
    // the comparison does not depend on the order in which farms() answers.
    for (const auto& farm : storage->farms())
        names << (farm->uuid() == first ? "first:" : "other:") + farm->name();
    names.sort();
    EXPECT_EQ(names, (QStringList{"first:North West", "other:North"}));
    EXPECT_FALSE(ProjectService::renameProjectGroup(application::ProjectGroupType::FARM, "Nobody", "X"));
    EXPECT_FALSE(ProjectService::renameProjectGroup(application::ProjectGroupType::NONE, "North", "X"));
    // "North" is the name of a farm here and no client was saved, so the search stays within the
    // requested kind.
    EXPECT_FALSE(ProjectService::renameProjectGroup(application::ProjectGroupType::CLIENT, "North", "X"));
}

TEST_F(ProjectServiceTest, AssigningAGroupValueAnswersTrueOnFailure)
{
    auto storage = StorageProvider::storage();
    const QUuid farm = QUuid::createUuid();
    const QUuid project = storeRecord({});
    // False is the success answer. The farm id was never saved as a farm, yet it is assigned, so
    // setProjectGroup() does not check that the group exists.
    EXPECT_FALSE(ProjectService::setProjectGroup(project.toString(), application::ProjectGroupType::FARM,
                                                 farm.toString(QUuid::WithoutBraces)));
    EXPECT_EQ(storage->project(project)->farmId(), farm);
    EXPECT_TRUE(storage->project(project)->clientId().isNull());

    // An unknown project answers true and stores nothing.
    const QUuid unknown = QUuid::createUuid();
    EXPECT_TRUE(ProjectService::setProjectGroup(unknown.toString(), application::ProjectGroupType::FARM,
                                                farm.toString(QUuid::WithoutBraces)));
    EXPECT_FALSE(storage->project(unknown));

    // An empty group id clears the assignment and saves.
    EXPECT_FALSE(ProjectService::setProjectGroup(project.toString(), application::ProjectGroupType::FARM, QString()));
    // The same field held the farm's id a moment ago, so a null id shows that the clearing reached
    // the store.
    EXPECT_TRUE(storage->project(project)->farmId().isNull());
}
