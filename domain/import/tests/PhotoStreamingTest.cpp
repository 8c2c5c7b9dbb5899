// Photo-streaming runs through the project's processing service: the worker makes its own
// pipeline, which is told to wait for further images; the run ends in an NDVI layer of the
// streamed mosaic, or, when its bands allow no NDVI, fails without a question and leaves nothing.
#include "import/ProcessingService.h"

#include "GeoTiffFixtures.h"
#include "ProjectLayers.h"
#include "ScriptedPipeline.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "qtgenerics/services/BackgroundService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using application::ImageLayerType;
using application::ProjectState;

// Chooses what the scripted pipeline writes as its mosaic: Multispectral holds the two bands an
// NDVI needs, so the run can finish, while Rgb has no NIR band and makes the index step fail.
enum class Mosaic { Multispectral, Rgb };

// The "max_threads" of the "pipeline" section of each configuration a pipeline was made with.
using MadeWith = std::shared_ptr<std::vector<std::string>>;

// A streaming pipeline that waits once for images, then writes its mosaic and surface model.
std::shared_ptr<ScriptedPipeline::Record> streamingRun(Mosaic mosaic,
                                                       MadeWith madeWith = std::make_shared<std::vector<std::string>>())
{
    // The factory, each pipeline it makes and the caller share this record, so a test can still
    // read it after the worker has destroyed its pipeline.
    auto record = std::make_shared<ScriptedPipeline::Record>();
    import::setPipelineFactory([record, mosaic, madeWith](const corv::config::Config& configuration, const QString&) {
        // Noted at the moment a pipeline is made. The fallback "absent" keeps a configuration
        // without the key apart from one that holds a value, so a run made with the wrong
        // configuration shows up in the list.
        madeWith->push_back(configuration.getString("pipeline", "max_threads", "absent"));
        auto pipeline = std::make_unique<ScriptedPipeline>(record);
        // Only the step with a callback writes anything; the empty ones just pass. The paths are
        // read from the record's settings when that step runs, because the run's settings are not
        // known yet when the factory is called.
        pipeline->script = {{1, {}}, {3, {}}, {4, {}},
                            {8, [mosaic](ScriptedPipeline& p) {
                                 const auto& settings = p.record().settings;
                                 // A failed ASSERT returns from this callback only, not from the
                                 // test: the outputs below then stay unset and the run goes on
                                 // without them. The band values 1000 and 3000 are what the NDVI
                                 // check later relies on.
                                 ASSERT_TRUE(mosaic == Mosaic::Multispectral
                                                 ? fixtures::writeTypedMultispectralGeoTiff(settings.orthomosaicPath,
                                                                                            300, 200, 1000, 3000)
                                                 : fixtures::writeRgbGeoTiff(settings.orthomosaicPath, 300, 200));
                                 // Half the mosaic's width and height (150 x 100 against 300 x
                                 // 200), so the run is also shown to accept a surface model whose
                                 // grid differs from the mosaic's.
                                 ASSERT_TRUE(fixtures::writeFloatGeoTiff(settings.dsmPath, 150, 100, 158.5f));
                                 p.outputs = {settings.orthomosaicPath};
                                 p.dsm = settings.dsmPath;
                             }},
                            {9, {}}};
        return pipeline;
    });
    // The factory stays installed after this returns, so whoever calls this must clear it again;
    // StreamingProject does so in its destructor.
    return record;
}

// A camera database in the folder that does not load; empty when it cannot be written.
QString invalidCameraDatabase(const QTemporaryDir& folder)
{
    // The QFile closes when the function returns, which puts the text on disk before a caller uses
    // the path. The folder belongs to the caller and must outlive that path.
    QFile file(folder.filePath("cameras.json"));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write("{ \"cameras\": [ broken") < 0)
        return {};
    return file.fileName();
}

