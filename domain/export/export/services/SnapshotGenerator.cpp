/*
 * Works out how large a snapshot of a map region can or should be, estimates its ground resolution
 * and file size, and renders and saves the image. The two size functions and the estimate all
 * start from the region's extent in metres and derive metres per pixel from it. The current
 * project is looked up anew on each call that needs it, because it may have closed since the
 * object was built. Rendering runs inside a workflow task, and each way out of it finishes that
 * task exactly once, with true only after the image has been saved.
 */
#include "export/services/SnapshotGenerator.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "core/FileService.h"
#include "export/MapRenderer.h"
#include "kwproject/helpers/ProjectHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/FileSizeEstimator.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace application::exports {

namespace {

constexpr int kOperationLimit = 16384;
constexpr int kLayerLimit = 32767;
constexpr int kAxisCap = 65535;
constexpr int kMinimumSide = 500;
constexpr float kSnapshotSymbolScale = 2.3f;

void logLine(int level, const std::string& text) { CORV_LOG(level) << "SnapshotGenerator: " << text; }

} // namespace

// The estimator is created even without a project; only the layer list is skipped then, so it
// receives no layers.
SnapshotGenerator::SnapshotGenerator()
{
    const auto project = ProjectService::instance()->currentProject();
    estimator = std::make_unique<FileSizeEstimator>(project);
    // Connected before setLayers below, so a readiness change during that call is forwarded too.
    // The signal also fires when readiness is lost, hence the check.
    connect(estimator.get(), &FileSizeEstimator::isReadyChanged, this, [this] {
        if (estimator->isReady())
            emit fileEstimatorReady();
    });
    if (!project)
        return;
    QList<AbstractLayer*> layers;
    LayersListModel* model = project->layersModel();
    for (int row = 0; model && row < model->rowCount(); ++row)
        if (auto* layer = model->itemAt(row))
            layers.append(layer);
    estimator->setLayers(layers);
}

SnapshotGenerator::~SnapshotGenerator() = default;

// Largest pixel size that keeps the region's proportions within the layer's limit. The callback
// runs before this function returns, with an invalid QSize when the layer is unknown or the region
// has no extent.
void SnapshotGenerator::computeMaximumSize(const QGeoRectangle& region, const QUuid& layerId,
                                           std::function<void(QSize)> callback) const
{
    if (!callback)
        return;
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = project ? project->layer(layerId) : nullptr;
    const QSizeF metres = helpers::coordinates::geoRectangleSizeInMeters(region);
    // Written as a negated "greater than" so that NaN is rejected along with zero and negative
    // extents.
    if (!layer || !(metres.width() > 0.0) || !(metres.height() > 0.0)) {
        callback(QSize());
        return;
    }
    int limit = kLayerLimit;
    // This layer type has a lower limit, divided by the screen's pixel ratio: a ratio of 2 gives
    // 16384 / 2 = 8192 pixels per side.
    if (layer->layerType() == application::LayerType::TARGETED_OPERATION) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        limit = static_cast<int>(float(kOperationLimit) / float(screen ? screen->devicePixelRatio() : 1.0));
    }
    limit = std::min(limit, kAxisCap);
    // Metres per pixel, taken from the longer side so that both sides fit. A region of 2000 x 1000
    // m with limit 32767 gives about 0.061, hence a height of 16383. In a very thin strip the
    // short side can floor to 0, for which estimateOutput returns an empty result.
    const double r = std::max(metres.height() / limit, metres.width() / limit);
    callback(QSize(int(std::floor(metres.width() / r)), int(std::floor(metres.height() / r))));
}

void SnapshotGenerator::computeMinimumSize(const QGeoRectangle& region, std::function<void(QSize)> callback) const
{
    if (!callback)
        return;
    const QSizeF metres = helpers::coordinates::geoRectangleSizeInMeters(region);
    if (!(metres.width() > 0.0) || !(metres.height() > 0.0)) {
        callback(QSize());
        return;
    }
    // The smaller ratio is taken here, so the shorter side gets about 500 pixels and the longer
    // one more: 2000 x 1000 m gives min(4, 2) = 2 and a size of 1000 x 500.
    const double r = std::min(metres.width() / kMinimumSide, metres.height() / kMinimumSide);
    callback(QSize(int(std::floor(metres.width() / r)), int(std::floor(metres.height() / r))));
}

