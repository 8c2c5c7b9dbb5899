#include "stitching/groundModelDsm.h"

#include "bundle/CameraProjection.h"
#include "coordinates/Coordinates.h"
#include "coordinates/GeoImageTransform.h"
#include "geocamera/GeolocatedCamera.h"
#include "utils/Log.h"

#include <cmath>

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace corv::stitching {
namespace {

// Walks from the hint, then from the first face, so that a walk leaving a non-convex mesh is retried once.
std::uint64_t locate(const surface::Mesh& mesh, const Eigen::Vector3d& point, std::uint64_t& hint)
{
    std::uint64_t face = mesh.locateFace(point, hint);
    if (face == 0 && hint != 0)
        face = mesh.locateFace(point, 0);
    if (face != 0)
        hint = face;
    return face;
}

} // namespace

void fillElevationFromMesh(const surface::Mesh& mesh, const OrthoPlane& plane, const Tiler::TileInfo& tile,
                           ElevationGrid& elevation)
{
    if (elevation.rows() != tile.rows || elevation.cols() != tile.cols)
        elevation.resize(tile.rows, tile.cols);
    std::atomic<std::int64_t> nextRow{0};
    auto work = [&] {
        std::uint64_t hint = 0;
        for (std::int64_t r = nextRow++; r < tile.rows; r = nextRow++) {
            for (std::int64_t c = 0; c < tile.cols; ++c) {
                const auto p = plane.pixelToWorld(tile.colOffset + c, tile.rowOffset + r);
                const auto face = locate(mesh, p, hint);
                elevation(r, c) = face == 0 ? std::numeric_limits<float>::quiet_NaN()
                                            : static_cast<float>(mesh.faceHeight(face, p.x(), p.y()));
            }
        }
    };
    const unsigned threads = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(),
                                                             static_cast<unsigned>(std::max<std::int64_t>(tile.rows, 1))));
    std::vector<std::thread> team;
    for (unsigned t = 1; t < threads; ++t)
        team.emplace_back(work);
    work();
    for (auto& t : team)
        t.join();
}

DsmGroundModel::DsmGroundModel(const DsmTileSource& source, const CameraMap* cameras, const OrthoPlane& plane,
                               const Tiler::TileInfo& tile)
    : mesh_(source.mesh), cameras_(cameras), plane_(plane), tile_(tile), occlusionChecker_(source.occlusionChecker)
{
    bool loaded = false;
    if (tile.rows > 0 && tile.cols > 0) {
        loaded = source.loadTile(tile, elevation_);
        if (!loaded)
            CORV_LOG(log::Debug) << "Could not load DSM at " << tile.colOffset << " " << tile.rowOffset;
    }
    if (mesh_ != nullptr && !mesh_->vertices().empty()) {
        fillElevationFromMesh(*mesh_, plane_, tile_, elevation_);
    } else if (!loaded || elevation_.rows() != tile.rows || elevation_.cols() != tile.cols) {
        // A failed or mis-sized load must not be stitched on: the tile passes as without ground.
        elevation_.resize(0, 0);
    }
}

MeshGroundModel::MeshGroundModel(const surface::Mesh* mesh, const CameraMap* cameras, const OrthoPlane& plane,
                                 const Tiler::TileInfo& tile)
    : mesh_(mesh), cameras_(cameras), plane_(plane), tile_(tile)
{
    faceCache_.setConstant(tile.rows, tile.cols, -1);
}

double MeshGroundModel::elevationAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const
{
    const auto face = faceAt(row, col, hint);
    if (face <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const auto p = pixelCenterToWorld(row, col);
    return mesh_->faceHeight(static_cast<std::uint64_t>(face), p.x(), p.y());
}

std::int32_t MeshGroundModel::faceAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const
{
    auto& cell = faceCache_(row, col);
    if (cell < 0) {
        const auto p = plane_.pixelToWorld(tile_.colOffset + col, tile_.rowOffset + row);
        cell = mesh_ == nullptr ? 0 : static_cast<std::int32_t>(locate(*mesh_, p, hint));
    }
    return cell;
}

bool DsmGroundModel::projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId,
                                     std::vector<Eigen::Vector2d>& bandPixels) const
{
    const Eigen::Vector2d xy = pixelCenterToWorld(row, col);
    const Eigen::Vector3d point(xy.x(), xy.y(), height(row, col));
    const geocamera::GeolocatedCamera& camera = *cameras_->at(cameraId);
    const auto& q = camera.orientation();
    const Eigen::Vector3d c =
        geocamera::toCameraFrame(point, camera.position(), Eigen::Vector4d(q.x(), q.y(), q.z(), q.w()));
    const auto [cx, cy] = camera.imageCenter();
    const Eigen::Vector2d reference = Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * camera.focalLength() +
                                      Eigen::Vector2d(cx, cy);
    bandPixels.resize(camera.bandCount());
    bool inside = true;
    for (std::size_t i = 0; i < bandPixels.size(); ++i) {
        const auto& lens = camera.cameras()[i];
        Eigen::Vector2d& p = bandPixels[i];
        const bool projected = camera.projectToCamera(reference, i, p);
        inside = inside && projected && p.x() >= 0.0 && p.x() <= static_cast<double>(lens.cols) && p.y() >= 0.0 &&
                 p.y() <= static_cast<double>(lens.rows);
    }
    return inside;
}

Eigen::Vector2d normalizedImagePoint(const CameraMap& cameras, std::uint64_t cameraId, const Eigen::Vector2d& pixel,
                                     bool removeAxisOffset)
{
    const geocamera::GeolocatedCamera& camera = *cameras.at(cameraId);
    const auto [cx, cy] = camera.imageCenter();
    Eigen::Vector2d uv = (pixel - Eigen::Vector2d(cx, cy)) / camera.focalLength();
    if (removeAxisOffset) {
        const Eigen::Vector3d a = camera.orientation() * Eigen::Vector3d(0, 0, -1);
        uv -= Eigen::Vector2d(a.x() / a.z(), a.y() / a.z());
    }
    return uv;
}

std::optional<double> outputGsdInMeters(const geoimage::GeoImageTransformUnits* transform)
{
    if (transform == nullptr || !coordinates::isValidDefinition(transform->crs(), true))
        return std::nullopt;
    return geoimage::GeoImageTransform(*transform).pixelSizeInMeters();
}

} // namespace corv::stitching