// A project with its processing service, ready to start a run. The members' order matters: they
// are destroyed in reverse, so the project goes before the busy controller and the configuration
// that its dependencies point to.
struct StreamingProject {
    StreamingProject()
    {
        // The program's configuration, as its "-c" option gives it.
        configuration.parse("[pipeline]\nmax_threads=3");
        dependencies.busyStateController = &busy;
        dependencies.applicationObjectB = &configuration;
        project = Project::createEmptyProject(QUuid::createUuid(), "Streaming", dependencies);
        project->finishLoading(ProjectState::DEFAULT);
        // Set after loading has finished, so that it is the state the run starts from; the tests
        // check that a streaming run leaves it as it is, both when it succeeds and when it fails.
        project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
        // Not deleted by the fixture: the service is handed the project and goes with it, which
        // the late confirmation test depends on.
        service = new ProcessingService(project.get());
    }
    ~StreamingProject()
    {
        // Runs before any member is destroyed: work still on the pool is finished first, and only
        // then is the factory cleared and the project taken down.
        qtgenerics::services::BackgroundService::instance()->threadPool.data()->waitForDone();
        import::setPipelineFactory({});
    }
    QString file(const ImageLayer* layer) const
    {
        // A layer stores just its file name, which is resolved against the shared folder of
        // project data.
        return QDir(ApplicationPaths::projectsDataPath()).filePath(layer->fileName());
    }

    BusyStateController busy{0};
    corv::config::Config configuration;
    ProjectDependencies dependencies;
    std::unique_ptr<Project> project;
    ProcessingService* service = nullptr;
};

} // namespace

TEST(PhotoStreaming, RunEndsInAnNdviLayerOfTheStreamedMosaic)
{
    auto madeWith = std::make_shared<std::vector<std::string>>();
    auto record = streamingRun(Mosaic::Multispectral, madeWith);
    StreamingProject fixture;
    Project& project = *fixture.project;
    // Both spies are connected before the start so that no early signal is missed.
    QSignalSpy completed(fixture.service, &ProcessingService::processingCompleted);
    QSignalSpy stopped(fixture.service, &ProcessingService::processingStopped);
    fixture.service->startProcessing(true);
    ProcessImagesBackend* backend = fixture.service->processImagesBackend();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->processMode(), ProcessImagesBackend::ProcessMode::PHOTO_STREAMING);
    // Readable without waiting, since the pipeline already exists when startProcessing returns.
    // The checks from here to the wait describe the running state, so nothing among them may run
    // the event loop.
    EXPECT_TRUE(record->photoStreaming) << "the pipeline waits for further images";
    EXPECT_EQ(*madeWith, std::vector<std::string>{"3"}) << "made with the project's configuration";
    EXPECT_TRUE(project.isProcessing());
    EXPECT_FALSE(fixture.busy.isBusy()) << "a streaming run never blocks the application";
    EXPECT_EQ(project.projectState(), ProjectState::SCAN_IMAGES_SUMMARY) << "the summary is not left";
    EXPECT_EQ(imageLayers(project).size(), 1) << "the placeholder shows while the run goes";

    // If the run stops instead of completing, the message shows the reason carried by
    // processingStopped; with neither signal within 30 seconds it stays empty.
    ASSERT_TRUE(completed.wait(30000)) << (stopped.isEmpty() ? "" : stopped.first().first().toString().toStdString());
    EXPECT_FALSE(project.isProcessing());
    EXPECT_EQ(fixture.service->processImagesBackend(), nullptr);
    ImageLayer* index = nullptr;
    ImageLayer* surface = nullptr;
    ImageLayer* mosaic = nullptr;
    // Layers are picked by type, so their order does not matter. Together with the count of three
    // below, three non-null pointers prove that each type occurs exactly once.
    for (ImageLayer* layer : imageLayers(project)) {
        if (layer->imageLayerType() == ImageLayerType::INDEX)
            index = layer;
        else if (layer->imageLayerType() == ImageLayerType::DSM)
            surface = layer;
        else if (layer->imageLayerType() == ImageLayerType::ORTHOMOSAIC)
            mosaic = layer;
    }
    ASSERT_EQ(imageLayers(project).size(), 3) << "the mosaic, its NDVI and the surface model; the placeholder went";
    ASSERT_NE(index, nullptr);
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(mosaic, nullptr);
    EXPECT_FALSE(mosaic->processing());
    EXPECT_EQ(index->displayName(), "NDVI");
    EXPECT_EQ(index->imageIndexName(), "NDVI");
    EXPECT_EQ(index->creationType(), application::LayerCreationType::PROCESSED);
    EXPECT_EQ(surface->creationType(), application::LayerCreationType::PROCESSED);
    // Both derived layers must point to the mosaic itself, not to the placeholder that was shown
    // during the run and has been removed.
    EXPECT_EQ(index->sourceLayerUuid(), mosaic->id());
    EXPECT_EQ(surface->sourceLayerUuid(), mosaic->id());
    EXPECT_EQ(project.selectedLayer(), index) << "the index is the layer shown";
    // (NIR - Red) / (NIR + Red) of 3000 and 1000.
    EXPECT_NEAR(fixtures::pixelValue(fixture.file(index), 10, 10), 0.5, 1e-6);
    // The last pixel of the 300 x 200 raster, so an index that was computed only in part does not
    // pass.
    EXPECT_NEAR(fixtures::pixelValue(fixture.file(index), 299, 199), 0.5, 1e-6);
    EXPECT_TRUE(fixtures::hasOverviews(fixture.file(index))) << "the index gets the overviews";
    EXPECT_FALSE(QFileInfo::exists(ApplicationPaths::tempSubfolder(project.id())));
}

