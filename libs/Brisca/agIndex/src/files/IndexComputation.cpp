#include "agIndex/files/IndexComputation.h"

#include "files/IndexOutput.h"
#include "imageio/TiffReader.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <limits>
#include <vector>

namespace corv::agIndex {

imageio::InfoAndImage TileIndexComputer::process(imageio::InfoAndImage&& tile) const
{
    if (!detail::hasPixels(tile))
        return detail::tileResult(tile, nullptr);
    return detail::tileResult(tile, std::make_unique<image::Image<float>>(computeIndexImage(*tile.image->image(), type_, scale_)));
}

namespace {

// Valid for the file statistics: alpha at least half opaque, the value finite.
template <class T>
bool opaqueAlpha(T alpha)
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return alpha >= 128;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return alpha >= 32768;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return alpha > 1073741823;
    else
        return alpha > 127.5f;
}

// The largest valid value of some bands over the whole file, in one pass that reads every tile
// once (pixel-interleaved files decompress all bands of a block together).
class BandMaxima {
public:
    BandMaxima(const image::DimensionsT& size, std::vector<std::size_t> bands)
        : size_(size), bands_(std::move(bands)), maxima_(bands_.size(), -std::numeric_limits<double>::max())
    {
    }
    image::DimensionsT outputDimensions() const { return size_; }

    void processTile(imageio::InfoAndImage&& tile)
    {
        if (!detail::hasPixels(tile))
            return;
        std::vector<double> local(bands_.size(), -std::numeric_limits<double>::max());
        image::visitImage(*tile.image->image(), [&](const auto& typed) {
            using T = typename std::decay_t<decltype(typed)>::value_type;
            const T* alpha = typed.hasBand(image::BandType::Alpha)
                                 ? typed.band(typed.bandIndex(image::BandType::Alpha)).pixels.data()
                                 : nullptr;
            for (std::size_t k = 0; k < bands_.size(); ++k) {
                const auto& pixels = typed.band(bands_[k]).pixels;
                const T* v = pixels.data();
                double best = local[k];
                for (Eigen::Index i = 0; i < pixels.size(); ++i) {
                    if (alpha && !opaqueAlpha(alpha[i]))
                        continue;
                    if constexpr (std::is_same_v<T, float>)
                        if (!std::isfinite(v[i]))
                            continue;
                    best = std::max(best, static_cast<double>(v[i]));
                }
                local[k] = best;
            }
        });
        std::lock_guard lock(mutex_);
        for (std::size_t k = 0; k < bands_.size(); ++k)
            maxima_[k] = std::max(maxima_[k], local[k]);
    }

    const std::vector<double>& maxima() const { return maxima_; }

private:
    image::DimensionsT size_;
    std::vector<std::size_t> bands_;
    std::mutex mutex_;
    std::vector<double> maxima_;
};

} // namespace

float indexScale(imageio::GeoTiffReader& reader, std::int32_t type)
{
    if (type != TGI && type != MCARI)
        return kUnusedScale;
    const auto infos = reader.bandInfos();
    std::vector<std::size_t> bands;
    for (const auto& requirement : indexBandRequirements().at(type)) {
        const std::size_t band = image::firstBandOfTypes(infos, requirement);
        if (band < reader.bandCount())
            bands.push_back(band);
    }
    float scale = -std::numeric_limits<float>::max();
    if (!bands.empty()) {
        BandMaxima maxima(image::DimensionsT(reader.height(), reader.width()), bands);
        imageio::ProcessingTiler<BandMaxima> tiler(reader, maxima,
                                                   imageio::tileSizeForMemory(reader.blockSize(), reader.width(), 1));
        if (!tiler.runMultiThreaded({}, imageio::ThreadCounts{4, 2}))
            throw std::runtime_error("Cannot read the band maxima of " + reader.path());
        for (const double maximum : maxima.maxima())
            if (maximum > -std::numeric_limits<double>::max())
                scale = std::max(scale, static_cast<float>(maximum));
    }
    if (reader.pixelType() != image::Float32)
        scale = reflectanceScale(scale);
    return scale;
}

std::vector<std::string> indexBandDescriptions(const std::vector<std::string>& sourceDescriptions,
                                               const std::vector<std::size_t>& usedBands)
{
    if (sourceDescriptions.size() < 2)
        return sourceDescriptions;
    std::set<std::string> used;
    for (const std::size_t band : usedBands) {
        if (band >= sourceDescriptions.size())
            break;
        used.insert(sourceDescriptions[band]);
    }
    return {used.begin(), used.end()};
}

bool computeIndex(const std::string& outputPath, const std::string& inputPath, std::int32_t type,
                  const std::function<bool(float)>& progress)
{
    detail::requireGeoTiffFile(inputPath);
    imageio::GeoTiffReader reader(inputPath);
    const auto infos = reader.bandInfos();
    const auto available = availableIndices(infos, true);
    if (std::find(available.begin(), available.end(), type) == available.end())
        return false;
    // Without a SWIR band in NDMI's range every tile would stay zero: nothing to make.
    if (type == NDMI && !selectSwirBand(infos))
        return false;
    const float scale = indexScale(reader, type);
    auto writer = detail::createIndexWriter(outputPath, reader, indexBandIndices(infos, type));
    TileIndexComputer computer(type, scale, reader.height(), reader.width());
    return detail::runIndexTiler(reader, computer, std::move(writer), progress, "Index computation finished");
}

} // namespace corv::agIndex
