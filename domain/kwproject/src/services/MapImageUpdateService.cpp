/*
 * Keeps the raster pictures on the left and right maps in step with what each map shows. A view
 * change leads through onMapViewChanged and updateMapImage to readLayer, which either asks that
 * map's requester for a new read or just fits the existing picture to the new view. Reads end in
 * processMapImageUpdate, which places the picture and stores the image. A request from the project
 * takes a second way in, which reads without first checking whether that is needed. Project, layer
 * and raster are looked up again at each stage, since they can change between a request and its
 * result.
 */
#include "kwproject/services/MapImageUpdateService.h"

#include "common/Uuid.h"
#include "core/BusyStateController.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"
#include "kwmap/MapService.h"
#include "kwproject/DynamicMapImageRequester.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <cmath>

namespace {

using application::MapPosition;

std::string plain(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toStdString();
}

// Reads made because the map moved show no progress; reads asked for show it.
helpers::progress::Config movedProgress()
{
    return {1, 0.0f};
}

helpers::progress::Config fitProgress()
{
    return {0, 1.0f};
}

// Layers that are not images get a default-made value, so callers can pass the result to a read
// without checking the class of the layer.
corv::falseColorComposite::FalseColorCompositeData compositeOf(AbstractLayer* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    return image != nullptr ? image->falseColorComposite() : corv::falseColorComposite::FalseColorCompositeData{};
}

// The colour map a read applies: the layer's own, with the user's range when one is set. With the
// display defaults instead, an index or elevation layer would be drawn on the map in colours and a
// range other than those its legend and colour-map panel show: the legend's numbers would be wrong
// for the colours beside them (a legend of -0.753 to 0.587 over colours that stop at -0.69 and
// 0.48, with the pixels beyond drawn white and black).
ColorMapSettings colorMapOf(AbstractLayer* layer)
{
    ColorMapSettings settings;
    auto* image = qobject_cast<ImageLayer*>(layer);
    // Without a colour map the settings keep their default values.
    if (image == nullptr || image->colorMapData() == nullptr) {
        return settings;
    }
    const ColorMapData* map = image->colorMapData();
    settings.mode = map->mode();
    settings.equalizationMode = map->equalizationMode();
    settings.outOfBoundsMode = map->outOfBoundsMode();
    settings.minimum = map->userSetMinValue();
    settings.maximum = map->userSetMaxValue();
    return settings;
}

} // namespace

MapImageUpdateService::MapImageUpdateService(QObject* parent)
    : QObject(parent), left(new DynamicMapImageRequester(this)), right(new DynamicMapImageRequester(this))
{
    left->setObjectName(QStringLiteral("L"));
    right->setObjectName(QStringLiteral("R"));
    // Both requesters report to one slot, which finds the layer by the id in the result and not by
    // the side it was read for.
    connect(left, &DynamicMapImageRequester::updateMapImageDone, this, &MapImageUpdateService::processMapImageUpdate);
    connect(right, &DynamicMapImageRequester::updateMapImageDone, this, &MapImageUpdateService::processMapImageUpdate);
    // The connections are made to the project that is current at this moment; with none, neither
    // is made. The service therefore has to be created after the project for these two signals to
    // reach it.
    if (const auto project = ProjectService::instance()->currentProject()) {
        connect(project.get(), &Project::requestMapImageUpdate, this,
                &MapImageUpdateService::updateMapImageToFitCurrentlyVisibleMapRegion);
        connect(project.get(), &Project::setSelectedLayersFinished, this, &MapImageUpdateService::clearOverviews);
    }
    // The map is not known yet during construction, so its signals are connected when
    // setMapService announces it.
    connect(this, &MapImageUpdateService::mapServiceChanged, this, [this] {
        if (maps.isNull()) {
            return;
        }
        // The four signals carry the same arguments, so one handler serves them all. The centre is
        // dropped, as a read works from the region and the zoom level.
        auto moved = [this](MapPosition map, const QGeoShape& region, const QGeoCoordinate&, double zoom) {
            onMapViewChanged(map, region, zoom);
        };
        connect(maps, &MapService::mapZoomLevelChanged, this, moved);
        connect(maps, &MapService::mapCenterChanged, this, moved);
        connect(maps, &MapService::mapWidthChanged, this, moved);
        connect(maps, &MapService::mapHeightChanged, this, moved);
    });
}