TEST(PhotoStreaming, MosaicWithoutNirAndRedFailsQuietlyAndLeavesNothing)
{
    // The returned record is not needed here; the factory's own copy keeps it alive.
    streamingRun(Mosaic::Rgb);
    StreamingProject fixture;
    Project& project = *fixture.project;
    int notifications = 0;
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr) { ++notifications; });
    QSignalSpy stopped(fixture.service, &ProcessingService::processingStopped);
    QSignalSpy completed(fixture.service, &ProcessingService::processingCompleted);
    const QDir data(ApplicationPaths::projectsDataPath());
    // The folder is shared and may already hold files, so the test compares listings from before
    // and after instead of expecting it to be empty.
    const QStringList before = data.entryList(QDir::Files);
    fixture.service->startProcessing(true);
    ASSERT_NE(fixture.service->processImagesBackend(), nullptr);
    EXPECT_TRUE(project.isProcessing());
    ASSERT_TRUE(stopped.wait(30000));
    // The notification service outlives this test while the lambda refers to a local counter, so
    // the connection must end before the counter does.
    QObject::disconnect(connection);
    // The signal's first argument is a text that names the internal result. This pins the failure
    // to the index step, after the mosaic and surface model were written, so there really is
    // something to clean up.
    EXPECT_TRUE(stopped.first().first().toString().contains("FAILED_INDEX_GENERATION"))
        << stopped.first().first().toString().toStdString();
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(notifications, 0) << "a streaming run's failure asks nothing";
    EXPECT_TRUE(imageLayers(project).isEmpty()) << "placeholder, mosaic and surface model all go";
    EXPECT_EQ(fixture.service->processImagesBackend(), nullptr);
    EXPECT_EQ(data.entryList(QDir::Files), before) << "no file of the run is left behind";
    EXPECT_FALSE(project.isProcessing()) << "a failed run is no longer processing";
    EXPECT_EQ(project.projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
}

