#include "pipeline/GraphBuilder.h"

#include "coordinates/Coordinates.h"
#include "flatearth/computeHomography.h"
#include "pipeline/DatasetReport.h"
#include "radiometry/Enums.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>

namespace corv::pipeline {

// The graph-building engine is attached behind this facade; until captures are queued the
// builder answers as a run without images (no pending capture, no camera).
GraphBuilder::GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t /*maxThreads*/,
                           const features::FeatureExtractionParameters& /*featureSettings*/,
                           std::uint64_t /*featureExtractionUpdate*/,
                           const utils::CameraDatabasePaths& /*cameraDatabases*/)
    : maxMemoryKb_(maxMemoryKb), model_(std::make_unique<GraphModel>())
{
}

GraphBuilder::~GraphBuilder() = default;

void GraphBuilder::build(const ChunkCallback& /*chunkCallback*/, bool /*dropLargeNadirAngle*/) {}

void GraphBuilder::buildNodesOnly(bool dropLargeNadirAngle)
{
    build([](ProcessChunkStatus) { return true; }, dropLargeNadirAngle);
}

DatasetReport GraphBuilder::datasetReport() const { return DatasetReport{}; }
bool GraphBuilder::hasPendingCaptures() const { return false; }
std::uint64_t GraphBuilder::cameraCount() const { return model_->geolocatedCameras.size(); }
std::uint64_t GraphBuilder::submittedCaptureCount() const { return 0; }
float GraphBuilder::buildProgress() const { return 0.0f; }

void GraphBuilder::setProjectedCoordinateSystem(const std::string& text)
{
    if (text == "UTM") {
        coordinateSystemMode_ = 0;
        return;
    }
    if (text == "local") {
        coordinateSystemMode_ = 1;
        return;
    }
    if (text.empty()) return;
    if (coordinates::isValidDefinition(text, true)) {
        model_->coordinateSystem.emplace(text);
        return;
    }
    CORV_LOG(corv::log::Critical) << "Supplied Projected Coordinate System not supported. UTM will be used.\n" << text;
}

std::int32_t GraphBuilder::overrideCorrectionType(const std::string& text)
{
    const auto type = kwarel::radiometry::optical::correctionTypeFromString(text);
    for (auto& entry : model_->correctionTypes) entry.second = type;
    return static_cast<std::int32_t>(type);
}

void GraphBuilder::setCorrectionType(std::int32_t /*weatherCondition*/) {}

void GraphBuilder::setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate)
{
    optimizeInternals_ = std::move(predicate);
}

void GraphBuilder::setAccurateWorkflow(bool accurate) { accurateWorkflow_ = accurate; }

FeatureCountStatistics GraphBuilder::featureCountStatistics() const
{
    std::vector<std::uint64_t> counts;
    for (const auto& node : model_->graph.nodes())
        if (node.enabled) counts.push_back(node.features.size());
    return pipeline::featureCountStatistics(std::move(counts));
}

GeolocationAccuracyStatistics GraphBuilder::geolocationAccuracyStatistics() const
{
    GeolocationAccuracyStatistics stats;
    std::size_t enabled = 0;
    std::size_t flagged = 0;
    std::array<std::vector<double>, 3> components;
    for (const auto& [index, camera] : model_->geolocatedCameras) {
        if (!camera || !camera->isEnabled()) continue;
        ++enabled;
        if (camera->gpsAccuracyGiven() != 0) ++flagged;
        if (const auto accuracy = camera->gpsAccuracy())
            for (int k = 0; k < 3; ++k) components[k].push_back((*accuracy)[k]);
    }
    if (enabled == 0) return stats;
    stats.withAccuracy = static_cast<float>(components[0].size()) / static_cast<float>(enabled);
    stats.withAccuracyFlag = static_cast<float>(flagged) / static_cast<float>(enabled);
    float* medians[3] = {&stats.medianX, &stats.medianY, &stats.medianZ};
    for (int k = 0; k < 3; ++k) {
        auto& values = components[k];
        if (values.empty()) continue;
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        *medians[k] = static_cast<float>(*middle);
    }
    return stats;
}

void GraphBuilder::setImageCallback(ImageCallback callback)
{
    std::lock_guard lock(listenerMutex_);
    imageCallback_ = std::move(callback);
}

