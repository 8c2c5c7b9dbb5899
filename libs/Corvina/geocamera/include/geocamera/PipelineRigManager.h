#pragma once

#include "cameracreation/CaptureRecords.h"
#include "geocamera/GeolocatedCamera.h"
#include "geocamera/RigManager.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::geocamera {

struct LoadOptions {
    bool makeThumbnail = false;  // never set without loadImages
    bool unused1 = false;
    bool unused2 = false;
    bool loadImages = false;
};

constexpr unsigned kThumbnailWidth = 200;

// The rig manager's optimisation choices from the camera database, as the calibration reads
// them: per sensor ("None", "Leading", "AllPrior", "All" as 0 to 3) and per rig (relatives mode
// 0 to 3 and the ignore flag).
struct PipelineRigManager {
    std::unordered_map<uint64_t, int> internalsOptimizationBySensor;
    std::unordered_map<uint64_t, kwarel::cameracreation::RigRelativeSettings> rigRelativesByRig;
};

// One capture as a geolocated camera with its rig aligned; null (reason logged) when it cannot be made.
std::unique_ptr<GeolocatedCamera> createGeolocatedCamera(RigManager& rigManager,
                                                         const kwarel::cameracreation::Capture& capture,
                                                         const std::vector<image::BandInfo>& bands, int32_t pixelType,
                                                         uint64_t rigId, const LoadOptions& options);
std::string makerAndModelName(const kwarel::cameracreation::CameraModelInfo& info);

} // namespace corv::geocamera
