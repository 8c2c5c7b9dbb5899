/*
 * Blends the overlapping photo layers of a tile into one image and sets up the composition of the
 * whole orthomosaic. A blender first receives weights pixel by pixel through computePixelWeights,
 * which fills its shared 16-bit weight planes; blend then mixes the layers with them, so the
 * weights must be complete before it runs. composeImage checks the input, prepares the tiler, the
 * optional radiometry, the output prototype and the ground source, and chooses the tiles. It then
 * hands everything to the typed composition that fits the prototype's pixel type.
 */
#include "stitching/imageComposition.h"

#include "stitching/Bounds.h"
#include "stitching/FarTileFinder.h"
#include "stitching/helper.h"
#include "coordinates/Coordinates.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <optional>
#include <set>
#include <sstream>
#include "stitching/Blender.h"
#include "stitching/RobustBlending.h"

#include "PixelStore.h"
#include "imageio/TiffWriter.h"
#include "stitching/TileIndexQueue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace corv::stitching {
namespace {

// The largest 16-bit value stands for a weight of one. The blend functions divide by the literal
// 65535, as does the starting value of the planes agree with it, so they must change together.
constexpr double kFullWeight = 65535.0;

// Halves round away from zero: two equally distant cameras get 32767.5 each, stored as 32768, so a
// pair of weights may sum to 65536, one above full.
std::uint16_t roundedWeight(double value)
{
    // NaN compares false to both bounds and would pass the clamp unchanged.
    if (std::isnan(value))
        return 0;
    return static_cast<std::uint16_t>(std::clamp(std::round(value), 0.0, kFullWeight));
}

// Square roots of the two nearest distances and their sum; false when the weights cannot be set.
bool twoCameraDistances(const std::vector<double>& distances, double& s0, double& s1, double& sum)
{
    if (distances.size() < 2)
        return false;
    // Only entries 0 and 1 are read, and they belong to layers 0 and 1. A negative distance turns
    // into NaN here and is refused by the finite test below, like two zero distances by the sum
    // test.
    s0 = std::sqrt(distances[0]);
    s1 = std::sqrt(distances[1]);
    sum = s0 + s1;
    // A camera infinitely far (or a distance that is no number) gives no ratio.
    return std::isfinite(sum) && sum > 0.0;
}

template <class Band>
void sizeLike(Band& band, std::int64_t rows, std::int64_t cols)
{
    // A band that already has the right shape keeps its memory. After a real resize the values are
    // undefined, so the callers must write each pixel.
    if (band.pixels.rows() != rows || band.pixels.cols() != cols)
        band.pixels.resize(rows, cols);
}

// Linear and Window share the two-layer mix: integer types round; for float a NaN layer yields
// the other layer's value, NaN only when both are. Linear too: where only one camera sees a pixel,
// layer 1 holds the NaN of no data (with weight 0), and the plain weighted sum 0 x NaN would make
// the pixel NaN, a hole in the map wherever a single camera covers the ground.
template <class T>
void blendTwoLayers(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& planes,
                    image::Image<T>& output)
{
    // One linear index runs through weights, layers and output alike, so two planes and two layers
    // must exist with the same shape and storage order.
    const std::uint16_t* w0 = planes[0].data();
    const std::uint16_t* w1 = planes[1].data();
    for (std::size_t i = 0; i < output.bandCount(); ++i) {
        const auto& b0 = layers[0].band(i).pixels;
        const auto& b1 = layers[1].band(i).pixels;
        auto& out = output.band(i);
        // The output takes its shape from layer 1; whatever size it had before does not matter.
        sizeLike(out, b1.rows(), b1.cols());
        const T* q0 = b0.data();
        const T* q1 = b1.data();
        T* o = out.pixels.data();
        const Eigen::Index n = out.pixels.size();
        for (Eigen::Index k = 0; k < n; ++k) {
            // A 16-bit weight fits a float exactly. Weights 49152 and 16383 with values 100 and
            // 200 give 8191800 / 65535, about 124.999, which an integer type stores as 125.
            const float a = static_cast<float>(w0[k]);
            const float b = static_cast<float>(w1[k]);
            if constexpr (std::is_floating_point_v<T>) {
                if (std::isnan(q0[k]) || std::isnan(q1[k])) {
                    o[k] = std::isnan(q0[k]) ? q1[k] : q0[k];
                    continue;
                }
                o[k] = (a * q0[k] + b * q1[k]) / 65535.0f;
            } else {
                o[k] = detail::storeRounded<T>((a * static_cast<float>(q0[k]) + b * static_cast<float>(q1[k])) /
                                               65535.0f);
            }
        }
    }
}

} // namespace

