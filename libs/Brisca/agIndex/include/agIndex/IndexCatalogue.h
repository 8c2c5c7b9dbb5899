#pragma once

#include "image/BandType.h"

#include <cstdint>
#include <vector>

namespace corv::agIndex {

// Built-in index kinds; the values are stored in layer records.
enum IndexType : std::int32_t {
    NDVI = 0,
    NDRE = 1,
    VARI = 2,
    TGI = 3,
    SIPI2 = 4,
    LCI = 5,
    BNDVI = 6,
    GNDVI = 7,
    MCARI = 8,
    THERMAL = 9,
    NDMI = 10,
    NIR_BAND = 11,
    REDEDGE_BAND = 12,
    RED_BAND = 13,
    GREEN_BAND = 14,
    BLUE_BAND = 15,
    SWIR_BAND = 16,
};

// The band types an index kind needs (a broad colour type also accepts its narrow variant).
std::vector<image::BandType> requiredBands(std::int32_t indexType);

// The kinds, in increasing order, whose required bands are all present, leaving out `excluded`.
std::vector<std::int32_t> availableIndexTypes(const std::vector<image::BandInfo>& infos,
                                              const std::vector<std::int32_t>& excluded = {});

// The single-band kinds (11 to 16), which the map's raster information leaves out.
std::vector<std::int32_t> singleBandIndexTypes();

} // namespace corv::agIndex
