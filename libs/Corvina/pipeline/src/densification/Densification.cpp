/*
 * Runs dense matching over a set of cameras and returns the accepted points plus, for each camera
 * that saw some, their extent and mean. densify prepares the scene, seeding it from the given
 * tracks or, without any, from a sparse cloud, then hands it to densifyScene, which drives the
 * package through a points sink, an image provider and a progress object. Within the scene a
 * camera is its position in cameraIds, while the camera map, graph and result use identifiers, so
 * values crossing that border must be translated. After a completed run the point counts may also
 * disable cameras.
 */
#include "pipeline/Densification.h"

#include "DensifyAdaptors.h"

#include "../checkedLookup.h"

#include "geocamera/GeolocatedCamera.h"
#include "pipeline/SparsePointCloud.h"
#include "pipeline/WorkerThreads.h"
#include "ioimage/converters/Conversions.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_densify/Errors.h"
#include "kwarel_model/Callbacks.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace corv::pipeline {

namespace densification {

// The factor is 1/512, so the result is the whole number of doublings from 512 to the width: 4000
// gives log2(7.81) = 2.97, hence 2. Truncation goes towards zero, so widths from 257 to 1023 all
// give 0 and smaller ones go negative.
int derivedImageScale(int64_t firstCameraWidth)
{
    return static_cast<int>(std::trunc(std::log2(static_cast<double>(firstCameraWidth) * 0.001953125)));
}

// The subtracted one stands for the requested image, which is loaded alongside the prefetched
// ones: 16 threads give 7 prefetched plus 1 requested, half the threads. Five threads or fewer
// give 1, so the result is never 0, the value that switches the prefetch off.
uint64_t prefetchCount(unsigned h)
{
    return (h > 5 ? h / 2 : 2) - 1;
}

// Taken by value because the selection reorders the list and the deviations then overwrite it. For
// {10, 100, 110, 120} the median is the upper middle element, 110; the deviations {100, 10, 0, 10}
// give a MAD of 10 and the threshold is 110 - 20 = 90. An empty list returns the default
// statistics.
InlierStatistics inlierStatistics(std::vector<int> counts)
{
    InlierStatistics s;
    if (counts.empty()) return s;
    const auto middle = counts.begin() + static_cast<std::ptrdiff_t>(counts.size() / 2);
    std::nth_element(counts.begin(), middle, counts.end());
    s.median = *middle;
    for (int& c : counts) c = std::abs(c - s.median);
    std::nth_element(counts.begin(), middle, counts.end());
    s.mad = *middle;
    // The floor of 1 matters when the counts scatter widely: a median of 20 with a MAD of 15 would
    // otherwise give -10, and no camera could fall at or under it.
    s.threshold = std::max(1, s.median - 2 * s.mad);
    return s;
}

namespace {

void logPackageMessage(kwarel::model::LogLevel level, const std::string& text)
{
    static constexpr log::LogLevel kLevels[] = {log::Error, log::Warning, log::Info, log::Debug};
    const auto index = static_cast<int>(level);
    // A level outside the table is logged as debug rather than read past its end.
    CORV_LOG(index >= 0 && index < 4 ? kLevels[index] : log::Debug) << text;
}

kwarel::densify::Settings packageSettings(const DensifySettings& settings, const DensifyScene& scene)
{
    kwarel::densify::Settings s;
    // Without an explicit scale, the first camera's width decides for the whole scene, so the
    // camera list must not be empty; densifyScene returns before this point if it is.
    s.imageScale = settings.imageScale ? *settings.imageScale
                                       : derivedImageScale(scene.cameras.front().sensor.width);
    s.pointDensity = settings.pointDensity;
    s.minNoMatch = 3;
    s.windowSize = 7;
    s.patchesFiltering = true;
    s.multiScale = true;
    s.limitDepth = true;
    s.regularizedMultiscale = false;
    s.minImageSize = 512;
    s.depthLimitPercentile = 0.97f;
    s.uniformityThreshold = 0.02f;
    s.partitionInputScene = true;
    return s;
}

} // namespace

void disableWeakCameras(const PointsSink& sink, const std::vector<uint64_t>& cameraIds, const CameraMap& cameras,
                        const std::function<void(uint64_t)>& disableNode)
{
    if (sink.pointsPerCamera.empty()) return;
    std::vector<int> counts;
    counts.reserve(sink.pointsPerCamera.size());
    // The map holds only cameras that received a point, so those with none neither lower the
    // median nor get disabled below.
    for (const auto& [position, count] : sink.pointsPerCamera) counts.push_back(static_cast<int>(count));
    const InlierStatistics s = inlierStatistics(counts);
    CORV_LOG(log::Info) << "Densification inliers:  median per image " << s.median << ", MAD " << s.mad
                        << ", threshold " << s.threshold;
    for (const auto& [position, count] : sink.pointsPerCamera)
    {
        if (static_cast<int>(count) > s.threshold) continue;
        // The sink counts by position; the camera map and the graph need the identifier.
        const uint64_t id = cameraIds.at(position);
        CORV_LOG(log::Notice) << "Disabling camera " << id;
        // Camera and graph node are switched off independently: an identifier missing from the map
        // still reaches disableNode, and an empty disableNode is skipped.
        if (const auto it = cameras.find(id); it != cameras.end() && it->second) it->second->disable();
        if (disableNode) disableNode(id);
    }
}

} // namespace densification

