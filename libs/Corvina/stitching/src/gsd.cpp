/*
 * Estimates, image by image and band by band, how much ground one image pixel spans. A raster
 * pixel taken from the image's footprint becomes a ground point; that point and a second one close
 * beside it are projected into the image, and ground distance over pixel distance is the GSD.
 * Measured values feed a running mean per band, and a second pass holds each value within a factor
 * of ten of that mean. An enabled image that cannot be measured starts from the output's pixel
 * size instead.
 */
#include "stitching/Gsd.h"

#include "bundle/CameraProjection.h"
#include "geocamera/GeolocatedCamera.h"
#include "stitching/TileData.h"
#include "stitching/groundModelDsm.h"
#include "utils/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {
namespace {

// Footprints hold raster-wide rows and columns while height expects them relative to the tile,
// hence the subtracted offsets. A negative nearest row or column means no pixel: that image gets
// no point and later takes the default GSD.
template <class Height>
ImageGsds gsdsAtNearestPixels(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                              const CameraTileFootprints& footprints, Height height)
{
    ImageGroundPointLists points;
    for (const auto& [id, footprint] : footprints.footprints) {
        if (footprint.nearestRow < 0 || footprint.nearestCol < 0)
            continue;
        // Column is x and row is y. With 0.5 units per pixel, origin (100, 200) and y falling with
        // the row, column 10 and row 20 give (105, 190).
        const Eigen::Vector3d h = matrix * Eigen::Vector3d(static_cast<double>(footprint.nearestCol),
                                                           static_cast<double>(footprint.nearestRow), 1.0);
        const double z = height(footprint.nearestRow - tile.rowOffset, footprint.nearestCol - tile.colOffset);
        points[id].emplace_back(h.x() / h.z(), h.y() / h.z(), z);
    }
    // The second ground point lies a tenth of a pixel away in both x and y: at 0.05 units per
    // pixel the shift is (0.005, 0.005), about 0.0071 long. The pixel width is also the default
    // GSD.
    const double m00 = matrix(0, 0);
    return cameraGsds(cameras, points, Eigen::Vector2d::Constant(0.1 * m00), m00);
}

} // namespace

// The result borrows the cameras: the owning map must outlive it, and an entry replaced there
// leaves a dangling pointer here.
CameraMap toCameraPointerMap(const std::map<std::uint64_t, std::unique_ptr<geocamera::GeolocatedCamera>>& cameras)
{
    CameraMap map;
    for (const auto& [id, camera] : cameras)
        map.emplace(id, camera.get());
    return map;
}

// True only for a point in front of the camera whose band pixel lies within [0, cols) by [0,
// rows). On false, pixel may be NaN or a position outside the image, so callers must go by the
// return value. A NaN depth fails the greater-than-zero test too.
bool projectToBand(const geocamera::GeolocatedCamera& camera, std::size_t band, const Eigen::Vector3d& point,
                   Eigen::Vector2d& pixel)
{
    const auto& q = camera.orientation();
    const Eigen::Vector3d c =
        geocamera::toCameraFrame(point, camera.position(), Eigen::Vector4d(q.x(), q.y(), q.z(), q.w()));
    const auto [cx, cy] = camera.imageCenter();
    const Eigen::Vector2d reference(camera.focalLength() * c.x() / c.z() + cx,
                                    camera.focalLength() * c.y() / c.z() + cy);
    // A failed band mapping leaves no band pixel; the line shows it as NaN rather than stale memory.
    pixel = Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());
    // A point behind the camera divides by a negative depth and lands mirrored, often inside the
    // image: it would give a GSD from a place the camera never saw. It has no image.
    if (c.z() > 0.0 && camera.projectToCamera(reference, band, pixel)) {
        const auto& lens = camera.cameras()[band];
        if (pixel.x() >= 0.0 && pixel.x() < static_cast<double>(lens.cols) && pixel.y() >= 0.0 &&
            pixel.y() < static_cast<double>(lens.rows))
            return true;
    }
    CORV_LOG(log::Debug) << "Failed to get distorted coord " << reference << " / " << pixel;
    return false;
}

