/*
 * Carries one image-processing run from its start to finished project layers. startProcessing
 * makes a placeholder and a surface model layer and starts the worker; handleWorkerFinished turns
 * the written files into layers, a photo-streaming run then adds an index layer, and the overviews
 * are built last. A run ends in processingFinished, which acts once per run and either hands the
 * layers over through processingImagesFinished or lets clear() drop them with their files. Until
 * the hand-over, the layer members and m_pendingOutputs record what has to be removed if the run
 * fails.
 */
#include "import/ProcessImagesBackend.h"

#include "EnumKey.h"
#include "OverviewsOutcome.h"

#include "common/Product.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/StorageProvider.h"

#include "KillPoint.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "core/LowDiskSpaceChecker.h"
#include "core/NotificationService.h"
#include "imageio/TiffWriter.h"
#include "import/ProcessImagesModel.h"
#include "import/ProcessingAnalytics.h"
#include "import/ScanImagesBackend.h"
#include "kwmap/MapImageData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "kwproject/services/project/LayerService.h"
#include "qtgenerics/services/BackgroundService.h"

#include "utils/Log.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaEnum>

namespace {

using import::keyOf;

const char* kLog = "ProcessImagesBackend: ";

// The notification's message with the run's reason after it, as its own line: a failed run tells
// the user why it failed (full disk, unreadable photo, ...) instead of a bare "failed", which left
// nothing to act on. The reason is escaped, so a file name cannot inject markup.
QString withReason(const QString& message, const QString& reason)
{
    if (reason.isEmpty())
        return message;
    return message + QStringLiteral("<br>") + NotificationService::escapedArgument(reason);
}

// Files, folders and drives, without hidden and system entries.
bool folderHasVisibleEntries(const QString& path)
{
    // A missing folder lists nothing and so counts as empty, as does one that holds only hidden
    // entries.
    return !QDir(path).entryList(QDir::Files | QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

ProcessImagesBackend::ProcessImagesBackend(ProcessMode mode, BusyStateController* busyStateController,
                                           std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : QObject(parent),
      m_mode(mode),
      m_imageManager(std::move(imageManager)),
      m_worker(std::make_unique<ProcessImagesWorker>()),
      m_dataFolder(ApplicationPaths::projectsDataPath()),
      m_busyStateController(busyStateController)
{
    // Registered under the name signal signatures use, so the type can travel through queued
    // connections.
    qRegisterMetaType<ProcessImagesBackend::Result>("ProcessImagesBackend::Result");
    connect(m_worker.get(), &ProcessImagesWorker::updateItemGeometry, this, &ProcessImagesBackend::updateItemGeometry);
    connect(m_worker.get(), &ProcessImagesWorker::imageProcessed, this, &ProcessImagesBackend::addProcessedImage);
    connect(m_worker.get(), &ProcessImagesWorker::processingImagesFinished, this, &ProcessImagesBackend::handleWorkerFinished);
    connect(m_worker.get(), &ProcessImagesWorker::processReportAvailable, this, &ProcessImagesBackend::recordProcessReport);
}

// Stops whatever step the run is in, in the order of the steps: worker, index task, overviews.
// Each step reads layers, images or files that clear() removes, so clear() comes after all of
// them.
ProcessImagesBackend::~ProcessImagesBackend()
{
    qDebug().noquote().nospace() << kLog << "Destroying...";
    // m_worker is null once handleWorkerFinished has passed a success on, so this covers only a
    // run that is still in its worker.
    if (m_processing && m_worker) {
        qDebug().noquote().nospace() << kLog << "Waiting for processing to complete...";
        // The worker's cancellation arrives through handleWorkerFinished, which finishes the run.
        m_worker.reset();
        qDebug().noquote().nospace() << kLog << "Processing completed.";
    }
    if (m_indexTask.isRunning()) {
        // The NDVI task reads the run's mosaic and image manager, which go below: left running it
        // would read a removed file and freed memory (a crash on closing during the index step).
        qDebug().noquote().nospace() << kLog << "Cancelling index generation and waiting for it...";
        // The task polls this flag through its progress callback, so the wait lasts until its next
        // poll rather than for the whole index.
        m_indexCancel->store(true);
        m_indexTask.waitForFinished();
    }
    // Still set here means that the worker's end did not finish the run: it had already reached
    // the steps after the worker.
    if (m_processing) {
        ImageLayer* target = overviewsTarget();
        if (const auto image = target && m_imageManager ? m_imageManager->geoTiffImage(target->id()) : nullptr) {
            qDebug().noquote().nospace() << kLog << "Waiting for overviews generation to complete...";
            image->cancelOverviewsGeneration();
            qDebug().noquote().nospace() << kLog << "Overviews generation completed.";
        }
    }
    // After a success the layers are handed over and the pending list is empty, so only the
    // preview model and its images go. After a failure that still waits for the user's answer,
    // this removes the layers and files.
    clear();
    qDebug().noquote().nospace() << kLog << "Destroyed.";
}

// Moves the pipeline, settings, report and set-aside files out of the scan, so the scan has given
// up its input afterwards. The new back end belongs to `parent` and does nothing until
// startProcessing.
ProcessImagesBackend* ProcessImagesBackend::createFromImageScan(ScanImagesBackend* scan,
                                                                BusyStateController* busyStateController,
                                                                std::shared_ptr<ImageManager> imageManager, QObject* parent)
{
    auto* backend =
        new ProcessImagesBackend(ProcessMode::FROM_IMAGE_SCAN, busyStateController, std::move(imageManager), parent);
    // The estimate needs the scan's settings, which the hand-over takes.
    const double estimate = scan->estimatedProcessingTime();
    // Read before takeProcessingInput for the same reason as the estimate.
    const import::checks::StageSeconds stages = scan->estimatedStageSeconds();
    auto input = scan->takeProcessingInput();
    backend->m_worker->setTimeEstimation(estimate);
    // The worker's part of the bar moves as the time goes: each stage fills the share of the run
    // it takes, so the time left it shows holds from the start.
    if (stages.total() > 0.0)
        backend->m_worker->setStageBands(ProcessImagesWorker::bandsOf(stages.import, stages.bundle, stages.stitch));
    // startProcessing dereferences the settings without a check, so defaults stand in when the
    // scan had none.
    backend->m_settings = std::move(input.processingSettings);
    if (!backend->m_settings)
        backend->m_settings = std::make_unique<ProcessingSettings>();
    backend->m_report = std::move(input.datasetReport);
    backend->m_setAside = std::move(input.setAside);
    backend->m_images = input.images;
    backend->m_worker->setPipeline(std::move(input.pipeline));
    return backend;
}

// Returns a back end even when the pipeline cannot be made. The caller learns of it from
// startProcessing, which returns null and ends the run as failed.
ProcessImagesBackend* ProcessImagesBackend::createForPhotoStreaming(const corv::config::Config& configuration,
                                                                    const QString& cameraParametersFile,
                                                                    BusyStateController* busyStateController,
                                                                    std::shared_ptr<ImageManager> imageManager,
                                                                    std::unique_ptr<ProcessingSettings> settings,
                                                                    QObject* parent)
{
    auto* backend =
        new ProcessImagesBackend(ProcessMode::PHOTO_STREAMING, busyStateController, std::move(imageManager), parent);
    backend->m_settings = settings ? std::move(settings) : std::make_unique<ProcessingSettings>();
    // Without a pipeline the run ends in startProcessing, as a failed one.
    if (!backend->m_worker->createPipeline(configuration, cameraParametersFile))
        qCritical().noquote().nospace() << kLog << "No processing pipeline for photo streaming.";
    return backend;
}

// The callback can run before this function returns, when there is nothing to measure or enough
// space, or later, when the user answers the warning. Callers must cope with both orders.
void ProcessImagesBackend::checkDiskSpaceBeforeProcessing(ProcessMode mode, ScanImagesBackend* scan, QObject* context,
                                                          std::function<void(ShowWarningsResult)> callback)
{
    // Without a scan there is no image size to measure against the free space.
    if (mode == ProcessMode::PHOTO_STREAMING || !scan) {
        callback(ShowWarningsResult::CONTINUE);
        return;
    }
    showLowDiskSpaceWarning(scan, context, std::move(callback));
}

void ProcessImagesBackend::showLowDiskSpaceWarning(ScanImagesBackend* scan, QObject* context,
                                                   std::function<void(ShowWarningsResult)> callback)
{
    // The check is based on the total storage size of the scanned images.
    const DiskSpaceCheckResult check = LowDiskSpaceChecker::checkForProcessing(scan->scanImagesSummary()->storageSize());
    if (check.enough) {
        callback(ShowWarningsResult::CONTINUE);
        return;
    }
    // The free space goes into the message; a negative value is shown as 0.
    NotificationData notification = NotificationService::notificationWithArgument(
        notification::Type::WARNING, notification::Code::LOW_DISK_SPACE_FOR_IMAGE_PROCESSING,
        helpers::formatDataSize(std::max<qint64>(check.bytesAvailable, 0), 1));
    // The user may answer after the project that asked was closed: its processing service, which
    // the callback calls into, is destroyed by then. Answered on a gone receiver, the callback
    // would call into freed memory; it does nothing instead.
    QPointer<QObject> guard(context);
    notification.optionCallbacks[notification::YES] = [guard, callback] {
        if (guard)
            callback(ShowWarningsResult::CONTINUE);
    };
    notification.optionCallbacks[notification::CANCEL] = [guard, callback] {
        if (guard)
            callback(ShowWarningsResult::CANCEL);
    };
    NotificationService::publish(notification);
    import::analytics::recordLowDiskSpaceWarning();
}

// Returns the placeholder layer, or null when the run could not start. On null, processingFinished
// has already run, so processingImagesFinished may have been emitted before the caller gets its
// result. The preparations come first and worker->start last, because the worker's signals use the
// layers, model and photo list set up here.
ImageLayer* ProcessImagesBackend::startProcessing(const QString& projectId, const QSet<QString>& layerNames)
{
    qDebug().noquote() << kLog + QStringLiteral("Starting processing, processMode = ") + keyOf(m_mode);
    // Reset before the first check: processingFinished ignores its call while this is true, and an
    // early failure of a second run would go unreported.
    m_finished = false;
    // A photo-streaming run whose pipeline could not be made: started, the worker would run a
    // null pipeline (a crash); the run fails instead.
    if (!m_worker->hasPipeline()) {
        qCritical().noquote().nospace() << kLog << "No pipeline to process.";
        processingFinished(InternalResult::FAILED_PROCESSING);
        return nullptr;
    }
    const QString temporaryFolder = ApplicationPaths::tempSubfolder(projectId);
    if (temporaryFolder.isEmpty()) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Temporary folder %1 not found.").arg(temporaryFolder)).toStdString();
        processingFinished(InternalResult::FAILED_NO_STORAGE_FOLDER);
        return nullptr;
    }
    // Remains of an earlier run are removed before this one writes here. Failing to remove them is
    // only logged; the run goes on.
    if (QFileInfo(temporaryFolder).isDir() && folderHasVisibleEntries(temporaryFolder)) {
        qInfo().noquote() << kLog + QStringLiteral("Temporary folder '%1' is not empty. Starts cleanup existing temporary folder.")
                                        .arg(temporaryFolder);
        if (!QDir(temporaryFolder).removeRecursively())
            qWarning().noquote() << kLog + QStringLiteral("Could not remove existing temporary folder '%1'. Image processing could fail.")
                                               .arg(temporaryFolder);
    }
    // The outputs are written into the projects data folder: without it the run would go on for
    // its whole length and then fail to write its orthomosaic, so it fails here at once.
    if (!QDir().mkpath(temporaryFolder) || m_dataFolder.isEmpty() || !QDir().mkpath(m_dataFolder)) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Temporary folder %1 not found.").arg(temporaryFolder)).toStdString();
        processingFinished(InternalResult::FAILED_NO_STORAGE_FOLDER);
        return nullptr;
    }
    // Set before any layer is made, so that a program killed from here on leaves the project's id
    // behind. clearRunMark takes it back.
    runMarks::setLastLoadingProject(projectId);
    m_failureReason.clear();

    m_layerNames = layerNames;
    const QString placeholderName =
        helpers::uniqueName(m_layerNames, helpers::layerTypeDisplayName(application::ImageLayerType::ORTHOMOSAIC), false);
    const QString elevationName =
        helpers::uniqueName(m_layerNames, helpers::layerTypeDisplayName(application::ImageLayerType::DSM), false);
    const QJsonObject options = m_settings->toJson();
    auto& layers = LayerService::instance();
    // The placeholder stands for the mosaic while the run lasts, and its file name is the one the
    // worker writes the orthomosaic to. Layers for the finished mosaics are made later, in
    // addOrthoImageLayers.
    m_placeholder = layers.createOrthomosaicLayer(placeholderName, m_imageManager, options, {});
    if (!m_placeholder) {
        processingFinished(InternalResult::FAILED_PROCESSING);
        return nullptr;
    }
    m_placeholder->setProcessing(true);
    m_placeholder->setCreationType(application::LayerCreationType::PROCESSED);
    ColorMapSettings colors;
    colors.mode = Product::isDornal() ? application::ColorMode::GRAYSCALE : application::ColorMode::TURBO;
    colors.outOfBoundsMode = application::ColorMapOutOfBoundsMode::TRANSPARENT;
    delete m_elevationModelLayer;
    // The surface model points at the placeholder as its source for now; addElevationModelImage
    // points it at the reference mosaic once that exists.
    m_elevationModelLayer = layers.createDsmLayer(elevationName, m_imageManager, colors, options, m_placeholder->id());
    QStringList runLayers{m_placeholder->id().toString(QUuid::WithoutBraces)};
    if (m_elevationModelLayer)
        runLayers << m_elevationModelLayer->id().toString(QUuid::WithoutBraces);
    // Without the layers' mark a program killed during the run left its placeholder and surface
    // model in the project for good: layers without a file, shown as processing.
    runMarks::setLastLoadingLayers(runLayers);

    m_worker->setPhotoStreaming(m_mode == ProcessMode::PHOTO_STREAMING);
    // The new model is in place before the change signal goes out. The old one is emptied at once
    // but deleted only from the event loop, so code still holding it during this call does not
    // meet a deleted object.
    auto* model = new ProcessImagesModel(this);
    if (m_model) {
        m_model->clear();
        m_model->deleteLater();
    }
    m_model = model;
    emit processImagesModelChanged();
    import::WorkerSettings settings = m_settings->toWorkerSettings(m_mode == ProcessMode::FROM_IMAGE_SCAN && m_report ? &*m_report : nullptr);
    settings.orthomosaicPath = QDir(m_dataFolder).filePath(m_placeholder->fileName());
    // Without a surface model layer there is no file name to write to, and the path stays empty.
    settings.dsmPath = m_elevationModelLayer ? QDir(m_dataFolder).filePath(m_elevationModelLayer->fileName()) : QString();
    settings.temporaryFolder = temporaryFolder;
    if (m_mode == ProcessMode::FROM_IMAGE_SCAN)
        import::analytics::recordRunSettings(*m_settings, settings);
    m_worker->setSettings(settings);
    // Taken before the worker starts, because recordProcessReport compares the worker's report
    // with this list. A photo-streaming run has no scan, so its list is empty.
    m_givenPhotos = m_mode == ProcessMode::FROM_IMAGE_SCAN && m_report ? import::givenPhotos(m_images, *m_report, m_setAside)
                                                                        : import::GivenPhotos();
    // Only now: the worker settings and the photo list above are both built from the report.
    m_report.reset();

    // The signal goes out only on a change, so a restart while the flag is still set does not
    // repeat it.
    if (!m_processing) {
        m_processing = true;
        emit processingChanged();
    }
    // The worker is started with 0.9 and the overviews with 0.1, which together make up the 1.0
    // given here. Change one and the other has to follow.
    m_progress = helpers::progress::ProgressUpdater::create({0, 1.0f});
    m_progress->start(QString(), m_mode == ProcessMode::FROM_IMAGE_SCAN ? 7 : 1);
    m_startTime = QDateTime::currentDateTime();
    // Only a run from an image scan blocks the application. processingFinished sets the state back
    // to idle and drops the handle, whatever the result.
    if (m_mode == ProcessMode::FROM_IMAGE_SCAN && m_busyStateController) {
        m_busyHandle = m_busyStateController->createHandle();
        m_busyHandle->setBusyState(BusyStateController::BLOCKED);
    }
    m_worker->start({1, 0.9f});
    return m_placeholder;
}

// Shows one photo on the map while the worker runs. Thumbnails that arrive after the worker
// stopped, or once the model or placeholder has gone, are dropped, since clear() may already have
// removed the previews.
void ProcessImagesBackend::addProcessedImage(const import::WorkerItem& item, const QImage& qImage)
{
    // A back end given no image manager has nowhere to register the preview: the thumbnail is
    // dropped rather than registered through a null manager.
    if (!m_worker || !m_worker->isRunning() || !m_model || !m_placeholder || !m_imageManager)
        return;
    const QUuid imageId = QUuid::createUuid();
    m_imageManager->addQImage(imageId, qImage);
    // Remembered because the image manager holds the preview under this id: clear() uses the list
    // to take the previews out again.
    m_previewImageIds.append(imageId);
    auto* data = new MapImageData();
    data->setZoomLevel(19);
    data->setCoordinate(item.coordinate);
    data->setTransform(item.transform);
    data->setVisible(item.visible);
    data->setImageId(imageId);
    // The placeholder's bounds grow with each photo, so they cover the coordinates shown so far.
    m_placeholder->extendBounds(item.coordinate);
    m_model->addItem(data, item.id, imageId);
}

// Finds the preview by item.id, the same id that addProcessedImage gave to the model, and changes
// its place, transform and visibility but not its picture.
void ProcessImagesBackend::updateItemGeometry(const import::WorkerItem& item)
{
    if (!m_model) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot update image geometry";
        return;
    }
    m_model->updateItemGeometry(item.id, item.transform, item.coordinate, item.visible);
}


// Goes back from processing to a scan of the same photos. The settings move to the new scan
// through release(), so m_settings is null afterwards and this back end must not start another
// run, which would dereference it.
ScanImagesBackend* ProcessImagesBackend::recreateScanImagesBackend(QObject* parent,
                                                                   const corv::config::Config& configuration,
                                                                   const QString& cameraParametersFile,
                                                                   MapService* mapService)
{
    auto* scan = new ScanImagesBackend(mapService, configuration, cameraParametersFile, m_settings.release(),
                                       m_busyStateController, false, parent);
    scan->addFilesOrFolder(m_images);
    return scan;
}

// Takes the run over from the worker. On success the steps have a fixed order: mosaic layers,
// surface model, figures for the analytics, release of the worker, then index or overviews. A step
// that fails ends the run and skips the rest.
void ProcessImagesBackend::handleWorkerFinished(application::Result result)
{
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Processing files finished with status: ") + keyOf(result)).toStdString();
    if (result != application::Result::SUCCESS) {
        // Read before processingFinished, which puts the reason into the user's message. A
        // cancellation has no reason to show.
        if (result != application::Result::CANCELLED && m_worker)
            m_failureReason = m_worker->failureReason();
        processingFinished(result == application::Result::CANCELLED ? InternalResult::CANCELLED_PROCESSING
                                                                    : InternalResult::FAILED_PROCESSING);
        return;
    }
    // Both are fetched while m_worker still exists; it is released further down.
    const QStringList orthomosaics = m_worker->orthomosaicPaths();
    const QString dsm = m_worker->dsmPath();
    // Whatever the run wrote goes again if the run fails before it became a layer.
    m_pendingOutputs = orthomosaics;
    if (!dsm.isEmpty())
        m_pendingOutputs.append(dsm);
    // The mosaics come before the surface model because they decide m_referenceLayerId, which the
    // surface model takes as its source.
    if (!addOrthoImageLayers(orthomosaics)) {
        processingFinished(InternalResult::FAILED_ADDING_ORTHO_IMAGES_TO_LAYER);
        return;
    }
    if (!addElevationModelImage(dsm)) {
        processingFinished(InternalResult::FAILED_ADDING_ELEVATION_IMAGE_TO_LAYER);
        return;
    }
    {
        // Without a reference image the pixel size is recorded as 0, and without a mosaic layer so
        // is the file size.
        const auto reference = m_placeholder && m_imageManager ? m_imageManager->geoTiffImage(m_referenceLayerId) : nullptr;
        const qint64 orthoBytes =
            m_orthoLayers.isEmpty() ? 0 : QFileInfo(QDir(m_dataFolder).filePath(m_orthoLayers.first()->fileName())).size();
        import::analytics::recordRunOutputs(m_startTime.secsTo(QDateTime::currentDateTime()),
                                            reference ? reference->pixelSizeInMeters() : 0.0, orthoBytes,
                                            QFileInfo(dsm).size());
    }
    // The worker is in the middle of emitting its signal: it goes once that is over.
    m_worker.release()->deleteLater();
    generateIndexOrOverviews();
}

void ProcessImagesBackend::recordProcessReport(const import::RunReport& report)
{
    m_warnings.clear();
    m_notes.clear();
    // A report that names neither used nor left-out photos says nothing about them. Compared with
    // the given list anyway, it would show every photo as left out, so an empty usage is taken
    // instead.
    const bool imagesKnown = !report.usedImages.isEmpty() || !report.leftOutReasons.isEmpty();
    const import::PhotoUsage usage =
        imagesKnown ? import::photoUsage(m_givenPhotos, report) : import::PhotoUsage();
    // The left-out photos come first, then the run's own warnings. Both lists are emptied above,
    // so a second report replaces the first one.
    m_warnings = usage.leftOut + report.warnings;
    if (const QString note = import::sizeLimitNote(report); !note.isEmpty())
        m_notes.append(note);
    if (const QString note = import::surfaceModelNote(report); !note.isEmpty())
        m_notes.append(note);
    // An empty usage has 0 given photos, which keeps "0 of 0 photos used" out of the notes.
    if (usage.given > 0)
        m_notes.append(usage.summary());
    import::analytics::recordProcessReport(report);
}

// The step after the mosaics. A run from a scan goes straight to the overviews; a photo-streaming
// run needs its index layer first, because the overviews are then built for that layer.
void ProcessImagesBackend::generateIndexOrOverviews()
{
    if (m_mode == ProcessMode::FROM_IMAGE_SCAN) {
        qDebug().noquote().nospace() << kLog << "No index generation needed.";
        generateOverviews();
        return;
    }
    constexpr int kNdvi = 0;
    const QString name = helpers::indexName(kNdvi);
    const auto image = m_placeholder && m_imageManager ? m_imageManager->geoTiffImage(m_referenceLayerId) : nullptr;
    // The null check comes first, so a missing reference image counts as an unavailable index and
    // fails the run.
    const bool available = image && std::find(image->availableIndexTypes().begin(), image->availableIndexTypes().end(),
                                              kNdvi) != image->availableIndexTypes().end();
    if (!available) {
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Unable to generate index %1, as it is not available.").arg(name)).toStdString();
        processingFinished(InternalResult::FAILED_INDEX_GENERATION);
        return;
    }
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Generating index layer ") + name).toStdString();
    generateIndex();
}

// Makes the index layer on a background thread and returns at once. The task works on copies taken
// here and never touches the back end; its result comes back through receiveIndexLayer.
void ProcessImagesBackend::generateIndex()
{
    constexpr int kNdvi = 0;
    // Everything the task reads is taken here: the GUI thread changes nothing of it meanwhile.
    const QString name = helpers::uniqueName(m_layerNames, helpers::indexName(kNdvi), false);
    const QString folder = QDir(m_dataFolder).absolutePath() + QLatin1Char('/');
    // The run's mosaic was moved to its layer's file name: the index reads the reference layer's
    // file (the placeholder's name no longer holds a file).
    QString sourceName = m_placeholder->fileName();
    for (const ImageLayer* layer : std::as_const(m_orthoLayers))
        if (layer->id() == m_referenceLayerId)
            sourceName = layer->fileName();
    const QString source = folder + sourceName;
    const QJsonObject options = m_placeholder->processingOptions();
    const QUuid reference = m_referenceLayerId;
    const auto images = m_imageManager;
    QThread* owner = thread();
    auto* service = qtgenerics::services::BackgroundService::instance();
    QPointer<ProcessImagesBackend> guard(this);
    // Each run gets a flag of its own, so cancelling one task does not stop a later one. The task
    // holds a share of it, and so the flag lives at least as long as the task that reads it.
    const auto cancel = std::make_shared<std::atomic_bool>(false);
    m_indexCancel = cancel;
    // The completion runs without a context so that a layer made after the back end went is
    // still received: it is dropped with its image and raster instead of leaking.
    const auto future = service->runInThread(
        static_cast<QObject*>(nullptr),
        [=] {
            // The progress callback answers false once the destructor has set the flag, which
            // tells the generator to stop.
            return IndexGeneratorBackend::generateIndexLayer(source, kNdvi, name, folder, options, reference, images,
                                                             owner, [cancel](float) { return !cancel->load(); });
        },
        [guard, images, folder, name](IndexGeneratorBackend::LayerResult made) {
            // The back end has gone and nobody else owns the new layer, so its image, file and
            // object are released here. That is why removeOutputFileIn is static and is given the
            // folder.
            if (!guard) {
                if (made.layer) {
                    qInfo().noquote().nospace() << kLog << "Index layer finished after its run ended: dropped.";
                    if (images)
                        images->removeGeoTiffImage(made.layer->id());
                    removeOutputFileIn(folder, folder + made.layer->fileName());
                    delete made.layer;
                }
                return;
            }
            guard->receiveIndexLayer(made.layer, made.failed, name);
        });
    // Kept so that the destructor can wait for the task.
    m_indexTask = future;
    // No pool to run on (the application is stopping): the run ends instead of waiting forever.
    if (future.isCanceled() && future.isFinished())
        processingFinished(InternalResult::FAILED_INDEX_GENERATION);
}

// Takes ownership of `layer`, which may be null. The layer is stored even when `failed` is set, so
// that processingFinished can have clear() remove it with its file.
void ProcessImagesBackend::receiveIndexLayer(ImageLayer* layer, bool failed, const QString& name)
{
    const application::Result result = failed || !layer ? application::Result::FAILED : application::Result::SUCCESS;
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Index generation finished with status ") + keyOf(result)).toStdString();
    // Removes the image and file of an earlier index layer; the line below then deletes the object
    // itself and stores the new one.
    if (m_indexLayer)
        clearLayer(m_indexLayer);
    delete std::exchange(m_indexLayer, layer);
    if (result != application::Result::SUCCESS) {
        processingFinished(InternalResult::FAILED_INDEX_GENERATION);
        return;
    }
    // Only a finished layer reserves its name.
    m_layerNames.insert(name);
    generateOverviews();
}

// The layer whose overviews are built: the index for photo streaming, otherwise the first mosaic,
// or the placeholder if there is none. generateOverviews and the destructor both ask here, so a
// cancellation reaches the image that is being worked on. The result can be null.
ImageLayer* ProcessImagesBackend::overviewsTarget() const
{
    if (m_mode == ProcessMode::PHOTO_STREAMING)
        return m_indexLayer;
    return m_orthoLayers.isEmpty() ? m_placeholder.data() : m_orthoLayers.first();
}

void ProcessImagesBackend::removeOutputFile(const QString& path) const { removeOutputFileIn(m_dataFolder, path); }

// Deletes a file and its side files, but only below the data folder. The slash matters in the
// comparison: with the folder /data/run, the file /data/run2/a.tif is refused, although it begins
// with the same text. Paths are normalised first, so /data/run/../a.tif is read as /data/a.tif and
// refused too.
void ProcessImagesBackend::removeOutputFileIn(const QString& dataFolder, const QString& path)
{
    if (path.isEmpty())
        return;
    const QString folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/'))) {
        qWarning().noquote() << kLog + QStringLiteral("not removing '%1': outside the data folder").arg(path);
        return;
    }
    // A side file's name is the full file name plus a suffix, extension included. Names that do
    // not exist are skipped, so a file may be passed here a second time.
    QStringList files{file};
    for (const std::string& suffix : corv::imageio::sideFileSuffixes())
        files.append(file + QString::fromStdString(suffix));
    for (const QString& side : std::as_const(files))
        if (QFileInfo::exists(side))
            QFile::remove(side);
}

