#pragma once

// How well the adjusted cameras of a run agree with the GPS positions they were created with:
// the map lands where the adjusted cameras are, so a run whose cameras left their GPS positions
// farther than the GPS can err is placed wrongly and must say so.
#include "graph/ImageGraph.h"

#include <Eigen/Core>

#include <cstdint>
#include <string>

namespace corv::pipeline {

struct GpsAgreement {
    std::uint64_t cameras = 0;     // enabled cameras compared
    std::uint64_t nodes = 0;       // cameras of the graph, placed or not
    double rmsHorizontal = 0.0;    // metres, adjusted centre against GPS
    double maxHorizontal = 0.0;
    double rmsVertical = 0.0;
    double tolerance = 0.0;        // metres the horizontal RMS may reach
    std::uint64_t tiltedCameras = 0;  // enabled cameras looking more than `kMaxNadirTilt` from straight down
    double maxTiltDegrees = 0.0;
    double medianTiltDegrees = 0.0;
    // Where each camera's viewing axis meets the ground plane, against the GPS position: for a
    // nadir flight the photo's centre in the map; 0 without a ground plane.
    double rmsGroundCentre = 0.0;
    bool nadirFlight = false;      // most cameras were created looking straight down

    bool agrees() const { return cameras == 0 || (rmsHorizontal <= tolerance && tiltedCameras == 0); }
};

// Horizontal tolerance: three times the median horizontal GPS accuracy of the cameras, at least 5 m.
constexpr double kMinGpsTolerance = 5.0;
// A camera of a nadir flight tilted beyond this (degrees) from the vertical is implausible.
constexpr double kMaxNadirTilt = 25.0;

// Compares the enabled nodes' positions and viewing directions with their priors (local metric
// frame, z up). The tilt check applies to nadir flights only: those whose median prior tilt is
// below 10 degrees.
// With a ground plane (points x with normal . x = distance; a zero normal for none) the axes'
// ground points are compared too.
GpsAgreement compareWithGps(const graph::ImageGraph& graph, const Eigen::Vector3d& groundNormal = Eigen::Vector3d::Zero(),
                            double groundDistance = 0.0);

// "Camera positions agree with GPS: ..." or "Camera positions disagree with GPS: ..." in one line.
std::string describe(const GpsAgreement& agreement);

} // namespace corv::pipeline
