/*
 * Computes vegetation and related index images from the bands of a tile. A table maps each index
 * type to an ordered list of band requirements; availability checks, band lookup and the formulas
 * in computeIndexTile all read it. computeIndexImage checks availability, then dispatches on the
 * pixel type to computeIndexTile, which evaluates the formula as float and finally sets masked
 * pixels to NaN. TGI and MCARI also need a brightness scale, taken from the caller or derived from
 * the operand bands.
 */
#include "agIndex/IndexKernels.h"

#include "image/ValidityMasks.h"
#include "utils/Log.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace corv::agIndex {
namespace {

using image::BandType;

const BandRequirement kNir = {BandType::Nir};
const BandRequirement kRedEdge = {BandType::RedEdge};
// Either type meets the requirement; the narrow band is listed first.
const BandRequirement kRed = {BandType::RedNarrow, BandType::Red};
const BandRequirement kGreen = {BandType::GreenNarrow, BandType::Green};
const BandRequirement kBlue = {BandType::BlueNarrow, BandType::Blue};
const BandRequirement kThermal = {BandType::ThermalIr};
const BandRequirement kSwir = {BandType::Swir};

using ArrayF = Eigen::Array<float, Eigen::Dynamic, 1>;

// Views a matrix as one long column without copying, so the matrix must outlive the view and must
// not be resized meanwhile.
template <class T>
Eigen::Map<const Eigen::Array<T, Eigen::Dynamic, 1>> flat(const image::Matrix<T>& m)
{
    return {m.data(), m.size()};
}

Eigen::Map<ArrayF> flat(image::Matrix<float>& m) { return {m.data(), m.size()}; }

// Clamp to [-1, 1] keeping NaN.
void clampUnit(image::Matrix<float>& band)
{
    float* p = band.data();
    for (Eigen::Index i = 0; i < band.size(); ++i)
        if (!std::isnan(p[i]))
            p[i] = std::min(1.0f, std::max(-1.0f, p[i]));
}

template <class A, class B>
auto normalizedDifference(const A& a, const B& b)
{
    // A NaN sum stays NaN (std::max keeps its first argument when the comparison fails).
    return (a - b) / (a + b).unaryExpr([](float s) { return std::max(s, 1e-5f); });
}

} // namespace

const std::map<std::int32_t, std::vector<BandRequirement>>& indexBandRequirements()
{
    // The order of operands is fixed by the formulas: op(0) in computeIndexTile is the first entry
    // here, so for VARI op(0) is red, op(1) green and op(2) blue. Reordering an entry changes the
    // result without any error.
    static const std::map<std::int32_t, std::vector<BandRequirement>> table = {
        {NDVI, {kNir, kRed}},
        {NDRE, {kNir, kRedEdge}},
        {VARI, {kRed, kGreen, kBlue}},
        {TGI, {kRed, kGreen, kBlue}},
        {SIPI2, {kNir, kRed, kGreen}},
        {LCI, {kNir, kRedEdge, kRed}},
        {BNDVI, {kNir, kBlue}},
        {GNDVI, {kNir, kGreen}},
        {MCARI, {kNir, kRed, kGreen}},
        {THERMAL, {kThermal}},
        {NDMI, {kNir, kSwir}},
        {NIR_BAND, {kNir}},
        {REDEDGE_BAND, {kRedEdge}},
        {RED_BAND, {kRed}},
        {GREEN_BAND, {kGreen}},
        {BLUE_BAND, {kBlue}},
        {SWIR_BAND, {kSwir}},
    };
    return table;
}

std::vector<std::int32_t> availableIndices(const std::vector<image::BandInfo>& infos, bool includeSingleBands)
{
    std::vector<std::int32_t> types;
    for (const auto& [type, operands] : indexBandRequirements()) {
        // Relies on the numbering: types from NIR_BAND upward are treated as single bands.
        if (type >= NIR_BAND && !includeSingleBands)
            continue;
        if (std::all_of(operands.begin(), operands.end(),
                        [&](const BandRequirement& r) { return image::hasAnyBandType(infos, r); }))
            types.push_back(type);
    }
    return types;
}

std::vector<std::size_t> requiredBandIndices(const std::vector<image::BandInfo>& infos, std::int32_t type)
{
    // The set sorts the positions and removes duplicates. If one requirement has no band the
    // result is empty, never partial; an unknown type makes at() throw.
    std::set<std::size_t> positions;
    for (const auto& requirement : indexBandRequirements().at(type)) {
        const std::size_t index = image::firstBandOfTypes(infos, requirement);
        if (index >= infos.size())
            return {};
        positions.insert(index);
    }
    return {positions.begin(), positions.end()};
}

std::optional<std::size_t> selectSwirBand(const image::ImageBase& image)
{
    return selectSwirBand(image.bandInfos());
}