// Gives each mosaic file a layer of its own and renames the file to that layer's file name. A
// false return ends the run; layers already added stay in m_orthoLayers, where clear() finds them.
bool ProcessImagesBackend::addOrthoImageLayers(const QStringList& paths)
{
    // Layers left from an earlier call go first, with their images and files.
    for (ImageLayer* layer : std::as_const(m_orthoLayers)) {
        clearLayer(layer);
        delete layer;
    }
    m_orthoLayers.clear();
    m_referenceLayerId = QUuid();
    auto& layers = LayerService::instance();
    for (const QString& path : paths) {
        const QString name = helpers::layerTypeDisplayName(application::ImageLayerType::ORTHOMOSAIC);
        ImageLayer* layer = layers.createOrthomosaicLayer(name, m_imageManager, m_settings->toJson(), {});
        if (!layer)
            return false;
        layer->setProcessing(false);
        layer->setCreationType(application::LayerCreationType::PROCESSED);
        if (!QFileInfo::exists(path)) {
            CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("file %1 NOT found").arg(path)).toStdString();
            delete layer;
            return false;
        }
        // The file stays in its folder and only its name changes.
        const QString moved = QFileInfo(path).absolutePath() + QLatin1Char('/') + layer->fileName();
        // A file that already has the right name is left alone. QFile::rename does not overwrite,
        // so an existing file under the new name fails the run.
        if (QFileInfo(path).absoluteFilePath() != moved && !QFile::rename(path, moved)) {
            CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("rename of %1 to %2 FAILED ").arg(path, moved)).toStdString();
            delete layer;
            return false;
        }
        // The pending list follows the rename. With the old name in it, a run that fails later
        // would look for a file that is no longer there and leave the renamed one behind.
        m_pendingOutputs.replaceInStrings(path, moved);
        const auto code = layers.loadLayerImage(layer, moved, m_imageManager);
        if (code != application::LayerServiceErrorCode::NONE) {
            if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE)
                CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Failed to add ortho image layer: %1. Cannot load GeoTiffImage.").arg(moved)).toStdString();
            else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY)
                CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Failed to add ortho image layer: %1. Cannot compute homography to plot image on the map.").arg(moved)).toStdString();
            // A dropped layer takes its file with it.
            if (m_imageManager)
                m_imageManager->removeGeoTiffImage(layer->id());
            removeOutputFile(moved);
            m_pendingOutputs.removeAll(moved);
            delete layer;
            // These two errors end the run. After another error only this mosaic is dropped, and
            // the loop goes on with the next.
            if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE ||
                code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY)
                return false;
            continue;
        }
        QString displayName = name;
        // A single mosaic keeps the plain name. With several, each one is marked by its bands, so
        // the user can tell them apart.
        if (paths.size() > 1) {
            const auto image = m_imageManager ? m_imageManager->geoTiffImage(layer->id()) : nullptr;
            bool rgb = false;
            if (image) {
                const auto& bands = image->bandInfos();
                int alpha = 0, red = 0, green = 0, blue = 0;
                for (const auto& band : bands) {
                    const int type = static_cast<int>(band.type);
                    alpha += type == 13;
                    red += type == 3;
                    green += type == 5;
                    blue += type == 7;
                }
                // Counts as RGB with three bands, or with four of which exactly one is alpha, when
                // red, green and blue are all present and the pixel type matches. Red, green, blue
                // and alpha give " (RGB)"; red and green with two bands of other kinds give "
                // (MSP)".
                rgb = (bands.size() == 3 || (bands.size() == 4 && alpha == 1)) && red && green && blue &&
                      image->pixelType() == 0;
            }
            displayName += rgb ? QStringLiteral(" (RGB)") : QStringLiteral(" (MSP)");
            // The RGB mosaic becomes the reference, wherever it stands in the list.
            if (rgb)
                m_referenceLayerId = layer->id();
        }
        // Each name is added to the set before the next mosaic is named, so two mosaics of the
        // same kind get different names.
        displayName = helpers::uniqueName(m_layerNames, displayName, false);
        layer->setDisplayName(displayName);
        m_layerNames.insert(displayName);
        m_orthoLayers.append(layer);
    }
    if (!m_orthoLayers.isEmpty()) {
        // With a single mosaic, or none marked as RGB, the first layer is the reference.
        if (m_referenceLayerId.isNull())
            m_referenceLayerId = m_orthoLayers.first()->id();
        // The other mosaics name the reference as their source; the reference itself is left
        // without one.
        for (ImageLayer* layer : std::as_const(m_orthoLayers))
            if (layer->id() != m_referenceLayerId)
                layer->setSourceLayerUuid(m_referenceLayerId);
    }
    return true;
}

