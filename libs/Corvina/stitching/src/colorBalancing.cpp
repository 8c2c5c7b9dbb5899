/*
 * Samples a ground tile on a sparse grid and gathers, per camera and per grid point, the image
 * observations that colour balancing is solved from. In collectTileSamples workers pop grid
 * points, look up candidate cameras and run the selection, whose callback extends the footprints
 * and hands views to the worker's own SampleCollector; the shares are merged afterwards. Once band
 * values are loaded, accumulateBandStatistics folds them into weighted statistics per point and
 * copies them into the points' short lists. excludeOutlierObservations then tests those lists and
 * marks rejected entries with camera id -1.
 */
#include "stitching/colorBalancing.h"

#include "geocamera/GeolocatedCamera.h"
#include "stitching/RobustBlending.h"
#include "stitching/TileIndexQueue.h"
#include "utils/parallelFor.h"
#include "utils/Log.h"

#include "ColorSampleGeometry.h"
#include "ObservationSelection.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace corv::colorbalance {

using stitching::CameraCandidates;
using stitching::DsmGroundModel;
using stitching::MeshGroundModel;

// Multiplies the squared vertical part of the unit view direction by a border factor, so steep
// views near the image middle count most. The factor is twice the distance to the nearest edge
// over the diagonal: the centre of a 4000 x 3000 image lies 1500 pixels from the edge, the
// diagonal is 5000, and a vertical view there weighs 0.6.
double observationWeight(const Eigen::Vector3d& direction, const Eigen::Vector2d& pixel, std::int64_t width,
                         std::int64_t height)
{
    const auto x = static_cast<std::int64_t>(std::round(pixel.x()));
    const auto y = static_cast<std::int64_t>(std::round(pixel.y()));
    const std::int64_t m = std::min({x, y, width - x, height - y});
    const auto diagonal = static_cast<std::int64_t>(std::sqrt(static_cast<double>(width * width + height * height)));
    // The floor keeps pixels on the border, or outside it where m is negative, at a small positive
    // factor. An image of size zero takes the floor too, without the division.
    const double border =
        diagonal > 0 ? std::max(0.001, std::min(1.0, 2.0 * static_cast<double>(m) / static_cast<double>(diagonal)))
                     : 0.001;
    return direction.z() * direction.z() * border;
}

// Samples go straight into the caller's result_, which must outlive the collector.
// collectTileSamples gives each worker a separate one, so nothing is locked here.
SampleCollector::SampleCollector(TileSamples& result_, const CameraMap& cameras_,
                                 const ColorBalanceParameters& parameters)
    : result(result_), cameras(cameras_), vertical_center(parameters.vertical_center),
      max_observations(parameters.max_observations), maxObservationsGiven(parameters.maxObservationsGiven),
      num_nearest_observations(parameters.num_nearest_observations)
{
}

// The ground is queried with tile-local row and col, while the record stores them with the tile
// offset added, so samples of different tiles share one coordinate system. When the projection
// fails nothing is stored or counted and the result is false.
template <class Ground>
bool SampleCollector::addObservation(std::int64_t row, std::int64_t col, std::int64_t rowOffset,
                                     std::int64_t colOffset, const geocamera::GeolocatedCamera& camera,
                                     const Eigen::Vector2d& pixel, const Eigen::Vector3d& direction,
                                     stitching::GroundQuery<Ground>& ground, std::uint64_t cameraId)
{
    Observation observation;
    observation.row = row + rowOffset;
    observation.col = col + colOffset;
    observation.cameraId = static_cast<std::int32_t>(cameraId);
    Eigen::Vector2d reference;
    if (!ground.projectToCamera(row, col, cameraId, reference, observation.pixelPositions()))
        return false;
    const Eigen::Vector2d uv = stitching::normalizedImagePoint(cameras, cameraId, pixel, vertical_center);
    observation.u = uv.x();
    observation.v = uv.y();
    observation.weight = observationWeight(direction, pixel, camera.cols(), camera.rows());
    add(std::move(observation));
    ++pointObservationCount;
    // True comes only on the call that reaches the limit exactly, so the count has to start at
    // zero for each ground point; collectTileSamples resets it after each selection.
    return pointObservationCount == static_cast<int>(max_observations);
}