// Appends one seed and one visibility list per track, translating identifiers into positions. With
// cameraIds {7, 12, 30}, a track seen by 30 and 99 gets the list {2}, since 99 is not in the
// scene.
void addTrackSeeds(const std::vector<SeedTrack>& tracks, DensifyScene& scene)
{
    std::map<uint64_t, uint64_t> positionOf;
    for (uint64_t i = 0; i < scene.cameraIds.size(); ++i) positionOf.emplace(scene.cameraIds[i], i);
    scene.seeds.reserve(scene.seeds.size() + tracks.size());
    scene.visibility.reserve(scene.visibility.size() + tracks.size());
    for (const SeedTrack& track : tracks)
    {
        scene.seeds.push_back(track.position.cast<float>());
        // The list is added even if no camera of the track is found, because seeds and visibility
        // are matched by index.
        std::vector<uint64_t>& seen = scene.visibility.emplace_back();
        for (const uint64_t id : track.cameraIds)
            if (const auto it = positionOf.find(id); it != positionOf.end()) seen.push_back(it->second);
    }
}

Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> loadGrayImage(
    const geocamera::GeolocatedCamera& camera)
{
    const auto luminance = kwarel::ioimage::readGrayscaleImage(camera.referenceFileName());
    Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> out(luminance.rows(), luminance.cols());
    // The cast truncates instead of rounding: a luminance of 0.5 becomes 127. Both buffers are
    // walked linearly, so their storage orders must agree.
    for (Eigen::Index i = 0; i < luminance.size(); ++i)
        out.data()[i] = static_cast<uint8_t>(static_cast<int>(luminance.data()[i] * 255.0f));
    return out;
}

// Widens the seeds in place and returns the number of views added. A seed below minViews receives
// every camera that passes the tests, not just enough to reach the minimum: with minViews 3, a
// seed with 2 views that 5 other cameras see ends with 7. Seeds already at the minimum stay as
// they are.
std::size_t addViewsToFewViewSeeds(std::vector<SeedTrack>& seeds, const CameraMap& cameras,
                                   const std::vector<uint64_t>& cameraIds, std::size_t minViews)
{
    std::size_t added = 0, widened = 0;
    for (SeedTrack& seed : seeds)
    {
        if (seed.cameraIds.size() >= minViews) continue;
        const std::size_t before = seed.cameraIds.size();
        for (const uint64_t id : cameraIds)
        {
            // Keeps a camera from being listed twice for one seed, which would inflate its view
            // count.
            if (std::find(seed.cameraIds.begin(), seed.cameraIds.end(), id) != seed.cameraIds.end()) continue;
            const auto it = cameras.find(id);
            if (it == cameras.end() || !it->second) continue;
            const geocamera::GeolocatedCamera& camera = *it->second;
            // In front of the camera and inside its image.
            if (!(geocamera::toCameraFrame(seed.position, camera).z() > 0.0) || !cameraSees(camera, seed.position))
                continue;
            seed.cameraIds.push_back(id);
        }
        added += seed.cameraIds.size() - before;
        widened += seed.cameraIds.size() > before ? 1 : 0;
    }
    if (added > 0)
        CORV_LOG(log::Info) << "Densification seeds: " << widened << " of " << seeds.size()
                            << " tie points seen in fewer than " << minViews << " photos take " << added
                            << " more photos that image them";
    return added;
}

std::vector<SeedTrack> seedTracks(const std::vector<kwarel::calibration::ReconstructedScene::Track>& tracks)
{
    std::vector<SeedTrack> out;
    out.reserve(tracks.size());
    for (const auto& track : tracks)
    {
        SeedTrack& seed = out.emplace_back();
        seed.position = track.position;
        // cameraIndex is used as the camera identifier here; addTrackSeeds turns it into a
        // position later.
        for (const auto& observation : track.observations) seed.cameraIds.push_back(observation.cameraIndex);
    }
    return out;
}

