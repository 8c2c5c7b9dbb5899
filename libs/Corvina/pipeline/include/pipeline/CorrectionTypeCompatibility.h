#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <string>
#include <vector>

namespace corv::pipeline {

// One correction type that does not agree with the others, with the rig cameras that have it.
struct CorrectionTypeCompatibility {
    std::string correctionType;
    bool usingReflectanceTarget = false;
    std::vector<geocamera::RigCameraId> cameras;
};

} // namespace corv::pipeline
