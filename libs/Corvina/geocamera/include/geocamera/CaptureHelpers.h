/*
 * Declares the steps that turn capture records into this library's own camera types. Bands are
 * gathered per image first, and that nested list has the type rigCamerasFromCapture takes beside
 * the same images. Location comes in two forms, one that keeps the error text and one that reduces
 * each failure to a NaN position.
 */
#pragma once

#include "cameracreation/CaptureRecords.h"
#include "geocamera/RigCamera.h"

#include <Eigen/Geometry>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace corv::geocamera {

struct LocationValue {
    std::optional<Eigen::Vector3d> accuracy;
    // Eigen leaves a default-constructed vector uninitialised, so fill this before reading it;
    // accuracy, by contrast, starts empty.
    Eigen::Vector3d position;  // latitude, longitude (degrees), height
};
// Nothing (no location), an error text, or the location.
using CaptureLocationResult = std::variant<std::monostate, std::string, LocationValue>;

struct RigInputs {
    std::vector<rig::RigCamera> cameras;
    std::vector<Eigen::Matrix3d> initialRelatives;
};

std::vector<image::BandInfo> bandsOfCameraImage(const kwarel::cameracreation::CaptureImage& image);
std::vector<std::vector<image::BandInfo>> bandsOfCameraImages(
    const std::vector<kwarel::cameracreation::CaptureImage>& images);
RigInputs rigCamerasFromCapture(const std::vector<kwarel::cameracreation::CaptureImage>& images,
                                std::vector<std::vector<image::BandInfo>> bands);
// Test which alternative is held before reading it: std::get on the wrong one throws
// std::bad_variant_access.
CaptureLocationResult captureLocation(const std::optional<kwarel::cameracreation::Location>& location);
// Position (NaN, NaN, 0) without accuracy when there is no usable location.
LocationValue optionalCaptureLocation(const std::optional<kwarel::cameracreation::Location>& location);
Eigen::Quaterniond orientationFromCapture(const std::optional<kwarel::cameracreation::Orientation>& orientation);
// The caller owns the returned database.
std::unique_ptr<kwarel::cameracreation::InternalsDatabase> makeInternalsDatabase(const std::string& path,
                                                                                  bool fromUserXml);
std::unique_ptr<kwarel::cameracreation::InternalsDatabase> makeEmptyInternalsDatabase();

} // namespace corv::geocamera
