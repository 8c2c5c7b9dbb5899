/*
 * Turns a finished calibration result into the reconstructed scene handed to the caller.
 * convertOutput first gives each enabled and calibrated image a place in scene.cameras and records
 * it in an output index, which holds -1 for the other images. Tracks, ITPs, control points and
 * uncertainties are then converted through that index, so the cameras must come first and the same
 * index must be used throughout. References to images without an output camera are dropped,
 * whereas inconsistent covariance data or a parameter with no output counterpart throws.
 */
#include "kwarel_calibration_impl/OutputConversion.h"

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <stdexcept>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_processing/Georeference.h"

namespace kwarel::calibration {

namespace {

// A negative index, one past the end of the table and an image without an output camera all give
// -1, so callers need only one test.
int64_t outputCameraOf(const OutputCameraIndex& outputIndex, int32_t imageIndex) {
  if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= outputIndex.size()) return -1;
  return outputIndex[static_cast<std::size_t>(imageIndex)];
}

// The positions of the given parameters in a block's parameter list; empty unless all are there.
std::vector<Eigen::Index> rowsOf(const std::vector<int>& ids, std::initializer_list<OptimizationParameter> wanted) {
  // The rows come out in the order of the wanted parameters, not in that of the block: with wanted
  // {X, Y} and a block listing Y, F, X the result is {2, 0}.
  std::vector<Eigen::Index> rows;
  for (const OptimizationParameter parameter : wanted) {
    const auto it = std::find(ids.begin(), ids.end(), static_cast<int>(parameter));
    if (it == ids.end()) return {};
    rows.push_back(static_cast<Eigen::Index>(it - ids.begin()));
  }
  return rows;
}

// Picks a 3x3 block out of a larger covariance by its row list, using the same list for rows and
// columns so that the result stays symmetric if the matrix is. The rows need not be adjacent: with
// rows {6, 7, 8, 0, 1, 2} and first = 3 it reads rows and columns 0 to 2. The list must hold at
// least first + 3 entries.
Eigen::Matrix3d block3(const Eigen::MatrixXd& matrix, const std::vector<Eigen::Index>& rows, std::size_t first) {
  Eigen::Matrix3d out;
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = 0; b < 3; ++b)
      out(static_cast<Eigen::Index>(a), static_cast<Eigen::Index>(b)) = matrix(rows[first + a], rows[first + b]);
  return out;
}

// The bias's rotation row by row, its translation and its scale.
GlobalBias globalBiasNumbers(const GeolocationBias& bias) {
  GlobalBias out{};
  const RigidTransform& transform = bias.transform;
  const Eigen::Matrix3d& rotation = transform.rotation.matrix();
  // Rotation fills entries 0 to 8, so row 1, column 2 lands in entry 3 * 1 + 2 = 5; translation
  // follows in 9 to 11 and scale in 12.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) out[static_cast<std::size_t>(3 * row + column)] = rotation(row, column);
  for (int i = 0; i < 3; ++i) out[static_cast<std::size_t>(9 + i)] = transform.translation[i];
  out[12] = transform.scale;
  return out;
}

}  // namespace

// Maps the internal parameter numbering to the one used in the output. Camera pose parameters such
// as X or Alpha have no counterpart here and throw.
Uncertainties::SensorCovariance::Parameter toSensorCovarianceParameter(OptimizationParameter parameter) {
  using P = Uncertainties::SensorCovariance::Parameter;
  using O = OptimizationParameter;
  switch (parameter) {
    case O::C0_x: return P::PrincipalPointX;
    case O::C0_y: return P::PrincipalPointY;
    case O::F: return P::FocalLength;
    case O::R1: return P::RadialDistortion1;
    case O::R2: return P::RadialDistortion2;
    case O::R3: return P::RadialDistortion3;
    case O::T1: return P::TangentialDistortion1;
    case O::T2: return P::TangentialDistortion2;
    case O::P0: return P::FisheyePolynomial0;
    case O::P2: return P::FisheyePolynomial2;
    case O::P3: return P::FisheyePolynomial3;
    case O::P4: return P::FisheyePolynomial4;
    case O::c: return P::FisheyeAffineC;
    case O::f: return P::FisheyeAffineF;
    case O::d: return P::FisheyeAffineD;
    case O::e: return P::FisheyeAffineE;
    case O::cf: return P::FisheyeAffineCF;
    // Because of this default, a parameter newly added to the enum is not reported at compile time
    // but throws when it first turns up in a covariance.
    default:
      throw std::logic_error(toString(parameter) + " cannot be converted to Uncertainties::SensorCovariance::Parameter.");
  }
}

