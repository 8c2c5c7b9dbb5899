#pragma once

#include "image/Image.h"
#include "stitching/CameraMap.h"
#include "stitching/RadiometryReport.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace corv::stitching {

struct CaptureTimeSummaryUtc {
    std::int64_t middle = 0; // seconds since 1970 UTC, 0 when no camera has a timestamp
    std::int64_t duration = 0; // whole seconds between the first and the last capture
};
struct CaptureTimeSummaryText {
    std::string middle; // "%Y:%m:%d %T" of unknown zone, empty when no date-time text parses
    float duration = 0.0f;
};

// The empty orthomosaic image the captures make: the first capture's pixel type (float with
// forceFloat) and its bands, 0 x 0 pixels. Null, after one ERROR line, for no capture, a first
// capture without bands, or captures whose band counts or band types differ; captures of another
// pixel type are only logged.
std::unique_ptr<image::ImageBase> createOrthoImage(const CameraMap& captures, bool forceFloat);

// Logs (NOTICE) "<label>Free disk space [ at <directory>]: <size>" for the folder of `path` (the part
// before its last "/") unless more than bytesNeeded (> 0) bytes are free there.
void logFreeDiskSpace(const std::string& path, bool withDirectory, std::int64_t bytesNeeded, const std::string& label);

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

// The correction type texts of the capture's bands, in band order: one text when all agree, one
// empty text when no band has one.
std::vector<std::string> correctionTypeTexts(
    const std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>& correctionTypes,
    const geocamera::GeolocatedCamera& capture);
// The composition's name for it: the band labels of the run's radiometry report.
inline std::vector<std::string> bandRadiometryLabels(
    const std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash>& correctionTypes,
    const geocamera::GeolocatedCamera& capture)
{
    return correctionTypeTexts(correctionTypes, capture);
}

// "[ " then every element (anything the stream writes, matrices too) followed by one blank, then "]".
template <class T>
std::ostream& writeList(std::ostream& stream, const std::vector<T>& values)
{
    stream << "[ ";
    for (const T& value : values)
        stream << value << ' ';
    return stream << ']';
}
std::ostream& operator<<(std::ostream& stream, const std::vector<float>& values);
std::ostream& operator<<(std::ostream& stream, const std::vector<double>& values);

} // namespace corv::stitching
