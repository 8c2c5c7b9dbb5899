/*
 * Maps each cell of a ground tile to the camera pixels that see it and hands these observations to
 * a blender. mapTile queues the rows, and worker threads pop them; for each cell a finder lists
 * cameras, and the selection projects the ground point into them and records what is accepted. A
 * cell left with nothing can be filled from its occluded observations. Each worker gathers
 * footprints and counts of its own and hands them over after its last row. Separate functions
 * compute the ground positions that a finder searches, and look for a fallback observation in a
 * single cell.
 */
#include "stitching/TileMapping.h"

#include "bundle/CameraProjection.h"
#include "geocamera/GeolocatedCamera.h"
#include "stitching/cameraSelectionDiagnostic.h"
#include "stitching/Status.h"
#include "stitching/FaceMapping.h"
#include "stitching/OcclusionChecker.h"
#include "stitching/TileIndexQueue.h"

#include "ObservationSelection.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <thread>

namespace corv::stitching {
namespace {

// Both normal selection and the fallback search record through here, so footprint and recorder see
// the same observations. The footprint is updated first and therefore also covers an observation
// that the recorder then turns down.
template <class T>
bool addObservation(std::int64_t row, std::int64_t col, std::int64_t rowOffset, std::int64_t colOffset,
                    const Eigen::Vector3d& groundPoint,
                    const Eigen::Vector2d& imagePoint, std::uint64_t cameraId,
                    const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue,
                    PixelObservations<T>& observations, FootprintMap& footprints)
{
    Eigen::Vector3d view = camera.position() - groundPoint;
    const double length2 = view.squaredNorm();
    // A camera exactly at the ground point keeps a zero view vector instead of becoming NaN.
    if (length2 > 0.0)
        view /= std::sqrt(length2);
    const auto [cx, cy] = camera.imageCenter();
    // The footprint uses coordinates of the whole raster and the recorder those of the tile: row 5
    // in a tile with offset 4096 is 4101 here. The first access creates the camera's entry.
    footprints[cameraId].update(row + rowOffset, col + colOffset, imagePoint,
                                Eigen::Vector2f(cx, cy));
    return observations.addObservation(static_cast<std::size_t>(row), static_cast<std::size_t>(col), imagePoint,
                                       camera, view, static_cast<int>(cameraId), distance, maskValue);
}

} // namespace

// The worker body of mapTile for thread index t: pops rows until the queue is empty or cancelled.
template <class T, class Ground, class Finder>
void mapTileRows(std::size_t t, TileIndexQueue<>& queue, const Tiler::TileInfo& tile, const Ground& ground,
                 const Finder& finder, const TileMappingInputs& inputs, Blender<T>& blender,
                 std::vector<CameraIndexPlane>& planes, CameraTileFootprints& sharedFootprints,
                 std::optional<CameraSelectionDiagnostic>& statistics)
{
    // The finder type picks the candidate search at compile time, so the loop over the cells holds
    // no run-time test for it.
    constexpr bool axial = std::is_same_v<Finder, AxialCameraFinder>;
    // The mapping mode follows the blender type only when holes are to be filled; otherwise it is
    // 0.
    const int mode = inputs.fillOcclusionHoles ? mappingModeOf(static_cast<int>(blender.blenderType())) : 0;
    // At least as many candidates as the blender has layers: 3 layers with a setting of 1 give 3,
    // and with a setting of 5 give 5.
    const std::size_t k = std::max<std::size_t>(blender.layerCount(), inputs.candidates.value);
    PixelObservations<T> observations(planes, blender, k, inputs.candidates.set, mode);
    std::size_t cameraCount = k;
    if constexpr (axial)
        cameraCount = candidateCameraCount(k, inputs.candidates.set, true, finder.flatFacade);
    FootprintMap footprints;
    // These buffers live outside the loops so that their memory can be reused from cell to cell.
    CameraCandidates candidates;
    TwoDTreeCameraCandidates nearest;
    TwoDTreeCameraFinder::Search search;
    CameraSelectionHistogram counts;
    if (statistics) {
        // One bin for each possible count from 0 to the larger limit, hence the + 1.
        counts.histogram.resize(std::max(cameraCount, k) + 1);
        candidates.reserve(cameraCount);
    }
    TileMappingContext<T, Ground> context(ground, inputs, observations, footprints);
    const std::int64_t cols = tile.cols;
    std::uint64_t next = 0;
    while (queue.pop(next)) {
        const auto row = static_cast<std::int64_t>(next);
        for (std::int64_t col = 0; col < cols; ++col) {
            const Eigen::Vector2d xy = ground.pixelCenterToWorld(row, col);
            ObservationSelection selection;
            std::size_t listed = 0;
            if constexpr (axial) {
                const CameraCandidates* list =
                    findCandidateCameras(context.query(), row, col, xy, finder, cameraCount, candidates);
                selection = context.selectObservations(list, row, col, xy);
                // The finder may return a null list, which is passed on to the selection and
                // counted as zero cameras.
                listed = list != nullptr ? list->size() : 0;
            } else {
                finder.nearest(xy, k, search, nearest);
                selection = context.selectObservations(&nearest, row, col, xy);
                listed = nearest.size();
            }
            // Runs only for a cell where nothing was accepted, and before finishPixel closes the
            // cell.
            if (selection.accepted == 0)
                context.fillOcclusionHole(row, col, selection);
            // A cell without candidates is logged as a hole with zero found. An observation added
            // by fillOcclusionHole does not show here, since that call leaves the selection
            // unchanged.
            if (statistics)
                counts.record(selection.candidatesGiven ? listed : 0,
                              static_cast<std::size_t>(selection.accepted), !selection.candidatesGiven);
            // Called for every cell, with or without observations, once all of its recording is
            // done.
            observations.finishPixel(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
        }
    }
    // Each worker writes only the slot of its own index, so no lock is taken here.
    if (statistics)
        statistics->slot(t) = std::move(counts);
    // Merging once per worker keeps the shared mutex out of the loop over the cells.
    sharedFootprints.merge(footprints);
}

// Binds the cell to the recording callback and leaves the choice to selectWith. The overload below
// differs only in the type of its candidate list.
template <class T, class Ground>
ObservationSelection TileMappingContext<T, Ground>::selectObservations(const CameraCandidates* candidates,
                                                                       std::int64_t row, std::int64_t col,
                                                                       const Eigen::Vector2d& groundXY)
{
    return selectWith(candidates, row, col, groundXY, query_, inputs_, observations_.mappingMode,
                      [&](const Eigen::Vector3d& point, const Eigen::Vector2d& pixel, std::uint64_t id,
                          const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue) {
                          return recordObservation(row, col, point, pixel, id, camera, distance, maskValue);
                      });
}

template <class T, class Ground>
ObservationSelection TileMappingContext<T, Ground>::selectObservations(const TwoDTreeCameraCandidates* candidates,
                                                                       std::int64_t row, std::int64_t col,
                                                                       const Eigen::Vector2d& groundXY)
{
    return selectWith(candidates, row, col, groundXY, query_, inputs_, observations_.mappingMode,
                      [&](const Eigen::Vector3d& point, const Eigen::Vector2d& pixel, std::uint64_t id,
                          const geocamera::GeolocatedCamera& camera, double distance, std::uint8_t maskValue) {
                          return recordObservation(row, col, point, pixel, id, camera, distance, maskValue);
                      });
}

// Adds the tile offsets and this worker's recorder and footprints. A result of true means that the
// recorder took the observation.
template <class T, class Ground>
bool TileMappingContext<T, Ground>::recordObservation(std::int64_t row, std::int64_t col,
                                                      const Eigen::Vector3d& groundPoint,
                                                      const Eigen::Vector2d& imagePoint, std::uint64_t cameraId,
                                                      const geocamera::GeolocatedCamera& camera, double distance,
                                                      std::uint8_t maskValue)
{
    return addObservation(row, col, rowOffset_, colOffset_, groundPoint, imagePoint, cameraId, camera, distance,
                          maskValue, observations_, footprints_);
}

template <class T, class Ground>
void TileMappingContext<T, Ground>::fillOcclusionHole(std::int64_t row, std::int64_t col,
                                                      const ObservationSelection& selection)
{
    // Nothing was occluded, so no camera is known that could fill the cell, and it stays empty.
    if (selection.occluded.empty())
        return;
    const Eigen::Vector2d xy = query_.ground.pixelCenterToWorld(row, col);
    const Eigen::Vector3d point(xy.x(), xy.y(), query_.height(row, col));
    // Occluded observations are tried in the order in which the selection listed them, and the
    // first one taken ends the search, so a hole gets at most one. The mask value is passed as 255
    // without reading a mask.
    for (const auto& o : selection.occluded) {
        Eigen::Vector2d pixel;
        projectPinhole(*o.camera, point, pixel);
        if (recordObservation(row, col, point, pixel, o.cameraId, *o.camera, o.distance, 255))
            break;
    }
}

// Without a checker nothing counts as occluded. With one, only the result Occluded does; any other
// result leaves the observation visible.
bool GroundQuery<DsmGroundModel>::isObservationOccluded(const Eigen::Vector3d& centre, const Eigen::Vector3d& point)
{
    auto* checker = ground.occlusionChecker;
    return checker != nullptr && checker->checkRay(centre, point, occlusionTiles) == OcclusionResult::Occluded;
}

bool GroundQuery<DsmGroundModel>::project(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy,
                                         std::uint64_t, const geocamera::GeolocatedCamera& camera,
                                         Eigen::Vector3d& point, Eigen::Vector2d& pixel)
{
    // DsmGroundModel::projectPoint's arithmetic with the camera the caller already holds: the
    // candidates come from the mapping's own camera map, which need not be the ground model's.
    const double z = height(row, col);
    // A NaN height means that there is no ground in this cell. The outputs are then left
    // untouched, so the caller must test the result before using them.
    if (std::isnan(z))
        return false;
    point = {xy.x(), xy.y(), z};
    return projectPinhole(camera, point, pixel);
}

// Plain pinhole projection without distortion. The pixel is written even when the result is false,
// and fillOcclusionHole relies on that by ignoring the result.
bool projectPinhole(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& ground, Eigen::Vector2d& pixel)
{
    const auto& q = camera.orientation();
    const Eigen::Vector3d c =
        geocamera::toCameraFrame(ground, camera.position(), Eigen::Vector4d(q.x(), q.y(), q.z(), q.w()));
    const auto [cx, cy] = camera.imageCenter();
    // A camera-frame point (1, 2, 10) with focal length 1000 and image centre (500, 300) gives the
    // pixel (600, 500).
    pixel = Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * camera.focalLength() + Eigen::Vector2d(cx, cy);
    // Only a negative depth, a point behind the camera, returns false. Zero and NaN pass because
    // the comparison is negated.
    return !(c.z() < 0.0);
}

// Selects for one cell outside of a tile run. Accepted observations go to the given recorder
// callback, so neither a blender nor footprints are needed.
template <class Ground, class Candidates>
ObservationSelection selectSampleObservations(const Candidates* candidates, std::int64_t row, std::int64_t col,
                                              const Ground& ground, const TileMappingInputs& inputs,
                                              const SampleRecorder& record)
{
    GroundQuery<Ground> projector{ground};
    // Mode 0 is the one mapTileRows uses when holes are not filled.
    auto selection =
        selectWith(candidates, row, col, ground.pixelCenterToWorld(row, col), projector, inputs, 0, record);
    // The occluded list is emptied because no hole is filled on this path; callers get the
    // accepted observations only.
    selection.occluded.clear();
    return selection;
}

// One instance for each pair of candidate type and ground model, since the template body is
// visible only here.
template ObservationSelection selectSampleObservations(const CameraCandidates*, std::int64_t, std::int64_t, const DsmGroundModel&,
                                                       const TileMappingInputs&, const SampleRecorder&);
template ObservationSelection selectSampleObservations(const CameraCandidates*, std::int64_t, std::int64_t, const MeshGroundModel&,
                                                       const TileMappingInputs&, const SampleRecorder&);
template ObservationSelection selectSampleObservations(const TwoDTreeCameraCandidates*, std::int64_t, std::int64_t, const DsmGroundModel&,
                                                       const TileMappingInputs&, const SampleRecorder&);
template ObservationSelection selectSampleObservations(const TwoDTreeCameraCandidates*, std::int64_t, std::int64_t, const MeshGroundModel&,
                                                       const TileMappingInputs&, const SampleRecorder&);

// Returns false if the run was cancelled; the planes and the blender may then hold only part of
// the tile. An exception from a worker reaches the caller.
template <class T, class Ground, class Finder>
bool mapTile(const Tiler::TileInfo& tile, const CameraMap& cameras, const Ground& ground, const Finder& finder,
             CameraTileFootprints& footprints, const std::function<bool(float)>& progress, std::size_t threads,
             bool fillOcclusionHoles, const CandidateOption& candidates, Blender<T>& blender,
             std::vector<CameraIndexPlane>& planes, bool logCameraSelectionStats)
{
    TileMappingInputs inputs;
    inputs.cameras = &cameras;
    inputs.fillOcclusionHoles = fillOcclusionHoles;
    inputs.candidates = candidates;
    // One plane per blender layer, all set to -1, so a cell that gets no camera keeps that value.
    // This must happen before the workers start, as they write into the planes.
    planes.assign(blender.layerCount(), CameraIndexPlane::Constant(tile.rows, tile.cols, -1));
    TileIndexQueue queue(progress);
    // A negative row count becomes 0 here; the cast to unsigned would turn it into a huge number
    // of rows.
    queue.fill(static_cast<std::uint64_t>(std::max<std::int64_t>(tile.rows, 0)));
    threads = std::max<std::size_t>(threads, 1);
    std::optional<CameraSelectionDiagnostic> statistics;
    // Needs the final thread count, because each worker stores its counts under its own index.
    if (logCameraSelectionStats)
        statistics.emplace(threads);
    runParallel(queue, threads, [&](std::size_t t) {
        mapTileRows(t, queue, tile, ground, finder, inputs, blender, planes, footprints, statistics);
    });
    // A worker's exception is kept in the queue and rethrown on the calling thread. This comes
    // before the report, so no statistics are given for a failed tile.
    if (queue.failure)
        std::rethrow_exception(queue.failure);
    if (statistics)
        statistics->report(tile.rowOffset, tile.colOffset);
    footprints.removeEmpty();
    return !queue.cancelled;
}

namespace {

// The finder's planar points: each projection's (x, y) with its camera.
std::vector<TwoDTreeCameraFinder::GroundPoint> groundPointsOf(const CameraMap& cameras,
                                                              const std::vector<ImageCenterProjection>& projections)
{
    // Each point keeps the camera from the map beside its position. The ids come from the same
    // map, so at() finds them all.
    std::vector<TwoDTreeCameraFinder::GroundPoint> points;
    points.reserve(projections.size());
    for (const auto& p : projections)
        points.push_back({p.cameraId, Eigen::Vector2d(p.x, p.y), cameras.at(p.cameraId)});
    return points;
}

} // namespace

std::vector<ImageCenterProjection> imageCenterProjections(const CameraMap& cameras, bool verticalCenter)
{
    // Without a mesh there is no surface here to meet the optical axis, so only the vertical
    // centre is supported.
    if (!verticalCenter)
        throw InvalidInputError("Image center projection not supported for DSM model");
    std::vector<ImageCenterProjection> projections;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled()) {
            // Straight down leaves x and y unchanged, so the camera position itself serves. The z
            // stored is therefore the height of the camera and not that of the ground.
            const Eigen::Vector3d& p = camera->position();
            projections.push_back({id, p.x(), p.y(), p.z()});
        }
    return projections;
}

std::vector<ImageCenterProjection> imageCenterProjections(const CameraMap& cameras, const surface::Mesh& mesh,
                                                          bool verticalCenter)
{
    // The flag picks the ray that is cast from each camera: straight down, or along the optical
    // axis.
    const imageCenterOnMesh centreOf{mesh, verticalCenter ? 1 : 0};
    std::vector<ImageCenterProjection> projections;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled()) {
            const Eigen::Vector3d p = centreOf(*camera);
            projections.push_back({id, p.x(), p.y(), p.z()});
        }
    return projections;
}

