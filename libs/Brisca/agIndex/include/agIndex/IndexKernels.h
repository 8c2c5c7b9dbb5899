#pragma once

#include "image/BandType.h"
#include "image/Image.h"

#include <cfloat>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The built-in vegetation indices: which bands each kind reads, which kinds an image can give,
// and the per-tile formulas for every pixel type. No state is kept between calls.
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

// One operand: band types in order of preference (the first type that occurs wins).
using BandRequirement = std::vector<image::BandType>;

// Kind -> its operands in formula order. Lookups of other kinds go through at() (out_of_range).
const std::map<std::int32_t, std::vector<BandRequirement>>& indexBandRequirements();

// Passing this scale asks the kernel to derive TGI's and MCARI's divisor from the tile.
constexpr float kDeriveScale = -FLT_MAX;
// The scale of every kind that does not use one.
constexpr float kUnusedScale = FLT_MAX;

// The kinds, ascending, whose every operand has a band; single-band kinds (11-16) only on request.
std::vector<std::int32_t> availableIndices(const std::vector<image::BandInfo>& infos, bool includeSingleBands);
// Ascending distinct positions of the bands the kind reads; empty when an operand has no band.
// std::out_of_range for a kind outside 0-16.
std::vector<std::size_t> requiredBandIndices(const std::vector<image::BandInfo>& infos, std::int32_t type);
// The index computation's name for it.
inline std::vector<std::size_t> indexBandIndices(const std::vector<image::BandInfo>& infos, std::int32_t type)
{
    return requiredBandIndices(infos, type);
}

// NDMI's SWIR band: among the SWIR bands with a central wavelength in [1500, 1800] nm the one
// closest to 1610 nm (the earlier one on a tie); none when no band qualifies.
std::optional<std::size_t> selectSwirBand(const image::ImageBase& image);
std::optional<std::size_t> selectSwirBand(const std::vector<image::BandInfo>& infos);

// The pixels of the operand's band; NonExistentBandError when no band has a listed type.
template <class T>
const image::Matrix<T>& findBand(const image::Image<T>& image, const BandRequirement& preference);

// Largest operand value, alpha honoured (see the source); -FLT_MAX when no pixel counts.
template <class T>
float maxOfBands(const image::Image<T>& image, const std::vector<BandRequirement>& operands);

// The divisor of TGI and MCARI for integer tiles: scale itself unless it is kDeriveScale, else
// the power of two of the operands' maximum (detail::powerOfTwoScale).
template <class T>
float reflectanceScale(float scale, const image::Image<T>& image, const std::vector<BandRequirement>& operands);

namespace detail {
// 1 doubled while 0.99999 * maximum exceeds it; the file-level index scale uses it too.
float powerOfTwoScale(float maximum);
} // namespace detail

// Largest v[i] with mask[i] > threshold and v[i] finite, every other pixel counting as floor.
float maskedMaximum(const image::Matrix<float>& mask, float threshold, const image::Matrix<float>& values,
                    float floor);

// Writes the kind's values into band 0 of output (resized to the tile when needed). scale is the
// divisor of TGI and MCARI (kDeriveScale: from the tile). Pixels whose alpha is not above the
// pixel type's threshold become NaN; float tiles also give NaN where an operand is NaN.
// std::out_of_range for an unknown kind, NonExistentBandError for a missing operand.
template <class T>
void computeIndexTile(const image::Image<T>& image, std::int32_t type, image::Image<float>& output, float scale);

extern template void computeIndexTile(const image::Image<std::uint8_t>&, std::int32_t, image::Image<float>&, float);
extern template void computeIndexTile(const image::Image<std::uint16_t>&, std::int32_t, image::Image<float>&, float);
extern template void computeIndexTile(const image::Image<std::int32_t>&, std::int32_t, image::Image<float>&, float);
extern template void computeIndexTile(const image::Image<float>&, std::int32_t, image::Image<float>&, float);

// One float band (type Unknown) of the tile's size holding the kind, zero when the tile's bands
// cannot give it. Dispatches on the pixel type.
image::Image<float> computeIndexImage(const image::ImageBase& tile, std::int32_t type, float scale);

} // namespace corv::agIndex
