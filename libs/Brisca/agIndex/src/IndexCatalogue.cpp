#include "agIndex/IndexCatalogue.h"

#include <algorithm>

namespace corv::agIndex {
namespace {

using image::BandType;

bool hasBand(const std::vector<image::BandInfo>& infos, BandType type)
{
    auto narrow = type;
    if (type == BandType::Red)
        narrow = BandType::RedNarrow;
    else if (type == BandType::Green)
        narrow = BandType::GreenNarrow;
    else if (type == BandType::Blue)
        narrow = BandType::BlueNarrow;
    return image::hasBandType(infos, type) || image::hasBandType(infos, narrow);
}

} // namespace

std::vector<BandType> requiredBands(std::int32_t indexType)
{
    switch (indexType) {
    case NDVI: return {BandType::Nir, BandType::Red};
    case NDRE: return {BandType::Nir, BandType::RedEdge};
    case VARI:
    case TGI: return {BandType::Red, BandType::Green, BandType::Blue};
    case SIPI2: return {BandType::Nir, BandType::Red, BandType::Blue};
    case LCI: return {BandType::Nir, BandType::RedEdge, BandType::Red};
    case BNDVI: return {BandType::Nir, BandType::Blue};
    case GNDVI: return {BandType::Nir, BandType::Green};
    case MCARI: return {BandType::RedEdge, BandType::Red, BandType::Green};
    case THERMAL: return {BandType::ThermalIr};
    case NDMI: return {BandType::Nir, BandType::Swir};
    case NIR_BAND: return {BandType::Nir};
    case REDEDGE_BAND: return {BandType::RedEdge};
    case RED_BAND: return {BandType::Red};
    case GREEN_BAND: return {BandType::Green};
    case BLUE_BAND: return {BandType::Blue};
    case SWIR_BAND: return {BandType::Swir};
    default: return {};
    }
}

std::vector<std::int32_t> availableIndexTypes(const std::vector<image::BandInfo>& infos,
                                              const std::vector<std::int32_t>& excluded)
{
    std::vector<std::int32_t> kinds;
    for (std::int32_t kind = NDVI; kind <= SWIR_BAND; ++kind) {
        if (std::find(excluded.begin(), excluded.end(), kind) != excluded.end())
            continue;
        const auto bands = requiredBands(kind);
        if (std::all_of(bands.begin(), bands.end(), [&](BandType t) { return hasBand(infos, t); }))
            kinds.push_back(kind);
    }
    return kinds;
}

std::vector<std::int32_t> singleBandIndexTypes()
{
    return {NIR_BAND, REDEDGE_BAND, RED_BAND, GREEN_BAND, BLUE_BAND, SWIR_BAND};
}

} // namespace corv::agIndex