// A custom camera database that does not load holds the run back until its notice is confirmed;
// one that loads (a user's camera parameters file) starts it at once.
TEST(PhotoStreaming, InvalidCameraDatabaseStartsTheRunOnlyOnceItsNoticeIsConfirmed)
{
    QTemporaryDir folder;
    const QString invalid = invalidCameraDatabase(folder);
    ASSERT_FALSE(invalid.isEmpty());
    const QString user = QStringLiteral(USER_CAMERAS_XML);
    ASSERT_TRUE(QFileInfo::exists(user)) << user.toStdString();
    struct Case {
        QString file;
        bool asks;
    };
    // Three cases: a broken file asks first, while a loadable one and a path that does not exist
    // both start the run without a notice.
    for (const Case& c : {Case{invalid, true}, Case{user, false}, Case{folder.filePath("missing.json"), false}}) {
        SCOPED_TRACE(c.file.toStdString());
        // Installed anew in each round, because the fixture of the round before cleared the
        // factory when it ended.
        streamingRun(Mosaic::Multispectral);
        StreamingProject fixture;
        // An application-wide setting, not one of the project: it must be in place before the
        // start and is reset at the end of the round so that it does not reach other tests.
        ApplicationSettings::instance()->setCameraParametersFile(c.file);
        std::vector<NotificationDataPtr> shown;
        const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                                 [&](NotificationDataPtr notice) { shown.push_back(notice); });
        QSignalSpy completed(fixture.service, &ProcessingService::processingCompleted);
        fixture.service->startProcessing(true);
        // The notice is raised inside startProcessing itself, so the list is complete here and
        // holds nothing from the later run.
        QObject::disconnect(connection);
        if (c.asks) {
            EXPECT_EQ(fixture.service->processImagesBackend(), nullptr) << "waits for the confirmation";
            ASSERT_EQ(shown.size(), 1u);
            ASSERT_TRUE(shown[0]);
            EXPECT_EQ(shown[0]->code, notification::Code::CAMERA_PARAMETERS_FILE_IGNORED);
            ASSERT_TRUE(shown[0]->optionCallbacks.contains(notification::OK));
            // Stands in for the user pressing OK. The callback starts the run directly, so the
            // back end is expected right after it, and the run then completes despite the broken
            // database.
            shown[0]->optionCallbacks[notification::OK]();
        } else {
            EXPECT_TRUE(shown.empty());
        }
        EXPECT_NE(fixture.service->processImagesBackend(), nullptr);
        EXPECT_TRUE(completed.wait(30000));
        ApplicationSettings::instance()->setCameraParametersFile(QString());
    }
}

#include "kwimage/ImageManager.h"

// The run's pipeline goes just before the back end starts the NDVI task; a back end destroyed
// right after (before the task can answer) stops the task, and neither the task's layer nor
// any image or raster of the run stays.
TEST(PhotoStreaming, BackEndDestroyedDuringItsIndexTaskLeavesNothing)
{
    auto record = streamingRun(Mosaic::Multispectral);
    const QString projectId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto images = std::make_shared<ImageManager>();
    // Created without a project or service, so the test owns the back end. The QPointer becomes
    // null once it is deleted, which is what the wait below looks for.
    QPointer<ProcessImagesBackend> backend = ProcessImagesBackend::createForPhotoStreaming(
        corv::config::Config(), QString(), nullptr, images, std::make_unique<ProcessingSettings>(), nullptr);
    // The pipeline may go on a worker thread, so the deletion is queued to the application's
    // thread instead of being done here. Capturing the pointer by reference works because the test
    // waits until it is null.
    record->onDestroyed = [&backend] {
        QMetaObject::invokeMethod(qApp, [&backend] { delete backend.data(); }, Qt::QueuedConnection);
    };
    const QDir data(ApplicationPaths::projectsDataPath());
    const QStringList before = data.entryList(QDir::Files);
    ASSERT_NE(backend->startProcessing(projectId, {}), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return backend.isNull(); }, 30000));
    // First the task leaves the pool, then the event loop runs briefly so that an answer it posted
    // is handled. Checking earlier could miss a raster or image that arrives late.
    qtgenerics::services::BackgroundService::instance()->threadPool.data()->waitForDone();
    QTest::qWait(50); // the task's answer
    EXPECT_TRUE(images->geoTiffImages().isEmpty()) << "no image of the run stays";
    // Names known from before are taken out, so the failure message lists only what this run left.
    QStringList left = data.entryList(QDir::Files);
    for (const QString& name : before)
        left.removeAll(name);
    EXPECT_TRUE(left.isEmpty()) << "rasters of the run stay: " << left.join(", ").toStdString();
    // There is no StreamingProject here to tidy up, so the test itself resets the loading mark,
    // the temporary folder and the factory.
    runMarks::setLastLoadingProject(QString());
    ApplicationPaths::removeTempSubfolder(projectId);
    import::setPipelineFactory({});
}

