/*
 * Lists the index types that a set of bands can supply, less those the caller excludes, and the
 * fixed set of single-band types.
 */
#include "agIndex/IndexCatalogue.h"

#include <algorithm>

namespace corv::agIndex {

std::vector<std::int32_t> availableIndexTypes(const std::vector<image::BandInfo>& infos,
                                              const std::vector<std::int32_t>& excluded)
{
    auto types = availableIndices(infos, true);
    // The remaining types keep their order.
    std::erase_if(types, [&](std::int32_t t) { return std::find(excluded.begin(), excluded.end(), t) != excluded.end(); });
    return types;
}

std::vector<std::int32_t> singleBandIndexTypes()
{
    return {NIR_BAND, REDEDGE_BAND, RED_BAND, GREEN_BAND, BLUE_BAND, SWIR_BAND};
}

} // namespace corv::agIndex
