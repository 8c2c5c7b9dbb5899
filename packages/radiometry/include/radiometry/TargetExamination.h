#pragma once

#include "radiometry/Correction.h"
#include "radiometry/TargetMeasurement.h"
#include "reflectancetarget/Detection.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace kwarel::radiometry::optical {

struct TargetSuccess {
    reflectancetarget::TargetObservation observation;
    TargetMeasurement measurement;
};

struct TargetFailure {
    ReflectanceTargetFailureReason reason = ReflectanceTargetFailureReason::Unknown;
    std::string message;
};

// Alternative 0: not yet examined.
using TargetResult = std::variant<std::monostate, TargetSuccess, TargetFailure>;

// One image of a candidate capture, as graph building collects it.
struct TargetImageCandidate {
    std::string imagePath;
    uint32_t number = 0;  // identifies the image together with the path
    uint64_t value = 0;   // carried into the choice unchanged
    SensorDescription camera;
    reflectancetarget::ShutterModel shutter;
    uint64_t cameraUid = 0;
    SensorInfo sensorInfo;
    ImageInfo imageInfo;
    LinearTransformation loadingTransformation;
    std::optional<Location> location;
    CorrectionType correctionType = CorrectionType::None;
    TargetResult targetResult;
};

using CandidateCapture = std::vector<TargetImageCandidate>;

struct ChosenTarget {
    std::string imagePath;
    uint32_t number = 0;
    uint64_t value = 0;
    TargetSuccess target;
};

// Examines every image not yet examined, capture by capture; stops when cancel returns true.
void examineTargetImages(std::vector<CandidateCapture>& captures, const std::function<void(float)>& progress,
                         const std::function<bool()>& cancel);
void examineTargetImage(TargetImageCandidate& candidate, bool radiometryPossible);

// The best target image per camera, preferring captures in which every camera sees a target.
std::unordered_map<uint64_t, ChosenTarget> chooseReflectanceTargets(const std::vector<CandidateCapture>& captures,
                                                                    const MessageCallback& messages);

} // namespace kwarel::radiometry::optical
