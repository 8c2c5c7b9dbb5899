#pragma once

#include "common/interfaces/DomainModuleInterface.h"
#include "kwproject/services/project/LayerService.h"

namespace basemap_layer {

// Rebuilds stored layers of creation type BASEMAP as basemap layers.
class BasemapLayerFactory : public AbstractImageLayerFactory {
public:
    application::LayerCreationType creationType() const override { return application::LayerCreationType::BASEMAP; }
    int layerType() const { return static_cast<int>(creationType()); }
    ImageLayer* create(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager) override;
    ImageLayer* createLayer(const data::storage::Layer& record, std::shared_ptr<ImageManager> imageManager)
    {
        return create(record, std::move(imageManager));
    }
};

// The basemap capture feature as the shell loads it: registers the basemap layer factory.
class BasemapLayerModule : public common::interfaces::DomainModuleInterface {
public:
    BasemapLayerModule();
};

} // namespace basemap_layer
