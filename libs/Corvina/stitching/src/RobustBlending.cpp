#include "stitching/RobustBlending.h"

#include "PixelStore.h"
#include "imageio/TiffWriter.h"
#include "stitching/TileIndexQueue.h"

#include <algorithm>
#include <limits>
#include <cmath>
#include <thread>

namespace corv::stitching {
namespace {

// Per-thread scratch of the row work, allocated once at its largest size.
struct PixelSamples {
    PixelSamples(std::size_t bands, std::size_t layers)
        : values(bands, layers), scratch(bands, layers), weights(layers), flags(layers)
    {
    }
    ObservationMatrix values;
    ObservationMatrix scratch;
    std::vector<float> weights;
    std::vector<std::uint8_t> flags;
    std::size_t count = 0;
};

// Usable samples at (row, col): non-zero weight and no NaN among the first `bands` values.
template <class T>
void collectSamples(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& planes,
                    std::size_t bands, std::int64_t row, std::int64_t col, PixelSamples& samples)
{
    samples.count = 0;
    const std::size_t count = std::min(layers.size(), planes.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint16_t w = planes[k](row, col);
        if (w == 0)
            continue;
        bool valid = true;
        const auto& layerBands = layers[k].bands();
        for (std::size_t b = 0; b < bands; ++b) {
            const float v = static_cast<float>(layerBands[b].pixels(row, col));
            if (std::isnan(v)) {
                valid = false;
                break;
            }
            samples.values(static_cast<Eigen::Index>(b), static_cast<Eigen::Index>(samples.count)) = v;
        }
        if (valid)
            samples.weights[samples.count++] = static_cast<float>(w);
    }
}

std::size_t countFlags(const std::vector<std::uint8_t>& flags, std::size_t n)
{
    return static_cast<std::size_t>(std::count(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(n), 1));
}

// Runs rowWork(queue) on numThreads threads (the caller's thread alone for 1); rethrows the first error.
template <class RowWork>
bool runRows(std::int64_t rows, std::size_t numThreads, RowWork rowWork)
{
    TileIndexQueue queue([](float) { return true; });
    queue.fill(static_cast<std::uint64_t>(std::max<std::int64_t>(rows, 0)));
    runParallel(queue, std::max<std::size_t>(numThreads, 1), [&](std::size_t) { rowWork(queue); });
    if (queue.failure)
        std::rethrow_exception(queue.failure);
    return !queue.cancelled;
}

} // namespace

namespace {

// Median (rank n / 2) of each of the first `rows` rows into medians; no allocation for n <= 64.
void rowMediansInto(const ObservationMatrix& values, std::size_t n, float* medians)
{
    float stack[64];
    std::vector<float> heap;
    float* row = stack;
    if (n > 64) {
        heap.resize(n);
        row = heap.data();
    }
    for (Eigen::Index b = 0; b < values.rows(); ++b) {
        for (std::size_t j = 0; j < n; ++j)
            row[j] = values(b, static_cast<Eigen::Index>(j));
        if (n == 3) {
            const float lo = std::min(row[0], row[1]), hi = std::max(row[0], row[1]);
            medians[b] = std::max(lo, std::min(hi, row[2]));
        } else if (n <= 8) {
            // sorted by a network of eight comparators, padded with +inf (the samples hold no
            // NaN): the value at n / 2 of the sorted row
            float v[8];
            for (std::size_t j = 0; j < 8; ++j)
                v[j] = j < n ? row[j] : std::numeric_limits<float>::infinity();
            const auto exchange = [](float& a, float& c) {
                const float low = std::min(a, c);
                c = std::max(a, c);
                a = low;
            };
            exchange(v[0], v[1]), exchange(v[2], v[3]), exchange(v[4], v[5]), exchange(v[6], v[7]);
            exchange(v[0], v[2]), exchange(v[1], v[3]), exchange(v[4], v[6]), exchange(v[5], v[7]);
            exchange(v[1], v[2]), exchange(v[5], v[6]);
            exchange(v[0], v[4]), exchange(v[1], v[5]), exchange(v[2], v[6]), exchange(v[3], v[7]);
            exchange(v[2], v[4]), exchange(v[3], v[5]);
            exchange(v[1], v[2]), exchange(v[3], v[4]), exchange(v[5], v[6]);
            medians[b] = v[n / 2];
        } else if (n <= 16) {
            for (std::size_t i = 1; i < n; ++i) {
                const float x = row[i];
                std::size_t k = i;
                for (; k > 0 && x < row[k - 1]; --k)
                    row[k] = row[k - 1];
                row[k] = x;
            }
            medians[b] = row[n / 2];
        } else {
            std::nth_element(row, row + n / 2, row + n);
            medians[b] = row[n / 2];
        }
    }
}

} // namespace

Eigen::VectorXf rowMedians(ObservationMatrix& values, std::size_t n)
{
    Eigen::VectorXf medians(values.rows());
    rowMediansInto(values, n, medians.data());
    return medians;
}

void markInliers(const ObservationMatrix& observations, ObservationMatrix& scratch, std::size_t n,
                 std::vector<std::uint8_t>& mask, float threshold)
{
    std::fill(mask.begin(), mask.begin() + static_cast<std::ptrdiff_t>(n), std::uint8_t(1));
    const auto bands = observations.rows();
    const auto columns = static_cast<Eigen::Index>(n);
    float medianStack[16], deviationStack[16];
    std::vector<float> medianHeap, deviationHeap;
    float* medians = medianStack;
    float* deviations = deviationStack;
    if (bands > 16) {
        medianHeap.resize(static_cast<std::size_t>(bands));
        deviationHeap.resize(static_cast<std::size_t>(bands));
        medians = medianHeap.data();
        deviations = deviationHeap.data();
    }
    rowMediansInto(observations, n, medians);
    for (Eigen::Index b = 0; b < bands; ++b)
        for (Eigen::Index j = 0; j < columns; ++j)
            scratch(b, j) = std::abs(observations(b, j) - medians[b]);
    rowMediansInto(scratch, n, deviations);
    for (Eigen::Index b = 0; b < bands; ++b) {
        const float lo = medians[b] - threshold * deviations[b];
        const float hi = medians[b] + threshold * deviations[b];
        for (Eigen::Index j = 0; j < columns; ++j) {
            const float v = observations(b, j);
            if (!(lo < v && v < hi))
                mask[static_cast<std::size_t>(j)] = 0;
        }
    }
}

template <class T>
void robustWeightedMean(image::Image<T>& output, std::int64_t row, std::int64_t col, std::size_t n,
                        std::size_t minSamples, std::size_t bands, const ObservationMatrix& samples,
                        ObservationMatrix& work, std::vector<std::uint8_t>& mask, std::vector<float>& weights)
{
    if (n < minSamples) {
        for (std::size_t b = 0; b < bands; ++b)
            output.band(b).pixels(row, col) = detail::storeRounded<T>(samples(static_cast<Eigen::Index>(b), 0));
        return;
    }
    robustInlierMask(samples, work, n, mask, 3.0f);
    if (countFlags(mask, n) > 0)
        for (std::size_t j = 0; j < n; ++j)
            if (mask[j] == 0)
                weights[j] = 0.0f;
    float total = 0.0f;
    for (std::size_t j = 0; j < n; ++j)
        total += weights[j];
    for (std::size_t b = 0; b < bands; ++b) {
        float sum = 0.0f;
        for (std::size_t j = 0; j < n; ++j)
            sum += samples(static_cast<Eigen::Index>(b), static_cast<Eigen::Index>(j)) * weights[j];
        output.band(b).pixels(row, col) = detail::storeRounded<T>(sum / total);
    }
}

namespace {

// Runs rowRule(samples, row) for every row of the layers, rows spread over threads; each worker
// has its own samples buffer.
template <class T, class RowRule>
bool forEachSampledRow(const std::vector<image::Image<T>>& layers, std::size_t bands, std::size_t numThreads,
                       RowRule rowRule)
{
    return runRows(layers[0].rows(), numThreads, [&](TileIndexQueue<>& queue) {
        PixelSamples s(bands, layers.size());
        std::uint64_t row = 0;
        while (queue.pop(row))
            rowRule(s, static_cast<std::int64_t>(row));
    });
}

// The robust inlier blend of row r: every pixel with a usable sample gets robustWeightedMean.
template <class T>
void blendInliersRow(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                     std::size_t bands, image::Image<T>& output, PixelSamples& s, std::int64_t r)
{
    for (std::int64_t c = 0; c < layers[0].cols(); ++c) {
        collectSamples(layers, weightPlanes, bands, r, c, s);
        if (s.count == 0)
            continue;
        finishInlierPixel(output, r, c, s.count, 3, bands, s.values, s.scratch, s.flags, s.weights);
    }
}

// The moving-objects counts of row r: band 0 the usable samples, band 1 the inliers among them
// (1 below three samples).
template <class T>
void debugCountsRow(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                    std::size_t bands, image::Image<T>& output, PixelSamples& s, std::int64_t r)
{
    for (std::int64_t c = 0; c < layers[0].cols(); ++c) {
        collectSamples(layers, weightPlanes, bands, r, c, s);
        if (s.count == 0)
            continue;
        std::size_t inliers = 1;
        if (s.count >= 3) {
            robustInlierFlags(s.values, s.scratch, s.count, s.flags, 3.0f);
            inliers = countFlags(s.flags, s.count);
        }
        output.band(0).pixels(r, c) = static_cast<T>(s.count);
        output.band(1).pixels(r, c) = static_cast<T>(inliers);
    }
}

} // namespace

template <class T>
bool blendInliers(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                  image::Image<T>& output, std::size_t numThreads)
{
    if (layers.empty())
        return true;
    const std::size_t bands = std::min(output.bandCount(), layers[0].bandCount());
    return forEachSampledRow(layers, bands, numThreads, [&](PixelSamples& s, std::int64_t r) {
        blendInliersRow(layers, weightPlanes, bands, output, s, r);
    });
}

template <class T>
void generateDebugImage(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                        image::Image<T>& output, std::size_t numThreads)
{
    // The counts need two output bands: a smaller image would be written beyond its bands.
    if (layers.empty() || output.bandCount() < 2)
        return;
    const std::size_t bands = std::min(output.bandCount(), layers[0].bandCount());
    forEachSampledRow(layers, bands, numThreads, [&](PixelSamples& s, std::int64_t r) {
        debugCountsRow(layers, weightPlanes, bands, output, s, r);
    });
}

template <class T>
void writeMovingObjectsDebug(const Tiler& tiler, std::uint64_t tileIndex, const Blender<T>& tileBlender,
                             const std::vector<image::Image<T>>& layers, const std::string& directory,
                             std::vector<std::string>& outputs, std::size_t numThreads)
{
    const auto info = tiler.tileInfo(tileIndex);
    image::Image<T> debug;
    debug.resize(2, info.rows, info.cols, true);
    DebugBlenderNadirsRobust<T> blender(info.rows, info.cols, layers.size(), numThreads);
    blender.weightPlanes() = tileBlender.weightPlanes();
    blender.blend(layers, debug);
    const auto [column, row] = tiler.tilePosition(tileIndex);
    const std::string path =
        directory + "/moving_objects_debug_" + std::to_string(column) + "_" + std::to_string(row) + ".tif";
    imageio::TiffWriterOptions options;
    options.compression = imageio::TiffCompression::Default;
    options.tiled = true;
    imageio::GeoTiffWriter writer(path, tiler.transform.crs(), tiler.tileGeoTransform(tileIndex, 1.0), info.rows, info.cols,
                                  {image::BandInfo(), image::BandInfo()}, static_cast<int>(debug.pixelType()),
                                  options);
    if (!writer.write(debug, 0, 0))
        writer.discardOnClose();
    outputs.push_back(path);
}

#define CORV_ROBUST_BLENDING_INSTANCE(T)                                                                               \
    template void robustWeightedMean(image::Image<T>&, std::int64_t, std::int64_t, std::size_t, std::size_t,          \
                                     std::size_t, const ObservationMatrix&, ObservationMatrix&,                       \
                                     std::vector<std::uint8_t>&, std::vector<float>&);                                \
    template bool blendInliers(const std::vector<image::Image<T>>&, const std::vector<WeightPlane>&,                  \
                               image::Image<T>&, std::size_t);                                                        \
    template void generateDebugImage(const std::vector<image::Image<T>>&, const std::vector<WeightPlane>&,            \
                                     image::Image<T>&, std::size_t);                                                  \
    template void writeMovingObjectsDebug(const Tiler&, std::uint64_t, const Blender<T>&,                             \
                                          const std::vector<image::Image<T>>&, const std::string&,                    \
                                          std::vector<std::string>&, std::size_t);
CORV_ROBUST_BLENDING_INSTANCE(std::uint8_t)
CORV_ROBUST_BLENDING_INSTANCE(std::uint16_t)
CORV_ROBUST_BLENDING_INSTANCE(std::int32_t)
CORV_ROBUST_BLENDING_INSTANCE(float)

} // namespace corv::stitching