void GraphBuilder::setNodeHomographyListener(NodeHomographyListener listener)
{
    std::lock_guard lock(listenerMutex_);
    listener_ = std::move(listener);
}

bool GraphBuilder::updateNodeHomography(std::uint64_t index, const surface::Plane& plane)
{
    auto& model = *model_;
    if (index >= model.nodeCount()) return false;
    const auto& camera = model.geolocatedCameras.at(index);
    if (!camera || camera->thumbnailRows() == 0) return false;
    const auto& node = model.graph.node(index);
    const Eigen::Vector3d v = node.rotation * Eigen::Vector3d::UnitZ();
    const auto clampedAcos = [](double x) { return std::acos(std::clamp(x, -0.9999999999, 0.9999999999)); };
    const double limit = 0.6981317007977318;
    const double a1 = clampedAcos(plane.normal.dot(v));
    const double a2 = clampedAcos(-v.z());
    const double a3 = clampedAcos(plane.normal.z());
    const bool flat = node.enabled && std::abs(1.0 - plane.normal.norm()) < 1e-12 && M_PI - a1 < limit &&
                      a2 < limit && a3 < limit;
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
    const Eigen::Vector3d world = model.origin() + node.position;
    if (flat) {
        if (!model.coordinateSystem) return false;
        const surface::Plane moved{plane.normal, plane.distance + plane.normal.dot(model.origin())};
        Eigen::Matrix3d h;
        if (!flatearth::computeHomographyGraphNode(camera->thumbnailRows(), camera->thumbnailCols(),
                                                   node.focalLength * camera->thumbnailScale(), world, node.rotation,
                                                   moved, *model.coordinateSystem, h))
            return false;
        homography = h / h(2, 2);
    }
    std::lock_guard lock(listenerMutex_);
    if (listener_ && model.coordinateSystem)
        listener_(camera->captureId(), homography, model.coordinateSystem->metersToLatLng(world.head<2>()), flat);
    return true;
}

void GraphBuilder::updateNodeHomographies(const std::vector<bool>& skip)
{
    const auto count = model_->nodeCount();
    for (std::uint64_t i = 0; i < count; ++i)
        if (i >= skip.size() || !skip[i]) updateNodeHomography(i, model_->groundPlane);
}

void clampNadirAngles(GraphModel& model, std::uint64_t count, const surface::Plane& plane, double maxAngle)
{
    const double t = maxAngle + 0.01;
    const Eigen::Vector3d nadir = -plane.normal;
    for (std::uint64_t i = 0; i < count && i < model.nodeCount(); ++i) {
        auto& node = model.graph.node(i);
        if (!node.enabled) continue;
        const Eigen::Vector3d v = node.rotation * Eigen::Vector3d::UnitZ();
        // Clamped: for an exactly nadir camera the dot product may round past -1.
        const double angle = std::acos(std::clamp(nadir.dot(v), -1.0, 1.0));
        if (!(angle > t)) continue;  // also leaves a NaN angle alone
        CORV_LOG(corv::log::Notice) << "Camera id " << i << " has large angle with nadir: "
                                    << angle * 57.29577951308232 << " degrees";
        Eigen::Vector3d axis = v.cross(nadir);
        if (axis.norm() > 0.0) axis.normalize();
        const double turn = angle - t;
        Eigen::Quaterniond correction(std::cos(turn / 2), std::sin(turn / 2) * axis.x(), std::sin(turn / 2) * axis.y(),
                                      std::sin(turn / 2) * axis.z());
        if (correction.norm() > 0.0) correction.normalize();
        node.rotation = correction * node.rotation;
    }
}

void GraphBuilder::addImagePaths(const std::vector<std::string>& paths, const std::function<bool(float)>& progress)
{
    CORV_LOG(corv::log::Notice) << "Adding image paths for " << paths.size() << " files";
    if (progress) progress(1.0f);
}

void GraphBuilder::removeImagePaths(const std::vector<std::string>& paths)
{
    CORV_LOG(corv::log::Notice) << "Removing image paths for " << paths.size() << " files";
}

FeatureCountStatistics featureCountStatistics(std::vector<std::uint64_t> counts)
{
    if (counts.empty()) return {};
    std::sort(counts.begin(), counts.end());
    return {counts.front(), counts.back(), counts[counts.size() / 2]};
}

} // namespace corv::pipeline