// Loads the surface model into the layer made at the start. No rename is needed here, because
// startProcessing gave the worker this layer's own file name. A missing layer or an empty path
// counts as a failure and ends the run.
bool ProcessImagesBackend::addElevationModelImage(const QString& dsmPath)
{
    if (!m_elevationModelLayer || dsmPath.isEmpty())
        return false;
    const auto code = LayerService::instance().loadLayerImage(m_elevationModelLayer, dsmPath, m_imageManager);
    if (code == application::LayerServiceErrorCode::NONE) {
        // Replaces the placeholder set as source when the layer was created.
        m_elevationModelLayer->setSourceLayerUuid(m_referenceLayerId);
        return true;
    }
    if (code == application::LayerServiceErrorCode::CANNOT_LOAD_PIPELINE_GEO_IMAGE)
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Failed to generate surface model image layer: %1. Cannot load GeoTiffImage.")
                                            .arg(m_elevationModelLayer->fileName())).toStdString();
    else if (code == application::LayerServiceErrorCode::CANNOT_COMPUTE_HOMOGRAPHY)
        CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Failed to generate surface model image layer: %1. Cannot compute homography to plot image on the map.")
                                            .arg(m_elevationModelLayer->fileName())).toStdString();
    return false;
}

// The last step of a run. It ends in processingFinished on each path: at once when there is no
// layer or image to work on, otherwise from the callback when the generation reports its result.
void ProcessImagesBackend::generateOverviews()
{
    ImageLayer* target = overviewsTarget();
    if (!target) {
        // A reason found earlier is kept, since it is closer to the cause than this one.
        if (m_failureReason.isEmpty())
            m_failureReason = QStringLiteral("the run made no layer to build overviews for");
        processingFinished(InternalResult::FAILED_OVERVIEWS_GENERATION);
        return;
    }
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Generating overviews for layer %1...").arg(target->displayName())).toStdString();
    const auto image = m_imageManager ? m_imageManager->geoTiffImage(target->id()) : nullptr;
    if (!image) {
        if (m_failureReason.isEmpty())
            m_failureReason = QStringLiteral("the image of %1 could not be opened to build its overviews").arg(target->fileName());
        processingFinished(InternalResult::FAILED_OVERVIEWS_GENERATION);
        return;
    }
    if (auto* progressTarget = helpers::progress::ProgressTarget::target())
        progressTarget->setProgressMessage(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Creating overviews…"));
    // Shared because the callback reads it after this function has returned.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    QPointer<ProcessImagesBackend> guard(this);
    const QString file = ApplicationPaths::projectsDataPath() + target->fileName();
    image->generateOverviews({1, 0.1f},
                             [guard, timer, file](application::Result result) {
                                 // The generation may report after the back end has gone; there is
                                 // then no run left to finish.
                                 if (!guard)
                                     return;
                                 CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Overviews generation finished with result = ") +
                                                                       keyOf(result)).toStdString();
                                 import::analytics::recordOverviewsTime(double(timer->elapsed()) / 1000.0);
                                 if (result == application::Result::SUCCESS)
                                     guard->processingFinished(InternalResult::SUCCESS);
                                 else
                                     guard->overviewsFailed(result, file);
                             },
                             true);
    import::killIfRequestedAt(QStringLiteral("OVERVIEWS"));
}

