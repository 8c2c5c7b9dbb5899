#pragma once

// How well the adjusted cameras of a run agree with the GPS positions they were created with:
// the map lands where the adjusted cameras are, so a run whose cameras left their GPS positions
// farther than the GPS can err is placed wrongly and must say so.
#include "bundle/meshRefinement.h"
#include "graph/ImageGraph.h"

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace corv::pipeline {

// Horizontal tolerance of the RMS: twice the median horizontal GPS accuracy of the cameras (the
// accuracy is the horizontal error's RMS the GPS claims), at least 5 m; of a single camera: four
// times it, at least 10 m.
constexpr double kMinGpsTolerance = 5.0;
constexpr double kMinCameraTolerance = 10.0;
// A camera of a nadir flight tilted beyond this (degrees) from the vertical is implausible.
constexpr double kMaxNadirTilt = 25.0;
// The mean viewing direction of a nadir flight's cameras leaning beyond this (degrees).
constexpr double kMaxBlockTilt = 5.0;
// The image centres' scale may err this much in any direction beyond the fit's own uncertainty.
constexpr double kMinScaleMargin = 0.05;

// What the photos showed of the GPS positions when they found them worse than claimed: the
// block adjusted on its tie points alone, carried onto the GPS positions by a similarity, leaves
// them this far off, and their horizontal shape against it (the linear map taking the GPS
// positions about their mean onto the block's; the identity for GPS of the photos' shape).
struct GpsFromPhotos {
    std::uint64_t cameras = 0;
    double horizontalRms = 0.0;  // metres, per axis
    double claimedRms = 0.0;     // metres, per axis: the median accuracy the GPS claimed
    Eigen::Matrix2d shape = Eigen::Matrix2d::Identity();
    double verticalRms = 0.0;    // metres, beyond the similarity's scale and shift
    // The similarity carrying the block onto the GPS positions: horizontally
    // scale * turn * x + offset, the heights scale * z + heightShift; the scale is the GPS track's
    // size against the block's.
    double scale = 1.0;
    Eigen::Matrix2d turn = Eigen::Matrix2d::Identity();
    Eigen::Vector2d offset = Eigen::Vector2d::Zero();
    double heightShift = 0.0;
};

// The GPS positions of the enabled cameras that carry an accuracy against where the graph places
// those cameras, beyond a similarity; nothing when too few cameras judge them.
std::optional<GpsFromPhotos> gpsAgainstBlock(const graph::ImageGraph& graph);

// The same for a graph whose block is adjusted on its photos, the GPS holding only its frame: what
// the photos found when the GPS errs beyond a similarity more than it claims by the margin the calibration
// uses; nothing when it is within that, or too few cameras judge it. The finding is logged.
std::optional<GpsFromPhotos> judgeGpsByPhotos(const graph::ImageGraph& graph);

// The similarity carrying the block onto the GPS as found (the prior weight left as it is).
bundle::LocationPriorJudgement similarityOntoGps(const GpsFromPhotos& found);

// Each camera with a GPS accuracy takes at least the accuracy the photos found (horizontally per
// axis, and vertically). What the bundles that follow take: the GPS's weight times the claimed
// accuracy over the found, starting from the block carried onto the GPS by the similarity found.
bundle::LocationPriorJudgement takeGpsAccuracyFromPhotos(graph::ImageGraph& graph, const GpsFromPhotos& found);

struct GpsAgreement {
    std::uint64_t cameras = 0;     // enabled cameras compared
    std::uint64_t nodes = 0;       // cameras of the graph, placed or not
    double rmsHorizontal = 0.0;    // metres, adjusted centre against GPS
    double maxHorizontal = 0.0;
    double rmsVertical = 0.0;
    double tolerance = 0.0;        // metres the horizontal RMS may reach
    double maxTolerance = 0.0;     // metres one camera may lie from its GPS position
    std::uint64_t tiltedCameras = 0;  // enabled cameras looking more than `kMaxNadirTilt` from straight down
    double maxTiltDegrees = 0.0;
    double medianTiltDegrees = 0.0;
    // Where each camera's viewing axis meets the ground plane, against the GPS position: for a
    // nadir flight the photo's centre in the map; 0 without a ground plane.
    double rmsGroundCentre = 0.0;
    bool nadirFlight = false;      // most cameras were created looking straight down
    // How far the cameras' mean viewing direction leans from the vertical (nadir flights): single
    // cameras sway, a block whose axes all lean one way lies tilted.
    double blockTiltDegrees = 0.0;
    // The image centres on the ground as an affine map of the GPS positions (nadir flights with a
    // ground plane): its singular values, largest first, are the map's scale along its most
    // stretched and its most squeezed direction (1 and 1 for a map at its true shape); the margin
    // is how far from 1 either may lie, given the fit's own uncertainty. 0 when not measured.
    double largestScale = 0.0;
    double smallestScale = 0.0;
    double scaleMargin = 0.0;
    // Set when the photos found the GPS worse than it claims: the tolerances then follow what
    // they found, and the shape is measured against the photos' block instead of the GPS
    // positions.
    std::optional<GpsFromPhotos> fromPhotos;

    bool gpsWorseThanClaimed() const { return fromPhotos.has_value(); }

    bool shapeAgrees() const
    {
        return largestScale == 0.0 ||
               (std::abs(largestScale - 1.0) <= scaleMargin && std::abs(smallestScale - 1.0) <= scaleMargin);
    }
    bool agrees() const
    {
        return cameras == 0 || (rmsHorizontal <= tolerance && maxHorizontal <= maxTolerance && tiltedCameras == 0 &&
                                blockTiltDegrees <= kMaxBlockTilt && shapeAgrees());
    }
};

// Compares the enabled nodes' positions and viewing directions with their priors (local metric
// frame, z up). The tilt check applies to nadir flights only: those whose median prior tilt is
// below 10 degrees.
// With a ground plane (points x with normal . x = distance; a zero normal for none) the axes'
// ground points are compared too: their RMS offset, and their shape as an affine map of the GPS
// positions.
// When the photos found the GPS worse than claimed, the tolerances rest on what they found (a
// camera may then lie as far from its GPS position as the GPS errs), and the ground points'
// shape is that of the GPS positions carried by `fromPhotos->shape`.
GpsAgreement compareWithGps(const graph::ImageGraph& graph, const Eigen::Vector3d& groundNormal = Eigen::Vector3d::Zero(),
                            double groundDistance = 0.0, const std::optional<GpsFromPhotos>& fromPhotos = std::nullopt);

// "Camera positions agree with GPS: ..." or "Camera positions disagree with GPS: ..." in one line;
// after it, what the photos found of a GPS worse than it claims. Where that finding is the only
// reason to tell the map, it leads: "The GPS is worse than it claims: ... Camera positions agree
// with GPS as far as it errs: ...".
std::string describe(const GpsAgreement& agreement);

} // namespace corv::pipeline
