/*
 * Converts, checks and fills in settings for the pipeline: workflow names, a trial load of the
 * user camera file, values from the configuration and the default for rig internals. The functions
 * share no state.
 */
#include "pipeline/Settings.h"

#include "cameracreation/CameraDatabaseRecords.h"
#include "geocamera/CaptureHelpers.h"
#include "utils/Config.h"

#include <exception>

namespace corv::pipeline {

std::string toString(WorkflowType workflow)
{
    switch (workflow) {
    case WorkflowType::Standard: return "standard";
    case WorkflowType::DetailedDsm: return "detailed_dsm";
    case WorkflowType::Accurate: return "accurate";
    case WorkflowType::CalibrationOnly: return "calibration_only";
    }
    return "unknown";
}

// An empty result means success: the database is built only to see whether that throws, then
// discarded, and the exception text is returned.
std::optional<std::string> validateCameraDatabase(const std::string& path)
{
    // The user camera file is the XML file that processing reads (the graph builder hands it on as XML).
    try {
        geocamera::makeInternalsDatabase(path, true);
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

void readPipelineDsmSettings(const config::Config& config, PipelineDsmSettings& settings)
{
    config.getIfPresent("dsm", "pcl_resolution_scale_factor", settings.pcl_resolution_scale_factor);
    config.getIfPresent("dsm", "smoothing_median_radius", settings.smoothing_median_radius);
    config.getIfPresent("dsm", "interpolation_measurement_count", settings.interpolation_measurement_count);
}

bool optimizeRigInternals(const std::optional<bool>& configured, const kwarel::cameracreation::CameraModelInfo& info)
{
    // An explicit choice wins, even false. Otherwise make and model must both be present and match
    // exactly, case included.
    if (configured) return *configured;
    return info.make && info.model && *info.make == "DJI" && *info.model == "M3M";
}

} // namespace corv::pipeline
