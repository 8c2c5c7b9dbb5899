#pragma once

#include "cameracreation/CaptureRecords.h"
#include "ioimage/ImageProperties.h"
#include "pipeline/RadiometryHelper.h"
#include "radiometry/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace corv::pipeline {

// (scale, offset) mapping the capture image's pixel range onto [0, 1]. Float32 images and range
// kinds other than fixed and dynamic throw std::runtime_error; a dynamic range uses the full range
// of the pixel type (logged); an empty range gives (0, 0).
std::pair<double, double> linearTransformation(const kwarel::ioimage::BasicImageProperties& properties,
                                               const kwarel::cameracreation::RangeConfig& pixelRange);

// The location of a capture (radians; none without a geographic one) and the radiometry image
// information of its image `cameraIndex`.
std::pair<std::optional<kwarel::radiometry::Location>, kwarel::radiometry::ImageInfo>
radiometryImageInfo(const kwarel::cameracreation::Capture& capture, std::uint64_t cameraIndex);

// Names of the set bits of a missing-information mask (1, 2, 4, 8), joined by ", ".
std::string missingInformationText(std::uint32_t mask);

// One level-3 line per target record: its rig camera, path, outcome and what its image lacks for
// its correction type. A camera UID missing from the table throws std::out_of_range.
void logReflectanceTargets(const TargetResults& results, const CameraTable& cameras);

// The reflectance-target step over records already chosen: runs the detection on every record not
// yet examined, reporting its fraction to `progress` (may be empty; false asks to stop before the
// next image), turns detections lacking reflectance factors into failures and logs every record.
void detectReflectanceTargets(TargetResults& results, const CameraTable& cameras,
                              const std::function<bool(float)>& progress);

// The radiometry inputs of the pending captures: per (rig id, image index) one (sensor information,
// image information, location) per capture, in capture order. Captures carry `capture` (the
// created capture) and `rigId`; the metadata table maps an image's identifier to an entry with its
// `sensorInfo`. A missing identifier throws std::out_of_range.
template <class Captures, class MetadataTable>
RadiometryInputs collectRadiometryInputs(const Captures& pending, const MetadataTable& metadata)
{
    RadiometryInputs inputs;
    for (const auto& c : pending)
        for (std::uint64_t i = 0; i < c.capture.images.size(); ++i) {
            auto [location, image] = radiometryImageInfo(c.capture, i);
            const auto entry = metadata.find(c.capture.images[i].imageUid);
            if (entry == metadata.end())
                throw std::out_of_range("invalid unordered_map<K, T> key");
            inputs[geocamera::RigCameraId{c.rigId, i}].emplace_back(entry->second.sensorInfo, std::move(image),
                                                                     location);
        }
    return inputs;
}

} // namespace corv::pipeline
