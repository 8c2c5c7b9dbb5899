/*
 * Prepares and runs colour balancing for an orthophoto. Tiles are mapped to cameras and sample
 * points first, then the images are read around those points, band statistics are built,
 * pan-sharpening weights are fitted and the corrections are solved. The stages share one
 * TileSamples object that each of them fills or reads, so their order is fixed. Progress callbacks
 * run through all stages, and a false return from one cancels the work.
 */
#include "stitching/colorBalanceProcessing.h"

#include "stitching/imageLoading.h"

#include "coordinates/GeoImageTransform.h"
#include "geocamera/GeolocatedCamera.h"
#include "stitching/Gsd.h"
#include "stitching/KernelSampling.h"
#include "stitching/ParallelWorkers.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/colorBalancing.h"
#include "stitching/sampleImages.h"

#include "GsdListOrder.h"
#include "utils/CanceledException.h"
#include "utils/Log.h"
#include "utils/Memory.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace corv::colorbalance {

// Chooses how many output pixels lie between sample points. The spacing aims at 2.5 ground units,
// is held between the minimum and maximum stride, is tightened if too few points would result, and
// is finally replaced by sample_grid_stride if that is set. A GSD of 0.25 asks for a stride of 10,
// which gives 10000 points on a million pixels.
std::size_t ColorBalanceParameters::samplingStride(std::uint64_t pixelCount, double gsd) const
{
    // a GSD that is not a positive number has no spacing to aim at: the coarsest stride
    const double desired = std::ceil(2.5 / gsd);
    // The comparison is made in double before the cast, because a tiny GSD can give a value that
    // no 64-bit integer holds.
    const std::uint64_t wanted = gsd > 0.0 && desired < static_cast<double>(maxSamplingStride)
                                     ? static_cast<std::uint64_t>(desired)
                                     : maxSamplingStride;
    std::uint64_t stride = std::max<std::uint64_t>(std::min<std::uint64_t>(wanted, maxSamplingStride),
                                                   minSamplingStride);
    std::uint64_t points = pixelCount / (stride * stride);
    CORV_LOG(log::Info) << "Desired sampling frequency (pixels): " << stride;
    CORV_LOG(log::Info) << "Number of points needed: " << points;
    if (points < minSamplePoints) {
        // The stride that yields about minSamplePoints points: a million pixels and a minimum of
        // 40000 give sqrt(25) = 5. This may go below minSamplingStride. With fewer pixels than the
        // minimum the integer division gives 0, and the next line lifts the stride to 1 so that it
        // stays usable as a step.
        stride = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(pixelCount / minSamplePoints)));
        stride = std::max<std::uint64_t>(stride, 1);
        points = minSamplePoints;
    }
    // A stride set by the user wins over all limits above, the minimum number of points included.
    if (sample_grid_stride != 0) {
        stride = sample_grid_stride;
        points = pixelCount / (stride * stride);
    }
    CORV_LOG(log::Info) << "Actual sampling frequency (pixels): " << stride;
    CORV_LOG(log::Info) << "Actual number of points needed: " << points;
    return stride;
}

// Converts the spacing of the samples into a kernel radius in image pixels, 0.375 of the spacing,
// so that the kernels of neighbouring samples do not touch before clamping. A spacing of 2 with an
// image GSD of 0.05 gives 15 px. A positive sampling_kernel_radius replaces the result and is not
// clamped.
float ColorBalanceParameters::kernelRadius(double sampleSpacing, double imageGsd) const
{
    auto r = static_cast<float>(sampleSpacing * 0.5 * 0.75 / imageGsd);
    r = std::max(minKernelRadius, std::min(r, maxKernelRadius));
    if (sampling_kernel_radius > 0.0f)
        r = sampling_kernel_radius;
    CORV_LOG(log::Info) << "Using sample kernel radius: " << r;
    return r;
}

} // namespace corv::colorbalance

