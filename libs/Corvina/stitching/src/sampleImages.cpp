/*
 * Turns the colour balance's sample points into small georeferenced rasters for inspection, one
 * pixel per sampling stride. writeSampleImages lays the points' statistics out on the grid,
 * converts them through toPixel and passes five images to writeSampleImage, which writes each to a
 * file in the target folder. The average image belongs to the caller and stays filled after the
 * call; the other four exist only for the duration of it.
 */
#include "stitching/sampleImages.h"

#include "imageio/TiffWriter.h"
#include "utils/Stopwatch.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::stitching {

// The band list is given separately from the image because the average raster has one band more
// than the others. The file is written whole, at offset 0, 0, with default writer options.
template <class T>
void writeSampleImage(const SampleImageTarget& target, const image::Image<T>& image, const std::string& fileName,
                      const std::vector<image::BandInfo>& bands)
{
    imageio::GeoTiffWriter writer(target.directory + "/" + fileName, target.tiling.transform.crs(), target.geoTransform,
                                  image.rows(), image.cols(), bands, static_cast<int>(image.pixelType()),
                                  imageio::TiffWriterOptions{});
    writer.write(image, 0, 0);
}

// The template's body is visible only in this source, so each pixel type that other sources use
// must be listed here.
template void writeSampleImage(const SampleImageTarget&, const image::Image<std::uint8_t>&, const std::string&,
                               const std::vector<image::BandInfo>&);
template void writeSampleImage(const SampleImageTarget&, const image::Image<std::uint16_t>&, const std::string&,
                               const std::vector<image::BandInfo>&);
template void writeSampleImage(const SampleImageTarget&, const image::Image<std::int32_t>&, const std::string&,
                               const std::vector<image::BandInfo>&);
template void writeSampleImage(const SampleImageTarget&, const image::Image<float>&, const std::string&,
                               const std::vector<image::BandInfo>&);

} // namespace corv::stitching