// An overviews generation that did not finish ends the run, saying why when it failed.
void ProcessImagesBackend::overviewsFailed(application::Result result, const QString& file)
{
    // A cancellation keeps its own outcome and gets no reason. Any result other than success or
    // cancellation becomes a failure and is explained by the free space on the file's disk.
    const InternalResult outcome = import::overviewsOutcome<InternalResult>(result);
    if (outcome == InternalResult::FAILED_OVERVIEWS_GENERATION && m_failureReason.isEmpty())
        m_failureReason = import::overviewsFailureReason(file);
    processingFinished(outcome);
}

// Reduces the internal outcomes to what receivers need to know. The two results that delete the
// project do not come from here but from the user's answer in processingFinished.
ProcessImagesBackend::Result ProcessImagesBackend::resultFor(InternalResult result)
{
    switch (result) {
    case InternalResult::SUCCESS:
        return Result::SUCCESS;
    case InternalResult::CANCELLED_PROCESSING:
    case InternalResult::CANCELLED_OVERVIEWS_GENERATION:
        return Result::CANCELLED;
    default:
        return Result::FAILED_DO_NOTHING;
    }
}

QString ProcessImagesBackend::key(InternalResult result) { return keyOf(result); }

// The common end of a run. It first releases what every outcome shares (temporary folder, busy
// state, processing flag, progress), then hands the layers over on success, or tells the user and
// cleans up.
void ProcessImagesBackend::processingFinished(InternalResult result)
{
    // The first result counts. A second report, such as one from a step that was being stopped,
    // must not clean up or emit again.
    if (m_finished)
        return;
    m_finished = true;
    m_internalResult = result;
    CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Processing finished with result = ") + keyOf(result)).toStdString();
    const QString projectToClean = ApplicationSettings::instance()->takeLoadingProjectId();
    // The id comes from the settings: only a single safe name is ever removed. "LastLoadingProject"
    // is cleared only once the results are stored (clearRunMark): cleared here, a program killed
    // before the store's write left the run's layer files on disk with no project naming them.
    if (!projectToClean.isEmpty())
        ApplicationPaths::removeTempSubfolder(projectToClean);
    // Released before any signal or message, so the application is no longer blocked while
    // receivers react or the user reads a question.
    if (m_busyHandle) {
        m_busyHandle->setBusyState(BusyStateController::IDLE);
        m_busyHandle.reset();
    }
    if (m_processing) {
        m_processing = false;
        emit processingChanged();
    }
    import::analytics::finishProcessing(keyOf(result), result == InternalResult::SUCCESS);
    if (m_progress) {
        // The progress knows only success and failure here, so a cancelled run finishes it as
        // failed.
        m_progress->finish(result == InternalResult::SUCCESS ? application::Result::SUCCESS : application::Result::FAILED);
        m_progress.reset();
    }
    if (result == InternalResult::SUCCESS) {
        if (Product::isDornal())
            import::analytics::recordProjectCreatedByImport();
        // The layer the receiver should select: the index for photo streaming, otherwise the first
        // mosaic, or the placeholder when there is none.
        ImageLayer* toSelect = m_mode == ProcessMode::PHOTO_STREAMING ? m_indexLayer
                               : m_orthoLayers.isEmpty()              ? m_placeholder.data()
                                                                      : m_orthoLayers.first();
        for (ImageLayer* made : {m_elevationModelLayer, m_indexLayer}) {
            if (!made)
                continue;
            made->setCreationType(application::LayerCreationType::PROCESSED);
            // One millisecond before the placeholder: created at 12:00:00.000, it gives these
            // layers 11:59:59.999. Ordered by date, they come directly before it.
            if (m_placeholder)
                made->setCreationDate(m_placeholder->metadata().creationDate.addMSecs(-1));
        }
        // The members are emptied before the signal goes out, because the receiver takes the
        // layers over. A pointer left in a member would let clear() delete the layer and its file
        // while the project uses them.
        QList<ImageLayer*> orthoLayers = std::move(m_orthoLayers);
        m_orthoLayers.clear();
        ImageLayer* elevation = std::exchange(m_elevationModelLayer, nullptr);
        ImageLayer* index = std::exchange(m_indexLayer, nullptr);
        ImageLayer* placeholder = m_placeholder.data();
        m_placeholder.clear();
        // The files now belong to the layers; left in this list, clear() would delete them.
        m_pendingOutputs.clear();
        emit processingImagesFinished(Result::SUCCESS, placeholder, orthoLayers, elevation, index, toSelect);
        return;
    }
    // From here on the run has failed or was cancelled.
    const Result emitted = resultFor(result);
    // Headless nobody answers: the question would hold the run open for good.
    if (emitted != Result::CANCELLED && m_mode == ProcessMode::FROM_IMAGE_SCAN && m_asksQuestions &&
        Product::isDornal() && result != InternalResult::FAILED_OVERVIEWS_GENERATION) {
        // The project of a failed import goes; the user decides whether its logs are kept first.
        NotificationData question = NotificationService::composeNotification(
            notification::Type::ERROR, notification::Code::PROCESSING_FILES_FAILED_EXPORT_LOGS, 0);
        question.message = withReason(question.message, m_failureReason);
        QPointer<ProcessImagesBackend> guard(this);
        // Cleaning up waits for the answer, since either answer leads to finishFailed with a
        // different result. If the back end is destroyed first, the guard is empty and the
        // destructor does the cleaning.
        question.optionCallbacks[notification::YES] = [guard] {
            if (guard)
                guard->finishFailed(Result::FAILED_DELETE_PROJECT_AND_EXPORT_LOGS);
        };
        question.optionCallbacks[notification::NO] = [guard] {
            if (guard)
                guard->finishFailed(Result::FAILED_DELETE_PROJECT);
        };
        NotificationService::publish(question);
        // No result has been emitted yet at this point; the answer's callback does that.
        return;
    }
    // A cancelled run shows no message, and neither does a failed photo-streaming run; for those
    // the emitted result is all there is.
    if (emitted != Result::CANCELLED && m_mode == ProcessMode::FROM_IMAGE_SCAN) {
        const notification::Code code = result == InternalResult::FAILED_OVERVIEWS_GENERATION
                                            ? notification::Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED
                                        : result == InternalResult::FAILED_ADDING_ORTHO_IMAGES_TO_LAYER
                                            ? notification::Code::PROCESSING_ORTHMOSAIC_FILES_FAILED
                                            : notification::Code::PROCESSING_FILES_FAILED;
        NotificationData notice = NotificationService::composeNotification(notification::Type::ERROR, code, 0);
        notice.message = withReason(notice.message, m_failureReason);
        NotificationService::publish(notice);
    }
    finishFailed(emitted);
}

