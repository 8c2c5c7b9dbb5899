#include "kwproject/services/SnapshotService.h"

#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "imageio/RegionReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSaveFile>

#include <exception>

namespace {
std::string plain(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toStdString();
}
constexpr const char* kLog = "SnapshotService Request: ";
} // namespace

SnapshotService::SnapshotService(QObject* parent, Project* owner) : QObject(parent), project(owner)
{
    if (ProjectStatistics* statistics = project->statistics())
        connect(statistics, &ProjectStatistics::numLayersChanged, this, &SnapshotService::updateSnapshot);
    connect(project, &Project::compositeChanged, this, &SnapshotService::updateSnapshot);
    connect(project, &Project::isProcessingChanged, this, &SnapshotService::updateSnapshot);
    connect(project, &Project::endProjectLoading, this, &SnapshotService::onEndProjectLoading);
}

SnapshotService::~SnapshotService()
{
    // Every rendering is waited for, not only the last: an earlier one left running would drop the
    // last hold on the project's image in the pool's thread, destroying an object of this thread
    // there (a crash on closing the project).
    renderings.waitForAll();
}

QString SnapshotService::snapshotPath() const
{
    // The path is built from the project's parsed id, never from other text.
    return ApplicationPaths::snapshotPath(QUuid(project->id()).toString(QUuid::WithoutBraces));
}

void SnapshotService::onEndProjectLoading()
{
    if (!QFileInfo::exists(snapshotPath()))
        updateSnapshot();
}

void SnapshotService::updateSnapshot()
{
    if (project->isLoading() || project->isProcessing())
        return;
    const QString path = snapshotPath();
    fileService::deleteFile(path);
    const ImageLayer* chosen = nullptr;
    const ImageLayer* fallback = nullptr;
    if (LayersListModel* model = project->layersModel()) {
        for (int row = 0; row < model->layerCount(); ++row) {
            const auto* layer = qobject_cast<const ImageLayer*>(model->itemAt(row));
            if (layer == nullptr || !layer->dataItemAvailable())
                continue;
            const QDateTime created = layer->metadata().creationDate;
            const ImageLayer*& slot = layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC ? chosen : fallback;
            if (slot == nullptr || created > slot->metadata().creationDate)
                slot = layer;
        }
    }
    if (chosen == nullptr)
        chosen = fallback;
    if (chosen == nullptr) {
        CORV_LOG(corv::log::Warning) << kLog << " no valid layer is found for shapshot generation!";
        return;
    }
    requestGenerateSnapshot(chosen->id(), path, {0, 1.0f});
}

void SnapshotService::requestGenerateSnapshot(const QUuid& layerId, const QString& path,
                                              const helpers::progress::Config& config)
{
    const auto images = project->imageManager();
    const std::shared_ptr<GeoTiffImage> image = images ? images->geoTiffImage(layerId) : nullptr;
    if (!image)
        return;
    CORV_LOG(corv::log::Debug) << kLog << "Received generate snapshot request for layer " << plain(layerId) << " in "
                               << path.toStdString();
    QPointer<SnapshotService> self(this);
    image->generateOverviews(config, [self, layerId, path](application::Result result) {
        if (self)
            self->onOverviewsResult(layerId, path, result);
    }, false);
}

void SnapshotService::onOverviewsResult(const QUuid& layerId, const QString& path, application::Result result)
{
    switch (result) {
    case application::Result::SUCCESS:
        CORV_LOG(corv::log::Debug) << kLog << "Processing generate snapshot request for layer " << plain(layerId)
                                   << ". Overviews available.";
        generateAndSaveSnapshot(layerId, path);
        break;
    case application::Result::FAILED:
        CORV_LOG(corv::log::Debug) << kLog << "Discarding generate snapshot request for layer: " << plain(layerId)
                                   << ". Overviews generation failed.";
        break;
    case application::Result::CANCELLED:
        CORV_LOG(corv::log::Debug) << kLog << "Discarding generate snapshot request for layer: " << plain(layerId)
                                   << ". Overviews generation cancelled.";
        break;
    default:
        break;
    }
}

