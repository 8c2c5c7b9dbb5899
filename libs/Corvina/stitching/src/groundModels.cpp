#include "stitching/groundModelDsm.h"

#include "meshHeightRows.h"

#include "bundle/CameraProjection.h"
#include "coordinates/Coordinates.h"
#include "stitching/FaceMapping.h"
#include "stitching/ParallelWorkers.h"
#include "stitching/RigSensorProjection.h"
#include "stitching/TileMapping.h"
#include "coordinates/GeoImageTransform.h"
#include "geocamera/GeolocatedCamera.h"
#include "utils/Log.h"

#include <cmath>

#include <algorithm>
#include <atomic>
#include <limits>
#include <array>
#include <exception>
#include <mutex>
#include <stdexcept>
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

// The face a mesh fill found last: its corners (shared vertex positions) and plane normal.
struct LastFace {
    std::uint64_t id = 0;
    std::array<Eigen::Vector3d, 3> corners;
    Eigen::Vector3d normal = Eigen::Vector3d::Zero();

    void take(const surface::Mesh& mesh, std::uint64_t face)
    {
        const auto& payload = mesh.faces().at(face);
        for (std::size_t k = 0; k < 3; ++k)
            corners[k] = mesh.vertices().at(payload.vertices[k]).position;
        normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        id = face;
    }
    // The mesh's own containment test (counter-clockwise faces, edges included).
    bool contains(const Eigen::Vector3d& p) const
    {
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& a = corners[k];
            const auto& b = corners[(k + 1) % 3];
            if ((b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()) < 0.0)
                return false;
        }
        return true;
    }
    // As the mesh's face height: the plane through the corners at (x, y).
    double height(double x, double y) const
    {
        if (normal.z() == 0.0)
            return std::numeric_limits<double>::quiet_NaN();
        const auto& p0 = corners[0];
        return p0.z() - (normal.x() * (x - p0.x()) + normal.y() * (y - p0.y())) / normal.z();
    }
};

Eigen::Vector4d rotationOf(const geocamera::GeolocatedCamera& camera)
{
    const auto& q = camera.orientation();
    return {q.x(), q.y(), q.z(), q.w()};
}

// Band camera i's offset from the reference camera in the rig, in the reference camera's frame
// (the stored translations are minus the camera centres).
Eigen::Vector3d rigOffset(const geocamera::GeolocatedCamera& capture, std::size_t i)
{
    return capture.cameras()[i].translation - capture.referenceCamera().translation;
}

Eigen::Vector2d pinholePixel(const geocamera::GeolocatedCamera& camera, const Eigen::Vector3d& point)
{
    const Eigen::Vector3d c = geocamera::toCameraFrame(point, camera.position(), rotationOf(camera));
    const auto [cx, cy] = camera.imageCenter();
    return Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * camera.focalLength() + Eigen::Vector2d(cx, cy);
}

bool insideBand(const geocamera::PlacedRigCamera& band, const Eigen::Vector2d& p)
{
    return p.x() >= 0.0 && p.x() <= static_cast<double>(band.cols) && p.y() >= 0.0 &&
           p.y() <= static_cast<double>(band.rows);
}

} // namespace

bool hasRigTransform(const geocamera::GeolocatedCamera& capture)
{
    for (std::size_t i = 0; i < capture.cameraCount(); ++i)
        if (rigOffset(capture, i) != Eigen::Vector3d::Zero())
            return true;
    return false;
}

Eigen::Vector2d projectBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                 const Eigen::Vector2d& reference)
{
    Eigen::Vector2d pixel = Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());
    capture.projectToCamera(reference, band, pixel);
    return pixel;
}

Eigen::Vector2d projectBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                 const Eigen::Vector3d& groundPoint)
{
    if (band >= capture.cameraCount())
        return Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());
    const auto& camera = capture.cameras()[band];
    const Eigen::Quaterniond relative(camera.rotation);
    return projectThroughRigSensor(groundPoint, capture.position(), rotationOf(capture), camera.kind, camera.internals,
                                   rigOffset(capture, band), relative.coeffs());
}

Eigen::Vector2d projectRollingShutterBandPixel(const geocamera::GeolocatedCamera& capture, std::size_t band,
                                               const Eigen::Vector3d& groundPoint, const Eigen::Vector3d& motion)
{
    if (band >= capture.cameraCount())
        return Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN());
    const auto& camera = capture.cameras()[band];
    const Eigen::Quaterniond relative(camera.rotation);
    return projectThroughRigSensorRollingShutter(groundPoint, capture.position(), rotationOf(capture), camera.kind,
                                                 camera.internals, rigOffset(capture, band), relative.coeffs(),
                                                 motion, camera.rows);
}

