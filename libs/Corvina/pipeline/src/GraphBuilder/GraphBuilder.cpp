#include "pipeline/GraphBuilder.h"

#include "coordinates/Coordinates.h"
#include "flatearth/computeHomography.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/DatasetReportBuilder.h"
#include "pipeline/GraphBuilderImpl.h"
#include "radiometry/Enums.h"
#include "utils/Log.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <array>
#include <cmath>

namespace corv::pipeline {

namespace {

// The upper-median statistics of a list of feature counts (all 0 for an empty list).
FeatureCountStatistics featureCountStatistics(std::vector<std::uint64_t> counts)
{
    if (counts.empty()) return {};
    std::sort(counts.begin(), counts.end());
    return {counts.front(), counts.back(), counts[counts.size() / 2]};
}

} // namespace

GraphBuilder::GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t maxThreads,
                           const features::FeatureExtractionParameters& featureSettings,
                           std::uint64_t featureExtractionUpdate, const utils::CameraDatabasePaths& cameraDatabases)
    : impl_(std::make_unique<GraphBuilderImpl>(maxMemoryKb, maxThreads, featureSettings, featureExtractionUpdate,
                                               cameraDatabases))
{
}

GraphBuilder::~GraphBuilder() = default;

GraphModel& GraphBuilder::model() { return impl_->model(); }
const GraphModel& GraphBuilder::model() const { return impl_->model(); }

void GraphBuilder::build(const ChunkCallback& chunkCallback, bool dropLargeNadirAngle)
{
    impl_->build(chunkCallback, dropLargeNadirAngle);
}

void GraphBuilder::buildNodesOnly(bool dropLargeNadirAngle) { impl_->buildNodesOnly(dropLargeNadirAngle); }

DatasetReport GraphBuilder::datasetReport() const
{
    try {
        return impl_->datasetReport();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Failed to retrieve dataset report: " << e.what();
        return DatasetReport{};
    }
}

bool GraphBuilder::hasPendingCaptures() const { return impl_->hasPendingImages(); }
std::uint64_t GraphBuilder::cameraCount() const { return impl_->loadedCaptureCount(); }
std::uint64_t GraphBuilder::submittedCaptureCount() const { return impl_->submittedCaptureCount(); }
float GraphBuilder::buildProgress() const { return impl_->progress(); }
std::uint64_t GraphBuilder::maxMemoryMb() const { return impl_->memoryLimitMb(); }
std::vector<std::string> GraphBuilder::reflectanceTargetImages() const { return impl_->reflectanceTargetImages(); }
void GraphBuilder::setMemoryCeilingMb(std::uint64_t ceilingMb) { impl_->setMemoryCeilingKb(ceilingMb * 1024); }

void GraphBuilder::setProjectedCoordinateSystem(const std::string& text)
{
    if (!impl_->setProjectedCoordinateSystem(text))
        CORV_LOG(corv::log::Critical) << "Supplied Projected Coordinate System not supported. UTM will be used.\n"
                                      << text;
}

std::int32_t GraphBuilder::overrideCorrectionType(const std::string& text)
{
    const auto type = kwarel::radiometry::optical::correctionTypeFromString(text);
    impl_->setCorrectionType(type);
    return static_cast<std::int32_t>(type);
}

void GraphBuilder::setCorrectionType(std::int32_t weatherCondition)
{
    impl_->updateCorrectionTypes(static_cast<stitching::WeatherCondition>(weatherCondition));
}

void GraphBuilder::setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate)
{
    impl_->setOptimizeInternalsPredicate(std::move(predicate));
}

void GraphBuilder::setAccurateWorkflow(bool accurate) { impl_->setAccurateWorkflow(accurate); }

geocamera::PipelineRigManager GraphBuilder::rigManager() const
{
    geocamera::PipelineRigManager manager;
    std::lock_guard lock(impl_->builderMutex());
    manager.internalsOptimizationBySensor = impl_->captureStatisticsRecord().internalsOptimization;
    manager.rigRelativesByRig = impl_->captureStatisticsRecord().rigRelativeSettings;
    return manager;
}