namespace corv::stitching {

// Maps the progress of one step onto the whole run. The callback scales p into [start, end] within
// the step, multiplies by the step's weight and adds the weights of the steps before it. Step 1 at
// half way, with start 0 and end 1, reports 0.5 * 0.044 + 0.045 = 0.067. An empty progress
// function yields true, which means carry on.
std::function<bool(float)> stepCallback(const std::function<bool(float)>& progress, int step, float start, float end)
{
    // The weights add up to 1. Steps 0 to 3 are the colour-balance stages below and take 0.1
    // together, leaving 0.9 to step 4.
    static const std::array<float, 5> stitchingProgressWeights = {0.045f, 0.044f, 0.001f, 0.01f, 0.9f};
    const auto index = static_cast<std::size_t>(step);
    if (step < 0 || index >= stitchingProgressWeights.size())
        throw std::out_of_range("no composition step " + std::to_string(step));
    float offset = 0.0f;
    for (std::size_t k = 0; k < index; ++k)
        offset += stitchingProgressWeights[k];
    const float weight = stitchingProgressWeights[index];
    return [progress, offset, weight, start, end](float p) {
        return !progress || progress(((end - start) * p + start) * weight + offset);
    };
}

// Averages the distance from enabled cameras to their nearest neighbour on the ground. The result
// is 0 when no camera has a neighbour. Every position must name a camera in the map, since at()
// throws otherwise.
double meanCameraSpacing(const CameraMap& cameras, const std::vector<TwoDTreeCameraFinder::GroundPoint>& positions,
                         const TwoDTreeCameraFinder& finder)
{
    double mean = 0.0;
    std::size_t count = 0;
    for (const auto& position : positions) {
        if (!cameras.at(position.cameraId)->isEnabled())
            continue;
        // Two neighbours are asked for because the query point is expected to find itself first,
        // at distance zero; entry 1 is then the real neighbour.
        const auto nearest = finder.tree().nearest(position.point, 2);
        if (nearest.size() < 2)
            continue;
        ++count;
        // Running mean without a large sum: distances 4 and 6 give 4, then 4 + (6 - 4) / 2 = 5.
        mean += (std::sqrt(nearest[1].squaredDistance) - mean) / static_cast<double>(count);
    }
    return mean;
}

using ObservationMap = std::map<std::size_t, std::vector<colorbalance::Observation>>;

// What the observation loading hands to its workers; each worker copies it, so that its kernel
// buffer is its own. The observations of each image are written by the one worker that loads it.
struct ObservationLoadContext {
    std::vector<float> scratch; // the worker's kernel buffer
    CameraMap cameras;
    const RadiometryWrapper* radiometry = nullptr; // null: no radiometric correction runs
    std::int64_t valuesPerObservation = 0;
    float samplingScale = 1.0f; // kernel radius in image pixels, for every band
    // The copies of the context all point to this one map. Workers only look up entries and change
    // the lists inside them; inserting or erasing here while they run would be a data race.
    ObservationMap* observations = nullptr;
};

// Fills the value lists of the camera's observations from its images (one per lens, in lens
// order): each list is cut or zero-padded to bandCount values and receives, from its first value
// on, the kernel-weighted value of every band of every image around the observation's pixel
// position in that image (no more than bandCount values). Without images (a capture whose
// radiometric correction failed) the lists are only resized.
template <class T>
void sampleCameraObservations(std::vector<const image::Image<T>*> images, const geocamera::GeolocatedCamera& camera,
                              std::uint64_t cameraId, std::size_t bandCount, float kernelRadius,
                              std::vector<float>& kernelBuffer, ObservationMap& observations)
{
    const std::vector<float> radii(camera.lensCount(), kernelRadius);
    // A camera without lens records has no radius to size the window with: its lists are only resized.
    const auto h = radii.empty() ? std::int64_t{0} : static_cast<std::int64_t>(std::ceil(radii[0]));
    const std::int64_t side = 2 * h + 1;
    // Tests by division whether side * side fits in 64 bits, since the product itself could
    // overflow.
    if (side <= 0 || side > std::numeric_limits<std::int64_t>::max() / side)
        throw std::bad_alloc();
    // the window's side, from the first lens's radius; the scratch is lent for every observation
    image::Matrix<float> block(side, side);
    image::MaskMatrix mask(side, side);
    const KernelScratch scratch{kernelBuffer, block, mask};
    const auto entry = observations.find(cameraId);
    // A camera without observations has nothing to fill.
    if (entry == observations.end())
        return;
    std::vector<BandImageSample> samples(images.size());
    for (auto& observation : entry->second) {
        observation.bandValues.resize(bandCount, 0.0f);
        // a record without one pixel position per image would be read past its positions' end
        if (radii.empty() || images.empty() || observation.bandPixels.size() != images.size())
            continue;
        // Pairs each image with the observation's position in it. Images beyond the lens count
        // borrow the last radius.
        for (std::size_t j = 0; j < samples.size(); ++j)
            samples[j] = {observation.bandPixels[j], j < radii.size() ? radii[j] : radii.back()};
        colorbalance::sampleObservation(images, samples, observation.bandValues, scratch);
    }
}

// Reads the values of every observation of one image from its capture's photographs, which are
// released once they are read.
template <class T>
void loadImageObservations(ObservationLoadContext& context, std::uint64_t imageId)
{
    const geocamera::GeolocatedCamera& camera = *context.cameras.at(imageId);
    const auto images = loadCameraImages(camera, context.radiometry);
    // These are bare pointers into images, which must stay alive until the sampling has returned.
    // The cast expects the photographs to have pixel type T.
    std::vector<const image::Image<T>*> typed;
    for (const auto& image : images)
        typed.push_back(&image::imageCast<T>(*image));
    sampleCameraObservations<T>(typed, camera, imageId, static_cast<std::size_t>(context.valuesPerObservation),
                                context.samplingScale, context.scratch, *context.observations);
}

// Loads the images of cameras with enough observations and fills in their band values, spread over
// the worker threads. The final call reports completion, and its answer is the return value, so
// false means cancelled. The progress function must not be empty here, as it is called without a
// test.
template <class T>
bool loadAllObservations(const CameraMap& cameras, const RadiometryWrapper* radiometry, std::size_t bandCount,
                         float kernelRadius, std::size_t threads, colorbalance::TileSamples& samples,
                         const std::function<bool(float)>& progress)
{
    utils::ScopedStopwatch stopwatch("Loading all observations");
    std::vector<std::size_t> selected;
    std::size_t total = 0;
    for (auto& [id, observations] : samples.perCamera) {
        total += observations.size();
        // Cameras with 10 observations or fewer are not worth loading an image for; their
        // observations keep the band values they had.
        if (observations.size() > 10)
            selected.push_back(id);
    }
    CORV_LOG(log::Info) << "Number of images to load: " << selected.size()
                        << "; total number of observations = " << total;
    ObservationLoadContext context;
    context.cameras = cameras;
    context.radiometry = radiometry;
    context.valuesPerObservation = static_cast<std::int64_t>(bandCount);
    context.samplingScale = kernelRadius;
    context.observations = &samples.perCamera;
    // one camera at a time in ascending id order, every worker with its own copy of the context;
    // a refusal before a camera raises CanceledException
    const auto loadCamera = [context](std::size_t id) mutable { loadImageObservations<T>(context, id); };
    parallelForEach(progress, threads, selected, loadCamera);
    return progress(1.0f);
}

namespace {

// The two overloads let the tile loop build its ground model from either a DSM source or a mesh
// with the same call. Both models receive the address of the camera map, which therefore has to
// outlive them.
std::unique_ptr<DsmGroundModel> makeGround(const DsmTileSource& source, const CameraMap& cameras,
                                           const OrthoPlane& plane, const Tiler::TileInfo& tile)
{
    return std::make_unique<DsmGroundModel>(source, &cameras, plane, tile);
}

std::unique_ptr<MeshGroundModel> makeGround(const surface::Mesh& mesh, const CameraMap& cameras,
                                            const OrthoPlane& plane, const Tiler::TileInfo& tile)
{
    return std::make_unique<MeshGroundModel>(&mesh, &cameras, plane, tile);
}

} // namespace

// Runs the colour-balance stages in order and stops early when later ones are not needed.
// tileCameras, medianImageGsd, the pan weights and corrections are outputs filled along the way,
// so an early Success, a cancel or a failure can leave the earlier ones set. With balancing off,
// the work ends after the mapping, or after the pan weights if pan bands need them.
template <class T, class GroundModel, class CameraFinder>
Status processColorBalance(const CameraMap& cameras, std::size_t bandCount, std::vector<image::BandInfo> bands,
                           double orthoGsd, const typename GroundSourceOf<GroundModel>::type& groundSource,
                           const Tiler& tiler, const std::vector<std::size_t>& tiles, const CameraFinder& cameraFinder,
                           const std::function<bool(float)>& progress, std::size_t maxThreads, bool deghost,
                           const RadiometryWrapper* radiometry, PanSharpener& panSharpener,
                           colorbalance::ColorBalanceParameters& parameters,
                           std::vector<colorbalance::BandColorCorrection>& corrections, TileCameraLists& tileCameras,
                           double& medianImageGsd)
{
    const auto panBands = panSharpener.sampledBands(bands);
    if (!parameters.enable && !parameters.computeMapping && panBands.empty())
        return Status::Success;
    // the samples name their capture in 32 bits: a wider key would be cut and then not found
    if (!cameras.empty() && cameras.rbegin()->first > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        throw InvalidInputError("Capture key " + std::to_string(cameras.rbegin()->first) +
                                " is too large for colour balancing: the captures need small keys");
    const auto mappingProgress = stepCallback(progress, 0);
    const auto loadingProgress = stepCallback(progress, 1);
    const auto statisticsProgress = stepCallback(progress, 2);
    const auto solveProgress = stepCallback(progress, 3);

    // Starts as the GSD in the raster's own unit and is replaced by metres where a conversion
    // exists, because the sampling stride aims at a ground distance.
    double gsd = orthoGsd;
    const geoimage::GeoImageTransformUnits raster(tiler.transform.crs(), tiler.geoTransform());
    if (const auto metres = outputGsdInMeters(&raster)) {
        gsd = *metres;
        CORV_LOG(log::Info) << "gsd (m) = " << gsd;
    }
    // Counts every listed tile as maxRows x maxCols. The casts come before the products so that
    // large rasters do not overflow a narrower type.
    const auto pixelCount = static_cast<std::uint64_t>(tiler.maxRows) *
                            static_cast<std::uint64_t>(tiler.maxCols) * tiles.size();
    colorbalance::TileSamples samples;
    samples.samplingStride = parameters.samplingStride(pixelCount, gsd);
    CORV_LOG(log::Info) << "Number of nearest observations for color balancing set to "
                        << parameters.num_nearest_observations << " observations";
    utils::logMemoryStatistics(log::Debug);

    // One footprint object serves all tiles and is reset for each, so nothing from the previous
    // tile leaks into the GSDs of the next.
    CameraTileFootprints footprints;
    ImageGsds cameraGsds;
    const OrthoPlane plane = OrthoPlane::fromGeoTransform(tiler.geoTransform());
    for (const auto index : tiles) {
        const auto tile = tiler.tileInfo(index);
        auto ground = makeGround(groundSource, cameras, plane, tile);
        // Only the DSM model is tested for emptiness here. The continue also skips the progress
        // call, so a cancel is noticed at the next tile that has ground.
        if constexpr (std::is_same_v<GroundModel, DsmGroundModel>) {
            if (ground->empty())
                continue;
            if (auto* checker = ground->occlusionChecker)
                checker->reportCacheUsage();
        }
        footprints.reset();
        std::vector<std::size_t> found;
        colorbalance::collectTileSamples(parameters, cameras, *ground, cameraFinder, tile, maxThreads, samples, found,
                                         footprints);
        footprints.removeEmpty();
        // A tile without cameras gets no entry in tileCameras, so readers of that map must expect
        // gaps.
        if (!found.empty()) {
            tileCameras[index] = found;
            for (auto& [camera, list] : tileCameraGsds(tile, cameras, tiler.geoTransform(), *ground, footprints)) {
                // A camera can appear in several tiles. try_emplace keeps the first list, and a
                // later one replaces it only if smallerGsdList ranks it lower, so the best
                // resolution seen is what counts.
                auto [kept, inserted] = cameraGsds.try_emplace(camera, list);
                if (!inserted && smallerGsdList(list, kept->second))
                    kept->second = list;
            }
        }
        // The fraction uses the tile's index in the whole raster, not its place in the list, so a
        // partial list may start above zero or advance in jumps.
        if (!mappingProgress(static_cast<float>(index) / static_cast<float>(tiler.tileCount())))
            return Status::Cancelled;
    }
    utils::logMemoryStatistics(log::Debug);
    if (!mappingProgress(1.0f))
        return Status::Cancelled;

    // One value per camera, its finest band, enters the median; cameras with an empty list have no
    // say. No value at all means that the mapping found nothing to work with.
    std::vector<double> smallest;
    for (const auto& [camera, list] : cameraGsds)
        if (!list.empty())
            smallest.push_back(*std::min_element(list.begin(), list.end()));
    if (smallest.empty()) {
        CORV_LOG(log::Error) << "Failed to compute image gsds";
        return Status::CameraMappingFailed;
    }
    // Only the middle element needs to be in place. An even count takes the upper middle, so 0.02,
    // 0.03, 0.05, 0.08 gives 0.05.
    std::nth_element(smallest.begin(), smallest.begin() + static_cast<std::ptrdiff_t>(smallest.size() / 2),
                     smallest.end());
    medianImageGsd = smallest[smallest.size() / 2];
    CORV_LOG(log::Info) << "Median image gsd: " << medianImageGsd;
    // tileCameras and the median GSD are complete at this point, which is all that a mapping-only
    // run asks for.
    if (!parameters.enable && panBands.empty()) {
        CORV_LOG(log::Info) << "Doing only mapping for color balance";
        return Status::Success;
    }

    // The spacing uses orthoGsd, not the metres from above. A stride of 10 at 0.25 is a spacing of
    // 2.5, and with a median image GSD of 0.05 the radius is 18.75 px before clamping.
    const float radius = parameters.kernelRadius(static_cast<double>(samples.samplingStride) * orthoGsd,
                                                 medianImageGsd);
    // A cancel can arrive as a false return or as an exception from the workers; both end in the
    // same status. Other exceptions pass through to the caller.
    try {
        if (!loadObservations<T>(cameras, radiometry, bandCount, radius, maxThreads, samples, loadingProgress))
            return Status::Cancelled;
    } catch (const utils::CanceledException&) {
        return Status::Cancelled;
    }
    utils::logMemoryStatistics(log::Debug);
    if (deghost) // the points' own observations carry no band values yet: this changes nothing so far
        colorbalance::excludeOutlierObservations(samples, parameters.num_nearest_observations, maxThreads);
    // The statistics are built from the band values just loaded, so this cannot move ahead of the
    // loading. The pan weights below read the means it produces.
    if (!samples.accumulateBandStatistics(bandCount, statisticsProgress))
        return Status::Cancelled;

    if (!panBands.empty()) {
        utils::ScopedStopwatch stopwatch("pan weights from samples");
        std::vector<PanSharpener::BandSamples> records;
        // One record per pan band, with a slot for every sample point preset to zero.
        for (const auto b : panBands)
            records.push_back({bands.at(b), std::vector<double>(samples.points.size(), 0.0)});
        std::size_t k = 0;
        for (const auto& [position, point] : samples.points) {
            if (!point.bandStatistics.empty())
                for (std::size_t j = 0; j < panBands.size(); ++j)
                    records[j].values[k] = point.bandStatistics.at(panBands[j]).mean;
            // k advances for points without statistics too, so slot k means the same point in all
            // records. Such points keep the value 0.
            ++k;
        }
        panSharpener.fitWeights(records);
    }
    if (!parameters.enable) {
        CORV_LOG(log::Info) << "Doing only mapping and pan sharpening weight calculation for color balance";
        return Status::Success;
    }

    utils::logMemoryStatistics(log::Debug);
    // A solver failure is reported as a status, not thrown, and corrections is emptied so that no
    // half-made result is applied.
    try {
        corrections = colorbalance::solveColorBalance(samples, cameras, bandCount, parameters, maxThreads, solveProgress);
    } catch (const std::exception& e) {
        CORV_LOG(log::Warning) << "Color balance failed: " << e.what();
        corrections.clear();
        return Status::ColorBalanceFailed;
    } catch (...) {
        CORV_LOG(log::Warning) << "Color balance failed for unknown reason";
        corrections.clear();
        return Status::ColorBalanceFailed;
    }
    utils::logMemoryStatistics(log::Debug);
    // An empty result without an exception is taken as a cancelled solve.
    if (corrections.empty())
        return Status::Cancelled;
    // Writing the sample images is optional and happens only after a successful solve; the average
    // image is dropped afterwards.
    if (!parameters.sample_image_path.empty()) {
        image::Image<T> average;
        colorbalance::writeSampleImages(samples, tiler, bands, parameters.sample_image_path, average);
    }
    return Status::Success;
}

// The template bodies live in this source file, so the combinations used elsewhere have to be
// instantiated here or linking fails.
#define CORV_PROCESS_INSTANCE(T, Ground, Finder)                                                                       \
    template Status processColorBalance<T, Ground, Finder>(                                                            \
        const CameraMap&, std::size_t, std::vector<image::BandInfo>, double,                                           \
        const typename GroundSourceOf<Ground>::type&, const Tiler&, const std::vector<std::size_t>&, const Finder&,    \
        const std::function<bool(float)>&, std::size_t, bool, const RadiometryWrapper*, PanSharpener&,                \
        colorbalance::ColorBalanceParameters&, std::vector<colorbalance::BandColorCorrection>&, TileCameraLists&,     \
        double&);
// Crosses one pixel type with both ground models and both camera finders, giving four versions of
// processColorBalance.
#define CORV_PROCESS_INSTANCES(T)                                                                                      \
    template bool loadAllObservations<T>(const CameraMap&, const RadiometryWrapper*, std::size_t, float, std::size_t,  \
                                         colorbalance::TileSamples&, const std::function<bool(float)>&);              \
    CORV_PROCESS_INSTANCE(T, DsmGroundModel, AxialCameraFinder)                                                        \
    CORV_PROCESS_INSTANCE(T, DsmGroundModel, TwoDTreeCameraFinder)                                                     \
    CORV_PROCESS_INSTANCE(T, MeshGroundModel, AxialCameraFinder)                                                       \
    CORV_PROCESS_INSTANCE(T, MeshGroundModel, TwoDTreeCameraFinder)
// Supporting another pixel type takes a further line here.
CORV_PROCESS_INSTANCES(std::uint8_t)
CORV_PROCESS_INSTANCES(std::uint16_t)
CORV_PROCESS_INSTANCES(std::int32_t)
CORV_PROCESS_INSTANCES(float)

} // namespace corv::stitching