namespace {
// Position is meaning here: both conversions use the enumerator's value as the index, so the names
// must stay in the order of BlenderType, and those below in the order of WindowType.
constexpr std::array<const char*, 5> kBlenderNames = {"None", "Linear", "Window", "Nadirs", "NadirsRobust"};
constexpr std::array<const char*, 3> kWindowNames = {"Meter", "Pixel", "Ratio"};

template <std::size_t N>
std::string nameOf(const std::array<const char*, N>& names, int value)
{
    // The range test also covers values cast from outside the enumeration. The text returned for
    // them is in neither table, so reading it back yields the caller's fallback.
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)] : "UNKNOWN!";
}

template <class E, std::size_t N>
E parseName(const std::array<const char*, N>& names, const std::string& text, E fallback)
{
    // The match is exact and case-sensitive: "linear" is not "Linear" and gives the fallback.
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i])
            return static_cast<E>(i);
    return fallback;
}
} // namespace

std::string toString(BlenderType type) { return nameOf(kBlenderNames, static_cast<int>(type)); }
std::string toString(WindowType type) { return nameOf(kWindowNames, static_cast<int>(type)); }
BlenderType parseBlenderType(const std::string& text, BlenderType fallback)
{
    return parseName(kBlenderNames, text, fallback);
}
WindowType parseWindowType(const std::string& text, WindowType fallback)
{
    return parseName(kWindowNames, text, fallback);
}

// Layer 0 starts at full weight and the others at zero. A pixel for which computePixelWeights
// returns early, or is not called, therefore shows layer 0 alone instead of an empty mix.
template <class T>
Blender<T>::Blender(std::size_t planes, std::int64_t rows, std::int64_t cols)
{
    weightPlanes_.reserve(planes);
    for (std::size_t i = 0; i < planes; ++i)
        weightPlanes_.push_back(WeightPlane::Constant(rows, cols, i == 0 ? 65535 : 0));
}

template <class T>
void BlenderNone<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    // Copies the first layer whole, bands and size included; at() throws when there is no layer.
    output = layers.at(0);
}

// The weights are crossed over, so that the nearer camera gets the larger share. Distances 1 and 9
// have roots 1 and 3: layer 0 gets 3/4, stored as 49151, and layer 1 gets 1/4, stored as 16384.
template <class T>
void BlenderLinear<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                                           const std::vector<double>&, const std::vector<double>&)
{
    double s0 = 0.0, s1 = 0.0, sum = 0.0;
    // Returning here leaves the planes as they stand at this pixel, which after construction means
    // layer 0 alone.
    if (!twoCameraDistances(distances, s0, s1, sum))
        return;
    auto& planes = this->weightPlanes_;
    planes[0](row, col) = roundedWeight(s1 * kFullWeight / sum);
    planes[1](row, col) = roundedWeight(s0 * kFullWeight / sum);
}

template <class T>
void BlenderLinear<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendTwoLayers(layers, this->weightPlanes_, output);
}

// A ratio is a share of the summed distances and is held to 0..1; the other window types carry a
// length in ground units or pixels and are stored unchanged. The initializers read the parameters,
// not the members of the same name, so member order does not matter.
template <class T>
BlenderWindow<T>::BlenderWindow(std::int64_t rows, std::int64_t cols, double gsd, double windowAmount,
                                WindowType windowType)
    : Blender<T>(2, rows, cols), gsd(gsd),
      windowAmount(windowType == WindowType::Ratio ? std::clamp(windowAmount, 0.0, 1.0) : windowAmount),
      windowType(windowType)
{
}

// Blends only inside a window centred where both cameras are equally far; outside it one layer
// takes the pixel. With roots 4 and 6 and a Meter window of 4, sum is 10, width 4 and margin 3:
// layer 0 gets (6 - 3) / 4 = 0.75 and layer 1 gets (4 - 3) / 4 = 0.25. With roots 2 and 8, s0 is
// below the margin and layer 0 stands alone.
template <class T>
void BlenderWindow<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                                           const std::vector<double>&, const std::vector<double>& borderWeights)
{
    double s0 = 0.0, s1 = 0.0, sum = 0.0;
    if (!twoCameraDistances(distances, s0, s1, sum))
        return;
    // Multiplying by gsd brings the border weight to the unit of width, with which it is compared.
    // Without border weights the largest double keeps the border rule from applying.
    const double edge = borderWeights.empty() ? std::numeric_limits<double>::max() : gsd * borderWeights[0];
    double h = 0.0;
    switch (windowType) {
    case WindowType::Meter: h = windowAmount / sum; break;
    case WindowType::Pixel: h = windowAmount * gsd / sum; break;
    case WindowType::Ratio: h = windowAmount; break;
    }
    // The cap keeps the window no wider than the sum, so margin cannot fall below zero. A sum of
    // 10 with a Meter window of 15 gives width 10 and margin 0, and the result equals the linear
    // blend.
    const double width = std::min(1.0, h) * sum;
    const double margin = (sum - width) / 2.0;
    auto& p0 = this->weightPlanes_[0](row, col);
    auto& p1 = this->weightPlanes_[1](row, col);
    // The border rule comes first and overrides the distances, so that layer 0 fades out before
    // its photo ends and leaves no visible edge. An edge of 1 in a width of 4 gives layer 0 a
    // quarter and layer 1 three quarters.
    if (edge <= width) {
        // a zero window on the nearest photo's very border: that photo gives way completely
        const double t = width > 0.0 ? edge / width : 0.0;
        p0 = roundedWeight(t * kFullWeight);
        p1 = roundedWeight((1.0 - t) * kFullWeight);
    } else if (s1 < margin) {
        // A second distance below the margin means that camera 1 is nearer by more than the
        // window.
        p0 = 0;
        p1 = 65535;
    } else if (s0 < margin) {
        p0 = 65535;
        p1 = 0;
    } else {
        // The two numerators add up to sum - 2 * margin, which is width, so the weights add up to
        // full apart from rounding.
        p0 = roundedWeight((s1 - margin) * kFullWeight / width);
        p1 = roundedWeight((s0 - margin) * kFullWeight / width);
    }
}

