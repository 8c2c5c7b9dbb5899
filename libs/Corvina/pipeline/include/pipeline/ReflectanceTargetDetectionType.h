#pragma once

#include <cstdint>

namespace corv::pipeline {

// The application's enum of the same name carries the same numbers.
enum class ReflectanceTargetDetectionType : std::int32_t {
    NONE = 0,
    ALL_CAMERAS = 1,
    SOME_BUT_NOT_ALL_CAMERAS = 2,
    ALL_CAMERAS_BUT_MISSING_REFLECTANCE = 3,
    ALL_CAMERAS_BUT_SOME_INCOMPATIBLE = 4,
    ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE = 5,
};

} // namespace corv::pipeline