// Cleans up before it emits, so receivers get null layers and find the run's layers and files
// already removed.
void ProcessImagesBackend::finishFailed(Result result)
{
    clear();
    emit processingImagesFinished(result, nullptr, {}, nullptr, nullptr, nullptr);
}

// To be called once the results are stored in the project. It blocks until the pending writes are
// done.
void ProcessImagesBackend::clearRunMark()
{
    // The records the run changed reach the store's files first: a start after a kill at any
    // moment finds either the mark or the finished records, never neither.
    if (const auto storage = StorageProvider::storage())
        storage->waitForPendingWrites();
    import::killIfRequestedAt(QStringLiteral("RESULTS"));
    // Both marks go only after the wait above. A kill between the two steps leaves finished
    // records with the marks still set, which is the case the kill point there lets a test
    // produce.
    runMarks::setLastLoadingProject(QString());
    runMarks::setLastLoadingLayers({});
}

// Removes a layer's image and its file with side files, but not the layer object: callers delete
// it themselves where they own it. Null is accepted.
void ProcessImagesBackend::clearLayer(ImageLayer* layer)
{
    if (!layer)
        return;
    qDebug().noquote() << kLog + QStringLiteral("Clearing layer ") + layer->displayName();
    if (m_imageManager && m_imageManager->geoTiffImage(layer->id()))
        m_imageManager->removeGeoTiffImage(layer->id());
    removeOutputFile(QDir(m_dataFolder).filePath(layer->fileName()));
}

