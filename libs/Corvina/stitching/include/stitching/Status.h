#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corv::stitching {

// Result of a composition run and of each of its tiles; the pipeline treats every value other
// than Success as a failure. Stored as a 32-bit code: keep the values.
enum class Status : std::int32_t {
    Success = 0,
    Cancelled = 1,
    WriteFailed = 4,
    GpuFailed = 5,
    RadiometryFailed = 6,
    CameraMappingFailed = 7,
    ColorBalanceFailed = 8,
    UnknownError = 9,
};

// Inputs the stitching code cannot work with.
class InvalidInputError : public std::logic_error {
public:
    explicit InvalidInputError(const std::string& message) : std::logic_error(message) {}
};

} // namespace corv::stitching
