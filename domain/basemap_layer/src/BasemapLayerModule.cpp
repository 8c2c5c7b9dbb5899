/*
 * Registers a factory with the layer service when the module is constructed, so that records of
 * creation type BASEMAP are built as BasemapLayer objects.
 */
#include "basemap_layer/BasemapLayerModule.h"

#include "basemap_layer/models/BasemapLayer.h"

namespace basemap_layer {

ImageLayer* BasemapLayerFactory::create(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager)
{
    return new BasemapLayer(record, std::move(imageManager));
}

BasemapLayerModule::BasemapLayerModule()
{
    LayerService::instance().setupImageLayerFactory(std::make_shared<BasemapLayerFactory>());
}

} // namespace basemap_layer