DensifyResult densify(const CameraMap& cameras, graph::ImageGraph& graph, const surface::Mesh& mesh,
                      const std::vector<kwarel::calibration::ReconstructedScene::Track>& tracks,
                      DensifySettings settings, const std::function<bool(float)>& progress)
{
    // Only the counts are compared; that the identifiers match is left to the caller.
    if (graph.nodeCount() != cameras.size()) throw std::runtime_error("Invalid graph for densification");
    const utils::ScopedStopwatch stopwatch("PCL Generation", false);
    DensifyScene scene;
    // This order defines the positions: the cameras are built from the same list, so both vectors
    // must stay index-aligned.
    scene.cameraIds = makeCameraIndex(cameras).ids;
    for (auto& position : makeDensifyCameras(cameras, scene.cameraIds))
        scene.cameras.push_back(std::move(position.camera));
    if (scene.cameras.empty()) return {};
    if (!tracks.empty())
    {
        std::vector<SeedTrack> seeds = seedTracks(tracks);
        // The dense matcher drops every seed seen in fewer than kMinSeedViews photos. A flight whose
        // tie points are mostly matched in two photos was densified from 3 of its 28 photos, and
        // its surface model was then 89 % filled from the ground model instead of measured: the
        // heights a user reads there were wrong. Such a tie point takes the other photos that image
        // it (in front of them, inside the picture), so that it seeds the dense matching.
        addViewsToFewViewSeeds(seeds, cameras, scene.cameraIds, kMinSeedViews);
        addTrackSeeds(seeds, scene);
    }
    else
    {
        // With no tracks, the seeds and their camera lists come from a sparse cloud built from the
        // graph and the mesh.
        const SparsePointCloud cloud = buildSparsePointCloud(cameras, graph, mesh, 10);
        scene.seeds = trackPositions(cloud);
        scene.visibility = trackCameraLists(cloud);
    }
    // The graph is captured by reference, which holds because densifyScene calls the function only
    // before it returns.
    return densifyScene(cameras, std::move(scene), settings, progress, [&graph](uint64_t id) {
        graph.node(id).enabled = false;
    });
}

DensifyResult densifyScene(const CameraMap& cameras, DensifyScene scene, const DensifySettings& settings,
                           const std::function<bool(float)>& progress, const std::function<void(uint64_t)>& disableNode,
                           const GrayImageLoader& loader)
{
    using namespace densification;
    if (scene.cameras.empty()) return {};
    if (scene.seeds.empty())
    {
        CORV_LOG(log::Info) << "Sparse point cloud is empty.";
        return {};
    }
    // The providers keep a pointer to this list, so it is declared before them and outlives them.
    const std::vector<uint64_t> cameraIds = scene.cameraIds;
    // The prefetch is sized from the run's thread count, which keeps to "max_threads", rather
    // than from the bare hardware count: the run must not load more images at once than it may
    // use threads.
    ImageProviders providers(cameraIds, cameras, loader, prefetchCount(workerThreads()));
    // The callbacks passed to the package point back to this sink and to the progress object, so
    // both must live until the call ends.
    PointsSink sink;
    DensifyProgress densifyProgress{&progress, false};
    const kwarel::densify::Settings parameters = packageSettings(settings, scene);
    try
    {
        kwarel::densify::Resources resources;
        resources.useGPU = false;
        resources.workspaceFolder = std::filesystem::temp_directory_path();
        resources.hostMemory = 8000000000ull;
        resources.gpuMemory = 4000000000ull;
        // The package's own default uses every core; the user's "max_threads" limit must hold here too.
        resources.threadCount = workerThreads();
        // Seeds and visibility are moved out and must not be read afterwards. The mask and colour
        // callbacks answer false for every image, so only grayscale data is supplied.
        kwarel::densify::densify(
            scene.cameras, std::move(scene.seeds), std::move(scene.visibility), providers.grayProvider(),
            providers.colorProvider(), [](uint64_t, kwarel::densify::MaskImage&) { return false; },
            kwarel::densify::RegionOfInterest{}, sink.sinkFunction(settings.minPointScore), parameters, resources,
            logPackageMessage, densifyProgress.progressFunctor(), densifyProgress.cancelFunctor());
    }
    catch (const kwarel::densify::UserCanceled&)
    {
        // Points already collected in the sink are dropped on cancellation, as on failure, and no
        // camera is disabled.
        CORV_LOG(log::Notice) << "Densification canceled by user";
        return {};
    }
    catch (const kwarel::model::ExceptionInCallback& e)
    {
        // This line is the run's failure reason on stderr and in the window. The wrapper's own text
        // ("Exception thrown in a callback injected by the user") would hide which photo could not
        // be read and why, so the reason the caller's loader gave is logged.
        try
        {
            // Throws the loader's own exception so that the handlers below can read its text; one
            // not derived from std::exception falls back to the wrapper's message.
            e.rethrowOriginal();
        }
        catch (const std::exception& original)
        {
            CORV_LOG(log::Notice) << "Densification failed with: " << original.what();
        }
        catch (...)
        {
            CORV_LOG(log::Notice) << "Densification failed with: " << e.what();
        }
        return {};
    }
    catch (const std::exception& e)
    {
        CORV_LOG(log::Notice) << "Densification failed with: " << e.what();
        return {};
    }
    // Has to wait for the end of the run, since the threshold depends on the final counts of all
    // cameras.
    if (settings.disableWeakCameras) disableWeakCameras(sink, cameraIds, cameras, disableNode);
    std::map<uint64_t, ImageProjection> byId;
    // Cameras disabled just above keep their entry in the result.
    for (const auto& [position, statistics] : sink.projections) byId.emplace(cameraIds.at(position), statistics);
    return {sink.points, std::move(byId)};
}

} // namespace corv::pipeline
