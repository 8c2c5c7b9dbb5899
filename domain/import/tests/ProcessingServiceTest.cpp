// The project's processing service over a scripted pipeline: busy state of a run, and a
// cancelled run going back to a new scan of the same images.
#include "import/ProcessingService.h"
#include "localization/LocalizationService.h"

#include "GeoTiffFixtures.h"
#include "ProjectLayers.h"
#include "ReportRecords.h"
#include "ScriptedPipeline.h"
#include "TestProduct.h"

#include "common/Product.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/ProgressBackend.h"
#include "core/ProgressService.h"
#include "import/ProcessImagesWorker.h"
#include "import/ScanImagesBackend.h"
#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwmap/MapService.h"

#include <QGeoRectangle>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// A scan of the named photos of the folder: one usable capture each, of one supported camera.
corv::pipeline::DatasetReport usableCaptures(const QString& folder, std::initializer_list<const char*> names)
{
    corv::pipeline::DatasetReport report;
    for (const char* name : names)
        report.captures.push_back(reportRecords::capture(45.0, 8.0, 100.0, {QDir(folder).filePath(name)}));
    report.cameras.push_back(reportRecords::camera(true, "DJI", "FC300S", "", "3.6", "4000x3000", ""));
    return report;
}

// The "max_threads" of the "pipeline" section of each configuration a pipeline was made with.
using MadeWith = std::shared_ptr<std::vector<std::string>>;

// Two photos whose pipeline reports two usable captures and then runs until it is stopped (or,
// when it fails, throws at its first step).
std::shared_ptr<ScriptedPipeline::Record> endlessRun(const QTemporaryDir& images, bool fails = false,
                                                     MadeWith madeWith = std::make_shared<std::vector<std::string>>())
{
    for (const char* name : {"a.JPG", "b.JPG"}) {
        QFile file(images.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    auto record = std::make_shared<ScriptedPipeline::Record>();
    const QString folder = images.path();
    import::setPipelineFactory([record, folder, fails, madeWith](const corv::config::Config& configuration,
                                                                 const QString&) {
        madeWith->push_back(configuration.getString("pipeline", "max_threads", "absent"));
        auto pipeline = std::make_unique<ScriptedPipeline>(record);
        pipeline->report = usableCaptures(folder, {"a.JPG", "b.JPG"});
        pipeline->idle = {-1, [fails](ScriptedPipeline& p) {
                              if (fails)
                                  throw std::runtime_error("no space left on device");
                              p.reportProgress(0.1f);
                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                          }};
        return pipeline;
    });
    return record;
}

// An empty project, loaded, that shows its busy state through `busy`.
auto loadedProject(const QString& name, BusyStateController& busy)
{
    ProjectDependencies dependencies;
    dependencies.busyStateController = &busy;
    auto project = Project::createEmptyProject(QUuid::createUuid(), name, dependencies);
    project->finishLoading(application::ProjectState::DEFAULT);
    return project;
}

// The project's processing service after a finished scan of the photos.
ProcessingService* scannedService(Project& project, const QTemporaryDir& images)
{
    auto* service = new ProcessingService(&project);
    ScanImagesBackend* scan = service->createScanImagesBackend();
    QSignalSpy scanned(scan, &ScanImagesBackend::scanningImagesCompleted);
    scan->addFilesOrFolder({QUrl::fromLocalFile(images.path())});
    EXPECT_TRUE(scanned.wait(5000));
    return service;
}

} // namespace

TEST(ProcessingService, CancelledRunBlocksWhileGoingAndReturnsToANewScan)
{
    QTemporaryDir images;
    auto madeWith = std::make_shared<std::vector<std::string>>();
    auto record = endlessRun(images, false, madeWith);
    BusyStateController busy(0);
    // The program's configuration, as its "-c" option gives it.
    corv::config::Config configuration;
    ASSERT_TRUE(configuration.parse("[pipeline]\nmax_threads=3"));
    ProjectDependencies dependencies;
    dependencies.busyStateController = &busy;
    dependencies.applicationObjectB = &configuration;
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Service", dependencies);
    project->finishLoading(application::ProjectState::DEFAULT);
    auto* service = new ProcessingService(project.get());
    // A map view that answers every viewport request, and the moves the captures ask of it.
    MapService* maps = project->mapService();
    ASSERT_NE(maps, nullptr);
    QObject::connect(maps, &MapService::requestViewport, maps, [maps](application::MapPosition map) {
        emit maps->sendViewport(map, QGeoRectangle(QGeoCoordinate(60, -20), QGeoCoordinate(20, 40)), QSize(1280, 720),
                                QGeoCoordinate(40, 10), 4.0);
    });
    QSignalSpy moves(maps, &MapService::requestMoveMap);

    ScanImagesBackend* scan = service->createScanImagesBackend();
    QSignalSpy scanned(scan, &ScanImagesBackend::scanningImagesCompleted);
    scan->addFilesOrFolder({QUrl::fromLocalFile(images.path())});
    ASSERT_TRUE(scanned.wait(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return moves.count() >= 1; }, 5000)) << "the map goes to the captures";
    moves.clear();
    scan->processingSettings()->setWorkFlowType(ProcessingSettings::WorkFlowType::ACCURATE);
    QSignalSpy stopped(service, &ProcessingService::processingStopped);
    service->startProcessing(false);
    ASSERT_NE(service->processImagesBackend(), nullptr);
    EXPECT_EQ(record->settings.workflow, 2);
    EXPECT_EQ(imageLayers(*project).size(), 1) << "the placeholder shows while the run goes";
    ASSERT_TRUE(QTest::qWaitFor([&] { return busy.isBlocked(); }, 5000));

    emit ProgressService::instance()->progressCancelled();  // the progress bar's Cancel
    ASSERT_TRUE(stopped.wait(10000));
    EXPECT_TRUE(stopped.first().first().toString().contains("CANCELLED_PROCESSING"));
    EXPECT_EQ(service->processImagesBackend(), nullptr);
    EXPECT_TRUE(imageLayers(*project).isEmpty()) << "the placeholder goes";
    EXPECT_EQ(project->selectedLayer(), nullptr) << "the only layer went: nothing is selected";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 5000));
    ScanImagesBackend* rescan = service->scanImagesBackend();
    ASSERT_NE(rescan, nullptr);
    EXPECT_NE(rescan, scan);
    ASSERT_NE(rescan->processingSettings(), nullptr);
    EXPECT_EQ(rescan->processingSettings()->workFlowType(), ProcessingSettings::WorkFlowType::ACCURATE);
    EXPECT_TRUE(QTest::qWaitFor([&] { return record->addedCount.load() == 4; }, 5000)) << "the same images again";
    EXPECT_EQ(*madeWith, (std::vector<std::string>{"3", "3"})) << "the scan's and the new scan's pipelines";
    // The new scan shows its captures where the map is: it goes back to them, not left wherever
    // the run's layer had put it (where all the circles drew as one).
    ASSERT_TRUE(QTest::qWaitFor([&] { return moves.count() >= 1; }, 5000)) << "the map goes back to the captures";
    const QGeoRectangle region = moves.last().at(1).value<QGeoRectangle>();
    EXPECT_TRUE(region.contains(QGeoCoordinate(45.0, 8.0)));
    EXPECT_LT(region.width(), 1.0);
    import::setPipelineFactory({});
}

