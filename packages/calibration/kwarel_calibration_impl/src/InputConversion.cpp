/*
 * Turns captures, their sensors and the control point input into the structures the calibration
 * works on. Images are addressed by a flat index, counted through the captures and their images in
 * order, so the functions that produce or use it have to be given the same capture list.
 * orderCaptures() sets that order and therefore belongs before them. Rigs are formed from captures
 * with two or more images, one for each set of sensors, and control point marks reach their images
 * through the id-to-index map.
 */
#include "kwarel_calibration_impl/InputConversion.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <stdexcept>

#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

// A capture without images gives the largest uint64 value and so sorts behind all others.
uint64_t smallestSensorId(const Capture& capture) {
  uint64_t smallest = ~uint64_t{0};
  for (const CaptureImage& image : capture.images) smallest = std::min(smallest, image.sensor.id);
  return smallest;
}

// No lexical clean-up takes place: "a/../b" stays as written.
std::string normalisedPath(const std::string& path) { return std::filesystem::path(path).string(); }

// Removes at most one full turn: 3.5 becomes about -2.78, while 10 becomes 3.72 and still lies
// above pi. Both pi and -pi are kept.
double wrapOnce(double radians) {
  if (radians > M_PI) return radians - 2.0 * M_PI;
  if (radians < -M_PI) return radians + 2.0 * M_PI;
  return radians;
}

// Accepts 0 and 1; any other type throws, so an unknown shutter stops the conversion.
ShutterModel shutterModel(int shutterType) {
  switch (shutterType) {
    case 0: return ShutterModel::GlobalShutter;
    case 1: return ShutterModel::RollingShutterLinear;
    default: throw std::out_of_range("invalid map<K, T> key");
  }
}

// The rotation whose transposed matrix the three angles give.
Rotation transposedRotation(const Eigen::Vector3d& angles) {
  Rotation rotation;
  rotation.setInverseAngles(angles);
  return rotation;
}

// Both halves are needed, since makeRig() reads position and orientation without a further test.
bool hasRelatives(const CaptureImage& image) {
  return image.sensor.rigRelativePosition.has_value() && image.sensor.rigRelativeOrientation.has_value();
}


// The images of a capture by sensor id (stable), the reference index following its image.
void orderCaptureImages(Capture& capture) {
  // Positions are sorted instead of the images, so the reference can be found by its old position.
  // Sensors 7, 3, 5 with reference 0 give the order 1, 2, 0, and the reference becomes 2.
  std::vector<std::size_t> order(capture.images.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&capture](std::size_t a, std::size_t b) {
    return capture.images[a].sensor.id < capture.images[b].sensor.id;
  });
  std::vector<CaptureImage> sorted;
  sorted.reserve(order.size());
  // Stays one past the end when the old index matched no image, so the checked access in makeRig()
  // throws and no wrong image is taken as reference.
  uint64_t reference = capture.images.size();
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k] == capture.referenceImageIndex) reference = k;
    sorted.push_back(std::move(capture.images[order[k]]));
  }
  capture.images = std::move(sorted);
  capture.referenceImageIndex = reference;
}

}  // namespace

// Orders the images inside each capture, then the captures by their smallest sensor id and, for
// equal ids, by time. Both sorts are stable, so ties keep their input order.
std::vector<Capture> orderCaptures(std::vector<Capture> captures) {
  for (Capture& capture : captures) orderCaptureImages(capture);
  std::stable_sort(captures.begin(), captures.end(), [](const Capture& a, const Capture& b) {
    const uint64_t ka = smallestSensorId(a), kb = smallestSensorId(b);
    if (ka != kb) return ka < kb;
    return a.time < b.time;
  });
  return captures;
}

std::unordered_set<uint64_t> collectSensorIds(const std::vector<Capture>& captures) {
  std::unordered_set<uint64_t> ids;
  for (const Capture& capture : captures)
    for (const CaptureImage& image : capture.images) ids.insert(image.sensor.id);
  return ids;
}

// Sensors of captures whose images, apart from the reference, all carry a relative position and
// orientation. An incomplete capture is passed over here, whereas makeRig() throws for one.
std::unordered_set<uint64_t> collectRigSensorIds(const std::vector<Capture>& captures) {
  std::unordered_set<uint64_t> ids;
  for (const Capture& capture : captures) {
    if (capture.images.size() < 2) continue;
    bool complete = true;
    for (std::size_t i = 0; i < capture.images.size(); ++i)
      if (i != capture.referenceImageIndex && !hasRelatives(capture.images[i])) complete = false;
    if (!complete) continue;
    for (const CaptureImage& image : capture.images) ids.insert(image.sensor.id);
  }
  return ids;
}

