/*
 * Writes the calibration input to the log as readable text: sensor priors, rigs, control points
 * and images. The four functions are independent of each other, change none of their inputs and
 * can be called in whatever order suits the caller. Each line of text is built in a CallbackStream
 * of its own, either a temporary that lives for one statement or a named one when helpers have to
 * add to it. Lookups by sensor id use at(), so the maps passed in must cover the sensors being
 * logged.
 */
#include "kwarel_calibration_impl/InputSummary.h"

#include <Eigen/Core>

#include <cmath>
#include <filesystem>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/SensorParameters.h"

namespace kwarel::calibration {

namespace {

void writeBands(std::ostream& line, const std::vector<std::string>& names) { writeLogList(line, names); }

// The separator is put before each value but the first, so {0.5, 0.25} gives "0.5, 0.25" and an
// empty vector writes nothing.
template <typename T>
void writeSeparated(std::ostream& line, const std::vector<T>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) line << (i ? ", " : "") << values[i];
}

}  // namespace

void logSensorPriors(const SensorModels& sensors, const PixelRangeMap& ranges, const BandNameMap& bandNames,
                     const LogFunction& log) {
  CallbackStream(log) << "Sensor priors:";
  for (const auto& sensor : sensors) {
    const uint64_t id = sensor->id();
    {
      // The inner block ends this stream's lifetime before the resolution line opens its own.
      CallbackStream line(log);
      line << "Sensor " << id << ": " << sensor->name() << " ";
      writeBands(line, bandNames.at(id));
    }
    CallbackStream(log) << "Resolution: " << sensor->width() << "x" << sensor->height();
    CallbackStream(log) << "focal length f in px: " << sensor->focal();
    CallbackStream(log) << "principal point (cx, cy) in px: (" << sensor->principalPointX() << ", "
                        << sensor->principalPointY() << ")";
    // Kept in a local because p and f below point into it.
    const SensorParameters parameters = sensorParameters(*sensor);
    if (const auto* p = std::get_if<camera::PerspectiveParameters>(&parameters)) {
      CallbackStream(log) << "Type: Perspective";
      // Order matters here: indices 0 to 2 are the radial terms and 3 to 4 the tangential ones,
      // which is what both loops index by.
      const double values[5] = {p->k1, p->k2, p->k3, p->t1, p->t2};
      const auto count = static_cast<std::size_t>(p->numberOfDistortionParameters);
      // The parameter count decides how many terms are shown: 2 gives K1 and K2, 5 gives K1 to K3
      // and then T1 and T2.
      for (std::size_t i = 1; i <= std::min<std::size_t>(3, count); ++i)
        CallbackStream(log) << "radial K" << i << ": " << values[i - 1];
      // With a count of 4 only j = 1 passes (3 < 4), so T1 is read from values[3]; with 3 or fewer
      // no tangential line appears.
      for (std::size_t j = 1; j + 2 < std::min<std::size_t>(5, count); ++j)
        CallbackStream(log) << "tangential T" << j << ": " << values[j + 2];
    } else if (const auto* f = std::get_if<camera::FisheyeParameters>(&parameters)) {
      CallbackStream(log) << "Type: Fisheye";
      {
        CallbackStream line(log);
        line << "polynomial coefficients: ";
        writeSeparated(line, f->polynomial);
      }
      CallbackStream(log) << "Affine transform (c,d,e,f): " << f->c << ", " << f->d << ", " << f->e << ", " << f->f;
    }
    const auto& weights = ranges.at(id).weights;
    CallbackStream line(log);
    line << "Band weights: ";
    // Copied into a vector because writeSeparated accepts nothing else.
    writeSeparated(line, std::vector<float>(weights.begin(), weights.end()));
  }
}

void logRigs(const CameraImageVector& cameras, const BandNameMap& bandNames, const LogFunction& log) {
  // Without rigs not even the heading is logged.
  if (cameras.rigs.empty()) return;
  CallbackStream(log) << "Rigs:";
  for (const CameraRig& rig : cameras.rigs) {
    {
      CallbackStream line(log);
      line << rig.name << " reference sensor " << rig.referenceSensorId << " bands ";
      writeBands(line, bandNames.at(rig.referenceSensorId));
    }
    for (const RigRelative& relative : rig.relatives) {
      {
        CallbackStream line(log);
        line << "Secondary sensor " << relative.sensorId << " bands ";
        writeBands(line, bandNames.at(relative.sensorId));
      }
      // Converts radians to degrees for the reader, so an angle of 0.5 is shown as about 28.65.
      const Eigen::Vector3d degrees = relative.rotation.angles() * (180.0 / M_PI);
      CallbackStream(log) << "    Relative rotation " << degrees;
      CallbackStream(log) << "    Relative translation " << relative.translation;
    }
  }
}

void logControlPointSummary(const PointTrackControlVector& controls, const LogFunction& log) {
  if (controls.size() == 0) return;
  CallbackStream(log) << controls.size() << " control points:";
  for (const PointTrackControl& control : controls.points)
    CallbackStream(log) << " label \"" << control.label << "\" type " << toString(control.type) << " "
                        << control.observations.size() << " clicks";
}

void logImageSummary(const CameraImageVector& cameras, const FeatureSet& features,
                     const std::map<uint64_t, RigSecondaryProcType>& rigTypes, const LoggerCallbacks& logger) {
  // The index i selects both the image and its keypoint count, so the feature set must be in the
  // same order as the images.
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CameraImage& image = cameras[i];
    const bool secondary = image.isRigSecondary();
    CallbackStream line(logger.trace);
    line << "Image " << i << " " << std::filesystem::path(image.path).filename().string()
         << " enabled: " << (image.status == Enabled ? 1 : 0) << ", number of features: " << features.keypointCount(i)
         << ", is rig secondary: " << (secondary ? 1 : 0) << ", secondary processing mode: "
         << (secondary ? toString(rigTypes.at(image.sensorId())) : std::string("N/A"));
  }
}

}  // namespace kwarel::calibration
