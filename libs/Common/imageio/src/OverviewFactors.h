#pragma once

#include <vector>

namespace corv::imageio {

// The level rule of buildOverviews: factors 2, 4, ... for a raster of that size.
std::vector<int> overviewFactors(long long height, long long width);

} // namespace corv::imageio