// Files the observation under its camera in any case, but under its grid point only while that
// point holds fewer than num_nearest_observations. With a limit of 3, a fourth arrival reaches the
// camera's list alone, so arrival order decides what the point keeps.
void SampleCollector::keepObservation(Observation observation)
{
    const auto cameraId = static_cast<std::size_t>(observation.cameraId);
    // This copy has to come before the move into the point's list, or the camera would receive a
    // moved-from record.
    result.perCamera[cameraId].push_back(observation);
    auto& point = result.points[{observation.row, observation.col}];
    if (point.observations.size() < num_nearest_observations) {
        keptCameras.insert(cameraId);
        point.observations.push_back(std::move(observation));
    }
}

template <class Ground>
TileSamplingContext<Ground>::TileSamplingContext(const Ground& ground, const CameraMap& cameras,
                                                 SampleCollector& collector)
    : rowOffset_(ground.tile.rowOffset), colOffset_(ground.tile.colOffset), query_{ground}, collector_(collector)
{
    // The camera map is held by address and must outlive the context.
    inputs_.cameras = &cameras;
}

// Shared body of the selectObservations overloads, which differ only in candidate layout. The
// samples are gathered as a side effect: the callback adds the grid position to each view it is
// given and forwards it to recordObservation.
template <class Ground>
template <class Candidates>
stitching::ObservationSelection TileSamplingContext<Ground>::selectFrom(const Candidates* candidates,
                                                                                std::int64_t row, std::int64_t col,
                                                                                const Eigen::Vector2d& groundXY)
{
    auto selection = stitching::selectWith(
        candidates, row, col, groundXY, query_, inputs_, 0,
        [&](const Eigen::Vector3d& point, const Eigen::Vector2d& pixel, std::uint64_t id,
            const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue) {
            return recordObservation(row, col, point, pixel, id, camera, distance, maskValue);
        });
    selection.occluded.clear();
    return selection;
}

template <class Ground>
stitching::ObservationSelection TileSamplingContext<Ground>::selectObservations(const CameraCandidates* candidates,
                                                                                std::int64_t row, std::int64_t col,
                                                                                const Eigen::Vector2d& groundXY)
{
    return selectFrom(candidates, row, col, groundXY);
}

template <class Ground>
stitching::ObservationSelection
TileSamplingContext<Ground>::selectObservations(const stitching::TwoDTreeCameraCandidates* candidates, std::int64_t row,
                                                std::int64_t col, const Eigen::Vector2d& groundXY)
{
    return selectFrom(candidates, row, col, groundXY);
}

template <class Ground>
bool TileSamplingContext<Ground>::recordObservation(std::int64_t row, std::int64_t col,
                                                    const Eigen::Vector3d& groundPoint,
                                                    const Eigen::Vector2d& imagePoint, std::uint64_t cameraId,
                                                    const geocamera::GeolocatedCamera& camera, double, std::uint8_t)
{
    Eigen::Vector3d direction = camera.position() - groundPoint;
    const double length = direction.norm();
    // A camera exactly at the ground point leaves a zero vector instead of a division by zero. Its
    // weight then becomes 0, and accumulateBandStatistics skips it.
    if (length > 0.0)
        direction /= length;
    const auto [cx, cy] = camera.imageCenter();
    // The footprint grows before the collector decides, so it also covers a view that
    // addObservation refuses because its projection fails.
    footprints_[cameraId].update(row + rowOffset_, col + colOffset_, imagePoint, Eigen::Vector2f(cx, cy));
    return collector_.addObservation(row, col, rowOffset_, colOffset_, camera, imagePoint, direction, query_,
                                     cameraId);
}

