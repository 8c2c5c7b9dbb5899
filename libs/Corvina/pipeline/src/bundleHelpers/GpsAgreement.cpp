#include "pipeline/GpsAgreement.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

namespace corv::pipeline {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

double tiltDegrees(const Eigen::Quaterniond& rotation)
{
    const Eigen::Vector3d view = rotation * Eigen::Vector3d::UnitZ();
    return std::acos(std::clamp(-view.z() / std::max(view.norm(), 1e-12), -1.0, 1.0)) * kDegrees;
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

GpsAgreement compareWithGps(const graph::ImageGraph& graph, const Eigen::Vector3d& groundNormal, double groundDistance)
{
    GpsAgreement a;
    double sumH = 0.0, sumV = 0.0, sumGround = 0.0;
    std::uint64_t grounded = 0;
    std::vector<double> accuracies, priorTilts, tilts;
    a.nodes = graph.nodeCount();
    for (const auto& node : graph.nodes()) {
        if (!node.enabled) continue;
        ++a.cameras;
        const Eigen::Vector3d d = node.position - node.priorPosition;
        const double h = d.head<2>().norm();
        sumH += h * h;
        sumV += d.z() * d.z();
        a.maxHorizontal = std::max(a.maxHorizontal, h);
        if (node.gpsAccuracy.head<2>().norm() > 0.0) accuracies.push_back(node.gpsAccuracy.head<2>().norm());
        priorTilts.push_back(tiltDegrees(node.priorRotation));
        const Eigen::Vector3d view = node.rotation * Eigen::Vector3d::UnitZ();
        const double towards = groundNormal.dot(view);
        if (groundNormal.norm() > 0.0 && std::abs(towards) > 1e-9) {
            const double t = (groundDistance - groundNormal.dot(node.position)) / towards;
            if (t > 0.0) {
                const Eigen::Vector3d ground = node.position + t * view;
                sumGround += (ground - node.priorPosition).head<2>().squaredNorm();
                ++grounded;
            }
        }
        tilts.push_back(tiltDegrees(node.rotation));
    }
    if (a.cameras == 0) return a;
    const auto n = static_cast<double>(a.cameras);
    a.rmsHorizontal = std::sqrt(sumH / n);
    a.rmsVertical = std::sqrt(sumV / n);
    a.tolerance = std::max(kMinGpsTolerance, 3.0 * median(accuracies));
    a.nadirFlight = median(priorTilts) < 10.0;
    a.medianTiltDegrees = median(tilts);
    if (grounded > 0) a.rmsGroundCentre = std::sqrt(sumGround / static_cast<double>(grounded));
    if (a.nadirFlight)
        for (const double tilt : tilts) {
            a.maxTiltDegrees = std::max(a.maxTiltDegrees, tilt);
            if (tilt > kMaxNadirTilt) ++a.tiltedCameras;
        }
    return a;
}

std::string describe(const GpsAgreement& a)
{
    std::ostringstream out;
    out << std::fixed << std::setprecision(1) << "Camera positions " << (a.agrees() ? "agree" : "disagree")
        << " with GPS: " << a.cameras << " of " << a.nodes << " cameras placed, horizontal RMS " << a.rmsHorizontal << " m (max "
        << a.maxHorizontal << " m, tolerance " << a.tolerance << " m), vertical RMS " << a.rmsVertical << " m";
    if (a.rmsGroundCentre > 0.0) out << ", image centres on the ground RMS " << a.rmsGroundCentre << " m";
    if (a.nadirFlight)
        out << ", " << a.tiltedCameras << " cameras tilted more than " << kMaxNadirTilt << " degrees from nadir (median "
            << a.medianTiltDegrees << ", max " << a.maxTiltDegrees << ")";
    return out.str();
}

} // namespace corv::pipeline
