#pragma once

#include "stitching/CameraMap.h"
#include "stitching/Tiler.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace corv::geocamera {
class GeolocatedCamera;
}

namespace corv::stitching {

class DsmGroundModel;
class MeshGroundModel;
class CameraTileFootprints;

// Ground sampling distance of each image, one value per band (lens) in band order.
using ImageGsds = std::map<std::uint64_t, std::vector<double>>;
// Points per image on the ground, in the cameras' world frame.
using ImageGroundPoints = std::map<std::uint64_t, Eigen::Vector3d>;
// Several ground points per image.
using ImageGroundPointLists = std::map<std::uint64_t, std::vector<Eigen::Vector3d>>;

// Non-owning view of the pipeline's cameras, same keys.
CameraMap toCameraPointerMap(const std::map<std::uint64_t, std::unique_ptr<geocamera::GeolocatedCamera>>& cameras);

// Pixel of the ground point in band `band` of the camera: world to camera, the fused pinhole frame,
// then the band's rig transform and lens. False outside the band image or for a bad band index.
bool projectToBand(const geocamera::GeolocatedCamera& camera, std::size_t band, const Eigen::Vector3d& point,
                   Eigen::Vector2d& pixel);

// Running mean and success count of each band over the images of one computation, sized by the
// first camera that has bands.
struct BandStatistics {
    std::vector<double> mean;
    std::vector<std::uint64_t> count;
};

// GSD of the first `bands` bands of one image: ground distance of p1 and p2 (at height z) over
// their distance in the band image, each success added to the statistics. When any projection
// fails the whole image takes the fallback vector.
std::vector<double> bandGsds(std::uint64_t id, const geocamera::GeolocatedCamera& camera, const Eigen::Vector2d& p1,
                             const Eigen::Vector2d& p2, double z, std::size_t bands,
                             const std::vector<double>& fallback, BandStatistics& statistics);

// GSD of each band at one ground point per image: ground length of `offset` over its length in
// the band image. Images without a point, or whose projection fails, take `defaultGsd`; every
// value is then held within a factor 10 of its band's mean over the images that succeeded.
// Disabled cameras and cameras without bands get no entry.
ImageGsds computeImageGsds(const CameraMap& cameras, const ImageGroundPoints& points, const Eigen::Vector2d& offset,
                           double defaultGsd);

// As computeImageGsds over the first ground point of each image's list, with the pixel size as
// default: the GSD routine of the colour balancing.
ImageGsds cameraGsds(const CameraMap& cameras, const ImageGroundPointLists& points, const Eigen::Vector2d& offset,
                     double pixelSize);

// GSD of every camera that serves the tile, measured at the pixel where it is nearest (footprints
// with no nearest pixel contribute nothing). matrix: pixel-to-ground matrix of the whole raster.
ImageGsds tileCameraGsds(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                         const DsmGroundModel& ground, const CameraTileFootprints& footprints);
ImageGsds tileCameraGsds(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                         const MeshGroundModel& ground, const CameraTileFootprints& footprints);
// The CPU stitching's name for both forms.
template <class Ground>
ImageGsds computeCameraGsds(const Tiler::TileInfo& tile, const CameraMap& cameras, const Eigen::Matrix3d& matrix,
                            const Ground& ground, const CameraTileFootprints& footprints)
{
    return tileCameraGsds(tile, cameras, matrix, ground, footprints);
}

} // namespace corv::stitching