// Folds each camera's loaded observations into the statistics of their grid points and then erases
// the camera's list, so a later call cannot count it twice. When progress returns false the work
// stops at once; cameras already folded stay folded and a new call continues with the rest.
bool TileSamples::accumulateBandStatistics(std::size_t bandCount, const std::function<bool(float)>& progress)
{
    const auto report = [&](double done) { return progress(static_cast<float>(done)); };
    const double step = perCamera.empty() ? 0.0 : 1.0 / static_cast<double>(perCamera.size());
    double done = 0.0;
    for (auto entry = perCamera.begin(); entry != perCamera.end();) {
        if (!report(done))
            return false;
        done += step;
        auto& [camera, observations] = *entry;
        // The first observation stands for the camera's whole list, so the band values of one
        // camera have to be loaded together before this runs.
        if (observations.empty() || observations.front().bandValues.empty()) {
            ++entry; // not loaded: left for later
            continue;
        }
        for (const auto& o : observations) {
            auto& point = points[{o.row, o.col}];
            const std::size_t n = o.bandValues.size();
            // The first observation to reach a point fixes its number of bands; a later one with a
            // different number throws.
            if (point.bandStatistics.size() != n) {
                if (!point.bandStatistics.empty())
                    throw std::runtime_error("inconsistent number of bands");
                point.bandStatistics.assign(n, BandStatistics{});
            }
            const bool finite = std::all_of(o.bandValues.begin(), o.bandValues.end(),
                                            [](float v) { return std::isfinite(v); });
            // The negated comparison also rejects a NaN weight, and a positive weight keeps the
            // division by totalWeight defined. Observations skipped here still vanish when their
            // camera's list is erased.
            if (n != bandCount || !finite || !(o.weight > 1e-12))
                continue;
            // The point's list holds separate copies made by keepObservation, so loaded band
            // values must be copied over before the outlier test and the solver can see them.
            for (auto& kept : point.observations)
                if (kept.cameraId == static_cast<std::int32_t>(camera))
                    kept = o;
            const double w = o.weight;
            for (std::size_t k = 0; k < n; ++k) {
                const double x = static_cast<double>(o.bandValues[k]);
                auto& s = point.bandStatistics[k];
                // Extremes start from the first value: from the record's 0 every positive band would
                // report a minimum of 0, a value no image holds.
                s.min = point.observationCount == 0 ? x : std::min(s.min, x);
                s.max = point.observationCount == 0 ? x : std::max(s.max, x);
                s.totalWeight += w;
                // Values 10 with weight 1 and then 20 with weight 3 give 10 + 3/4 * 10 = 17.5, and
                // the deviations grow by 3 * 10 * 2.5 = 75. That step needs both the old and the
                // new mean, hence the temporary.
                const double mean = s.mean + (w / s.totalWeight) * (x - s.mean);
                // West's update w (x - mean) (x - mean'): w (x - mean')^2 undercounts the deviations
                // (18.75 for 75), so the deviation sample image would show too little spread.
                s.sumSquaredDeviations += w * (x - s.mean) * (x - mean);
                s.mean = mean;
            }
            // Raised after the band loop, because every band tests it for zero to recognise the
            // point's first value.
            ++point.observationCount;
        }
        entry = perCamera.erase(entry);
    }
    return report(1.0);
}

// Sets cameraId to -1 on observations whose first three bands disagree with the others at their
// point; the solver's usable() then passes over them. Nothing is removed, and the point's band
// statistics stay unchanged. Points with fewer than three observations are left untested.
void excludeOutlierObservations(TileSamples& samples, std::size_t numNearestObservations, std::size_t threads)
{
    // Gathering addresses gives the parallel loop an index into the map. Each index touches one
    // point only, so the workers do not share data.
    std::vector<SamplePoint*> points;
    points.reserve(samples.points.size());
    for (auto& [position, point] : samples.points)
        points.push_back(&point);
    const std::size_t width = std::max<std::size_t>(numNearestObservations, 1);
    utils::parallelFor(0, points.size(), std::min(points.size(), threads), [&](std::size_t i) {
        auto& observations = points[i]->observations;
        if (observations.size() < 3)
            return;
        stitching::ObservationMatrix values(3, static_cast<Eigen::Index>(std::max(width, observations.size())));
        stitching::ObservationMatrix scratch(values.rows(), values.cols());
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(values.cols()));
        std::vector<Observation*> columns;
        for (auto& o : observations) {
            if (o.bandValues.size() < 3)
                return; // not loaded: exclusions made so far stay, no test
            // An observation that is zero in all three bands is excluded outright and gets no
            // matrix column, so it cannot influence the test of the others.
            if (o.bandValues[0] == 0.0f && o.bandValues[1] == 0.0f && o.bandValues[2] == 0.0f) {
                o.cameraId = -1;
                continue;
            }
            const auto c = static_cast<Eigen::Index>(columns.size());
            for (Eigen::Index b = 0; b < 3; ++b)
                values(b, c) = o.bandValues[static_cast<std::size_t>(b)];
            columns.push_back(&o);
        }
        if (columns.empty())
            return;
        stitching::markInliers(values, scratch, columns.size(), flags, 3.0f);
        // Flags follow the matrix columns, not the observations: with five observations of which
        // one was zero there are four flags to read, and the stored pointers lead back to the
        // right entries.
        for (std::size_t j = 0; j < columns.size(); ++j)
            if (flags[j] == 0)
                columns[j]->cameraId = -1;
    });
}

