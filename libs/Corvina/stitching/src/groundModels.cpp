#include "stitching/groundModelDsm.h"

#include "utils/Log.h"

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

} // namespace corv::stitching
