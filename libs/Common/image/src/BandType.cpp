/*
 * Labels band types and searches band lists by type. Each search goes through bandIndexOfType,
 * which returns the first matching index, or the list size when nothing matches; callers therefore
 * compare the result with the size before indexing.
 */
#include "image/BandType.h"

#include <array>

namespace corv::image {

std::string bandTypeName(BandType type)
{
    // The position in this table is the numeric value of the enumerator, so both must keep the
    // same order. Red, Green and Blue appear twice: two codes share one label, and a label cannot
    // be mapped back to one code.
    static const std::array<const char*, 18> names = {
        "Unknown", "NIR",  "Red edge",     "Red",     "Red",   "Green", "Green", "Blue", "Blue",
        "Gray",    "Thermal IR", "Panchromatic", "Garbage", "Alpha", "DSM",   "SWIR",  "Custom", "Index"};
    const auto code = static_cast<std::int32_t>(type);
    if (code < 0 || code >= static_cast<std::int32_t>(names.size()))
        return {};
    return names[static_cast<std::size_t>(code)];
}

bool hasBandType(const std::vector<BandInfo>& infos, BandType type)
{
    return bandIndexOfType(infos, type) < infos.size();
}

bool hasAnyBandType(const std::vector<BandInfo>& infos, const std::vector<BandType>& types)
{
    for (auto t : types)
        if (hasBandType(infos, t))
            return true;
    return false;
}

std::size_t bandIndexOfType(const std::vector<BandInfo>& infos, BandType type)
{
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].type == type)
            return i;
    return infos.size();
}

// The order of types decides, not the order of the bands: with bands {Red, Nir} and types {Nir,
// Red} the result is 1.
std::size_t firstBandOfTypes(const std::vector<BandInfo>& infos, const std::vector<BandType>& types)
{
    for (auto t : types) {
        const auto i = bandIndexOfType(infos, t);
        if (i < infos.size())
            return i;
    }
    return infos.size();
}

const std::vector<BandType> preferredBandTypes{
    BandType::Panchromatic, BandType::Nir,  BandType::RedEdge, BandType::Green, BandType::GreenNarrow, BandType::Red,
    BandType::RedNarrow,    BandType::Blue, BandType::BlueNarrow, BandType::Gray, BandType::ThermalIr,
};

std::pair<bool, std::size_t> findBandInfo(const std::vector<BandInfo>& infos, BandType type)
{
    const auto i = bandIndexOfType(infos, type);
    return {i < infos.size(), i};
}

} // namespace corv::image