// Projects each control point's position in the result into the output cameras that observe it.
// The stored pixels are therefore computed projections and not the clicked positions. The cameras
// must be the list that outputIndex refers to.
std::map<std::string, ReconstructedScene::ControlPoint> makeOptimizedControlPoints(
    const PointTrackControlVector& controls, const std::vector<camera::CameraParameter>& cameras,
    const OutputCameraIndex& outputIndex) {
  std::map<std::string, ReconstructedScene::ControlPoint> out;
  std::vector<uint64_t> ids;
  ids.reserve(cameras.size());
  // Built in the order of cameras, so an output index selects the matching image id.
  for (const camera::CameraParameter& camera : cameras) ids.push_back(camera.imageId);
  // A camera model per output camera, made when a control point first needs it.
  std::vector<std::unique_ptr<CalibCamera>> models(cameras.size());
  for (const PointTrackControl& control : controls.points) {
    ReconstructedScene::ControlPoint point;
    point.position = control.position;
    for (const PointTrackObservation& observation : control.observations) {
      const int64_t index = outputCameraOf(outputIndex, observation.imageIndex);
      // The click is in an image that has no output camera, so there is nothing to project into.
      if (index < 0) continue;
      const uint64_t id = ids.at(static_cast<std::size_t>(index));
      const auto found = std::find(ids.begin(), ids.end(), id);
      if (found == ids.end())
        throw std::runtime_error("makeOptimizedControlPoints failed: no camera with id " + std::to_string(id));
      const auto camera = static_cast<std::size_t>(found - ids.begin());
      if (!models[camera]) models[camera] = std::make_unique<CalibCamera>(cameras[camera]);
      Eigen::Vector2d pixel;
      // Projections are keyed by image id, so several clicks in one image leave a single entry. A
      // point that the camera does not see gets none.
      if (projectIfVisible(*models[camera], control.position, pixel)) point.projections[id] = pixel;
    }
    // Labels are the keys: if two control points share one, the later replaces the earlier.
    out[control.label] = std::move(point);
  }
  return out;
}

// Rearranges covariances from the run's own keys to those of the scene: sensors by id, poses by
// output camera, control points by label. Matrix values are copied without scaling.
Uncertainties makeUncertainties(const CovarianceData& covariance, const CameraImageVector& cameras,
                                const PointTrackControlVector& controls, const OutputCameraIndex& outputIndex) {
  Uncertainties out;
  std::set<uint64_t> sensors;
  // Collects sensors from all images that have a camera, including images that get no output
  // camera, since a sensor's covariance does not depend on a single image.
  for (const CameraImage& image : cameras.images)
    if (image.camera) sensors.insert(image.sensorId());
  for (const auto& [sensor, matrix] : covariance.internalsCovariances) {
    if (!sensors.count(sensor))
      throw std::logic_error("Unable to make uncertainties, sensor id " + std::to_string(sensor) + " not found.");
    Uncertainties::SensorCovariance& entry = out.sensors[sensor];
    entry.covariance = matrix;
    // The matrix is copied as it is, so the parameter list must keep the order of the ids: entry i
    // names row and column i.
    const std::vector<int>& ids = covariance.internalsParameterIds.at(sensor);
    entry.parameters.reserve(ids.size());
    for (const int id : ids) entry.parameters.push_back(toSensorCovarianceParameter(static_cast<OptimizationParameter>(id)));
  }

  // Output indices run from 0 without gaps, so the number of non-negative entries is also the
  // length needed for the per-camera lists.
  const auto outputCameras = static_cast<std::size_t>(
      std::count_if(outputIndex.begin(), outputIndex.end(), [](int64_t index) { return index >= 0; }));
  // Every camera starts without a covariance and keeps that state unless a complete pose block is
  // found below.
  out.cameraPositions.assign(outputCameras, std::nullopt);
  out.cameraOrientations.assign(outputCameras, std::nullopt);
  using O = OptimizationParameter;
  for (std::size_t image = 0; image < outputIndex.size(); ++image) {
    const int64_t index = outputIndex[image];
    if (index < 0) continue;
    // Pose covariances are keyed by image index, while the result is stored by output index. With
    // image 1 of three left out, the index is {0, -1, 1} and the covariance of image 2 goes to
    // slot 1.
    const auto matrix = covariance.externalsCovariances.find(image);
    if (matrix == covariance.externalsCovariances.end()) continue;
    const std::vector<Eigen::Index> rows =
        rowsOf(covariance.externalsParameterIds.at(image), {O::X, O::Y, O::Z, O::Alpha, O::Beta, O::Gamma});
    // If even one of the six pose parameters is missing from the block, neither the position nor
    // the orientation covariance is set.
    if (rows.empty()) continue;
    // Rows 0 to 2 of the list are X, Y, Z and rows 3 to 5 the three angles; the correlations
    // between position and orientation are not carried over.
    out.cameraPositions[static_cast<std::size_t>(index)] = block3(matrix->second, rows, 0);
    out.cameraOrientations[static_cast<std::size_t>(index)] = block3(matrix->second, rows, 3);
  }

  for (const auto& [key, matrix] : covariance.trackCovariances) out.points[static_cast<uint64_t>(key)] = matrix;
  // The key is a position in the control point list, and at() throws if it lies outside; the label
  // read there becomes the output key.
  for (const auto& [index, matrix] : covariance.controlPointCovariances)
    out.controlPoints[controls.points.at(static_cast<std::size_t>(index)).label] = matrix;
  return out;
}

