#pragma once

#include "pipeline/OutputSettings.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/Settings.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace corv::config {
class Config;
}
namespace kwarel::cameracreation {
struct CameraModelInfo;
}

namespace corv::pipeline {

// Stored as 32-bit codes: keep the values.
enum class WorkflowType : std::int32_t { Standard = 0, DetailedDsm = 1, Accurate = 2, CalibrationOnly = 3 };

// "standard", "detailed_dsm", "accurate", "calibration_only"; "unknown" for other values.
std::string toString(WorkflowType workflow);

// Surface-model heights of tile (row, col) into the given array; false when there are none.
using DsmTileLoader = std::function<bool(int row, int col, Eigen::Ref<Eigen::ArrayXXf> heights)>;

// One processing run as the processing worker describes it. The stitching part is the base record,
// laid out as the stitching settings define it: its two output paths outputPathA and outputPathB,
// and the GPU values (occlusion window 1, blend-on-CPU false, minFreeGpuMemoryMb) in its `gpu`
// sub-record. Where the run's own description lists orthomosaicPath and dsmPath as members and the
// GPU values after dsmTileLoader, the stitching record holds: the derived record cannot interleave
// its members with the base's, and the stitching code reads them there. orthomosaicPath() and
// dsmPath() name the two paths (references, not copies, so writes reach the stitching record).
struct Settings : stitching::Settings {
    std::string& orthomosaicPath() { return outputPathA; }
    const std::string& orthomosaicPath() const { return outputPathA; }
    std::string& dsmPath() { return outputPathB; }
    const std::string& dsmPath() const { return outputPathB; }

    // Elevation of stitching when useDsm is set; assigned by the stitching state.
    DsmTileLoader dsmTileLoader;
    // The radiometric correction switch and the weather of the flight, handed to stitching as one record.
    stitching::RadiometricCorrectionSettings radiometry;
    // Default of "compute_rig_relatives": whether the relative poses of multi-camera rigs are computed.
    bool rigAlignment = true;
    // Output coordinate system: "UTM", "local" or a projected system's definition; "cs" replaces it.
    std::string cs;
    WorkflowType workflow = WorkflowType::Standard;
    // Empty: densification chooses.
    std::optional<int> densificationImageScale;
    int densificationPointDensity = 2;
    PipelineDsmSettings dsm;
    // When set the surface model is written as tiles named from this template.
    std::optional<std::string> dsmTileNameTemplate;
};

// Empty when the file reads as a user camera XML file; otherwise the reader's message.
std::optional<std::string> validateCameraDatabase(const std::string& path);

// Replaces each member of `settings` by its key of section "dsm" when present.
void readPipelineDsmSettings(const config::Config& config, PipelineDsmSettings& settings);

// Whether the relative internals of a rig camera are optimised: the configured answer when there is
// one, otherwise true exactly for maker "DJI" with model "M3M".
bool optimizeRigInternals(const std::optional<bool>& configured, const kwarel::cameracreation::CameraModelInfo& info);

} // namespace corv::pipeline