FeatureCountStatistics GraphBuilder::featureCountStatistics() const
{
    std::vector<std::uint64_t> counts;
    for (const auto& node : impl_->model().graph.nodes())
        if (node.enabled) counts.push_back(node.features.size());
    return pipeline::featureCountStatistics(std::move(counts));
}

GeolocationAccuracyStatistics GraphBuilder::geolocationAccuracyStatistics() const
{
    GeolocationAccuracyStatistics stats;
    std::size_t enabled = 0;
    std::size_t flagged = 0;
    std::array<std::vector<double>, 3> components;
    for (const auto& [index, camera] : impl_->model().geolocatedCameras) {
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

void GraphBuilder::setImageCallback(ImageCallback callback) { impl_->setImagesLoadedCallback(std::move(callback)); }

void GraphBuilder::setNodeHomographyListener(NodeHomographyListener listener)
{
    impl_->setGraphCallback(std::move(listener));
}

bool GraphBuilder::updateNodeHomography(std::uint64_t index, const surface::Plane& plane)
{
    auto& model = impl_->model();
    if (index >= model.nodeCount()) return false;
    // A capture whose photo could not be read keeps its node (nodes are made for every capture
    // before the photos load) but never gets a camera. Such a node is skipped (false) instead of
    // failing the lookup with std::out_of_range: updateNodeHomographies runs over every node after
    // each ground-plane estimate, and that exception would end the whole run in the error state
    // over one unreadable photo.
    const auto found = model.geolocatedCameras.find(index);
    if (found == model.geolocatedCameras.end()) return false;
    const auto& camera = found->second;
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
        // The homography and the position are taken in the model's coordinate system. Before one
        // is chosen (a refused definition leaves it empty until the set-up picks UTM) there is
        // nothing to project into: dereferencing the empty optional would be undefined behaviour,
        // a crash or a homography computed from garbage. The node is then reported as failed.
        if (!model.coordinateSystem) return false;
        const surface::Plane moved{plane.normal, plane.distance + plane.normal.dot(model.origin())};
        Eigen::Matrix3d h;
        if (!flatearth::computeHomographyGraphNode(camera->thumbnailRows(), camera->thumbnailCols(),
                                                   node.focalLength * camera->thumbnailScale(), world, node.rotation,
                                                   moved, *model.coordinateSystem, h))
            return false;
        homography = h / h(2, 2);
    }
    // Without a coordinate system the node has no latitude/longitude to convert to (the same empty
    // optional): the listener, which only takes geographic positions, is not called.
    if (model.coordinateSystem)
        impl_->notifyGraphCallback(camera->captureId(), homography,
                                   model.coordinateSystem->metersToLatLng(world.head<2>()), flat);
    return true;
}

void GraphBuilder::updateNodeHomographies(const std::vector<bool>& skip)
{
    const auto count = impl_->model().nodeCount();
    for (std::uint64_t i = 0; i < count; ++i)
        if (i >= skip.size() || !skip[i]) updateNodeHomography(i, impl_->model().groundPlane);
}

void clampNadirAngles(GraphModel& model, std::uint64_t count, const surface::Plane& plane, double maxAngle)
{
    const double t = maxAngle + 0.01;
    const Eigen::Vector3d nadir = -plane.normal;
    // A count past the graph would index nodes that do not exist.
    for (std::uint64_t i = 0; i < count && i < model.nodeCount(); ++i) {
        auto& node = model.graph.node(i);
        if (!node.enabled) continue;
        const Eigen::Vector3d v = node.rotation * Eigen::Vector3d::UnitZ();
        // Clamped: for an exactly nadir camera the dot product may round past -1, and acos would
        // give NaN, which would otherwise turn the camera by a NaN rotation.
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
    impl_->addImagePaths(paths, progress);
}

void GraphBuilder::removeImagePaths(const std::vector<std::string>& paths) { impl_->removeImagePaths(paths); }


} // namespace corv::pipeline
