#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace corv::stitching {

using CameraMap = std::map<std::uint64_t, const geocamera::GeolocatedCamera*>;

struct CaptureTimeSummaryUtc {
    std::int64_t middle = 0; // seconds since 1970 UTC, 0 when no camera has a timestamp
    std::int64_t duration = 0; // whole seconds between the first and the last capture
};
struct CaptureTimeSummaryText {
    std::string middle; // "%Y:%m:%d %T" of unknown zone, empty when no date-time text parses
    float duration = 0.0f;
};

// Over the enabled cameras with a capture timestamp above 0.
CaptureTimeSummaryUtc captureTimeSummaryUtc(const CameraMap& cameras);
// Over the enabled cameras' date-time texts ("%Y:%m:%d %T", only texts beginning with "2").
CaptureTimeSummaryText captureTimeSummaryText(const CameraMap& cameras);
// Sorted, duplicate-free model texts of the enabled cameras.
std::vector<std::string> makerAndModelTexts(const CameraMap& cameras);

// The results output's names for the three summaries.
inline CaptureTimeSummaryUtc middleCaptureTime(const CameraMap& cameras) { return captureTimeSummaryUtc(cameras); }
inline CaptureTimeSummaryText middleCaptureTimeText(const CameraMap& cameras)
{
    return captureTimeSummaryText(cameras);
}
inline std::vector<std::string> cameraModelList(const CameraMap& cameras) { return makerAndModelTexts(cameras); }

} // namespace corv::stitching
