/*
 * Answers questions about where a camera model came from and adapts a float progress callback to
 * the integer-percent feedback pair used by capture creation. The queries on a source pass it
 * through one range check first, so a value above 7 throws std::logic_error instead of landing in
 * a default branch.
 */
#include "pipeline/CameraModelSource.h"

#include <cstdint>
#include <stdexcept>

namespace corv::pipeline {

namespace {

CameraModelSource checked(CameraModelSource source)
{
    // Cast to unsigned, a negative value becomes huge, so one comparison rejects both ends.
    if (static_cast<std::uint32_t>(source) > 7)
        throw std::logic_error("Invalid CameraModelSource");
    return source;
}

} // namespace

bool isSupported(CameraModelSource source)
{
    switch (checked(source)) {
    case CameraModelSource::database_fuzzy:
    case CameraModelSource::generic_guess:
        return false;
    default:
        return true;
    }
}

bool isFromCameraDatabase(CameraModelSource source)
{
    switch (checked(source)) {
    case CameraModelSource::database:
    case CameraModelSource::user_database:
    case CameraModelSource::legacy_database:
        return true;
    default:
        return false;
    }
}

std::string toString(CameraModelSource source) { return kwarel::cameracreation::cameraModelSourceName(checked(source)); }

kwarel::cameracreation::Feedback ProgressWrapper::makeFeedback(const std::function<bool(float)>& progress, float weight,
                                                               bool& cancelled)
{
    if (!progress)
        return {[](int) {}, [] { return false; }};
    // Percent 50 at weight 0.2 reports 0.1. The caller's flag is held by reference and must
    // outlive the returned pair.
    return {[progress, weight, &cancelled](int percent) {
                cancelled = !progress(static_cast<float>(percent) * weight / 100.0f);
            },
            [&cancelled] { return cancelled; }};
}

} // namespace corv::pipeline