// Only x and y of the projections reach the finder, so the camera height stored as z has no effect
// on the search.
std::vector<TwoDTreeCameraFinder::GroundPoint> cameraFinderPositions(const CameraMap& cameras, bool verticalCenter)
{
    return groundPointsOf(cameras, imageCenterProjections(cameras, verticalCenter));
}

// Tries the candidates in the given order and stops at the first one that the recorder takes, so a
// call adds at most one observation. If none fits, the cell stays as it was.
template <class T, class Ground>
void searchFallbackObservations(std::int64_t row, std::int64_t col, const Ground& ground,
                                const std::vector<SampleCandidate>& candidates, PixelObservations<T>& recorder,
                                FootprintMap& coverage)
{
    GroundQuery<Ground> projector{ground};
    const Eigen::Vector2d xy = ground.pixelCenterToWorld(row, col);
    for (const auto& candidate : candidates) {
        const auto& camera = *candidate.camera;
        Eigen::Vector3d point;
        Eigen::Vector2d pixel;
        // Disabled cameras are passed over, and so are those for which the ground model yields no
        // pixel.
        if (!camera.isEnabled() || !projector.project(row, col, xy, candidate.cameraId, camera, point, pixel))
            continue;
        // For DsmGroundModel this test would be a repeat, as its project already returns the
        // result of projectPinhole.
        if constexpr (!std::is_same_v<Ground, DsmGroundModel>) {
            // the face-plane mapping does not tell the side of the camera
            Eigen::Vector2d unused;
            if (!projectPinhole(camera, point, unused))
                continue;
        }
        // The nearest whole pixel must lie inside the image. With 100 columns, x = -0.4 rounds to
        // 0 and 99.4 to 99, which both pass, while 99.5 rounds to 100 and is skipped.
        const auto px = static_cast<std::int64_t>(std::round(pixel.x()));
        const auto py = static_cast<std::int64_t>(std::round(pixel.y()));
        if (px < 0 || px >= camera.cols() || py < 0 || py >= camera.rows())
            continue;
        // The candidate's value takes the place of the distance, and the mask value is passed as
        // 255 without reading a mask.
        if (addObservation(row, col, ground.tile.rowOffset, ground.tile.colOffset, point, pixel, candidate.cameraId,
                           camera, static_cast<double>(candidate.value), 255, recorder, coverage))
            return;
    }
}