template <class T>
void BlenderWindow<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendTwoLayers(layers, this->weightPlanes_, output);
}

// Each layer's share is its squared nadir cosine times its border weight, divided by the sum over
// the layers. Cosines 1.0 and 0.5 with equal border weights give 1 and 0.25, stored as 52428 and
// 13107.
template <class T>
void BlenderNadirs<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>&,
                                           const std::vector<double>& nadirCosines,
                                           const std::vector<double>& borderWeights)
{
    // The shortest of the three lists sets the count; planes beyond it keep the weights they had.
    const std::size_t n = std::min({nadirCosines.size(), borderWeights.size(), this->weightPlanes_.size()});
    // This runs once per pixel, so up to 64 layers use the stack and avoid an allocation each
    // time. heap is declared outside the branch because v may point into it until the end.
    double values[64];
    std::vector<double> heap;
    double* v = values;
    if (n > 64) {
        heap.resize(n);
        v = heap.data();
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = nadirCosines[i] * nadirCosines[i] * borderWeights[i];
        sum += v[i];
    }
    // Written as a negation so that a NaN sum returns as well as a zero one. The planes then keep
    // what they held.
    if (!(sum > 0.0))
        return;
    // Truncation keeps the weights of a pixel from adding up to more than 65535, which the 16-bit
    // weightSum in blend relies on. Rounding would turn two equal shares into 32768 each; their
    // sum 65536 wraps to 0 there, and the pixel would become NaN. Truncated, they are 32767 each.
    for (std::size_t i = 0; i < n; ++i)
        this->weightPlanes_[i](row, col) =
            static_cast<std::uint16_t>(std::clamp(std::trunc(v[i] * kFullWeight / sum), 0.0, kFullWeight));
}

template <class T>
void BlenderNadirs<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    // The output must come with its bands set up, since the loop below runs over them; the size
    // question further down needs band 0.
    if (output.bandCount() == 0)
        return;
    const auto& planes = this->weightPlanes_;
    const std::size_t count = std::min(layerCount(), layers.size());
    // The output's own size wins when it has one, otherwise layer 0 gives it. Layers and planes
    // are then read by linear index up to rows * cols and must have that same shape.
    const std::int64_t rows = output.band(0).pixels.rows() ? output.band(0).pixels.rows() : layers.at(0).rows();
    const std::int64_t cols = output.band(0).pixels.cols() ? output.band(0).pixels.cols() : layers.at(0).cols();
    const Eigen::Index n = rows * cols;
    std::vector<float> accumulator(static_cast<std::size_t>(n));
    std::vector<std::uint16_t> weightSum;
    if constexpr (std::is_floating_point_v<T>)
        weightSum.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < output.bandCount(); ++i) {
        std::fill(accumulator.begin(), accumulator.end(), 0.0f);
        std::fill(weightSum.begin(), weightSum.end(), std::uint16_t(0));
        for (std::size_t j = 0; j < count; ++j) {
            const std::uint16_t* w = planes[j].data();
            const T* q = layers[j].band(i).pixels.data();
            for (Eigen::Index k = 0; k < n; ++k) {
                if constexpr (std::is_floating_point_v<T>) {
                    // NaN means no data in this band. Its weight is left out of weightSum, so the
                    // remaining layers are scaled up: weights 52428 and 13107 with values 10 and
                    // NaN give 524280 / 52428 = 10, not 8.
                    if (std::isnan(q[k]))
                        continue;
                    weightSum[k] = static_cast<std::uint16_t>(weightSum[k] + w[k]);
                }
                accumulator[k] += static_cast<float>(w[k]) * static_cast<float>(q[k]);
            }
        }
        auto& out = output.band(i);
        sizeLike(out, rows, cols);
        T* o = out.pixels.data();
        // Integer pixels have no mark for missing data, so they divide by the full weight.
        // Rounding hides the little that truncated weights lack: two layers of 200 at 32767 each
        // give 199.997, stored as 200. A float pixel with no weight left becomes NaN.
        for (Eigen::Index k = 0; k < n; ++k) {
            if constexpr (std::is_floating_point_v<T>)
                o[k] = weightSum[k] == 0 ? std::numeric_limits<T>::quiet_NaN()
                                         : accumulator[k] / static_cast<float>(weightSum[k]);
            else
                o[k] = detail::storeRounded<T>(accumulator[k] / 65535.0f);
        }
    }
}