// The counter advances even when an id is already present, and the first index is kept: ids 40,
// 41, 40, 42 give 0, 1 and 3 for 40, 41 and 42. The indices thus stay equal to the positions in
// makeCameraImageVector().
std::map<uint64_t, uint64_t> mapImageIdsToIndices(const std::vector<Capture>& captures) {
  std::map<uint64_t, uint64_t> indices;
  uint64_t flat = 0;
  for (const Capture& capture : captures)
    for (const CaptureImage& image : capture.images) indices.emplace(image.id, flat++);
  return indices;
}

// The last image of a sensor decides, both for the weights and for the range of its pixel type.
PixelRangeMap makePixelRangesAndWeights(const std::vector<Capture>& captures) {
  PixelRangeMap ranges;
  for (const Capture& capture : captures)
    for (const CaptureImage& image : capture.images) {
      ioimage::converters::PixelRangeAndWeightsConfig& entry = ranges[image.sensor.id];
      const auto type = static_cast<int32_t>(image.pixelType);
      if (image.pixelRange)
        entry.pixelRanges[type] = *image.pixelRange;
      else
        entry.pixelRanges.erase(type);
      entry.weights.resize(image.bands.size());
      for (std::size_t b = 0; b < image.bands.size(); ++b) entry.weights[b] = image.bands[b].weight;
    }
  return ranges;
}

// Here the first image of a sensor decides, and later ones are not looked at. A band without a
// name is listed as "unknown", so the list keeps one entry per band.
BandNameMap makeBandNames(const std::vector<Capture>& captures) {
  BandNameMap names;
  for (const Capture& capture : captures)
    for (const CaptureImage& image : capture.images) {
      if (names.count(image.sensor.id)) continue;
      std::vector<std::string> list;
      for (const ImageBand& band : image.bands) list.push_back(band.name.value_or("unknown"));
      names.emplace(image.sensor.id, std::move(list));
    }
  return names;
}

GeoCorrectionMap makeGeoCorrections(const std::vector<Capture>& captures) {
  GeoCorrectionMap corrections;
  for (const uint64_t id : collectSensorIds(captures)) corrections[id] = GeoCorrection{};
  return corrections;
}

// One entry per image in flat order, so an entry's position is the image's index.
std::vector<FeatureExtractionImageInfo> makeFeatureExtractionImageInfos(const std::vector<Capture>& captures) {
  std::vector<FeatureExtractionImageInfo> infos;
  for (const Capture& capture : captures)
    for (const CaptureImage& image : capture.images)
      infos.push_back({normalisedPath(image.path), image.sensor.id, static_cast<int32_t>(image.pixelType)});
  return infos;
}

// Keyed by flat image index; the images of a capture share its height, and a capture without one
// gives 0.
HeightMap makeImageHeights(const std::vector<Capture>& captures) {
  HeightMap heights;
  std::size_t flat = 0;
  for (const Capture& capture : captures)
    for (std::size_t i = 0; i < capture.images.size(); ++i) heights[flat++] = capture.height.value_or(0.0);
  return heights;
}

// The hash depends on the order of its input, so the ids are sorted first: sensors {5, 3} and {3,
// 5} give the same key and thereby the same rig.
uint64_t rigKey(const Capture& capture) {
  std::vector<uint64_t> sensors;
  for (const CaptureImage& image : capture.images) sensors.push_back(image.sensor.id);
  std::sort(sensors.begin(), sensors.end());
  return boost::hash_range(sensors.begin(), sensors.end());
}

// Describes each image but the reference relative to it, in image order. makeCameraImageVector()
// numbers the secondaries by the same rule, so the two have to change together. Throws when the
// reference index is out of range or an image lacks its relatives.
CameraRig makeRig(const Capture& capture) {
  const CaptureImage& reference = capture.images.at(capture.referenceImageIndex);
  CameraRig rig;
  rig.name = std::to_string(reference.sensor.id);
  rig.referenceSensorId = reference.sensor.id;
  for (std::size_t i = 0; i < capture.images.size(); ++i) {
    if (i == capture.referenceImageIndex) continue;
    const CaptureImage& image = capture.images[i];
    if (!hasRelatives(image)) throw std::invalid_argument("Capture does not have rig relatives");
    const auto& [angles, angleAccuracies] = *image.sensor.rigRelativeOrientation;
    const auto& [translation, translationAccuracies] = *image.sensor.rigRelativePosition;
    rig.relatives.emplace_back(image.sensor.id, transposedRotation(angles), translation, angleAccuracies,
                               translationAccuracies);
  }
  return rig;
}

