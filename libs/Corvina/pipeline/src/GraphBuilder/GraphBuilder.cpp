#include "pipeline/GraphBuilder.h"

#include "coordinates/Coordinates.h"
#include "pipeline/DatasetReport.h"
#include "radiometry/Enums.h"
#include "utils/Log.h"

#include <algorithm>

namespace corv::pipeline {

// The graph-building engine is attached behind this facade; until captures are queued the
// builder answers as a run without images (no pending capture, no camera).
GraphBuilder::GraphBuilder(std::uint64_t maxMemoryKb, std::uint64_t /*maxThreads*/,
                           const features::FeatureExtractionParameters& /*featureSettings*/,
                           std::uint64_t /*featureExtractionUpdate*/,
                           const utils::CameraDatabasePaths& /*cameraDatabases*/)
    : maxMemoryKb_(maxMemoryKb)
{
}

GraphBuilder::~GraphBuilder() = default;

void GraphBuilder::build(const ChunkCallback& /*chunkCallback*/, bool /*dropLargeNadirAngle*/) {}

void GraphBuilder::buildNodesOnly(bool dropLargeNadirAngle)
{
    build([](std::int32_t) { return true; }, dropLargeNadirAngle);
}

DatasetReport GraphBuilder::datasetReport() const { return DatasetReport{}; }
bool GraphBuilder::hasPendingCaptures() const { return false; }
std::uint64_t GraphBuilder::cameraCount() const { return 0; }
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
        projectedDefinition_ = text;
        return;
    }
    CORV_LOG(corv::log::Critical) << "Supplied Projected Coordinate System not supported. UTM will be used.\n" << text;
}

std::int32_t GraphBuilder::overrideCorrectionType(const std::string& text)
{
    return static_cast<std::int32_t>(kwarel::radiometry::optical::correctionTypeFromString(text));
}

void GraphBuilder::setCorrectionType(std::int32_t /*weatherCondition*/) {}

void GraphBuilder::setOptimizeInternalsPredicate(OptimizeInternalsPredicate predicate)
{
    optimizeInternals_ = std::move(predicate);
}

void GraphBuilder::setAccurateWorkflow(bool accurate) { accurateWorkflow_ = accurate; }

FeatureCountStatistics GraphBuilder::featureCountStatistics() const { return pipeline::featureCountStatistics({}); }

GeolocationAccuracyStatistics GraphBuilder::geolocationAccuracyStatistics() const { return {}; }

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