TEST(ProcessingService, ClosingTheProjectStopsTheRunWithoutANewScan)
{
    QTemporaryDir images;
    auto record = endlessRun(images);
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Closing", {});
    project->finishLoading(application::ProjectState::DEFAULT);
    auto* service = scannedService(*project, images);
    ScanImagesBackend* scan = service->scanImagesBackend();
    QSignalSpy stopped(service, &ProcessingService::processingStopped);
    service->startProcessing(false);
    ASSERT_NE(service->processImagesBackend(), nullptr);
    QTest::qWait(30);
    emit project->projectAboutToBeClosed();
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped.first().first().toString(), "the project was closed during processing");
    EXPECT_EQ(service->processImagesBackend(), nullptr);
    EXPECT_TRUE(imageLayers(*project).isEmpty());
    EXPECT_TRUE(record->destroyed) << "the run's pipeline went with it";
    EXPECT_EQ(service->scanImagesBackend(), scan) << "no new scan";
    import::setPipelineFactory({});
}

namespace {

// Two photos in `images` and a scripted run that goes straight to stitching and then reports
// `stitchProgress` of it until stopped.
bool scriptStraightToStitching(const QTemporaryDir& images, float stitchProgress)
{
    for (const char* name : {"a.JPG", "b.JPG"}) {
        QFile file(images.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            return false;
    }
    const QString folder = images.path();
    import::setPipelineFactory([folder, stitchProgress](const corv::config::Config&, const QString&) {
        auto pipeline = std::make_unique<ScriptedPipeline>();
        pipeline->report = usableCaptures(folder, {"a.JPG", "b.JPG"});
        pipeline->script = {{ProcessImagesWorker::STITCH, {}}};
        pipeline->idle = {-1, [stitchProgress](ScriptedPipeline& p) {
                              p.reportProgress(stitchProgress);
                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                          }};
        return std::unique_ptr<import::ProcessingPipeline>(std::move(pipeline));
    });
    return true;
}

} // namespace

// The worker's stages fill nine tenths of the run's bar; the overviews at the end fill the last
// tenth. Within it each stage fills the share of the run's time the scan expects it to take, so
// the time left shown at the start of stitching already counts the stitching's own share.
TEST(ProcessingService, WorkerStagesFillTheSharesOfTheRunsBarTheScanExpects)
{
    for (const float stitchProgress : {1.0f, 0.0f}) {
        SCOPED_TRACE(stitchProgress);
        QTemporaryDir images;
        ASSERT_TRUE(scriptStraightToStitching(images, stitchProgress));
        // The application's bar, as the window shows it.
        ProgressBackend shown;
        ProgressService::instance()->connectBackend(&shown);
        auto project = Project::createEmptyProject(QUuid::createUuid(), "Share", {});
        project->finishLoading(application::ProjectState::DEFAULT);
        auto* service = scannedService(*project, images);
        ASSERT_GT(service->scanImagesBackend()->estimatedProcessingTime(), 0.0) << "the scan expects the run to take time";
        const import::checks::StageSeconds stages = service->scanImagesBackend()->estimatedStageSeconds();
        ASSERT_GT(stages.total(), 0.0);
        const float bundleEnd = ProcessImagesWorker::bandsOf(stages.import, stages.bundle, stages.stitch).bundleEnd;
        ASSERT_GT(std::abs(bundleEnd - ProcessImagesWorker::defaultBands(true).bundleEnd), 0.02f)
            << "the case must tell the scan's shares from the default ones";
        const float expected = 0.9f * (bundleEnd + (1.0f - bundleEnd) * stitchProgress);
        QSignalSpy stopped(service, &ProcessingService::processingStopped);
        service->startProcessing(false);
        ASSERT_NE(service->processImagesBackend(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.value() > 0.05f; }, 5000));
        QTest::qWait(100);
        EXPECT_NEAR(shown.value(), expected, 1e-3f);
        emit ProgressService::instance()->progressCancelled();  // the progress bar's Cancel
        ASSERT_TRUE(stopped.wait(10000));
        import::setPipelineFactory({});
    }
}