namespace {

// A mesh run processes a tile only when some footprint sample lies within √marginFactor half tile
// diagonals of the tile's nominal centre (strictly).
bool nearAFootprint(const FarTileFinder& finder, const Tiler& tiler, std::uint64_t index, double marginFactor)
{
    // The centre uses the full tile size even for a cut-off tile at the right or bottom edge, so
    // it may lie outside the raster.
    const auto info = tiler.tileInfo(index);
    const Eigen::Vector2d centre(static_cast<double>(info.colOffset + finder.maxCols / 2),
                                 static_cast<double>(info.rowOffset + finder.maxRows / 2));
    // The limit is a squared distance, so a factor of 4 only doubles the reach. One point found is
    // enough, hence the 1.
    return !finder.nearestPoints(centre, marginFactor * finder.halfDiagonalSquared, 1).empty();
}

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
    // Only the first count columns and weights belong to the current pixel; what lies behind them
    // is left from earlier ones.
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
        // count moves on only for a complete sample, so a layer given up at a NaN leaves a
        // half-written column that the next layer overwrites. Three complete layers weighted 5, 0
        // and 7 end as columns 0 and 1 with weights 5 and 7.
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
    // The tile queue is used here to hand out row numbers. A negative row count is raised to 0
    // first, because the unsigned cast would make it enormous.
    TileIndexQueue queue([](float) { return true; });
    queue.fill(static_cast<std::uint64_t>(std::max<std::int64_t>(rows, 0)));
    runParallel(queue, std::max<std::size_t>(numThreads, 1), [&](std::size_t) { rowWork(queue); });
    // An exception cannot cross from a worker thread by itself; it is kept in the queue and thrown
    // again here, once the parallel run has returned.
    if (queue.failure)
        std::rethrow_exception(queue.failure);
    return !queue.cancelled;
}

// Runs rowRule(samples, row) for every row of the layers, rows spread over threads; each worker
// has its own samples buffer.
template <class T, class RowRule>
bool forEachSampledRow(const std::vector<image::Image<T>>& layers, std::size_t bands, std::size_t numThreads,
                       RowRule rowRule)
{
    // Each row is taken by one worker, so rowRule may write its own output row without a lock, but
    // must not touch other rows. The caller has to make sure that there is a first layer.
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
    // A pixel without a usable sample is passed over and keeps whatever the output held before, so
    // the caller decides how empty ground looks.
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
            // flags has room for every layer, so only the entries of this pixel's samples are
            // counted; the rest may be stale.
            inliers = countFlags(s.flags, s.count);
        }
        output.band(0).pixels(r, c) = static_cast<T>(s.count);
        output.band(1).pixels(r, c) = static_cast<T>(inliers);
    }
}

// False means the run was cancelled; no layers counts as done. The output is not sized here,
// unlike in the plain nadir blend: it must already cover the rows and columns of layer 0, since
// workers write into it at the same time.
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
    // With a two-band output only the first two bands of the layers decide which samples are
    // usable and which are inliers.
    const std::size_t bands = std::min(output.bandCount(), layers[0].bandCount());
    forEachSampledRow(layers, bands, numThreads, [&](PixelSamples& s, std::int64_t r) {
        debugCountsRow(layers, weightPlanes, bands, output, s, r);
    });
}

// Writes, instead of colours, the number of usable samples (band 0) and of inliers (band 1).
template <class T>
class DebugBlenderNadirsRobust final : public BlenderNadirsRobust<T> {
public:
    using BlenderNadirsRobust<T>::BlenderNadirsRobust;
    // Only the blending step is replaced, so the counts rest on the same weight planes as the
    // colours would.
    void blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output) override
    {
        generateDebugImage(layers, this->weightPlanes_, output, this->numThreads);
    }
};

} // namespace