MapImageUpdateService::~MapImageUpdateService() = default;

void MapImageUpdateService::setMapService(MapService* service)
{
    // Setting the same service again must stop here: a second signal would connect the four
    // handlers once more, and each map movement would then be handled twice.
    if (maps == service) {
        return;
    }
    // Stored before the signal, because the handler connected in the constructor reads maps.
    maps = service;
    emit mapServiceChanged();
}

void MapImageUpdateService::setBusyStateController(BusyStateController* controller)
{
    if (busy == controller) {
        return;
    }
    busy = controller;
    emit busyStateControllerChanged();
}

// A position other than RIGHT gets the left requester. onMapViewChanged does not send such
// positions this way, since it finds a layer just for LEFT and RIGHT.
DynamicMapImageRequester* MapImageUpdateService::requesterOf(MapPosition map) const
{
    return map == MapPosition::RIGHT ? right : left;
}

void MapImageUpdateService::onMapViewChanged(MapPosition map, const QGeoShape& visibleRegion, double zoomLevel)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        return;
    }
    // A map being laid out (its width is set before its height) or not shown has no region: asking
    // the requester would log an error on every layout step and squeeze the picture to nothing.
    if (!visibleRegion.isValid() || visibleRegion.isEmpty()) {
        return;
    }
    AbstractLayer* layer = nullptr;
    if (map == MapPosition::LEFT) {
        layer = project->selectedLayer();
    } else if (map == MapPosition::RIGHT) {
        layer = project->rightMapSelectedLayer();
    }
    // A map without a selected layer is skipped, and so is a layer that is still being processed.
    if (layer != nullptr && !layer->processing()) {
        updateMapImage(map, layer->id(), visibleRegion, zoomLevel);
    }
}

// Returns false when the project, the layer or its raster cannot be found. True does not mean that
// a new picture is on the map: a read started here shows its result once processMapImageUpdate has
// run.
bool MapImageUpdateService::updateMapImage(MapPosition map, const QUuid& layerId, const QGeoShape& visibleRegion,
                                           double zoomLevel)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        return false;
    }
    AbstractLayer* layer = project->layer(layerId);
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << "updateMapImage: Cannot find layer with id" << plain(layerId);
        return false;
    }
    return readLayer(requesterOf(map), layer, visibleRegion, zoomLevel);
}

// Decides between a new read and a refit. The requester compares the raster, region and zoom level
// through needsUpdate; the layer's composite and colour map are collected just when a read
// follows.
bool MapImageUpdateService::readLayer(DynamicMapImageRequester* requester, AbstractLayer* layer,
                                      const QGeoShape& visibleRegion, double zoomLevel)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        return false;
    }
    const QUuid layerId = layer->id();
    auto* withImage = qobject_cast<AbstractLayerWithImage*>(layer);
    if (withImage == nullptr) {
        return false;
    }
    // An EMPTY image layer has nothing to draw, which counts as success. The test comes before the
    // raster lookup so that a lack of raster is not logged as an error for it.
    if (auto* image = qobject_cast<ImageLayer*>(layer);
        image != nullptr && image->imageLayerType() == application::ImageLayerType::EMPTY) {
        return true;
    }
    const auto manager = project->imageManager();
    // The shared pointer keeps the raster alive during this call, even if the manager lets go of
    // it.
    const std::shared_ptr<GeoTiffImage> raster = manager ? manager->geoTiffImage(layerId) : nullptr;
    if (!raster) {
        CORV_LOG(corv::log::Error) << "updateMapImage: Cannot find geoTiffImage with id" << plain(layerId);
        return false;
    }
    if (requester->needsUpdate(raster, layerId, visibleRegion, zoomLevel)) {
        return requester->requestRead(raster, layerId, visibleRegion, zoomLevel, false, movedProgress(), compositeOf(layer),
                                      true, colorMapOf(layer));
    }
    // The picture already there still serves, but the view has moved under it, so its place has to
    // be worked out again.
    refitMapImage(withImage, visibleRegion);
    return true;
}