// Picks the tile-local positions whose global index plus one is a multiple of the stride, so
// neighbouring tiles continue one lattice. With stride 10 and offset 25 the first local index is
// 10 - 5 - 1 = 4, global 29, followed by 14, global 39. A tile that ends before its first index
// yields no points.
std::vector<std::pair<std::int64_t, std::int64_t>> sampleGridPoints(const stitching::Tiler::TileInfo& tile,
                                                                    std::size_t stride)
{
    // A stride of 0 is read as 1, which samples every pixel and avoids a modulo by zero.
    const auto d = static_cast<std::uint64_t>(std::max<std::size_t>(stride, 1));
    const auto first = [d](std::int64_t offset) {
        return static_cast<std::int64_t>(d - static_cast<std::uint64_t>(offset) % d - 1);
    };
    std::vector<std::pair<std::int64_t, std::int64_t>> points;
    const auto step = static_cast<std::int64_t>(d);
    for (std::int64_t r = first(tile.rowOffset); r < tile.rows; r += step)
        for (std::int64_t c = first(tile.colOffset); c < tile.cols; c += step)
            points.emplace_back(r, c);
    return points;
}

namespace {

// The finder's ranked candidates for a grid point: the axial finder looks for cameras whose view
// holds the ground point, the 2-D tree for the nearest camera positions in the plane.
struct AxialQuery {
    const stitching::AxialCameraFinder& finder;
};
struct TwoDTreeQuery {
    const stitching::TwoDTreeCameraFinder& finder;
    // Handed to each nearest() call of one worker; every worker builds its own query, so it is not
    // shared between threads.
    stitching::TwoDTreeCameraFinder::Search search = {};
};
AxialQuery queryOf(const stitching::AxialCameraFinder& finder) { return {finder}; }
TwoDTreeQuery queryOf(const stitching::TwoDTreeCameraFinder& finder) { return {finder}; }

void findCandidates(AxialQuery& query, const ColorBalanceParameters& parameters, const Eigen::Vector3d& point,
                    CameraCandidates& candidates)
{
    const auto& finder = query.finder;
    const std::size_t request = stitching::candidateCameraCount(parameters.max_observations,
                                                                parameters.maxObservationsGiven, true, finder.flatFacade);
    finder.find(point, request, candidates);
}

void findCandidates(TwoDTreeQuery& query, const ColorBalanceParameters& parameters, const Eigen::Vector3d& point,
                    stitching::TwoDTreeCameraCandidates& candidates)
{
    query.finder.nearest(point.head<2>(), parameters.max_observations,
                                query.search, candidates);
}

} // namespace

