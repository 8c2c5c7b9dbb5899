#pragma once
// The finishing of a collected GPU tile, which the context's result collection runs and the tests
// check on their own.

#include <corvvulkan/StitchingRecords.h>
#include <image/Image.h>

#include <vector>

namespace corv::stitching {

// A finished tile's band list and alpha: four-channel formats take the output bands, Garbage
// bands and Alpha (a float alpha above 0 becomes 255), the others the output bands and an Alpha
// band from the first mapping layer (NOTICE "Mapping image not found. Cannot create alpha
// channel." without one). std::logic_error "Unexpected number of bands".
void finishGpuTileImage(image::ImageBase& image, const vulkan::TileResults& results, int imageFormat,
                        const std::vector<image::BandInfo>& outputBands);

} // namespace corv::stitching