// blend has no return value, so the cancel result of blendInliers is dropped here; robustBlend
// passes it on to its caller.
template <class T>
void BlenderNadirsRobust<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendInliers(layers, this->weightPlanes_, output, numThreads);
}

template <class T>
bool robustBlend(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                 image::Image<T>& output, std::size_t numThreads)
{
    return blendInliers(layers, weightPlanes, output, numThreads);
}

template <class T>
void writeMovingObjectsDebug(const Tiler& tiler, std::uint64_t tileIndex, const Blender<T>& tileBlender,
                             const std::vector<image::Image<T>>& layers, const std::string& directory,
                             std::vector<std::string>& outputs, std::size_t numThreads)
{
    // A blender that keeps no weight planes (BlenderNone) has no observations to count: a tile
    // written anyway would read zero everywhere, as if no photo had seen it. No file then.
    if (tileBlender.weightPlanes().empty())
        return;
    const auto info = tiler.tileInfo(tileIndex);
    image::Image<T> debug;
    debug.resize(2, info.rows, info.cols, true);
    // The new blender starts with default planes, and the copy below replaces them with the tile's
    // weights. The tile's own blender stays untouched.
    DebugBlenderNadirsRobust<T> blender(info.rows, info.cols, layers.size(), numThreads);
    blender.weightPlanes() = tileBlender.weightPlanes();
    blender.blend(layers, debug);
    // The name carries the tile's position, column first: column 3 and row 5 give
    // moving_objects_debug_3_5.tif.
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


// Each kind uses only part of the arguments: gsd and the window settings serve Window, the image
// count the two nadir kinds, and threadCount NadirsRobust alone. A type outside the cases gives
// null, which the caller has to test for.
template <class T>
std::unique_ptr<Blender<T>> createBlender(const BlenderParameters& parameters, std::int64_t rows, std::int64_t cols,
                                          std::size_t threadCount, double gsd)
{
    const auto images = static_cast<std::size_t>(parameters.numImages);
    switch (parameters.blenderType) {
    case BlenderType::None:
        return std::make_unique<BlenderNone<T>>(rows, cols);
    case BlenderType::Linear:
        return std::make_unique<BlenderLinear<T>>(rows, cols);
    case BlenderType::Window:
        return std::make_unique<BlenderWindow<T>>(rows, cols, gsd, parameters.windowAmount,
                                                  parameters.windowType);
    case BlenderType::Nadirs:
        return std::make_unique<BlenderNadirs<T>>(rows, cols, images);
    case BlenderType::NadirsRobust:
        return std::make_unique<BlenderNadirsRobust<T>>(rows, cols, images, threadCount);
    default:
        return nullptr;
    }
}

// The template definitions live in this source file, so other files can link only to the instances
// made here. A further pixel type needs its own line below, or its users fail to link.
#define CORV_BLENDER_INSTANCE(T)                                                                                       \
    template std::unique_ptr<Blender<T>> createBlender(const BlenderParameters&, std::int64_t, std::int64_t,          \
                                                       std::size_t, double);                                          \
    template class Blender<T>;                                                                                         \
    template class BlenderNone<T>;                                                                                     \
    template class BlenderLinear<T>;                                                                                   \
    template class BlenderWindow<T>;                                                                                   \
    template class BlenderNadirs<T>;                                                                                   \
    template class BlenderNadirsRobust<T>;                                                                             \
    template bool robustBlend(const std::vector<image::Image<T>>&, const std::vector<WeightPlane>&, image::Image<T>&, \
                              std::size_t);                                                                            \
    template void writeMovingObjectsDebug(const Tiler&, std::uint64_t, const Blender<T>&,                             \
                                          const std::vector<image::Image<T>>&, const std::string&,                    \
                                          std::vector<std::string>&, std::size_t);
CORV_BLENDER_INSTANCE(std::uint8_t)
CORV_BLENDER_INSTANCE(std::uint16_t)
CORV_BLENDER_INSTANCE(std::int32_t)
CORV_BLENDER_INSTANCE(float)

} // namespace corv::stitching