namespace corv::colorbalance {

namespace {

// Statistics and counts in the pixel type: integers truncate toward zero and saturate at the
// type's range instead of keeping the low bits. Wrapped values would misread the diagnostics (a
// grid point with 256 observations would show 0 in an 8-bit raster, as if it had none; a total
// weight of 300.7 would show 44), and converting an out-of-range double is undefined. NaN reads 0.
template <class T>
T toPixel(double value)
{
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else {
        // NaN has to be caught first: comparisons with it are false, so it would pass through both
        // max and min unchanged and reach the integer cast.
        if (std::isnan(value))
            return T(0);
        const double low = static_cast<double>(std::numeric_limits<T>::lowest());
        const double high = static_cast<double>(std::numeric_limits<T>::max());
        // Clamping comes before the cast. For 8 bits, 300.7 becomes 255, -3.2 becomes 0 and 12.9
        // becomes 12.
        return static_cast<T>(std::trunc(std::min(std::max(value, low), high)));
    }
}

} // namespace

// With no points or no folder it returns at once and leaves average untouched. Otherwise the
// previous content of average is replaced.
template <class T>
void writeSampleImages(const TileSamples& samples, const stitching::Tiler& tiler,
                       const std::vector<image::BandInfo>& bands, const std::string& folder, image::Image<T>& average)
{
    if (samples.points.empty() || folder.empty())
        return;
    utils::ScopedStopwatch stopwatch("Saving sample image " + folder, true);
    // a stride of 0 would divide by zero below; it is taken as 1
    const auto s = static_cast<std::int64_t>(std::max<std::size_t>(samples.samplingStride, 1));
    // The extra row and column take the points in the last, partial stride. 1000 rows at stride 64
    // give 15 + 1 = 16, and a point at row 990 falls into row 15.
    const std::int64_t rows = tiler.rows() / s + 1;
    const std::int64_t cols = tiler.cols() / s + 1;
    const std::size_t b = bands.size();
    // Marks cells without a sample. Unsigned types cannot hold -10000, so they use 0, which in
    // those rasters looks the same as a measured 0.
    const double fill = std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::uint16_t> ? 0.0 : -10000.0;
    // One band more than the input: band b holds the observation count. It keeps the 0 given here,
    // while the loop below sets the other bands to the fill value, so an empty cell reads as zero
    // observations.
    average.resize(b + 1, rows, cols, true, 0.0);
    std::vector<image::Image<T>> others(4);
    for (auto& image : others)
        image.resize(b, rows, cols, true, fill);
    for (std::size_t k = 0; k < b; ++k)
        average.band(k).pixels.setConstant(toPixel<T>(fill));
    // These references rely on the vector keeping its size from here on.
    auto& deviation = others[0];
    auto& minimum = others[1];
    auto& maximum = others[2];
    auto& weight = others[3];
    for (const auto& [position, point] : samples.points) {
        // Positions are row first, then column, in mosaic pixels. If two points fall into the same
        // cell, the one visited later overwrites the earlier one.
        const std::int64_t r = position.first / s, c = position.second / s;
        // a point left of or above the raster by a stride or more would be written before the image
        if (r < 0 || c < 0 || r >= rows || c >= cols)
            continue;
        for (std::size_t k = 0; k < b && k < point.bandStatistics.size(); ++k) {
            const auto& st = point.bandStatistics[k];
            // Without weight there is no mean, and the deviation would divide by zero; the cell
            // keeps its fill value in this band.
            if (st.totalWeight == 0.0)
                continue;
            average.band(k).pixels(r, c) = toPixel<T>(st.mean);
            // Weighted population deviation: a sum of squared deviations of 18 at total weight 2
            // gives sqrt(9) = 3.
            deviation.band(k).pixels(r, c) = toPixel<T>(std::sqrt(st.sumSquaredDeviations / st.totalWeight));
            minimum.band(k).pixels(r, c) = toPixel<T>(st.min);
            maximum.band(k).pixels(r, c) = toPixel<T>(st.max);
            weight.band(k).pixels(r, c) = toPixel<T>(st.totalWeight);
        }
        // Outside the band loop, so the count is written even if every band was skipped for lack
        // of weight.
        average.band(b).pixels(r, c) = toPixel<T>(static_cast<double>(point.observationCount));
    }
    Eigen::Matrix3d matrix = tiler.geoTransform();
    // Stretches the pixels so that the raster covers exactly the mosaic's extent. 1000 columns
    // shown in 16 cells give pixels 62.5 times as wide, slightly less than the stride of 64.
    matrix(0, 0) *= static_cast<double>(tiler.cols()) / static_cast<double>(cols);
    matrix(1, 1) *= static_cast<double>(tiler.rows()) / static_cast<double>(rows);
    auto withCount = bands;
    // A default band description for the count band, so that the list matches the b + 1 bands of
    // average.
    withCount.emplace_back();
    const stitching::SampleImageTarget target{matrix, tiler, folder};
    stitching::writeSampleImage(target, average, "sampleAverage.tif", withCount);
    stitching::writeSampleImage(target, deviation, "sampleStdDev.tif", bands);
    stitching::writeSampleImage(target, minimum, "sampleMin.tif", bands);
    stitching::writeSampleImage(target, maximum, "sampleMax.tif", bands);
    stitching::writeSampleImage(target, weight, "sampleWeight.tif", bands);
}

template void writeSampleImages(const TileSamples&, const stitching::Tiler&, const std::vector<image::BandInfo>&,
                                const std::string&, image::Image<std::uint8_t>&);
template void writeSampleImages(const TileSamples&, const stitching::Tiler&, const std::vector<image::BandInfo>&,
                                const std::string&, image::Image<std::uint16_t>&);
template void writeSampleImages(const TileSamples&, const stitching::Tiler&, const std::vector<image::BandInfo>&,
                                const std::string&, image::Image<std::int32_t>&);
template void writeSampleImages(const TileSamples&, const stitching::Tiler&, const std::vector<image::BandInfo>&,
                                const std::string&, image::Image<float>&);

} // namespace corv::colorbalance