void fillHeightsFromMesh(RowQueue& rows, DsmGroundModel& groundModel)
{
    const surface::Mesh& mesh = *groundModel.mesh;
    const OrthoPlane& plane = groundModel.plane;
    const Tiler::TileInfo& tile = groundModel.tile;
    ElevationGrid& elevation = groundModel.elevation;
    std::uint64_t faceHint = 0;
    LastFace last;
    for (std::uint64_t row = 0; rows.pop(row);) {
        const auto r = static_cast<std::int64_t>(row);
        for (std::int64_t c = 0; c < tile.cols; ++c) {
            const auto p = GroundSample(plane, tile.rowOffset + r, tile.colOffset + c).point;
            // neighbouring pixels mostly fall in the face found last: its corners are kept
            // here, sparing the mesh's face and vertex look-ups
            if (last.id == 0 || last.id != faceHint || !last.contains(p)) {
                const auto face = locate(mesh, p, faceHint);
                if (face == 0) {
                    elevation(r, c) = std::numeric_limits<float>::quiet_NaN();
                    continue;
                }
                last.take(mesh, face);
            }
            elevation(r, c) = static_cast<float>(last.height(p.x(), p.y()));
        }
    }
}

void fillMeshHeights(DsmGroundModel& groundModel)
{
    const Tiler::TileInfo& tile = groundModel.tile;
    ElevationGrid& elevation = groundModel.elevation;
    // The grid is sized to the tile (a failed DSM load may have left it empty or of another size).
    if (elevation.rows() != tile.rows || elevation.cols() != tile.cols)
        elevation.resize(tile.rows, tile.cols);
    // The rows 0 .. rows - 1, handed out by a queue whose progress never asks to stop.
    RowQueue rows([](float) { return true; });
    rows.fill(static_cast<std::uint64_t>(std::max<std::int64_t>(tile.rows, 0)));
    // One worker per hardware thread; a machine that reports 0 hardware threads still gets one,
    // or no row would ever be filled.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    runParallel(rows, threads, [&](std::size_t) { fillHeightsFromMesh(rows, groundModel); });
    if (rows.failure)
        std::rethrow_exception(rows.failure);
}

DsmGroundModel::DsmGroundModel(const DsmTileSource& source, const CameraMap* cameras, const OrthoPlane& plane,
                               const Tiler::TileInfo& tile)
    : mesh(source.mesh), cameras(cameras), plane(plane), tile(tile), occlusionChecker(source.occlusionChecker)
{
    bool loaded = false;
    if (tile.rows > 0 && tile.cols > 0) {
        loaded = source.loadTile(tile, elevation);
        if (!loaded && static_cast<int>(log::Debug) <= utils::logLevel()) {
            // This line is tagged with the ground model header's source location, line 86.
            static constexpr char kSource[] = "libs/Corvina/stitching/include/stitching/groundModelDsm";
            utils::LogStatement(static_cast<int>(log::Debug), kSource, sizeof kSource, 86).stream()
                << "Could not load DSM at " << tile.colOffset << " " << tile.rowOffset;
        }
    }
    if (mesh != nullptr && !mesh->vertices().empty()) {
        fillMeshHeights(*this);
    } else if (!loaded || elevation.rows() != tile.rows || elevation.cols() != tile.cols) {
        // A failed or mis-sized load passes as a tile without ground: its leftover heights would
        // place the photos of this tile at wrong heights, a distorted patch in the user's mosaic.
        elevation.resize(0, 0);
    }
}

MeshGroundModel::MeshGroundModel(const surface::Mesh* mesh, const CameraMap* cameras, const OrthoPlane& plane,
                                 const Tiler::TileInfo& tile)
    : mesh(mesh), cameras(cameras), plane(plane), tile(tile)
{
    faceCache.setConstant(tile.rows, tile.cols, -1);
}

double MeshGroundModel::elevationAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const
{
    const auto face = faceAt(row, col, hint);
    if (face <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    const auto p = pixelCenterToWorld(row, col);
    return mesh->faceHeight(static_cast<std::uint64_t>(face), p.x(), p.y());
}

std::int32_t MeshGroundModel::faceAt(std::int64_t row, std::int64_t col, std::uint64_t& hint) const
{
    auto& cell = faceCache(row, col);
    if (cell < 0) {
        const auto p = GroundSample(plane, tile.rowOffset + row, tile.colOffset + col).point;
        cell = mesh == nullptr ? 0 : static_cast<std::int32_t>(locate(*mesh, p, hint));
    }
    return cell;
}

bool DsmGroundModel::projectPoint(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy,
                                  Eigen::Vector3d& groundPoint, std::uint64_t cameraId, Eigen::Vector2d& pixel) const
{
    // A tile without ground has no cell to read: answer "no height" instead of reading past it.
    if (empty())
        return false;
    const double z = height(row, col);
    if (std::isnan(z))
        return false;
    groundPoint = {xy.x(), xy.y(), z};
    return projectPinhole(*cameras->at(cameraId), groundPoint, pixel);
}

bool DsmGroundModel::projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId,
                                     Eigen::Vector2d& reference, std::vector<Eigen::Vector2d>& bandPixels) const
{
    const Eigen::Vector2d xy = pixelCenterToWorld(row, col);
    const Eigen::Vector3d point(xy.x(), xy.y(), height(row, col));
    const geocamera::GeolocatedCamera& camera = *cameras->at(cameraId);
    reference = pinholePixel(camera, point);
    const bool rig = hasRigTransform(camera);
    // A capture that rolls its shutter (it carries its readout motion) projects every band through
    // the rolling-shutter projection: each row was exposed from where the drone was at that row's
    // time, and projecting it from the capture's single position would place the pixels metres off
    // on a moving drone, shifting the photo's part of the mosaic and cutting roads at the seams.
    const auto motion = camera.rollingShutterMotion();
    bandPixels.resize(camera.bandCount());
    bool inside = true;
    for (std::size_t i = 0; i < bandPixels.size(); ++i) {
        if (motion)
            bandPixels[i] = projectRollingShutterBandPixel(camera, i, point, *motion);
        else
            bandPixels[i] = rig ? projectBandPixel(camera, i, point) : projectBandPixel(camera, i, reference);
        inside = insideBand(camera.cameras()[i], bandPixels[i]) && inside;
    }
    return inside;
}