SnapshotGenerator::OutputInfo SnapshotGenerator::estimateOutput(const QGeoRectangle& region, const QUuid& layerId,
                                                                QSize size, bool includeBasemap, bool isJpeg) const
{
    // An empty side would give an infinite ground distance per pixel: no estimate, as for a null size.
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    const QSizeF metres = helpers::coordinates::geoRectangleSizeInMeters(region);
    OutputInfo info;
    info.size = size;
    // The coarser axis decides when the proportions differ: 1000 x 500 m at 2000 x 500 pixels
    // gives max(1, 0.5) = 1 metre per pixel.
    info.gsd = std::max(metres.height() / size.height(), metres.width() / size.width());
    // The factor is 1 / 1048576, so 4096 x 4096 pixels count as 16.
    const double megapixels = double(size.width()) * double(size.height()) * 9.5367431640625e-7;
    info.fileSize = estimator ? double(estimator->estimateSnapshotSize(region, layerId, megapixels, includeBasemap, isJpeg)) : 0.0;
    return info;
}

// Blocks until the image is rendered and written. The outcome reaches the caller only through the
// task: the saved path as its result, or finish(false).
void SnapshotGenerator::generate(WorkflowTask& task, const QGeoRectangle& region, AbstractLayer* layer,
                                 const GenerationSettings& settings, std::shared_ptr<MapRenderer> renderer) const
{
    const QString idText = layer ? layer->idString() : QString();
    MapRenderer::Settings render;
    render.showBasemap = settings.includeBasemap;
    render.fitToAnnotations = false;
    render.clipAnnotations = true;
    render.labelScale = settings.labelScale;
    render.symbolScale = kSnapshotSymbolScale;

    // The export task may outlive the project (closed while the task waits in the pool): without one
    // there is nothing to read boundaries and the display state from.
    const auto project = ProjectService::instance()->currentProject();
    if (project) {
        if (project->mapOverlayController() && project->mapOverlayController()->boundariesVisible()) {
            if (BoundaryLayer* boundaries = project->boundaryLayer()) {
                for (QObject* geometry : helpers::project::itemGeometries(boundaries->boundaryItems()))
                    if (auto* shape = qobject_cast<GeometryItem*>(geometry))
                        render.boundaries.append(shape);
            } else {
                // Not fatal: the snapshot is still rendered, without boundaries.
                logLine(corv::log::Error, "Couldn't access boundary layer");
            }
        }
        if (project->annotationBackend())
            render.annotationDisplayState = static_cast<qint32>(project->annotationBackend()->annotationDisplayState());
    }
    if (layer)
        if (auto* model = qobject_cast<AnnotationModel*>(layer->layerItemsModel()))
            render.annotations = model->annotationItems();

    if (!region.isValid()) {
        logLine(corv::log::Error, "Region is not valid");
        task.finish(false);
        return;
    }
    render.size = settings.size;
    render.geoRectangle = region;
    // Null for a layer that carries no image; its annotations from the items model above are kept
    // then. For an image layer, the annotation model below replaces them.
    render.layer = qobject_cast<AbstractLayerWithImage*>(layer);
    // JPEG has no alpha channel, so uncovered areas need an opaque colour; PNG keeps them
    // transparent.
    render.backgroundColor = settings.imageFormat == ImageFormat::JPEG ? QColor(Qt::white) : QColor(Qt::transparent);
    if (render.layer)
        if (auto* model = qobject_cast<AnnotationModel*>(render.layer->annotationModel()))
            render.annotations = model->annotationItems();

    QImage image;
    // Without a renderer there is no image: the line below reports the failure.
    if (renderer)
        image = renderer->render(render, 0.8f, [&task] { return task.isCanceled(); });
    // Gives up this function's share of the renderer before the image is encoded and written.
    renderer.reset();
    // Cancellation is checked again because it can arrive after the renderer last asked, when a
    // complete image already exists.
    if (image.isNull() || task.isCanceled()) {
        logLine(corv::log::Error, "Exporting to QImage failed for layer " + idText.toStdString());
        task.finish(false);
        return;
    }
    QString path = settings.url.toLocalFile();
    // A path without a suffix is taken as a folder, and the file name is built from the layer's
    // name and the format's default suffix. A path with a suffix is used unchanged.
    if (fileService::fileSuffix(path).isEmpty())
        // Without a layer (removed meanwhile) the file still gets a name.
        path += QLatin1Char('/') + (layer ? layer->displayName() : QStringLiteral("snapshot")) + QLatin1Char('.') +
                FileExtensionHelper::defaultSuffix(imageFormatExtension(settings.imageFormat));
    const int quality = settings.imageFormat == ImageFormat::JPEG ? 80 : 100;
    // With no format given, Qt picks the encoder from the path's suffix, not from
    // settings.imageFormat.
    if (image.save(path, nullptr, quality)) {
        // Set before finish(true), so the path is already in place when the task ends.
        task.setResult(path);
        logLine(corv::log::Info, "Done saving layer " + idText.toStdString() + "to image with size " +
                                     std::to_string(image.sizeInBytes()));
        task.finish(true);
    } else {
        logLine(corv::log::Error, "Saving layer " + idText.toStdString() + " to image failed: path " +
                                      path.toStdString());
        task.finish(false);
    }
}

} // namespace application::exports
