#pragma once

#include <cstdint>
#include <string>

namespace corv::stitching {

// Blending configuration of a stitching run; members carry the configuration keys' names.
struct BlenderParameters {
    std::int32_t blender_type = 0;
    std::int32_t window_type = 0;
    double window_amount = 0.0;
    std::int32_t num_images = 0;
    bool generate_stitched_tiles = false;
    bool color_empty_tiles = false;
    bool write_blocky_tiff = true;
    bool precreate_ovr1 = false;
    double far_tiles_margin_factor = 1.0;
    bool pan_sharpening = false;
    bool pan_sharpening_calculate_weights = false;
    bool pan_sharpening_allow_negative_weights = false;
    // A growing preview of the mosaic goes to the run's preview sink after every tile.
    bool debug_tiles = false;
    // Folder of the per-tile moving-objects images (empty: none).
    std::string moving_objects_debug_path;
};

} // namespace corv::stitching