Eigen::Vector3d imageCenterOnMesh::operator()(const geocamera::GeolocatedCamera& camera) const
{
    const auto& q = camera.orientation();
    // The second form is the third column of the rotation matrix, the camera's z axis in the
    // ground frame. The quaternion (1, 0, 0, 0) in x, y, z, w order gives (0, 0, -1), a camera
    // looking straight down.
    const Eigen::Vector3d direction =
        verticalCenter != 0 ? Eigen::Vector3d(0, 0, -1)
                       : Eigen::Vector3d(2.0 * (q.w() * q.y() + q.x() * q.z()), 2.0 * (q.y() * q.z() - q.w() * q.x()),
                                         1.0 - 2.0 * (q.x() * q.x() + q.y() * q.y()));
    const auto hit = mesh.closestIntersection({camera.position(), direction});
    // From a camera at height 120 looking straight down, a hit at distance 100 gives a point at
    // height 20.
    return hit.found ? Eigen::Vector3d(camera.position() + hit.distance * direction) : Eigen::Vector3d::Zero();
}

std::vector<TwoDTreeCameraFinder::GroundPoint> cameraFinderPositions(const CameraMap& cameras, bool verticalCenter,
                                                                     const surface::Mesh& mesh)
{
    return groundPointsOf(cameras, imageCenterProjections(cameras, mesh, verticalCenter));
}

