/*
 * Renders a window of raster pixels as a 32-bit ARGB image in a layer's own colours, giving a null
 * image when the patch has no bands or rendering throws.
 */
#include "plant_counting/LayerPatch.h"

#include "kwimage/ImageConverter.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <exception>

namespace plant_counting {

LayerRendering LayerRendering::of(const ImageLayer& layer)
{
    return {didar_adar::utils::indexColorMapData(layer, false), layer.falseColorComposite()};
}

// The colour settings arrive already taken from the layer, so one LayerRendering can serve many
// windows; the overload below takes them afresh on each call.
QImage renderLayerPatch(const corv::image::ImageBase& window, const LayerRendering& rendering)
{
    try {
        const corv::image::Image<std::uint8_t> patch =
            didar_adar::utils::generateImagePatch(window, rendering.colorMap, rendering.composite);
        if (patch.bandCount() == 0)
            return {};
        // The patch is already coloured: its bytes are shown as they are.
        return ImageConverter::toQImage(patch, {}, 0.0f, 255.0f, false).convertToFormat(QImage::Format_ARGB32);
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "renderLayerPatch : " << error.what();
        return {};
    }
}

QImage renderLayerPatch(const corv::image::ImageBase& window, const ImageLayer& layer)
{
    return renderLayerPatch(window, LayerRendering::of(layer));
}

} // namespace plant_counting