void SnapshotService::generateAndSaveSnapshot(const QUuid& layerId, const QString& path)
{
    auto* busy = qobject_cast<BusyStateController*>(project->busyStateController());
    const auto images = project->imageManager();
    const auto* layer = qobject_cast<const ImageLayer*>(project->layer(layerId));
    if (busy == nullptr || !images || layer == nullptr || layer->imageLayerType() == application::ImageLayerType::EMPTY)
        return;
    std::shared_ptr<BusyStateHandle> handle = busy->createHandle();
    Task task{images->geoTiffImage(layerId), layerId, path, layer->falseColorComposite(), newest, 0};
    if (!task.image)
        return;
    task.number = ++newest->started;
    CORV_LOG(corv::log::Debug) << kLog << "Starting snapshot generation for layer " << plain(layerId);
    if (handle)
        handle->setBusyState(BusyStateController::BUSY);
    // The completion holds the image and the busy handle: the busy state ends with it. The task lets
    // go of its own reference before it finishes, so the image (an object of this thread) is never
    // destroyed in the pool's thread.
    renderings.add(qtgenerics::services::BackgroundService::instance()->runInThread(
        this,
        [task]() mutable {
            renderSnapshot(task);
            task.image.reset();
        },
        [layerId, image = task.image, handle](auto&&...) { onSnapshotFinished(layerId); }));
}

void SnapshotService::onSnapshotFinished(const QUuid& layerId)
{
    CORV_LOG(corv::log::Debug) << kLog << "Generated snapshot for layerId " << plain(layerId);
}

bool SnapshotService::renderSnapshot(const Task& task)
{
    std::unique_ptr<corv::imageio::GeoTiffRegionReader> reader;
    try {
        reader = std::make_unique<corv::imageio::GeoTiffRegionReader>(task.image->sourcePath().toStdString(), 1, 0.0);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to create GeoTiffReaderByLocation for layer " << plain(task.layerId)
                                   << " exception " << error.what();
        return false;
    }
    std::unique_ptr<corv::geoimage::GeolocatedImage> read;
    // A damaged raster throws while it is read: uncaught on the pool thread it would end the program.
    try {
        read = reader->read(reader->requestForMaxMegapixels(1.0));
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << kLog << "Could not read GeolocatedImage " << plain(task.layerId) << ": " << error.what();
        return false;
    }
    if (!read || !read->image()) {
        CORV_LOG(corv::log::Error) << kLog << "Could not read GeolocatedImage " << plain(task.layerId);
        return false;
    }
    const QImage picture = ImageConverter::toQImage(*read->image(), task.composite, 0.0f, 0.0f, false)
                               .scaled(512, 512, Qt::KeepAspectRatio, Qt::FastTransformation);
    // Several renderings may write the snapshot the dashboard reads: each writes its own file beside
    // it and renames it into place.
    QSaveFile file(task.path);
    // A rendering that started earlier can end later (a surface model read while the orthomosaic
    // added after it was already drawn): put in place, it replaced the newer picture, and the
    // dashboard showed the surface model of a project that has an orthomosaic.
    std::unique_lock<std::mutex> newestOnly;
    if (task.newest) {
        newestOnly = std::unique_lock<std::mutex>(task.newest->lock);
        if (task.newest->started != task.number) {
            CORV_LOG(corv::log::Debug) << kLog << "Snapshot of layer " << plain(task.layerId)
                                       << " not written: a later one was started";
            return false;
        }
    }
    // The picture of the user's field is theirs alone (0600), like every file of the storage folder:
    // made with the umask's mode it would be readable by every user of the machine. A snapshot
    // whose mode cannot be set is not written.
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !picture.save(&file, "PNG") ||
        !file.commit()) {
        CORV_LOG(corv::log::Error) << kLog << "Could not write scaled image " << plain(task.layerId) << " in "
                                   << task.path.toStdString();
        return false;
    }
    return true;
}
