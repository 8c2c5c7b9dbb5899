#pragma once

#include "agIndex/IndexKernels.h"

#include <cstdint>
#include <vector>

// The catalogue as the map display asks for it.
namespace corv::agIndex {

// The kinds, in increasing order, that the bands give, leaving out `excluded`.
std::vector<std::int32_t> availableIndexTypes(const std::vector<image::BandInfo>& infos,
                                              const std::vector<std::int32_t>& excluded = {});

// The single-band kinds (11 to 16), which the map's raster information leaves out.
std::vector<std::int32_t> singleBandIndexTypes();

} // namespace corv::agIndex