bool MeshGroundModel::projectPoint(std::int64_t row, std::int64_t col, const Eigen::Vector2d& xy,
                                   Eigen::Vector3d& groundPoint, std::uint64_t cameraId,
                                   const geocamera::GeolocatedCamera& camera, Eigen::Vector2d& pixel,
                                   MeshMappingCache& cache) const
{
    const auto face = faceAt(row, col, cache.faceHint);
    if (face <= 0)
        return false;
    const auto faceId = static_cast<std::uint64_t>(face);
    groundPoint = {xy.x(), xy.y(), mesh->faceHeight(faceId, xy.x(), xy.y())};
    const Eigen::Vector3d mapped =
        faceMapping(cameraId, camera, faceId, cache) * Eigen::Vector3d(xy.x(), xy.y(), 1.0);
    pixel = mapped.head<2>() / mapped.z();
    return true;
}

bool MeshGroundModel::projectToCamera(std::int64_t row, std::int64_t col, std::uint64_t cameraId,
                                      Eigen::Vector2d& reference, std::vector<Eigen::Vector2d>& bandPixels,
                                      MeshMappingCache& cache) const
{
    const Eigen::Vector2d xy = pixelCenterToWorld(row, col);
    const auto face = static_cast<std::uint64_t>(std::max<std::int32_t>(faceAt(row, col, cache.faceHint), 0));
    const Eigen::Vector3d mapped = faceMapping(cameraId, face, cache) * Eigen::Vector3d(xy.x(), xy.y(), 1.0);
    reference = mapped.head<2>() / mapped.z();
    const geocamera::GeolocatedCamera& camera = *cameras->at(cameraId);
    const auto& bands = cache.bandMappings.at({cameraId, face});
    bandPixels.resize(camera.bandCount());
    bool projected = true;
    for (std::size_t i = 0; i < bandPixels.size(); ++i)
        projected = camera.projectToCamera(reference, i, bands.at(i), bandPixels[i]) && projected;
    return projected;
}

const Eigen::Matrix3d& MeshGroundModel::faceMapping(std::uint64_t cameraId,
                                                    const geocamera::GeolocatedCamera& camera, std::uint64_t faceId,
                                                    MeshMappingCache& cache) const
{
    if (const auto hit = cache.faceMappings.find({cameraId, faceId}); hit != cache.faceMappings.end())
        return hit->second;
    if (mesh == nullptr || !mesh->faces().contains(faceId))
        throw std::runtime_error("Mapping failed. Could not find face");
    const auto found = mesh->faces().find(faceId);
    // the plane of the face's shared vertices, where its heights come from
    const auto& vertices = mesh->vertices();
    const auto& f = found->second;
    const surface::Plane plane = surface::Plane::throughPoints(vertices.at(f.vertices[0]).position,
                                                               vertices.at(f.vertices[1]).position,
                                                               vertices.at(f.vertices[2]).position);
    const auto [cx, cy] = camera.imageCenter();
    const Eigen::Vector4d rotation = rotationOf(camera);
    const Eigen::Matrix3d mapping = computeFaceMapping(Eigen::Vector2f(cx, cy), camera.focalLength(),
                                                      camera.position(), rotation, plane, Eigen::Matrix3d::Identity());
    std::vector<Eigen::Matrix3d> bands;
    bands.reserve(camera.cameraCount());
    const Eigen::Vector3d referenceOffset = camera.referenceCamera().translation;
    for (std::size_t i = 0; i < camera.cameraCount(); ++i) {
        const auto& band = camera.cameras()[i];
        // a band camera at the reference camera's place keeps its stored transform
        if (band.translation == referenceOffset)
            bands.push_back(band.homography);
        else
            bands.push_back(computeBandMapping(referenceOffset, band.translation, band.homography, camera.position(),
                                               rotation, plane));
    }
    cache.bandMappings[{cameraId, faceId}] = std::move(bands);
    return cache.faceMappings.emplace(std::make_pair(cameraId, faceId), mapping).first->second;
}

const Eigen::Matrix3d& MeshGroundModel::cachedFaceMapping(std::uint64_t cameraId, std::uint64_t faceId,
                                                          const MeshTileCache& cache)
{
    return cache.faceProjections.at({cameraId, faceId});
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