// The workspace follows the import: the summary after a cancelled run, the import page after a
// failed scan or options closed unsaved, the map when processing starts; leaving the summary
// drops its scan.
TEST(ProcessingService, WorkspaceStatesFollowTheImport)
{
    using application::ProjectState;
    QTemporaryDir images;
    auto record = endlessRun(images);
    BusyStateController busy(0);
    auto project = loadedProject("States", busy);
    auto* service = new ProcessingService(project.get());

    // Options closed without saving: back to the import page, and the scan goes with the summary.
    project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
    QPointer<ScanImagesBackend> scan = service->createScanImagesBackend();
    emit scan->processingOptionsSaved(true);
    EXPECT_EQ(project->projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
    emit scan->processingOptionsSaved(false);
    EXPECT_EQ(project->projectState(), ProjectState::IMPORT);
    EXPECT_EQ(service->scanImagesBackend(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return scan.isNull(); }, 2000)) << "deleted later";

    // A failed scan (an empty folder) goes back to the import page too.
    QTemporaryDir empty;
    project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
    ScanImagesBackend* failing = service->createScanImagesBackend();
    QSignalSpy failed(failing, &ScanImagesBackend::scanningImagesCompleted);
    failing->addFilesOrFolder({QUrl::fromLocalFile(empty.path())});
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(failed.first().first().value<application::Result>(), application::Result::FAILED);
    EXPECT_EQ(project->projectState(), ProjectState::IMPORT);

    // Leaving another state keeps the scan; processing starts on the map; a cancel returns to the
    // summary of the same images.
    project->setProjectState(ProjectState::SCAN_IMAGES_SUMMARY);
    ScanImagesBackend* good = service->createScanImagesBackend();
    QSignalSpy scanned(good, &ScanImagesBackend::scanningImagesCompleted);
    good->addFilesOrFolder({QUrl::fromLocalFile(images.path())});
    ASSERT_TRUE(scanned.wait(5000));
    EXPECT_EQ(project->projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
    QSignalSpy stopped(service, &ProcessingService::processingStopped);
    service->startProcessing(false);
    ASSERT_NE(service->processImagesBackend(), nullptr);
    EXPECT_EQ(project->projectState(), ProjectState::DEFAULT);
    emit ProgressService::instance()->progressCancelled();  // the progress bar's Cancel
    ASSERT_TRUE(stopped.wait(10000));
    EXPECT_EQ(project->projectState(), ProjectState::SCAN_IMAGES_SUMMARY);
    EXPECT_NE(service->scanImagesBackend(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 5000));
    import::setPipelineFactory({});
}

// In the Dornal edition a failed import asks whether to export the logs before the project is
// deleted; each answer asks the project for its deletion.
TEST(ProcessingService, DornalFailureAsksAndRequestsTheProjectsDeletion)
{
    Product::setInstance(std::make_unique<TestProduct>(application::ProductId::DORNAL));
    struct Case {
        const char* name;
        notification::Option answer;
        bool serviceGone; // answered after the service went: nothing happens
    };
    for (const Case& c : {Case{"export the logs", notification::YES, false}, Case{"just delete", notification::NO, false},
                          Case{"late answer", notification::YES, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir images;
        endlessRun(images, true);
        auto project = Project::createEmptyProject(QUuid::createUuid(), "Dornal", {});
        project->finishLoading(application::ProjectState::DEFAULT);
        auto* service = scannedService(*project, images);
        std::vector<NotificationDataPtr> shown;
        const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                                 [&](NotificationDataPtr notice) { shown.push_back(notice); });
        QSignalSpy deletion(project.get(), &Project::triggerDeleteProject);
        QSignalSpy stopped(service, &ProcessingService::processingStopped);
        service->startProcessing(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.empty(); }, 10000));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->code, notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS);
        EXPECT_TRUE(shown[0]->message.contains("no space left on device")) << shown[0]->message.toStdString();
        EXPECT_EQ(stopped.count(), 0) << "the run waits for the answer";
        ASSERT_TRUE(shown[0]->optionCallbacks.contains(c.answer));
        if (c.serviceGone) {
            delete service;
            QTest::qWait(10);
            for (const notification::Option answer : {notification::YES, notification::NO})
                shown[0]->optionCallbacks[answer]();
            QTest::qWait(10);
            QObject::disconnect(connection);
            EXPECT_EQ(deletion.count(), 0);
            EXPECT_EQ(shown.size(), 1u) << "no second notice";
            continue;
        }
        QObject::disconnect(connection);
        shown[0]->optionCallbacks[c.answer]();
        ASSERT_TRUE(stopped.wait(5000));
        ASSERT_EQ(deletion.count(), 1);
        EXPECT_EQ(deletion.first().first().toBool(), c.answer == notification::YES);
        EXPECT_TRUE(imageLayers(*project).isEmpty());
        EXPECT_FALSE(project->isProcessing());
    }
    Product::setInstance(nullptr);
    import::setPipelineFactory({});
}