namespace {

// One rig per rig key among the captures with at least two images, in capture order; the rig
// index of each key.
std::map<uint64_t, int32_t> makeRigs(const std::vector<Capture>& captures, std::vector<CameraRig>& rigs) {
  std::map<uint64_t, int32_t> rigIndexOfKey;
  for (const Capture& capture : captures) {
    if (capture.images.size() < 2) continue;
    const uint64_t key = rigKey(capture);
    // The first capture with a key defines the rig; the relatives recorded in later captures of
    // the same sensors are not read.
    if (rigIndexOfKey.count(key)) continue;
    rigIndexOfKey.emplace(key, static_cast<int32_t>(rigs.size()));
    rigs.push_back(makeRig(capture));
  }
  return rigIndexOfKey;
}

// The marks as observations, in ascending image-id order.
std::vector<PointTrackObservation> makeObservations(const std::map<uint64_t, Mark>& marks,
                                                    const std::map<uint64_t, uint64_t>& imageIndices) {
  std::vector<PointTrackObservation> observations;
  for (const auto& [id, mark] : marks) {
    const auto found = imageIndices.find(id);
    // A mark on an image that is not among the captures fails the conversion and is not dropped.
    if (found == imageIndices.end()) throw std::out_of_range("invalid map<K, T> key");
    PointTrackObservation observation;
    observation.imageIndex = static_cast<int32_t>(found->second);
    observation.pixel = Eigen::Vector2d(mark.x, mark.y);
    observation.scale = mark.scale;
    observation.reprojectionWeight = 1.0;
    observations.push_back(observation);
  }
  return observations;
}

}  // namespace

// Builds one camera per image in flat order, with its start pose, priors and place in the rig.
// Images without a recorded position get no geolocation, and a sensor with no matching camera
// model throws.
CameraImageVector makeCameraImageVector(const std::vector<Capture>& captures,
                                        const std::map<uint64_t, RigSecondaryProcType>& rigOptimization) {
  CameraImageVector cameras;
  const std::map<uint64_t, int32_t> rigIndexOfKey = makeRigs(captures, cameras.rigs);
  for (const Capture& capture : captures) {
    // Captures with a single image carry -1 and skip the rig set-up below. For the others the key
    // was entered by makeRigs(), which applies the same size test.
    const int32_t rigIndex = capture.images.size() < 2 ? -1 : rigIndexOfKey.at(rigKey(capture));
    // The flat index of the capture's first image, taken before any of them is appended; the
    // reference's flat index is counted from it.
    const auto firstFlat = static_cast<int64_t>(cameras.images.size());
    OpkPrior prior;
    if (capture.orientation) {
      const Eigen::Vector3d& a = capture.orientation->angles;
      const Eigen::Vector3d& s = capture.orientation->uncertainties;
      prior = OpkPrior(wrapOnce(a.x()), wrapOnce(a.y()), wrapOnce(a.z()), Radians, true)
                  .withAccuracies(s.x(), s.y(), s.z(), Radians);
    }
    // These accuracies hold when no position was recorded. Otherwise the larger of x and y stands
    // for the horizontal, so 0.02 and 0.05 give 0.05.
    double horizontal = 5.0, vertical = 5.0;
    if (capture.position) {
      const Eigen::Vector3d& u = capture.position->uncertainties;
      horizontal = u.y() > u.x() ? u.y() : u.x();
      vertical = u.z();
    }
    for (std::size_t i = 0; i < capture.images.size(); ++i) {
      const CaptureImage& image = capture.images[i];
      const std::shared_ptr<AbstractCamera> model = createCameraModel(image.sensor);
      if (!model) throw std::runtime_error("No known model specific parameter set type.");
      CameraImage camera(normalisedPath(image.path), CalibCamera(*model, image.id, shutterModel(image.shutterType)),
                         horizontal, vertical, prior, capture.time, true);
      CameraExternals& externals = camera.camera->externals();
      // The pose the recorded (photogrammetric) angles mean, the one the bundle's orientation
      // prior ties the camera to.
      Rotation initial;
      initial.setAnglesTransposed(prior.omegaRadians(), prior.phiRadians(), prior.kappaRadians());
      externals.setRotation(initial, true);
      if (capture.position) {
        const Eigen::Vector3d& p = capture.position->coordinates;
        camera.setGeolocation(p.x(), p.y(), p.z());
        externals.setPosition(p, true);
      }
      // Rolling-shutter cameras are calibrated with their readout motion; a recorded motion is
      // its starting value, so the photos' rows are not placed as if exposed at one instant.
      if (image.shutterType == 1 && image.rollingShutterMotion && externals.numberOfParameters() >= 9) {
        // The whole parameter block is copied and slots 6 to 8 are replaced, so the pose set just
        // above is kept. The size test in the condition keeps these writes inside the block.
        std::vector<double> values(externals.parameters(), externals.parameters() + externals.numberOfParameters());
        for (int k = 0; k < 3; ++k) values[6 + k] = (*image.rollingShutterMotion)[k];
        externals.setParameters(values.data(), OptimExtType::All, true);
      }
      if (rigIndex >= 0) {
        const auto reference = static_cast<std::size_t>(capture.referenceImageIndex);
        // The position in the rig's list of relatives, which leaves out the reference: with
        // reference 1 of three images, image 0 gets 0, image 1 gets -1 and image 2 gets 1.
        const int32_t secondary = i == reference ? -1 : static_cast<int32_t>(i < reference ? i : i - 1);
        camera.setRig(rigIndex, secondary, firstFlat + static_cast<int64_t>(reference));
      }
      cameras.images.push_back(std::move(camera));
    }
  }
  // Runs after the loop, when the rigs and the images that refer to them are complete.
  cameras.applyRigProcessingTypes(rigOptimization, 0.1);
  return cameras;
}