namespace corv::stitching {

// Orders the tiles row by row, even rows from left to right and odd ones back again, so that
// consecutive tiles within full rows are neighbours. Positions are pixel offsets: 2500 columns at
// tile size 1000 make 3 tiles per row, and position (1000, 2000) becomes tile 2 * 3 + 1 = 7.
// Repeated positions stay repeated.
std::vector<std::size_t> serpentineTiles(const Tiler& tiler,
                                         const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& positions)
{
    // tiles per tile row: ceil(columns / tile size)
    const auto perRow = static_cast<std::size_t>(
        std::max<std::int64_t>((tiler.cols() + tiler.maxCols - 1) / std::max<std::int64_t>(tiler.maxCols, 1), 1));
    std::vector<std::size_t> tiles;
    tiles.reserve(positions.size());
    for (const auto& position : positions)
        tiles.push_back(static_cast<std::size_t>(position.y() / tiler.maxRows) * perRow +
                        static_cast<std::size_t>(position.x() / tiler.maxCols));
    std::stable_sort(tiles.begin(), tiles.end(), [perRow](std::size_t a, std::size_t b) {
        const std::size_t rowA = a / perRow;
        const std::size_t rowB = b / perRow;
        if (rowA != rowB)
            return rowA < rowB;
        // With 3 tiles per row, tiles 0 to 5 come out as 0, 1, 2, 5, 4, 3. Both comparisons are
        // strict, as the sort requires.
        return rowA % 2 == 0 ? a < b : a > b;
    });
    return tiles;
}

namespace {

// orthoPixelSize returns rows first, while the sizes in the report have columns first; the swap
// happens here and nowhere else.
std::pair<std::uint64_t, std::uint64_t> rasterSize(const BoundingBox& box, double gsd)
{
    const auto [rows, cols] = orthoPixelSize(box, gsd);
    return {static_cast<std::uint64_t>(cols), static_cast<std::uint64_t>(rows)};
}

// The typed composition of the output's pixel type and the run's ground model (DSM when dsm is set).
template <class T>
void composeAs(image::ImageBase& prototype, const CameraMap& cameras, const DsmGroundSource* dsm,
               const surface::Mesh& mesh, const BoundingBox& box, double gsd, double elevationGsd,
               const Tiler& tiler, const std::vector<std::size_t>& tiles,
               const colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blenderParams,
               const MappingParameters& mappingParams, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
               RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
               const ProgressFunction& progress, const PreviewSink& imageSink, const TileCallback& tileCallback,
               std::size_t maxThreads, bool fillOcclusionHoles, const Settings& settings,
               StitchingReport& stitchingReport, int& status)
{
    // The cast to a reference throws std::bad_cast when T is not the prototype's pixel type. The
    // switch in composeImage keeps the two in step.
    auto& output = dynamic_cast<image::Image<T>&>(prototype);
    const auto threads = static_cast<std::uint64_t>(maxThreads);
    const bool deghost = settings.blendingAlgorithm == BlendingAlgorithm::Deghost;
    // The ground model is a template argument, so the choice is made here once rather than for
    // each pixel. The mesh branch passes false for hole filling, whatever the settings say.
    if (dsm != nullptr)
        composeTypedImage<T, DsmGroundModel>(output, cameras, *dsm, box, gsd, elevationGsd, tiler, tiles, colorBalance,
                                             blenderParams, mappingParams, radiometryWrapper, radiometryReport,
                                             radiometryDebug, progress, imageSink, tileCallback, threads,
                                             fillOcclusionHoles, settings.outputPathA, settings.outputPathB, deghost,
                                             settings.useGpu, settings.gpu, settings.oblique, stitchingReport, status);
    else
        composeTypedImage<T, MeshGroundModel>(output, cameras, mesh, box, gsd, elevationGsd, tiler, tiles,
                                              colorBalance, blenderParams, mappingParams, radiometryWrapper,
                                              radiometryReport, radiometryDebug, progress, imageSink, tileCallback,
                                              threads, false, settings.outputPathA, settings.outputPathB, deghost,
                                              settings.useGpu, settings.gpu, settings.oblique, stitchingReport,
                                              status);
}

} // namespace

// Fetches the heights for one output tile, on the assumption that output and DSM tiles share one
// grid. A tile larger than tileSize would span several DSM tiles and is refused. False means that
// out cannot be used.
bool loadTileDsm::operator()(const Tiler::TileInfo& tile, MultiTileOcclusionChecker::Heights& out) const
{
    const std::uint64_t size = settings.tileSize;
    // a tile size of 0 (which the tiler replaces by its default) would divide by zero below
    if (size == 0)
        return false;
    if (static_cast<std::uint64_t>(tile.cols) > size || static_cast<std::uint64_t>(tile.rows) > size) {
        CORV_LOG(log::Warning) << "Trying to load multiple dsm tiles together";
        return false;
    }
    const auto signedSize = static_cast<std::int64_t>(size);
    // Offsets turn into tile numbers: with size 1000, column offset 2000 and row offset 3000 give
    // column 2 and row 3. The signed size keeps the division from being done in unsigned
    // arithmetic.
    const std::int64_t col = tile.colOffset / signedSize;
    const std::int64_t row = tile.rowOffset / signedSize;
    // The occlusion checker's cache is asked first; the loader runs only when the cache has no
    // such tile.
    return occlusionChecker.copyCachedHeights(col, row, out) || dsmLoader(col, row, out);
}

// Bad input throws InvalidInputError, whereas a failed radiometry set-up is logged and returned as
// RadiometryFailed; otherwise the status comes from the typed composition. cameras must hold no
// null pointers, as they are dereferenced before the prototype is made. colorBalance is a copy, so
// the change for oblique modes stays in here, while blenderParams, mappingParams and the reports
// are the caller's own objects.
Status composeImage(const Settings& settings, const CameraMap& cameras, const surface::Mesh& mesh,
                    const MultiTileOcclusionChecker::DsmLoader& dsmLoader,
                    const std::pair<Eigen::Vector2d, Eigen::Vector2d>& bbox, const ProgressFunction& progress,
                    const PreviewSink& imageSink, const TileCallback& tileCallback, const std::string& crs,
                    const ImageInfos& imageInfos, colorbalance::ColorBalanceParameters colorBalance,
                    BlenderParameters& blenderParams, MappingParameters& mappingParams,
                    const RadiometricCorrectionSettings& radiometricCorrection, const RadiometryInfo& radiometryInfo,
                    const RadiometryDebugParameters& radiometryDebug, RadiometryReport& radiometryReport,
                    StitchingReport& stitchingReport, const std::map<std::uint64_t, rig::Rig>& rigs, double gsd,
                    double elevationGsd, const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& tilePositions,
                    std::size_t maxThreads)
{
    const auto& [bboxMin, bboxMax] = bbox;
    if (settings.oblique != ObliqueMode::Vertical) {
        if (colorBalance.vertical_center)
            CORV_LOG(log::Info) << "Changing to center projection for oblique algorithm";
        colorBalance.vertical_center = false;
    }
    utils::ScopedStopwatch stopwatch("Compose Image");
    // The negated comparisons refuse a NaN corner as well as an empty or reversed box.
    if (!(bboxMin.x() < bboxMax.x()) || !(bboxMin.y() < bboxMax.y())) {
        std::ostringstream text;
        text << "Wrong bounding box " << bboxMin << " to " << bboxMax;
        throw InvalidInputError(text.str());
    }
    // Without a tile callback the result goes to outputPathA, so only then do its disk space and,
    // further down, its presence matter.
    if (!tileCallback)
        logFreeDiskSpace(settings.outputPathA, true, 0, "");
    BoundingBox box;
    box.grow(bboxMin);
    box.grow(bboxMax);
    stitchingReport.extent = bboxMax - bboxMin;
    stitchingReport.requestedSize = rasterSize(box, gsd);
    stitchingReport.requestedGsd = gsd;
    const auto [cols, rows] = stitchingReport.requestedSize;
    CORV_LOG(log::Notice) << "Ortho gsd " << gsd;
    CORV_LOG(log::Notice) << "Ortho dimensions: \n    Pixels: " << cols << " " << rows << " (cols rows)\n    Units: "
                          << stitchingReport.extent << " (x y)";
    if (!tileCallback && settings.outputPathA.empty())
        throw InvalidInputError("Missing path to write orthomosaic");

    Eigen::Matrix3d transform;
    // Maps (column, row, 1) to ground, filled row by row. Rows count downwards from the largest y,
    // hence the negative gsd: with gsd 0.5, smallest x 100 and largest y 200, column 4 and row 6
    // give (102, 197).
    transform << gsd, 0, bboxMin.x(), 0, -gsd, bboxMax.y(), 0, 0, 1;
    const Tiler tiler(static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols),
                      static_cast<std::int64_t>(settings.tileSize), 0, crs, transform);

