/*
 * Checks the calibration input before it is used and reports the first problem found by throwing,
 * so a normal return means that every check in the called function passed. The public functions
 * each cover one part of the input and keep no state. Capture shapes have their own function,
 * which throws std::invalid_argument, while the other validators throw std::runtime_error with a
 * message naming the item at fault where one is known. Control points and constraints are tied to
 * the rest of the input through image ids and labels, which must exist in the maps passed along.
 */
#include "kwarel_calibration_impl/InputValidation.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "ioimage/PixelType.h"
#include "sys/file/FileSystem.h"

namespace kwarel::calibration {

// The bound is a small tolerance and not zero: 1e-6 itself fails and 2e-6 passes. The finite test
// is what turns away positive infinity, which would pass the comparison.
bool isStrictlyPositive(double value) { return std::isfinite(value) && value > 1e-6; }

// One component that is too small, infinite or NaN fails the whole vector.
bool isStrictlyPositive(const Eigen::Vector3d& values) {
  return isStrictlyPositive(values.x()) && isStrictlyPositive(values.y()) && isStrictlyPositive(values.z());
}

// Establishes that each capture has at least one image and that its reference index points into
// its own list. validateCaptures does not repeat these checks.
void validateCaptureShapes(const std::vector<Capture>& captures) {
  for (std::size_t i = 0; i < captures.size(); ++i) {
    // Tested first so that an empty capture gets its own message; with no images, index 0 would
    // also fail the next test, as 0 >= 0.
    if (captures[i].images.empty()) throw std::invalid_argument("Capture " + std::to_string(i) + " has no images");
    if (captures[i].referenceImageIndex >= captures[i].images.size())
      throw std::invalid_argument("Capture " + std::to_string(i) + " names no reference image");
  }
}

namespace {

// The value range of the pixel type bounds a caller's range, at least 1 wide for integer types
// and 2^-23 for float.
void validatePixelRange(ioimage::PixelType type, const std::optional<PixelRange>& range, const std::string& path) {
  // A range is optional, and leaving it out is valid.
  if (!range) return;
  const ioimage::PixelRange limits = ioimage::pixelRange(type);
  const float minimumWidth = type == ioimage::PixelType::Float32 ? 1.1920929e-7f : 1.0f;
  // Reversed bounds give a negative width and fail the minimum. For an integer type, 10 to 10.5 is
  // 0.5 wide and is refused, while 10 to 11 is wide enough.
  const float width = range->max - range->min;
  // Written so that a NaN bound fails every test instead of passing them all, which let a range
  // that bounds nothing into the run; a width that overflows (the whole finite range of a float
  // image) is wide enough.
  const bool valid = !std::isnan(width) && width >= minimumWidth && range->min >= limits.min &&
                     range->max <= limits.max;
  if (!valid) throw std::runtime_error("Invalid pixel range for image " + path);
}

// The file tests run from general to specific, so the message names the first cause: a missing
// path is reported as missing and not as unreadable. imagesInCapture is needed only for the
// shutter rule at the end.
void validateImage(const CaptureImage& image, std::size_t imagesInCapture) {
  const sys::file::Path path = sys::file::toPath(image.path);
  if (!sys::file::exists(path)) throw std::runtime_error("Image " + image.path + " does not exist.");
  if (sys::file::isDirectory(path)) throw std::runtime_error("Image " + image.path + " is a directory.");
  if (!sys::file::isReadableFile(path)) throw std::runtime_error("Image " + image.path + " cannot be opened.");
  if (image.multiPage != 0) throw std::runtime_error("Image " + image.path + " is multi-page, not supported.");
  validatePixelRange(image.pixelType, image.pixelRange, image.path);
  if (image.bands.empty()) throw std::runtime_error("Empty bands in image " + image.path);
  // Both 0 and 1 are allowed as weights. The finite test is needed for NaN, which is neither below
  // 0 nor above 1 and would otherwise pass.
  for (const ImageBand& band : image.bands)
    if (!std::isfinite(band.weight) || band.weight < 0.0 || band.weight > 1.0)
      throw std::runtime_error("Invalid weight in image " + image.path);
  // An image with this shutter type is accepted when it is alone in its capture; a second image in
  // the capture makes it an error.
  if (image.shutterType == 1 && imagesInCapture > 1)
    throw std::runtime_error("Rolling shutter is not supported in rigs.");
}

// Marks are keyed by image id, so two entries are always marks in two different images. Only the
// keys of imageIndices are used here. The messages do not name the control point, because the
// caller adds its label.
void validateMarks(const std::map<uint64_t, Mark>& marks, const std::map<uint64_t, uint64_t>& imageIndices) {
  if (marks.size() < 2) throw std::runtime_error("Tie point has only " + std::to_string(marks.size()) + " marks");
  for (const auto& [id, mark] : marks) {
    if (!imageIndices.count(id)) throw std::runtime_error("Tie point has non-existing camera ID " + std::to_string(id));
    if (!isStrictlyPositive(mark.scale)) throw std::runtime_error("Tie point scale must be strictly positive.");
  }
}

// Both ends of a scale or orientation constraint are control points.
template <typename Points>
void requireEnds(const Points& points, const std::string& pointA, const std::string& pointB, const char* kind,
                 const std::string& name) {
  // Loops over pointers to avoid copying the labels. Point A is tested first, so it is the one
  // named when both are missing.
  for (const std::string* label : {&pointA, &pointB})
    if (!points.count(*label))
      throw std::runtime_error("Control point " + *label + " in " + kind + " " + name + " does not exist.");
}

}  // namespace

void validateCaptures(const std::vector<Capture>& captures) {
  for (const Capture& capture : captures) {
    for (const CaptureImage& image : capture.images) validateImage(image, capture.images.size());
    // Position and orientation priors are each optional; one that is given needs all three
    // uncertainties above the tolerance.
    if (capture.position && !isStrictlyPositive(capture.position->uncertainties))
      throw std::runtime_error("Position uncertainties must be positive.");
    if (capture.orientation && !isStrictlyPositive(capture.orientation->uncertainties))
      throw std::runtime_error("Rotation uncertainties must be positive.");
  }
}

// The workspace must already exist, be a directory and be empty, tested in that order because each
// test relies on the one before.
void validateResources(const Resources& resources) {
  if (resources.maxCPUs == 0) throw std::runtime_error("Input setting maxCPUs must be greater than zero.");
  if (resources.maxRamMB == 0) throw std::runtime_error("Input setting maxRamMB must be greater than zero.");
  const std::string& workspace = resources.workspace;
  const sys::file::Path path = sys::file::toPath(workspace);
  if (!sys::file::exists(path)) throw std::runtime_error("Workspace " + workspace + " does not exist.");
  if (!sys::file::isDirectory(path)) throw std::runtime_error("Workspace " + workspace + " is not a directory.");
  // A folder whose entries cannot be listed ends the validation with the listing's own error.
  if (!sys::file::isEmptyDirectory(path)) throw std::runtime_error("Workspace " + workspace + " is not empty.");
}

void validateControlPointConstraints(const ControlPointConstraints& constraints,
                                     const std::map<uint64_t, uint64_t>& imageIndices) {
  for (const auto& [label, point] : constraints.controlPoints) {
    try {
      // The generic lambda serves each control point type in the variant, since all of them have
      // marks.
      std::visit([&imageIndices](const auto& p) { validateMarks(p.marks, imageIndices); }, point);
      // Uncertainties are checked for ground control points only.
      if (const auto* gcp = std::get_if<GroundControlPoint>(&point))
        if (!isStrictlyPositive(gcp->uncertainties))
          throw std::runtime_error("Tie point uncertainty sigma must be strictly positive.");
    } catch (const std::runtime_error& error) {
      // Rethrown with the label in front, so that a message such as "Tie point has only 1 marks"
      // can be traced to its control point.
      throw std::runtime_error("Control point '" + label + "': " + error.what());
    }
  }
  const auto& points = constraints.controlPoints;
  for (const auto& [name, c] : constraints.scaleConstraints) {
    requireEnds(points, c.pointA, c.pointB, "scale constraint", name);
    // A point has zero distance to itself, which could not meet the positive distance required
    // next.
    if (c.pointA == c.pointB)
      throw std::runtime_error("Scale constraint " + name + " has identical control points: " + c.pointA);
    if (!isStrictlyPositive(c.distance)) throw std::runtime_error("Scale constraint " + name + " must be strictly positive.");
    if (!isStrictlyPositive(c.uncertainty))
      throw std::runtime_error("Uncertainties in scale constraint " + name + " must be strictly positive.");
  }
  for (const auto& [name, c] : constraints.orientationConstraints) {
    requireEnds(points, c.pointA, c.pointB, "orientation constraint", name);
    // A point paired with itself defines no direction to constrain.
    if (c.pointA == c.pointB)
      throw std::runtime_error("Orientation constraint " + name + " has identical control points." + c.pointB);
    // The axis is an index from 0 to 2.
    if (c.axis < 0 || c.axis > 2)
      throw std::runtime_error("Orientation constraint " + name + " has invalid axis " + std::to_string(c.axis));
    if (!isStrictlyPositive(c.uncertainty))
      throw std::runtime_error("Uncertainties in orientation constraint " + name + " must be strictly positive.");
  }
}

// The check goes one way: settings for an unknown sensor are an error, while a sensor without
// settings is accepted.
void validateSensorSpecificSettings(const std::unordered_set<uint64_t>& sensorIds,
                                    const std::map<uint64_t, SensorSpecificSettings>& settings) {
  for (const auto& [sensor, entry] : settings)
    if (!sensorIds.count(sensor))
      throw std::runtime_error("Sensor specific settings for sensor " + std::to_string(sensor) +
                               " set, but sensor not present in input cameras.");
}

}  // namespace kwarel::calibration