// With a window, a failed run's notification says why it failed, and the run stops with the reason.
TEST(ProcessingService, FailureNotificationGivesTheReason)
{
    QTemporaryDir images;
    endlessRun(images, true);
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Reason", {});
    project->finishLoading(application::ProjectState::DEFAULT);
    auto* service = scannedService(*project, images);
    std::vector<NotificationDataPtr> shown;
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr notice) {
                                                 if (notice)
                                                     shown.push_back(notice);
                                             });
    QSignalSpy stopped(service, &ProcessingService::processingStopped);
    service->startProcessing(false);
    ASSERT_TRUE(stopped.wait(10000));
    QObject::disconnect(connection);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->code, notification::Code::PROCESSING_FILES_FAILED);
    EXPECT_TRUE(shown[0]->message.contains("An error occurred while stitching the images.<br>"))
        << shown[0]->message.toStdString();
    EXPECT_TRUE(shown[0]->message.endsWith(": no space left on device")) << shown[0]->message.toStdString();
    EXPECT_TRUE(stopped.first().first().toString().startsWith("processing ended with FAILED_PROCESSING: in "))
        << stopped.first().first().toString().toStdString();
    EXPECT_TRUE(stopped.first().first().toString().endsWith(": no space left on device"));
    delete service;
    import::setPipelineFactory({});
}

