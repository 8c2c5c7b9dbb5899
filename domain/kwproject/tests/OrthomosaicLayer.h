#pragma once

// An orthomosaic layer made from a real raster copied into the projects data folder, loaded and
// added to an open project.
#include "LayerTestSupport.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include <QFile>

#include <filesystem>

namespace layer_testing {

inline ImageLayer* addOrthomosaic(Project& project, const QString& dataFolder, const std::filesystem::path& source,
                                  const QString& name)
{
    auto& layers = LayerService::instance();
    auto* layer = layers.createOrthomosaicLayer(name, project.imageManager(), {}, {});
    EXPECT_TRUE(QFile::copy(q(source), dataFolder + layer->fileName()));
    EXPECT_EQ(layers.loadLayerImage(layer, dataFolder + layer->fileName(), project.imageManager()),
              application::LayerServiceErrorCode::NONE);
    project.addLayer(layer);
    return layer;
}

} // namespace layer_testing