// Builds the whole scene from the result, which stays unchanged. The steps depend on each other
// only through outputIndex and scene.cameras, which must be complete before anything else is
// converted.
ReconstructedScene convertOutput(const InitialProcessingResult& result, const LoggerCallbacks& logger) {
  const CameraImageVector& cameras = result.cameras;
  const bool hasAbsolute = result.covariance.absoluteUncertainties().has_value();
  logger.log(10, logLine("Converting output results to reconstructed scene: ", cameras.size(), " cameras, ",
                         result.tracks.size(), " tracks, ", result.itps.size(), " ITPs, ",
                         result.controlPoints.size(), " control points, ", result.scaleConstraints.size(),
                         " scale constraints, ", result.orientationConstraints.size(),
                         " orientation constraints; has global uncertainties: ", hasAbsolute ? "yes" : "no"));
  ReconstructedScene scene;

  // Starts with no image having an output camera; the loop fills in those that qualify.
  OutputCameraIndex outputIndex(cameras.size(), -1);
  scene.cameras.reserve(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // Only images both enabled and calibrated get an output camera: the bundles refine no other,
    // and any other image's pose would be handed out as calibrated although nothing computed it.
    if (!cameras[i].isCalibratedAndEnabled()) continue;
    // Taken before the push, when the current size equals the position the new camera is about to
    // get.
    outputIndex[i] = static_cast<int64_t>(scene.cameras.size());
    scene.cameras.push_back(cameras.cameraParameters(i));
  }
  // The reservation counted all images, so this asks for the room of the skipped ones to be given
  // back.
  scene.cameras.shrink_to_fit();
  // The run's GPS agreement check: without it a user whose geotags disagree with the calibrated
  // block would get the map without ever being told that the photos' positions are off.
  scene.geotagsAgainstPhotos = compareGeotagsWithBlock(cameras, {});
  logger.log(10, "Cameras converted.");

  // An observation or mark in an image without an output camera (an image disabled after its
  // tracks were made) is left out of the scene instead of failing the conversion: one stray
  // reference would otherwise throw away the whole finished calibration. A debug line counts them.
  std::size_t observationsLeftOut = 0;
  scene.tracks.reserve(result.tracks.size());
  for (const PointTrack& track : result.tracks) {
    // A track is added even if all its observations are then left out, so scene tracks keep the
    // positions they have in the result.
    ReconstructedScene::Track& converted = scene.tracks.emplace_back();
    converted.position = track.position;
    converted.observations.reserve(track.observations.size());
    for (const PointTrackObservation& observation : track.observations) {
      const int64_t index = outputCameraOf(outputIndex, observation.imageIndex);
      if (index < 0) {
        ++observationsLeftOut;
        continue;
      }
      ReconstructedScene::Observation& out = converted.observations.emplace_back();
      out.pixel = observation.pixel;
      out.scale = observation.scale;
      out.featureId = observation.featureId;
      // Depth is written only for observations that carry one.
      if (observation.hasDepth) out.depth = observation.depth;
      // Refers to scene.cameras and not to the image list of the run.
      out.cameraIndex = static_cast<uint64_t>(index);
    }
  }
  logger.log(10, "Tracks converted.");

  std::size_t marksLeftOut = 0;
  scene.itps.reserve(result.itps.size());
  for (const ImageMarkSet& itp : result.itps) {
    // As with tracks, an ITP stays in the scene with its label and position even when none of its
    // marks survive.
    ReconstructedScene::Itp& converted = scene.itps.emplace_back();
    converted.label = itp.name;
    converted.position = itp.position;
    converted.marks.reserve(itp.size());
    for (const ImageMark& mark : itp) {
      const int64_t index = outputCameraOf(outputIndex, mark.imageIndex);
      if (index < 0) {
        ++marksLeftOut;
        continue;
      }
      ReconstructedScene::Mark& out = converted.marks.emplace_back();
      out.pixel = mark.pixel;
      out.scale = mark.scale;
      out.points.reserve(mark.points.size());
      for (const Eigen::Vector2d& p : mark.points) out.points.emplace_back(p.x(), p.y());
      out.cameraIndex = static_cast<uint64_t>(index);
    }
  }
  logger.log(10, "ITPs converted.");
  if (observationsLeftOut || marksLeftOut)
    logger.log(10, logLine(observationsLeftOut, " observations and ", marksLeftOut,
                           " marks in images without an output camera left out."));

  // Uses the finished scene.cameras, because outputIndex holds positions in that list.
  scene.controlPoints = makeOptimizedControlPoints(result.controlPoints, scene.cameras, outputIndex);
  logger.log(10, "Control points converted.");

  scene.globalBias = globalBiasNumbers(cameras.bias);
  logger.log(10, "Global bias converted.");

  // Without absolute uncertainties the scene's field is left as it was created, and the check also
  // guards the dereference below.
  if (hasAbsolute) {
    scene.uncertainties =
        makeUncertainties(*result.covariance.absoluteUncertainties(), cameras, result.controlPoints, outputIndex);
    logger.log(10, "Uncertainties converted.");
  }
  logger.log(10, "Results conversion done.");
  return scene;
}

}  // namespace kwarel::calibration