// Turns the labelled points into tracks and the constraints between labels into constraints
// between track numbers. A constraint that names an unknown label throws, as does a mark on an
// unknown image.
ControlPointRecords makeControlPointConstraints(const ControlPointConstraints& constraints,
                                                const std::map<uint64_t, uint64_t>& imageIndices) {
  ControlPointRecords out;
  std::map<std::string, uint64_t> trackOfLabel;
  // The position of the track in the output list, which the constraints use to refer to it; it has
  // to advance once per point appended.
  uint64_t k = 0;
  for (const auto& [label, point] : constraints.controlPoints) {
    PointTrackControl track;
    track.label = label;
    track.number = k;
    track.id = -1;
    track.useInBundle = true;
    const std::map<uint64_t, Mark>* marks = nullptr;
    if (const auto* gcp = std::get_if<GroundControlPoint>(&point)) {
      track.type = GCP3D;
      // The three positions start out equal to the surveyed one, whereas a tie point has none: its
      // positions and accuracy are zeroed and it is neither active nor measured.
      track.referencePosition = gcp->position;
      track.measuredPosition = gcp->position;
      track.position = gcp->position;
      track.accuracy = gcp->uncertainties;
      track.active = true;
      track.measured = true;
      marks = &gcp->marks;
    } else {
      const TiePoint& tiePoint = std::get<TiePoint>(point);
      track.type = MTP;
      track.referencePosition.setZero();
      track.measuredPosition.setZero();
      track.position.setZero();
      track.accuracy.setZero();
      track.active = false;
      track.measured = false;
      marks = &tiePoint.marks;
    }
    track.observations = makeObservations(*marks, imageIndices);
    trackOfLabel.emplace(label, k);
    out.controlPoints.points.push_back(std::move(track));
    ++k;
  }
  const auto trackOf = [&trackOfLabel](const std::string& label) {
    const auto found = trackOfLabel.find(label);
    if (found == trackOfLabel.end()) throw std::out_of_range("invalid map<K, T> key");
    return found->second;
  };
  for (const auto& [name, c] : constraints.scaleConstraints) {
    types::ScaleConstraint record;
    record.firstPoint = trackOf(c.pointA);
    record.secondPoint = trackOf(c.pointB);
    record.distance = c.distance;
    record.distanceAccuracy = c.uncertainty;
    record.name = name;
    out.scaleConstraints.push_back(std::move(record));
  }
  for (const auto& [name, c] : constraints.orientationConstraints) {
    types::OrientationConstraint record;
    record.firstPoint = trackOf(c.pointA);
    record.secondPoint = trackOf(c.pointB);
    // The input axis is shifted by one, so input 0 is stored as 1.
    record.axis = c.axis + 1;
    // The uncertainty comes in radians and is kept in two forms: 0.01 gives about 0.573 degrees
    // and a cosine tolerance of about 0.00005.
    record.angleAccuracyDegrees = c.uncertainty * 180.0 / M_PI;
    record.cosineTolerance = 1.0 - std::cos(c.uncertainty);
    record.name = name;
    out.orientationConstraints.push_back(std::move(record));
  }
  return out;
}

}  // namespace kwarel::calibration