// A run that made its layers but left a photo out keeps the photo with why, and how many of the
// photos it used.
TEST(ProcessingService, FinishedRunKeepsThePhotosLeftOutAndTheCount)
{
    QTemporaryDir images;
    const QString folder = images.path();
    for (const char* name : {"a.JPG", "b.JPG", "c.JPG"}) {
        QFile file(images.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    import::setPipelineFactory([folder](const corv::config::Config&, const QString&) {
        auto pipeline = std::make_unique<ScriptedPipeline>();
        pipeline->report = usableCaptures(folder, {"a.JPG", "b.JPG", "c.JPG"});
        pipeline->run.usedImages = {QDir(folder).filePath("a.JPG"), QDir(folder).filePath("b.JPG")};
        pipeline->run.leftOutReasons.insert(QDir(folder).filePath("c.JPG"), "it has no usable GPS position");
        pipeline->script = {{1, {}},
                            {8, [](ScriptedPipeline& p) {
                                 const auto& settings = p.record().settings;
                                 ASSERT_TRUE(fixtures::writeRgbGeoTiff(settings.orthomosaicPath, 64, 64));
                                 ASSERT_TRUE(fixtures::writeFloatGeoTiff(settings.dsmPath, 32, 32, 10.0f));
                                 p.outputs = {settings.orthomosaicPath};
                                 p.dsm = settings.dsmPath;
                             }},
                            {9, {}}};
        return pipeline;
    });
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Left out", {});
    project->finishLoading(application::ProjectState::DEFAULT);
    auto* service = scannedService(*project, images);
    QSignalSpy completed(service, &ProcessingService::processingCompleted);
    service->startProcessing(false);
    ASSERT_TRUE(completed.wait(20000));
    ASSERT_EQ(service->lastRunWarnings().size(), 1);
    EXPECT_EQ(service->lastRunWarnings().first(), QDir(folder).filePath("c.JPG") + " left out: it has no usable GPS position");
    EXPECT_EQ(service->lastRunNotes(), QStringList({"2 of 3 photos used"}));
    delete service;
    import::setPipelineFactory({});
}

// A change of interface language reaches the open scan: its warnings, errors and reflectance-target
// text are made again; without a scan nothing happens.
TEST(ProcessingService, RetranslateRebuildsTheOpenScansTexts)
{
    LocalizationService localization(QCoreApplication::instance());
    ProjectDependencies dependencies;
    dependencies.applicationObjectA = &localization;
    auto project = Project::createEmptyProject(QUuid::createUuid(), "Language", dependencies);
    project->finishLoading(application::ProjectState::DEFAULT);
    auto* service = new ProcessingService(project.get());
    emit localization.languageChanged();
    ScanImagesBackend* scan = service->createScanImagesBackend();
    QSignalSpy rebuilt(scan, &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
    QSignalSpy warnings(scan, &ScanImagesBackend::warningsModelChanged);
    emit localization.languageChanged();
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_GE(warnings.count(), 1);
    // A scan that was replaced no longer follows the language.
    ScanImagesBackend* next = service->createScanImagesBackend();
    QSignalSpy replaced(scan, &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
    QSignalSpy current(next, &ScanImagesBackend::reflectanceTargetDetectionDescriptionChanged);
    emit localization.languageChanged();
    EXPECT_EQ(replaced.count(), 0);
    EXPECT_EQ(current.count(), 1);
}

// The run's layers are named beside the project's image and operation layers only: a boundary
// layer named as the orthomosaic does not push the new orthomosaic to another name.
TEST(ProcessingService, NewLayersAreNamedBesideTheImageLayersOnly)
{
    QTemporaryDir images;
    auto record = endlessRun(images);
    BusyStateController busy(0);
    auto project = loadedProject("Names", busy);
    const QString orthomosaic = helpers::layerTypeDisplayName(application::ImageLayerType::ORTHOMOSAIC);
    auto* boundaries = new BoundaryLayer(QUuid::createUuid());
    boundaries->setDisplayName(orthomosaic);
    project->addLayer(boundaries);
    auto* service = scannedService(*project, images);
    QSignalSpy stopped(service, &ProcessingService::processingStopped);
    service->startProcessing(false);
    ASSERT_NE(service->processImagesBackend(), nullptr);
    ASSERT_NE(project->selectedLayer(), nullptr);
    EXPECT_EQ(project->selectedLayer()->displayName(), orthomosaic);
    emit ProgressService::instance()->progressCancelled();
    ASSERT_TRUE(stopped.wait(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 5000));
    import::setPipelineFactory({});
}