    std::set<std::uint64_t> rigIds;
    for (const auto& [id, camera] : cameras)
        rigIds.insert(camera->rigId());
    std::unique_ptr<RadiometryWrapper> radiometry;
    if (radiometryInfo.hasCorrection(rigIds) && radiometricCorrection.enabled) {
        try {
            const coordinates::ProjectedCoordinates coordinates(crs);
            // the composition's cameras are the caller's objects; the set-up disables some of them
            MutableCameraMap corrected;
            for (const auto& [id, camera] : cameras)
                corrected.emplace(id, const_cast<geocamera::GeolocatedCamera*>(camera));
            radiometry = std::make_unique<RadiometryWrapper>(corrected, imageInfos, radiometricCorrection,
                                                             radiometryInfo, coordinates);
            radiometryInfo.logCorrectionTypes(rigs);
        } catch (const std::exception& e) {
            CORV_LOG(log::Error) << "Error creating radiometry object: " << e.what();
            return Status::RadiometryFailed;
        }
    }

    // Active radiometry forces a Float32 prototype, whatever the captures' type, and the
    // prototype's type decides the pixel type of the whole composition.
    const auto prototype = createOrthoImage(cameras, radiometry != nullptr);
    if (!prototype)
        throw InvalidInputError("Cannot determine ortho bands from inconsistent input images");
    // This test has to follow the radiometry set-up, which may itself have disabled the last
    // cameras.
    if (std::none_of(cameras.begin(), cameras.end(), [](const auto& entry) { return entry.second->isEnabled(); }))
        throw InvalidInputError("All images were disabled. Stitching cannot continue");