// The first band that cannot be projected makes the whole image return fallback, yet bands
// measured before it have already entered statistics and stay there. fallback needs at least bands
// elements, as its copy is written by index.
std::vector<double> bandGsds(std::uint64_t id, const geocamera::GeolocatedCamera& camera, const Eigen::Vector2d& p1,
                             const Eigen::Vector2d& p2, double z, std::size_t bands,
                             const std::vector<double>& fallback, BandStatistics& statistics)
{
    std::vector<double> result = fallback;
    for (std::size_t i = 0; i < bands; ++i) {
        Eigen::Vector2d q1, q2;
        if (!projectToBand(camera, i, {p1.x(), p1.y(), z}, q1) || !projectToBand(camera, i, {p2.x(), p2.y(), z}, q2)) {
            CORV_LOG(log::Debug) << "Could not compute GSD for image " << id << " camera " << i;
            return fallback;
        }
        const double g = (p2 - p1).norm() / (q2 - q1).norm();
        result[i] = g;
        // the statistics have the first camera's bands; a camera with more bands adds none for the rest
        if (i < statistics.mean.size()) {
            // Running mean without a stored sum: a mean of 2.0 from three values and a new 4.0
            // give 2.0 + 2.0 / 4 = 2.5. The count rises only afterwards, hence the + 1.
            statistics.mean[i] += (g - statistics.mean[i]) / static_cast<double>(statistics.count[i] + 1);
            statistics.count[i] += 1;
        }
    }
    return result;
}

// Two passes are needed because the limits depend on means that are complete only after the first
// loop. Null, disabled and bandless cameras get no entry, so callers must expect missing ids.
ImageGsds computeImageGsds(const CameraMap& cameras, const ImageGroundPoints& points, const Eigen::Vector2d& offset,
                           double defaultGsd)
{
    ImageGsds result;
    BandStatistics statistics;
    for (const auto& [id, camera] : cameras) {
        // A null entry of the pointer map would be dereferenced; it is passed over like a
        // disabled camera.
        if (camera == nullptr || !camera->isEnabled())
            continue;
        const std::size_t bands = camera->bandCount();
        if (bands == 0) {
            CORV_LOG(log::Warning) << "Rig geometries information was not found for image " << id
                                   << " while trying to compute its GSD ";
            continue;
        }
        if (statistics.mean.empty()) {
            statistics.mean.assign(bands, 0.0);
            statistics.count.assign(bands, 0);
        }
        const std::vector<double> fallback(bands, defaultGsd);
        const auto point = points.find(id);
        // The default still passes through the limits below: with a default of 0.05 and a mean of
        // 1.0 it ends as 0.1.
        if (point == points.end()) {
            result[id] = fallback;
            continue;
        }
        const Eigen::Vector2d p1 = point->second.head<2>();
        result[id] = bandGsds(id, *camera, p1, p1 + offset, point->second.z(), bands, fallback, statistics);
    }
    for (auto& [id, values] : result)
        for (std::size_t i = 0; i < values.size(); ++i) {
            const bool measured = i < statistics.count.size() && statistics.count[i] > 0;
            const double reference = measured ? statistics.mean[i] : defaultGsd;
            values[i] = std::max(reference / 10.0, std::min(values[i], reference * 10.0));
        }
    return result;
}

ImageGsds cameraGsds(const CameraMap& cameras, const ImageGroundPointLists& points, const Eigen::Vector2d& offset,
                     double pixelSize)
{
    ImageGroundPoints first;
    for (const auto& [id, list] : points)
        if (!list.empty())
            first.emplace(id, list.front());
    return computeImageGsds(cameras, first, offset, pixelSize);
}

ImageGsds tileCameraGsds(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                         const DsmGroundModel& ground, const CameraTileFootprints& footprints)
{
    return gsdsAtNearestPixels(tile, cameras, matrix, footprints, [&](std::int64_t row, std::int64_t col) {
        const auto& e = ground.elevation;
        if (row < 0 || col < 0 || row >= e.rows() || col >= e.cols())
            return std::numeric_limits<double>::quiet_NaN();
        return static_cast<double>(ground.height(row, col));
    });
}

ImageGsds tileCameraGsds(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                         const MeshGroundModel& ground, const CameraTileFootprints& footprints)
{
    // One hint is carried through the look-ups of this call and belongs to it alone, so concurrent
    // calls for other tiles do not share it.
    std::uint64_t hint = 0;
    return gsdsAtNearestPixels(tile, cameras, matrix, footprints, [&](std::int64_t row, std::int64_t col) {
        if (row < 0 || col < 0 || row >= tile.rows || col >= tile.cols)
            return std::numeric_limits<double>::quiet_NaN();
        return ground.elevationAt(row, col, hint);
    });
}

} // namespace corv::stitching
