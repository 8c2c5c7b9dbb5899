#pragma once

#include "bundle/CameraInternals.h"
#include "image/BandType.h"
#include "utils/TaggedBool.h"

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <vector>

namespace corv::rig {

struct OptimizeInternalsTag {};
using OptimizeInternals = utils::tagged_bool_ns::TaggedBool<OptimizeInternalsTag>;

// The model of one camera of a rig.
struct RigCamera {
    geocamera::CameraKind kind = geocamera::CameraKind::Fisheye;
    geocamera::CameraInternals internals;
    uint64_t hash = 0;  // camera model identifier of the images it was made from
    int64_t rows = 0;
    int64_t cols = 0;
    std::vector<image::BandInfo> bands;
    OptimizeInternals optimizeInternals;
    // Rolling-shutter cameras are calibrated and stitched with their row readout: taken
    // as instantaneous, their photos of a moving drone would smear the map. Readout time from the
    // first to the last row, seconds, when the camera record states it.
    bool rollingShutter = false;
    std::optional<double> readoutTime;
    // Kept with the readout: a camera that fires this long (seconds) after its geotag
    // would otherwise be placed where the drone was, not where it took the photo.
    std::optional<double> geotagLag;
};

// Bands are compared across cameras by type, central wavelength and width; the name does not count.
bool sameBandKey(const image::BandInfo& a, const image::BandInfo& b);

} // namespace corv::rig

namespace corv::geocamera {

// One camera of a geolocated capture, placed in its rig. Matrices are column-major, applied to
// column vectors.
struct PlacedRigCamera : rig::RigCamera {
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();  // fused-frame direction -> camera direction
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();    // reference-camera direction -> camera direction
    Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
    Eigen::Vector3d translation = Eigen::Vector3d::Zero();     // minus the camera centre in the reference frame
    Eigen::Vector3d positionTolerance = Eigen::Vector3d::Zero();
    bool calibrated = false;
};

// Divided by the bottom-right element; the identity when that element is 1e-5 or smaller in magnitude.
Eigen::Matrix3d homographyOf(const Eigen::Matrix3d& rotation);

} // namespace corv::geocamera