void MapImageUpdateService::refitMapImage(AbstractLayerWithImage* layer, const QGeoShape& visibleRegion)
{
    MapImageData* data = layer->mapImageData();
    if (data == nullptr) {
        CORV_LOG(corv::log::Error) << "processMapImageUpdate: Invalid MapImageData for layer "
                                   << layer->id().toString().toStdString();
        return;
    }
    // The region is reduced to its bounding rectangle and handed on as two pairs, latitude before
    // longitude, with the north-west corner first.
    const QGeoRectangle box = visibleRegion.boundingGeoRectangle();
    data->refit({box.topLeft().latitude(), box.topLeft().longitude()},
                {box.bottomRight().latitude(), box.bottomRight().longitude()});
}

// Goes straight to a read without asking needsUpdate, and uses the progress that is shown. It
// accepts image layers only. True means that the viewport was asked for; what fails inside the
// callback is not reported back.
bool MapImageUpdateService::updateMapImageToFitCurrentlyVisibleMapRegion(MapPosition map, AbstractLayer* layer)
{
    if (qobject_cast<ImageLayer*>(layer) == nullptr || maps.isNull()) {
        return false;
    }
    const QUuid layerId = layer->id();
    // The callback may run after the layer is gone, so it holds the id and a guarded pointer and
    // looks up the project and the raster itself when it runs.
    QPointer<AbstractLayer> guarded(layer);
    maps->withViewport(map, this, [this, map, layerId, guarded](const QGeoShape& region, QSize, const QGeoCoordinate&,
                                                                double zoom) {
        const auto project = ProjectService::instance()->currentProject();
        const auto manager = project ? project->imageManager() : nullptr;
        const std::shared_ptr<GeoTiffImage> raster = manager ? manager->geoTiffImage(layerId) : nullptr;
        if (!raster || guarded.isNull()) {
            return;
        }
        requesterOf(map)->requestRead(raster, layerId, region, zoom, true, fitProgress(), compositeOf(guarded), true,
                                      colorMapOf(guarded));
    });
    return true;
}

void MapImageUpdateService::processMapImageUpdate(readImage::Result result, QGeoShape mapVisibleRegion)
{
    switch (result.error) {
    case readImage::Error::NONE:
        break;
    case readImage::Error::FAILED:
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Invalid read image result for layer "
                                   << plain(result.imageId);
        return;
    // Other error codes end here without a log entry, and the picture on the map stays as it was.
    default:
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        return;
    }
    // The layer may have been removed, or the project changed, while the read was running, so it
    // is looked up by id now.
    auto* layer = qobject_cast<AbstractLayerWithImage*>(project->layer(result.imageId));
    if (layer == nullptr) {
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Cannot find layer " << plain(result.imageId);
        return;
    }
    MapImageData* data = layer->mapImageData();
    if (data == nullptr) {
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Invalid MapImageData for layer "
                                   << plain(result.imageId);
        return;
    }
    // A read without an error can still carry a null image; the previous picture then stays.
    if (result.image.isNull()) {
        return;
    }
    // Placing comes first because it can fail: returning here leaves the stored image and the
    // image id untouched.
    if (!data->placeForRegion(result.transform, mapVisibleRegion)) {
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Cannot compute homography for layer "
                                   << plain(result.imageId);
        return;
    }
    if (const auto manager = project->imageManager()) {
        manager->addQImage(result.imageId, result.image);
    }
    // Set last, so that whatever reacts to the id finds the new image already in the manager.
    data->setImageId(result.imageId);
}

// Runs when the project has finished setting its selected layers. The overview results of the
// rasters and the requesters' records of notified layers are reset together; without a project
// neither is touched.
void MapImageUpdateService::clearOverviews()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        return;
    }
    if (const auto manager = project->imageManager()) {
        for (const auto& image : manager->geoTiffImages()) {
            image->resetOverviewsResult();
        }
    }
    left->clearNotifiedLayers();
    right->clearNotifiedLayers();
}
