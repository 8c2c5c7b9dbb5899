#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace corv::image {

// Codes are stored in files and settings: keep the values.
enum class BandType : std::int32_t {
    Unknown = 0,
    Nir = 1,
    RedEdge = 2,
    Red = 3,
    RedNarrow = 4,
    Green = 5,
    GreenNarrow = 6,
    Blue = 7,
    BlueNarrow = 8,
    Gray = 9,
    ThermalIr = 10,
    Panchromatic = 11,
    Garbage = 12,
    Alpha = 13,
    Dsm = 14,
    Swir = 15,
    Custom = 16,
    Index = 17,
};

struct BandInfo {
    BandInfo() = default;
    BandInfo(BandType type_, std::int32_t centralWavelength_ = 0, std::int32_t wavelengthFwhm_ = 0, std::string name_ = {})
        : type(type_), centralWavelength(centralWavelength_), wavelengthFwhm(wavelengthFwhm_), name(std::move(name_))
    {
    }

    BandType type = BandType::Unknown;
    std::int32_t centralWavelength = 0; // nm, 0 when unknown
    std::int32_t wavelengthFwhm = 0;    // nm, 0 when unknown
    std::string name;                   // the label of Custom bands; may be empty

    friend bool operator==(const BandInfo&, const BandInfo&) = default;
};

// Display name; empty for values outside 0-17. Narrow and broad variants share a name.
std::string bandTypeName(BandType type);

bool hasBandType(const std::vector<BandInfo>& infos, BandType type);
// False for an empty type list.
bool hasAnyBandType(const std::vector<BandInfo>& infos, const std::vector<BandType>& types);
// Index of the first record of that type, or infos.size() when there is none.
std::size_t bandIndexOfType(const std::vector<BandInfo>& infos, BandType type);
// Index of the first record of the earliest listed type that occurs; infos.size() when none does.
std::size_t firstBandOfTypes(const std::vector<BandInfo>& infos, const std::vector<BandType>& types);

// Band kinds in order of preference wherever one band must stand for a multi-band capture (feature
// extraction, rig alignment, bundle preparation), so every such choice agrees. Kinds not listed
// (Unknown, Garbage, Alpha, DSM, SWIR, Custom, Index) are never chosen by it.
extern const std::vector<BandType> preferredBandTypes;
// (found, index of the first record of that type).
std::pair<bool, std::size_t> findBandInfo(const std::vector<BandInfo>& infos, BandType type);

} // namespace corv::image