    utils::StopwatchCollection timing("time", false);
    int status = static_cast<int>(Status::Success);
    std::optional<utils::StopwatchCollection::Lap> total;
    // occlusion and dsm live outside the branch because the composition further down still uses
    // them; dsm holds only a plain pointer to the checker.
    std::unique_ptr<MultiTileOcclusionChecker> occlusion;
    DsmGroundSource dsm;
    std::vector<std::size_t> tiles;
    if (settings.useDsm) {
        total.emplace(timing.startLap("Total"));
        if (!dsmLoader)
            throw InvalidInputError("DSM loader missing");
        // the tiler's edge rather than tileSize itself: a tile size of 0, which the tiler takes as its
        // default, would make every DSM tile look-up divide by zero
        const auto tileSize = static_cast<std::int64_t>(tiler.maxRows);
        occlusion = std::make_unique<MultiTileOcclusionChecker>(transform, static_cast<std::uint64_t>(tileSize),
                                                                static_cast<std::int64_t>(cols), dsmLoader);
        occlusion->setEnabled(settings.enableOcclusion);
        dsm.occlusionChecker = occlusion.get();
        dsm.mesh = &mesh;
        dsm.loadTile = [load = loadTileDsm{settings, *occlusion, dsmLoader}](
                           const Tiler::TileInfo& tile, ElevationGrid& grid) {
            MultiTileOcclusionChecker::Heights heights;
            if (!load(tile, heights))
                return false;
            // a DSM tile is whole; the output tile at the raster's right and bottom edges is not
            if (heights.rows() < tile.rows || heights.cols() < tile.cols)
                return false;
            // At tile size 1000, a last tile with 300 columns takes the left 1000 by 300 part of
            // its DSM tile.
            grid = heights.topLeftCorner(tile.rows, tile.cols).matrix();
            return true;
        };
        // In DSM mode only the tiles at the caller's positions are composed; the mesh branch below
        // goes through the tiler's whole grid.
        tiles = serpentineTiles(tiler, tilePositions);
    } else {
        const FarTileFinder finder(cameras, mesh, tiler);
        // With no footprint samples there is nothing to judge distance by, so each tile is kept.
        for (std::uint64_t i = 0; i < tiler.tileCount(); ++i)
            if (!finder.hasPoints || nearAFootprint(finder, tiler, i, blenderParams.farTilesMarginFactor))
                tiles.push_back(static_cast<std::size_t>(i));
        // In mesh mode the lap starts after the tile search, so that search is not part of the
        // total; in DSM mode the set-up is.
        total.emplace(timing.startLap("Total"));
    }

    // A null ground makes composeAs use the mesh.
    const DsmGroundSource* ground = settings.useDsm ? &dsm : nullptr;
    const bool fillHoles = settings.fillOcclusionHoles;
    // The four cases are the pixel types that createOrthoImage can produce, so no default is
    // needed. A type added there needs a case here, or the run would end as Success with nothing
    // composed.
    switch (prototype->pixelType()) {
#define CORV_COMPOSE_AS(T)                                                                                             \
    composeAs<T>(*prototype, cameras, ground, mesh, box, gsd, elevationGsd, tiler, tiles, colorBalance, blenderParams,  \
                 mappingParams, radiometry, radiometryReport, radiometryDebug, progress, imageSink, tileCallback,       \
                 maxThreads, fillHoles, settings, stitchingReport, status)
    case image::UInt8:
        CORV_COMPOSE_AS(std::uint8_t);
        break;
    case image::UInt16:
        CORV_COMPOSE_AS(std::uint16_t);
        break;
    case image::Float32:
        CORV_COMPOSE_AS(float);
        break;
    case image::Int32:
        CORV_COMPOSE_AS(std::int32_t);
        break;
#undef CORV_COMPOSE_AS
    }
    // The lap has to end before its total is read on the next line.
    total.reset();
    // Milliseconds become minutes: 90000 gives 1.5.
    stitchingReport.timings.push_back({"Total", timing.totalMilliseconds("Total") / 60000.0});
    // Colour balancing that failed or was cancelled leaves the median GSD NaN (or 0): the raster
    // size of such a GSD would convert a non-finite quotient to an integer, so the size stays unset.
    if (std::isfinite(stitchingReport.medianImageGsd) && stitchingReport.medianImageGsd > 0.0)
        stitchingReport.medianGsdSize = rasterSize(box, stitchingReport.medianImageGsd);
    return static_cast<Status>(status);
}

} // namespace corv::stitching