// The camera database notice confirmed after its service went starts nothing.
TEST(PhotoStreaming, LateConfirmationOfTheCameraDatabaseNoticeStartsNothing)
{
    QTemporaryDir folder;
    const QString invalid = invalidCameraDatabase(folder);
    ASSERT_FALSE(invalid.isEmpty());
    bool made = false;
    import::setPipelineFactory([&made](const corv::config::Config&, const QString&) {
        made = true;
        return std::make_unique<ScriptedPipeline>();
    });
    ApplicationSettings::instance()->setCameraParametersFile(invalid);
    // Declared outside the inner block so that the notice and its callbacks outlive the project
    // and its service.
    std::vector<NotificationDataPtr> shown;
    {
        StreamingProject fixture;
        const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                                 [&](NotificationDataPtr notice) { shown.push_back(notice); });
        fixture.service->startProcessing(true);
        QObject::disconnect(connection);
        EXPECT_FALSE(made) << "the run waits for the confirmation";
    }
    // The fixture's end drops the factory: a run started now would make a pipeline again.
    import::setPipelineFactory([&made](const corv::config::Config&, const QString&) {
        made = true;
        return std::make_unique<ScriptedPipeline>();
    });
    // Reset ahead of the assertions, since a failing one returns early and would leave the broken
    // file set for later tests.
    ApplicationSettings::instance()->setCameraParametersFile(QString());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0]->optionCallbacks.contains(notification::OK));
    // Invoked with the service already destroyed: the callback has to notice that by itself and do
    // nothing.
    shown[0]->optionCallbacks[notification::OK]();
    // Gives a start that was merely queued the chance to run, so that it would show in the flag.
    QTest::qWait(10);
    EXPECT_FALSE(made) << "no run was made for a service that is gone";
    import::setPipelineFactory({});
}

// The NDVI task finds no pool (the application is stopping): the run ends failed instead of
// waiting for an answer that never comes. The pool goes for good, so this runs in a child process.
TEST(PhotoStreamingDeathTest, IndexTaskWithoutAPoolEndsTheRunFailed)
{
    // In this style the child process starts the test program afresh instead of going on from a
    // fork, in which the threads of the parent would be missing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports in two ways, by exit code and by the line on stderr, and both must match.
    // A run that never ends gives ended=0 and exit code 1 after 30 seconds. Leaving through _Exit
    // skips destructors and static cleanup, which would otherwise run with the pool already
    // deleted.
    EXPECT_EXIT(
        {
            auto record = streamingRun(Mosaic::Multispectral);
            // The worker's pipeline goes once the run's outputs are written: the pool goes with it.
            record->onDestroyed = [] { delete qtgenerics::services::BackgroundService::instance()->threadPool.data(); };
            auto images = std::make_shared<ImageManager>();
            auto* backend = ProcessImagesBackend::createForPhotoStreaming(corv::config::Config(), QString(), nullptr, images,
                                                                          std::make_unique<ProcessingSettings>(), nullptr);
            std::optional<ProcessImagesBackend::Result> result;
            QObject::connect(backend, &ProcessImagesBackend::processingImagesFinished,
                             [&](ProcessImagesBackend::Result r) { result = r; });
            backend->startProcessing(QUuid::createUuid().toString(QUuid::WithoutBraces), {});
            const bool ended = QTest::qWaitFor([&] { return result.has_value(); }, 30000);
            const bool failedIndex = ended && *result == ProcessImagesBackend::Result::FAILED_DO_NOTHING &&
                                     backend->internalResult() ==
                                         ProcessImagesBackend::InternalResult::FAILED_INDEX_GENERATION;
            std::fprintf(stderr, "ended=%d failedIndex=%d\n", int(ended), int(failedIndex));
            std::_Exit(failedIndex ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "ended=1 failedIndex=1");
}
