/*
 * Derives layer counts for a project from its layer list, boundary layer and image files. The
 * simple counts are worked out at each call, while the four image counts are cached in an array
 * that update() refreshes. That array, the local tally and the table of signals share one index
 * order: images, multi-band, single-band, DSM. A cached count therefore stays as it was until
 * update() runs again.
 */
#include "kwproject/entities/ProjectStatistics.h"

#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"

ProjectStatistics::ProjectStatistics(Project* owner) : QObject(owner), project(owner) {}

int ProjectStatistics::numLayers() const
{
    return project->layersModel() != nullptr ? project->layersModel()->layerCount() : 0;
}

int ProjectStatistics::numAvailableLayers() const
{
    return project->layersModel() != nullptr ? project->layersModel()->availableLayerCount() : 0;
}

int ProjectStatistics::numLayersAndBoundaries() const
{
    const BoundaryLayer* boundary = project->boundaryLayer();
    // Five layers and a boundary layer holding three boundaries give 8; without a boundary layer
    // the result is 5.
    return numLayers() + (boundary != nullptr ? boundary->numBoundaries() : 0);
}

int ProjectStatistics::annotatedLayersCount() const
{
    LayersListModel* model = project->layersModel();
    if (model == nullptr)
        return 0;
    int count = 0;
    for (int row = 0; row < model->layerCount(); ++row) {
        const AbstractLayer* layer = model->itemAt(row);
        // A layer counts once however many items it holds, and only while its data is available.
        // Rows without a layer are skipped.
        if (layer != nullptr && layer->layerType() != application::LayerType::INVALID &&
            layer->layerType() != application::LayerType::TARGETED_OPERATION && layer->dataItemAvailable() &&
            layer->hasLayerItems())
            ++count;
    }
    return count;
}

void ProjectStatistics::update()
{
    LayersListModel* model = project->layersModel();
    const auto images = project->imageManager();
    // Leaves the cached counts as they are and emits nothing when the list or the image manager is
    // missing.
    if (model == nullptr || !images)
        return;
    int next[4] = {0, 0, 0, 0};
    for (int row = 0; row < model->layerCount(); ++row) {
        const AbstractLayer* layer = model->itemAt(row);
        if (layer == nullptr || !layer->isImageOrTOpsLayer() || !layer->dataItemAvailable())
            continue;
        const auto image = images->geoTiffImage(layer->id());
        if (!image)
            continue;
        // Every band of the file, an alpha band included.
        const int bands = static_cast<int>(image->bandInfos().size());
        // Tested before the layer type, so targeted operation layers count here too, while the
        // other three counts take image layers only. A DSM image with one band yields {1, 0, 1,
        // 1}; an image with three colour bands and alpha yields {1, 1, 0, 0}.
        if (bands == 1)
            ++next[2];
        if (layer->layerType() == application::LayerType::IMAGE) {
            ++next[0];
            const auto* imageLayer = qobject_cast<const ImageLayer*>(layer);
            if (imageLayer != nullptr && imageLayer->imageLayerType() == application::ImageLayerType::DSM)
                ++next[3];
            if (bands > 1)
                ++next[1];
        }
    }
    // The order must match the indexes used above, or a change would be announced by the wrong
    // signal.
    void (ProjectStatistics::*notify[4])() = {
        &ProjectStatistics::numAvailableImageLayersChanged, &ProjectStatistics::numAvailableMultiBandLayersChanged,
        &ProjectStatistics::numAvailableSingleBandLayersChanged, &ProjectStatistics::numAvailableDSMLayersChanged};
    for (int i = 0; i < 4; ++i) {
        if (next[i] != counts[i]) {
            // Stored before the signal so that a slot reading the count gets the new value. Going
            // from {2, 1, 1, 0} to {3, 1, 2, 0} emits the image and single-band signals only.
            counts[i] = next[i];
            emit(this->*notify[i])();
        }
    }
    // Sent on each completed run, even when none of the four counts changed.
    emit numLayersChanged();
}