// Drops everything the run made and did not hand over. Each member is emptied as it is dealt with,
// so a second call, such as the destructor's after a failed run, finds nothing left to remove.
void ProcessImagesBackend::clear()
{
    if (m_model) {
        qDebug().noquote().nospace() << kLog << "Clearing model images...";
        m_model->clear();
        m_model->deleteLater();
        // Emptied before the signal, so receivers that ask for the model get null and not one
        // about to be deleted.
        m_model.clear();
        emit processImagesModelChanged();
        if (m_imageManager)
            m_imageManager->removeQImages(m_previewImageIds);
        m_previewImageIds.clear();
    }
    // Goes through the addresses of the members, so each can be set to null as its layer is
    // deleted.
    for (ImageLayer** owned : {&m_elevationModelLayer, &m_indexLayer}) {
        if (*owned) {
            clearLayer(*owned);
            delete std::exchange(*owned, nullptr);
        }
    }
    if (m_placeholder) {
        // Only the image and file go, and the pointer is reset. The object is not deleted here;
        // startProcessing returned it to its caller.
        clearLayer(m_placeholder);
        m_placeholder.clear();
    }
    for (ImageLayer* layer : std::as_const(m_orthoLayers)) {
        clearLayer(layer);
        delete layer;
    }
    m_orthoLayers.clear();
    // Outputs that never became layers.
    for (const QString& path : std::as_const(m_pendingOutputs))
        removeOutputFile(path);
    // The list may still name files that went with their layers above; removeOutputFile skips
    // those that no longer exist.
    m_pendingOutputs.clear();
}