// Instantiates the templates for one pixel type with both ground models, and mapTile also with
// both finders. A new pixel type needs a line below, and a new finder or ground model needs
// entries in the macro.
#define CORV_TILE_MAPPING_INSTANCE(T)                                                                                  \
    template class TileMappingContext<T, DsmGroundModel>;                                                            \
    template class TileMappingContext<T, MeshGroundModel>;                                                           \
    template bool mapTile(const Tiler::TileInfo&, const CameraMap&, const DsmGroundModel&, const AxialCameraFinder&, CameraTileFootprints&, \
                          const std::function<bool(float)>&, std::size_t, bool, const CandidateOption&, Blender<T>&,  \
                          std::vector<CameraIndexPlane>&, bool);                                                      \
    template bool mapTile(const Tiler::TileInfo&, const CameraMap&, const DsmGroundModel&, const TwoDTreeCameraFinder&, CameraTileFootprints&, \
                          const std::function<bool(float)>&, std::size_t, bool, const CandidateOption&, Blender<T>&,  \
                          std::vector<CameraIndexPlane>&, bool);                                                      \
    template bool mapTile(const Tiler::TileInfo&, const CameraMap&, const MeshGroundModel&, const AxialCameraFinder&, CameraTileFootprints&, \
                          const std::function<bool(float)>&, std::size_t, bool, const CandidateOption&, Blender<T>&,  \
                          std::vector<CameraIndexPlane>&, bool);                                                      \
    template bool mapTile(const Tiler::TileInfo&, const CameraMap&, const MeshGroundModel&, const TwoDTreeCameraFinder&, CameraTileFootprints&, \
                          const std::function<bool(float)>&, std::size_t, bool, const CandidateOption&, Blender<T>&,  \
                          std::vector<CameraIndexPlane>&, bool);                                                      \
    template void searchFallbackObservations(std::int64_t, std::int64_t, const DsmGroundModel&,                       \
                                             const std::vector<SampleCandidate>&, PixelObservations<T>&,             \
                                             FootprintMap&);                                                          \
    template void searchFallbackObservations(std::int64_t, std::int64_t, const MeshGroundModel&,                      \
                                             const std::vector<SampleCandidate>&, PixelObservations<T>&,             \
                                             FootprintMap&);
CORV_TILE_MAPPING_INSTANCE(std::uint8_t)
CORV_TILE_MAPPING_INSTANCE(std::uint16_t)
CORV_TILE_MAPPING_INSTANCE(std::int32_t)
CORV_TILE_MAPPING_INSTANCE(float)

} // namespace corv::stitching
