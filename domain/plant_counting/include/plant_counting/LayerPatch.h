#pragma once

#include "didar_adar/utils/ImageUtils.h"

#include <QImage>

#include <optional>

class ImageLayer;

namespace plant_counting {

// What rendering a window like the map needs of a layer, taken on the layer's thread so that
// workers never touch the layer object: its colour map (one-band layers) and its composite.
struct LayerRendering {
    std::optional<didar_adar::utils::IndexColorMapData> colorMap;
    corv::falseColorComposite::FalseColorCompositeData composite;

    static LayerRendering of(const ImageLayer& layer);
};

// An image window as the map shows the layer: one-band layers through their colour map,
// multi-band layers through their composite; transparent where the data is not valid. A null
// image when the window cannot be rendered.
QImage renderLayerPatch(const corv::image::ImageBase& window, const LayerRendering& rendering);
QImage renderLayerPatch(const corv::image::ImageBase& window, const ImageLayer& layer);

} // namespace plant_counting