// Adds to samples and footprints but overwrites tileCameras. The grid spacing comes from
// samples.samplingStride, which must be set before the call.
template <class Ground, class Finder>
void collectTileSamples(const ColorBalanceParameters& parameters, const CameraMap& cameras, const Ground& ground,
                        const Finder& cameraFinder, stitching::Tiler::TileInfo tile, std::size_t threadCount,
                        TileSamples& samples, std::vector<std::size_t>& tileCameras,
                        stitching::CameraTileFootprints& footprints)
{
    // no workers would silently collect nothing and leave the tile without cameras, so its colours
    // went unbalanced: the calling thread works then
    threadCount = std::max<std::size_t>(threadCount, 1);
    const auto grid = sampleGridPoints(tile, samples.samplingStride);
    CORV_LOG(log::Info) << grid.size() << " points to process";
    stitching::TileIndexQueue<std::pair<std::int64_t, std::int64_t>> queue([](float) { return true; });
    queue.fill(grid);
    std::vector<TileSamples> partial(threadCount);
    std::vector<std::vector<std::size_t>> cameraLists(threadCount);

    stitching::runParallel(queue, threadCount, [&](std::size_t w) {
        SampleCollector collector(partial[w], cameras, parameters);
        TileSamplingContext<Ground> context(ground, cameras, collector);
        // each finder answers in its own candidate layout
        std::conditional_t<std::is_same_v<Finder, stitching::AxialCameraFinder>, CameraCandidates,
                           stitching::TwoDTreeCameraCandidates>
            candidates;
        auto finderQuery = queryOf(cameraFinder);
        std::pair<std::int64_t, std::int64_t> point;
        while (queue.pop(point)) {
            const auto [r, c] = point;
            const double z = context.query_.height(r, c);
            // Without a finite height the point has no position in space. The observation counter
            // is still zero here, so skipping the reset below changes nothing.
            if (!std::isfinite(z))
                continue;
            const Eigen::Vector2d xy = ground.pixelCenterToWorld(r, c);
            findCandidates(finderQuery, parameters, {xy.x(), xy.y(), z}, candidates);
            context.selectObservations(&candidates, r, c, xy);
            collector.pointObservationCount = 0;
        }
        cameraLists[w] = collector.cameraIds();
        footprints.merge(context.footprints_);
    });
    // A worker's exception surfaces here, before any partial share is merged into samples.
    if (queue.failure)
        std::rethrow_exception(queue.failure);

    // Every camera's vector is sized once, then the workers' shares are appended in worker order.
    std::map<std::size_t, std::size_t> counts;
    for (const auto& share : partial)
        for (const auto& [id, observations] : share.perCamera)
            counts[id] += observations.size();
    for (const auto& [id, count] : counts) {
        auto& all = samples.perCamera[id];
        all.reserve(all.size() + count);
    }
    // emplace leaves an entry already present at a position untouched. Grid positions are distinct
    // within one call, so the shares cannot collide with one another.
    for (auto& share : partial) {
        for (auto& [position, point] : share.points)
            samples.points.emplace(position, std::move(point));
        for (auto& [id, observations] : share.perCamera) {
            auto& all = samples.perCamera[id];
            all.insert(all.end(), std::make_move_iterator(observations.begin()),
                       std::make_move_iterator(observations.end()));
        }
    }
    // The set removes cameras reported by several workers and yields ascending ids, whichever
    // worker saw them.
    std::set<std::size_t> kept;
    for (const auto& list : cameraLists)
        kept.insert(list.begin(), list.end());
    tileCameras.assign(kept.begin(), kept.end());
}

// The template bodies live in this source file, so other translation units can link only against
// the combinations instantiated here and below; a new ground model or finder needs its own entry.
template class TileSamplingContext<DsmGroundModel>;
template class TileSamplingContext<MeshGroundModel>;

#define CORV_COLLECT_INSTANCE(Ground, Finder)                                                                          \
    template void collectTileSamples(const ColorBalanceParameters&, const CameraMap&, const Ground&, const Finder&,     \
                                     stitching::Tiler::TileInfo, std::size_t, TileSamples&,                          \
                                     std::vector<std::size_t>&, stitching::CameraTileFootprints&);
CORV_COLLECT_INSTANCE(DsmGroundModel, stitching::AxialCameraFinder)
CORV_COLLECT_INSTANCE(DsmGroundModel, stitching::TwoDTreeCameraFinder)
CORV_COLLECT_INSTANCE(MeshGroundModel, stitching::AxialCameraFinder)
CORV_COLLECT_INSTANCE(MeshGroundModel, stitching::TwoDTreeCameraFinder)

} // namespace corv::colorbalance