std::optional<std::size_t> selectSwirBand(const std::vector<image::BandInfo>& infos)
{
    std::optional<std::size_t> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        const auto& info = infos[i];
        // Only bands from 1500 to 1800 are accepted, and the one nearest 1610 wins. Of 1650 and
        // 1613 the second is taken (distance 3 against 40), while 2202 is refused. On a tie the
        // earlier band stays.
        if (info.type != BandType::Swir || info.centralWavelength < 1500 || info.centralWavelength > 1800)
            continue;
        const int distance = std::abs(info.centralWavelength - 1610);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

template <class T>
const image::Matrix<T>& findBand(const image::Image<T>& image, const BandRequirement& preference)
{
    return image.band(image.firstBandIndexOfTypes(preference)).pixels;
}

template <class T>
float maxOfBands(const image::Image<T>& image, const std::vector<BandRequirement>& operands)
{
    const image::Matrix<T>* alpha = image.hasBand(BandType::Alpha)
                                        ? &image.band(image.bandIndex(BandType::Alpha)).pixels
                                        : nullptr;
    // If no pixel contributes, this lowest float value is returned, so callers must cope with a
    // large negative maximum.
    float best = -std::numeric_limits<float>::max();
    if constexpr (std::is_same_v<T, float>) {
        // Float tiles with alpha: the masked maximum of every operand band.
        if (alpha) {
            for (const auto& operand : operands)
                best = std::max(best, maskedMaximum(*alpha, 0.0f, findBand(image, operand), best));
            return best;
        }
    }
    for (const auto& operand : operands) {
        const auto& band = findBand(image, operand);
        const T* v = band.data();
        const T* a = alpha ? alpha->data() : nullptr;
        const Eigen::Index n = band.size();
        for (Eigen::Index i = 0; i < n; ++i) {
            float value;
            if constexpr (std::is_same_v<T, float>) {
                if (!std::isfinite(v[i]))
                    continue;
                value = v[i];
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                if (a && a[i] <= 0)
                    continue;
                value = static_cast<float>(v[i]);
            } else {
                // Transparent pixels count as 0 here, whereas the int32 branch leaves them out.
                value = a && a[i] == 0 ? 0.0f : static_cast<float>(v[i]);
            }
            if (value > best)
                best = value;
        }
    }
    return best;
}

namespace detail {

// Finds the smallest power of two, at least 1, that covers the maximum: 200 gives 256. The factor
// lets a value just above a power stay with it, so 256.001 still gives 256 and not 512.
float powerOfTwoScale(float maximum)
{
    float scale = 1.0f;
    while (0.99999f * maximum > scale)
        scale *= 2.0f;
    return scale;
}

} // namespace detail

template <class T>
float reflectanceScale(float scale, const image::Image<T>& image, const std::vector<BandRequirement>& operands)
{
    // Any scale other than the marker kDeriveScale is used as given, without scanning the bands.
    if (scale != kDeriveScale)
        return scale;
    return detail::powerOfTwoScale(maxOfBands(image, operands));
}

template float reflectanceScale(float, const image::Image<std::uint8_t>&, const std::vector<BandRequirement>&);
template float reflectanceScale(float, const image::Image<std::uint16_t>&, const std::vector<BandRequirement>&);
template float reflectanceScale(float, const image::Image<std::int32_t>&, const std::vector<BandRequirement>&);

float maskedMaximum(const image::Matrix<float>& mask, float threshold, const image::Matrix<float>& values,
                    float floor)
{
    const Eigen::Index n = std::min(mask.size(), values.size());
    float best = floor;
    for (Eigen::Index i = 0; i < n; ++i) {
        const float v = values.data()[i];
        const float term = mask.data()[i] > threshold && std::isfinite(v) ? v : floor;
        // The first term replaces the floor even if it is smaller: values 3 and 2, both unmasked,
        // with floor 10 give 3. A masked or non-finite pixel counts as the floor. Empty input
        // returns the floor.
        if (i == 0 || term > best)
            best = term;
    }
    return best;
}

template <class T>
void computeIndexTile(const image::Image<T>& image, std::int32_t type, image::Image<float>& output, float scale)
{
    const auto& operands = indexBandRequirements().at(type);
    const auto rows = image.rows();
    const auto cols = image.cols();
    // The output must have its final size before the view o is made below, since o keeps a pointer
    // to its pixels.
    if (output.bandCount() == 0)
        output.resizeFilled(1, rows, cols, true, 0.0f);
    auto& out = output.band(0).pixels;
    if (out.rows() != rows || out.cols() != cols)
        out.setZero(rows, cols);
    auto o = flat(out);
    auto op = [&](std::size_t i) { return flat(findBand(image, operands.at(i))).template cast<float>(); };

    float s = scale;
    // Only these two formulas depend on the brightness level; in the ratios it cancels out. Float
    // tiles use the plain maximum, integer tiles the next power of two.
    if ((type == TGI || type == MCARI) && scale == kDeriveScale) {
        if constexpr (std::is_same_v<T, float>)
            s = maxOfBands(image, operands);
        else
            s = reflectanceScale(scale, image, operands);
    }

    switch (type) {
    case NDVI:
    case NDRE:
    case BNDVI:
    case GNDVI: o = normalizedDifference(op(0), op(1)); break;
    case NDMI: {
        if (operands.size() != 2 || operands[1] != kSwir)
            throw std::logic_error("expected single band SWIR to be required to compute NDMI");
        const auto swir = selectSwirBand(image);
        // Without a suitable band the formula is skipped and the output keeps what it held; the
        // masking below still runs.
        if (!swir) {
            CORV_LOG(log::Warning) << "Cannot compute NDMI because no suitable SWIR band was found";
            break;
        }
        o = normalizedDifference(op(0), flat(image.band(*swir).pixels).template cast<float>());
        break;
    }
    case VARI: {
        // Keeps the divisor at least 0.00001 away from zero without changing its sign; exactly
        // zero becomes positive.
        const ArrayF d = (op(1) + op(0) - op(2)).unaryExpr([](float v) {
            return std::abs(v) < 1e-5f ? (v < 0.0f ? -1e-5f : 1e-5f) : v;
        });
        o = (op(1) - op(0)) / d;
        clampUnit(out);
        break;
    }
    case TGI: o = (op(1) - op(0) * 0.39f - op(2) * 0.61f) * (1.0f / s); break;
    case SIPI2:
        // The divisor is not limited here: division of a non-zero value by zero gives an infinity,
        // which clampUnit turns into -1 or 1, while 0 / 0 stays NaN.
        o = (op(0) - op(2)) / (op(0) - op(1));
        clampUnit(out);
        break;
    case LCI:
        o = (op(0) - op(1)) / (op(0) + op(2));
        clampUnit(out);
        break;
    case MCARI: o = ((op(0) - op(1)) * 2.5f - (op(0) - op(2)) * 1.3f) * 1.2f * (1.0f / s); break;
    // Single bands and THERMAL are copied as float without scaling.
    default: o = op(0); break;
    }

    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Masking comes after the formulas, so that NaN replaces whatever they wrote for transparent
    // pixels.
    if (image.hasBand(BandType::Alpha)) {
        const auto mask = image::bandThresholdMask(image, image::alphaThresholdOf<T>());
        if (mask.size() == out.size())
            for (Eigen::Index i = 0; i < out.size(); ++i)
                if (mask.data()[i] == 0)
                    out.data()[i] = nan;
    }
    if constexpr (std::is_same_v<T, float>) {
        for (const auto& operand : operands) {
            const float* v = findBand(image, operand).data();
            // The index runs over the output size, so each operand band must be as large as the
            // tile.
            for (Eigen::Index i = 0; i < out.size(); ++i)
                if (std::isnan(v[i]))
                    out.data()[i] = nan;
        }
    }
}

image::Image<float> computeIndexImage(const image::ImageBase& tile, std::int32_t type, float scale)
{
    image::Image<float> out;
    out.resizeFilled(1, tile.rows(), tile.cols(), true, 0.0f);
    const auto available = availableIndices(tile.bandInfos(), true);
    // An index the tile cannot supply gives a zero-filled image, not NaN or an exception. The
    // check also ensures that the table and band lookups in computeIndexTile find their entries.
    if (std::find(available.begin(), available.end(), type) == available.end())
        return out;
    image::visitImage(tile, [&](const auto& typed) { computeIndexTile(typed, type, out, scale); });
    return out;
}

// The templates are defined in this source file, so other sources can link only against the pixel
// types listed here; a new type needs its own lines.
template const image::Matrix<std::uint8_t>& findBand(const image::Image<std::uint8_t>&, const BandRequirement&);
template const image::Matrix<std::uint16_t>& findBand(const image::Image<std::uint16_t>&, const BandRequirement&);
template const image::Matrix<std::int32_t>& findBand(const image::Image<std::int32_t>&, const BandRequirement&);
template const image::Matrix<float>& findBand(const image::Image<float>&, const BandRequirement&);
template float maxOfBands(const image::Image<std::uint8_t>&, const std::vector<BandRequirement>&);
template float maxOfBands(const image::Image<std::uint16_t>&, const std::vector<BandRequirement>&);
template float maxOfBands(const image::Image<std::int32_t>&, const std::vector<BandRequirement>&);
template float maxOfBands(const image::Image<float>&, const std::vector<BandRequirement>&);
template void computeIndexTile(const image::Image<std::uint8_t>&, std::int32_t, image::Image<float>&, float);
template void computeIndexTile(const image::Image<std::uint16_t>&, std::int32_t, image::Image<float>&, float);
template void computeIndexTile(const image::Image<std::int32_t>&, std::int32_t, image::Image<float>&, float);
template void computeIndexTile(const image::Image<float>&, std::int32_t, image::Image<float>&, float);

} // namespace corv::agIndex
